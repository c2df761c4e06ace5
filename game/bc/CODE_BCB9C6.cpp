// Links two world-map nodes: the node of the entrance in Y (from) and of the
// entrance in X (to). The to node is added to the from node's list; when it
// was added, the from node is added to the to node's list (its carry not
// tested) and the pair is recorded in NewMapLinks. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BC:B9CA $78 direct page, not absolute $0078 (shortest)
// free bytes: $BC:B9D0 $76 direct page, not absolute $0076 (shortest)
// stated at: $BC:B9C6 block
// stated at: $BC:B9C7 JSR CODE_BCBAB1
// stated at: $BC:B9CA block
// stated at: $BC:B9CD JSR CODE_BCBAB1
// stated at: $BC:B9D0 block
// stated at: $BC:B9D2 JSR CODE_BCB9ED
// stated at: $BC:B9D5 block
// stated at: $BC:B9D7 block
// stated at: $BC:B9DA block
// stated at: $BC:B9DD block
// stated at: $BC:B9E0 block
// stated at: $BC:B9E3 block
//
// precision: reconstructed
//
//   $BC:B9C6  8A           TXA
//   $BC:B9C7  20 B1 BA     JSR $BAB1
//   $BC:B9CA  85 78        STA $78
//   $BC:B9CC  98           TYA
//   $BC:B9CD  20 B1 BA     JSR $BAB1
//   $BC:B9D0  85 76        STA $76
//   $BC:B9D2  20 ED B9     JSR $B9ED
//   $BC:B9D5  B0 0C        BCS $B9E3
//   $BC:B9D7  20 E4 B9     JSR $B9E4
//   $BC:B9DA  20 ED B9     JSR $B9ED
//   $BC:B9DD  20 E4 B9     JSR $B9E4
//   $BC:B9E0  20 14 BA     JSR $BA14
//   $BC:B9E3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB9C6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB9C6_M0X0", 0xBCB9C6);

    KIT_BLOCK(0xBCB9C6, kit_cycles(kW16, kW16, {0x8A, 0x20}));
    kit_txa16(cpu);                                              // $BC:B9C6  TXA
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB9C7);                         // $BC:B9C7  JSR $BAB1

    KIT_BLOCK(0xBCB9CA, kit_cycles(kW16, kW16, {0x85, 0x98, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB9CA, 0x78), cpu->a);        // $BC:B9CA  STA $78
    kit_tya16(cpu);                                              // $BC:B9CC  TYA
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB9CD);                         // $BC:B9CD  JSR $BAB1

    KIT_BLOCK(0xBCB9D0, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB9D0, 0x76), cpu->a);        // $BC:B9D0  STA $76
    KIT_JSR(lbl::CODE_BCB9ED, 0xBCB9D2);                         // $BC:B9D2  JSR $B9ED

    KIT_BLOCK(0xBCB9D5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBCB9D5, cpu->flag_c)) goto block_B9E3; // $BC:B9D5  BCS $B9E3

    KIT_BLOCK(0xBCB9D7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB9E4, 0xBCB9D7);                         // $BC:B9D7  JSR $B9E4

    KIT_BLOCK(0xBCB9DA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB9ED, 0xBCB9DA);                         // $BC:B9DA  JSR $B9ED

    KIT_BLOCK(0xBCB9DD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB9E4, 0xBCB9DD);                         // $BC:B9DD  JSR $B9E4

    KIT_BLOCK(0xBCB9E0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBA14, 0xBCB9E0);                         // $BC:B9E0  JSR $BA14

block_B9E3:
    KIT_BLOCK(0xBCB9E3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB9E3);                                           // $BC:B9E3  RTS
}
