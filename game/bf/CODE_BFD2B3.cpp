// Hit test of the keg against the other sprites; A = hitbox record number.
// The keg's box (CODE_BBA4C8), mask $0021 (with bit $0200 for type $27),
// the search of slots 28 down to 2 (CODE_BBA58D). No overlap, or a hero
// found (slot below 6): carry clear, nothing written. A sprite at slot s of
// 6 or above: $1595,s = $0020, $15C9,s = the keg's slot, $0E89,s = $0400
// when the keg's X speed is negative, else $FC00, $0F25,s = half of it
// ($0200 / $FE00, sign kept); the contact effect of script $B5:884B is
// spawned (CODE_B5802F, its failure ignored) and the carry set.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D2B3-$D30C, up to the next label CODE_BFD30D
// gap: $BF:D305-$D30C before the next label: bytes the steps' forms leave over, not known
// free bytes: $BF:D2C9-$D2D5 each failed test with its own CLC, RTS after the branch over it (shortest)
//
// precision: reconstructed
//
//   $BF:D2B3  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:D2B7  A9 21 00     LDA #$0021
//   $BF:D2BA  BC 45 0D     LDY $0D45,X
//   $BF:D2BD  C0 27 00     CPY #$0027
//   $BF:D2C0  D0 03        BNE $D2C5
//   $BF:D2C2  09 00 02     ORA #$0200
//   $BF:D2C5  22 8D A5 BB  JSL $BB:A58D
//   $BF:D2C9  B0 02        BCS $D2CD
//   $BF:D2CB  18           CLC
//   $BF:D2CC  60           RTS
//   $BF:D2CD  A5 88        LDA $88
//   $BF:D2CF  C9 06 00     CMP #$0006
//   $BF:D2D2  10 02        BPL $D2D6
//   $BF:D2D4  18           CLC
//   $BF:D2D5  60           RTS
//   $BF:D2D6  A6 88        LDX $88
//   $BF:D2D8  A9 20 00     LDA #$0020
//   $BF:D2DB  9D 95 15     STA $1595,X
//   $BF:D2DE  A5 82        LDA $82
//   $BF:D2E0  9D C9 15     STA $15C9,X
//   $BF:D2E3  A4 82        LDY $82
//   $BF:D2E5  B9 89 0E     LDA $0E89,Y
//   $BF:D2E8  10 05        BPL $D2EF
//   $BF:D2EA  A9 00 04     LDA #$0400
//   $BF:D2ED  80 03        BRA $D2F2
//   $BF:D2EF  A9 00 FC     LDA #$FC00
//   $BF:D2F2  9D 89 0E     STA $0E89,X
//   $BF:D2F5  C9 00 80     CMP #$8000
//   $BF:D2F8  6A           ROR A
//   $BF:D2F9  9D 25 0F     STA $0F25,X
//   $BF:D2FC  A0 4B 88     LDY #$884B
//   $BF:D2FF  22 2F 80 B5  JSL $B5:802F
//   $BF:D303  38           SEC
//   $BF:D304  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD2B3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD2B3_M0X0", 0xBFD2B3);

    KIT_BLOCK(0xBFD2B3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFD2B3);                                 // $BF:D2B3  JSL $BB:A4C8

    KIT_BLOCK(0xBFD2B7, kit_cycles(kW16, kW16, {0xA9, 0xBC, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0021);                                    // $BF:D2B7  LDA #$0021
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD2B7, 0x0D45))); // $BF:D2BA  LDY $0D45,X
    kit_cpy16(cpu, 0x0027);                                              // $BF:D2BD  CPY #$0027
    if (kit_branch(cpu, 0xBFD2B7, !cpu->flag_z)) goto block_D2C5;        // $BF:D2C0  BNE $D2C5

    KIT_BLOCK(0xBFD2C2, kit_cycles(kW16, kW16, {0x09}));
    kit_ora16(cpu, 0x0200);                                              // $BF:D2C2  ORA #$0200

block_D2C5:
    KIT_BLOCK(0xBFD2C5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BBA58D, 0xBFD2C5);                                 // $BF:D2C5  JSL $BB:A58D

    KIT_BLOCK(0xBFD2C9, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD2C9, cpu->flag_c)) goto block_D2CD;         // $BF:D2C9  BCS $D2CD

    KIT_BLOCK(0xBFD2CB, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D2CB  CLC
    KIT_RTS(0xBFD2CC);                                                   // $BF:D2CC  RTS

block_D2CD:
    KIT_BLOCK(0xBFD2CD, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD2CD, 0x88))); // $BF:D2CD  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:D2CF  CMP #$0006
    if (kit_branch(cpu, 0xBFD2CD, !cpu->flag_n)) goto block_D2D6;        // $BF:D2D2  BPL $D2D6

    KIT_BLOCK(0xBFD2D4, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D2D4  CLC
    KIT_RTS(0xBFD2D5);                                                   // $BF:D2D5  RTS

block_D2D6:
    KIT_BLOCK(0xBFD2D6, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA5, 0x9D, 0xA4, 0xB9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD2D6, 0x88))); // $BF:D2D6  LDX $88
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:D2D8  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:D2DB  STA $1595,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD2D6, 0x82))); // $BF:D2DE  LDA $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x15C9), cpu->a);                       // $BF:D2E0  STA $15C9,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD2D6, 0x82))); // $BF:D2E3  LDY $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD2D6, 0x0E89))); // $BF:D2E5  LDA $0E89,Y
    if (kit_branch(cpu, 0xBFD2D6, !cpu->flag_n)) goto block_D2EF;        // $BF:D2E8  BPL $D2EF

    KIT_BLOCK(0xBFD2EA, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0400);                                              // $BF:D2EA  LDA #$0400
    goto block_D2F2;                                                     // $BF:D2ED  BRA $D2F2

block_D2EF:
    KIT_BLOCK(0xBFD2EF, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFC00);                                    // $BF:D2EF  LDA #$FC00

block_D2F2:
    KIT_BLOCK(0xBFD2F2, kit_cycles(kW16, kW16, {0x9D, 0xC9, 0x6A, 0x9D, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:D2F2  STA $0E89,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:D2F5  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $BF:D2F8  ROR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:D2F9  STA $0F25,X
    kit_ldy16(cpu, 0x884B);                                              // $BF:D2FC  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBFD2FF);                                 // $BF:D2FF  JSL $B5:802F

    KIT_BLOCK(0xBFD303, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D303  SEC
    KIT_RTS(0xBFD304);                                                   // $BF:D304  RTS
}
