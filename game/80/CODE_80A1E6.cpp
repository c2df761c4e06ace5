// Frees the 26 main sprite slots: the type word $0D45 + slot of every slot
// offset 0, 2 ... $32 becomes 0. The extra slots ($34 and above) stay.
//
// Bytes reconstructed from the routine's steps; the loop address $80:A1E9
// and the RTS at $80:A1F3 fix the instruction lengths.
//
// free bytes: none
// stated at: $80:A1E9 block
// stated at: $80:A1F3 RTS
//
// precision: reconstructed
//
//   $80:A1E6  A2 00 00     LDX #$0000
//   $80:A1E9  9E 45 0D     STZ $0D45,X
//   $80:A1EC  E8           INX
//   $80:A1ED  E8           INX
//   $80:A1EE  E0 34 00     CPX #$0034
//   $80:A1F1  D0 F6        BNE $A1E9
//   $80:A1F3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A1E6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A1E6_M0X0", 0x80A1E6);

    KIT_BLOCK(0x80A1E6, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                             // $80:A1E6  LDX #$0000

block_A1E9:
    KIT_BLOCK(0x80A1E9, kit_cycles(kW16, kW16, {0x9E, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                     // $80:A1E9  STZ $0D45,X
    kit_inx16<kNoFlags>(cpu);                                     // $80:A1EC  INX
    kit_inx16<kNoFlags>(cpu);                                     // $80:A1ED  INX
    kit_cpx16(cpu, 0x0034);                                       // $80:A1EE  CPX #$0034
    if (kit_branch(cpu, 0x80A1E9, !cpu->flag_z)) goto block_A1E9; // $80:A1F1  BNE $A1E9

    KIT_BLOCK(0x80A1F3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A1F3);                                            // $80:A1F3  RTS
}
