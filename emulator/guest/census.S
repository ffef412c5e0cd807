// Stands in for the command interpreter, and writes to E:\CENSUS.BIN what it finds:
//   16 bytes    the control block of its parent's memory
//   1024 bytes  the interrupt vectors
//   the rest    its parent's data segment, with the stack
#include "emulator/guest/guest.inc"

        movw    $file, %dx
        movb    $0x41, %ah
        int     $0x21
        xorw    %si, %si

        movw    0x16, %bx               // the parent's program segment prefix
        leaw    -1(%bx), %ax
        movw    %ax, %es
        movw    $16, %cx
        call    append

        movw    %si, %es
        movw    $1024, %cx
        call    append

        movw    %bx, %es
        movw    %es:0x30, %es           // where DOS has noted its SS
        movw    $0xFFF0, %cx
        call    append
        int     $0x20

        define_append

file:   .asciz  "E:\\CENSUS.BIN"
