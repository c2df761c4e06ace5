// Minecart: the riders' frames. DB := $B6 (left so); dp $4C := the pose
// index ($10D1,X - $1341,X, 0 when negative); CODE_B6A0E4 for the first
// rider (JSR from $B6:A0DE), then on into CODE_B6A0E4 for the second, whose
// RTS ends the call.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// site fix the instruction lengths.
//
// free bytes: $B6:A0D9 $4C direct page, not absolute $004C (shortest)
// stated at: $B6:A0CB block
// stated at: $B6:A0D6 block
// stated at: $B6:A0D9 block
// stated at: $B6:A0DE JSR CODE_B6A0E4
// stated at: $B6:A0E1 block
//
// precision: reconstructed
//
//   $B6:A0CB  4B           PHK
//   $B6:A0CC  AB           PLB
//   $B6:A0CD  BD D1 10     LDA $10D1,X
//   $B6:A0D0  38           SEC
//   $B6:A0D1  FD 41 13     SBC $1341,X
//   $B6:A0D4  10 03        BPL $A0D9
//   $B6:A0D6  A9 00 00     LDA #$0000
//   $B6:A0D9  85 4C        STA $4C
//   $B6:A0DB  BC 75 13     LDY $1375,X
//   $B6:A0DE  20 E4 A0     JSR $A0E4
//   $B6:A0E1  BC E9 13     LDY $13E9,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A0CB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A0CB_M0X0", 0xB6A0CB);

    KIT_BLOCK(0xB6A0CB, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0x38, 0xFD, 0x10}));
    kit_phk(cpu);                                                        // $B6:A0CB  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:A0CC  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A0CB, 0x10D1))); // $B6:A0CD  LDA $10D1,X
    kit_sec(cpu);                                                        // $B6:A0D0  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A0CB, 0x1341))); // $B6:A0D1  SBC $1341,X
    if (kit_branch(cpu, 0xB6A0CB, !cpu->flag_n)) goto block_A0D9;        // $B6:A0D4  BPL $A0D9

    KIT_BLOCK(0xB6A0D6, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A0D6  LDA #$0000

block_A0D9:
    KIT_BLOCK(0xB6A0D9, kit_cycles(kW16, kW16, {0x85, 0xBC, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A0D9, 0x4C), cpu->a);                // $B6:A0D9  STA $4C
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A0D9, 0x1375)));  // $B6:A0DB  LDY $1375,X
    KIT_JSR(lbl::CODE_B6A0E4, 0xB6A0DE);                                 // $B6:A0DE  JSR $A0E4

    KIT_BLOCK(0xB6A0E1, kit_cycles(kW16, kW16, {0xBC}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A0E1, 0x13E9)));  // $B6:A0E1  LDY $13E9,X
    KIT_JMP(lbl::CODE_B6A0E4, 0xB6A0E1);                                 // falls into $B6:A0E4
}
