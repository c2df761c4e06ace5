// Spawning set-up state of MinigameKind 6: spawns the sprite of the init script in ChildLink1
// (CODE_B6D22D, ChildLink1 = SpawnedSpriteSlot), its $0DED = the controller, then MinigameState
// 0, MinigameKind 6, MinigamePhase 0 and CODE_B6CA49; RTL.
//
// A failed spawn (carry set) leaves the $0DED store out (mend spawn_failed at $B6:C9AC, on to
// the LDX $82 of the state stores), so nothing is written in the name of a slot without a
// sprite; ChildLink1 keeps what CODE_B6D22D stored. The console's bytes make the store whatever
// the carry says (a deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C9C1) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:C9AF-$C9B0 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C9A5  BB           TYX
//   $B6:C9A6  BC 75 13     LDY $1375,X
//   $B6:C9A9  20 2D D2     JSR $D22D
//   $B6:C9AC  99 ED 0D     STA $0DED,Y  // mend spawn_failed $C9AF
//   $B6:C9AF  A6 82        LDX $82
//   $B6:C9B1  9E 29 10     STZ $1029,X
//   $B6:C9B4  A9 06 00     LDA #$0006
//   $B6:C9B7  9D 2D 15     STA $152D,X
//   $B6:C9BA  9E 61 15     STZ $1561,X
//   $B6:C9BD  20 49 CA     JSR $CA49
//   $B6:C9C0  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C9A5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C9A5_M0X0", 0xB6C9A5);

    KIT_BLOCK(0xB6C9A5, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:C9A5  TYX
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C9A5, 0x1375)));  // $B6:C9A6  LDY $1375,X
    KIT_JSR(lbl::CODE_B6D22D, 0xB6C9A9);                                 // $B6:C9A9  JSR $D22D

    if (mend::spawn_failed(cpu)) goto block_C9AF;                        // mend spawn_failed
    KIT_BLOCK(0xB6C9AC, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DED), cpu->a);                       // $B6:C9AC  STA $0DED,Y

block_C9AF:
    KIT_BLOCK(0xB6C9AF, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0x9E, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C9AF, 0x82))); // $B6:C9AF  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:C9B1  STZ $1029,X
    kit_lda16(cpu, 0x0006);                                              // $B6:C9B4  LDA #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:C9B7  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:C9BA  STZ $1561,X
    KIT_JSR(lbl::CODE_B6CA49, 0xB6C9BD);                                 // $B6:C9BD  JSR $CA49

    KIT_BLOCK(0xB6C9C0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C9C0);                                                   // $B6:C9C0  RTL
}
