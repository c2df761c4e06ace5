// Second-controller dispatcher (RTL): dp $7E = the held buttons of pad 2
// ($0502), dp $80 = its new presses ($0506); then, each test on its own: a new
// L runs CODE_BCADBF (select previous), a new R CODE_BCADDB (select next), a
// held Left CODE_BCADFA, Right CODE_BCAE14, Up CODE_BCAE2E and Down
// CODE_BCAE48.
//
// The bytes are reconstructed from the routine's steps; they end 83 bytes
// before the next label ($BC:AD2C), which stay unlisted.
// free bytes: $BC:AC92-$ACD8 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AC92  AD 02 05     LDA $0502
//   $BC:AC95  85 7E        STA $7E
//   $BC:AC97  AD 06 05     LDA $0506
//   $BC:AC9A  85 80        STA $80
//   $BC:AC9C  A5 80        LDA $80
//   $BC:AC9E  29 20 00     AND #$0020
//   $BC:ACA1  F0 03        BEQ $ACA6
//   $BC:ACA3  20 BF AD     JSR $ADBF
//   $BC:ACA6  A5 80        LDA $80
//   $BC:ACA8  29 10 00     AND #$0010
//   $BC:ACAB  F0 03        BEQ $ACB0
//   $BC:ACAD  20 DB AD     JSR $ADDB
//   $BC:ACB0  A5 7E        LDA $7E
//   $BC:ACB2  29 00 02     AND #$0200
//   $BC:ACB5  F0 03        BEQ $ACBA
//   $BC:ACB7  20 FA AD     JSR $ADFA
//   $BC:ACBA  A5 7E        LDA $7E
//   $BC:ACBC  29 00 01     AND #$0100
//   $BC:ACBF  F0 03        BEQ $ACC4
//   $BC:ACC1  20 14 AE     JSR $AE14
//   $BC:ACC4  A5 7E        LDA $7E
//   $BC:ACC6  29 00 08     AND #$0800
//   $BC:ACC9  F0 03        BEQ $ACCE
//   $BC:ACCB  20 2E AE     JSR $AE2E
//   $BC:ACCE  A5 7E        LDA $7E
//   $BC:ACD0  29 00 04     AND #$0400
//   $BC:ACD3  F0 03        BEQ $ACD8
//   $BC:ACD5  20 48 AE     JSR $AE48
//   $BC:ACD8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAC92_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAC92_M0X0", 0xBCAC92);

    KIT_BLOCK(0xBCAC92, kit_cycles(kW16, kW16, {0xAD, 0x85, 0xAD, 0x85, 0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0502)));       // $BC:AC92  LDA $0502
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCAC92, 0x7E), cpu->a);                // $BC:AC95  STA $7E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0506)));       // $BC:AC97  LDA $0506
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCAC92, 0x80), cpu->a);                // $BC:AC9A  STA $80
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCAC92, 0x80))); // $BC:AC9C  LDA $80
    kit_and16(cpu, 0x0020);                                              // $BC:AC9E  AND #$0020
    if (kit_branch(cpu, 0xBCAC92, cpu->flag_z)) goto block_ACA6;         // $BC:ACA1  BEQ $ACA6

    KIT_BLOCK(0xBCACA3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCADBF, 0xBCACA3);                                 // $BC:ACA3  JSR $ADBF

block_ACA6:
    KIT_BLOCK(0xBCACA6, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCACA6, 0x80))); // $BC:ACA6  LDA $80
    kit_and16(cpu, 0x0010);                                              // $BC:ACA8  AND #$0010
    if (kit_branch(cpu, 0xBCACA6, cpu->flag_z)) goto block_ACB0;         // $BC:ACAB  BEQ $ACB0

    KIT_BLOCK(0xBCACAD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCADDB, 0xBCACAD);                                 // $BC:ACAD  JSR $ADDB

block_ACB0:
    KIT_BLOCK(0xBCACB0, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCACB0, 0x7E))); // $BC:ACB0  LDA $7E
    kit_and16(cpu, 0x0200);                                              // $BC:ACB2  AND #$0200
    if (kit_branch(cpu, 0xBCACB0, cpu->flag_z)) goto block_ACBA;         // $BC:ACB5  BEQ $ACBA

    KIT_BLOCK(0xBCACB7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCADFA, 0xBCACB7);                                 // $BC:ACB7  JSR $ADFA

block_ACBA:
    KIT_BLOCK(0xBCACBA, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCACBA, 0x7E))); // $BC:ACBA  LDA $7E
    kit_and16(cpu, 0x0100);                                              // $BC:ACBC  AND #$0100
    if (kit_branch(cpu, 0xBCACBA, cpu->flag_z)) goto block_ACC4;         // $BC:ACBF  BEQ $ACC4

    KIT_BLOCK(0xBCACC1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCAE14, 0xBCACC1);                                 // $BC:ACC1  JSR $AE14

block_ACC4:
    KIT_BLOCK(0xBCACC4, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCACC4, 0x7E))); // $BC:ACC4  LDA $7E
    kit_and16(cpu, 0x0800);                                              // $BC:ACC6  AND #$0800
    if (kit_branch(cpu, 0xBCACC4, cpu->flag_z)) goto block_ACCE;         // $BC:ACC9  BEQ $ACCE

    KIT_BLOCK(0xBCACCB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCAE2E, 0xBCACCB);                                 // $BC:ACCB  JSR $AE2E

block_ACCE:
    KIT_BLOCK(0xBCACCE, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCACCE, 0x7E))); // $BC:ACCE  LDA $7E
    kit_and16(cpu, 0x0400);                                              // $BC:ACD0  AND #$0400
    if (kit_branch(cpu, 0xBCACCE, cpu->flag_z)) goto block_ACD8;         // $BC:ACD3  BEQ $ACD8

    KIT_BLOCK(0xBCACD5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCAE48, 0xBCACD5);                                 // $BC:ACD5  JSR $AE48

block_ACD8:
    KIT_BLOCK(0xBCACD8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBCACD8);                                                   // $BC:ACD8  RTL
}
