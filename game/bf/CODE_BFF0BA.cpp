// Walking physics of the walking enemy with knock-back (Y = the slot, as
// the main left it): when the previous frame's terrain step met a wall (bit
// 1 of $12A5,Y) the walking speed $145D is negated and becomes the target X
// speed $0F25; then the gravity step, the X speed towards the target at
// rate index 1, the ageing of the collision flags and the terrain step;
// X = CurrentSpriteSlot; RTS.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. The steps take 39 of the 41 bytes up to the next
// label; the two bytes from $BF:F0E1 are not placed by them (gap line below).
// gap: $BF:F0E1-$F0E2 before the next label QVR1_NorSpr05_Grunter_Main: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:F0BD AND #$0002 for "bit 1 of $12A5,Y" with A reloaded after (mnemonic)
//
// precision: reconstructed
//
//   $BF:F0BA  B9 A5 12     LDA $12A5,Y
//   $BF:F0BD  29 02 00     AND #$0002
//   $BF:F0C0  F0 0D        BEQ $F0CF
//   $BF:F0C2  B9 5D 14     LDA $145D,Y
//   $BF:F0C5  49 FF FF     EOR #$FFFF
//   $BF:F0C8  1A           INC A
//   $BF:F0C9  99 5D 14     STA $145D,Y
//   $BF:F0CC  99 25 0F     STA $0F25,Y
//   $BF:F0CF  20 2B B1     JSR $B12B
//   $BF:F0D2  A9 01 00     LDA #$0001
//   $BF:F0D5  20 1F B2     JSR $B21F
//   $BF:F0D8  20 9A A8     JSR $A89A
//   $BF:F0DB  20 7F FB     JSR $FB7F
//   $BF:F0DE  A6 82        LDX $82
//   $BF:F0E0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF0BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF0BA_M0X0", 0xBFF0BA);

    KIT_BLOCK(0xBFF0BA, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF0BA, 0x12A5))); // $BF:F0BA  LDA $12A5,Y
    kit_and16(cpu, 0x0002);                                              // $BF:F0BD  AND #$0002
    if (kit_branch(cpu, 0xBFF0BA, cpu->flag_z)) goto block_F0CF;         // $BF:F0C0  BEQ $F0CF

    KIT_BLOCK(0xBFF0C2, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF0C2, 0x145D))); // $BF:F0C2  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F0C5  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F0C8  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F0C9  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F0CC  STA $0F25,Y

block_F0CF:
    KIT_BLOCK(0xBFF0CF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF0CF);                                 // $BF:F0CF  JSR $B12B

    KIT_BLOCK(0xBFF0D2, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:F0D2  LDA #$0001
    KIT_JSR(lbl::CODE_BFB21F, 0xBFF0D5);                                 // $BF:F0D5  JSR $B21F

    KIT_BLOCK(0xBFF0D8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF0D8);                  // $BF:F0D8  JSR $A89A

    KIT_BLOCK(0xBFF0DB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF0DB);                    // $BF:F0DB  JSR $FB7F

    KIT_BLOCK(0xBFF0DE, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF0DE, 0x82)));        // $BF:F0DE  LDX $82
    KIT_RTS(0xBFF0E0);                                                   // $BF:F0E0  RTS
}
