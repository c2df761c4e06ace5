// Fade core of all 372 channel entries (the palette flash): the twin of
// CODE_80AC54 over $7F:0200-$7F:0AB7, storing one thirty-second of each
// target - value difference (truncated toward zero) in FadeChannelSteps,
// then 32 in the flash positions $1DFD and $1DFF, in that order. The
// colour-table loaders jump or run into it; its RTL returns to their caller.
// extent: $80:AEF8-$AF2E, the routine's stated addresses, up to the next label CODE_80AF2F
// stated at: $80:AF2E RTL
//
// precision: instruction
//
//   $80:AEF8  A2 00 00     LDX #$0000
//   $80:AEFB  BF 70 13 7F  LDA $7F:1370,X
//   $80:AEFF  38           SEC
//   $80:AF00  FF 00 02 7F  SBC $7F:0200,X
//   $80:AF04  10 0F        BPL $AF15
//   $80:AF06  49 FF FF     EOR #$FFFF
//   $80:AF09  1A           INC A
//   $80:AF0A  4A           LSR A
//   $80:AF0B  4A           LSR A
//   $80:AF0C  4A           LSR A
//   $80:AF0D  4A           LSR A
//   $80:AF0E  4A           LSR A
//   $80:AF0F  49 FF FF     EOR #$FFFF
//   $80:AF12  1A           INC A
//   $80:AF13  80 05        BRA $AF1A
//   $80:AF15  4A           LSR A
//   $80:AF16  4A           LSR A
//   $80:AF17  4A           LSR A
//   $80:AF18  4A           LSR A
//   $80:AF19  4A           LSR A
//   $80:AF1A  9F B8 0A 7F  STA $7F:0AB8,X
//   $80:AF1E  E8           INX
//   $80:AF1F  E8           INX
//   $80:AF20  E0 B8 08     CPX #$08B8
//   $80:AF23  D0 D6        BNE $AEFB
//   $80:AF25  A9 20 00     LDA #$0020
//   $80:AF28  8D FD 1D     STA $1DFD
//   $80:AF2B  8D FF 1D     STA $1DFF
//   $80:AF2E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AEF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AEF8_M0X0", 0x80AEF8);

    KIT_BLOCK(0x80AEF8, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:AEF8  LDX #$0000

block_AEFB:
    KIT_BLOCK(0x80AEFB, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xFF, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1370)));  // $80:AEFB  LDA $7F:1370,X
    kit_sec(cpu);                                                        // $80:AEFF  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200))); // $80:AF00  SBC $7F:0200,X
    if (kit_branch(cpu, 0x80AEFB, !cpu->flag_n)) goto block_AF15;        // $80:AF04  BPL $AF15

    KIT_BLOCK(0x80AF06, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x80}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:AF06  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:AF09  INC A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF0A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF0B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF0C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF0D  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:AF0E  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:AF0F  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $80:AF12  INC A
    goto block_AF1A;                                                     // $80:AF13  BRA $AF1A

block_AF15:
    KIT_BLOCK(0x80AF15, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x4A}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF15  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF16  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF17  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF18  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AF19  LSR A

block_AF1A:
    KIT_BLOCK(0x80AF1A, kit_cycles(kW16, kW16, {0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0AB8), cpu->a);                    // $80:AF1A  STA $7F:0AB8,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:AF1E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:AF1F  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x08B8);                             // $80:AF20  CPX #$08B8
    if (kit_branch(cpu, 0x80AF1A, !cpu->flag_z)) goto block_AEFB;        // $80:AF23  BNE $AEFB

    KIT_BLOCK(0x80AF25, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0020);                                              // $80:AF25  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1DFD), cpu->a);                         // $80:AF28  STA $1DFD
    kit_wr16(cpu, kit_abs(cpu, 0x1DFF), cpu->a);                         // $80:AF2B  STA $1DFF
    KIT_RTL(0x80AF2E);                                                   // $80:AF2E  RTL
}
