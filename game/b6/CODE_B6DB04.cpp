// Standing state of the boss: the hero-distance probe, the facing from the horizontal speed
// (CODE_B6DBE7), the animation step, then the hit handler CODE_B6DB36 with X = CurrentSpriteSlot.
// RTL.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DB0E-$DB0F LDX $82 direct page (shortest)
// extent: $B6:DB04-$DB13, the routine's stated addresses, up to the next label CODE_B6DB14
// stated at: $B6:DB13 RTL
//
// precision: reconstructed
//
//   $B6:DB04  20 74 FB     JSR $FB74
//   $B6:DB07  20 E7 DB     JSR $DBE7
//   $B6:DB0A  22 E1 80 BE  JSL $BE:80E1
//   $B6:DB0E  A6 82        LDX $82
//   $B6:DB10  20 36 DB     JSR $DB36
//   $B6:DB13  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DB04_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DB04_M0X0", 0xB6DB04);

    KIT_BLOCK(0xB6DB04, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB74, 0xB6DB04);                          // $B6:DB04  JSR $FB74

    KIT_BLOCK(0xB6DB07, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DBE7, 0xB6DB07);                          // $B6:DB07  JSR $DBE7

    KIT_BLOCK(0xB6DB0A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6DB0A);                         // $B6:DB0A  JSL $BE:80E1

    KIT_BLOCK(0xB6DB0E, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DB0E, 0x82))); // $B6:DB0E  LDX $82
    KIT_JSR(lbl::CODE_B6DB36, 0xB6DB10);                          // $B6:DB10  JSR $DB36

    KIT_BLOCK(0xB6DB13, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DB13);                                            // $B6:DB13  RTL
}
