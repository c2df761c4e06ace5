// Forced blank for a level start: INIDISP = $8F (display off, brightness
// 15). InidispShadow is left alone; the VBlank handler's copy of it turns
// the display on again.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $80:8938 RTS
//
// precision: reconstructed
//
//   $80:892F  E2 20        SEP #$20
//   $80:8931  A9 8F        LDA #$8F
//   $80:8933  8D 00 21     STA $2100
//   $80:8936  C2 20        REP #$20
//   $80:8938  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80892F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80892F_M0X0", 0x80892F);

    KIT_BLOCK(0x80892F, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                         // $80:892F  SEP #$20
    kit_lda8(cpu, 0x8F);                        // $80:8931  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a); // $80:8933  STA $2100
    kit_rep(cpu, 0x20);                         // $80:8936  REP #$20
    KIT_RTS(0x808938);                          // $80:8938  RTS
}
