// Hero state $1E, walking on while the screen fades: Y velocity 0, the
// motion step without gravity or terrain (the X speeds keep the exit
// walk's $0200), the animation tick that keeps the state, then
// CODE_BF9288, which leaves the level once the brightness is 0.
//
// free bytes: $BF:9277 $82 direct page, not absolute $0082 (shortest)
// extent: $BF:9277-$9287, the routine's stated addresses
// stated at: $BF:927C JSL CODE_BF8576
// stated at: $BF:9280 JSL CODE_BE80D2
// stated at: $BF:9284 JSR CODE_BF9288
// stated at: $BF:9287 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its return points fix every
// instruction length.
//
//   $BF:9277  A6 82        LDX $82
//   $BF:9279  9E F1 0E     STZ $0EF1,X
//   $BF:927C  22 76 85 BF  JSL $BF:8576
//   $BF:9280  22 D2 80 BE  JSL $BE:80D2
//   $BF:9284  20 88 92     JSR $9288
//   $BF:9287  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9277_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9277_M0X0", 0xBF9277);

    KIT_BLOCK(0xBF9277, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9277, 0x82))); // $BF:9277  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                     // $BF:9279  STZ $0EF1,X
    KIT_JSL(lbl::CODE_BF8576, 0xBF927C);                          // $BF:927C  JSL $BF:8576

    KIT_BLOCK(0xBF9280, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE80D2, 0xBF9280);                          // $BF:9280  JSL $BE:80D2

    KIT_BLOCK(0xBF9284, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9288, 0xBF9284);                          // $BF:9284  JSR $9288

    KIT_BLOCK(0xBF9287, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9287);                                            // $BF:9287  RTL
}
