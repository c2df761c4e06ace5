// State 4 of the minigame barrel, the blink: the display's countdown $1105 - 1; negative ends the
// phase (state + 1, the frame as it is); bit 3 set hides the item (frame 0); otherwise the saved
// frame is shown, with sound $21 (Sound_QueueSFX_Far) when the low four bits are 0. Without a
// display the barrel's own $1105 counts down and its end plays sound $26 (Sound_QueueSFX_Alt_Far)
// with the state + 1. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D409) fixes their length.
// free bytes: $B6:D3D7-$D3D9 BIT #$0008 for the step's bit test (mnemonic)
// free bytes: $B6:D3E0-$D3E2 AND #$0007 for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:D3CA  BE E9 13     LDX $13E9,Y
//   $B6:D3CD  F0 29        BEQ $D3F8
//   $B6:D3CF  DE 05 11     DEC $1105,X
//   $B6:D3D2  30 1F        BMI $D3F3
//   $B6:D3D4  BD 05 11     LDA $1105,X
//   $B6:D3D7  89 08 00     BIT #$0008
//   $B6:D3DA  F0 04        BEQ $D3E0
//   $B6:D3DC  9E 11 0D     STZ $0D11,X
//   $B6:D3DF  6B           RTL
//   $B6:D3E0  29 07 00     AND #$0007
//   $B6:D3E3  D0 07        BNE $D3EC
//   $B6:D3E5  A9 21 00     LDA #$0021
//   $B6:D3E8  22 09 FB BF  JSL $BF:FB09
//   $B6:D3EC  BD F9 14     LDA $14F9,X
//   $B6:D3EF  9D 11 0D     STA $0D11,X
//   $B6:D3F2  6B           RTL
//   $B6:D3F3  BB           TYX
//   $B6:D3F4  FE 29 10     INC $1029,X
//   $B6:D3F7  6B           RTL
//   $B6:D3F8  BB           TYX
//   $B6:D3F9  DE 05 11     DEC $1105,X
//   $B6:D3FC  10 0A        BPL $D408
//   $B6:D3FE  FE 29 10     INC $1029,X
//   $B6:D401  A9 26 00     LDA #$0026
//   $B6:D404  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D408  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D3CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D3CA_M0X0", 0xB6D3CA);

    KIT_BLOCK(0xB6D3CA, kit_cycles(kW16, kW16, {0xBE, 0xF0}));
    kit_ldx16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D3CA, 0x13E9))); // $B6:D3CA  LDX $13E9,Y
    if (kit_branch(cpu, 0xB6D3CA, cpu->flag_z)) goto block_D3F8;         // $B6:D3CD  BEQ $D3F8

    KIT_BLOCK(0xB6D3CF, kit_cycles(kW16, kW16, {0xDE, 0x30}));
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x1105));                      // $B6:D3CF  DEC $1105,X
    if (kit_branch(cpu, 0xB6D3CF, cpu->flag_n)) goto block_D3F3;         // $B6:D3D2  BMI $D3F3

    KIT_BLOCK(0xB6D3D4, kit_cycles(kW16, kW16, {0xBD, 0x89, 0xF0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D3D4, 0x1105))); // $B6:D3D4  LDA $1105,X
    kit_bit_imm16(cpu, 0x0008);                                          // $B6:D3D7  BIT #$0008
    if (kit_branch(cpu, 0xB6D3D4, cpu->flag_z)) goto block_D3E0;         // $B6:D3DA  BEQ $D3E0

    KIT_BLOCK(0xB6D3DC, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B6:D3DC  STZ $0D11,X
    KIT_RTL(0xB6D3DF);                                                   // $B6:D3DF  RTL

block_D3E0:
    KIT_BLOCK(0xB6D3E0, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x0007);                                      // $B6:D3E0  AND #$0007
    if (kit_branch(cpu, 0xB6D3E0, !cpu->flag_z)) goto block_D3EC;        // $B6:D3E3  BNE $D3EC

    KIT_BLOCK(0xB6D3E5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B6:D3E5  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D3E8);                          // $B6:D3E8  JSL $BF:FB09

block_D3EC:
    KIT_BLOCK(0xB6D3EC, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D3EC, 0x14F9)));  // $B6:D3EC  LDA $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:D3EF  STA $0D11,X
    KIT_RTL(0xB6D3F2);                                                   // $B6:D3F2  RTL

block_D3F3:
    KIT_BLOCK(0xB6D3F3, kit_cycles(kW16, kW16, {0xBB, 0xFE, 0x6B}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D3F3  TYX
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D3F4  INC $1029,X
    KIT_RTL(0xB6D3F7);                                                   // $B6:D3F7  RTL

block_D3F8:
    KIT_BLOCK(0xB6D3F8, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D3F8  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1105));                              // $B6:D3F9  DEC $1105,X
    if (kit_branch(cpu, 0xB6D3F8, !cpu->flag_n)) goto block_D408;        // $B6:D3FC  BPL $D408

    KIT_BLOCK(0xB6D3FE, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:D3FE  INC $1029,X
    kit_lda16(cpu, 0x0026);                                              // $B6:D401  LDA #$0026
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6D404);                      // $B6:D404  JSL $BF:FAF6

block_D408:
    KIT_BLOCK(0xB6D408, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D408);                                                   // $B6:D408  RTL
}
