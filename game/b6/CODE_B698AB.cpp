// Spawn-barrel release, speed and facing of the new sprite in X: its speed
// setting $0F25 = the barrel's release parameter $14C5, bit 14 of its
// attribute word $0C69 = bit 15 of the parameter (the other bits kept), and
// its vertical speed $0EF1 by the barrel's direction code: 0 kept, 1 and 2
// $0000, 3 $0001. Leaves Y = the barrel's slot.
//
// Bytes assembled from the routine's instructions.
// stated at: $B6:98C8 block
// stated at: $B6:98CB block
// stated at: $B6:98CE block
// stated at: $B6:98D2 block
// stated at: $B6:98D6 block
// stated at: $B6:98DA block
//
// precision: instruction
//
//   $B6:98AB  A4 82        LDY $82
//   $B6:98AD  B9 C5 14     LDA $14C5,Y
//   $B6:98B0  9D 25 0F     STA $0F25,X
//   $B6:98B3  4A           LSR A
//   $B6:98B4  5D 69 0C     EOR $0C69,X
//   $B6:98B7  29 00 40     AND #$4000
//   $B6:98BA  5D 69 0C     EOR $0C69,X
//   $B6:98BD  9D 69 0C     STA $0C69,X
//   $B6:98C0  B9 91 14     LDA $1491,Y
//   $B6:98C3  29 03 00     AND #$0003
//   $B6:98C6  F0 12        BEQ $98DA
//   $B6:98C8  3A           DEC A
//   $B6:98C9  F0 07        BEQ $98D2
//   $B6:98CB  3A           DEC A
//   $B6:98CC  F0 08        BEQ $98D6
//   $B6:98CE  9D F1 0E     STA $0EF1,X
//   $B6:98D1  60           RTS
//   $B6:98D2  9E F1 0E     STZ $0EF1,X
//   $B6:98D5  60           RTS
//   $B6:98D6  9D F1 0E     STA $0EF1,X
//   $B6:98D9  60           RTS
//   $B6:98DA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B698AB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B698AB_M0X0", 0xB698AB);

    KIT_BLOCK(0xB698AB, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x9D, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0xB9, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB698AB, 0x82))); // $B6:98AB  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB698AB, 0x14C5))); // $B6:98AD  LDA $14C5,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:98B0  STA $0F25,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:98B3  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB698AB, 0x0C69))); // $B6:98B4  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:98B7  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB698AB, 0x0C69))); // $B6:98BA  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:98BD  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB698AB, 0x1491))); // $B6:98C0  LDA $1491,Y
    kit_and16(cpu, 0x0003);                                              // $B6:98C3  AND #$0003
    if (kit_branch(cpu, 0xB698AB, cpu->flag_z)) goto block_98DA;         // $B6:98C6  BEQ $98DA

    KIT_BLOCK(0xB698C8, kit_cycles(kW16, kW16, {0x3A, 0xF0}));
    kit_dec_a16(cpu);                                                    // $B6:98C8  DEC A
    if (kit_branch(cpu, 0xB698C8, cpu->flag_z)) goto block_98D2;         // $B6:98C9  BEQ $98D2

    KIT_BLOCK(0xB698CB, kit_cycles(kW16, kW16, {0x3A, 0xF0}));
    kit_dec_a16(cpu);                                                    // $B6:98CB  DEC A
    if (kit_branch(cpu, 0xB698CB, cpu->flag_z)) goto block_98D6;         // $B6:98CC  BEQ $98D6

    KIT_BLOCK(0xB698CE, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:98CE  STA $0EF1,X
    KIT_RTS(0xB698D1);                                                   // $B6:98D1  RTS

block_98D2:
    KIT_BLOCK(0xB698D2, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:98D2  STZ $0EF1,X
    KIT_RTS(0xB698D5);                                                   // $B6:98D5  RTS

block_98D6:
    KIT_BLOCK(0xB698D6, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:98D6  STA $0EF1,X
    KIT_RTS(0xB698D9);                                                   // $B6:98D9  RTS

block_98DA:
    KIT_BLOCK(0xB698DA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB698DA);                                                   // $B6:98DA  RTS
}
