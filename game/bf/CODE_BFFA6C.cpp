// The hit-chain reward: below seven hits it counts one more in HitChainCount
// and requests effect 8 through CODE_BFFB2B; at seven it adds a life through
// CODE_B6A84B instead and reloads X from CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FA78 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:FA74 JSL CODE_B6A84B
// stated at: $BF:FA81 JSR CODE_BFFB2B
//
// precision: reconstructed
//
//   $BF:FA6C  AD 17 1E     LDA $1E17
//   $BF:FA6F  C9 07 00     CMP #$0007
//   $BF:FA72  30 07        BMI $FA7B
//   $BF:FA74  22 4B A8 B6  JSL $B6:A84B
//   $BF:FA78  A6 82        LDX $82
//   $BF:FA7A  60           RTS
//   $BF:FA7B  EE 17 1E     INC $1E17
//   $BF:FA7E  A9 08 00     LDA #$0008
//   $BF:FA81  20 2B FB     JSR $FB2B
//   $BF:FA84  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA6C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA6C_M0X0", 0xBFFA6C);

    KIT_BLOCK(0xBFFA6C, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E17))); // $BF:FA6C  LDA $1E17
    kit_cmp16(cpu, 0x0007);                                        // $BF:FA6F  CMP #$0007
    if (kit_branch(cpu, 0xBFFA6C, cpu->flag_n)) goto block_FA7B;   // $BF:FA72  BMI $FA7B

    KIT_BLOCK(0xBFFA74, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A84B, 0xBFFA74);                           // $BF:FA74  JSL $B6:A84B

    KIT_BLOCK(0xBFFA78, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA78, 0x82)));  // $BF:FA78  LDX $82
    KIT_RTS(0xBFFA7A);                                             // $BF:FA7A  RTS

block_FA7B:
    KIT_BLOCK(0xBFFA7B, kit_cycles(kW16, kW16, {0xEE, 0xA9, 0x20}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E17));                // $BF:FA7B  INC $1E17
    kit_lda16(cpu, 0x0008);                                        // $BF:FA7E  LDA #$0008
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFFA81);                           // $BF:FA81  JSR $FB2B

    KIT_BLOCK(0xBFFA84, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFFA84);                                             // $BF:FA84  RTS
}
