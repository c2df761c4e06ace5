// Shellspit, state 1 (wait): contact test, wait counter - 1; while it is
// not negative one animation tick and the narrow off-screen check, else the
// script state CODE_B6BD55 in the same frame.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BD46 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BD42 block
// stated at: $B6:BD46 block
// stated at: $B6:BD4D block
// stated at: $B6:BD51 block
//
// precision: reconstructed
//
//   $B6:BD42  22 EE C6 BF  JSL $BF:C6EE
//   $B6:BD46  A6 82        LDX $82
//   $B6:BD48  DE 75 13     DEC $1375,X
//   $B6:BD4B  30 08        BMI $BD55
//   $B6:BD4D  22 E1 80 BE  JSL $BE:80E1
//   $B6:BD51  5C DF F4 BD  JML $BD:F4DF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD42_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD42_M0X0", 0xB6BD42);

    KIT_BLOCK(0xB6BD42, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6BD42);                                 // $B6:BD42  JSL $BF:C6EE

    KIT_BLOCK(0xB6BD46, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BD46, 0x82))); // $B6:BD46  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:BD48  DEC $1375,X
    if (kit_branch(cpu, 0xB6BD46, cpu->flag_n)) KIT_JMP(lbl::CODE_B6BD55, 0xB6BD4B); // $B6:BD4B  BMI $BD55

    KIT_BLOCK(0xB6BD4D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6BD4D);                                // $B6:BD4D  JSL $BE:80E1

    KIT_BLOCK(0xB6BD51, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4DF, 0xB6BD51);                                 // $B6:BD51  JML $BD:F4DF
}
