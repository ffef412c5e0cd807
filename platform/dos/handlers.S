// Interrupt handlers. They are entered with nothing known but CS.

        .code16
        .arch i386
        .text

// A processor fault becomes a numbered error. That never returns to the faulting code, whose
// stack need not be ours, so it is raised from the spare room at the bottom of our own.
        .globl DivideErrorHandler, OverflowHandler
DivideErrorHandler:
        movl    $OnDivideError, %eax
        jmp     1f
OverflowHandler:
        movl    $OnOverflow, %eax
1:      movw    %cs:data_segment, %dx
        movw    %dx, %ds
        movw    %dx, %es
        movw    %dx, %ss
        movl    $stack_bottom + 1024, %esp
        cld
        sti
        calll   *%eax

// For Ctrl+Break the BIOS sets a flag, which FreeDOS would act on, and raises interrupt 1Bh.
// DOS's own Ctrl+C interrupt is ignored.
        .globl BreakHandler, IgnoreHandler
BreakHandler:
        pushw   %ds
        movw    %cs:data_segment, %ds
        movb    $1, break_requested
        pushw   $0x40
        popw    %ds
        andb    $0x7F, 0x71
        popw    %ds
IgnoreHandler:
        iretw

// Notes the error in DI, and in AH whether a disk had it, and makes the DOS call fail.
        .globl CriticalErrorHandler
CriticalErrorHandler:
        pushw   %ds
        movw    %cs:data_segment, %ds
        movw    %di, critical_error + 0
        movb    %ah, critical_error + 2
        movb    $1, critical_error + 3
        cmpb    $3, dos_major_version
        popw    %ds
        jb      1f

        // A sharing or lock violation comes as a general failure. Only now will DOS say more.
        pushaw
        pushw   %ds
        pushw   %es
        movb    $0x59, %ah
        xorw    %bx, %bx
        int     $0x21
        movw    %cs:data_segment, %ds
        movw    %ax, critical_error + 4
        popw    %es
        popw    %ds
        popaw
        movb    $3, %al
        iretw

        // DOS 2 cannot fail a call. Its caller's registers lie behind our return address:
        // go straight back there, with the carry set.
1:      addw    $6, %sp
        movw    %sp, %bp
        orb     $1, 22(%bp)
        popw    %ax
        popw    %bx
        popw    %cx
        popw    %dx
        popw    %si
        popw    %di
        popw    %bp
        popw    %ds
        popw    %es
        iretw

// Runs OnTimerInterrupt with interrupts off, and passes the interrupt on if it says so.
        .globl TimerHandler
TimerHandler:
        movl    %esp, %cs:interrupted_stack
        movw    %ss, %cs:interrupted_stack + 4
        movw    %cs:data_segment, %ss
        movl    $timer_stack_top, %esp
        pushw   %ds
        pushw   %es
        pushal
        movw    %ss, %ax
        movw    %ax, %ds
        movw    %ax, %es
        cld
        calll   OnTimerInterrupt
        testb   %al, %al
        popal
        popw    %es
        popw    %ds
        lssl    %cs:interrupted_stack, %esp
        jnz     1f
        iretw
1:      ljmpw   *%cs:next_timer_handler

        .globl ChainTimerTo
ChainTimerTo:
        movl    %eax, %cs:next_timer_handler
        retl

interrupted_stack:
        .skip   6
next_timer_handler:
        .long   0

        .bss
        .balign 4
        .skip   256
timer_stack_top:
