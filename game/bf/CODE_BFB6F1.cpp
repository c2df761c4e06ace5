// Right walk while facing left: when bit 14 of the hero's attribute word
// $0C69 is set (BIT sets V from it) it goes on in the right walk step
// CODE_BFB75A; while the hero faces right it returns at once.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths. The jump to CODE_BFB75A is two bytes ($BF:B6F9
// to $B6FA, before CODE_BFB6FB), taken as a BRA.
//
// free bytes: $BF:B6F1 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:B6F9 BRA, not JMP (shortest)
// stated at: $BF:B6F1 block
// stated at: $BF:B6F8 block
//
// precision: reconstructed
//
//   $BF:B6F1  A6 82        LDX $82
//   $BF:B6F3  3C 69 0C     BIT $0C69,X
//   $BF:B6F6  70 01        BVS $B6F9
//   $BF:B6F8  60           RTS
//   $BF:B6F9  80 5F        BRA $B75A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB6F1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB6F1_M0X0", 0xBFB6F1);

    KIT_BLOCK(0xBFB6F1, kit_cycles(kW16, kW16, {0xA6, 0x3C, 0x70}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB6F1, 0x82))); // $BF:B6F1  LDX $82
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB6F1, 0x0C69)));  // $BF:B6F3  BIT $0C69,X
    if (kit_branch(cpu, 0xBFB6F1, cpu->flag_v)) goto block_B6F9;         // $BF:B6F6  BVS $B6F9

    KIT_BLOCK(0xBFB6F8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB6F8);                                                   // $BF:B6F8  RTS

block_B6F9:
    KIT_BLOCK(0xBFB6F9, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFB75A, 0xBFB6F9);                                 // $BF:B6F9  BRA $B75A
}
