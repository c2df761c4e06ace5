// Gameplay frame routine without a fade step: joypads and the pause branch,
// scanner, sprite pass, camera, streaming, the per-line window around a
// sprite while bit 2 of LevelFlags is set, OAM and HUD, element list, hidden
// OAM entries and palette effects; the raster step's RTS ends the frame.
//
// stated at: $80:9756 JSR CODE_80A257
// stated at: $80:975B JSL CODE_BDF8A2
// stated at: $80:975F JSL CODE_BF8000
// stated at: $80:9763 JSR CODE_809BEC
// stated at: $80:9766 JSL CODE_818B60
// stated at: $80:976A LDA
// stated at: $80:9772 JSL CODE_819370
// stated at: $80:9776 JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:9779 JSR CODE_80A7BE
// stated at: $80:977C JSL CODE_B8B503
// stated at: $80:9780 JSR CODE_80A203
// stated at: $80:9783 JSR CODE_80AFBA
// stated at: $80:9786 JMP
//
// precision: instruction
//
//   $80:9756  20 57 A2     JSR $A257
//   $80:9759  D0 F8        BNE $9753
//   $80:975B  22 A2 F8 BD  JSL $BD:F8A2
//   $80:975F  22 00 80 BF  JSL $BF:8000
//   $80:9763  20 EC 9B     JSR $9BEC
//   $80:9766  22 60 8B 81  JSL $81:8B60
//   $80:976A  AD 15 1E     LDA $1E15
//   $80:976D  29 04 00     AND #$0004
//   $80:9770  F0 04        BEQ $9776
//   $80:9772  22 70 93 81  JSL $81:9370
//   $80:9776  20 50 A1     JSR $A150
//   $80:9779  20 BE A7     JSR $A7BE
//   $80:977C  22 03 B5 B8  JSL $B8:B503
//   $80:9780  20 03 A2     JSR $A203
//   $80:9783  20 BA AF     JSR $AFBA
//   $80:9786  4C 88 B7     JMP $B788
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809756_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809756_M0X0", 0x809756);

    KIT_BLOCK(0x809756, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809756);                                 // $80:9756  JSR $A257

    KIT_BLOCK(0x809759, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x809759, !cpu->flag_z)) KIT_JMP(lbl::CODE_809753, 0x809759); // $80:9759  BNE $9753

    KIT_BLOCK(0x80975B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x80975B);                                 // $80:975B  JSL $BD:F8A2

    KIT_BLOCK(0x80975F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x80975F);                                 // $80:975F  JSL $BF:8000

    KIT_BLOCK(0x809763, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809763);                                 // $80:9763  JSR $9BEC

    KIT_BLOCK(0x809766, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818B60, 0x809766);                                 // $80:9766  JSL $81:8B60

    KIT_BLOCK(0x80976A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:976A  LDA $1E15
    kit_and16(cpu, 0x0004);                                              // $80:976D  AND #$0004
    if (kit_branch(cpu, 0x80976A, cpu->flag_z)) goto block_9776;         // $80:9770  BEQ $9776

    KIT_BLOCK(0x809772, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819370, 0x809772);                                 // $80:9772  JSL $81:9370

block_9776:
    KIT_BLOCK(0x809776, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809776);                    // $80:9776  JSR $A150

    KIT_BLOCK(0x809779, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A7BE, 0x809779);                                 // $80:9779  JSR $A7BE

    KIT_BLOCK(0x80977C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x80977C);                                 // $80:977C  JSL $B8:B503

    KIT_BLOCK(0x809780, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x809780);                                 // $80:9780  JSR $A203

    KIT_BLOCK(0x809783, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFBA, 0x809783);                                 // $80:9783  JSR $AFBA

    KIT_BLOCK(0x809786, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80B788, 0x809786);                                 // $80:9786  JMP $B788
}
