// Item display state 13, homing: the animation tick, X = CurrentSpriteSlot, Y = the active hero,
// both follow steps and the move; then, when |item x - hero x| is below 8 (unsigned, so -32768
// stays far) and item y - hero y neither borrows nor reaches 28, the collected-banana effect
// (CODE_BFD862), sound $21 and a long jump to Sprite_Despawn; otherwise a long jump to the off-
// screen check CODE_BDF4EE. No time limit.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D762) fixes their length.
// free bytes: $B6:D720-$D721 LDX $82 direct page (shortest)
// free bytes: $B6:D73B INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:D71C  22 E1 80 BE  JSL $BE:80E1
//   $B6:D720  A6 82        LDX $82
//   $B6:D722  22 9C 9B 80  JSL $80:9B9C
//   $B6:D726  20 DC D6     JSR $D6DC
//   $B6:D729  20 FC D6     JSR $D6FC
//   $B6:D72C  20 90 93     JSR $9390
//   $B6:D72F  BD 19 0B     LDA $0B19,X
//   $B6:D732  38           SEC
//   $B6:D733  F9 19 0B     SBC $0B19,Y
//   $B6:D736  10 04        BPL $D73C
//   $B6:D738  49 FF FF     EOR #$FFFF
//   $B6:D73B  1A           INC A
//   $B6:D73C  C9 08 00     CMP #$0008
//   $B6:D73F  B0 1D        BCS $D75E
//   $B6:D741  BD C1 0B     LDA $0BC1,X
//   $B6:D744  38           SEC
//   $B6:D745  F9 C1 0B     SBC $0BC1,Y
//   $B6:D748  90 14        BCC $D75E
//   $B6:D74A  C9 1C 00     CMP #$001C
//   $B6:D74D  B0 0F        BCS $D75E
//   $B6:D74F  22 62 D8 BF  JSL $BF:D862
//   $B6:D753  A9 21 00     LDA #$0021
//   $B6:D756  22 09 FB BF  JSL $BF:FB09
//   $B6:D75A  5C 76 F4 BD  JML $BD:F476
//   $B6:D75E  5C EE F4 BD  JML $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D71C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D71C_M0X0", 0xB6D71C);

    KIT_BLOCK(0xB6D71C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6D71C);                                // $B6:D71C  JSL $BE:80E1

    KIT_BLOCK(0xB6D720, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D720, 0x82)));        // $B6:D720  LDX $82
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6D722);                   // $B6:D722  JSL $80:9B9C

    KIT_BLOCK(0xB6D726, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D6DC, 0xB6D726);                                 // $B6:D726  JSR $D6DC

    KIT_BLOCK(0xB6D729, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D6FC, 0xB6D729);                                 // $B6:D729  JSR $D6FC

    KIT_BLOCK(0xB6D72C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6D72C);                    // $B6:D72C  JSR $9390

    KIT_BLOCK(0xB6D72F, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D72F, 0x0B19))); // $B6:D72F  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:D732  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D72F, 0x0B19))); // $B6:D733  SBC $0B19,Y
    if (kit_branch(cpu, 0xB6D72F, !cpu->flag_n)) goto block_D73C;        // $B6:D736  BPL $D73C

    KIT_BLOCK(0xB6D738, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:D738  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:D73B  INC A

block_D73C:
    KIT_BLOCK(0xB6D73C, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0008);                                              // $B6:D73C  CMP #$0008
    if (kit_branch(cpu, 0xB6D73C, cpu->flag_c)) goto block_D75E;         // $B6:D73F  BCS $D75E

    KIT_BLOCK(0xB6D741, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D741, 0x0BC1))); // $B6:D741  LDA $0BC1,X
    kit_sec(cpu);                                                        // $B6:D744  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D741, 0x0BC1)));  // $B6:D745  SBC $0BC1,Y
    if (kit_branch(cpu, 0xB6D741, !cpu->flag_c)) goto block_D75E;        // $B6:D748  BCC $D75E

    KIT_BLOCK(0xB6D74A, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x001C);                                              // $B6:D74A  CMP #$001C
    if (kit_branch(cpu, 0xB6D74A, cpu->flag_c)) goto block_D75E;         // $B6:D74D  BCS $D75E

    KIT_BLOCK(0xB6D74F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD862, 0xB6D74F);                                 // $B6:D74F  JSL $BF:D862

    KIT_BLOCK(0xB6D753, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B6:D753  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D756);                          // $B6:D756  JSL $BF:FB09

    KIT_BLOCK(0xB6D75A, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB6D75A);                              // $B6:D75A  JML $BD:F476

block_D75E:
    KIT_BLOCK(0xB6D75E, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xB6D75E);                                 // $B6:D75E  JML $BD:F4EE
}
