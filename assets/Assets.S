/* Built-in asset files, placed in read-only data by the assembler.
   The build adds the assets folder to the assembler's search path. */
#define EMBED(symbol, file)            \
    .section .rodata.symbol, "a";      \
    .balign 16;                        \
    .global symbol##_begin;            \
    symbol##_begin:                    \
    .incbin file;        \
    .global symbol##_end;              \
    symbol##_end:

EMBED(tamsidor_image1, "Image1.jpg")
EMBED(tamsidor_image2, "Image2.jpg")
EMBED(tamsidor_background, "Background.gif")
EMBED(tamsidor_icon, "Tamsidor.ico")

.section .note.GNU-stack, "", @progbits
