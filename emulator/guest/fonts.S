// Writes the VGA's fonts of 8, 14 and 16 rows, one after the other, to E:\FONTS.BIN.
#include "emulator/guest/guest.inc"

        .macro write_font which, height
        movw    $0x1130, %ax
        movb    $\which, %bh
        int     $0x10
        movw    %bp, %si
        movw    $256 * \height, %cx
        movw    $file, %dx
        call    append
        .endm

        write_font 3, 8
        write_font 2, 14
        write_font 6, 16
        int     $0x20

        define_append

file:   .asciz  "E:\\FONTS.BIN"
