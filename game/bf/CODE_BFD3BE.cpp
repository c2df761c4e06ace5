// State routine of the touch box: its hitbox against the active hero with
// mask 1. Touched: the opening (as CODE_BFD37B's) and RTL with carry clear,
// without ageing, movement or the off-screen check in that frame.
// Otherwise: flag ageing, movement with terrain collision, off-screen
// check, RTL.
//
// free bytes: $BF:D3D6 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D3BE JSL Sprite_ComputeHitbox
// stated at: $BF:D3C2 block
// stated at: $BF:D3C5 JSL CODE_BBA574
// stated at: $BF:D3C9 block
// stated at: $BF:D3CB block
// stated at: $BF:D3CB JSR Sprite_CycleCollisionFlags
// stated at: $BF:D3CE block
// stated at: $BF:D3CE JSR Sprite_TerrainCollisionA
// stated at: $BF:D3D1 block
// stated at: $BF:D3D1 JSL CODE_BDF4DF
// stated at: $BF:D3D5 block
// stated at: $BF:D3D5 RTL
// stated at: $BF:D3D6 block
// stated at: $BF:D3E7 JSL Anim_Start
// stated at: $BF:D3EB block
// stated at: $BF:D3EE JSR Sound_QueueSFX
// stated at: $BF:D3F1 block
// stated at: $BF:D3F2 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// and returns ($D3D5, $D3F2) fix every instruction length.
//
//   $BF:D3BE  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:D3C2  A9 01 00     LDA #$0001
//   $BF:D3C5  22 74 A5 BB  JSL $BB:A574
//   $BF:D3C9  B0 0B        BCS $D3D6
//   $BF:D3CB  20 9A A8     JSR $A89A
//   $BF:D3CE  20 DA AC     JSR $ACDA
//   $BF:D3D1  22 DF F4 BD  JSL $BD:F4DF
//   $BF:D3D5  6B           RTL
//   $BF:D3D6  A6 82        LDX $82
//   $BF:D3D8  9E A1 11     STZ $11A1,X
//   $BF:D3DB  9E 95 15     STZ $1595,X
//   $BF:D3DE  A9 01 00     LDA #$0001
//   $BF:D3E1  9D 29 10     STA $1029,X
//   $BF:D3E4  A9 12 01     LDA #$0112
//   $BF:D3E7  22 AF 80 BE  JSL $BE:80AF
//   $BF:D3EB  A9 11 00     LDA #$0011
//   $BF:D3EE  20 0D FB     JSR $FB0D
//   $BF:D3F1  18           CLC
//   $BF:D3F2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD3BE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD3BE_M0X0", 0xBFD3BE);

    KIT_BLOCK(0xBFD3BE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFD3BE);                        // $BF:D3BE  JSL $BB:A4D5

    KIT_BLOCK(0xBFD3C2, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BF:D3C2  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFD3C5);                                 // $BF:D3C5  JSL $BB:A574

    KIT_BLOCK(0xBFD3C9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD3C9, cpu->flag_c)) goto block_D3D6;         // $BF:D3C9  BCS $D3D6

    KIT_BLOCK(0xBFD3CB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFD3CB);                  // $BF:D3CB  JSR $A89A

    KIT_BLOCK(0xBFD3CE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionA, 0xBFD3CE);                    // $BF:D3CE  JSR $ACDA

    KIT_BLOCK(0xBFD3D1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xBFD3D1);                                 // $BF:D3D1  JSL $BD:F4DF

    KIT_BLOCK(0xBFD3D5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD3D5);                                                   // $BF:D3D5  RTL

block_D3D6:
    KIT_BLOCK(0xBFD3D6, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD3D6, 0x82))); // $BF:D3D6  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:D3D8  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:D3DB  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:D3DE  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D3E1  STA $1029,X
    kit_lda16(cpu, 0x0112);                                              // $BF:D3E4  LDA #$0112
    KIT_JSL(lbl::Anim_Start, 0xBFD3E7);                                  // $BF:D3E7  JSL $BE:80AF

    KIT_BLOCK(0xBFD3EB, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0011);                                              // $BF:D3EB  LDA #$0011
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFD3EE);                              // $BF:D3EE  JSR $FB0D

    KIT_BLOCK(0xBFD3F1, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BF:D3F1  CLC
    KIT_RTL(0xBFD3F2);                                                   // $BF:D3F2  RTL
}
