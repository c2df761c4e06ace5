// Writes the tilemap words A and A + 1 through the VRAM port at the address
// the caller set (16-bit stores to $2118) and moves TextVramAddress on by one
// cell (2) without using it for the address. Returns A + 1.
//
// Bytes reconstructed from the routine's steps; the return address fixes the
// instruction lengths.
//
// free bytes: $80:FF28 $80:FF2A $6C direct page, not absolute $006C (shortest)
// extent: $80:FF1F-$FF2C, the routine's stated addresses (its RTS at $80:FF2C)
// stated at: $80:FF2C RTS
//
// precision: reconstructed
//
//   $80:FF1F  8D 18 21     STA $2118
//   $80:FF22  1A           INC A
//   $80:FF23  8D 18 21     STA $2118
//   $80:FF26  C2 20        REP #$20
//   $80:FF28  E6 6C        INC $6C
//   $80:FF2A  E6 6C        INC $6C
//   $80:FF2C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FF1F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FF1F_M0X0", 0x80FF1F);

    KIT_BLOCK(0x80FF1F, kit_cycles(kW16, kW16, {0x8D, 0x1A, 0x8D, 0xC2, 0xE6, 0xE6, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);             // $80:FF1F  STA $2118
    kit_inc_a16(cpu);                                        // $80:FF22  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);             // $80:FF23  STA $2118
    kit_rep(cpu, 0x20);                                      // $80:FF26  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FF1F, 0x6C)); // $80:FF28  INC $6C
    kit_inc16(cpu, kit_dp_c(cpu, 0x80FF1F, 0x6C));           // $80:FF2A  INC $6C
    KIT_RTS(0x80FF2C);                                       // $80:FF2C  RTS
}
