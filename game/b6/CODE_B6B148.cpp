// Loads the 15 ROM colours of one sprite palette (bank $BC, Y + 2(j - 1))
// into the channel table: red << 8 at $7F:04A0 + X + 6(j - 1), green and
// blue in place at +2 and +4, with X = dp $8C; each channel reads the colour
// word again. Adds $60 to dp $8C. Straight-line code: one block.
//
// Bytes reconstructed from the routine's steps; the extent ($B6:B148 to the
// RTS at $B6:B323) and the block's 698 cycles fix them.
//
// free bytes: $B6:B148 $B6:B31B $B6:B321 $8C direct page, not absolute $008C (shortest)
// extent: $B6:B148-$B323, the routine's stated addresses, up to the next label CODE_B6B324
// stated at: $B6:B148 block
// stated at: $B6:B323 RTS
//
// precision: reconstructed
//
//   $B6:B148  A6 8C        LDX $8C  // cycles 698
//   $B6:B14A  B9 00 00     LDA $0000,Y
//   $B6:B14D  29 1F 00     AND #$001F
//   $B6:B150  EB           XBA
//   $B6:B151  9F A0 04 7F  STA $7F:04A0,X
//   $B6:B155  B9 00 00     LDA $0000,Y
//   $B6:B158  29 E0 03     AND #$03E0
//   $B6:B15B  9F A2 04 7F  STA $7F:04A2,X
//   $B6:B15F  B9 00 00     LDA $0000,Y
//   $B6:B162  29 00 7C     AND #$7C00
//   $B6:B165  9F A4 04 7F  STA $7F:04A4,X
//   $B6:B169  B9 02 00     LDA $0002,Y
//   $B6:B16C  29 1F 00     AND #$001F
//   $B6:B16F  EB           XBA
//   $B6:B170  9F A6 04 7F  STA $7F:04A6,X
//   $B6:B174  B9 02 00     LDA $0002,Y
//   $B6:B177  29 E0 03     AND #$03E0
//   $B6:B17A  9F A8 04 7F  STA $7F:04A8,X
//   $B6:B17E  B9 02 00     LDA $0002,Y
//   $B6:B181  29 00 7C     AND #$7C00
//   $B6:B184  9F AA 04 7F  STA $7F:04AA,X
//   $B6:B188  B9 04 00     LDA $0004,Y
//   $B6:B18B  29 1F 00     AND #$001F
//   $B6:B18E  EB           XBA
//   $B6:B18F  9F AC 04 7F  STA $7F:04AC,X
//   $B6:B193  B9 04 00     LDA $0004,Y
//   $B6:B196  29 E0 03     AND #$03E0
//   $B6:B199  9F AE 04 7F  STA $7F:04AE,X
//   $B6:B19D  B9 04 00     LDA $0004,Y
//   $B6:B1A0  29 00 7C     AND #$7C00
//   $B6:B1A3  9F B0 04 7F  STA $7F:04B0,X
//   $B6:B1A7  B9 06 00     LDA $0006,Y
//   $B6:B1AA  29 1F 00     AND #$001F
//   $B6:B1AD  EB           XBA
//   $B6:B1AE  9F B2 04 7F  STA $7F:04B2,X
//   $B6:B1B2  B9 06 00     LDA $0006,Y
//   $B6:B1B5  29 E0 03     AND #$03E0
//   $B6:B1B8  9F B4 04 7F  STA $7F:04B4,X
//   $B6:B1BC  B9 06 00     LDA $0006,Y
//   $B6:B1BF  29 00 7C     AND #$7C00
//   $B6:B1C2  9F B6 04 7F  STA $7F:04B6,X
//   $B6:B1C6  B9 08 00     LDA $0008,Y
//   $B6:B1C9  29 1F 00     AND #$001F
//   $B6:B1CC  EB           XBA
//   $B6:B1CD  9F B8 04 7F  STA $7F:04B8,X
//   $B6:B1D1  B9 08 00     LDA $0008,Y
//   $B6:B1D4  29 E0 03     AND #$03E0
//   $B6:B1D7  9F BA 04 7F  STA $7F:04BA,X
//   $B6:B1DB  B9 08 00     LDA $0008,Y
//   $B6:B1DE  29 00 7C     AND #$7C00
//   $B6:B1E1  9F BC 04 7F  STA $7F:04BC,X
//   $B6:B1E5  B9 0A 00     LDA $000A,Y
//   $B6:B1E8  29 1F 00     AND #$001F
//   $B6:B1EB  EB           XBA
//   $B6:B1EC  9F BE 04 7F  STA $7F:04BE,X
//   $B6:B1F0  B9 0A 00     LDA $000A,Y
//   $B6:B1F3  29 E0 03     AND #$03E0
//   $B6:B1F6  9F C0 04 7F  STA $7F:04C0,X
//   $B6:B1FA  B9 0A 00     LDA $000A,Y
//   $B6:B1FD  29 00 7C     AND #$7C00
//   $B6:B200  9F C2 04 7F  STA $7F:04C2,X
//   $B6:B204  B9 0C 00     LDA $000C,Y
//   $B6:B207  29 1F 00     AND #$001F
//   $B6:B20A  EB           XBA
//   $B6:B20B  9F C4 04 7F  STA $7F:04C4,X
//   $B6:B20F  B9 0C 00     LDA $000C,Y
//   $B6:B212  29 E0 03     AND #$03E0
//   $B6:B215  9F C6 04 7F  STA $7F:04C6,X
//   $B6:B219  B9 0C 00     LDA $000C,Y
//   $B6:B21C  29 00 7C     AND #$7C00
//   $B6:B21F  9F C8 04 7F  STA $7F:04C8,X
//   $B6:B223  B9 0E 00     LDA $000E,Y
//   $B6:B226  29 1F 00     AND #$001F
//   $B6:B229  EB           XBA
//   $B6:B22A  9F CA 04 7F  STA $7F:04CA,X
//   $B6:B22E  B9 0E 00     LDA $000E,Y
//   $B6:B231  29 E0 03     AND #$03E0
//   $B6:B234  9F CC 04 7F  STA $7F:04CC,X
//   $B6:B238  B9 0E 00     LDA $000E,Y
//   $B6:B23B  29 00 7C     AND #$7C00
//   $B6:B23E  9F CE 04 7F  STA $7F:04CE,X
//   $B6:B242  B9 10 00     LDA $0010,Y
//   $B6:B245  29 1F 00     AND #$001F
//   $B6:B248  EB           XBA
//   $B6:B249  9F D0 04 7F  STA $7F:04D0,X
//   $B6:B24D  B9 10 00     LDA $0010,Y
//   $B6:B250  29 E0 03     AND #$03E0
//   $B6:B253  9F D2 04 7F  STA $7F:04D2,X
//   $B6:B257  B9 10 00     LDA $0010,Y
//   $B6:B25A  29 00 7C     AND #$7C00
//   $B6:B25D  9F D4 04 7F  STA $7F:04D4,X
//   $B6:B261  B9 12 00     LDA $0012,Y
//   $B6:B264  29 1F 00     AND #$001F
//   $B6:B267  EB           XBA
//   $B6:B268  9F D6 04 7F  STA $7F:04D6,X
//   $B6:B26C  B9 12 00     LDA $0012,Y
//   $B6:B26F  29 E0 03     AND #$03E0
//   $B6:B272  9F D8 04 7F  STA $7F:04D8,X
//   $B6:B276  B9 12 00     LDA $0012,Y
//   $B6:B279  29 00 7C     AND #$7C00
//   $B6:B27C  9F DA 04 7F  STA $7F:04DA,X
//   $B6:B280  B9 14 00     LDA $0014,Y
//   $B6:B283  29 1F 00     AND #$001F
//   $B6:B286  EB           XBA
//   $B6:B287  9F DC 04 7F  STA $7F:04DC,X
//   $B6:B28B  B9 14 00     LDA $0014,Y
//   $B6:B28E  29 E0 03     AND #$03E0
//   $B6:B291  9F DE 04 7F  STA $7F:04DE,X
//   $B6:B295  B9 14 00     LDA $0014,Y
//   $B6:B298  29 00 7C     AND #$7C00
//   $B6:B29B  9F E0 04 7F  STA $7F:04E0,X
//   $B6:B29F  B9 16 00     LDA $0016,Y
//   $B6:B2A2  29 1F 00     AND #$001F
//   $B6:B2A5  EB           XBA
//   $B6:B2A6  9F E2 04 7F  STA $7F:04E2,X
//   $B6:B2AA  B9 16 00     LDA $0016,Y
//   $B6:B2AD  29 E0 03     AND #$03E0
//   $B6:B2B0  9F E4 04 7F  STA $7F:04E4,X
//   $B6:B2B4  B9 16 00     LDA $0016,Y
//   $B6:B2B7  29 00 7C     AND #$7C00
//   $B6:B2BA  9F E6 04 7F  STA $7F:04E6,X
//   $B6:B2BE  B9 18 00     LDA $0018,Y
//   $B6:B2C1  29 1F 00     AND #$001F
//   $B6:B2C4  EB           XBA
//   $B6:B2C5  9F E8 04 7F  STA $7F:04E8,X
//   $B6:B2C9  B9 18 00     LDA $0018,Y
//   $B6:B2CC  29 E0 03     AND #$03E0
//   $B6:B2CF  9F EA 04 7F  STA $7F:04EA,X
//   $B6:B2D3  B9 18 00     LDA $0018,Y
//   $B6:B2D6  29 00 7C     AND #$7C00
//   $B6:B2D9  9F EC 04 7F  STA $7F:04EC,X
//   $B6:B2DD  B9 1A 00     LDA $001A,Y
//   $B6:B2E0  29 1F 00     AND #$001F
//   $B6:B2E3  EB           XBA
//   $B6:B2E4  9F EE 04 7F  STA $7F:04EE,X
//   $B6:B2E8  B9 1A 00     LDA $001A,Y
//   $B6:B2EB  29 E0 03     AND #$03E0
//   $B6:B2EE  9F F0 04 7F  STA $7F:04F0,X
//   $B6:B2F2  B9 1A 00     LDA $001A,Y
//   $B6:B2F5  29 00 7C     AND #$7C00
//   $B6:B2F8  9F F2 04 7F  STA $7F:04F2,X
//   $B6:B2FC  B9 1C 00     LDA $001C,Y
//   $B6:B2FF  29 1F 00     AND #$001F
//   $B6:B302  EB           XBA
//   $B6:B303  9F F4 04 7F  STA $7F:04F4,X
//   $B6:B307  B9 1C 00     LDA $001C,Y
//   $B6:B30A  29 E0 03     AND #$03E0
//   $B6:B30D  9F F6 04 7F  STA $7F:04F6,X
//   $B6:B311  B9 1C 00     LDA $001C,Y
//   $B6:B314  29 00 7C     AND #$7C00
//   $B6:B317  9F F8 04 7F  STA $7F:04F8,X
//   $B6:B31B  A5 8C        LDA $8C
//   $B6:B31D  18           CLC
//   $B6:B31E  69 60 00     ADC #$0060
//   $B6:B321  85 8C        STA $8C
//   $B6:B323  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B148_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B148_M0X0", 0xB6B148);

    KIT_BLOCK(0xB6B148, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xA5, 0x18, 0x69, 0x85, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B148, 0x8C))); // $B6:B148  LDX $8C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0000))); // $B6:B14A  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B14D  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B150  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04A0), cpu->a);                    // $B6:B151  STA $7F:04A0,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0000))); // $B6:B155  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B158  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04A2), cpu->a);                    // $B6:B15B  STA $7F:04A2,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0000))); // $B6:B15F  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B162  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04A4), cpu->a);                    // $B6:B165  STA $7F:04A4,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0002))); // $B6:B169  LDA $0002,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B16C  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B16F  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04A6), cpu->a);                    // $B6:B170  STA $7F:04A6,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0002))); // $B6:B174  LDA $0002,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B177  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04A8), cpu->a);                    // $B6:B17A  STA $7F:04A8,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0002))); // $B6:B17E  LDA $0002,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B181  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04AA), cpu->a);                    // $B6:B184  STA $7F:04AA,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0004))); // $B6:B188  LDA $0004,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B18B  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B18E  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04AC), cpu->a);                    // $B6:B18F  STA $7F:04AC,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0004))); // $B6:B193  LDA $0004,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B196  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04AE), cpu->a);                    // $B6:B199  STA $7F:04AE,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0004))); // $B6:B19D  LDA $0004,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B1A0  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04B0), cpu->a);                    // $B6:B1A3  STA $7F:04B0,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0006))); // $B6:B1A7  LDA $0006,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B1AA  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B1AD  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04B2), cpu->a);                    // $B6:B1AE  STA $7F:04B2,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0006))); // $B6:B1B2  LDA $0006,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B1B5  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04B4), cpu->a);                    // $B6:B1B8  STA $7F:04B4,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0006))); // $B6:B1BC  LDA $0006,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B1BF  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04B6), cpu->a);                    // $B6:B1C2  STA $7F:04B6,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0008))); // $B6:B1C6  LDA $0008,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B1C9  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B1CC  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04B8), cpu->a);                    // $B6:B1CD  STA $7F:04B8,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0008))); // $B6:B1D1  LDA $0008,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B1D4  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04BA), cpu->a);                    // $B6:B1D7  STA $7F:04BA,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0008))); // $B6:B1DB  LDA $0008,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B1DE  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04BC), cpu->a);                    // $B6:B1E1  STA $7F:04BC,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000A))); // $B6:B1E5  LDA $000A,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B1E8  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B1EB  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04BE), cpu->a);                    // $B6:B1EC  STA $7F:04BE,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000A))); // $B6:B1F0  LDA $000A,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B1F3  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04C0), cpu->a);                    // $B6:B1F6  STA $7F:04C0,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000A))); // $B6:B1FA  LDA $000A,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B1FD  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04C2), cpu->a);                    // $B6:B200  STA $7F:04C2,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000C))); // $B6:B204  LDA $000C,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B207  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B20A  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04C4), cpu->a);                    // $B6:B20B  STA $7F:04C4,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000C))); // $B6:B20F  LDA $000C,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B212  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04C6), cpu->a);                    // $B6:B215  STA $7F:04C6,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000C))); // $B6:B219  LDA $000C,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B21C  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04C8), cpu->a);                    // $B6:B21F  STA $7F:04C8,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000E))); // $B6:B223  LDA $000E,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B226  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B229  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04CA), cpu->a);                    // $B6:B22A  STA $7F:04CA,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000E))); // $B6:B22E  LDA $000E,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B231  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04CC), cpu->a);                    // $B6:B234  STA $7F:04CC,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x000E))); // $B6:B238  LDA $000E,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B23B  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04CE), cpu->a);                    // $B6:B23E  STA $7F:04CE,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0010))); // $B6:B242  LDA $0010,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B245  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B248  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04D0), cpu->a);                    // $B6:B249  STA $7F:04D0,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0010))); // $B6:B24D  LDA $0010,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B250  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04D2), cpu->a);                    // $B6:B253  STA $7F:04D2,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0010))); // $B6:B257  LDA $0010,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B25A  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04D4), cpu->a);                    // $B6:B25D  STA $7F:04D4,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0012))); // $B6:B261  LDA $0012,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B264  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B267  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04D6), cpu->a);                    // $B6:B268  STA $7F:04D6,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0012))); // $B6:B26C  LDA $0012,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B26F  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04D8), cpu->a);                    // $B6:B272  STA $7F:04D8,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0012))); // $B6:B276  LDA $0012,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B279  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04DA), cpu->a);                    // $B6:B27C  STA $7F:04DA,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0014))); // $B6:B280  LDA $0014,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B283  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B286  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04DC), cpu->a);                    // $B6:B287  STA $7F:04DC,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0014))); // $B6:B28B  LDA $0014,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B28E  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04DE), cpu->a);                    // $B6:B291  STA $7F:04DE,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0014))); // $B6:B295  LDA $0014,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B298  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04E0), cpu->a);                    // $B6:B29B  STA $7F:04E0,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0016))); // $B6:B29F  LDA $0016,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B2A2  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B2A5  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04E2), cpu->a);                    // $B6:B2A6  STA $7F:04E2,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0016))); // $B6:B2AA  LDA $0016,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B2AD  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04E4), cpu->a);                    // $B6:B2B0  STA $7F:04E4,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0016))); // $B6:B2B4  LDA $0016,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B2B7  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04E6), cpu->a);                    // $B6:B2BA  STA $7F:04E6,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0018))); // $B6:B2BE  LDA $0018,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B2C1  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B2C4  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04E8), cpu->a);                    // $B6:B2C5  STA $7F:04E8,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0018))); // $B6:B2C9  LDA $0018,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B2CC  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04EA), cpu->a);                    // $B6:B2CF  STA $7F:04EA,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x0018))); // $B6:B2D3  LDA $0018,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B2D6  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04EC), cpu->a);                    // $B6:B2D9  STA $7F:04EC,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x001A))); // $B6:B2DD  LDA $001A,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B2E0  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B2E3  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04EE), cpu->a);                    // $B6:B2E4  STA $7F:04EE,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x001A))); // $B6:B2E8  LDA $001A,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B2EB  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04F0), cpu->a);                    // $B6:B2EE  STA $7F:04F0,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x001A))); // $B6:B2F2  LDA $001A,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B2F5  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04F2), cpu->a);                    // $B6:B2F8  STA $7F:04F2,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x001C))); // $B6:B2FC  LDA $001C,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B2FF  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B302  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04F4), cpu->a);                    // $B6:B303  STA $7F:04F4,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x001C))); // $B6:B307  LDA $001C,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B30A  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04F6), cpu->a);                    // $B6:B30D  STA $7F:04F6,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B148, 0x001C))); // $B6:B311  LDA $001C,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B314  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F04F8), cpu->a);                    // $B6:B317  STA $7F:04F8,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B148, 0x8C))); // $B6:B31B  LDA $8C
    kit_clc(cpu);                                                        // $B6:B31D  CLC
    kit_adc16(cpu, 0x0060);                                              // $B6:B31E  ADC #$0060
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B148, 0x8C), cpu->a);                // $B6:B321  STA $8C
    KIT_RTS(0xB6B323);                                                   // $B6:B323  RTS
}
