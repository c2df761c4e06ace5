// Spawn entry for a main slot among offsets $02-$1C (Y = init script in
// bank $B5): takes a slot, clears five of its words and runs the script.
// Carry set (through $B5:8019) when no slot is free.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: $B5:8006 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B5:8017 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B5:8000  22 9E F3 BD  JSL $BD:F39E
//
//   $B5:8004  B0 13        BCS $8019
//   $B5:8006  A6 86        LDX $86
//   $B5:8008  9E 95 15     STZ $1595,X
//   $B5:800B  9E A1 11     STZ $11A1,X
//   $B5:800E  9E 9D 10     STZ $109D,X
//   $B5:8011  9E 11 0D     STZ $0D11,X
//   $B5:8014  9E E5 0A     STZ $0AE5,X
//   $B5:8017  80 47        BRA $8060
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58000_M0X0", 0xB58000);

    KIT_BLOCK(0xB58000, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF39E, 0xB58000);                                 // $B5:8000  JSL $BD:F39E

    KIT_BLOCK(0xB58004, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB58004, cpu->flag_c)) KIT_JMP(lbl::CODE_B58019, 0xB58004); // $B5:8004  BCS $8019

    KIT_BLOCK(0xB58006, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x80}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58006, 0x86)));        // $B5:8006  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B5:8008  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B5:800B  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), 0);                            // $B5:800E  STZ $109D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B5:8011  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $B5:8014  STZ $0AE5,X
    KIT_JMP(lbl::CODE_B58060, 0xB58017);                                 // $B5:8017  BRA $8060
}
