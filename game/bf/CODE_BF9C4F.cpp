// Screen-centre arrival hero state: the hero moves by its own speeds
// (Sprite_ApplyVelocity) and animates; once its x lies $80 to $7FFF pixels
// right of the camera x (bit 15 of the difference clear, and of the
// difference minus $80), CODE_BF98F7 releases both heroes, the hero gets
// state $42 and animation $61, and, while the partner takes part (bit 0 of
// GameStateFlags), the partner (slot XOR 6) gets state $43 and animation
// $61 (CODE_BF9C86). Entered by the hero state dispatcher's tail jump; its
// RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9C4F-$9C85, up to the next label CODE_BF9C86
// free bytes: $BF:9C64 BPL over an RTL to the JSR, for the second "not yet at the middle" test, which puts the JSR at its stated site $9C67 (stated)
// free bytes: $BF:9C7D BEQ to the routine's final RTL (shortest)
// stated at: $BF:9C67 JSR CODE_BF98F7
//
// precision: reconstructed
//
//   $BF:9C4F  20 75 B0     JSR $B075
//   $BF:9C52  22 E1 80 BE  JSL $BE:80E1
//   $BF:9C56  A6 82        LDX $82
//   $BF:9C58  BD 19 0B     LDA $0B19,X
//   $BF:9C5B  38           SEC
//   $BF:9C5C  ED 8B 08     SBC $088B
//   $BF:9C5F  30 05        BMI $9C66
//   $BF:9C61  C9 80 00     CMP #$0080
//   $BF:9C64  10 01        BPL $9C67
//   $BF:9C66  6B           RTL
//   $BF:9C67  20 F7 98     JSR $98F7
//   $BF:9C6A  A6 82        LDX $82
//   $BF:9C6C  A9 42 00     LDA #$0042
//   $BF:9C6F  20 86 9C     JSR $9C86
//   $BF:9C72  8A           TXA
//   $BF:9C73  49 06 00     EOR #$0006
//   $BF:9C76  AA           TAX
//   $BF:9C77  AD 79 05     LDA $0579
//   $BF:9C7A  29 01 00     AND #$0001
//   $BF:9C7D  F0 06        BEQ $9C85
//   $BF:9C7F  A9 43 00     LDA #$0043
//   $BF:9C82  20 86 9C     JSR $9C86
//   $BF:9C85  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9C4F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9C4F_M0X0", 0xBF9C4F);

    KIT_BLOCK(0xBF9C4F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9C4F);                        // $BF:9C4F  JSR $B075

    KIT_BLOCK(0xBF9C52, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBF9C52);                                // $BF:9C52  JSL $BE:80E1

    KIT_BLOCK(0xBF9C56, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9C56, 0x82))); // $BF:9C56  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9C56, 0x0B19))); // $BF:9C58  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:9C5B  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BF:9C5C  SBC $088B
    if (kit_branch(cpu, 0xBF9C56, cpu->flag_n)) goto block_9C66;         // $BF:9C5F  BMI $9C66

    KIT_BLOCK(0xBF9C61, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0080);                                              // $BF:9C61  CMP #$0080
    if (kit_branch(cpu, 0xBF9C61, !cpu->flag_n)) goto block_9C67;        // $BF:9C64  BPL $9C67

block_9C66:
    KIT_BLOCK(0xBF9C66, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9C66);                                                   // $BF:9C66  RTL

block_9C67:
    KIT_BLOCK(0xBF9C67, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF98F7, 0xBF9C67);                                 // $BF:9C67  JSR $98F7

    KIT_BLOCK(0xBF9C6A, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9C6A, 0x82))); // $BF:9C6A  LDX $82
    kit_lda16(cpu, 0x0042);                                              // $BF:9C6C  LDA #$0042
    KIT_JSR(lbl::CODE_BF9C86, 0xBF9C6F);                                 // $BF:9C6F  JSR $9C86

    KIT_BLOCK(0xBF9C72, kit_cycles(kW16, kW16, {0x8A, 0x49, 0xAA, 0xAD, 0x29, 0xF0}));
    kit_txa16<kNoFlags>(cpu);                                            // $BF:9C72  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:9C73  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BF:9C76  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:9C77  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $BF:9C7A  AND #$0001
    if (kit_branch(cpu, 0xBF9C72, cpu->flag_z)) goto block_9C85;         // $BF:9C7D  BEQ $9C85

    KIT_BLOCK(0xBF9C7F, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0043);                                              // $BF:9C7F  LDA #$0043
    KIT_JSR(lbl::CODE_BF9C86, 0xBF9C82);                                 // $BF:9C82  JSR $9C86

block_9C85:
    KIT_BLOCK(0xBF9C85, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9C85);                                                   // $BF:9C85  RTL
}
