// Game-flow step: start a level. HDMA, NMI and the joypad auto-read off
// (CODE_8081F5); DB = $80; all of VRAM cleared (CODE_80A8B4); DP $4A-$FF and
// WRAM $0687-$1FFF cleared (CODE_B88261); PPU and DMA registers reset
// (CODE_80A8AD); LevelFlags and the checkpoint entrance from the return
// entrance (CODE_8082E8). The entrance: ReturnEntranceNumber, or, once after
// a screen exit (ScreenLeftFlag, then cleared), the byte at $7E:F9FC +
// EntranceNumber (a long indexed read: an index from $0604 on reaches bank
// $7F); entrance 0 becomes $0016. LevelFlags = the entrance's word of
// LevelFlagsTable ($81:D102 + 2 x entrance, carrying into bank $82); A =
// EntranceNumber; the load chain CODE_8082FE, which ends by advancing the
// sequence; NMITIMEN = $81 as the last write; RTS with DB = $80.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, six
// bytes before CODE_8082CF. The NMITIMEN write has the form of CODE_8082CF's.
// free bytes: $80:8290-$82A7 BEQ to the return entrance, BRA over it, LDA $3E before the zero test (shortest)
// free bytes: $80:82BF-$82C7 SEP #$20, LDA #$81, STA $4200, REP #$20 (bank form: CODE_8082CF)
//
// precision: reconstructed
//
//   $80:827B  20 F5 81     JSR $81F5
//   $80:827E  4B           PHK
//   $80:827F  AB           PLB
//   $80:8280  20 B4 A8     JSR $A8B4
//   $80:8283  22 61 82 B8  JSL $B8:8261
//   $80:8287  20 AD A8     JSR $A8AD
//   $80:828A  20 E8 82     JSR $82E8
//   $80:828D  AD 27 05     LDA $0527
//   $80:8290  F0 10        BEQ $82A2
//   $80:8292  9C 27 05     STZ $0527
//   $80:8295  A6 3E        LDX $3E
//   $80:8297  BF FC F9 7E  LDA $7E:F9FC,X
//   $80:829B  29 FF 00     AND #$00FF
//   $80:829E  85 3E        STA $3E
//   $80:82A0  80 04        BRA $82A6
//   $80:82A2  A5 40        LDA $40
//   $80:82A4  85 3E        STA $3E
//   $80:82A6  A5 3E        LDA $3E
//   $80:82A8  D0 05        BNE $82AF
//   $80:82AA  A9 16 00     LDA #$0016
//   $80:82AD  85 3E        STA $3E
//   $80:82AF  A5 3E        LDA $3E
//   $80:82B1  0A           ASL A
//   $80:82B2  AA           TAX
//   $80:82B3  BF 02 D1 81  LDA $81:D102,X
//   $80:82B7  8D 15 1E     STA $1E15
//   $80:82BA  A5 3E        LDA $3E
//   $80:82BC  20 FE 82     JSR $82FE
//   $80:82BF  E2 20        SEP #$20
//   $80:82C1  A9 81        LDA #$81
//   $80:82C3  8D 00 42     STA $4200
//   $80:82C6  C2 20        REP #$20
//   $80:82C8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80827B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80827B_M0X0", 0x80827B);

    KIT_BLOCK(0x80827B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8081F5, 0x80827B);                                 // $80:827B  JSR $81F5

    KIT_BLOCK(0x80827E, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                        // $80:827E  PHK
    kit_plb(cpu);                                                        // $80:827F  PLB
    KIT_JSR(lbl::CODE_80A8B4, 0x808280);                                 // $80:8280  JSR $A8B4

    KIT_BLOCK(0x808283, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x808283);                                 // $80:8283  JSL $B8:8261

    KIT_BLOCK(0x808287, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8AD, 0x808287);                                 // $80:8287  JSR $A8AD

    KIT_BLOCK(0x80828A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8082E8, 0x80828A);                                 // $80:828A  JSR $82E8

    KIT_BLOCK(0x80828D, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0527)));         // $80:828D  LDA $0527
    if (kit_branch(cpu, 0x80828D, cpu->flag_z)) goto block_82A2;         // $80:8290  BEQ $82A2

    KIT_BLOCK(0x808292, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0xBF, 0x29, 0x85, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x0527), 0);                              // $80:8292  STZ $0527
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808292, 0x3E))); // $80:8295  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EF9FC)));  // $80:8297  LDA $7E:F9FC,X
    kit_and16(cpu, 0x00FF);                                              // $80:829B  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x808292, 0x3E), cpu->a);                // $80:829E  STA $3E
    goto block_82A6;                                                     // $80:82A0  BRA $82A6

block_82A2:
    KIT_BLOCK(0x8082A2, kit_cycles(kW16, kW16, {0xA5, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082A2, 0x40))); // $80:82A2  LDA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x8082A2, 0x3E), cpu->a);                // $80:82A4  STA $3E

block_82A6:
    KIT_BLOCK(0x8082A6, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082A6, 0x3E))); // $80:82A6  LDA $3E
    if (kit_branch(cpu, 0x8082A6, !cpu->flag_z)) goto block_82AF;        // $80:82A8  BNE $82AF

    KIT_BLOCK(0x8082AA, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x0016);                                    // $80:82AA  LDA #$0016
    kit_wr16(cpu, kit_dp_c(cpu, 0x8082AA, 0x3E), cpu->a);                // $80:82AD  STA $3E

block_82AF:
    KIT_BLOCK(0x8082AF, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0x8D, 0xA5, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082AF, 0x3E))); // $80:82AF  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $80:82B1  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:82B2  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $80:82B3  LDA $81:D102,X
    kit_wr16(cpu, kit_abs(cpu, 0x1E15), cpu->a);                         // $80:82B7  STA $1E15
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082AF, 0x3E)));        // $80:82BA  LDA $3E
    KIT_JSR(lbl::CODE_8082FE, 0x8082BC);                                 // $80:82BC  JSR $82FE

    KIT_BLOCK(0x8082BF, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $80:82BF  SEP #$20
    kit_lda8(cpu, 0x81);                                                 // $80:82C1  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                          // $80:82C3  STA $4200
    kit_rep(cpu, 0x20);                                                  // $80:82C6  REP #$20
    KIT_RTS(0x8082C8);                                                   // $80:82C8  RTS
}
