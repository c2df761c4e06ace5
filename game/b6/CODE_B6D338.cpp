// Takes a list entry (A = the entry, found at $B6:Y; X = the barrel): the cursor + 2,
// BarrelItemTimer = the time (low byte), the item code (high byte) into the barrel's and the
// display's ItemCode, CODE_B6D466 with X = the display sets its frame, y and palette; a non-zero
// code requests sound $21 (Sound_QueueSFX_Far). Runs into CODE_B6D363.
//
// A barrel without a display (ItemDisplayLink 0) would write the display's words into slot 0,
// which belongs to no sprite: it still takes the entry (timer, cursor, its own item code, the
// sound) but writes no display word and does not call CODE_B6D466 (mend zero_link at $B6:D34E,
// on to the LDX $82). The console's bytes write slot 0's words there (a deliberate departure of
// the translation).
//
// Bytes reconstructed from the routine's steps; they run up to the lone RTL at $B6:D363, which
// fixes their length.
// free bytes: $B6:D355-$D356 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D338  FE 6D 11     INC $116D,X
//   $B6:D33B  FE 6D 11     INC $116D,X
//   $B6:D33E  29 FF 00     AND #$00FF
//   $B6:D341  9D 05 11     STA $1105,X
//   $B6:D344  59 00 00     EOR $0000,Y
//   $B6:D347  EB           XBA
//   $B6:D348  BC E9 13     LDY $13E9,X
//   $B6:D34B  9D C5 14     STA $14C5,X
//   $B6:D34E  99 C5 14     STA $14C5,Y  // mend zero_link $D355
//   $B6:D351  BB           TYX
//   $B6:D352  20 66 D4     JSR $D466
//   $B6:D355  A6 82        LDX $82
//   $B6:D357  BD C5 14     LDA $14C5,X
//   $B6:D35A  F0 07        BEQ $D363
//   $B6:D35C  A9 21 00     LDA #$0021
//   $B6:D35F  22 09 FB BF  JSL $BF:FB09
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D338_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D338_M0X0", 0xB6D338);

    KIT_BLOCK(0xB6D338, kit_cycles(kW16, kW16, {0xFE, 0xFE, 0x29, 0x9D, 0x59, 0xEB, 0xBC, 0x9D}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x116D));                    // $B6:D338  INC $116D,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x116D));                    // $B6:D33B  INC $116D,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:D33E  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:D341  STA $1105,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D338, 0x0000))); // $B6:D344  EOR $0000,Y
    kit_xba<kNoFlags>(cpu);                                              // $B6:D347  XBA
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D338, 0x13E9)));  // $B6:D348  LDY $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:D34B  STA $14C5,X
    if (mend::zero_link(cpu)) goto block_D355;                           // mend zero_link
    kit_charge(cpu, 0xB6D338, kit_cycles(kW16, kW16, {0x99, 0xBB, 0x20}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x14C5), cpu->a);                       // $B6:D34E  STA $14C5,Y
    kit_tyx16(cpu);                                                      // $B6:D351  TYX
    KIT_JSR(lbl::CODE_B6D466, 0xB6D352);                                 // $B6:D352  JSR $D466

block_D355:
    KIT_BLOCK(0xB6D355, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D355, 0x82))); // $B6:D355  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D355, 0x14C5)));  // $B6:D357  LDA $14C5,X
    if (kit_branch(cpu, 0xB6D355, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D363, 0xB6D35A); // $B6:D35A  BEQ $D363

    KIT_BLOCK(0xB6D35C, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B6:D35C  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D35F);                          // $B6:D35F  JSL $BF:FB09
    KIT_JMP(lbl::CODE_B6D363, 0xB6D35F);                                 // falls into $B6:D363
}
