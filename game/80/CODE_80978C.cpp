// Gameplay frame routine with the player-tracking camera and second-layer
// streaming: joypads and the pause branch, scanner, sprite pass, camera,
// streaming, a spawn request while the word $1E23 is zero, OAM and HUD,
// element list, hidden OAM entries, parallax tables and the colour step; the
// palette-effects step's RTS ends the frame.
//
// stated at: $80:978C JSR CODE_80A257
// stated at: $80:9791 JSL CODE_BDF8A2
// stated at: $80:9795 JSL CODE_BF8000
// stated at: $80:9799 JSR CODE_80C263
// stated at: $80:979C JSL CODE_818CE7
// stated at: $80:97A0 LDA
// stated at: $80:97AC JSR OAM_BeginFrameAndDrawHUD
// stated at: $80:97AF JSL CODE_B8B503
// stated at: $80:97B3 JSR CODE_80A203
// stated at: $80:97B6 JSL HDMA_BuildParallaxScrollTables
// stated at: $80:97BA JSL CODE_B8852C
//
// precision: instruction
//
//   $80:978C  20 57 A2     JSR $A257
//   $80:978F  D0 F8        BNE $9789
//   $80:9791  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9795  22 00 80 BF  JSL $BF:8000
//   $80:9799  20 63 C2     JSR $C263
//   $80:979C  22 E7 8C 81  JSL $81:8CE7
//   $80:97A0  AD 23 1E     LDA $1E23
//   $80:97A3  D0 07        BNE $97AC
//   $80:97A5  A0 CD 8C     LDY #$8CCD
//   $80:97A8  22 1C 80 B5  JSL $B5:801C
//   $80:97AC  20 50 A1     JSR $A150
//   $80:97AF  22 03 B5 B8  JSL $B8:B503
//   $80:97B3  20 03 A2     JSR $A203
//   $80:97B6  22 89 94 81  JSL $81:9489
//   $80:97BA  22 2C 85 B8  JSL $B8:852C
//   $80:97BE  4C BA AF     JMP $AFBA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80978C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80978C_M0X0", 0x80978C);

    KIT_BLOCK(0x80978C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x80978C);                                 // $80:978C  JSR $A257

    KIT_BLOCK(0x80978F, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x80978F, !cpu->flag_z)) KIT_JMP(lbl::CODE_809789, 0x80978F); // $80:978F  BNE $9789

    KIT_BLOCK(0x809791, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809791);                                 // $80:9791  JSL $BD:F8A2

    KIT_BLOCK(0x809795, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809795);                                 // $80:9795  JSL $BF:8000

    KIT_BLOCK(0x809799, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C263, 0x809799);                                 // $80:9799  JSR $C263

    KIT_BLOCK(0x80979C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818CE7, 0x80979C);                                 // $80:979C  JSL $81:8CE7

    KIT_BLOCK(0x8097A0, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E23)));                 // $80:97A0  LDA $1E23
    if (kit_branch(cpu, 0x8097A0, !cpu->flag_z)) goto block_97AC;        // $80:97A3  BNE $97AC

    KIT_BLOCK(0x8097A5, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8CCD);                                              // $80:97A5  LDY #$8CCD
    KIT_JSL(lbl::CODE_B5801C, 0x8097A8);                                 // $80:97A8  JSL $B5:801C

block_97AC:
    KIT_BLOCK(0x8097AC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x8097AC);                    // $80:97AC  JSR $A150

    KIT_BLOCK(0x8097AF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x8097AF);                                 // $80:97AF  JSL $B8:B503

    KIT_BLOCK(0x8097B3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x8097B3);                                 // $80:97B3  JSR $A203

    KIT_BLOCK(0x8097B6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::HDMA_BuildParallaxScrollTables, 0x8097B6);              // $80:97B6  JSL $81:9489

    KIT_BLOCK(0x8097BA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8852C, 0x8097BA);                                 // $80:97BA  JSL $B8:852C

    KIT_BLOCK(0x8097BE, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x8097BE);                                 // $80:97BE  JMP $AFBA
}
