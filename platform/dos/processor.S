// The real side of platform/processor.h. Between its entry and its return, each sequence uses
// only the instructions of the oldest processor that it is meant for.

        .code16

        .macro sequence name, processor
        .section .text.\name, "ax"
        .arch \processor
        .globl \name
\name:
        .endm

        .macro return
        .arch i386
        retl
        .endm

sequence ReadFlags, i8086
        pushfw
        popw    %ax
        return

sequence TryFlags, i8086
        pushfw
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        popfw
        return

sequence RunDivisions, i8086
        pushw   %bx
        pushw   %si
        movw    %ax, %si
        movw    $1, %bx
        xorw    %dx, %dx
1:      movw    %si, %ax
        movw    $16, %cx
2:      .rept 14
        divw    %bx
        .endr
        loop    2b
        decw    %si
        jnz     1b
        popw    %si
        popw    %bx
        return

sequence ShiftOneBy32, i8086
        movb    $1, %al
        movb    $32, %cl
        shlb    %cl, %al
        return

// An 8086 reads POP CS and ADC AL, C3h; a V20 reads SET1 BL, CL and leaves CS on the stack.
sequence RunNecSequence, i8086
        pushw   %bx
        movw    %sp, %dx
        xorb    %al, %al
        pushw   %cs
        .byte   0x0F, 0x14, 0xC3
        movw    %dx, %sp
        popw    %bx
        return

// Stores STI over the increment, five bytes ahead. A six-byte queue holds it already.
sequence RunPrefetchRace, i8086
        pushfw
        pushw   %di
        pushw   %es
        pushw   %cs
        popw    %es
        xorw    %dx, %dx
        movw    $2f, %di
        movb    $0xFB, %al
        movw    $3, %cx
        std
        cli
        rep stosb
        cld
        nop
        nop
        nop
1:      incw    %dx
        nop
2:      sti
        movw    $0x9042, %cs:1b         // put the increment and the NOP back
        movw    %dx, %ax
        popw    %es
        popw    %di
        popfw
        return

sequence ReadMachineStatus, i286
        smsw    %ax
        return

sequence ReadExtendedFlags, i386
        pushfl
        popl    %eax
        return

// The stack is aligned first, or the alignment check could fault on our own pushes.
sequence TryExtendedFlags, i386
        movw    %sp, %dx
        andw    $~3, %sp
        pushfl
        andb    $~0x02, %ah             // no interrupt now: it would clear the alignment check
        pushl   %eax
        popfl
        pushfl
        popl    %eax
        popfl
        movw    %dx, %sp
        return

sequence ReadCpuIdentity, i586
        pushl   %ebx
        movl    $1, %eax
        cpuid
        popl    %ebx
        return

sequence ReadTimeStamp, i586
        rdtsc
        return

// Between two operations the coprocessor's only state is its control word.
sequence ProbeCoprocessor, i8086
        .arch .8087
        movw    $0, probed_word
        fnstcw  saved_control
        call    pause
        fninit
        call    pause
        fnstcw  probed_word
        call    pause
        movw    probed_word, %ax
        cmpb    $3, %ah
        jne     1f
        fldcw   saved_control
1:      return

// In place of a WAIT, which hangs where there is no coprocessor.
pause:  movw    $8, %cx
        loop    .
        retw

sequence CompareInfinities, i386
        .arch .387
        fstcw   saved_control
        finit
        fld1
        fldz
        fdivrp                          // 1 / 0: this syntax has the operands reversed
        fld     %st
        fchs
        fcompp
        fstsw   probed_word
        finit
        fldcw   saved_control
        movw    probed_word, %ax
        return

        .bss
probed_word:
        .skip   2
saved_control:
        .skip   2
