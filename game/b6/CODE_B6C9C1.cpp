// Spawning set-up state of MinigameKind 7: spawns the sprite of the init script in ChildLink1
// (CODE_B6D22D, ChildLink1 = SpawnedSpriteSlot), its $0DED = the controller, then an unlinked
// second sprite from the init script in ChildLink2 (CODE_B5804C, carry not tested), then
// MinigameState 0, MinigameKind 7, MinigamePhase 0 and CODE_B6CA49; RTL.
//
// A failed spawn (carry set) leaves the $0DED store out (mend spawn_failed at $B6:C9C8, on to
// the LDX $82 of the second spawn), so nothing is written in the name of a slot without a
// sprite; ChildLink1 keeps what CODE_B6D22D stored. The console's bytes make the store whatever
// the carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C9E6) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:C9CB-$C9CC LDX $82 direct page (shortest)
// free bytes: $B6:C9D4-$C9D5 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C9C1  BB           TYX
//   $B6:C9C2  BC 75 13     LDY $1375,X
//   $B6:C9C5  20 2D D2     JSR $D22D
//   $B6:C9C8  99 ED 0D     STA $0DED,Y  // mend spawn_failed $C9CB
//   $B6:C9CB  A6 82        LDX $82
//   $B6:C9CD  BC E9 13     LDY $13E9,X
//   $B6:C9D0  22 4C 80 B5  JSL $B5:804C
//   $B6:C9D4  A6 82        LDX $82
//   $B6:C9D6  9E 29 10     STZ $1029,X
//   $B6:C9D9  A9 07 00     LDA #$0007
//   $B6:C9DC  9D 2D 15     STA $152D,X
//   $B6:C9DF  9E 61 15     STZ $1561,X
//   $B6:C9E2  20 49 CA     JSR $CA49
//   $B6:C9E5  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C9C1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C9C1_M0X0", 0xB6C9C1);

    KIT_BLOCK(0xB6C9C1, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:C9C1  TYX
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9C1, 0x1375)));  // $B6:C9C2  LDY $1375,X
    KIT_JSR(lbl::CODE_B6D22D, 0xB6C9C5);                                 // $B6:C9C5  JSR $D22D

    if (mend::spawn_failed(cpu)) goto block_C9CB;                        // mend spawn_failed
    KIT_BLOCK(0xB6C9C8, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DED), cpu->a);                       // $B6:C9C8  STA $0DED,Y

block_C9CB:
    KIT_BLOCK(0xB6C9CB, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C9CB, 0x82))); // $B6:C9CB  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9CB, 0x13E9)));  // $B6:C9CD  LDY $13E9,X
    KIT_JSL(lbl::CODE_B5804C, 0xB6C9D0);                                 // $B6:C9D0  JSL $B5:804C

    KIT_BLOCK(0xB6C9D4, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C9D4, 0x82))); // $B6:C9D4  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:C9D6  STZ $1029,X
    kit_lda16(cpu, 0x0007);                                              // $B6:C9D9  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:C9DC  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:C9DF  STZ $1561,X
    KIT_JSR(lbl::CODE_B6CA49, 0xB6C9E2);                                 // $B6:C9E2  JSR $CA49

    KIT_BLOCK(0xB6C9E5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C9E5);                                                   // $B6:C9E5  RTL
}
