// Common after-level step. In the two-player mode with a game per player
// (PlayerModeFlag 2) the players' states are exchanged (CODE_B89256), the
// other player's LivesCounter is pushed, the states are exchanged back and
// the pulled word tested: not negative sets bit 6 of LevelExitFlags ($057D).
// Then on into CODE_80817B, which chooses the next screen; it does not
// return.
//
// Bytes reconstructed from the routine's steps; the continuation into
// CODE_80817B is a JMP, the one form that meets the next label's address.
// free bytes: $80:8178 JMP $817B for the continuation into the next label (shortest)
//
// precision: reconstructed
//
//   $80:8159  A5 42        LDA $42
//   $80:815B  C9 02 00     CMP #$0002
//   $80:815E  D0 18        BNE $8178
//   $80:8160  22 56 92 B8  JSL $B8:9256
//   $80:8164  AD 75 05     LDA $0575
//   $80:8167  48           PHA
//   $80:8168  22 56 92 B8  JSL $B8:9256
//   $80:816C  68           PLA
//   $80:816D  30 09        BMI $8178
//   $80:816F  AD 7D 05     LDA $057D
//   $80:8172  09 40 00     ORA #$0040
//   $80:8175  8D 7D 05     STA $057D
//   $80:8178  4C 7B 81     JMP $817B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808159_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808159_M0X0", 0x808159);

    KIT_BLOCK(0x808159, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808159, 0x42))); // $80:8159  LDA $42
    kit_cmp16(cpu, 0x0002);                                              // $80:815B  CMP #$0002
    if (kit_branch(cpu, 0x808159, !cpu->flag_z)) goto block_8178;        // $80:815E  BNE $8178

    KIT_BLOCK(0x808160, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89256, 0x808160);                                 // $80:8160  JSL $B8:9256

    KIT_BLOCK(0x808164, kit_cycles(kW16, kW16, {0xAD, 0x48, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0575)));                 // $80:8164  LDA $0575
    kit_pha16(cpu);                                                      // $80:8167  PHA
    KIT_JSL(lbl::CODE_B89256, 0x808168);                                 // $80:8168  JSL $B8:9256

    KIT_BLOCK(0x80816C, kit_cycles(kW16, kW16, {0x68, 0x30}));
    kit_pla16(cpu);                                                      // $80:816C  PLA
    if (kit_branch(cpu, 0x80816C, cpu->flag_n)) goto block_8178;         // $80:816D  BMI $8178

    KIT_BLOCK(0x80816F, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:816F  LDA $057D
    kit_ora16(cpu, 0x0040);                                              // $80:8172  ORA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x057D), cpu->a);                         // $80:8175  STA $057D

block_8178:
    KIT_BLOCK(0x808178, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80817B, 0x808178);                                 // $80:8178  JMP $817B
}
