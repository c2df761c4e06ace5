// The mode-7 matrix values: $ED = first-row scale ($E3) x cos(angle $EB),
// $E9 = first-row scale x sin, $E7 = -(second-row scale ($E1) x sin) by byte
// complements and an increment with carry, $E5 = second-row scale x cos,
// through CODE_81CCC2 (cosine) and CODE_81CCA5 (sine), multiplicand in X:Y.
// An 8-bit accumulator throughout; with 16-bit index registers every load and
// store of X and Y moves a word (X from $E4/$E2, and its high byte lands in
// $EF, $EB and $E7). Returns the M7D value in X:Y.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle. The block counts differ between the
// variants: the listing states those the two share ($CC87, $CC95); the
// generator derives the others at each variant's widths.
//
// free bytes: $81:CC64 $81:CC71 $E3 direct page, not absolute $00E3 (shortest)
// free bytes: $81:CC66 $81:CC73 $E4 direct page, not absolute $00E4 (shortest)
// free bytes: $81:CC68 $81:CC75 $81:CC82 $81:CC9B $EB direct page, not absolute $00EB (shortest)
// free bytes: $81:CC6D $ED direct page, not absolute $00ED (shortest)
// free bytes: $81:CC6F $EE direct page, not absolute $00EE (shortest)
// free bytes: $81:CC7A $E9 direct page, not absolute $00E9 (shortest)
// free bytes: $81:CC7C $EA direct page, not absolute $00EA (shortest)
// free bytes: $81:CC7E $81:CC97 $E1 direct page, not absolute $00E1 (shortest)
// free bytes: $81:CC80 $81:CC99 $E2 direct page, not absolute $00E2 (shortest)
// free bytes: $81:CC8A $81:CC91 $E7 direct page, not absolute $00E7 (shortest)
// free bytes: $81:CC8F $81:CC95 $E8 direct page, not absolute $00E8 (shortest)
// free bytes: $81:CCA0 $E5 direct page, not absolute $00E5 (shortest)
// free bytes: $81:CCA2 $E6 direct page, not absolute $00E6 (shortest)
// extent: $81:CC64-$CCA4, the routine's stated addresses, up to the next label CODE_81CCA5
// stated at: $81:CC64 block
// stated at: $81:CC6A JSR CODE_81CCC2
// stated at: $81:CC6D block
// stated at: $81:CC77 JSR CODE_81CCA5
// stated at: $81:CC7A block
// stated at: $81:CC84 JSR CODE_81CCA5
// stated at: $81:CC87 block
// stated at: $81:CC95 block
// stated at: $81:CC97 block
// stated at: $81:CC9D JSR CODE_81CCC2
// stated at: $81:CCA0 block
// stated at: $81:CCA4 RTS
//
// precision: reconstructed
//
//   $81:CC64  A4 E3        LDY $E3
//   $81:CC66  A6 E4        LDX $E4
//   $81:CC68  A5 EB        LDA $EB
//   $81:CC6A  20 C2 CC     JSR $CCC2
//   $81:CC6D  84 ED        STY $ED
//   $81:CC6F  86 EE        STX $EE
//   $81:CC71  A4 E3        LDY $E3
//   $81:CC73  A6 E4        LDX $E4
//   $81:CC75  A5 EB        LDA $EB
//   $81:CC77  20 A5 CC     JSR $CCA5
//   $81:CC7A  84 E9        STY $E9
//   $81:CC7C  86 EA        STX $EA
//   $81:CC7E  A4 E1        LDY $E1
//   $81:CC80  A6 E2        LDX $E2
//   $81:CC82  A5 EB        LDA $EB
//   $81:CC84  20 A5 CC     JSR $CCA5
//   $81:CC87  98           TYA                     // cycles 21
//   $81:CC88  49 FF        EOR #$FF
//   $81:CC8A  85 E7        STA $E7
//   $81:CC8C  8A           TXA
//   $81:CC8D  49 FF        EOR #$FF
//   $81:CC8F  85 E8        STA $E8
//   $81:CC91  E6 E7        INC $E7
//   $81:CC93  D0 02        BNE $CC97
//   $81:CC95  E6 E8        INC $E8                 // cycles 5
//   $81:CC97  A4 E1        LDY $E1
//   $81:CC99  A6 E2        LDX $E2
//   $81:CC9B  A5 EB        LDA $EB
//   $81:CC9D  20 C2 CC     JSR $CCC2
//   $81:CCA0  84 E5        STY $E5
//   $81:CCA2  86 E6        STX $E6
//   $81:CCA4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CC64_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CC64_M1X0", 0x81CC64);

    KIT_BLOCK(0x81CC64, kit_cycles(kW8, kW16, {0xA4, 0xA6, 0xA5, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC64, 0xE3))); // $81:CC64  LDY $E3
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC64, 0xE4))); // $81:CC66  LDX $E4
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC64, 0xEB)));          // $81:CC68  LDA $EB
    KIT_JSR(lbl::CODE_81CCC2, 0x81CC6A);                                 // $81:CC6A  JSR $CCC2

    KIT_BLOCK(0x81CC6D, kit_cycles(kW8, kW16, {0x84, 0x86, 0xA4, 0xA6, 0xA5, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CC6D, 0xED), cpu->y);                // $81:CC6D  STY $ED
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CC6D, 0xEE), cpu->x);                // $81:CC6F  STX $EE
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC6D, 0xE3))); // $81:CC71  LDY $E3
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC6D, 0xE4))); // $81:CC73  LDX $E4
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC6D, 0xEB)));          // $81:CC75  LDA $EB
    KIT_JSR(lbl::CODE_81CCA5, 0x81CC77);                                 // $81:CC77  JSR $CCA5

    KIT_BLOCK(0x81CC7A, kit_cycles(kW8, kW16, {0x84, 0x86, 0xA4, 0xA6, 0xA5, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CC7A, 0xE9), cpu->y);                // $81:CC7A  STY $E9
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CC7A, 0xEA), cpu->x);                // $81:CC7C  STX $EA
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC7A, 0xE1))); // $81:CC7E  LDY $E1
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC7A, 0xE2))); // $81:CC80  LDX $E2
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC7A, 0xEB)));          // $81:CC82  LDA $EB
    KIT_JSR(lbl::CODE_81CCA5, 0x81CC84);                                 // $81:CC84  JSR $CCA5

    KIT_BLOCK(0x81CC87, kit_cycles(kW8, kW16, {0x98, 0x49, 0x85, 0x8A, 0x49, 0x85, 0xE6, 0xD0}));
    kit_tya8<kNoFlags>(cpu);                                             // $81:CC87  TYA
    kit_eor8<kNoFlags>(cpu, 0xFF);                                       // $81:CC88  EOR #$FF
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC87, 0xE7), cpu->a);                 // $81:CC8A  STA $E7
    kit_txa8<kNoFlags>(cpu);                                             // $81:CC8C  TXA
    kit_eor8<kNoFlags>(cpu, 0xFF);                                       // $81:CC8D  EOR #$FF
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC87, 0xE8), cpu->a);                 // $81:CC8F  STA $E8
    kit_inc8<kFlagZ>(cpu, kit_dp_c(cpu, 0x81CC87, 0xE7));                // $81:CC91  INC $E7
    if (kit_branch(cpu, 0x81CC87, !cpu->flag_z)) goto block_CC97;        // $81:CC93  BNE $CC97

    KIT_BLOCK(0x81CC95, kit_cycles(kW8, kW16, {0xE6}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0x81CC95, 0xE8));              // $81:CC95  INC $E8

block_CC97:
    KIT_BLOCK(0x81CC97, kit_cycles(kW8, kW16, {0xA4, 0xA6, 0xA5, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC97, 0xE1))); // $81:CC97  LDY $E1
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CC97, 0xE2))); // $81:CC99  LDX $E2
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC97, 0xEB)));          // $81:CC9B  LDA $EB
    KIT_JSR(lbl::CODE_81CCC2, 0x81CC9D);                                 // $81:CC9D  JSR $CCC2

    KIT_BLOCK(0x81CCA0, kit_cycles(kW8, kW16, {0x84, 0x86, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CCA0, 0xE5), cpu->y);                // $81:CCA0  STY $E5
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CCA0, 0xE6), cpu->x);                // $81:CCA2  STX $E6
    KIT_RTS(0x81CCA4);                                                   // $81:CCA4  RTS
}

int CODE_81CC64_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CC64_M1X1", 0x81CC64);

    KIT_BLOCK(0x81CC64, kit_cycles(kW8, kW8, {0xA4, 0xA6, 0xA5, 0x20}));
    kit_ldy8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC64, 0xE3))); // $81:CC64  LDY $E3
    kit_ldx8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC64, 0xE4))); // $81:CC66  LDX $E4
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC64, 0xEB)));          // $81:CC68  LDA $EB
    KIT_JSR(lbl::CODE_81CCC2, 0x81CC6A);                                 // $81:CC6A  JSR $CCC2

    KIT_BLOCK(0x81CC6D, kit_cycles(kW8, kW8, {0x84, 0x86, 0xA4, 0xA6, 0xA5, 0x20}));
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC6D, 0xED), cpu->y);                 // $81:CC6D  STY $ED
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC6D, 0xEE), cpu->x);                 // $81:CC6F  STX $EE
    kit_ldy8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC6D, 0xE3))); // $81:CC71  LDY $E3
    kit_ldx8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC6D, 0xE4))); // $81:CC73  LDX $E4
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC6D, 0xEB)));          // $81:CC75  LDA $EB
    KIT_JSR(lbl::CODE_81CCA5, 0x81CC77);                                 // $81:CC77  JSR $CCA5

    KIT_BLOCK(0x81CC7A, kit_cycles(kW8, kW8, {0x84, 0x86, 0xA4, 0xA6, 0xA5, 0x20}));
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC7A, 0xE9), cpu->y);                 // $81:CC7A  STY $E9
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC7A, 0xEA), cpu->x);                 // $81:CC7C  STX $EA
    kit_ldy8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC7A, 0xE1))); // $81:CC7E  LDY $E1
    kit_ldx8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC7A, 0xE2))); // $81:CC80  LDX $E2
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC7A, 0xEB)));          // $81:CC82  LDA $EB
    KIT_JSR(lbl::CODE_81CCA5, 0x81CC84);                                 // $81:CC84  JSR $CCA5

    KIT_BLOCK(0x81CC87, kit_cycles(kW8, kW8, {0x98, 0x49, 0x85, 0x8A, 0x49, 0x85, 0xE6, 0xD0}));
    kit_tya8<kNoFlags>(cpu);                                             // $81:CC87  TYA
    kit_eor8<kNoFlags>(cpu, 0xFF);                                       // $81:CC88  EOR #$FF
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC87, 0xE7), cpu->a);                 // $81:CC8A  STA $E7
    kit_txa8<kNoFlags>(cpu);                                             // $81:CC8C  TXA
    kit_eor8<kNoFlags>(cpu, 0xFF);                                       // $81:CC8D  EOR #$FF
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CC87, 0xE8), cpu->a);                 // $81:CC8F  STA $E8
    kit_inc8<kFlagZ>(cpu, kit_dp_c(cpu, 0x81CC87, 0xE7));                // $81:CC91  INC $E7
    if (kit_branch(cpu, 0x81CC87, !cpu->flag_z)) goto block_CC97;        // $81:CC93  BNE $CC97

    KIT_BLOCK(0x81CC95, kit_cycles(kW8, kW8, {0xE6}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0x81CC95, 0xE8));              // $81:CC95  INC $E8

block_CC97:
    KIT_BLOCK(0x81CC97, kit_cycles(kW8, kW8, {0xA4, 0xA6, 0xA5, 0x20}));
    kit_ldy8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC97, 0xE1))); // $81:CC97  LDY $E1
    kit_ldx8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC97, 0xE2))); // $81:CC99  LDX $E2
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x81CC97, 0xEB)));          // $81:CC9B  LDA $EB
    KIT_JSR(lbl::CODE_81CCC2, 0x81CC9D);                                 // $81:CC9D  JSR $CCC2

    KIT_BLOCK(0x81CCA0, kit_cycles(kW8, kW8, {0x84, 0x86, 0x60}));
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CCA0, 0xE5), cpu->y);                 // $81:CCA0  STY $E5
    kit_wr8(cpu, kit_dp_c(cpu, 0x81CCA0, 0xE6), cpu->x);                 // $81:CCA2  STX $E6
    KIT_RTS(0x81CCA4);                                                   // $81:CCA4  RTS
}
