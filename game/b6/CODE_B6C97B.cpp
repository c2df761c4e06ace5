// Timed set-up state of MinigameKind 5: when MinigameTimer reads 90 it runs CODE_B6CA49; the
// timer is decremented, and while it is not negative the state returns (RTL) and runs again next
// frame. Once it turns negative: the sprite of the init script in ChildLink1 is spawned
// (CODE_B6D22D, ChildLink1 = SpawnedSpriteSlot), its $0DED = the controller, and MinigameState 0,
// MinigameKind 5, MinigamePhase 0; RTL.
//
// A failed spawn (carry set) leaves the $0DED store out (mend spawn_failed at $B6:C995, on to
// the state stores), so nothing is written in the name of a slot without a sprite; ChildLink1
// keeps what CODE_B6D22D stored. The console's bytes make the store whatever the carry says (a
// deliberate departure of the translation).
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:C9A5) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:C986-$C987 LDY $82 direct page (shortest)
// free bytes: $B6:C988 TYX for X = the controller on both paths (shortest)
// free bytes: $B6:C989-$C98B DEC $1105,X in memory (shortest)
//
// precision: reconstructed
//
//   $B6:C97B  B9 05 11     LDA $1105,Y
//   $B6:C97E  C9 5A 00     CMP #$005A
//   $B6:C981  D0 05        BNE $C988
//   $B6:C983  20 49 CA     JSR $CA49
//   $B6:C986  A4 82        LDY $82
//   $B6:C988  BB           TYX
//   $B6:C989  DE 05 11     DEC $1105,X
//   $B6:C98C  30 01        BMI $C98F
//   $B6:C98E  6B           RTL
//   $B6:C98F  BC 75 13     LDY $1375,X
//   $B6:C992  20 2D D2     JSR $D22D
//   $B6:C995  99 ED 0D     STA $0DED,Y  // mend spawn_failed $C998
//   $B6:C998  9E 29 10     STZ $1029,X
//   $B6:C99B  A9 05 00     LDA #$0005
//   $B6:C99E  9D 2D 15     STA $152D,X
//   $B6:C9A1  9E 61 15     STZ $1561,X
//   $B6:C9A4  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C97B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C97B_M0X0", 0xB6C97B);

    KIT_BLOCK(0xB6C97B, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C97B, 0x1105))); // $B6:C97B  LDA $1105,Y
    kit_cmp16(cpu, 0x005A);                                              // $B6:C97E  CMP #$005A
    if (kit_branch(cpu, 0xB6C97B, !cpu->flag_z)) goto block_C988;        // $B6:C981  BNE $C988

    KIT_BLOCK(0xB6C983, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6CA49, 0xB6C983);                                 // $B6:C983  JSR $CA49

    KIT_BLOCK(0xB6C986, kit_cycles(kW16, kW16, {0xA4}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C986, 0x82))); // $B6:C986  LDY $82

block_C988:
    KIT_BLOCK(0xB6C988, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x30}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:C988  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1105));                              // $B6:C989  DEC $1105,X
    if (kit_branch(cpu, 0xB6C988, cpu->flag_n)) goto block_C98F;         // $B6:C98C  BMI $C98F

    KIT_BLOCK(0xB6C98E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C98E);                                                   // $B6:C98E  RTL

block_C98F:
    KIT_BLOCK(0xB6C98F, kit_cycles(kW16, kW16, {0xBC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C98F, 0x1375)));  // $B6:C98F  LDY $1375,X
    KIT_JSR(lbl::CODE_B6D22D, 0xB6C992);                                 // $B6:C992  JSR $D22D

    if (mend::spawn_failed(cpu)) goto block_C998;                        // mend spawn_failed
    KIT_BLOCK(0xB6C995, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DED), cpu->a);                       // $B6:C995  STA $0DED,Y

block_C998:
    KIT_BLOCK(0xB6C998, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:C998  STZ $1029,X
    kit_lda16(cpu, 0x0005);                                              // $B6:C99B  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:C99E  STA $152D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), 0);                            // $B6:C9A1  STZ $1561,X
    KIT_RTL(0xB6C9A4);                                                   // $B6:C9A4  RTL
}
