// Hit test of a keg dangerous to the heroes: the keg's box from hitbox
// record 3 (CODE_BBA4C8) against the active hero with mask $0021
// (CODE_BBA574). No contact: carry clear. Contact: the hero's event word
// $1595 = $0020 (no sender, no speed), the contact effect (script $B5:884B)
// is spawned by CODE_B5802F, its failure ignored; carry set.
// Between the two the console code loads $0800 (the keg's X speed
// negative) or $F800 into A and stores it nowhere; the load is kept (A
// and the flags reach the spawn entry so), and the hero gets no speed: its
// own handling of event $0020 owns any knock-back.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D30D-$D33E, up to the next label CODE_BFD33F
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D30D  A9 03 00     LDA #$0003
//   $BF:D310  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:D314  A9 21 00     LDA #$0021
//   $BF:D317  22 74 A5 BB  JSL $BB:A574
//   $BF:D31B  B0 02        BCS $D31F
//   $BF:D31D  18           CLC
//   $BF:D31E  60           RTS
//   $BF:D31F  A6 88        LDX $88
//   $BF:D321  A9 20 00     LDA #$0020
//   $BF:D324  9D 95 15     STA $1595,X
//   $BF:D327  A4 82        LDY $82
//   $BF:D329  B9 89 0E     LDA $0E89,Y
//   $BF:D32C  10 05        BPL $D333
//   $BF:D32E  A9 00 08     LDA #$0800
//   $BF:D331  80 03        BRA $D336
//   $BF:D333  A9 00 F8     LDA #$F800
//   $BF:D336  A0 4B 88     LDY #$884B
//   $BF:D339  22 2F 80 B5  JSL $B5:802F
//   $BF:D33D  38           SEC
//   $BF:D33E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD30D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD30D_M0X0", 0xBFD30D);

    KIT_BLOCK(0xBFD30D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                                              // $BF:D30D  LDA #$0003
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFD310);                                 // $BF:D310  JSL $BB:A4C8

    KIT_BLOCK(0xBFD314, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $BF:D314  LDA #$0021
    KIT_JSL(lbl::CODE_BBA574, 0xBFD317);                                 // $BF:D317  JSL $BB:A574

    KIT_BLOCK(0xBFD31B, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD31B, cpu->flag_c)) goto block_D31F;         // $BF:D31B  BCS $D31F

    KIT_BLOCK(0xBFD31D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D31D  CLC
    KIT_RTS(0xBFD31E);                                                   // $BF:D31E  RTS

block_D31F:
    KIT_BLOCK(0xBFD31F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xB9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD31F, 0x88))); // $BF:D31F  LDX $88
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:D321  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:D324  STA $1595,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD31F, 0x82))); // $BF:D327  LDY $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD31F, 0x0E89))); // $BF:D329  LDA $0E89,Y
    if (kit_branch(cpu, 0xBFD31F, !cpu->flag_n)) goto block_D333;        // $BF:D32C  BPL $D333

    KIT_BLOCK(0xBFD32E, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0800);                                              // $BF:D32E  LDA #$0800
    goto block_D336;                                                     // $BF:D331  BRA $D336

block_D333:
    KIT_BLOCK(0xBFD333, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xF800);                                    // $BF:D333  LDA #$F800

block_D336:
    KIT_BLOCK(0xBFD336, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $BF:D336  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBFD339);                                 // $BF:D339  JSL $B5:802F

    KIT_BLOCK(0xBFD33D, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D33D  SEC
    KIT_RTS(0xBFD33E);                                                   // $BF:D33E  RTS
}
