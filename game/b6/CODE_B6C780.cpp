// Set-up state of the four-child minigame: spawns and links $B5:F3E9, $B5:F3FD, $B5:F411
// and $B5:F425 as ChildLink1 to ChildLink4, then MinigameState 0, MinigameKind 0, MinigamePhase 1 and
// MinigameResult 0; RTL. A failed spawn links nothing; the rest goes on.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C7A8) exactly, which fixes their length but not the choice of instructions.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:C780  A0 E9 F3     LDY #$F3E9
//   $B6:C783  20 3B D2     JSR $D23B
//   $B6:C786  A0 FD F3     LDY #$F3FD
//   $B6:C789  20 4E D2     JSR $D24E
//   $B6:C78C  A0 11 F4     LDY #$F411
//   $B6:C78F  20 61 D2     JSR $D261
//   $B6:C792  A0 25 F4     LDY #$F425
//   $B6:C795  20 74 D2     JSR $D274
//   $B6:C798  9E 29 10     STZ $1029,X
//   $B6:C79B  9E 2D 15     STZ $152D,X
//   $B6:C79E  A9 01 00     LDA #$0001
//   $B6:C7A1  9D 61 15     STA $1561,X
//   $B6:C7A4  9E 09 12     STZ $1209,X
//   $B6:C7A7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C780_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C780_M0X0", 0xB6C780);

    KIT_BLOCK(0xB6C780, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3E9);                        // $B6:C780  LDY #$F3E9
    KIT_JSR(lbl::CODE_B6D23B, 0xB6C783);           // $B6:C783  JSR $D23B

    KIT_BLOCK(0xB6C786, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3FD);                        // $B6:C786  LDY #$F3FD
    KIT_JSR(lbl::CODE_B6D24E, 0xB6C789);           // $B6:C789  JSR $D24E

    KIT_BLOCK(0xB6C78C, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF411);                        // $B6:C78C  LDY #$F411
    KIT_JSR(lbl::CODE_B6D261, 0xB6C78F);           // $B6:C78F  JSR $D261

    KIT_BLOCK(0xB6C792, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF425);                        // $B6:C792  LDY #$F425
    KIT_JSR(lbl::CODE_B6D274, 0xB6C795);           // $B6:C795  JSR $D274

    KIT_BLOCK(0xB6C798, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);      // $B6:C798  STZ $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0);      // $B6:C79B  STZ $152D,X
    kit_lda16(cpu, 0x0001);                        // $B6:C79E  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a); // $B6:C7A1  STA $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), 0);      // $B6:C7A4  STZ $1209,X
    KIT_RTL(0xB6C7A7);                             // $B6:C7A7  RTL
}
