// Gives DOSBox a printer: what the BIOS is asked to print is appended to C:\PRINTER.TXT.
#include "emulator/guest/guest.inc"

        .set READY, 0x90
        .set FAULT, 0x08

        hook    0x17, handler, previous
        stay_resident end

handler:
        testb   %ah, %ah
        movb    $READY, %ah
        jnz     1f
        pushaw
        pushw   %es
        pushw   %cs
        popw    %es
        movb    %al, %cs:character
        movw    $character, %si
        movw    $1, %cx
        movw    $file, %dx
        call    append
        popw    %es
        popaw
        jnc     1f
        movb    $FAULT, %ah
1:      iretw

        define_append

previous:       .long   0
character:      .byte   0
file:           .asciz  "C:\\PRINTER.TXT"
end:
