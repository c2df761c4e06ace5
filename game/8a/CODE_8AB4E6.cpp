// Sends one upload block that names its own byte count and sound-CPU address
// in a 4-byte header at ScratchPointer: the count goes to UploadByteCount,
// the address into the accumulator with its bytes swapped, and the caller's
// status register comes back before the routine continues in the block
// sender CODE_8AB4FF, which skips the header. One body for both accumulator
// widths; the sender's variant follows the caller's width.
//
// Bytes reconstructed from the routine's steps; the routine ends where the
// block sender begins.
//
// free bytes: $8A:B4F0 $4F direct page, not absolute $004F (shortest)
// free bytes: $8A:B4F5 $50 direct page, not absolute $0050 (shortest)
//
// precision: reconstructed
//
//   $8A:B4E6  08           PHP
//   $8A:B4E7  E2 20        SEP #$20
//   $8A:B4E9  C2 10        REP #$10
//   $8A:B4EB  A0 00 00     LDY #$0000
//   $8A:B4EE  B7 4C        LDA [$4C],Y
//   $8A:B4F0  85 4F        STA $4F
//   $8A:B4F2  C8           INY
//   $8A:B4F3  B7 4C        LDA [$4C],Y
//   $8A:B4F5  85 50        STA $50
//   $8A:B4F7  C8           INY
//   $8A:B4F8  B7 4C        LDA [$4C],Y
//   $8A:B4FA  EB           XBA
//   $8A:B4FB  C8           INY
//   $8A:B4FC  B7 4C        LDA [$4C],Y
//   $8A:B4FE  28           PLP
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB4E6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB4E6_M0X0", 0x8AB4E6);

    KIT_BLOCK(0x8AB4E6, kit_cycles(kW16, kW16, {0x08, 0xE2}) + kit_cycles(kW8, kW16, {0xC2, 0xA0, 0xB7, 0x85, 0xC8, 0xB7, 0x85, 0xC8, 0xB7, 0xEB, 0xC8, 0xB7, 0x28}));
    kit_php(cpu);                                                        // $8A:B4E6  PHP
    kit_sep(cpu, 0x20);                                                  // $8A:B4E7  SEP #$20
    kit_rep(cpu, 0x10);                                                  // $8A:B4E9  REP #$10
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $8A:B4EB  LDY #$0000
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4EE  LDA [$4C],Y
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB4E6, 0x4F), cpu->a);                 // $8A:B4F0  STA $4F
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B4F2  INY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4F3  LDA [$4C],Y
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB4E6, 0x50), cpu->a);                 // $8A:B4F5  STA $50
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B4F7  INY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4F8  LDA [$4C],Y
    kit_xba<kNoFlags>(cpu);                                              // $8A:B4FA  XBA
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B4FB  INY
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4FC  LDA [$4C],Y
    kit_plp(cpu);                                                        // $8A:B4FE  PLP
    KIT_JMP(lbl::CODE_8AB4FF, 0x8AB4FE);                                 // falls into $8A:B4FF
}

int CODE_8AB4E6_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB4E6_M1X0", 0x8AB4E6);

    KIT_BLOCK(0x8AB4E6, kit_cycles(kW8, kW16, {0x08, 0xE2, 0xC2, 0xA0, 0xB7, 0x85, 0xC8, 0xB7, 0x85, 0xC8, 0xB7, 0xEB, 0xC8, 0xB7, 0x28}));
    kit_php(cpu);                                                        // $8A:B4E6  PHP
    kit_sep(cpu, 0x20);                                                  // $8A:B4E7  SEP #$20
    kit_rep(cpu, 0x10);                                                  // $8A:B4E9  REP #$10
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $8A:B4EB  LDY #$0000
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4EE  LDA [$4C],Y
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB4E6, 0x4F), cpu->a);                 // $8A:B4F0  STA $4F
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B4F2  INY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4F3  LDA [$4C],Y
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB4E6, 0x50), cpu->a);                 // $8A:B4F5  STA $50
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B4F7  INY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4F8  LDA [$4C],Y
    kit_xba<kNoFlags>(cpu);                                              // $8A:B4FA  XBA
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B4FB  INY
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB4E6, 0x4C))); // $8A:B4FC  LDA [$4C],Y
    kit_plp(cpu);                                                        // $8A:B4FE  PLP
    KIT_JMP(lbl::CODE_8AB4FF, 0x8AB4FE);                                 // falls into $8A:B4FF
}
