// Level-entry fade set-up from flat grey (display set-up CODE_B98AE2, after
// CODE_80AA42): the values of entries 0-31 become grey 16 ($1000, $0200,
// $4000); after the pull of the data bank ($80), entry 16 of both
// FadeChannelValues and FadeChannelTargets becomes grey 28 ($1C00, $0380,
// $7000; value then target, red, green, blue), so its steps are 0. Then the
// fade core CODE_80AC54. No other target is written.
//
// Bytes assembled from the routine's steps; its extent ($80:A992-$80:A9DE)
// leaves X = 0 as LDA #$0000, TAX.
//
// free bytes: none
//
// precision: reconstructed
//
//   $80:A992  F4 B9 80     PEA $80B9
//   $80:A995  AB           PLB
//   $80:A996  A9 00 00     LDA #$0000
//   $80:A999  AA           TAX
//   $80:A99A  A9 00 10     LDA #$1000
//   $80:A99D  9F 00 02 7F  STA $7F:0200,X
//   $80:A9A1  A9 00 02     LDA #$0200
//   $80:A9A4  9F 02 02 7F  STA $7F:0202,X
//   $80:A9A8  A9 00 40     LDA #$4000
//   $80:A9AB  9F 04 02 7F  STA $7F:0204,X
//   $80:A9AF  8A           TXA
//   $80:A9B0  18           CLC
//   $80:A9B1  69 06 00     ADC #$0006
//   $80:A9B4  AA           TAX
//   $80:A9B5  E0 C0 00     CPX #$00C0
//   $80:A9B8  D0 E0        BNE $A99A
//   $80:A9BA  AB           PLB
//   $80:A9BB  A9 00 1C     LDA #$1C00
//   $80:A9BE  8F 60 02 7F  STA $7F:0260
//   $80:A9C2  8F D0 13 7F  STA $7F:13D0
//   $80:A9C6  A9 80 03     LDA #$0380
//   $80:A9C9  8F 62 02 7F  STA $7F:0262
//   $80:A9CD  8F D2 13 7F  STA $7F:13D2
//   $80:A9D1  A9 00 70     LDA #$7000
//   $80:A9D4  8F 64 02 7F  STA $7F:0264
//   $80:A9D8  8F D4 13 7F  STA $7F:13D4
//   $80:A9DC  4C 54 AC     JMP $AC54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A992_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A992_M0X0", 0x80A992);

    KIT_BLOCK(0x80A992, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA9, 0xAA}));
    kit_pea(cpu, 0x80B9);                                         // $80:A992  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                       // $80:A995  PLB
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $80:A996  LDA #$0000
    kit_tax16<kNoFlags>(cpu);                                     // $80:A999  TAX

block_A99A:
    KIT_BLOCK(0x80A99A, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xA9, 0x9F, 0xA9, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x1000);                             // $80:A99A  LDA #$1000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);             // $80:A99D  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, 0x0200);                             // $80:A9A1  LDA #$0200
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);             // $80:A9A4  STA $7F:0202,X
    kit_lda16<kNoFlags>(cpu, 0x4000);                             // $80:A9A8  LDA #$4000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0204), cpu->a);             // $80:A9AB  STA $7F:0204,X
    kit_txa16<kNoFlags>(cpu);                                     // $80:A9AF  TXA
    kit_clc(cpu);                                                 // $80:A9B0  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                               // $80:A9B1  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                     // $80:A9B4  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x00C0);                      // $80:A9B5  CPX #$00C0
    if (kit_branch(cpu, 0x80A99A, !cpu->flag_z)) goto block_A99A; // $80:A9B8  BNE $A99A

    KIT_BLOCK(0x80A9BA, kit_cycles(kW16, kW16, {0xAB, 0xA9, 0x8F, 0x8F, 0xA9, 0x8F, 0x8F, 0xA9, 0x8F, 0x8F, 0x4C}));
    kit_plb<kNoFlags>(cpu);                                       // $80:A9BA  PLB
    kit_lda16<kNoFlags>(cpu, 0x1C00);                             // $80:A9BB  LDA #$1C00
    kit_wr16(cpu, kit_long(cpu, 0x7F0260), cpu->a);               // $80:A9BE  STA $7F:0260
    kit_wr16(cpu, kit_long(cpu, 0x7F13D0), cpu->a);               // $80:A9C2  STA $7F:13D0
    kit_lda16<kNoFlags>(cpu, 0x0380);                             // $80:A9C6  LDA #$0380
    kit_wr16(cpu, kit_long(cpu, 0x7F0262), cpu->a);               // $80:A9C9  STA $7F:0262
    kit_wr16(cpu, kit_long(cpu, 0x7F13D2), cpu->a);               // $80:A9CD  STA $7F:13D2
    kit_lda16(cpu, 0x7000);                                       // $80:A9D1  LDA #$7000
    kit_wr16(cpu, kit_long(cpu, 0x7F0264), cpu->a);               // $80:A9D4  STA $7F:0264
    kit_wr16(cpu, kit_long(cpu, 0x7F13D4), cpu->a);               // $80:A9D8  STA $7F:13D4
    KIT_JMP(lbl::CODE_80AC54, 0x80A9DC);                          // $80:A9DC  JMP $AC54
}
