// Sprite palette get-or-load (A = palette id). Scans the eight shared sprite
// palette entries upward: an entry that already holds the id with a count of
// bit 15 clear gains a holder; otherwise the lowest free entry is loaded by
// branching into CODE_BDF266. With no entry available it stores 120 in $1E3D
// and the id in $1E35 and returns A = 0 (X = $0010). A = entry offset << 8 on
// success, so the caller can merge it into an attribute word.
//
// The bytes are reconstructed from the routine's steps, laid out in the
// steps' own order; the next label CODE_BDF23A fixes the extent (70 bytes).
// free bytes: $BD:F20E BRA from the end of the first scan to step 5, the steps in their
// own order: 70 bytes, up to the next label (stated)
// free bytes: $BD:F1F4-$F239 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F1F4  85 8C        STA $8C
//   $BD:F1F6  A2 00 00     LDX #$0000
//   $BD:F1F9  BD D3 1A     LDA $1AD3,X
//   $BD:F1FC  F0 12        BEQ $F210
//   $BD:F1FE  C5 8C        CMP $8C
//   $BD:F200  D0 05        BNE $F207
//   $BD:F202  BD E3 1A     LDA $1AE3,X
//   $BD:F205  10 1E        BPL $F225
//   $BD:F207  E8           INX
//   $BD:F208  E8           INX
//   $BD:F209  E0 10 00     CPX #$0010
//   $BD:F20C  D0 EB        BNE $F1F9
//   $BD:F20E  80 1B        BRA $F22B
//   $BD:F210  86 76        STX $76
//   $BD:F212  E8           INX
//   $BD:F213  E8           INX
//   $BD:F214  E0 10 00     CPX #$0010
//   $BD:F217  F0 4D        BEQ $F266
//   $BD:F219  BD D3 1A     LDA $1AD3,X
//   $BD:F21C  C5 8C        CMP $8C
//   $BD:F21E  D0 F2        BNE $F212
//   $BD:F220  BD E3 1A     LDA $1AE3,X
//   $BD:F223  30 ED        BMI $F212
//   $BD:F225  FE E3 1A     INC $1AE3,X
//   $BD:F228  8A           TXA
//   $BD:F229  EB           XBA
//   $BD:F22A  60           RTS
//   $BD:F22B  A9 78 00     LDA #$0078
//   $BD:F22E  8D 3D 1E     STA $1E3D
//   $BD:F231  A5 8C        LDA $8C
//   $BD:F233  8D 35 1E     STA $1E35
//   $BD:F236  A9 00 00     LDA #$0000
//   $BD:F239  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF1F4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF1F4_M0X0", 0xBDF1F4);

    KIT_BLOCK(0xBDF1F4, kit_cycles(kW16, kW16, {0x85, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF1F4, 0x8C), cpu->a);                // $BD:F1F4  STA $8C
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $BD:F1F6  LDX #$0000

block_F1F9:
    KIT_BLOCK(0xBDF1F9, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF1F9, 0x1AD3))); // $BD:F1F9  LDA $1AD3,X
    if (kit_branch(cpu, 0xBDF1F9, cpu->flag_z)) goto block_F210;         // $BD:F1FC  BEQ $F210

    KIT_BLOCK(0xBDF1FE, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF1FE, 0x8C))); // $BD:F1FE  CMP $8C
    if (kit_branch(cpu, 0xBDF1FE, !cpu->flag_z)) goto block_F207;        // $BD:F200  BNE $F207

    KIT_BLOCK(0xBDF202, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF202, 0x1AE3))); // $BD:F202  LDA $1AE3,X
    if (kit_branch(cpu, 0xBDF202, !cpu->flag_n)) goto block_F225;        // $BD:F205  BPL $F225

block_F207:
    KIT_BLOCK(0xBDF207, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F207  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F208  INX
    kit_cpx16(cpu, 0x0010);                                              // $BD:F209  CPX #$0010
    if (kit_branch(cpu, 0xBDF207, !cpu->flag_z)) goto block_F1F9;        // $BD:F20C  BNE $F1F9

    KIT_BLOCK(0xBDF20E, kit_cycles(kW16, kW16, {0x80}));
    goto block_F22B;                                                     // $BD:F20E  BRA $F22B

block_F210:
    KIT_BLOCK(0xBDF210, kit_cycles(kW16, kW16, {0x86}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF210, 0x76), cpu->x);                // $BD:F210  STX $76

block_F212:
    KIT_BLOCK(0xBDF212, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xF0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F212  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F213  INX
    kit_cpx16(cpu, 0x0010);                                              // $BD:F214  CPX #$0010
    if (kit_branch(cpu, 0xBDF212, cpu->flag_z)) KIT_JMP(lbl::CODE_BDF266, 0xBDF217); // $BD:F217  BEQ $F266

    KIT_BLOCK(0xBDF219, kit_cycles(kW16, kW16, {0xBD, 0xC5, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF219, 0x1AD3))); // $BD:F219  LDA $1AD3,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF219, 0x8C))); // $BD:F21C  CMP $8C
    if (kit_branch(cpu, 0xBDF219, !cpu->flag_z)) goto block_F212;        // $BD:F21E  BNE $F212

    KIT_BLOCK(0xBDF220, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF220, 0x1AE3))); // $BD:F220  LDA $1AE3,X
    if (kit_branch(cpu, 0xBDF220, cpu->flag_n)) goto block_F212;         // $BD:F223  BMI $F212

block_F225:
    KIT_BLOCK(0xBDF225, kit_cycles(kW16, kW16, {0xFE, 0x8A, 0xEB, 0x60}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1AE3));                    // $BD:F225  INC $1AE3,X
    kit_txa16<kNoFlags>(cpu);                                            // $BD:F228  TXA
    kit_xba(cpu);                                                        // $BD:F229  XBA
    KIT_RTS(0xBDF22A);                                                   // $BD:F22A  RTS

block_F22B:
    KIT_BLOCK(0xBDF22B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x8D, 0xA9, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0078);                                    // $BD:F22B  LDA #$0078
    kit_wr16(cpu, kit_abs(cpu, 0x1E3D), cpu->a);                         // $BD:F22E  STA $1E3D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF22B, 0x8C))); // $BD:F231  LDA $8C
    kit_wr16(cpu, kit_abs(cpu, 0x1E35), cpu->a);                         // $BD:F233  STA $1E35
    kit_lda16(cpu, 0x0000);                                              // $BD:F236  LDA #$0000
    KIT_RTS(0xBDF239);                                                   // $BD:F239  RTS
}
