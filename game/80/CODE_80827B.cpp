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
// Bytes reconstructed from the routine's steps; the JSR to the load chain
// is stated at $80:82C2, and the RTS then ends right before CODE_8082CF.
// The steps' shortest forms put that JSR eight bytes early, at $80:82BA:
// EntranceNumber is loaded again before the zero test (two bytes), and the
// six accesses of it from the entrance choice's stores on take the absolute
// form $003E instead of the direct page (six). Which bytes the stated address
// lengthens is a guess: the steps do not say, and the cartridge check
// settles it. The NMITIMEN write has the form of CODE_8082CF's.
// free bytes: $80:8290 $80:82A1 BEQ to the return entrance, BRA over it (shortest)
// free bytes: $80:829E $80:82A5 $80:82B0 $80:82B3 $80:82BF the absolute form $003E of EntranceNumber
//     for the six bytes the stated call address needs (stated)
// free bytes: $80:82A8 LDA $003E, EntranceNumber loaded again before the zero test, in the absolute form
//     with the five above (stated)
// free bytes: $80:82C5-$82CD SEP #$20, LDA #$81, STA $4200, REP #$20 (bank form: CODE_8082CF)
//
// stated at: $80:82C2 JSR CODE_8082FE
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
//   $80:8290  F0 11        BEQ $82A3
//   $80:8292  9C 27 05     STZ $0527
//   $80:8295  A6 3E        LDX $3E
//   $80:8297  BF FC F9 7E  LDA $7E:F9FC,X
//   $80:829B  29 FF 00     AND #$00FF
//   $80:829E  8D 3E 00     STA $003E
//   $80:82A1  80 05        BRA $82A8
//   $80:82A3  A5 40        LDA $40
//   $80:82A5  8D 3E 00     STA $003E
//   $80:82A8  AD 3E 00     LDA $003E
//   $80:82AB  D0 06        BNE $82B3
//   $80:82AD  A9 16 00     LDA #$0016
//   $80:82B0  8D 3E 00     STA $003E
//   $80:82B3  AD 3E 00     LDA $003E
//   $80:82B6  0A           ASL A
//   $80:82B7  AA           TAX
//   $80:82B8  BF 02 D1 81  LDA $81:D102,X
//   $80:82BC  8D 15 1E     STA $1E15
//   $80:82BF  AD 3E 00     LDA $003E
//   $80:82C2  20 FE 82     JSR $82FE
//   $80:82C5  E2 20        SEP #$20
//   $80:82C7  A9 81        LDA #$81
//   $80:82C9  8D 00 42     STA $4200
//   $80:82CC  C2 20        REP #$20
//   $80:82CE  60           RTS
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
    if (kit_branch(cpu, 0x80828D, cpu->flag_z)) goto block_82A3;         // $80:8290  BEQ $82A3

    KIT_BLOCK(0x808292, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0xBF, 0x29, 0x8D, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x0527), 0);                              // $80:8292  STZ $0527
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808292, 0x3E))); // $80:8295  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EF9FC)));  // $80:8297  LDA $7E:F9FC,X
    kit_and16(cpu, 0x00FF);                                              // $80:829B  AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x003E), cpu->a);                         // $80:829E  STA $003E
    goto block_82A8;                                                     // $80:82A1  BRA $82A8

block_82A3:
    KIT_BLOCK(0x8082A3, kit_cycles(kW16, kW16, {0xA5, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082A3, 0x40))); // $80:82A3  LDA $40
    kit_wr16(cpu, kit_abs(cpu, 0x003E), cpu->a);                         // $80:82A5  STA $003E

block_82A8:
    KIT_BLOCK(0x8082A8, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x003E)));         // $80:82A8  LDA $003E
    if (kit_branch(cpu, 0x8082A8, !cpu->flag_z)) goto block_82B3;        // $80:82AB  BNE $82B3

    KIT_BLOCK(0x8082AD, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0016);                                    // $80:82AD  LDA #$0016
    kit_wr16(cpu, kit_abs(cpu, 0x003E), cpu->a);                         // $80:82B0  STA $003E

block_82B3:
    KIT_BLOCK(0x8082B3, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0xBF, 0x8D, 0xAD, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x003E)));       // $80:82B3  LDA $003E
    kit_asl_a16<kFlagC>(cpu);                                            // $80:82B6  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:82B7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $80:82B8  LDA $81:D102,X
    kit_wr16(cpu, kit_abs(cpu, 0x1E15), cpu->a);                         // $80:82BC  STA $1E15
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x003E)));                 // $80:82BF  LDA $003E
    KIT_JSR(lbl::CODE_8082FE, 0x8082C2);                                 // $80:82C2  JSR $82FE

    KIT_BLOCK(0x8082C5, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $80:82C5  SEP #$20
    kit_lda8(cpu, 0x81);                                                 // $80:82C7  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                          // $80:82C9  STA $4200
    kit_rep(cpu, 0x20);                                                  // $80:82CC  REP #$20
    KIT_RTS(0x8082CE);                                                   // $80:82CE  RTS
}
