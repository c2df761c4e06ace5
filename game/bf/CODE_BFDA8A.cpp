// Nut state 1, free arc: a non-zero event word despawns it. Otherwise
// gravity and the x and y moves without terrain; then A = bounce height
// $0FF5 - y - (1 - C) with the carry the y move left (exact while falling,
// one less while rising). From $0030 to $7FFF (48 or more pixels below the
// bounce height) the collision flags are cleared and the nut is back in
// state 0, with no animation step or off-screen check that frame; otherwise
// the animation steps and the narrow off-screen check runs. No contact test.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DA8A-$DAB6, up to the next label CODE_BFDAB7
// free bytes: none
// stated at: $BF:DAAE JSL Anim_Advance
//
// precision: reconstructed
//
//   $BF:DA8A  20 B7 DA     JSR $DAB7
//   $BF:DA8D  B0 F6        BCS $DA85
//   $BF:DA8F  20 2B B1     JSR $B12B
//   $BF:DA92  20 9B AF     JSR $AF9B
//   $BF:DA95  20 C9 AF     JSR $AFC9
//   $BF:DA98  A6 82        LDX $82
//   $BF:DA9A  BD F5 0F     LDA $0FF5,X
//   $BF:DA9D  FD C1 0B     SBC $0BC1,X
//   $BF:DAA0  30 0C        BMI $DAAE
//   $BF:DAA2  C9 30 00     CMP #$0030
//   $BF:DAA5  30 07        BMI $DAAE
//   $BF:DAA7  9E A5 12     STZ $12A5,X
//   $BF:DAAA  9E 29 10     STZ $1029,X
//   $BF:DAAD  6B           RTL
//   $BF:DAAE  22 E1 80 BE  JSL $BE:80E1
//   $BF:DAB2  22 21 F4 BD  JSL $BD:F421
//   $BF:DAB6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDA8A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDA8A_M0X0", 0xBFDA8A);

    KIT_BLOCK(0xBFDA8A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDAB7, 0xBFDA8A);                                 // $BF:DA8A  JSR $DAB7

    KIT_BLOCK(0xBFDA8D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDA8D, cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA85, 0xBFDA8D); // $BF:DA8D  BCS $DA85

    KIT_BLOCK(0xBFDA8F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFDA8F);                                 // $BF:DA8F  JSR $B12B

    KIT_BLOCK(0xBFDA92, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFDA92);                                 // $BF:DA92  JSR $AF9B

    KIT_BLOCK(0xBFDA95, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAFC9, 0xBFDA95);                                 // $BF:DA95  JSR $AFC9

    KIT_BLOCK(0xBFDA98, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xFD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDA98, 0x82))); // $BF:DA98  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDA98, 0x0FF5))); // $BF:DA9A  LDA $0FF5,X
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDA98, 0x0BC1)));  // $BF:DA9D  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFDA98, cpu->flag_n)) goto block_DAAE;         // $BF:DAA0  BMI $DAAE

    KIT_BLOCK(0xBFDAA2, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0030);                                              // $BF:DAA2  CMP #$0030
    if (kit_branch(cpu, 0xBFDAA2, cpu->flag_n)) goto block_DAAE;         // $BF:DAA5  BMI $DAAE

    KIT_BLOCK(0xBFDAA7, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $BF:DAA7  STZ $12A5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:DAAA  STZ $1029,X
    KIT_RTL(0xBFDAAD);                                                   // $BF:DAAD  RTL

block_DAAE:
    KIT_BLOCK(0xBFDAAE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDAAE);                                // $BF:DAAE  JSL $BE:80E1

    KIT_BLOCK(0xBFDAB2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFDAB2);                                 // $BF:DAB2  JSL $BD:F421

    KIT_BLOCK(0xBFDAB6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDAB6);                                                   // $BF:DAB6  RTL
}
