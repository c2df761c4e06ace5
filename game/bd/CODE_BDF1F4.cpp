// Sprite palette get-or-load (A = palette id). Scans the eight shared sprite
// palette entries upward: an entry that already holds the id with a count of
// bit 15 clear gains a holder; otherwise the lowest free entry is loaded by
// branching into CODE_BDF266. With no entry available it stores 120 in $1E3D
// and the id in $1E35 and returns A = 0 (X = $0010). A = entry offset << 8 on
// success, so the caller can merge it into an attribute word.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F1F4-$F237 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F1F4  85 8C        STA $8C
//   $BD:F1F6  A2 00 00     LDX #$0000
//   $BD:F1F9  BD D3 1A     LDA $1AD3,X
//   $BD:F1FC  F0 1F        BEQ $F21D
//   $BD:F1FE  C5 8C        CMP $8C
//   $BD:F200  D0 05        BNE $F207
//   $BD:F202  BD E3 1A     LDA $1AE3,X
//   $BD:F205  10 2B        BPL $F232
//   $BD:F207  E8           INX
//   $BD:F208  E8           INX
//   $BD:F209  E0 10 00     CPX #$0010
//   $BD:F20C  D0 EB        BNE $F1F9
//   $BD:F20E  A9 78 00     LDA #$0078
//   $BD:F211  8D 3D 1E     STA $1E3D
//   $BD:F214  A5 8C        LDA $8C
//   $BD:F216  8D 35 1E     STA $1E35
//   $BD:F219  A9 00 00     LDA #$0000
//   $BD:F21C  60           RTS
//   $BD:F21D  86 76        STX $76
//   $BD:F21F  E8           INX
//   $BD:F220  E8           INX
//   $BD:F221  E0 10 00     CPX #$0010
//   $BD:F224  F0 40        BEQ $F266
//   $BD:F226  BD D3 1A     LDA $1AD3,X
//   $BD:F229  C5 8C        CMP $8C
//   $BD:F22B  D0 F2        BNE $F21F
//   $BD:F22D  BD E3 1A     LDA $1AE3,X
//   $BD:F230  30 ED        BMI $F21F
//   $BD:F232  FE E3 1A     INC $1AE3,X
//   $BD:F235  8A           TXA
//   $BD:F236  EB           XBA
//   $BD:F237  60           RTS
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
    if (kit_branch(cpu, 0xBDF1F9, cpu->flag_z)) goto block_F21D;         // $BD:F1FC  BEQ $F21D

    KIT_BLOCK(0xBDF1FE, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF1FE, 0x8C))); // $BD:F1FE  CMP $8C
    if (kit_branch(cpu, 0xBDF1FE, !cpu->flag_z)) goto block_F207;        // $BD:F200  BNE $F207

    KIT_BLOCK(0xBDF202, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF202, 0x1AE3))); // $BD:F202  LDA $1AE3,X
    if (kit_branch(cpu, 0xBDF202, !cpu->flag_n)) goto block_F232;        // $BD:F205  BPL $F232

block_F207:
    KIT_BLOCK(0xBDF207, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F207  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F208  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $BD:F209  CPX #$0010
    if (kit_branch(cpu, 0xBDF207, !cpu->flag_z)) goto block_F1F9;        // $BD:F20C  BNE $F1F9

    KIT_BLOCK(0xBDF20E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x8D, 0xA9, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0078);                                    // $BD:F20E  LDA #$0078
    kit_wr16(cpu, kit_abs(cpu, 0x1E3D), cpu->a);                         // $BD:F211  STA $1E3D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF20E, 0x8C))); // $BD:F214  LDA $8C
    kit_wr16(cpu, kit_abs(cpu, 0x1E35), cpu->a);                         // $BD:F216  STA $1E35
    kit_lda16(cpu, 0x0000);                                              // $BD:F219  LDA #$0000
    KIT_RTS(0xBDF21C);                                                   // $BD:F21C  RTS

block_F21D:
    KIT_BLOCK(0xBDF21D, kit_cycles(kW16, kW16, {0x86}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF21D, 0x76), cpu->x);                // $BD:F21D  STX $76

block_F21F:
    KIT_BLOCK(0xBDF21F, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xF0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F21F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F220  INX
    kit_cpx16(cpu, 0x0010);                                              // $BD:F221  CPX #$0010
    if (kit_branch(cpu, 0xBDF21F, cpu->flag_z)) KIT_JMP(lbl::CODE_BDF266, 0xBDF224); // $BD:F224  BEQ $F266

    KIT_BLOCK(0xBDF226, kit_cycles(kW16, kW16, {0xBD, 0xC5, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF226, 0x1AD3))); // $BD:F226  LDA $1AD3,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF226, 0x8C))); // $BD:F229  CMP $8C
    if (kit_branch(cpu, 0xBDF226, !cpu->flag_z)) goto block_F21F;        // $BD:F22B  BNE $F21F

    KIT_BLOCK(0xBDF22D, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF22D, 0x1AE3))); // $BD:F22D  LDA $1AE3,X
    if (kit_branch(cpu, 0xBDF22D, cpu->flag_n)) goto block_F21F;         // $BD:F230  BMI $F21F

block_F232:
    KIT_BLOCK(0xBDF232, kit_cycles(kW16, kW16, {0xFE, 0x8A, 0xEB, 0x60}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1AE3));                    // $BD:F232  INC $1AE3,X
    kit_txa16<kNoFlags>(cpu);                                            // $BD:F235  TXA
    kit_xba(cpu);                                                        // $BD:F236  XBA
    KIT_RTS(0xBDF237);                                                   // $BD:F237  RTS
}
