// The entry point. DOS has set SS:SP to our stack, and DS and ES to the program segment prefix.

        .code16
        .text

        .arch i8086                     // until we know better
        .globl start
start:
        movb    $0x30, %ah
        int     $0x21
        cmpb    $2, %al
        jae     1f
        pushw   %es                     // DOS 1 has no exit call but the one at PSP:0
        xorw    %ax, %ax
        pushw   %ax
        lret

1:      movw    $old_dos_text, %dx
        xchgb   %al, %ah
        cmpw    $0x020A, %ax
        jb      refuse

        // An 8086 keeps flag bit 15 set; a 286 in real mode keeps bits 12 to 14 clear.
        movw    $old_processor_text, %dx
        pushfw
        movw    $0x7000, %ax
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        popfw
        andw    $0xF000, %ax
        jle     refuse

        .arch i386
        movzwl  %sp, %esp
        movw    %es, %dx
        movw    %ss, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %cs:data_segment

        // The stack is zeroed too, so that its high-water mark can be read off.
        cld
        movw    $bss_start, %di
        movw    $stack_top, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb

        movzwl  %dx, %eax
        calll   ProcessStartup

        .arch i8086
refuse:
        pushw   %cs
        popw    %ds
        movb    $0x09, %ah
        int     $0x21
        movw    $0x4C00, %ax
        int     $0x21

old_dos_text:
        .ascii  "Requires DOS 2.10 or later\r\n$"
old_processor_text:
        .ascii  "Requires a 386 or later processor\r\n$"

// For code that is entered with only CS known.
        .globl data_segment
data_segment:
        .word   0
