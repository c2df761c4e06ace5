// Fade core of entries 0-127: for every channel word of FadeChannelValues
// ($7F:0200) and FadeChannelTargets ($7F:1370) it stores one thirty-second of
// the difference target - value in FadeChannelSteps ($7F:0AB8), truncated
// toward zero (negate, shift right five times, negate back for a negative
// difference: -31 gives 0, -32 and -33 give -1, $8000 gives $FC00), then puts
// the current and requested fade positions $1DF7 and $1DF5 at 32, in that
// order. Never called: the fade set-ups jump or run into it, so its RTL
// returns to their caller. Y and the values and targets are untouched.
// extent: $80:AC54-$AC8A, the routine's stated addresses, up to the next label CODE_80AC8B
// stated at: $80:AC57 block
// stated at: $80:AC62 block
// stated at: $80:AC71 block
// stated at: $80:AC76 block
// stated at: $80:AC81 block
// stated at: $80:AC8A RTL
//
// precision: instruction
//
//   $80:AC54  A2 00 00     LDX #$0000
//   $80:AC57  BF 70 13 7F  LDA $7F:1370,X
//   $80:AC5B  38           SEC
//   $80:AC5C  FF 00 02 7F  SBC $7F:0200,X
//   $80:AC60  10 0F        BPL $AC71
//   $80:AC62  49 FF FF     EOR #$FFFF
//   $80:AC65  1A           INC A
//   $80:AC66  4A           LSR A
//   $80:AC67  4A           LSR A
//   $80:AC68  4A           LSR A
//   $80:AC69  4A           LSR A
//   $80:AC6A  4A           LSR A
//   $80:AC6B  49 FF FF     EOR #$FFFF
//   $80:AC6E  1A           INC A
//   $80:AC6F  80 05        BRA $AC76
//   $80:AC71  4A           LSR A
//   $80:AC72  4A           LSR A
//   $80:AC73  4A           LSR A
//   $80:AC74  4A           LSR A
//   $80:AC75  4A           LSR A
//   $80:AC76  9F B8 0A 7F  STA $7F:0AB8,X
//   $80:AC7A  E8           INX
//   $80:AC7B  E8           INX
//   $80:AC7C  E0 00 03     CPX #$0300
//   $80:AC7F  D0 D6        BNE $AC57
//   $80:AC81  A9 20 00     LDA #$0020
//   $80:AC84  8D F7 1D     STA $1DF7
//   $80:AC87  8D F5 1D     STA $1DF5
//   $80:AC8A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AC54_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AC54_M0X0", 0x80AC54);

    KIT_BLOCK(0x80AC54, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:AC54  LDX #$0000

block_AC57:
    KIT_BLOCK(0x80AC57, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xFF, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1370)));  // $80:AC57  LDA $7F:1370,X
    kit_sec(cpu);                                                        // $80:AC5B  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200))); // $80:AC5C  SBC $7F:0200,X
    if (kit_branch(cpu, 0x80AC57, !cpu->flag_n)) goto block_AC71;        // $80:AC60  BPL $AC71

    KIT_BLOCK(0x80AC62, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x80}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:AC62  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:AC65  INC A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC66  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC67  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC68  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC69  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:AC6A  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:AC6B  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $80:AC6E  INC A
    goto block_AC76;                                                     // $80:AC6F  BRA $AC76

block_AC71:
    KIT_BLOCK(0x80AC71, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x4A}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC71  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC72  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC73  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC74  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:AC75  LSR A

block_AC76:
    KIT_BLOCK(0x80AC76, kit_cycles(kW16, kW16, {0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0AB8), cpu->a);                    // $80:AC76  STA $7F:0AB8,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:AC7A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:AC7B  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0300);                             // $80:AC7C  CPX #$0300
    if (kit_branch(cpu, 0x80AC76, !cpu->flag_z)) goto block_AC57;        // $80:AC7F  BNE $AC57

    KIT_BLOCK(0x80AC81, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0020);                                              // $80:AC81  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1DF7), cpu->a);                         // $80:AC84  STA $1DF7
    kit_wr16(cpu, kit_abs(cpu, 0x1DF5), cpu->a);                         // $80:AC87  STA $1DF5
    KIT_RTL(0x80AC8A);                                                   // $80:AC8A  RTL
}
