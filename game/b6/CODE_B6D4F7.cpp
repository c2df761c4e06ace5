// Hero-contact test of a falling or flying item display: its hitbox, the overlap test with mask
// $0041 (CODE_BBA574); carry set goes on into the item resolution CODE_B6D505 with the carry set,
// otherwise the frame ends through the RTL at CODE_B6D504.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D504) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D4F7  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D4FB  A9 41 00     LDA #$0041
//   $B6:D4FE  22 74 A5 BB  JSL $BB:A574
//   $B6:D502  B0 01        BCS $D505
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D4F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D4F7_M0X0", 0xB6D4F7);

    KIT_BLOCK(0xB6D4F7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6D4F7);                        // $B6:D4F7  JSL $BB:A4D5

    KIT_BLOCK(0xB6D4FB, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:D4FB  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6D4FE);                                 // $B6:D4FE  JSL $BB:A574

    KIT_BLOCK(0xB6D502, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6D502, cpu->flag_c)) KIT_JMP(lbl::CODE_B6D505, 0xB6D502); // $B6:D502  BCS $D505
    KIT_JMP(lbl::CODE_B6D504, 0xB6D502);                                 // falls into $B6:D504
}
