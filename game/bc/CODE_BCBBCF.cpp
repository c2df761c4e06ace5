// Restores the saved used bits of entries 0-127 (PlacementUsedCopy to
// $1A2B-$1A3A) and rebuilds all 256 PlacementFlags bytes from the 32 copy
// bytes, most significant bit first (entry 8k + j from bit 7 - j of copy
// byte k), with 8-bit registers: each copy byte is rotated out through the
// carry, so only the first rotation takes the carry the routine was entered
// with, and the copy is left 0 (copy byte 0 $80 after an entry with the
// carry set). The bytes are reconstructed from the routine's steps.
//
// free bytes: $BC:BBD2 BRA, not JMP (shortest)
// stated at: $BC:BBCF block
// stated at: $BC:BBD4 block
// stated at: $BC:BBDA block
// stated at: $BC:BBDE block
// stated at: $BC:BBE4 block
// stated at: $BC:BC34 block
// stated at: $BC:BC36 RTL
//
// precision: reconstructed
//
//   $BC:BBCF  A2 10 00     LDX #$0010  // cycles 6
//   $BC:BBD2  80 06        BRA $BBDA
//   $BC:BBD4  BD 39 05     LDA $0539,X  // cycles 11
//   $BC:BBD7  9D 2B 1A     STA $1A2B,X
//   $BC:BBDA  CA           DEX  // cycles 6
//   $BC:BBDB  CA           DEX
//   $BC:BBDC  10 F6        BPL $BBD4
//   $BC:BBDE  A2 00 00     LDX #$0000  // cycles 8
//   $BC:BBE1  9B           TXY
//   $BC:BBE2  E2 30        SEP #$30
//   $BC:BBE4  A9 00        LDA #$00  // cycles 140
//   $BC:BBE6  3E 39 05     ROL $0539,X
//   $BC:BBE9  2A           ROL A
//   $BC:BBEA  99 2B 19     STA $192B,Y
//   $BC:BBED  A9 00        LDA #$00
//   $BC:BBEF  3E 39 05     ROL $0539,X
//   $BC:BBF2  2A           ROL A
//   $BC:BBF3  99 2C 19     STA $192C,Y
//   $BC:BBF6  A9 00        LDA #$00
//   $BC:BBF8  3E 39 05     ROL $0539,X
//   $BC:BBFB  2A           ROL A
//   $BC:BBFC  99 2D 19     STA $192D,Y
//   $BC:BBFF  A9 00        LDA #$00
//   $BC:BC01  3E 39 05     ROL $0539,X
//   $BC:BC04  2A           ROL A
//   $BC:BC05  99 2E 19     STA $192E,Y
//   $BC:BC08  A9 00        LDA #$00
//   $BC:BC0A  3E 39 05     ROL $0539,X
//   $BC:BC0D  2A           ROL A
//   $BC:BC0E  99 2F 19     STA $192F,Y
//   $BC:BC11  A9 00        LDA #$00
//   $BC:BC13  3E 39 05     ROL $0539,X
//   $BC:BC16  2A           ROL A
//   $BC:BC17  99 30 19     STA $1930,Y
//   $BC:BC1A  A9 00        LDA #$00
//   $BC:BC1C  3E 39 05     ROL $0539,X
//   $BC:BC1F  2A           ROL A
//   $BC:BC20  99 31 19     STA $1931,Y
//   $BC:BC23  A9 00        LDA #$00
//   $BC:BC25  3E 39 05     ROL $0539,X
//   $BC:BC28  2A           ROL A
//   $BC:BC29  99 32 19     STA $1932,Y
//   $BC:BC2C  E8           INX
//   $BC:BC2D  98           TYA
//   $BC:BC2E  18           CLC
//   $BC:BC2F  69 08        ADC #$08
//   $BC:BC31  A8           TAY
//   $BC:BC32  D0 B0        BNE $BBE4
//   $BC:BC34  C2 30        REP #$30  // cycles 9
//   $BC:BC36  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBBCF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBBCF_M0X0", 0xBCBBCF);

    KIT_BLOCK(0xBCBBCF, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0010);                                              // $BC:BBCF  LDX #$0010
    goto block_BBDA;                                                     // $BC:BBD2  BRA $BBDA

block_BBD4:
    KIT_BLOCK(0xBCBBD4, kit_cycles(kW16, kW16, {0xBD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCBBD4, 0x0539))); // $BC:BBD4  LDA $0539,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1A2B), cpu->a);                       // $BC:BBD7  STA $1A2B,X

block_BBDA:
    KIT_BLOCK(0xBCBBDA, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16<kNoFlags>(cpu);                                            // $BC:BBDA  DEX
    kit_dex16<kFlagN>(cpu);                                              // $BC:BBDB  DEX
    if (kit_branch(cpu, 0xBCBBDA, !cpu->flag_n)) goto block_BBD4;        // $BC:BBDC  BPL $BBD4

    KIT_BLOCK(0xBCBBDE, kit_cycles(kW16, kW16, {0xA2, 0x9B, 0xE2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $BC:BBDE  LDX #$0000
    kit_txy16(cpu);                                                      // $BC:BBE1  TXY
    kit_sep(cpu, 0x30);                                                  // $BC:BBE2  SEP #$30

block_BBE4:
    KIT_BLOCK(0xBCBBE4, kit_cycles(kW8, kW8, {0xA9, 0x3E, 0x2A, 0x99, 0xA9, 0x3E, 0x2A, 0x99, 0xA9, 0x3E, 0x2A, 0x99, 0xA9, 0x3E, 0x2A, 0x99, 0xA9, 0x3E, 0x2A, 0x99, 0xA9, 0x3E, 0x2A, 0x99, 0xA9, 0x3E, 0x2A, 0x99, 0xA9, 0x3E, 0x2A, 0x99, 0xE8, 0x98, 0x18, 0x69, 0xA8, 0xD0}));
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BBE4  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BBE6  ROL $0539,X
    kit_rol_a8<kFlagC>(cpu);                                             // $BC:BBE9  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x192B), cpu->a);                        // $BC:BBEA  STA $192B,Y
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BBED  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BBEF  ROL $0539,X
    kit_rol_a8<kFlagC>(cpu);                                             // $BC:BBF2  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x192C), cpu->a);                        // $BC:BBF3  STA $192C,Y
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BBF6  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BBF8  ROL $0539,X
    kit_rol_a8<kFlagC>(cpu);                                             // $BC:BBFB  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x192D), cpu->a);                        // $BC:BBFC  STA $192D,Y
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BBFF  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BC01  ROL $0539,X
    kit_rol_a8<kFlagC>(cpu);                                             // $BC:BC04  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x192E), cpu->a);                        // $BC:BC05  STA $192E,Y
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BC08  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BC0A  ROL $0539,X
    kit_rol_a8<kFlagC>(cpu);                                             // $BC:BC0D  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x192F), cpu->a);                        // $BC:BC0E  STA $192F,Y
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BC11  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BC13  ROL $0539,X
    kit_rol_a8<kFlagC>(cpu);                                             // $BC:BC16  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x1930), cpu->a);                        // $BC:BC17  STA $1930,Y
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BC1A  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BC1C  ROL $0539,X
    kit_rol_a8<kFlagC>(cpu);                                             // $BC:BC1F  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x1931), cpu->a);                        // $BC:BC20  STA $1931,Y
    kit_lda8<kNoFlags>(cpu, 0x00);                                       // $BC:BC23  LDA #$00
    kit_rol8<kFlagC>(cpu, kit_abs_x(cpu, 0x0539));                       // $BC:BC25  ROL $0539,X
    kit_rol_a8<kNoFlags>(cpu);                                           // $BC:BC28  ROL A
    kit_wr8(cpu, kit_abs_y(cpu, 0x1932), cpu->a);                        // $BC:BC29  STA $1932,Y
    kit_inx8<kNoFlags>(cpu);                                             // $BC:BC2C  INX
    kit_tya8<kNoFlags>(cpu);                                             // $BC:BC2D  TYA
    kit_clc(cpu);                                                        // $BC:BC2E  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, 0x08);                                // $BC:BC2F  ADC #$08
    kit_tay8(cpu);                                                       // $BC:BC31  TAY
    if (kit_branch(cpu, 0xBCBBE4, !cpu->flag_z)) goto block_BBE4;        // $BC:BC32  BNE $BBE4

    KIT_BLOCK(0xBCBC34, kit_cycles(kW8, kW8, {0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_rep(cpu, 0x30);                                                  // $BC:BC34  REP #$30
    KIT_RTL(0xBCBC36);                                                   // $BC:BC36  RTL
}
