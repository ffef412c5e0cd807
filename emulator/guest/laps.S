// Times how long a program takes to answer each key: from when it takes the key until it is
// idle again. Every lap is appended to E:\LAPS.BIN as 32 bits of timer counts, which also tells
// the host that the next key may come.
#include "emulator/guest/guest.inc"

        // A program may look into the empty buffer twice on its way; the third time it is idle.
        .set IDLE_POLLS, 3

        movb    $0x34, %al              // the timer's rate stays, but it now counts by ones
        outb    %al, $0x43
        xorb    %al, %al
        outb    %al, $0x40
        outb    %al, $0x40
        hook    0x16, handler, previous
        stay_resident end

        .macro call_bios
        pushfw
        lcallw  *%cs:previous
        .endm

handler:
        testb   $0xEE, %ah              // 00h and 10h read, 01h and 11h only look
        jz      1f
        ljmpw   *%cs:previous
1:      sti
        testb   $1, %ah
        jz      read

        call_bios
        jnz     1f
        pushfw
        cmpb    $0, %cs:polls_left
        je      2f
        decb    %cs:polls_left
        jnz     2f
        call    finish_lap
2:      popfw
1:      lretw   $2

read:   pushw   %ax
        incb    %ah
        call_bios
        popw    %ax
        jnz     1f
        cmpb    $0, %cs:polls_left      // to wait for a key is to be idle
        je      1f
        call    finish_lap
1:      call_bios
        cmpw    $0xFFFF, %ax            // the keyboard probe's own marker is no key
        je      1f
        movb    $IDLE_POLLS, %cs:polls_left
        pushl   %eax
        call    now
        movl    %eax, %cs:lap
        popl    %eax
1:      iretw

finish_lap:
        pushal
        pushw   %es
        movb    $0, %cs:polls_left
        call    now
        subl    %cs:lap, %eax
        movl    %eax, %cs:lap
        call    outwait_mode_change
        pushw   %cs
        popw    %es
        movw    $lap, %si
        movw    $4, %cx
        movw    $file, %dx
        call    append
        popw    %es
        popal
        retw

// Soon after a change of the video mode DOSBox opens a new window, and loses keys meanwhile.
outwait_mode_change:
        pushw   $0x40
        popw    %es
        movb    %es:0x49, %al
        xchgb   %al, %cs:video_mode
        cmpb    %al, %cs:video_mode
        je      3f
        movw    $4, %cx
1:      movw    %es:0x6C, %ax
2:      cmpw    %es:0x6C, %ax
        je      2b
        loop    1b
3:      retw

// The BIOS's ticks in the upper half of EAX, the counts since the last one in the lower.
now:    pushw   %ds
        pushw   %bx
        pushw   $0x40
        popw    %ds
1:      movw    0x6C, %bx
        xorb    %al, %al
        outb    %al, $0x43
        inb     $0x40, %al
        movb    %al, %ah
        inb     $0x40, %al
        xchgb   %al, %ah
        notw    %ax
        cmpw    0x6C, %bx
        jne     1b
        pushw   %bx
        pushw   %ax
        popl    %eax
        popw    %bx
        popw    %ds
        retw

        define_append

previous:       .long   0
lap:            .long   0
polls_left:     .byte   0
video_mode:     .byte   3
file:           .asciz  "E:\\LAPS.BIN"
end:
