// One tilemap column of the first screen, with the builder that suits the
// area's map: scene modes 3 and 9 the row-ordered map's; progress index 46
// the two map sections' step; any other area the column-ordered map's.//
// stated at: $80:9F41 block
// stated at: $80:9F48 block
// stated at: $80:9F4D block
// stated at: $80:9F4D JSR CODE_809F61
// stated at: $80:9F50 block
// stated at: $80:9F52 block
// stated at: $80:9F52 JSL Level_BuildTilemapColumn_TypeA
// stated at: $80:9F56 block
// stated at: $80:9F57 block
// stated at: $80:9F57 JSL CODE_818B6B
// stated at: $80:9F5B block
// stated at: $80:9F5C block
// stated at: $80:9F5C JSL Level_BuildTilemapColumn_TypeB
// stated at: $80:9F60 block
//
// precision: instruction
//
//   $80:9F41  A5 32        LDA $32
//   $80:9F43  C9 03 00     CMP #$0003
//   $80:9F46  F0 14        BEQ $9F5C
//   $80:9F48  C9 09 00     CMP #$0009
//   $80:9F4B  F0 0F        BEQ $9F5C
//   $80:9F4D  20 61 9F     JSR $9F61
//   $80:9F50  B0 05        BCS $9F57
//   $80:9F52  22 05 87 81  JSL $81:8705
//   $80:9F56  60           RTS
//   $80:9F57  22 6B 8B 81  JSL $81:8B6B
//   $80:9F5B  60           RTS
//   $80:9F5C  22 FA 8D 81  JSL $81:8DFA
//   $80:9F60  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809F41_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809F41_M0X0", 0x809F41);

    KIT_BLOCK(0x809F41, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809F41, 0x32))); // $80:9F41  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $80:9F43  CMP #$0003
    if (kit_branch(cpu, 0x809F41, cpu->flag_z)) goto block_9F5C;         // $80:9F46  BEQ $9F5C

    KIT_BLOCK(0x809F48, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0009);                                              // $80:9F48  CMP #$0009
    if (kit_branch(cpu, 0x809F48, cpu->flag_z)) goto block_9F5C;         // $80:9F4B  BEQ $9F5C

    KIT_BLOCK(0x809F4D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809F61, 0x809F4D);                                 // $80:9F4D  JSR $9F61

    KIT_BLOCK(0x809F50, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x809F50, cpu->flag_c)) goto block_9F57;         // $80:9F50  BCS $9F57

    KIT_BLOCK(0x809F52, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0x809F52);              // $80:9F52  JSL $81:8705

    KIT_BLOCK(0x809F56, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809F56);                                                   // $80:9F56  RTS

block_9F57:
    KIT_BLOCK(0x809F57, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B6B, 0x809F57);                                 // $80:9F57  JSL $81:8B6B

    KIT_BLOCK(0x809F5B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809F5B);                                                   // $80:9F5B  RTS

block_9F5C:
    KIT_BLOCK(0x809F5C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeB, 0x809F5C);              // $80:9F5C  JSL $81:8DFA

    KIT_BLOCK(0x809F60, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809F60);                                                   // $80:9F60  RTS
}
