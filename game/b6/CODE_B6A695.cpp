// Minecart: collision with other sprites. The cart's box (Sprite_ComputeHitbox)
// searched with class mask 8 (CODE_BBA58D, slots 28 down to 2); nothing
// overlapping: carry clear. The sprite found gets the hit code 8 and loses
// its collision classes; the hit effect $B5:884B is spawned (CODE_B5802F,
// its outcome not tested), sound $11 queued, carry set.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A6A3 $88 direct page, not absolute $0088 (shortest)
// gap: $B6:A6C1-$A6C2 after the RTS at $B6:A6C0, before the next label: bytes the
//      steps' forms leave over, not known
// stated at: $B6:A695 block
// stated at: $B6:A695 JSL Sprite_ComputeHitbox
// stated at: $B6:A699 block
// stated at: $B6:A69C JSL CODE_BBA58D
// stated at: $B6:A6A0 block
// stated at: $B6:A6A2 block
// stated at: $B6:A6A2 RTS
// stated at: $B6:A6A3 block
// stated at: $B6:A6B4 JSL CODE_B5802F
// stated at: $B6:A6B8 block
// stated at: $B6:A6BB JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:A6BF block
// stated at: $B6:A6C0 RTS
//
// precision: reconstructed
//
//   $B6:A695  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:A699  A9 08 00     LDA #$0008
//   $B6:A69C  22 8D A5 BB  JSL $BB:A58D
//   $B6:A6A0  B0 01        BCS $A6A3
//   $B6:A6A2  60           RTS
//   $B6:A6A3  A4 88        LDY $88
//   $B6:A6A5  A9 08 00     LDA #$0008
//   $B6:A6A8  99 95 15     STA $1595,Y
//   $B6:A6AB  A9 00 00     LDA #$0000
//   $B6:A6AE  99 A1 11     STA $11A1,Y
//   $B6:A6B1  A0 4B 88     LDY #$884B
//   $B6:A6B4  22 2F 80 B5  JSL $B5:802F
//   $B6:A6B8  A9 11 00     LDA #$0011
//   $B6:A6BB  22 F6 FA BF  JSL $BF:FAF6
//   $B6:A6BF  38           SEC
//   $B6:A6C0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A695_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A695_M0X0", 0xB6A695);

    KIT_BLOCK(0xB6A695, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6A695);                        // $B6:A695  JSL $BB:A4D5

    KIT_BLOCK(0xB6A699, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0008);                                              // $B6:A699  LDA #$0008
    KIT_JSL(lbl::CODE_BBA58D, 0xB6A69C);                                 // $B6:A69C  JSL $BB:A58D

    KIT_BLOCK(0xB6A6A0, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6A6A0, cpu->flag_c)) goto block_A6A3;         // $B6:A6A0  BCS $A6A3

    KIT_BLOCK(0xB6A6A2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A6A2);                                                   // $B6:A6A2  RTS

block_A6A3:
    KIT_BLOCK(0xB6A6A3, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA9, 0x99, 0xA0, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A6A3, 0x88))); // $B6:A6A3  LDY $88
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $B6:A6A5  LDA #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $B6:A6A8  STA $1595,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A6AB  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $B6:A6AE  STA $11A1,Y
    kit_ldy16(cpu, 0x884B);                                              // $B6:A6B1  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xB6A6B4);                                 // $B6:A6B4  JSL $B5:802F

    KIT_BLOCK(0xB6A6B8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0011);                                              // $B6:A6B8  LDA #$0011
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6A6BB);                      // $B6:A6BB  JSL $BF:FAF6

    KIT_BLOCK(0xB6A6BF, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:A6BF  SEC
    KIT_RTS(0xB6A6C0);                                                   // $B6:A6C0  RTS
}
