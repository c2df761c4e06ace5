// Rebuilds and sends the main layer's columns for the view at the origin:
// camera y 0, direction 8, camera x from $FEF8 by 8 until it reaches $0100
// (65 columns, pixel x -8 to 504), then camera x 0.//
// stated at: $80:9F70 block
// stated at: $80:9F7F block
// stated at: $80:9F82 JSL Level_BuildTilemapColumn_TypeA
// stated at: $80:9F86 block
// stated at: $80:9F86 JSL Level_DMATilemapColumnToVRAM
// stated at: $80:9F8A block
// stated at: $80:9F96 block
//
// precision: instruction
//
//   $80:9F70  9C 95 08     STZ $0895
//   $80:9F73  9C 97 08     STZ $0897
//   $80:9F76  A9 08 00     LDA #$0008
//   $80:9F79  8D 75 0A     STA $0A75
//   $80:9F7C  A9 F8 FE     LDA #$FEF8
//   $80:9F7F  8D 8B 08     STA $088B
//   $80:9F82  22 05 87 81  JSL $81:8705
//   $80:9F86  22 3F 88 81  JSL $81:883F
//   $80:9F8A  A9 08 00     LDA #$0008
//   $80:9F8D  18           CLC
//   $80:9F8E  6D 8B 08     ADC $088B
//   $80:9F91  C9 00 01     CMP #$0100
//   $80:9F94  D0 E9        BNE $9F7F
//   $80:9F96  9C 8B 08     STZ $088B
//   $80:9F99  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809F70_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809F70_M0X0", 0x809F70);

    KIT_BLOCK(0x809F70, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                       // $80:9F70  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                       // $80:9F73  STZ $0897
    kit_lda16<kNoFlags>(cpu, 0x0008);                             // $80:9F76  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                  // $80:9F79  STA $0A75
    kit_lda16(cpu, 0xFEF8);                                       // $80:9F7C  LDA #$FEF8

block_9F7F:
    KIT_BLOCK(0x809F7F, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                  // $80:9F7F  STA $088B
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0x809F82);       // $80:9F82  JSL $81:8705

    KIT_BLOCK(0x809F86, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x809F86);         // $80:9F86  JSL $81:883F

    KIT_BLOCK(0x809F8A, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x6D, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                             // $80:9F8A  LDA #$0008
    kit_clc(cpu);                                                 // $80:9F8D  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // $80:9F8E  ADC $088B
    kit_cmp16(cpu, 0x0100);                                       // $80:9F91  CMP #$0100
    if (kit_branch(cpu, 0x809F8A, !cpu->flag_z)) goto block_9F7F; // $80:9F94  BNE $9F7F

    KIT_BLOCK(0x809F96, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);                       // $80:9F96  STZ $088B
    KIT_RTS(0x809F99);                                            // $80:9F99  RTS
}
