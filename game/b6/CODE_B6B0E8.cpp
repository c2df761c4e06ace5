// Sprite palette fade mask of the scripted palette flash starts: for the
// eight slots (X = 0 to 14) shifts into dp $4C from the top a 1 for a slot
// in use, whose reference count it increments in place, or a 0 for a free
// one; stores dp $4C (slot 0 in bit 8, slot 7 in bit 15) to $1E1F. Uses the
// data bank it is entered with.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths. The entry block's 8 bytes and 10 cycles are not
// fixed by the description: they are written as LDA #$0000, STA $4C and
// LDX #$0000.
//
// free bytes: $B6:B0EB $B6:B0F6 $B6:B102 $B6:B109 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:B10B BRA, not JMP (shortest)
// extent: $B6:B0E8-$B10C, the routine's stated addresses, up to the next label CODE_B6B10D
// stated at: $B6:B0E8 block
// stated at: $B6:B0F0 block
// stated at: $B6:B0F5 block
// stated at: $B6:B0FB block
// stated at: $B6:B102 block
// stated at: $B6:B107 RTL
// stated at: $B6:B108 block
//
// precision: reconstructed
//
//   $B6:B0E8  A9 00 00     LDA #$0000  // cycles 10
//   $B6:B0EB  85 4C        STA $4C
//   $B6:B0ED  A2 00 00     LDX #$0000
//   $B6:B0F0  BD D3 1A     LDA $1AD3,X  // cycles 7
//   $B6:B0F3  F0 13        BEQ $B108
//   $B6:B0F5  38           SEC  // cycles 18
//   $B6:B0F6  66 4C        ROR $4C
//   $B6:B0F8  FE E3 1A     INC $1AE3,X
//   $B6:B0FB  E8           INX  // cycles 9
//   $B6:B0FC  E8           INX
//   $B6:B0FD  E0 10 00     CPX #$0010
//   $B6:B100  D0 EE        BNE $B0F0
//   $B6:B102  A5 4C        LDA $4C  // cycles 15
//   $B6:B104  8D 1F 1E     STA $1E1F
//   $B6:B107  6B           RTL
//   $B6:B108  18           CLC  // cycles 12
//   $B6:B109  66 4C        ROR $4C
//   $B6:B10B  80 EE        BRA $B0FB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B0E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B0E8_M0X0", 0xB6B0E8);

    KIT_BLOCK(0xB6B0E8, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:B0E8  LDA #$0000
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B0E8, 0x4C), cpu->a);                // $B6:B0EB  STA $4C
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B6:B0ED  LDX #$0000

block_B0F0:
    KIT_BLOCK(0xB6B0F0, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B0F0, 0x1AD3))); // $B6:B0F0  LDA $1AD3,X
    if (kit_branch(cpu, 0xB6B0F0, cpu->flag_z)) goto block_B108;         // $B6:B0F3  BEQ $B108

    KIT_BLOCK(0xB6B0F5, kit_cycles(kW16, kW16, {0x38, 0x66, 0xFE}));
    kit_sec(cpu);                                                        // $B6:B0F5  SEC
    kit_ror16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6B0F5, 0x4C));             // $B6:B0F6  ROR $4C
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1AE3));                    // $B6:B0F8  INC $1AE3,X

block_B0FB:
    KIT_BLOCK(0xB6B0FB, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B6:B0FB  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:B0FC  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $B6:B0FD  CPX #$0010
    if (kit_branch(cpu, 0xB6B0FB, !cpu->flag_z)) goto block_B0F0;        // $B6:B100  BNE $B0F0

    KIT_BLOCK(0xB6B102, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B102, 0x4C)));        // $B6:B102  LDA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x1E1F), cpu->a);                         // $B6:B104  STA $1E1F
    KIT_RTL(0xB6B107);                                                   // $B6:B107  RTL

block_B108:
    KIT_BLOCK(0xB6B108, kit_cycles(kW16, kW16, {0x18, 0x66, 0x80}));
    kit_clc(cpu);                                                        // $B6:B108  CLC
    kit_ror16(cpu, kit_dp_c(cpu, 0xB6B108, 0x4C));                       // $B6:B109  ROR $4C
    goto block_B0FB;                                                     // $B6:B10B  BRA $B0FB
}
