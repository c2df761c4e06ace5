// Level frame routine: joypads and the pause branch, scanner, sprite pass,
// the camera update when bit 5 of LevelFlags is set (else the player-tracking
// camera), second-layer streaming, OAM and HUD, list and element steps,
// hidden OAM entries and the palette scaling step; palette effects end the
// frame.
// extent: $80:992F-$9963, the routine's stated addresses, up to the next label CODE_809964
// stated at: $80:992F JSR CODE_80A257
// stated at: $80:9932 BNE
// stated at: $80:9934 JSL CODE_BDF8A2
// stated at: $80:9938 JSL CODE_BF8000
// stated at: $80:993C LDA
// stated at: $80:993F AND
// stated at: $80:9942 BEQ
// stated at: $80:9944 JSR CODE_809BEC
// stated at: $80:9947 BRA $994C
// stated at: $80:9949 JSR CODE_80C47B
// stated at: $80:994C JSL CODE_818CE7
// stated at: $80:9950 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:9953 JSR CODE_80A7BE
// stated at: $80:9956 JSL CODE_B8B503
// stated at: $80:995A JSR CODE_80A203
// stated at: $80:995D JSL CODE_81CDED
// stated at: $80:9961 JMP CODE_80AFBA
//
// precision: instruction
//
//   $80:992F  20 57 A2     JSR $A257
//   $80:9932  D0 F8        BNE $992C
//   $80:9934  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9938  22 00 80 BF  JSL $BF:8000
//   $80:993C  AD 15 1E     LDA $1E15
//   $80:993F  29 20 00     AND #$0020
//   $80:9942  F0 05        BEQ $9949
//   $80:9944  20 EC 9B     JSR $9BEC
//   $80:9947  80 03        BRA $994C
//   $80:9949  20 7B C4     JSR $C47B
//   $80:994C  22 E7 8C 81  JSL $81:8CE7
//   $80:9950  20 50 A1     JSR $A150
//   $80:9953  20 BE A7     JSR $A7BE
//   $80:9956  22 03 B5 B8  JSL $B8:B503
//   $80:995A  20 03 A2     JSR $A203
//   $80:995D  22 ED CD 81  JSL $81:CDED
//   $80:9961  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80992F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80992F_M0X0", 0x80992F);

    KIT_BLOCK(0x80992F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x80992F);                                 // $80:992F  JSR $A257

    KIT_BLOCK(0x809932, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809932, !cpu->flag_z)) KIT_JMP(lbl::CODE_80992C, 0x809932); // $80:9932  BNE $992C

    KIT_BLOCK(0x809934, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809934);                                 // $80:9934  JSL $BD:F8A2

    KIT_BLOCK(0x809938, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809938);                                 // $80:9938  JSL $BF:8000

    KIT_BLOCK(0x80993C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:993C  LDA $1E15
    kit_and16(cpu, 0x0020);                                              // $80:993F  AND #$0020
    if (kit_branch(cpu, 0x80993C, cpu->flag_z)) goto block_9949;         // $80:9942  BEQ $9949

    KIT_BLOCK(0x809944, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809944);                                 // $80:9944  JSR $9BEC

    KIT_BLOCK(0x809947, kit_cycles(kW16, kW16, {0x80}));
    goto block_994C;                                                     // $80:9947  BRA $994C

block_9949:
    KIT_BLOCK(0x809949, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C47B, 0x809949);                                 // $80:9949  JSR $C47B

block_994C:
    KIT_BLOCK(0x80994C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818CE7, 0x80994C);                                 // $80:994C  JSL $81:8CE7

    KIT_BLOCK(0x809950, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809950);                    // $80:9950  JSR $A150

    KIT_BLOCK(0x809953, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x809953);                                 // $80:9953  JSR $A7BE

    KIT_BLOCK(0x809956, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809956);                                 // $80:9956  JSL $B8:B503

    KIT_BLOCK(0x80995A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x80995A);                                 // $80:995A  JSR $A203

    KIT_BLOCK(0x80995D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CDED, 0x80995D);                                 // $80:995D  JSL $81:CDED

    KIT_BLOCK(0x809961, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x809961);                                 // $80:9961  JMP $AFBA
}
