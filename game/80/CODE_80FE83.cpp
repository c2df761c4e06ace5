// Number line: the first number (A, two digits with a leading 0) as two
// glyph cells, a one-tile gap, then the word at $7F:2097 as a hundreds cell
// (glyph 1, or skipped below 100), tens and units cells and a trailing mark,
// glyph 11 from 101 up and glyph 12 below. Divides by 10 with the hardware
// divider (CODE_80FED9) and draws with CODE_80FEE6. TextVramAddress ends 13
// higher; X = 10 and Y = the mark on return.
//
// Bytes reconstructed from the routine's steps; the block and call addresses
// fix the instruction lengths.
//
// free bytes: $80:FE95 $80:FEB9 $80:FEBB $6C direct page, not absolute $006C (shortest)
// free bytes: $80:FEB7 BRA, not JMP (shortest)
// extent: $80:FE83-$FED8, the routine's stated addresses (its RTS at $80:FED8), up to the next label CODE_80FED9
// stated at: $80:FE86 JSR CODE_80FED9
// stated at: $80:FE89 block
// stated at: $80:FE8C JSR CODE_80FEE6
// stated at: $80:FE8F block
// stated at: $80:FE92 JSR CODE_80FEE6
// stated at: $80:FE95 block
// stated at: $80:FE9E JSR CODE_80FED9
// stated at: $80:FEA1 block
// stated at: $80:FEA9 block
// stated at: $80:FEAC JSR CODE_80FEE6
// stated at: $80:FEAF block
// stated at: $80:FEB9 block
// stated at: $80:FEBD JSR CODE_80FEE6
// stated at: $80:FEC0 block
// stated at: $80:FEC3 JSR CODE_80FEE6
// stated at: $80:FEC6 block
// stated at: $80:FED2 block
// stated at: $80:FED5 JSR CODE_80FEE6
// stated at: $80:FED8 RTS
//
// precision: reconstructed
//
//   $80:FE83  A2 0A 00     LDX #$000A
//   $80:FE86  20 D9 FE     JSR $FED9
//   $80:FE89  AC 14 42     LDY $4214
//   $80:FE8C  20 E6 FE     JSR $FEE6
//   $80:FE8F  AC 16 42     LDY $4216
//   $80:FE92  20 E6 FE     JSR $FEE6
//   $80:FE95  E6 6C        INC $6C
//   $80:FE97  AF 97 20 7F  LDA $7F:2097
//   $80:FE9B  A2 0A 00     LDX #$000A
//   $80:FE9E  20 D9 FE     JSR $FED9
//   $80:FEA1  AC 14 42     LDY $4214
//   $80:FEA4  C0 0A 00     CPY #$000A
//   $80:FEA7  90 10        BCC $FEB9
//   $80:FEA9  A0 01 00     LDY #$0001
//   $80:FEAC  20 E6 FE     JSR $FEE6
//   $80:FEAF  AD 14 42     LDA $4214
//   $80:FEB2  38           SEC
//   $80:FEB3  E9 0A 00     SBC #$000A
//   $80:FEB6  A8           TAY
//   $80:FEB7  80 04        BRA $FEBD
//   $80:FEB9  E6 6C        INC $6C
//   $80:FEBB  E6 6C        INC $6C
//   $80:FEBD  20 E6 FE     JSR $FEE6
//   $80:FEC0  AC 16 42     LDY $4216
//   $80:FEC3  20 E6 FE     JSR $FEE6
//   $80:FEC6  A0 0B 00     LDY #$000B
//   $80:FEC9  AF 97 20 7F  LDA $7F:2097
//   $80:FECD  C9 65 00     CMP #$0065
//   $80:FED0  B0 03        BCS $FED5
//   $80:FED2  A0 0C 00     LDY #$000C
//   $80:FED5  20 E6 FE     JSR $FEE6
//   $80:FED8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FE83_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FE83_M0X0", 0x80FE83);

    KIT_BLOCK(0x80FE83, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x000A);                                           // $80:FE83  LDX #$000A
    KIT_JSR(lbl::CODE_80FED9, 0x80FE86);                              // $80:FE86  JSR $FED9

    KIT_BLOCK(0x80FE89, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));              // $80:FE89  LDY $4214
    KIT_JSR(lbl::CODE_80FEE6, 0x80FE8C);                              // $80:FE8C  JSR $FEE6

    KIT_BLOCK(0x80FE8F, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));              // $80:FE8F  LDY $4216
    KIT_JSR(lbl::CODE_80FEE6, 0x80FE92);                              // $80:FE92  JSR $FEE6

    KIT_BLOCK(0x80FE95, kit_cycles(kW16, kW16, {0xE6, 0xAF, 0xA2, 0x20}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FE95, 0x6C));          // $80:FE95  INC $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2097))); // $80:FE97  LDA $7F:2097
    kit_ldx16(cpu, 0x000A);                                           // $80:FE9B  LDX #$000A
    KIT_JSR(lbl::CODE_80FED9, 0x80FE9E);                              // $80:FE9E  JSR $FED9

    KIT_BLOCK(0x80FEA1, kit_cycles(kW16, kW16, {0xAC, 0xC0, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));    // $80:FEA1  LDY $4214
    kit_cpy16<kFlagC>(cpu, 0x000A);                                   // $80:FEA4  CPY #$000A
    if (kit_branch(cpu, 0x80FEA1, !cpu->flag_c)) goto block_FEB9;     // $80:FEA7  BCC $FEB9

    KIT_BLOCK(0x80FEA9, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x0001);                                           // $80:FEA9  LDY #$0001
    KIT_JSR(lbl::CODE_80FEE6, 0x80FEAC);                              // $80:FEAC  JSR $FEE6

    KIT_BLOCK(0x80FEAF, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xA8, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));    // $80:FEAF  LDA $4214
    kit_sec(cpu);                                                     // $80:FEB2  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x000A);                          // $80:FEB3  SBC #$000A
    kit_tay16(cpu);                                                   // $80:FEB6  TAY
    goto block_FEBD;                                                  // $80:FEB7  BRA $FEBD

block_FEB9:
    KIT_BLOCK(0x80FEB9, kit_cycles(kW16, kW16, {0xE6, 0xE6}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80FEB9, 0x6C));          // $80:FEB9  INC $6C
    kit_inc16(cpu, kit_dp_c(cpu, 0x80FEB9, 0x6C));                    // $80:FEBB  INC $6C

block_FEBD:
    KIT_BLOCK(0x80FEBD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80FEE6, 0x80FEBD);                              // $80:FEBD  JSR $FEE6

    KIT_BLOCK(0x80FEC0, kit_cycles(kW16, kW16, {0xAC, 0x20}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));              // $80:FEC0  LDY $4216
    KIT_JSR(lbl::CODE_80FEE6, 0x80FEC3);                              // $80:FEC3  JSR $FEE6

    KIT_BLOCK(0x80FEC6, kit_cycles(kW16, kW16, {0xA0, 0xAF, 0xC9, 0xB0}));
    kit_ldy16<kNoFlags>(cpu, 0x000B);                                 // $80:FEC6  LDY #$000B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2097))); // $80:FEC9  LDA $7F:2097
    kit_cmp16(cpu, 0x0065);                                           // $80:FECD  CMP #$0065
    if (kit_branch(cpu, 0x80FEC6, cpu->flag_c)) goto block_FED5;      // $80:FED0  BCS $FED5

    KIT_BLOCK(0x80FED2, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x000C);                                           // $80:FED2  LDY #$000C

block_FED5:
    KIT_BLOCK(0x80FED5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80FEE6, 0x80FED5);                              // $80:FED5  JSR $FEE6

    KIT_BLOCK(0x80FED8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80FED8);                                                // $80:FED8  RTS
}
