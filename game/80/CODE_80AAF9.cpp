// Fade set-up of fade level 4: the targets of entries 0-31 become the flat
// grey 16 ($1000, $0200, $4000); after the loop and the pull of the data
// bank ($80), entry 16 becomes grey 28 ($1C00, $0380, $7000); then the fade
// core CODE_80AC54.
//
// Bytes assembled from the routine's steps; its extent ($80:AAF9-$80:AB39)
// leaves X = 0 as LDA #$0000, TAX.
//
// free bytes: none
// extent: $80:AAF9-$AB39, the routine's stated addresses, up to the next label CODE_80AB3A
//
// precision: reconstructed
//
//   $80:AAF9  F4 B9 80     PEA $80B9
//   $80:AAFC  AB           PLB
//   $80:AAFD  A9 00 00     LDA #$0000
//   $80:AB00  AA           TAX
//   $80:AB01  A9 00 10     LDA #$1000
//   $80:AB04  9F 70 13 7F  STA $7F:1370,X
//   $80:AB08  A9 00 02     LDA #$0200
//   $80:AB0B  9F 72 13 7F  STA $7F:1372,X
//   $80:AB0F  A9 00 40     LDA #$4000
//   $80:AB12  9F 74 13 7F  STA $7F:1374,X
//   $80:AB16  8A           TXA
//   $80:AB17  18           CLC
//   $80:AB18  69 06 00     ADC #$0006
//   $80:AB1B  AA           TAX
//   $80:AB1C  E0 C0 00     CPX #$00C0
//   $80:AB1F  D0 E0        BNE $AB01
//   $80:AB21  AB           PLB
//   $80:AB22  A9 00 1C     LDA #$1C00
//   $80:AB25  8F D0 13 7F  STA $7F:13D0
//   $80:AB29  A9 80 03     LDA #$0380
//   $80:AB2C  8F D2 13 7F  STA $7F:13D2
//   $80:AB30  A9 00 70     LDA #$7000
//   $80:AB33  8F D4 13 7F  STA $7F:13D4
//   $80:AB37  4C 54 AC     JMP $AC54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AAF9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AAF9_M0X0", 0x80AAF9);

    KIT_BLOCK(0x80AAF9, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA9, 0xAA}));
    kit_pea(cpu, 0x80B9);                                         // $80:AAF9  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                       // $80:AAFC  PLB
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $80:AAFD  LDA #$0000
    kit_tax16<kNoFlags>(cpu);                                     // $80:AB00  TAX

block_AB01:
    KIT_BLOCK(0x80AB01, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0xA9, 0x9F, 0xA9, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x1000);                             // $80:AB01  LDA #$1000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);             // $80:AB04  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, 0x0200);                             // $80:AB08  LDA #$0200
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);             // $80:AB0B  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, 0x4000);                             // $80:AB0F  LDA #$4000
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);             // $80:AB12  STA $7F:1374,X
    kit_txa16<kNoFlags>(cpu);                                     // $80:AB16  TXA
    kit_clc(cpu);                                                 // $80:AB17  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                               // $80:AB18  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                     // $80:AB1B  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x00C0);                      // $80:AB1C  CPX #$00C0
    if (kit_branch(cpu, 0x80AB01, !cpu->flag_z)) goto block_AB01; // $80:AB1F  BNE $AB01

    KIT_BLOCK(0x80AB21, kit_cycles(kW16, kW16, {0xAB, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0x4C}));
    kit_plb<kNoFlags>(cpu);                                       // $80:AB21  PLB
    kit_lda16<kNoFlags>(cpu, 0x1C00);                             // $80:AB22  LDA #$1C00
    kit_wr16(cpu, kit_long(cpu, 0x7F13D0), cpu->a);               // $80:AB25  STA $7F:13D0
    kit_lda16<kNoFlags>(cpu, 0x0380);                             // $80:AB29  LDA #$0380
    kit_wr16(cpu, kit_long(cpu, 0x7F13D2), cpu->a);               // $80:AB2C  STA $7F:13D2
    kit_lda16(cpu, 0x7000);                                       // $80:AB30  LDA #$7000
    kit_wr16(cpu, kit_long(cpu, 0x7F13D4), cpu->a);               // $80:AB33  STA $7F:13D4
    KIT_JMP(lbl::CODE_80AC54, 0x80AB37);                          // $80:AB37  JMP $AC54
}
