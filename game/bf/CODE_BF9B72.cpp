// Timed wait before the game-flow transition: counts the hero's word
// $1375 down by one each frame. While it stays non-negative the hero is
// held at y $FE00 with its x toggling bit 2, and the frame in which it
// reaches $0040 animates the lives display; once it turns negative every
// frame calls the game-flow transition instead. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// free bytes: $BF:9B72 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9B72 block
// stated at: $BF:9B79 block
// stated at: $BF:9B81 block
// stated at: $BF:9B81 JSL CODE_B6A868
// stated at: $BF:9B85 block
// stated at: $BF:9B94 RTL
// stated at: $BF:9B95 block
// stated at: $BF:9B95 JSL CODE_808131
// stated at: $BF:9B99 block
// stated at: $BF:9B99 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9B81,
// $9B95), returns ($9B94, $9B99) and resume points ($9B79, $9B85) fix every
// instruction length. The countdown test reads the word back after DEC.
//
//   $BF:9B72  A6 82        LDX $82
//   $BF:9B74  DE 75 13     DEC $1375,X
//   $BF:9B77  30 1C        BMI $9B95
//   $BF:9B79  BD 75 13     LDA $1375,X
//   $BF:9B7C  C9 40 00     CMP #$0040
//   $BF:9B7F  D0 04        BNE $9B85
//   $BF:9B81  22 68 A8 B6  JSL $B6:A868
//   $BF:9B85  BD 19 0B     LDA $0B19,X
//   $BF:9B88  49 04 00     EOR #$0004
//   $BF:9B8B  9D 19 0B     STA $0B19,X
//   $BF:9B8E  A9 00 FE     LDA #$FE00
//   $BF:9B91  9D C1 0B     STA $0BC1,X
//   $BF:9B94  6B           RTL
//   $BF:9B95  22 31 81 80  JSL $80:8131
//   $BF:9B99  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9B72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9B72_M0X0", 0xBF9B72);

    KIT_BLOCK(0xBF9B72, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9B72, 0x82))); // $BF:9B72  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:9B74  DEC $1375,X
    if (kit_branch(cpu, 0xBF9B72, cpu->flag_n)) goto block_9B95;         // $BF:9B77  BMI $9B95

    KIT_BLOCK(0xBF9B79, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9B79, 0x1375))); // $BF:9B79  LDA $1375,X
    kit_cmp16(cpu, 0x0040);                                              // $BF:9B7C  CMP #$0040
    if (kit_branch(cpu, 0xBF9B79, !cpu->flag_z)) goto block_9B85;        // $BF:9B7F  BNE $9B85

    KIT_BLOCK(0xBF9B81, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A868, 0xBF9B81);                                 // $BF:9B81  JSL $B6:A868

block_9B85:
    KIT_BLOCK(0xBF9B85, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9B85, 0x0B19))); // $BF:9B85  LDA $0B19,X
    kit_eor16<kNoFlags>(cpu, 0x0004);                                    // $BF:9B88  EOR #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:9B8B  STA $0B19,X
    kit_lda16(cpu, 0xFE00);                                              // $BF:9B8E  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:9B91  STA $0BC1,X
    KIT_RTL(0xBF9B94);                                                   // $BF:9B94  RTL

block_9B95:
    KIT_BLOCK(0xBF9B95, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_808131, 0xBF9B95);                                 // $BF:9B95  JSL $80:8131

    KIT_BLOCK(0xBF9B99, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9B99);                                                   // $BF:9B99  RTL
}
