/* An MZ executable of two segments, each linked at offset 0: code, and data with the stack on
   top. No relocations are needed: DOS sets SS from the header, and start.S copies it to DS. */

OUTPUT_FORMAT("elf32-i386")
ENTRY(start)

header_size = 32;  /* stack_size comes from the build */

SECTIONS {
  .header 0 : AT(0) {
    BYTE(0x4D) BYTE(0x5A)          /* "MZ" */
    SHORT(file_size % 512)
    SHORT((file_size + 511) / 512)
    SHORT(0)                       /* relocations */
    SHORT(header_size / 16)
    SHORT(extra_paragraphs)        /* the least memory wanted beyond the image */
    SHORT(extra_paragraphs)        /* and the most: all the rest stays free for children */
    SHORT(SIZEOF(.text) / 16)      /* SS */
    SHORT(stack_top)               /* SP */
    SHORT(0)                       /* checksum */
    SHORT(start)                   /* IP */
    SHORT(0)                       /* CS */
    SHORT(0x1C)                    /* where the relocations would be */
    SHORT(0)                       /* overlay number */
    LONG(0)
  }

  .text 0 : AT(header_size) {
    *(.text .text.*)
    . = ALIGN(16);
  }

  .data 0 : AT(header_size + SIZEOF(.text)) {
    LONG(0)                        /* nothing may live at the null pointer */
    *(SORT_BY_ALIGNMENT(.rodata*) SORT_BY_ALIGNMENT(.data*))
    . = ALIGN(16);
  }

  .bss (NOLOAD) : {
    bss_start = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(16);
    stack_bottom = .;
    . += stack_size;
    stack_top = .;
  }

  .constructors (NOLOAD) : { KEEP(*(.init_array* .ctors*)) }

  /DISCARD/ : { *(.comment .note* .eh_frame*) }
}

file_size = header_size + SIZEOF(.text) + SIZEOF(.data);
extra_paragraphs = (stack_top - SIZEOF(.data)) / 16;

ASSERT(SIZEOF(.text) <= 0x10000, "the code segment overflows")
ASSERT(stack_top <= 0xFFF0, "the data segment overflows")
ASSERT(SIZEOF(.constructors) == 0, "nothing runs global constructors here")
