// Item set-up of the minigame controller: the four children of the four-child set-up, then the
// item display $B5:F473 as ChildLink5; its ItemCode = MinigameParam (the item code) and
// CODE_B6D466 sets its frame, y and palette (X = the display, A = the code); then X = DP $82 and
// MinigameState 0, MinigameKind 1, MinigamePhase 0, MinigameResult 0, MinigamePick 0 and
// MinigameParam 0; RTL.
//
// When the display's spawn fails (carry set) the item step is left out (mend spawn_failed at
// $B6:C7C6, on to the LDX $82 of the stores): nothing is written in the name of a slot that holds
// no display, and no frame is set for it. The console's bytes make the item step whatever the
// carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C7E8) exactly, which fixes their length but not the choice of instructions.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:C7A8  A0 E9 F3     LDY #$F3E9
//   $B6:C7AB  20 3B D2     JSR $D23B
//   $B6:C7AE  A0 FD F3     LDY #$F3FD
//   $B6:C7B1  20 4E D2     JSR $D24E
//   $B6:C7B4  A0 11 F4     LDY #$F411
//   $B6:C7B7  20 61 D2     JSR $D261
//   $B6:C7BA  A0 25 F4     LDY #$F425
//   $B6:C7BD  20 74 D2     JSR $D274
//   $B6:C7C0  A0 73 F4     LDY #$F473
//   $B6:C7C3  20 87 D2     JSR $D287
//   $B6:C7C6  BD F9 14     LDA $14F9,X  // mend spawn_failed $C7D0
//   $B6:C7C9  99 C5 14     STA $14C5,Y
//   $B6:C7CC  BB           TYX
//   $B6:C7CD  20 66 D4     JSR $D466
//   $B6:C7D0  A6 82        LDX $82
//   $B6:C7D2  9E 29 10     STZ $1029,X
//   $B6:C7D5  A9 01 00     LDA #$0001
//   $B6:C7D8  9D 2D 15     STA $152D,X
//   $B6:C7DB  9E 61 15     STZ $1561,X
//   $B6:C7DE  9E 09 12     STZ $1209,X
//   $B6:C7E1  9E C1 0F     STZ $0FC1,X
//   $B6:C7E4  9E F9 14     STZ $14F9,X
//   $B6:C7E7  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C7A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C7A8_M0X0", 0xB6C7A8);

    KIT_BLOCK(0xB6C7A8, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3E9);                                              // $B6:C7A8  LDY #$F3E9
    KIT_JSR(lbl::CODE_B6D23B, 0xB6C7AB);                                 // $B6:C7AB  JSR $D23B

    KIT_BLOCK(0xB6C7AE, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF3FD);                                              // $B6:C7AE  LDY #$F3FD
    KIT_JSR(lbl::CODE_B6D24E, 0xB6C7B1);                                 // $B6:C7B1  JSR $D24E

    KIT_BLOCK(0xB6C7B4, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF411);                                              // $B6:C7B4  LDY #$F411
    KIT_JSR(lbl::CODE_B6D261, 0xB6C7B7);                                 // $B6:C7B7  JSR $D261

    KIT_BLOCK(0xB6C7BA, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF425);                                              // $B6:C7BA  LDY #$F425
    KIT_JSR(lbl::CODE_B6D274, 0xB6C7BD);                                 // $B6:C7BD  JSR $D274

    KIT_BLOCK(0xB6C7C0, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0xF473);                                              // $B6:C7C0  LDY #$F473
    KIT_JSR(lbl::CODE_B6D287, 0xB6C7C3);                                 // $B6:C7C3  JSR $D287

    if (mend::spawn_failed(cpu)) goto block_C7D0;                        // mend spawn_failed
    KIT_BLOCK(0xB6C7C6, kit_cycles(kW16, kW16, {0xBD, 0x99, 0xBB, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C7C6, 0x14F9))); // $B6:C7C6  LDA $14F9,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x14C5), cpu->a);                       // $B6:C7C9  STA $14C5,Y
    kit_tyx16(cpu);                                                      // $B6:C7CC  TYX
    KIT_JSR(lbl::CODE_B6D466, 0xB6C7CD);                                 // $B6:C7CD  JSR $D466

block_C7D0:
    KIT_BLOCK(0xB6C7D0, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C7D0, 0x82))); // $B6:C7D0  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:C7D2  STZ $1029,X
    kit_lda16(cpu, 0x0001);                                              // $B6:C7D5  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:C7D8  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:C7DB  STZ $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1209), 0);                            // $B6:C7DE  STZ $1209,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), 0);                            // $B6:C7E1  STZ $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:C7E4  STZ $14F9,X
    KIT_RTL(0xB6C7E7);                                                   // $B6:C7E7  RTL
}
