// Hero-distance probe: the signed difference hero x minus sprite x (the
// sprite in CurrentSpriteSlot) goes to ScratchPosition; $1A69 (camera lean)
// becomes 0 while its magnitude is below 112, $0040 when the hero is 112 or
// more pixels to the left and $FFC0 when to the right. X and Y are kept.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:FB7A $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:FB83 $B6:FB96 $76 direct page, not absolute $0076 (shortest)
// stated at: $B6:FB74 PHX
// stated at: $B6:FB76 JSL Player_GetIndexOffset_Far
// stated at: $B6:FB7A LDX
// stated at: $B6:FB87 EOR
// stated at: $B6:FB8B block
// stated at: $B6:FB93 block
// stated at: $B6:FB9A TYA
// stated at: $B6:FBA0 STY
//
// precision: reconstructed
//
//   $B6:FB74  DA           PHX
//   $B6:FB75  5A           PHY
//   $B6:FB76  22 9C 9B 80  JSL $80:9B9C  // block
//   $B6:FB7A  A6 82        LDX $82
//   $B6:FB7C  B9 19 0B     LDA $0B19,Y
//   $B6:FB7F  38           SEC
//   $B6:FB80  FD 19 0B     SBC $0B19,X
//   $B6:FB83  85 76        STA $76
//   $B6:FB85  10 04        BPL $FB8B
//   $B6:FB87  49 FF FF     EOR #$FFFF
//   $B6:FB8A  1A           INC A
//   $B6:FB8B  A0 00 00     LDY #$0000
//   $B6:FB8E  C9 70 00     CMP #$0070
//   $B6:FB91  30 0D        BMI $FBA0
//   $B6:FB93  A0 40 00     LDY #$0040
//   $B6:FB96  A5 76        LDA $76
//   $B6:FB98  30 06        BMI $FBA0
//   $B6:FB9A  98           TYA
//   $B6:FB9B  49 FF FF     EOR #$FFFF
//   $B6:FB9E  1A           INC A
//   $B6:FB9F  A8           TAY
//   $B6:FBA0  8C 69 1A     STY $1A69
//   $B6:FBA3  7A           PLY
//   $B6:FBA4  FA           PLX
//   $B6:FBA5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FB74_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FB74_M0X0", 0xB6FB74);

    KIT_BLOCK(0xB6FB74, kit_cycles(kW16, kW16, {0xDA, 0x5A}));
    kit_phx16(cpu);                                                      // $B6:FB74  PHX
    kit_phy16(cpu);                                                      // $B6:FB75  PHY

    KIT_BLOCK(0xB6FB76, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6FB76);                   // $B6:FB76  JSL $80:9B9C

    KIT_BLOCK(0xB6FB7A, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xFD, 0x85, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FB7A, 0x82))); // $B6:FB7A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FB7A, 0x0B19))); // $B6:FB7C  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:FB7F  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FB7A, 0x0B19))); // $B6:FB80  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6FB7A, 0x76), cpu->a);                // $B6:FB83  STA $76
    if (kit_branch(cpu, 0xB6FB7A, !cpu->flag_n)) goto block_FB8B;        // $B6:FB85  BPL $FB8B

    KIT_BLOCK(0xB6FB87, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:FB87  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:FB8A  INC A

block_FB8B:
    KIT_BLOCK(0xB6FB8B, kit_cycles(kW16, kW16, {0xA0, 0xC9, 0x30}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B6:FB8B  LDY #$0000
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0070);                             // $B6:FB8E  CMP #$0070
    if (kit_branch(cpu, 0xB6FB8B, cpu->flag_n)) goto block_FBA0;         // $B6:FB91  BMI $FBA0

    KIT_BLOCK(0xB6FB93, kit_cycles(kW16, kW16, {0xA0, 0xA5, 0x30}));
    kit_ldy16<kNoFlags>(cpu, 0x0040);                                    // $B6:FB93  LDY #$0040
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FB93, 0x76))); // $B6:FB96  LDA $76
    if (kit_branch(cpu, 0xB6FB93, cpu->flag_n)) goto block_FBA0;         // $B6:FB98  BMI $FBA0

    KIT_BLOCK(0xB6FB9A, kit_cycles(kW16, kW16, {0x98, 0x49, 0x1A, 0xA8}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:FB9A  TYA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:FB9B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:FB9E  INC A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:FB9F  TAY

block_FBA0:
    KIT_BLOCK(0xB6FBA0, kit_cycles(kW16, kW16, {0x8C, 0x7A, 0xFA, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->y);                         // $B6:FBA0  STY $1A69
    kit_ply16<kNoFlags>(cpu);                                            // $B6:FBA3  PLY
    kit_plx16(cpu);                                                      // $B6:FBA4  PLX
    KIT_RTS(0xB6FBA5);                                                   // $B6:FBA5  RTS
}
