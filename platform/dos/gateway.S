// The real side of platform/machine.h. Arguments arrive in EAX, EDX and ECX; a large result
// goes where EAX points.

        .code16
        .arch i386
        .text

        .set FIRST_INTERRUPT, 0x10
        .set LAST_INTERRUPT, 0x67

        // struct Registers
        .set R_AX, 0;  .set R_BX, 2;  .set R_CX, 4;  .set R_DX, 6;  .set R_SI, 8
        .set R_DI, 10; .set R_DS, 12; .set R_ES, 14; .set R_FLAGS, 16

// A memory manager must see a true INT instruction, and that takes no variable operand.
interrupt_stubs:
        .set number, FIRST_INTERRUPT
        .rept LAST_INTERRUPT - FIRST_INTERRUPT + 1
        int     $number
        retw
        .set number, number + 1
        .endr

far_stub:
        lcallw  *%cs:far_entry
        retw

// DOS 2 returns from a child with SS:SP destroyed.
execute_stub:
        movw    %sp, %cs:saved_sp
        int     $0x21
        movw    %cs:data_segment, %ss
        movw    %cs:saved_sp, %sp
        retw

far_entry:
        .long   0
saved_sp:
        .word   0

        .globl CallDosExecute
CallDosExecute:
        movw    %dx, %cx
        movw    $execute_stub, %dx
        jmp     call_stub

        .globl CallFar
CallFar:
        movl    %edx, %cs:far_entry
        movw    $far_stub, %dx
        jmp     call_stub

        .globl CallInterrupt
CallInterrupt:
        imulw   $3, %dx
        addw    $interrupt_stubs - 3 * FIRST_INTERRUPT, %dx

// Runs the stub at DX with the registers at CX, and stores what it returns at AX.
call_stub:
        pushal                          // no upper half is safe in foreign code
        pushw   %ax
        pushw   $1f
        pushw   %dx
        movw    %cx, %bp
        movw    R_AX(%bp), %ax
        movw    R_BX(%bp), %bx
        movw    R_CX(%bp), %cx
        movw    R_DX(%bp), %dx
        movw    R_SI(%bp), %si
        movw    R_DI(%bp), %di
        movw    R_DS(%bp), %ds
        movw    R_ES(%bp), %es
        btw     $0, R_FLAGS(%bp)
        retw

1:      movzwl  %sp, %esp
        popw    %bp
        pushfw
        popw    R_FLAGS(%bp)
        movw    %ax, R_AX(%bp)
        movw    %bx, R_BX(%bp)
        movw    %cx, R_CX(%bp)
        movw    %dx, R_DX(%bp)
        movw    %si, R_SI(%bp)
        movw    %di, R_DI(%bp)
        movw    %ds, R_DS(%bp)
        movw    %es, R_ES(%bp)
        movw    %ss, %ax
        movw    %ax, %ds
        movw    %ax, %es
        cld
        popal
        nop                             // early 386s mishandle an address right after POPAD
        retl

// Byte by byte, so that a read at the end of a segment wraps instead of faulting.
        .globl ReadFar
ReadFar:
        pushw   %si
        pushw   %di
        pushw   %ds
        pushl   %eax
        popw    %si
        popw    %ds
        movw    %dx, %di
        rep movsb
        popw    %ds
        popw    %di
        popw    %si
        retl

// The two jumps give an old device time to recover before the next access.
        .macro io_delay
        jmp     .+2
        jmp     .+2
        .endm

        .globl InPort
InPort:
        movw    %ax, %dx
        inb     %dx, %al
        io_delay
        retl

        .globl OutPort
OutPort:
        xchgw   %ax, %dx
        outb    %al, %dx
        io_delay
        retl

        .globl DisableInterrupts
DisableInterrupts:
        cli
        retl

        .globl EnableInterrupts
EnableInterrupts:
        sti
        retl
