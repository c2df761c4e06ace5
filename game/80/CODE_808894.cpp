// Length of the walk-in in frames, by SceneMode and EntranceNumber (16-bit
// equality tests, first match): scene 4 $30, scene 8 $70; scene 0: entrance
// $16 $80, $6C $90, $0C or $17 $60, else $40; any other scene: entrance $33
// $50, else $40. X and Y are kept.
//
// Bytes reconstructed from the routine's steps, each outcome with its own RTS
// (eight in all); they fill the space up to CODE_8088E2 exactly.
// free bytes: $80:88A8-$88AA CMP #$0000 for the zero test, all tests being equality tests of A (stated)
// free bytes: $80:88D3-$88D4 BEQ from the $0C test to the shared $0060 outcome (shortest)
//
// precision: reconstructed
//
//   $80:8894  A5 32        LDA $32
//   $80:8896  C9 04 00     CMP #$0004
//   $80:8899  D0 04        BNE $889F
//   $80:889B  A9 30 00     LDA #$0030
//   $80:889E  60           RTS
//   $80:889F  C9 08 00     CMP #$0008
//   $80:88A2  D0 04        BNE $88A8
//   $80:88A4  A9 70 00     LDA #$0070
//   $80:88A7  60           RTS
//   $80:88A8  C9 00 00     CMP #$0000
//   $80:88AB  F0 0F        BEQ $88BC
//   $80:88AD  A5 3E        LDA $3E
//   $80:88AF  C9 33 00     CMP #$0033
//   $80:88B2  D0 04        BNE $88B8
//   $80:88B4  A9 50 00     LDA #$0050
//   $80:88B7  60           RTS
//   $80:88B8  A9 40 00     LDA #$0040
//   $80:88BB  60           RTS
//   $80:88BC  A5 3E        LDA $3E
//   $80:88BE  C9 16 00     CMP #$0016
//   $80:88C1  D0 04        BNE $88C7
//   $80:88C3  A9 80 00     LDA #$0080
//   $80:88C6  60           RTS
//   $80:88C7  C9 6C 00     CMP #$006C
//   $80:88CA  D0 04        BNE $88D0
//   $80:88CC  A9 90 00     LDA #$0090
//   $80:88CF  60           RTS
//   $80:88D0  C9 0C 00     CMP #$000C
//   $80:88D3  F0 05        BEQ $88DA
//   $80:88D5  C9 17 00     CMP #$0017
//   $80:88D8  D0 04        BNE $88DE
//   $80:88DA  A9 60 00     LDA #$0060
//   $80:88DD  60           RTS
//   $80:88DE  A9 40 00     LDA #$0040
//   $80:88E1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808894_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808894_M0X0", 0x808894);

    KIT_BLOCK(0x808894, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808894, 0x32))); // $80:8894  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $80:8896  CMP #$0004
    if (kit_branch(cpu, 0x808894, !cpu->flag_z)) goto block_889F;        // $80:8899  BNE $889F

    KIT_BLOCK(0x80889B, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0030);                                              // $80:889B  LDA #$0030
    KIT_RTS(0x80889E);                                                   // $80:889E  RTS

block_889F:
    KIT_BLOCK(0x80889F, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0008);                             // $80:889F  CMP #$0008
    if (kit_branch(cpu, 0x80889F, !cpu->flag_z)) goto block_88A8;        // $80:88A2  BNE $88A8

    KIT_BLOCK(0x8088A4, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0070);                                              // $80:88A4  LDA #$0070
    KIT_RTS(0x8088A7);                                                   // $80:88A7  RTS

block_88A8:
    KIT_BLOCK(0x8088A8, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0000);                                      // $80:88A8  CMP #$0000
    if (kit_branch(cpu, 0x8088A8, cpu->flag_z)) goto block_88BC;         // $80:88AB  BEQ $88BC

    KIT_BLOCK(0x8088AD, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8088AD, 0x3E))); // $80:88AD  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0033);                             // $80:88AF  CMP #$0033
    if (kit_branch(cpu, 0x8088AD, !cpu->flag_z)) goto block_88B8;        // $80:88B2  BNE $88B8

    KIT_BLOCK(0x8088B4, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0050);                                              // $80:88B4  LDA #$0050
    KIT_RTS(0x8088B7);                                                   // $80:88B7  RTS

block_88B8:
    KIT_BLOCK(0x8088B8, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0040);                                              // $80:88B8  LDA #$0040
    KIT_RTS(0x8088BB);                                                   // $80:88BB  RTS

block_88BC:
    KIT_BLOCK(0x8088BC, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8088BC, 0x3E))); // $80:88BC  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0016);                             // $80:88BE  CMP #$0016
    if (kit_branch(cpu, 0x8088BC, !cpu->flag_z)) goto block_88C7;        // $80:88C1  BNE $88C7

    KIT_BLOCK(0x8088C3, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0080);                                              // $80:88C3  LDA #$0080
    KIT_RTS(0x8088C6);                                                   // $80:88C6  RTS

block_88C7:
    KIT_BLOCK(0x8088C7, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x006C);                             // $80:88C7  CMP #$006C
    if (kit_branch(cpu, 0x8088C7, !cpu->flag_z)) goto block_88D0;        // $80:88CA  BNE $88D0

    KIT_BLOCK(0x8088CC, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0090);                                              // $80:88CC  LDA #$0090
    KIT_RTS(0x8088CF);                                                   // $80:88CF  RTS

block_88D0:
    KIT_BLOCK(0x8088D0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $80:88D0  CMP #$000C
    if (kit_branch(cpu, 0x8088D0, cpu->flag_z)) goto block_88DA;         // $80:88D3  BEQ $88DA

    KIT_BLOCK(0x8088D5, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0017);                             // $80:88D5  CMP #$0017
    if (kit_branch(cpu, 0x8088D5, !cpu->flag_z)) goto block_88DE;        // $80:88D8  BNE $88DE

block_88DA:
    KIT_BLOCK(0x8088DA, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0060);                                              // $80:88DA  LDA #$0060
    KIT_RTS(0x8088DD);                                                   // $80:88DD  RTS

block_88DE:
    KIT_BLOCK(0x8088DE, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0040);                                              // $80:88DE  LDA #$0040
    KIT_RTS(0x8088E1);                                                   // $80:88E1  RTS
}
