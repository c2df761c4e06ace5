// Set-up state of the three-child minigame: spawns and links $B5:F3B1, $B5:F3C1 and $B5:F3D5 as
// ChildLink1 to ChildLink3, then MinigameState 0, MinigameKind 0, MinigamePhase 0, MinigameResult
// 0 and ChildLink4 0; RTL. A failed spawn links nothing; the rest goes on.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C780) exactly, which fixes their length but not the choice of instructions.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:C75E  A0 B1 F3     LDY #$F3B1
//   $B6:C761  20 3B D2     JSR $D23B
//   $B6:C764  A0 C1 F3     LDY #$F3C1
//   $B6:C767  20 4E D2     JSR $D24E
//   $B6:C76A  A0 D5 F3     LDY #$F3D5
//   $B6:C76D  20 61 D2     JSR $D261
//   $B6:C770  9E 29 10     STZ $1029,X
//   $B6:C773  9E 2D 15     STZ $152D,X
//   $B6:C776  9E 61 15     STZ $1561,X
//   $B6:C779  9E 09 12     STZ $1209,X
//   $B6:C77C  9E 91 14     STZ $1491,X
//   $B6:C77F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C75E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C75E_M0X0", 0xB6C75E);

    KIT_BLOCK(0xB6C75E, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3B1);                   // $B6:C75E  LDY #$F3B1
    KIT_JSR(lbl::CODE_B6D23B, 0xB6C761);      // $B6:C761  JSR $D23B

    KIT_BLOCK(0xB6C764, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3C1);                   // $B6:C764  LDY #$F3C1
    KIT_JSR(lbl::CODE_B6D24E, 0xB6C767);      // $B6:C767  JSR $D24E

    KIT_BLOCK(0xB6C76A, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3D5);                   // $B6:C76A  LDY #$F3D5
    KIT_JSR(lbl::CODE_B6D261, 0xB6C76D);      // $B6:C76D  JSR $D261

    KIT_BLOCK(0xB6C770, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0); // $B6:C770  STZ $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0); // $B6:C773  STZ $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0); // $B6:C776  STZ $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), 0); // $B6:C779  STZ $1209,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0); // $B6:C77C  STZ $1491,X
    KIT_RTL(0xB6C77F);                        // $B6:C77F  RTL
}
