/* Built-in asset files, placed in read-only data by the assembler.
   The build adds the assets folder to the assembler's search path.
   The same bytes go into the Linux program (ELF) and Tamsidor.exe
   (PE/COFF); only the name of the read-only section differs. */
#if defined(__ELF__)
#define READ_ONLY_SECTION(symbol) .section .rodata.symbol, "a"
#else
#define READ_ONLY_SECTION(symbol) .section .rdata, "dr"
#endif

#define EMBED(symbol, file)            \
    READ_ONLY_SECTION(symbol);         \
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

#if defined(__ELF__)
.section .note.GNU-stack, "", @progbits
#endif
