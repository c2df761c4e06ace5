// Strike test of the explosion spawner, result in carry: the spawner's box
// from hitbox record 11 (CODE_BBA4C8), then the overlap search CODE_BBA58D
// with mask $0021 over the slot offsets 28 down to 2. No overlap, or a hero
// found (slot offset minus 6 negative, which happens only when no other
// candidate overlaps): carry clear. Otherwise the struck sprite gets the
// event $0020 and a push (CODE_BFE311), a strike effect is spawned from
// template $884B (its result ignored), carry set; RTS.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E2E5-$E310, up to the next label CODE_BFE311
// free bytes: $BF:E2F3 BCC to the RTS of the hero case's CLC, RTS at $E310 (shortest)
//
// precision: reconstructed
//
//   $BF:E2E5  A9 0B 00     LDA #$000B
//   $BF:E2E8  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:E2EC  A9 21 00     LDA #$0021
//   $BF:E2EF  22 8D A5 BB  JSL $BB:A58D
//   $BF:E2F3  90 1B        BCC $E310
//   $BF:E2F5  A5 88        LDA $88
//   $BF:E2F7  C9 06 00     CMP #$0006
//   $BF:E2FA  30 13        BMI $E30F
//   $BF:E2FC  AA           TAX
//   $BF:E2FD  A9 20 00     LDA #$0020
//   $BF:E300  9D 95 15     STA $1595,X
//   $BF:E303  20 11 E3     JSR $E311
//   $BF:E306  A0 4B 88     LDY #$884B
//   $BF:E309  22 2F 80 B5  JSL $B5:802F
//   $BF:E30D  38           SEC
//   $BF:E30E  60           RTS
//   $BF:E30F  18           CLC
//   $BF:E310  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE2E5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE2E5_M0X0", 0xBFE2E5);

    KIT_BLOCK(0xBFE2E5, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                                              // $BF:E2E5  LDA #$000B
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFE2E8);                                 // $BF:E2E8  JSL $BB:A4C8

    KIT_BLOCK(0xBFE2EC, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $BF:E2EC  LDA #$0021
    KIT_JSL(lbl::CODE_BBA58D, 0xBFE2EF);                                 // $BF:E2EF  JSL $BB:A58D

    KIT_BLOCK(0xBFE2F3, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFE2F3, !cpu->flag_c)) goto block_E310;        // $BF:E2F3  BCC $E310

    KIT_BLOCK(0xBFE2F5, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE2F5, 0x88))); // $BF:E2F5  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:E2F7  CMP #$0006
    if (kit_branch(cpu, 0xBFE2F5, cpu->flag_n)) goto block_E30F;         // $BF:E2FA  BMI $E30F

    KIT_BLOCK(0xBFE2FC, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x9D, 0x20}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:E2FC  TAX
    kit_lda16(cpu, 0x0020);                                              // $BF:E2FD  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:E300  STA $1595,X
    KIT_JSR(lbl::CODE_BFE311, 0xBFE303);                                 // $BF:E303  JSR $E311

    KIT_BLOCK(0xBFE306, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $BF:E306  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBFE309);                                 // $BF:E309  JSL $B5:802F

    KIT_BLOCK(0xBFE30D, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:E30D  SEC
    KIT_RTS(0xBFE30E);                                                   // $BF:E30E  RTS

block_E30F:
    KIT_BLOCK(0xBFE30F, kit_cycles(kW16, kW16, {0x18}));
    kit_clc(cpu);                                                        // $BF:E30F  CLC

block_E310:
    KIT_BLOCK(0xBFE310, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE310);                                                   // $BF:E310  RTS
}
