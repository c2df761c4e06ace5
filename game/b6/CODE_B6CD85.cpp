// Failure outcome of the minigame controller (X = the controller): ChildLink4, ChildLink3,
// ChildLink2 and ChildLink1 each removed with their item displays and one object spawned for each
// (CODE_B6CDAC, which passes over a link of 0); MinigameState 1, ChildLink1 0, ChildLink2 0;
// CurrentSpriteSlot = the controller again. RTS.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CDAC) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CDA9-$CDAA STX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:CD85  BC 91 14     LDY $1491,X
//   $B6:CD88  20 AC CD     JSR $CDAC
//   $B6:CD8B  BC 5D 14     LDY $145D,X
//   $B6:CD8E  20 AC CD     JSR $CDAC
//   $B6:CD91  BC E9 13     LDY $13E9,X
//   $B6:CD94  20 AC CD     JSR $CDAC
//   $B6:CD97  BC 75 13     LDY $1375,X
//   $B6:CD9A  20 AC CD     JSR $CDAC
//   $B6:CD9D  A9 01 00     LDA #$0001
//   $B6:CDA0  9D 29 10     STA $1029,X
//   $B6:CDA3  9E 75 13     STZ $1375,X
//   $B6:CDA6  9E E9 13     STZ $13E9,X
//   $B6:CDA9  86 82        STX $82
//   $B6:CDAB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CD85_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CD85_M0X0", 0xB6CD85);

    KIT_BLOCK(0xB6CD85, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CD85, 0x1491))); // $B6:CD85  LDY $1491,X
    KIT_JSR(lbl::CODE_B6CDAC, 0xB6CD88);                                // $B6:CD88  JSR $CDAC

    KIT_BLOCK(0xB6CD8B, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CD8B, 0x145D))); // $B6:CD8B  LDY $145D,X
    KIT_JSR(lbl::CODE_B6CDAC, 0xB6CD8E);                                // $B6:CD8E  JSR $CDAC

    KIT_BLOCK(0xB6CD91, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CD91, 0x13E9))); // $B6:CD91  LDY $13E9,X
    KIT_JSR(lbl::CODE_B6CDAC, 0xB6CD94);                                // $B6:CD94  JSR $CDAC

    KIT_BLOCK(0xB6CD97, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CD97, 0x1375))); // $B6:CD97  LDY $1375,X
    KIT_JSR(lbl::CODE_B6CDAC, 0xB6CD9A);                                // $B6:CD9A  JSR $CDAC

    KIT_BLOCK(0xB6CD9D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0x86, 0x60}));
    kit_lda16(cpu, 0x0001);                                             // $B6:CD9D  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                      // $B6:CDA0  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                           // $B6:CDA3  STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                           // $B6:CDA6  STZ $13E9,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6CD9D, 0x82), cpu->x);               // $B6:CDA9  STX $82
    KIT_RTS(0xB6CDAB);                                                  // $B6:CDAB  RTS
}
