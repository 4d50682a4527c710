// The game's pictures and clips, drawn by tools/artgen at build time and packed by
// rcc into one resource block. The assembler copies the block's bytes into the
// program's read-only data; Art registers it on first use.

asm(".section .rodata\n"
    ".balign 16\n"
    ".globl qlm_art_resources\n"
    "qlm_art_resources:\n"
    ".incbin \"" QLM_ART_RCC
    "\"\n"
    ".byte 0\n"
    ".previous\n");
