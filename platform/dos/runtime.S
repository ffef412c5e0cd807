// The few C library routines that the compiler and the C++ headers call.

        .code16
        .arch i386

        .macro routine name
        .section .text.\name, "ax"
        .globl \name
\name:
        .endm

routine memcpy
        pushw   %si
        pushw   %di
        movw    %ax, %di
        movw    %dx, %si
        rep movsb
        popw    %di
        popw    %si
        retl

routine memmove
        cmpw    %dx, %ax
        jbe     memcpy
        pushw   %si
        pushw   %di
        leaw    -1(%eax,%ecx), %di
        leaw    -1(%edx,%ecx), %si
        std
        rep movsb
        cld
        popw    %di
        popw    %si
        retl

routine memset
        pushw   %di
        movw    %ax, %di
        xchgl   %eax, %edx
        rep stosb
        xchgl   %eax, %edx
        popw    %di
        retl

routine memcmp
        pushw   %si
        pushw   %di
        movw    %ax, %si
        movw    %dx, %di
        xorl    %eax, %eax              // equal, if there is nothing to compare
        repe cmpsb
        seta    %al
        sbbl    $0, %eax
        popw    %di
        popw    %si
        retl

routine memchr
        pushw   %di
        movw    %ax, %di
        movb    %dl, %al
        xorl    %edx, %edx
        jcxz    1f
        repne scasb
        jne     1f
        leaw    -1(%di), %dx
1:      movl    %edx, %eax
        popw    %di
        retl

routine strlen
        pushw   %di
        movw    %ax, %di
        xorl    %eax, %eax
        movw    $-1, %cx
        repne scasb
        movw    $-2, %ax
        subw    %cx, %ax
        popw    %di
        retl
