// Swinging rope, state 3 (waiting): when the active hero is within reach
// and in hero state $26 the rope starts swinging (state 1, phase offset
// $14F9 = ($55 - (FrameCounter >> 1)) AND $3F, so the phase is $15 now).
// Every frame: placement, hand-over, off-screen check.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:ECAC $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:ECB4 $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:ECB7 $BF:ECBD $76 direct page, not absolute $0076 (shortest)
// stated at: $BF:EC9B block
// stated at: $BF:EC9E block
// stated at: $BF:ECA0 block
// stated at: $BF:ECA4 block
// stated at: $BF:ECAC block
// stated at: $BF:ECC6 block
// stated at: $BF:ECC9 block
// stated at: $BF:ECCC block
// stated at: $BF:ECD0 block
//
// precision: reconstructed
//
//   $BF:EC9B  20 E4 ED     JSR $EDE4
//   $BF:EC9E  90 26        BCC $ECC6
//   $BF:ECA0  22 9C 9B 80  JSL $80:9B9C
//   $BF:ECA4  B9 29 10     LDA $1029,Y
//   $BF:ECA7  C9 26 00     CMP #$0026
//   $BF:ECAA  D0 1A        BNE $ECC6
//   $BF:ECAC  A6 82        LDX $82
//   $BF:ECAE  A9 01 00     LDA #$0001
//   $BF:ECB1  9D 29 10     STA $1029,X
//   $BF:ECB4  A5 28        LDA $28
//   $BF:ECB6  4A           LSR A
//   $BF:ECB7  85 76        STA $76
//   $BF:ECB9  A9 56 00     LDA #$0056
//   $BF:ECBC  38           SEC
//   $BF:ECBD  E5 76        SBC $76
//   $BF:ECBF  3A           DEC A
//   $BF:ECC0  29 3F 00     AND #$003F
//   $BF:ECC3  9D F9 14     STA $14F9,X
//   $BF:ECC6  20 D1 EC     JSR $ECD1
//   $BF:ECC9  20 03 ED     JSR $ED03
//   $BF:ECCC  22 EE F4 BD  JSL $BD:F4EE
//   $BF:ECD0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEC9B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEC9B_M0X0", 0xBFEC9B);

    KIT_BLOCK(0xBFEC9B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEDE4, 0xBFEC9B);                                 // $BF:EC9B  JSR $EDE4

    KIT_BLOCK(0xBFEC9E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFEC9E, !cpu->flag_c)) goto block_ECC6;        // $BF:EC9E  BCC $ECC6

    KIT_BLOCK(0xBFECA0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFECA0);                   // $BF:ECA0  JSL $80:9B9C

    KIT_BLOCK(0xBFECA4, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFECA4, 0x1029))); // $BF:ECA4  LDA $1029,Y
    kit_cmp16(cpu, 0x0026);                                              // $BF:ECA7  CMP #$0026
    if (kit_branch(cpu, 0xBFECA4, !cpu->flag_z)) goto block_ECC6;        // $BF:ECAA  BNE $ECC6

    KIT_BLOCK(0xBFECAC, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA5, 0x4A, 0x85, 0xA9, 0x38, 0xE5, 0x3A, 0x29, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFECAC, 0x82))); // $BF:ECAC  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:ECAE  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:ECB1  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFECAC, 0x28))); // $BF:ECB4  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ECB6  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFECAC, 0x76), cpu->a);                // $BF:ECB7  STA $76
    kit_lda16<kNoFlags>(cpu, 0x0056);                                    // $BF:ECB9  LDA #$0056
    kit_sec(cpu);                                                        // $BF:ECBC  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFECAC, 0x76))); // $BF:ECBD  SBC $76
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:ECBF  DEC A
    kit_and16(cpu, 0x003F);                                              // $BF:ECC0  AND #$003F
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:ECC3  STA $14F9,X

block_ECC6:
    KIT_BLOCK(0xBFECC6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFECD1, 0xBFECC6);                                 // $BF:ECC6  JSR $ECD1

    KIT_BLOCK(0xBFECC9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFED03, 0xBFECC9);                                 // $BF:ECC9  JSR $ED03

    KIT_BLOCK(0xBFECCC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFECCC);                                 // $BF:ECCC  JSL $BD:F4EE

    KIT_BLOCK(0xBFECD0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFECD0);                                                   // $BF:ECD0  RTL
}
