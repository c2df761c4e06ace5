// Minecart (type $51), main routine: X = Y = CurrentSpriteSlot. An event word $1595,X of exactly 8
// (another cart ran into this one) hands the frame to the crash entry CODE_B6A6C3 (JMP
// at $B6:9C0D). Otherwise X := 2 x the state word and the jump at $B6:9C15 through the state table
// at $B6:9C18 enters one of the eighteen state routines, which take the frame over; any other word
// read there (a state above 17 reads past the table) is a jump into bank $B6 through the
// interpreter.
//
// Bytes reconstructed from the routine's steps; the stated jump sites ($B6:9C0D, $B6:9C15) and the
// eighteen-word state table $B6:9C18-$9C3B, which follows up to the next label, fix their length.
// free bytes: $B6:9C02-$9C03 LDX $82 direct page (shortest)
// stated at: $B6:9C0D JMP
// stated at: $B6:9C10 block
// stated at: $B6:9C15 JMP
//
// precision: reconstructed
//
//   $B6:9C02  A6 82        LDX $82
//   $B6:9C04  9B           TXY
//   $B6:9C05  BD 95 15     LDA $1595,X
//   $B6:9C08  C9 08 00     CMP #$0008
//   $B6:9C0B  D0 03        BNE $9C10
//   $B6:9C0D  4C C3 A6     JMP $A6C3
//   $B6:9C10  BD 29 10     LDA $1029,X
//   $B6:9C13  0A           ASL A
//   $B6:9C14  AA           TAX
//   $B6:9C15  7C 18 9C     JMP ($9C18,X)
//                          // targets CODE_B69C3C CODE_B69C4E CODE_B69C62 CODE_B69CB0 CODE_B69CD6
//                          // targets CODE_B69CFC CODE_B69D29 CODE_B69D3F CODE_B69D59 CODE_B69D6A
//                          // targets CODE_B69D72 CODE_B69DBB CODE_B69DF8 CODE_B69E1C CODE_B69E67
//                          // targets CODE_B69E97 CODE_B69EC1 CODE_B69EF1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69C02_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69C02_M0X0", 0xB69C02);

    KIT_BLOCK(0xB69C02, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69C02, 0x82))); // $B6:9C02  LDX $82
    kit_txy16<kNoFlags>(cpu);                                            // $B6:9C04  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69C02, 0x1595))); // $B6:9C05  LDA $1595,X
    kit_cmp16(cpu, 0x0008);                                              // $B6:9C08  CMP #$0008
    if (kit_branch(cpu, 0xB69C02, !cpu->flag_z)) goto block_9C10;        // $B6:9C0B  BNE $9C10

    KIT_BLOCK(0xB69C0D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6A6C3, 0xB69C0D);                                 // $B6:9C0D  JMP $A6C3

block_9C10:
    KIT_BLOCK(0xB69C10, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69C10, 0x1029))); // $B6:9C10  LDA $1029,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:9C13  ASL A
    kit_tax16(cpu);                                                      // $B6:9C14  TAX
    KIT_JMP_TABLE(0xB69C15, 0x9C18, lbl::CODE_B69C3C, lbl::CODE_B69C4E, lbl::CODE_B69C62, lbl::CODE_B69CB0, lbl::CODE_B69CD6, lbl::CODE_B69CFC, lbl::CODE_B69D29, lbl::CODE_B69D3F, lbl::CODE_B69D59, lbl::CODE_B69D6A, lbl::CODE_B69D72, lbl::CODE_B69DBB, lbl::CODE_B69DF8, lbl::CODE_B69E1C, lbl::CODE_B69E67, lbl::CODE_B69E97, lbl::CODE_B69EC1, lbl::CODE_B69EF1); // $B6:9C15  JMP ($9C18,X)
}
