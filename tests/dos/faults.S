// Raises what DOSBox never does, when a program reads one of these keys:
//   Alt+B  Ctrl+Break
//   Alt+D  a divide error
//   Alt+W  from then on, a write-protected disk: a critical error whenever a file is created
#include "emulator/guest/guest.inc"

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
        int     $0x1B
1:      cmpw    $0x2000, %ax
        jne     1f
        int     $0x00
1:      cmpw    $0x1100, %ax
        jne     1f
        movb    $1, %cs:is_protected
1:      iretw

dos:    cmpb    $0x3C, %ah
        jne     1f
        cmpb    $0, %cs:is_protected
        jne     2f
1:      ljmpw   *%cs:previous_dos

        // The handler finds the caller's registers on the stack, in DOS's order.
2:      .irp    register, es, ds, bp, di, si, dx, cx, bx, ax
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
is_protected:           .byte   0
end:
