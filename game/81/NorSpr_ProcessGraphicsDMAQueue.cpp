// The sprite graphics DMA queue, walked in the vertical blank: from entry 0
// at $170F (8 bytes each: byte count, VRAM word address, source address,
// control word with the source bank in bits 0-7 and bit 15 set while
// pending), every pending entry up to the first clear control word is sent
// by general DMA on channel 0 to VMDATAL/VMDATAH and its control word
// cleared. The 8-bit index bounds a walk to 32 entries.
//
// stated at: $81:8CB0 LDA
// stated at: $81:8CBC LDA
// stated at: $81:8CC1 STA
// stated at: $81:8CE4 REP
// stated at: $81:8CE6 RTL
//
// precision: instruction
//
//   $81:8CB0  A9 01 18     LDA #$1801  // cycles 15
//   $81:8CB3  8D 00 43     STA $4300
//   $81:8CB6  E2 10        SEP #$10
//   $81:8CB8  A0 01        LDY #$01
//   $81:8CBA  A2 00        LDX #$00
//   $81:8CBC  BD 15 17     LDA $1715,X  // cycles 7
//   $81:8CBF  10 23        BPL $8CE4
//   $81:8CC1  8D 04 43     STA $4304  // cycles 57
//   $81:8CC4  BD 0F 17     LDA $170F,X
//   $81:8CC7  8D 05 43     STA $4305
//   $81:8CCA  BD 11 17     LDA $1711,X
//   $81:8CCD  8D 16 21     STA $2116
//   $81:8CD0  BD 13 17     LDA $1713,X
//   $81:8CD3  8D 02 43     STA $4302
//   $81:8CD6  9E 15 17     STZ $1715,X
//   $81:8CD9  8C 0B 42     STY $420B
//   $81:8CDC  8A           TXA
//   $81:8CDD  18           CLC
//   $81:8CDE  69 08 00     ADC #$0008
//   $81:8CE1  AA           TAX
//   $81:8CE2  80 D8        BRA $8CBC
//   $81:8CE4  C2 10        REP #$10  // cycles 9
//   $81:8CE6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int NorSpr_ProcessGraphicsDMAQueue_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("NorSpr_ProcessGraphicsDMAQueue_M0X0", 0x818CB0);

    KIT_BLOCK(0x818CB0, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW16, kW8, {0xA0, 0xA2}));
    kit_lda16(cpu, 0x1801);                                              // $81:8CB0  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $81:8CB3  STA $4300
    kit_sep(cpu, 0x10);                                                  // $81:8CB6  SEP #$10
    kit_ldy8<kNoFlags>(cpu, 0x01);                                       // $81:8CB8  LDY #$01
    kit_ldx8<kNoFlags>(cpu, 0x00);                                       // $81:8CBA  LDX #$00

block_8CBC:
    KIT_BLOCK(0x818CBC, kit_cycles(kW16, kW8, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818CBC, 0x1715)));  // $81:8CBC  LDA $1715,X
    if (kit_branch(cpu, 0x818CBC, !cpu->flag_n)) goto block_8CE4;        // $81:8CBF  BPL $8CE4

    KIT_BLOCK(0x818CC1, kit_cycles(kW16, kW8, {0x8D, 0xBD, 0x8D, 0xBD, 0x8D, 0xBD, 0x8D, 0x9E, 0x8C, 0x8A, 0x18, 0x69, 0xAA, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a);                         // $81:8CC1  STA $4304
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818CC1, 0x170F))); // $81:8CC4  LDA $170F,X
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $81:8CC7  STA $4305
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818CC1, 0x1711))); // $81:8CCA  LDA $1711,X
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $81:8CCD  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818CC1, 0x1713))); // $81:8CD0  LDA $1713,X
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $81:8CD3  STA $4302
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), 0);                            // $81:8CD6  STZ $1715,X
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->y);                          // $81:8CD9  STY $420B
    kit_txa16<kNoFlags>(cpu);                                            // $81:8CDC  TXA
    kit_clc(cpu);                                                        // $81:8CDD  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $81:8CDE  ADC #$0008
    kit_tax8(cpu);                                                       // $81:8CE1  TAX
    goto block_8CBC;                                                     // $81:8CE2  BRA $8CBC

block_8CE4:
    KIT_BLOCK(0x818CE4, kit_cycles(kW16, kW8, {0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_rep(cpu, 0x10);                                                  // $81:8CE4  REP #$10
    KIT_RTL(0x818CE6);                                                   // $81:8CE6  RTL
}
