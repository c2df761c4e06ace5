// State 0 of the credits controller (one frame): clears the caption line,
// level and step, puts both hero slots into their state 12 with frame 0,
// points the slot at the first spawn record ($81:D9FA) with its frame
// counter 0 and moves it to state 1 (incremented, not set). Then it asks
// `CODE_BDF1F0` for the caption palette ($849B in DP $8C): from the palette
// field p x $200 it derives the caption attribute 2p + 1 ($7F:36BB) and the
// CGRAM index $81 + 16p ($7F:36BD), frees the sprite VRAM blocks 0 to 12
// and marks 13 to 15, the caption font's, with the $FFFE the loop leaves.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call site fix the instruction lengths.
//
// free bytes: $81:D49F $8C direct page, not absolute $008C (shortest)
// stated at: $81:D471 block
// stated at: $81:D4A1 JSL CODE_BDF1F0
// stated at: $81:D4A5 block
// stated at: $81:D4BD block
// stated at: $81:D4C4 block
// stated at: $81:D4CD RTL
//
// precision: reconstructed
//
//   $81:D471  BB           TYX
//   $81:D472  A9 00 00     LDA #$0000
//   $81:D475  8F B5 36 7F  STA $7F:36B5
//   $81:D479  8F B7 36 7F  STA $7F:36B7
//   $81:D47D  8F B9 36 7F  STA $7F:36B9
//   $81:D481  A0 0C 00     LDY #$000C
//   $81:D484  8C 2B 10     STY $102B
//   $81:D487  9C 13 0D     STZ $0D13
//   $81:D48A  8C 2D 10     STY $102D
//   $81:D48D  9C 15 0D     STZ $0D15
//   $81:D490  A9 FA D9     LDA #$D9FA
//   $81:D493  9D 6D 11     STA $116D,X
//   $81:D496  9E 75 13     STZ $1375,X
//   $81:D499  FE 29 10     INC $1029,X
//   $81:D49C  A9 9B 84     LDA #$849B
//   $81:D49F  85 8C        STA $8C
//   $81:D4A1  22 F0 F1 BD  JSL $BD:F1F0
//   $81:D4A5  09 00 01     ORA #$0100
//   $81:D4A8  EB           XBA
//   $81:D4A9  8F BB 36 7F  STA $7F:36BB
//   $81:D4AD  29 0E 00     AND #$000E
//   $81:D4B0  0A           ASL A
//   $81:D4B1  0A           ASL A
//   $81:D4B2  0A           ASL A
//   $81:D4B3  09 81 00     ORA #$0081
//   $81:D4B6  8F BD 36 7F  STA $7F:36BD
//   $81:D4BA  A2 18 00     LDX #$0018
//   $81:D4BD  9E 6F 1A     STZ $1A6F,X
//   $81:D4C0  CA           DEX
//   $81:D4C1  CA           DEX
//   $81:D4C2  10 F9        BPL $D4BD
//   $81:D4C4  8E 89 1A     STX $1A89
//   $81:D4C7  8E 8B 1A     STX $1A8B
//   $81:D4CA  8E 8D 1A     STX $1A8D
//   $81:D4CD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D471_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D471_M0X0", 0x81D471);

    KIT_BLOCK(0x81D471, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x8F, 0x8F, 0x8F, 0xA0, 0x8C, 0x9C, 0x8C, 0x9C, 0xA9, 0x9D, 0x9E, 0xFE, 0xA9, 0x85, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                     // $81:D471  TYX
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $81:D472  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7F36B5), cpu->a);               // $81:D475  STA $7F:36B5
    kit_wr16(cpu, kit_long(cpu, 0x7F36B7), cpu->a);               // $81:D479  STA $7F:36B7
    kit_wr16(cpu, kit_long(cpu, 0x7F36B9), cpu->a);               // $81:D47D  STA $7F:36B9
    kit_ldy16<kNoFlags>(cpu, 0x000C);                             // $81:D481  LDY #$000C
    kit_wr16(cpu, kit_abs(cpu, 0x102B), cpu->y);                  // $81:D484  STY $102B
    kit_wr16(cpu, kit_abs(cpu, 0x0D13), 0);                       // $81:D487  STZ $0D13
    kit_wr16(cpu, kit_abs(cpu, 0x102D), cpu->y);                  // $81:D48A  STY $102D
    kit_wr16(cpu, kit_abs(cpu, 0x0D15), 0);                       // $81:D48D  STZ $0D15
    kit_lda16<kNoFlags>(cpu, 0xD9FA);                             // $81:D490  LDA #$D9FA
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                // $81:D493  STA $116D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                     // $81:D496  STZ $1375,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));             // $81:D499  INC $1029,X
    kit_lda16(cpu, 0x849B);                                       // $81:D49C  LDA #$849B
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D471, 0x8C), cpu->a);         // $81:D49F  STA $8C
    KIT_JSL(lbl::CODE_BDF1F0, 0x81D4A1);                          // $81:D4A1  JSL $BD:F1F0

    KIT_BLOCK(0x81D4A5, kit_cycles(kW16, kW16, {0x09, 0xEB, 0x8F, 0x29, 0x0A, 0x0A, 0x0A, 0x09, 0x8F, 0xA2}));
    kit_ora16<kNoFlags>(cpu, 0x0100);                             // $81:D4A5  ORA #$0100
    kit_xba<kNoFlags>(cpu);                                       // $81:D4A8  XBA
    kit_wr16(cpu, kit_long(cpu, 0x7F36BB), cpu->a);               // $81:D4A9  STA $7F:36BB
    kit_and16<kNoFlags>(cpu, 0x000E);                             // $81:D4AD  AND #$000E
    kit_asl_a16<kNoFlags>(cpu);                                   // $81:D4B0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $81:D4B1  ASL A
    kit_asl_a16<kFlagC>(cpu);                                     // $81:D4B2  ASL A
    kit_ora16<kNoFlags>(cpu, 0x0081);                             // $81:D4B3  ORA #$0081
    kit_wr16(cpu, kit_long(cpu, 0x7F36BD), cpu->a);               // $81:D4B6  STA $7F:36BD
    kit_ldx16<kNoFlags>(cpu, 0x0018);                             // $81:D4BA  LDX #$0018

block_D4BD:
    KIT_BLOCK(0x81D4BD, kit_cycles(kW16, kW16, {0x9E, 0xCA, 0xCA, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A6F), 0);                     // $81:D4BD  STZ $1A6F,X
    kit_dex16<kNoFlags>(cpu);                                     // $81:D4C0  DEX
    kit_dex16(cpu);                                               // $81:D4C1  DEX
    if (kit_branch(cpu, 0x81D4BD, !cpu->flag_n)) goto block_D4BD; // $81:D4C2  BPL $D4BD

    KIT_BLOCK(0x81D4C4, kit_cycles(kW16, kW16, {0x8E, 0x8E, 0x8E, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A89), cpu->x);                  // $81:D4C4  STX $1A89
    kit_wr16(cpu, kit_abs(cpu, 0x1A8B), cpu->x);                  // $81:D4C7  STX $1A8B
    kit_wr16(cpu, kit_abs(cpu, 0x1A8D), cpu->x);                  // $81:D4CA  STX $1A8D
    KIT_RTL(0x81D4CD);                                            // $81:D4CD  RTL
}
