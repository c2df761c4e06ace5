// Fixed screen set-up: BG1 scroll 0, VRAM words $6C00-$6FFF cleared, register
// preset list 0, graphics upload list 0, 80 colours from $B9:A11C, general DMA
// and HDMA off in DmaEnableShadow and in MDMAEN/HDMAEN (one 16-bit store).
//
// Bytes reconstructed from the routine's steps and call sites.
//
// free bytes: none
// stated at: $B9:AC8E SEP
// stated at: $B9:AC9C REP
// stated at: $B9:AC9E LDA
// stated at: $B9:ACA1 JSR CODE_B999CA
// stated at: $B9:ACA4 block
// stated at: $B9:ACA4 LDA
// stated at: $B9:ACA7 JSR CODE_B9A4DC
// stated at: $B9:ACAA block
// stated at: $B9:ACAA LDA
// stated at: $B9:ACAD JSR GFX_ProcessUploadList
// stated at: $B9:ACB0 block
// stated at: $B9:ACB0 LDX
// stated at: $B9:ACB9 JSL Palette_DMAUploadFromBankB9
// stated at: $B9:ACBD block
// stated at: $B9:ACBD STZ
// stated at: $B9:ACC0 STZ
// stated at: $B9:ACC3 RTL
//
// precision: reconstructed
//
//   $B9:AC8E  E2 20        SEP #$20
//   $B9:AC90  9C 0D 21     STZ $210D
//   $B9:AC93  9C 0D 21     STZ $210D
//   $B9:AC96  9C 0E 21     STZ $210E
//   $B9:AC99  9C 0E 21     STZ $210E
//   $B9:AC9C  C2 20        REP #$20  // block
//   $B9:AC9E  A9 00 6C     LDA #$6C00
//   $B9:ACA1  20 CA 99     JSR $99CA
//   $B9:ACA4  A9 00 00     LDA #$0000
//   $B9:ACA7  20 DC A4     JSR $A4DC
//   $B9:ACAA  A9 00 00     LDA #$0000
//   $B9:ACAD  20 24 A9     JSR $A924
//   $B9:ACB0  A2 14 00     LDX #$0014
//   $B9:ACB3  A0 00 00     LDY #$0000
//   $B9:ACB6  A9 1C A1     LDA #$A11C
//   $B9:ACB9  22 F1 99 B9  JSL $B9:99F1
//   $B9:ACBD  9C 03 1B     STZ $1B03
//   $B9:ACC0  9C 0B 42     STZ $420B
//   $B9:ACC3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int ADDR_B9AC8E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("ADDR_B9AC8E_M0X0", 0xB9AC8E);

    KIT_BLOCK(0xB9AC8E, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0x9C, 0x9C, 0x9C}));
    kit_sep(cpu, 0x20);                                  // $B9:AC8E  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);               // $B9:AC90  STZ $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);               // $B9:AC93  STZ $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);               // $B9:AC96  STZ $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);               // $B9:AC99  STZ $210E

    KIT_BLOCK(0xB9AC9C, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_rep(cpu, 0x20);                                  // $B9:AC9C  REP #$20
    kit_lda16(cpu, 0x6C00);                              // $B9:AC9E  LDA #$6C00
    KIT_JSR(lbl::CODE_B999CA, 0xB9ACA1);                 // $B9:ACA1  JSR $99CA

    KIT_BLOCK(0xB9ACA4, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                              // $B9:ACA4  LDA #$0000
    KIT_JSR(lbl::CODE_B9A4DC, 0xB9ACA7);                 // $B9:ACA7  JSR $A4DC

    KIT_BLOCK(0xB9ACAA, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                              // $B9:ACAA  LDA #$0000
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB9ACAD);       // $B9:ACAD  JSR $A924

    KIT_BLOCK(0xB9ACB0, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0014);                    // $B9:ACB0  LDX #$0014
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:ACB3  LDY #$0000
    kit_lda16(cpu, 0xA11C);                              // $B9:ACB6  LDA #$A11C
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB9ACB9); // $B9:ACB9  JSL $B9:99F1

    KIT_BLOCK(0xB9ACBD, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B03), 0);              // $B9:ACBD  STZ $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), 0);              // $B9:ACC0  STZ $420B
    KIT_RTL(0xB9ACC3);                                   // $B9:ACC3  RTL
}
