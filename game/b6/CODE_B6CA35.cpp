// Releases one reference of the sprite palette slot that holds the id in A: X = 14 down to 0 in
// steps of 2 until $1AD3,X equals A; then A = X x 256 and CODE_BDF2D6 (which decrements the count
// and frees the slot at 0 or below); RTS. No slot holds it: RTS with X = $FFFE.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CA49) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CA3D DEX for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:CA3E DEX for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:CA35  A2 0E 00     LDX #$000E
//   $B6:CA38  DD D3 1A     CMP $1AD3,X
//   $B6:CA3B  F0 05        BEQ $CA42
//   $B6:CA3D  CA           DEX
//   $B6:CA3E  CA           DEX
//   $B6:CA3F  10 F7        BPL $CA38
//   $B6:CA41  60           RTS
//   $B6:CA42  8A           TXA
//   $B6:CA43  EB           XBA
//   $B6:CA44  22 D6 F2 BD  JSL $BD:F2D6
//   $B6:CA48  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CA35_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CA35_M0X0", 0xB6CA35);

    KIT_BLOCK(0xB6CA35, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x000E);                                    // $B6:CA35  LDX #$000E

block_CA38:
    KIT_BLOCK(0xB6CA38, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CA38, 0x1AD3))); // $B6:CA38  CMP $1AD3,X
    if (kit_branch(cpu, 0xB6CA38, cpu->flag_z)) goto block_CA42;         // $B6:CA3B  BEQ $CA42

    KIT_BLOCK(0xB6CA3D, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16<kNoFlags>(cpu);                                            // $B6:CA3D  DEX
    kit_dex16(cpu);                                                      // $B6:CA3E  DEX
    if (kit_branch(cpu, 0xB6CA3D, !cpu->flag_n)) goto block_CA38;        // $B6:CA3F  BPL $CA38

    KIT_BLOCK(0xB6CA41, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CA41);                                                   // $B6:CA41  RTS

block_CA42:
    KIT_BLOCK(0xB6CA42, kit_cycles(kW16, kW16, {0x8A, 0xEB, 0x22}));
    kit_txa16<kNoFlags>(cpu);                                            // $B6:CA42  TXA
    kit_xba(cpu);                                                        // $B6:CA43  XBA
    KIT_JSL(lbl::CODE_BDF2D6, 0xB6CA44);                                 // $B6:CA44  JSL $BD:F2D6

    KIT_BLOCK(0xB6CA48, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6CA48);                                                   // $B6:CA48  RTS
}
