// Airborne motion step of the keg with its landing bounce: the Y speed is
// pushed, the movement step CODE_BFCF1D runs (JSL at $BF:D1F0), the saved
// speed goes to DP $76. Without a landing in this frame (CODE_BFD357) it
// ends in CODE_BFD210 (carry clear). On a landing the negated saved speed,
// when $0100 or more (signed: the keg came down at 1 pixel per frame or
// faster), halved, is the new Y speed, the impact sound plays (CODE_BFD212)
// and the carry is set; a slower landing ends in CODE_BFD210. X = the slot
// on every exit.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D1EA-$D20F, up to the next label CODE_BFD210
// free bytes: none
// stated at: $BF:D1F0 JSL CODE_BFCF1D
// stated at: $BF:D1FC block
//
// precision: reconstructed
//
//   $BF:D1EA  A6 82        LDX $82
//   $BF:D1EC  BD F1 0E     LDA $0EF1,X
//   $BF:D1EF  48           PHA
//   $BF:D1F0  22 1D CF BF  JSL $BF:CF1D
//   $BF:D1F4  68           PLA
//   $BF:D1F5  85 76        STA $76
//   $BF:D1F7  20 57 D3     JSR $D357
//   $BF:D1FA  90 14        BCC $D210
//   $BF:D1FC  A5 76        LDA $76
//   $BF:D1FE  49 FF FF     EOR #$FFFF
//   $BF:D201  1A           INC A
//   $BF:D202  C9 00 01     CMP #$0100
//   $BF:D205  30 09        BMI $D210
//   $BF:D207  4A           LSR A
//   $BF:D208  9D F1 0E     STA $0EF1,X
//   $BF:D20B  20 12 D2     JSR $D212
//   $BF:D20E  38           SEC
//   $BF:D20F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD1EA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD1EA_M0X0", 0xBFD1EA);

    KIT_BLOCK(0xBFD1EA, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD1EA, 0x82))); // $BF:D1EA  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD1EA, 0x0EF1)));  // $BF:D1EC  LDA $0EF1,X
    kit_pha16(cpu);                                                      // $BF:D1EF  PHA
    KIT_JSL(lbl::CODE_BFCF1D, 0xBFD1F0);                                 // $BF:D1F0  JSL $BF:CF1D

    KIT_BLOCK(0xBFD1F4, kit_cycles(kW16, kW16, {0x68, 0x85, 0x20}));
    kit_pla16(cpu);                                                      // $BF:D1F4  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFD1F4, 0x76), cpu->a);                // $BF:D1F5  STA $76
    KIT_JSR(lbl::CODE_BFD357, 0xBFD1F7);                                 // $BF:D1F7  JSR $D357

    KIT_BLOCK(0xBFD1FA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD1FA, !cpu->flag_c)) KIT_JMP(lbl::CODE_BFD210, 0xBFD1FA); // $BF:D1FA  BCC $D210

    KIT_BLOCK(0xBFD1FC, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD1FC, 0x76))); // $BF:D1FC  LDA $76
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:D1FE  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:D201  INC A
    kit_cmp16(cpu, 0x0100);                                              // $BF:D202  CMP #$0100
    if (kit_branch(cpu, 0xBFD1FC, cpu->flag_n)) KIT_JMP(lbl::CODE_BFD210, 0xBFD205); // $BF:D205  BMI $D210

    KIT_BLOCK(0xBFD207, kit_cycles(kW16, kW16, {0x4A, 0x9D, 0x20}));
    kit_lsr_a16(cpu);                                                    // $BF:D207  LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:D208  STA $0EF1,X
    KIT_JSR(lbl::CODE_BFD212, 0xBFD20B);                                 // $BF:D20B  JSR $D212

    KIT_BLOCK(0xBFD20E, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D20E  SEC
    KIT_RTS(0xBFD20F);                                                   // $BF:D20F  RTS
}
