// Sub-state 0 of state 16: records the slot in $7F:36C5, faces the
// direction of motion (`CODE_81D864`), ticks the script and runs state
// routine $006D (written to $152D). Below x $01A0 it arrives: x velocity
// 0, sub-state 1, script $EABD started.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D832 $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D81C block
// stated at: $81:D821 JSR CODE_81D864
// stated at: $81:D824 block
// stated at: $81:D824 JSL CODE_81D8E4
// stated at: $81:D828 block
// stated at: $81:D82E JSL Player_CallStateRoutine_Far
// stated at: $81:D832 block
// stated at: $81:D83A BCS $D849
// stated at: $81:D83C block
// stated at: $81:D845 JSL CODE_81D8CB
// stated at: $81:D849 block
// stated at: $81:D849 RTL
//
// precision: reconstructed
//
//   $81:D81C  98           TYA
//   $81:D81D  8F C5 36 7F  STA $7F:36C5
//   $81:D821  20 64 D8     JSR $D864
//   $81:D824  22 E4 D8 81  JSL $81:D8E4
//   $81:D828  A9 6D 00     LDA #$006D
//   $81:D82B  9D 2D 15     STA $152D,X
//   $81:D82E  22 75 F1 BF  JSL $BF:F175
//   $81:D832  A6 82        LDX $82
//   $81:D834  BD 19 0B     LDA $0B19,X
//   $81:D837  C9 A0 01     CMP #$01A0
//   $81:D83A  B0 0D        BCS $D849
//   $81:D83C  9E 89 0E     STZ $0E89,X
//   $81:D83F  FE 61 15     INC $1561,X
//   $81:D842  A9 BD EA     LDA #$EABD
//   $81:D845  22 CB D8 81  JSL $81:D8CB
//   $81:D849  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D81C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D81C_M0X0", 0x81D81C);

    KIT_BLOCK(0x81D81C, kit_cycles(kW16, kW16, {0x98, 0x8F, 0x20}));
    kit_tya16(cpu);                                                      // $81:D81C  TYA
    kit_wr16(cpu, kit_long(cpu, 0x7F36C5), cpu->a);                      // $81:D81D  STA $7F:36C5
    KIT_JSR(lbl::CODE_81D864, 0x81D821);                                 // $81:D821  JSR $D864

    KIT_BLOCK(0x81D824, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D8E4, 0x81D824);                                 // $81:D824  JSL $81:D8E4

    KIT_BLOCK(0x81D828, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x22}));
    kit_lda16(cpu, 0x006D);                                              // $81:D828  LDA #$006D
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $81:D82B  STA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D82E);                 // $81:D82E  JSL $BF:F175

    KIT_BLOCK(0x81D832, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D832, 0x82))); // $81:D832  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D832, 0x0B19))); // $81:D834  LDA $0B19,X
    kit_cmp16(cpu, 0x01A0);                                              // $81:D837  CMP #$01A0
    if (kit_branch(cpu, 0x81D832, cpu->flag_c)) goto block_D849;         // $81:D83A  BCS $D849

    KIT_BLOCK(0x81D83C, kit_cycles(kW16, kW16, {0x9E, 0xFE, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $81:D83C  STZ $0E89,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $81:D83F  INC $1561,X
    kit_lda16(cpu, 0xEABD);                                              // $81:D842  LDA #$EABD
    KIT_JSL(lbl::CODE_81D8CB, 0x81D845);                                 // $81:D845  JSL $81:D8CB

block_D849:
    KIT_BLOCK(0x81D849, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D849);                                                   // $81:D849  RTL
}
