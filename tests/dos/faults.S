// Brings about what DOSBox never does, when a program reads one of these keys:
//   Alt+B  Ctrl+Break
//   Alt+C  a Ctrl+C, typed just as the program next closes a file
//   Alt+D  a divide error
//   Alt+M  three seconds to midnight
//   Alt+U  from then on, an unformatted D:, which is a critical error whenever it is searched
//   Alt+W  from then on, a write-protected disk: a critical error whenever a file is created
// And as FreeDOS does, it ends a program that starts a child while either break key is pending.
#include "emulator/guest/guest.inc"

        .set TICKS, 0x6C
        .set BREAK_FLAG, 0x71
        .set TICKS_PER_DAY, 0x1800B0

        .macro bios_data instruction:vararg
        pushw   %ds
        pushw   $0x40
        popw    %ds
        \instruction
        popw    %ds
        .endm

        .macro arm key, flag
        cmpw    $\key, %ax
        jne     9f
        movb    $1, %cs:\flag
9:
        .endm

        hook    0x16, keyboard, previous_keyboard
        hook    0x21, dos, previous_dos
        stay_resident end

keyboard:
        testb   $0xEF, %ah
        jz      1f
        ljmpw   *%cs:previous_keyboard
1:      pushfw
        lcallw  *%cs:previous_keyboard
        cmpw    $0x3000, %ax
        jne     1f
        bios_data orb $0x80, %ds:BREAK_FLAG
        int     $0x1B
1:      cmpw    $0x2000, %ax
        jne     1f
        int     $0x00
1:      cmpw    $0x3200, %ax
        jne     1f
        bios_data movl $TICKS_PER_DAY - 55, %ds:TICKS
1:      arm     0x2E00, is_control_c_due
        arm     0x1600, is_unformatted
        arm     0x1100, is_protected
        iretw

dos:    cmpb    $0x3C, %ah
        je      create
        cmpb    $0x3E, %ah
        je      close
        cmpb    $0x4B, %ah
        je      execute
        cmpb    $0x4E, %ah
        je      search
pass:   ljmpw   *%cs:previous_dos

close:  shrb    %cs:is_control_c_due
        jnc     pass
        pushaw
        movb    $0x05, %ah
        movw    $0x2E03, %cx
        int     $0x16
        popaw
        jmp     pass

execute:
        bios_data testb $0x80, %ds:BREAK_FLAG
        jnz     1f
        pushw   %ax
        movb    $0x01, %ah
        int     $0x16
        jz      2f
        cmpb    $3, %al
        je      1f
2:      popw    %ax
        jmp     pass
1:      movw    $0x4C01, %ax
        jmp     pass

search: cmpb    $0, %cs:is_unformatted
        je      pass
        xchgw   %dx, %bx
        cmpb    $'D', (%bx)
        xchgw   %dx, %bx
        jne     pass
        jmp     fail

create: cmpb    $0, %cs:is_protected
        je      pass

        // The handler finds the caller's registers on the stack, in DOS's order.
fail:   .irp    register, es, ds, bp, di, si, dx, cx, bx, ax
        pushw   %\register
        .endr
        movw    $0x0100, %ax            // while writing to A:
        xorw    %di, %di                // write protected
        int     $0x24
        cmpb    $3, %al
        jne     .                       // anything but "fail" hangs the test
        .irp    register, ax, bx, cx, dx, si, di, bp, ds, es
        popw    %\register
        .endr
        movw    $5, %ax
        stc
        sti
        lretw   $2

previous_keyboard:      .long   0
previous_dos:           .long   0
is_control_c_due:       .byte   0
is_unformatted:         .byte   0
is_protected:           .byte   0
end:
