// Spawn entry for a main slot among offsets $1E-$32 (Y = init script in
// bank $B5): takes a slot, clears three of its words and runs the script.
// Carry set (through $B5:8019) when no slot is free.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: $B5:8022 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B5:802D BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B5:801C  22 BF F3 BD  JSL $BD:F3BF
//
//   $B5:8020  B0 F7        BCS $8019
//   $B5:8022  A6 86        LDX $86
//   $B5:8024  9E 95 15     STZ $1595,X
//   $B5:8027  9E A1 11     STZ $11A1,X
//   $B5:802A  9E 3D 12     STZ $123D,X
//   $B5:802D  80 31        BRA $8060
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5801C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5801C_M0X0", 0xB5801C);

    KIT_BLOCK(0xB5801C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF3BF, 0xB5801C);                                 // $B5:801C  JSL $BD:F3BF

    KIT_BLOCK(0xB58020, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB58020, cpu->flag_c)) KIT_JMP(lbl::CODE_B58019, 0xB58020); // $B5:8020  BCS $8019

    KIT_BLOCK(0xB58022, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x9E, 0x80}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58022, 0x86)));        // $B5:8022  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B5:8024  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B5:8027  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                            // $B5:802A  STZ $123D,X
    KIT_JMP(lbl::CODE_B58060, 0xB5802D);                                 // $B5:802D  BRA $8060
}
