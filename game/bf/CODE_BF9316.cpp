// Hero state $20, the gravity-free walk: the Y velocity is cleared, the hero
// moves by its velocities without terrain collision (CODE_BF8576), one
// animation tick runs that keeps the state word (CODE_BE80D2), and the
// collision class is kept at 0 so that no overlap search finds the hero.
//
// extent: $BF:9316-$9328, the routine's stated addresses
// free bytes: $BF:9316 $BF:9323 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:931B JSL CODE_BF8576
// stated at: $BF:931F JSL CODE_BE80D2
// stated at: $BF:9328 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its return points and the
// RTL at $9328 fix every instruction length.
//
//   $BF:9316  A6 82        LDX $82
//   $BF:9318  9E F1 0E     STZ $0EF1,X
//   $BF:931B  22 76 85 BF  JSL $BF:8576
//   $BF:931F  22 D2 80 BE  JSL $BE:80D2
//   $BF:9323  A6 82        LDX $82
//   $BF:9325  9E A1 11     STZ $11A1,X
//   $BF:9328  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9316_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9316_M0X0", 0xBF9316);

    KIT_BLOCK(0xBF9316, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9316, 0x82))); // $BF:9316  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                     // $BF:9318  STZ $0EF1,X
    KIT_JSL(lbl::CODE_BF8576, 0xBF931B);                          // $BF:931B  JSL $BF:8576

    KIT_BLOCK(0xBF931F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE80D2, 0xBF931F);                          // $BF:931F  JSL $BE:80D2

    KIT_BLOCK(0xBF9323, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9323, 0x82))); // $BF:9323  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                     // $BF:9325  STZ $11A1,X
    KIT_RTL(0xBF9328);                                            // $BF:9328  RTL
}
