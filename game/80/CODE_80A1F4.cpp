// Puts DrawOrderList ($0AB1-$0AE4) back into slot order: the word at
// position n becomes the slot offset 2n, for the 26 main slots.
//
// Bytes reconstructed from the routine's steps; the loop address $80:A1F7
// and the RTS at $80:A202 fix the instruction lengths.
//
// free bytes: none
// stated at: $80:A1F7 block
// stated at: $80:A202 RTS
//
// precision: reconstructed
//
//   $80:A1F4  A2 00 00     LDX #$0000
//   $80:A1F7  8A           TXA
//   $80:A1F8  9D B1 0A     STA $0AB1,X
//   $80:A1FB  E8           INX
//   $80:A1FC  E8           INX
//   $80:A1FD  E0 34 00     CPX #$0034
//   $80:A200  D0 F5        BNE $A1F7
//   $80:A202  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A1F4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A1F4_M0X0", 0x80A1F4);

    KIT_BLOCK(0x80A1F4, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $80:A1F4  LDX #$0000

block_A1F7:
    KIT_BLOCK(0x80A1F7, kit_cycles(kW16, kW16, {0x8A, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_txa16<kNoFlags>(cpu);                                     // $80:A1F7  TXA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AB1), cpu->a);                // $80:A1F8  STA $0AB1,X
    kit_inx16<kNoFlags>(cpu);                                     // $80:A1FB  INX
    kit_inx16<kNoFlags>(cpu);                                     // $80:A1FC  INX
    kit_cpx16(cpu, 0x0034);                                       // $80:A1FD  CPX #$0034
    if (kit_branch(cpu, 0x80A1F7, !cpu->flag_z)) goto block_A1F7; // $80:A200  BNE $A1F7

    KIT_BLOCK(0x80A202, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A202);                                            // $80:A202  RTS
}
