// Starts animation A (plus $68 for the second hero) on the current hero's
// mount, the slot in the word at $0512 + HeroIndex, unless the mount already
// plays it; then only a rate of 0 becomes $0100. CurrentSpriteSlot is
// redirected to the mount for Anim_Start and restored.
//
// Bytes reconstructed from the routine's steps; the known block addresses
// and cycle counts fix the instructions.
//
// free bytes: $BE:8054 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BE:805C $BE:8065 $BE:807C $7A direct page, not absolute $007A (shortest)
// free bytes: $BE:8076 $BE:807A $BE:8083 $82 direct page, not absolute $0082 (shortest)
// stated at: $BE:806E RTL
//
// precision: reconstructed
//
//   $BE:8054  A4 84        LDY $84
//   $BE:8056  F0 04        BEQ $805C
//   $BE:8058  18           CLC
//   $BE:8059  69 68 00     ADC #$0068
//   $BE:805C  85 7A        STA $7A  // cycles 22
//   $BE:805E  B9 12 05     LDA $0512,Y
//   $BE:8061  A8           TAY
//   $BE:8062  B9 D1 10     LDA $10D1,Y
//   $BE:8065  C5 7A        CMP $7A
//   $BE:8067  D0 0D        BNE $8076
//   $BE:8069  B9 39 11     LDA $1139,Y
//   $BE:806C  F0 01        BEQ $806F
//   $BE:806E  6B           RTL
//   $BE:806F  A9 00 01     LDA #$0100
//   $BE:8072  99 39 11     STA $1139,Y
//   $BE:8075  6B           RTL
//   $BE:8076  A5 82        LDA $82
//   $BE:8078  48           PHA
//   $BE:8079  98           TYA
//   $BE:807A  85 82        STA $82
//   $BE:807C  A5 7A        LDA $7A
//   $BE:807E  22 AF 80 BE  JSL $BE:80AF
//   $BE:8082  68           PLA
//   $BE:8083  85 82        STA $82
//   $BE:8085  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8054_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8054_M0X0", 0xBE8054);

    KIT_BLOCK(0xBE8054, kit_cycles(kW16, kW16, {0xA4, 0xF0}));
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8054, 0x84))); // $BE:8054  LDY $84
    if (kit_branch(cpu, 0xBE8054, cpu->flag_z)) goto block_805C;         // $BE:8056  BEQ $805C

    KIT_BLOCK(0xBE8058, kit_cycles(kW16, kW16, {0x18, 0x69}));
    kit_clc(cpu);                                                        // $BE:8058  CLC
    kit_adc16<kFlagV>(cpu, 0x0068);                                      // $BE:8059  ADC #$0068

block_805C:
    KIT_BLOCK(0xBE805C, kit_cycles(kW16, kW16, {0x85, 0xB9, 0xA8, 0xB9, 0xC5, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE805C, 0x7A), cpu->a);                // $BE:805C  STA $7A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE805C, 0x0512))); // $BE:805E  LDA $0512,Y
    kit_tay16<kNoFlags>(cpu);                                            // $BE:8061  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE805C, 0x10D1))); // $BE:8062  LDA $10D1,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE805C, 0x7A))); // $BE:8065  CMP $7A
    if (kit_branch(cpu, 0xBE805C, !cpu->flag_z)) goto block_8076;        // $BE:8067  BNE $8076

    KIT_BLOCK(0xBE8069, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8069, 0x1139)));  // $BE:8069  LDA $1139,Y
    if (kit_branch(cpu, 0xBE8069, cpu->flag_z)) goto block_806F;         // $BE:806C  BEQ $806F

    KIT_BLOCK(0xBE806E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE806E);                                                   // $BE:806E  RTL

block_806F:
    KIT_BLOCK(0xBE806F, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x6B}));
    kit_lda16(cpu, 0x0100);                                              // $BE:806F  LDA #$0100
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a);                       // $BE:8072  STA $1139,Y
    KIT_RTL(0xBE8075);                                                   // $BE:8075  RTL

block_8076:
    KIT_BLOCK(0xBE8076, kit_cycles(kW16, kW16, {0xA5, 0x48, 0x98, 0x85, 0xA5, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8076, 0x82))); // $BE:8076  LDA $82
    kit_pha16(cpu);                                                      // $BE:8078  PHA
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8079  TYA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE8076, 0x82), cpu->a);                // $BE:807A  STA $82
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8076, 0x7A)));        // $BE:807C  LDA $7A
    KIT_JSL(lbl::Anim_Start, 0xBE807E);                                  // $BE:807E  JSL $BE:80AF

    KIT_BLOCK(0xBE8082, kit_cycles(kW16, kW16, {0x68, 0x85, 0x6B}));
    kit_pla16(cpu);                                                      // $BE:8082  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE8082, 0x82), cpu->a);                // $BE:8083  STA $82
    KIT_RTL(0xBE8085);                                                   // $BE:8085  RTL
}
