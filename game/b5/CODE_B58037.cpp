// Spawn entry for an extra slot (offsets $34-$72, Y = init script): runs the
// script on the slot found, clearing nothing; carry set when none is free.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: $B5:803D $86 direct page, not absolute $0086 (shortest)
// free bytes: $B5:803F BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B5:8037  22 9F F4 BD  JSL $BD:F49F
//
//   $B5:803B  B0 73        BCS $80B0
//   $B5:803D  A6 86        LDX $86
//   $B5:803F  80 1F        BRA $8060
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58037_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58037_M0X0", 0xB58037);

    KIT_BLOCK(0xB58037, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF49F, 0xB58037);                                 // $B5:8037  JSL $BD:F49F

    KIT_BLOCK(0xB5803B, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB5803B, cpu->flag_c)) KIT_JMP(lbl::CODE_B580B0, 0xB5803B); // $B5:803B  BCS $80B0

    KIT_BLOCK(0xB5803D, kit_cycles(kW16, kW16, {0xA6, 0x80}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB5803D, 0x86)));        // $B5:803D  LDX $86
    KIT_JMP(lbl::CODE_B58060, 0xB5803F);                                 // $B5:803F  BRA $8060
}
