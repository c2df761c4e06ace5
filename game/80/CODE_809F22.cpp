// One tilemap row of the first screen, with the builders that suit the
// area's map: scene modes 3 and 9 the row-ordered map's; progress index 46
// the two map sections' step and then the row-ordered row builder; any
// other area the column-ordered map's.//
// stated at: $80:9F22 block
// stated at: $80:9F29 block
// stated at: $80:9F2E block
// stated at: $80:9F2E JSR CODE_809F61
// stated at: $80:9F31 block
// stated at: $80:9F33 block
// stated at: $80:9F33 JSL CODE_81890E
// stated at: $80:9F37 block
// stated at: $80:9F38 block
// stated at: $80:9F38 JSL CODE_818B6B
// stated at: $80:9F3C block
// stated at: $80:9F3C JSL CODE_818CEF
// stated at: $80:9F40 block
//
// precision: instruction
//
//   $80:9F22  A5 32        LDA $32
//   $80:9F24  C9 03 00     CMP #$0003
//   $80:9F27  F0 13        BEQ $9F3C
//   $80:9F29  C9 09 00     CMP #$0009
//   $80:9F2C  F0 0E        BEQ $9F3C
//   $80:9F2E  20 61 9F     JSR $9F61
//   $80:9F31  B0 05        BCS $9F38
//   $80:9F33  22 0E 89 81  JSL $81:890E
//   $80:9F37  60           RTS
//   $80:9F38  22 6B 8B 81  JSL $81:8B6B
//   $80:9F3C  22 EF 8C 81  JSL $81:8CEF
//   $80:9F40  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809F22_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809F22_M0X0", 0x809F22);

    KIT_BLOCK(0x809F22, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809F22, 0x32))); // $80:9F22  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $80:9F24  CMP #$0003
    if (kit_branch(cpu, 0x809F22, cpu->flag_z)) goto block_9F3C;         // $80:9F27  BEQ $9F3C

    KIT_BLOCK(0x809F29, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0009);                                              // $80:9F29  CMP #$0009
    if (kit_branch(cpu, 0x809F29, cpu->flag_z)) goto block_9F3C;         // $80:9F2C  BEQ $9F3C

    KIT_BLOCK(0x809F2E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809F61, 0x809F2E);                                 // $80:9F2E  JSR $9F61

    KIT_BLOCK(0x809F31, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x809F31, cpu->flag_c)) goto block_9F38;         // $80:9F31  BCS $9F38

    KIT_BLOCK(0x809F33, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81890E, 0x809F33);                                 // $80:9F33  JSL $81:890E

    KIT_BLOCK(0x809F37, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809F37);                                                   // $80:9F37  RTS

block_9F38:
    KIT_BLOCK(0x809F38, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B6B, 0x809F38);                                 // $80:9F38  JSL $81:8B6B

block_9F3C:
    KIT_BLOCK(0x809F3C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818CEF, 0x809F3C);                                 // $80:9F3C  JSL $81:8CEF

    KIT_BLOCK(0x809F40, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809F40);                                                   // $80:9F40  RTS
}
