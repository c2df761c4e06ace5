// Placement boss, sub-state 3 (pacing): the hit and contact check
// CODE_B6E49D first; when it dealt with something (carry set) only the
// animation advances. While children are left or a spawn is requested
// ($1375 non-zero) the boss paces (CODE_B6E58B) and serves a spawn request
// (CODE_B6E61D). Once $1375 is 0 a hit damages it ($109D cleared every such
// frame) and its countdown $13E9 runs; when it goes negative the branch into
// CODE_B6E3E3 turns the boss back in the same frame (sub-state 5). Ends by
// the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:E3CA $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:E3C5 block
// stated at: $B6:E3C5 JSR CODE_B6E49D
// stated at: $B6:E3C8 block
// stated at: $B6:E3CA block
// stated at: $B6:E3D1 block
// stated at: $B6:E3D9 block
// stated at: $B6:E3D9 JSR CODE_B6E58B
// stated at: $B6:E3DC block
// stated at: $B6:E3DC JSR CODE_B6E61D
// stated at: $B6:E3DF block
// stated at: $B6:E3DF JML
//
// precision: reconstructed
//
//   $B6:E3C5  20 9D E4     JSR $E49D
//   $B6:E3C8  B0 15        BCS $E3DF
//   $B6:E3CA  A6 82        LDX $82
//   $B6:E3CC  BD 75 13     LDA $1375,X
//   $B6:E3CF  D0 08        BNE $E3D9
//   $B6:E3D1  9E 9D 10     STZ $109D,X
//   $B6:E3D4  DE E9 13     DEC $13E9,X
//   $B6:E3D7  30 0A        BMI $E3E3
//   $B6:E3D9  20 8B E5     JSR $E58B
//   $B6:E3DC  20 1D E6     JSR $E61D
//   $B6:E3DF  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E3C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E3C5_M0X0", 0xB6E3C5);

    KIT_BLOCK(0xB6E3C5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E49D, 0xB6E3C5);                                 // $B6:E3C5  JSR $E49D

    KIT_BLOCK(0xB6E3C8, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6E3C8, cpu->flag_c)) goto block_E3DF;         // $B6:E3C8  BCS $E3DF

    KIT_BLOCK(0xB6E3CA, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E3CA, 0x82))); // $B6:E3CA  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E3CA, 0x1375)));  // $B6:E3CC  LDA $1375,X
    if (kit_branch(cpu, 0xB6E3CA, !cpu->flag_z)) goto block_E3D9;        // $B6:E3CF  BNE $E3D9

    KIT_BLOCK(0xB6E3D1, kit_cycles(kW16, kW16, {0x9E, 0xDE, 0x30}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), 0);                            // $B6:E3D1  STZ $109D,X
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:E3D4  DEC $13E9,X
    if (kit_branch(cpu, 0xB6E3D1, cpu->flag_n)) KIT_JMP(lbl::CODE_B6E3E3, 0xB6E3D7); // $B6:E3D7  BMI $E3E3

block_E3D9:
    KIT_BLOCK(0xB6E3D9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E58B, 0xB6E3D9);                                 // $B6:E3D9  JSR $E58B

    KIT_BLOCK(0xB6E3DC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6E61D, 0xB6E3DC);                                 // $B6:E3DC  JSR $E61D

block_E3DF:
    KIT_BLOCK(0xB6E3DF, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E3DF);                                // $B6:E3DF  JML $BE:80E1
}
