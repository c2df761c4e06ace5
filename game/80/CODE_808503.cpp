// Hero slot priority at the heroes' set-up: in SceneMode 12 or 7 the
// priority field (bits 12-13) of the attribute word $0C69 of the slot in
// SpawnedSpriteSlot becomes 2 ((($2000 XOR w) AND $3000) XOR w); in any
// other scene mode nothing changes.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_808521 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:8503  A5 32        LDA $32
//   $80:8505  C9 0C 00     CMP #$000C
//   $80:8508  F0 05        BEQ $850F
//   $80:850A  C9 07 00     CMP #$0007
//   $80:850D  D0 11        BNE $8520
//   $80:850F  A6 86        LDX $86
//   $80:8511  A9 00 20     LDA #$2000
//   $80:8514  5D 69 0C     EOR $0C69,X
//   $80:8517  29 00 30     AND #$3000
//   $80:851A  5D 69 0C     EOR $0C69,X
//   $80:851D  9D 69 0C     STA $0C69,X
//   $80:8520  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808503_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808503_M0X0", 0x808503);

    KIT_BLOCK(0x808503, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808503, 0x32))); // $80:8503  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $80:8505  CMP #$000C
    if (kit_branch(cpu, 0x808503, cpu->flag_z)) goto block_850F;         // $80:8508  BEQ $850F

    KIT_BLOCK(0x80850A, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0007);                                              // $80:850A  CMP #$0007
    if (kit_branch(cpu, 0x80850A, !cpu->flag_z)) goto block_8520;        // $80:850D  BNE $8520

block_850F:
    KIT_BLOCK(0x80850F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80850F, 0x86))); // $80:850F  LDX $86
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $80:8511  LDA #$2000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80850F, 0x0C69))); // $80:8514  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x3000);                                    // $80:8517  AND #$3000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80850F, 0x0C69)));  // $80:851A  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $80:851D  STA $0C69,X

block_8520:
    KIT_BLOCK(0x808520, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808520);                                                   // $80:8520  RTS
}
