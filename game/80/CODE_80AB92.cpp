// Fade set-up of fade level 2 from above: the ROM palette at half intensity.
// After CODE_80ABDA each target word of entries 0-31 becomes (word >> 1) AND
// its channel mask ($1F00, $03E0, $7C00), so every intensity is halved and
// rounded down (31 gives 15, 1 gives 0). Data bank $B9 during the work, $80
// when it jumps to the fade core CODE_80AC54.
//
// Bytes assembled from the routine's steps; its extent ($80:AB92-$80:ABCE)
// leaves X = 0 as LDX #$0000.
//
// free bytes: none
// extent: $80:AB92-$ABCE, the routine's stated addresses, up to the next label CODE_80ABCF
//
// precision: reconstructed
//
//   $80:AB92  F4 B9 80     PEA $80B9
//   $80:AB95  AB           PLB
//   $80:AB96  20 DA AB     JSR $ABDA
//   $80:AB99  A2 00 00     LDX #$0000
//   $80:AB9C  BF 70 13 7F  LDA $7F:1370,X
//   $80:ABA0  4A           LSR A
//   $80:ABA1  29 00 1F     AND #$1F00
//   $80:ABA4  9F 70 13 7F  STA $7F:1370,X
//   $80:ABA8  BF 72 13 7F  LDA $7F:1372,X
//   $80:ABAC  4A           LSR A
//   $80:ABAD  29 E0 03     AND #$03E0
//   $80:ABB0  9F 72 13 7F  STA $7F:1372,X
//   $80:ABB4  BF 74 13 7F  LDA $7F:1374,X
//   $80:ABB8  4A           LSR A
//   $80:ABB9  29 00 7C     AND #$7C00
//   $80:ABBC  9F 74 13 7F  STA $7F:1374,X
//   $80:ABC0  8A           TXA
//   $80:ABC1  18           CLC
//   $80:ABC2  69 06 00     ADC #$0006
//   $80:ABC5  AA           TAX
//   $80:ABC6  E0 C0 00     CPX #$00C0
//   $80:ABC9  D0 D1        BNE $AB9C
//   $80:ABCB  AB           PLB
//   $80:ABCC  4C 54 AC     JMP $AC54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AB92_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AB92_M0X0", 0x80AB92);

    KIT_BLOCK(0x80AB92, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0x20}));
    kit_pea(cpu, 0x80B9);                                               // $80:AB92  PEA $80B9
    kit_plb(cpu);                                                       // $80:AB95  PLB
    KIT_JSR(lbl::CODE_80ABDA, 0x80AB96);                                // $80:AB96  JSR $ABDA

    KIT_BLOCK(0x80AB99, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $80:AB99  LDX #$0000

block_AB9C:
    KIT_BLOCK(0x80AB9C, kit_cycles(kW16, kW16, {0xBF, 0x4A, 0x29, 0x9F, 0xBF, 0x4A, 0x29, 0x9F, 0xBF, 0x4A, 0x29, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1370))); // $80:AB9C  LDA $7F:1370,X
    kit_lsr_a16<kNoFlags>(cpu);                                         // $80:ABA0  LSR A
    kit_and16<kNoFlags>(cpu, 0x1F00);                                   // $80:ABA1  AND #$1F00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                   // $80:ABA4  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1372))); // $80:ABA8  LDA $7F:1372,X
    kit_lsr_a16<kNoFlags>(cpu);                                         // $80:ABAC  LSR A
    kit_and16<kNoFlags>(cpu, 0x03E0);                                   // $80:ABAD  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                   // $80:ABB0  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F1374))); // $80:ABB4  LDA $7F:1374,X
    kit_lsr_a16<kNoFlags>(cpu);                                         // $80:ABB8  LSR A
    kit_and16<kNoFlags>(cpu, 0x7C00);                                   // $80:ABB9  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                   // $80:ABBC  STA $7F:1374,X
    kit_txa16<kNoFlags>(cpu);                                           // $80:ABC0  TXA
    kit_clc(cpu);                                                       // $80:ABC1  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                     // $80:ABC2  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                           // $80:ABC5  TAX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x00C0);                            // $80:ABC6  CPX #$00C0
    if (kit_branch(cpu, 0x80AB9C, !cpu->flag_z)) goto block_AB9C;       // $80:ABC9  BNE $AB9C

    KIT_BLOCK(0x80ABCB, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                       // $80:ABCB  PLB
    KIT_JMP(lbl::CODE_80AC54, 0x80ABCC);                                // $80:ABCC  JMP $AC54
}
