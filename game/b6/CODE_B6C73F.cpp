// Set-up state of the one-child minigame: spawns and links the child of init script $B5:F3C1 as
// ChildLink1 (CODE_B6D23B), then MinigameState 0, MinigameKind 0, MinigamePhase 4, MinigameResult
// 0 and ChildLink4, ChildLink3, ChildLink2 0; RTL. A failed spawn links nothing and the stores are
// made all the same (X is the controller after the call either way).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C75E) exactly, which fixes their length but not the choice of instructions.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:C73F  A0 C1 F3     LDY #$F3C1
//   $B6:C742  20 3B D2     JSR $D23B
//   $B6:C745  9E 29 10     STZ $1029,X
//   $B6:C748  9E 2D 15     STZ $152D,X
//   $B6:C74B  A9 04 00     LDA #$0004
//   $B6:C74E  9D 61 15     STA $1561,X
//   $B6:C751  9E 09 12     STZ $1209,X
//   $B6:C754  9E 91 14     STZ $1491,X
//   $B6:C757  9E 5D 14     STZ $145D,X
//   $B6:C75A  9E E9 13     STZ $13E9,X
//   $B6:C75D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C73F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C73F_M0X0", 0xB6C73F);

    KIT_BLOCK(0xB6C73F, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3C1);                        // $B6:C73F  LDY #$F3C1
    KIT_JSR(lbl::CODE_B6D23B, 0xB6C742);           // $B6:C742  JSR $D23B

    KIT_BLOCK(0xB6C745, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);      // $B6:C745  STZ $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0);      // $B6:C748  STZ $152D,X
    kit_lda16(cpu, 0x0004);                        // $B6:C74B  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a); // $B6:C74E  STA $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), 0);      // $B6:C751  STZ $1209,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0);      // $B6:C754  STZ $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);      // $B6:C757  STZ $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);      // $B6:C75A  STZ $13E9,X
    KIT_RTL(0xB6C75D);                             // $B6:C75D  RTL
}
