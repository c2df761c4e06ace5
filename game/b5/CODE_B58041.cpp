// Spawn entry for a main slot among offsets $02-$1C with three consecutive
// 32-tile blocks of sprite video memory (Y = init script): on success the
// slot set-up of $B5:8052 runs the script; carry set on failure.
//
// Bytes assembled from the entry's steps; the spawn entries fill the
// bank from $B5:8000 to $B5:805F exactly, label to label.
//
// free bytes: $B5:804A BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B5:8041  A9 03 00     LDA #$0003
//   $B5:8044  22 E0 F3 BD  JSL $BD:F3E0
//
//   $B5:8048  B0 66        BCS $80B0
//   $B5:804A  80 06        BRA $8052
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58041_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58041_M0X0", 0xB58041);

    KIT_BLOCK(0xB58041, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                                              // $B5:8041  LDA #$0003
    KIT_JSL(lbl::CODE_BDF3E0, 0xB58044);                                 // $B5:8044  JSL $BD:F3E0

    KIT_BLOCK(0xB58048, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB58048, cpu->flag_c)) KIT_JMP(lbl::CODE_B580B0, 0xB58048); // $B5:8048  BCS $80B0

    KIT_BLOCK(0xB5804A, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_B58052, 0xB5804A);                                 // $B5:804A  BRA $8052
}
