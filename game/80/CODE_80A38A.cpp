// Banana counter: one up. The shown count and its decimal digits go up by
// one (a digit that reaches 10 becomes 0 and carries into the next, keeping
// the byte above it); then the display timer restarts (CODE_80A3B7). When
// all three digits wrap the timer is left as it is (CODE_80A3BD at once).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A3A9 BRA, not JMP (shortest)
// stated at: $80:A38A block
// stated at: $80:A390 block
// stated at: $80:A39C block
// stated at: $80:A3A9 block
// stated at: $80:A3AB block
//
// precision: reconstructed
//
//   $80:A38A  EE 29 05     INC $0529
//   $80:A38D  A2 00 00     LDX #$0000
//   $80:A390  BD 2B 05     LDA $052B,X
//   $80:A393  29 FF 00     AND #$00FF
//   $80:A396  1A           INC A
//   $80:A397  C9 0A 00     CMP #$000A
//   $80:A39A  D0 0F        BNE $A3AB
//   $80:A39C  3A           DEC A
//   $80:A39D  5D 2B 05     EOR $052B,X
//   $80:A3A0  9D 2B 05     STA $052B,X
//   $80:A3A3  E8           INX
//   $80:A3A4  E0 03 00     CPX #$0003
//   $80:A3A7  D0 E7        BNE $A390
//   $80:A3A9  80 12        BRA $A3BD
//   $80:A3AB  5D 2B 05     EOR $052B,X
//   $80:A3AE  29 FF 00     AND #$00FF
//   $80:A3B1  5D 2B 05     EOR $052B,X
//   $80:A3B4  9D 2B 05     STA $052B,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A38A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A38A_M0X0", 0x80A38A);

    KIT_BLOCK(0x80A38A, kit_cycles(kW16, kW16, {0xEE, 0xA2}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x0529));                      // $80:A38A  INC $0529
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:A38D  LDX #$0000

block_A390:
    KIT_BLOCK(0x80A390, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x1A, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A390, 0x052B))); // $80:A390  LDA $052B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:A393  AND #$00FF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:A396  INC A
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                             // $80:A397  CMP #$000A
    if (kit_branch(cpu, 0x80A390, !cpu->flag_z)) goto block_A3AB;        // $80:A39A  BNE $A3AB

    KIT_BLOCK(0x80A39C, kit_cycles(kW16, kW16, {0x3A, 0x5D, 0x9D, 0xE8, 0xE0, 0xD0}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:A39C  DEC A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A39C, 0x052B))); // $80:A39D  EOR $052B,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x052B), cpu->a);                       // $80:A3A0  STA $052B,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:A3A3  INX
    kit_cpx16(cpu, 0x0003);                                              // $80:A3A4  CPX #$0003
    if (kit_branch(cpu, 0x80A39C, !cpu->flag_z)) goto block_A390;        // $80:A3A7  BNE $A390

    KIT_BLOCK(0x80A3A9, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_80A3BD, 0x80A3A9);                                 // $80:A3A9  BRA $A3BD

block_A3AB:
    KIT_BLOCK(0x80A3AB, kit_cycles(kW16, kW16, {0x5D, 0x29, 0x5D, 0x9D}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A3AB, 0x052B))); // $80:A3AB  EOR $052B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:A3AE  AND #$00FF
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A3AB, 0x052B)));  // $80:A3B1  EOR $052B,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x052B), cpu->a);                       // $80:A3B4  STA $052B,X
    KIT_JMP(lbl::CODE_80A3B7, 0x80A3B4);                                 // falls into $80:A3B7
}
