// Screen-change interrupt stop: every HDMA channel off (HDMAEN) and the
// vertical-blank NMI, the H/V timer interrupts and the joypad auto-read off
// (NMITIMEN), so that no VBlank work runs while a screen is rebuilt. Returns
// with a 16-bit accumulator; A, X, Y and the N, Z, C flags are kept.
//
// Bytes reconstructed from the routine's steps; the routine's address and
// the four steps fix the instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $80:81F5  E2 20        SEP #$20
//   $80:81F7  9C 0C 42     STZ $420C
//   $80:81FA  9C 00 42     STZ $4200
//   $80:81FD  C2 20        REP #$20
//   $80:81FF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8081F5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8081F5_M0X0", 0x8081F5);

    KIT_BLOCK(0x8081F5, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                    // $80:81F5  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0); // $80:81F7  STZ $420C
    kit_wr8(cpu, kit_abs(cpu, 0x4200), 0); // $80:81FA  STZ $4200
    kit_rep(cpu, 0x20);                    // $80:81FD  REP #$20
    KIT_RTS(0x8081FF);                     // $80:81FF  RTS
}
