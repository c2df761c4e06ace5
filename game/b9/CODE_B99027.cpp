// Sample set of song A: unless A is LoadedSongNumber, LoadedSongNumber = A and
// CODE_8AB40F sends the song's samples to the sound CPU.
//
// Bytes reconstructed from the routine's steps and call site; the two bytes
// the steps leave between the store and the call at $B9:9031 are taken as
// REP #$30 (16-bit A and X for the call, no change on this path).
//
// free bytes: none
// stated at: $B9:9031 JSL CODE_8AB40F
// stated at: $B9:9035 RTS
//
// precision: reconstructed
//
//   $B9:9027  CD 21 05     CMP $0521
//   $B9:902A  F0 09        BEQ $9035
//   $B9:902C  8D 21 05     STA $0521
//   $B9:902F  C2 30        REP #$30
//   $B9:9031  22 0F B4 8A  JSL $8A:B40F
//   $B9:9035  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99027_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99027_M0X0", 0xB99027);

    KIT_BLOCK(0xB99027, kit_cycles(kW16, kW16, {0xCD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0521)));         // $B9:9027  CMP $0521
    if (kit_branch(cpu, 0xB99027, cpu->flag_z)) goto block_9035; // $B9:902A  BEQ $9035

    KIT_BLOCK(0xB9902C, kit_cycles(kW16, kW16, {0x8D, 0xC2, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x0521), cpu->a);                 // $B9:902C  STA $0521
    kit_rep(cpu, 0x30);                                          // $B9:902F  REP #$30
    KIT_JSL(lbl::CODE_8AB40F, 0xB99031);                         // $B9:9031  JSL $8A:B40F

block_9035:
    KIT_BLOCK(0xB99035, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB99035);                                           // $B9:9035  RTS
}
