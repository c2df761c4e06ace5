// Hero figure slots of the text and picture screens: the sprite slots at
// offsets 0 and 2 get the display words of the two heroes' figures. Slot 0
// shows look A ($1105 = $0032, graphics $2800) when ActiveHeroSelector is 1,
// else look B ($0034, $2A40), and slot 2 the other look; slot 2 gets its
// sprite type (4) only when bit 0 of GameStateFlags is set. In a two-player
// game with ActivePlayer not zero, sprite colours $C0-$DF are reloaded from
// $B9:BBC3.
//
// Bytes reconstructed from the routine's steps (each store an LDA of the
// constant and a word store; bit 0 tested by AND #$0001); the palette call
// at $80:EE39 and the RTS at $80:EE3D fix every instruction length. The order of
// the three register loads before the call is not fixed by them.
//
// free bytes: $80:EE25 $42 direct page, not absolute $0042 (shortest)
// free bytes: $80:EE2C $44 direct page, not absolute $0044 (shortest)
// stated at: $80:EE39 JSL Palette_DMAUploadFromBankB9
// stated at: $80:EE3D RTS
//
// precision: reconstructed
//
//   $80:EDCD  A9 00 01     LDA #$0100
//   $80:EDD0  8D 8D 0B     STA $0B8D
//   $80:EDD3  A9 00 01     LDA #$0100
//   $80:EDD6  8D 8F 0B     STA $0B8F
//   $80:EDD9  A9 32 00     LDA #$0032
//   $80:EDDC  8D 05 11     STA $1105
//   $80:EDDF  A9 04 00     LDA #$0004
//   $80:EDE2  8D 45 0D     STA $0D45
//   $80:EDE5  A9 00 28     LDA #$2800
//   $80:EDE8  8D 69 0C     STA $0C69
//   $80:EDEB  AD 79 05     LDA $0579
//   $80:EDEE  29 01 00     AND #$0001
//   $80:EDF1  F0 12        BEQ $EE05
//   $80:EDF3  A9 34 00     LDA #$0034
//   $80:EDF6  8D 07 11     STA $1107
//   $80:EDF9  A9 04 00     LDA #$0004
//   $80:EDFC  8D 47 0D     STA $0D47
//   $80:EDFF  A9 40 2A     LDA #$2A40
//   $80:EE02  8D 6B 0C     STA $0C6B
//   $80:EE05  AD 6F 05     LDA $056F
//   $80:EE08  C9 01 00     CMP #$0001
//   $80:EE0B  F0 18        BEQ $EE25
//   $80:EE0D  A9 34 00     LDA #$0034
//   $80:EE10  8D 05 11     STA $1105
//   $80:EE13  A9 40 2A     LDA #$2A40
//   $80:EE16  8D 69 0C     STA $0C69
//   $80:EE19  A9 32 00     LDA #$0032
//   $80:EE1C  8D 07 11     STA $1107
//   $80:EE1F  A9 00 28     LDA #$2800
//   $80:EE22  8D 6B 0C     STA $0C6B
//   $80:EE25  A5 42        LDA $42
//   $80:EE27  C9 02 00     CMP #$0002
//   $80:EE2A  D0 11        BNE $EE3D
//   $80:EE2C  A5 44        LDA $44
//   $80:EE2E  F0 0D        BEQ $EE3D
//   $80:EE30  A9 C3 BB     LDA #$BBC3
//   $80:EE33  A0 C0 00     LDY #$00C0
//   $80:EE36  A2 08 00     LDX #$0008
//   $80:EE39  22 F1 99 B9  JSL $B9:99F1
//   $80:EE3D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80EDCD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80EDCD_M0X0", 0x80EDCD);

    KIT_BLOCK(0x80EDCD, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:EDCD  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B8D), cpu->a);                         // $80:EDD0  STA $0B8D
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:EDD3  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B8F), cpu->a);                         // $80:EDD6  STA $0B8F
    kit_lda16<kNoFlags>(cpu, 0x0032);                                    // $80:EDD9  LDA #$0032
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:EDDC  STA $1105
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:EDDF  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D45), cpu->a);                         // $80:EDE2  STA $0D45
    kit_lda16<kNoFlags>(cpu, 0x2800);                                    // $80:EDE5  LDA #$2800
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $80:EDE8  STA $0C69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:EDEB  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:EDEE  AND #$0001
    if (kit_branch(cpu, 0x80EDCD, cpu->flag_z)) goto block_EE05;         // $80:EDF1  BEQ $EE05

    KIT_BLOCK(0x80EDF3, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0034);                                    // $80:EDF3  LDA #$0034
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:EDF6  STA $1107
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:EDF9  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D47), cpu->a);                         // $80:EDFC  STA $0D47
    kit_lda16<kNoFlags>(cpu, 0x2A40);                                    // $80:EDFF  LDA #$2A40
    kit_wr16(cpu, kit_abs(cpu, 0x0C6B), cpu->a);                         // $80:EE02  STA $0C6B

block_EE05:
    KIT_BLOCK(0x80EE05, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $80:EE05  LDA $056F
    kit_cmp16<kFlagZ>(cpu, 0x0001);                                      // $80:EE08  CMP #$0001
    if (kit_branch(cpu, 0x80EE05, cpu->flag_z)) goto block_EE25;         // $80:EE0B  BEQ $EE25

    KIT_BLOCK(0x80EE0D, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0034);                                    // $80:EE0D  LDA #$0034
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:EE10  STA $1105
    kit_lda16<kNoFlags>(cpu, 0x2A40);                                    // $80:EE13  LDA #$2A40
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $80:EE16  STA $0C69
    kit_lda16<kNoFlags>(cpu, 0x0032);                                    // $80:EE19  LDA #$0032
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:EE1C  STA $1107
    kit_lda16<kNoFlags>(cpu, 0x2800);                                    // $80:EE1F  LDA #$2800
    kit_wr16(cpu, kit_abs(cpu, 0x0C6B), cpu->a);                         // $80:EE22  STA $0C6B

block_EE25:
    KIT_BLOCK(0x80EE25, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80EE25, 0x42))); // $80:EE25  LDA $42
    kit_cmp16(cpu, 0x0002);                                              // $80:EE27  CMP #$0002
    if (kit_branch(cpu, 0x80EE25, !cpu->flag_z)) goto block_EE3D;        // $80:EE2A  BNE $EE3D

    KIT_BLOCK(0x80EE2C, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80EE2C, 0x44)));        // $80:EE2C  LDA $44
    if (kit_branch(cpu, 0x80EE2C, cpu->flag_z)) goto block_EE3D;         // $80:EE2E  BEQ $EE3D

    KIT_BLOCK(0x80EE30, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xBBC3);                                    // $80:EE30  LDA #$BBC3
    kit_ldy16<kNoFlags>(cpu, 0x00C0);                                    // $80:EE33  LDY #$00C0
    kit_ldx16(cpu, 0x0008);                                              // $80:EE36  LDX #$0008
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80EE39);                 // $80:EE39  JSL $B9:99F1

block_EE3D:
    KIT_BLOCK(0x80EE3D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80EE3D);                                                   // $80:EE3D  RTS
}
