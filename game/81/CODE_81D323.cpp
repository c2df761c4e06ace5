// Credits screen set-up, the last step of either credits screen's graphics
// set-up (service 0): uploads the caption font (96 two-bitplane glyphs
// at $E9:D6DC) to VRAM $1A00-$1FFF as four-bitplane tiles with planes 2 and 3
// zero, reserves the font's sprite VRAM blocks 13 to 15 with $FFFF, and
// switches the caption off (level, step and colour index 0). Relies on VMAIN
// = $80 and forced blank. Returns A = 0, X = $0600, Y = $FFFF, DB = $81.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $81:D323-$D372 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D323  A9 00 1A     LDA #$1A00
//   $81:D326  8D 16 21     STA $2116
//   $81:D329  A0 60 00     LDY #$0060
//   $81:D32C  A2 00 00     LDX #$0000
//   $81:D32F  BF DC D6 E9  LDA $E9:D6DC,X
//   $81:D333  8D 18 21     STA $2118
//   $81:D336  E8           INX
//   $81:D337  E8           INX
//   $81:D338  8A           TXA
//   $81:D339  29 0F 00     AND #$000F
//   $81:D33C  D0 F1        BNE $D32F
//   $81:D33E  9C 18 21     STZ $2118
//   $81:D341  9C 18 21     STZ $2118
//   $81:D344  9C 18 21     STZ $2118
//   $81:D347  9C 18 21     STZ $2118
//   $81:D34A  9C 18 21     STZ $2118
//   $81:D34D  9C 18 21     STZ $2118
//   $81:D350  9C 18 21     STZ $2118
//   $81:D353  9C 18 21     STZ $2118
//   $81:D356  88           DEY
//   $81:D357  D0 D6        BNE $D32F
//   $81:D359  88           DEY
//   $81:D35A  8C 89 1A     STY $1A89
//   $81:D35D  8C 8B 1A     STY $1A8B
//   $81:D360  8C 8D 1A     STY $1A8D
//   $81:D363  A9 00 00     LDA #$0000
//   $81:D366  8F B7 36 7F  STA $7F:36B7
//   $81:D36A  8F B9 36 7F  STA $7F:36B9
//   $81:D36E  8F BD 36 7F  STA $7F:36BD
//   $81:D372  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D323_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D323_M0X0", 0x81D323);

    KIT_BLOCK(0x81D323, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA0, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x1A00);                                   // $81:D323  LDA #$1A00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $81:D326  STA $2116
    kit_ldy16<kNoFlags>(cpu, 0x0060);                                   // $81:D329  LDY #$0060
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $81:D32C  LDX #$0000

block_D32F:
    KIT_BLOCK(0x81D32F, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0x8A, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xE9D6DC))); // $81:D32F  LDA $E9:D6DC,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $81:D333  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $81:D336  INX
    kit_inx16<kNoFlags>(cpu);                                           // $81:D337  INX
    kit_txa16<kNoFlags>(cpu);                                           // $81:D338  TXA
    kit_and16<kFlagZ>(cpu, 0x000F);                                     // $81:D339  AND #$000F
    if (kit_branch(cpu, 0x81D32F, !cpu->flag_z)) goto block_D32F;       // $81:D33C  BNE $D32F

    KIT_BLOCK(0x81D33E, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x88, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D33E  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D341  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D344  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D347  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D34A  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D34D  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D350  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                             // $81:D353  STZ $2118
    kit_dey16<kFlagZ>(cpu);                                             // $81:D356  DEY
    if (kit_branch(cpu, 0x81D33E, !cpu->flag_z)) goto block_D32F;       // $81:D357  BNE $D32F

    KIT_BLOCK(0x81D359, kit_cycles(kW16, kW16, {0x88, 0x8C, 0x8C, 0x8C, 0xA9, 0x8F, 0x8F, 0x8F, 0x6B}));
    kit_dey16<kNoFlags>(cpu);                                           // $81:D359  DEY
    kit_wr16(cpu, kit_abs(cpu, 0x1A89), cpu->y);                        // $81:D35A  STY $1A89
    kit_wr16(cpu, kit_abs(cpu, 0x1A8B), cpu->y);                        // $81:D35D  STY $1A8B
    kit_wr16(cpu, kit_abs(cpu, 0x1A8D), cpu->y);                        // $81:D360  STY $1A8D
    kit_lda16(cpu, 0x0000);                                             // $81:D363  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7F36B7), cpu->a);                     // $81:D366  STA $7F:36B7
    kit_wr16(cpu, kit_long(cpu, 0x7F36B9), cpu->a);                     // $81:D36A  STA $7F:36B9
    kit_wr16(cpu, kit_long(cpu, 0x7F36BD), cpu->a);                     // $81:D36E  STA $7F:36BD
    KIT_RTL(0x81D372);                                                  // $81:D372  RTL
}
