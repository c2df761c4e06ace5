// Placement command 11: runs the entry as command 1 (CODE_BDFA61) while the
// scanner's countdown ScannerDelay is past the entry's threshold, the word
// just before its init script in bank $B5 (threshold - ScannerDelay has bit
// 15 set); otherwise the next entry (CODE_BDFA2E, carry set), nothing
// spawned or marked. The bytes are reconstructed from the routine's steps;
// with the script address - 2 formed by two decrements they fill the
// stretch up to command 15 exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F98D  B9 06 00     LDA $0006,Y
//   $BD:F990  3A           DEC A
//   $BD:F991  3A           DEC A
//   $BD:F992  AA           TAX
//   $BD:F993  BF 00 00 B5  LDA $B5:0000,X
//   $BD:F997  CD 13 1E     CMP $1E13
//   $BD:F99A  10 03        BPL $F99F
//   $BD:F99C  4C 61 FA     JMP $FA61
//   $BD:F99F  4C 2E FA     JMP $FA2E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF98D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF98D_M0X0", 0xBDF98D);

    KIT_BLOCK(0xBDF98D, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x3A, 0xAA, 0xBF, 0xCD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF98D, 0x0006))); // $BD:F98D  LDA $0006,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BD:F990  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BD:F991  DEC A
    kit_tax16<kNoFlags>(cpu);                                            // $BD:F992  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB50000)));  // $BD:F993  LDA $B5:0000,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E13)));                 // $BD:F997  CMP $1E13
    if (kit_branch(cpu, 0xBDF98D, !cpu->flag_n)) goto block_F99F;        // $BD:F99A  BPL $F99F

    KIT_BLOCK(0xBDF99C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFA61, 0xBDF99C);                                 // $BD:F99C  JMP $FA61

block_F99F:
    KIT_BLOCK(0xBDF99F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFA2E, 0xBDF99F);                                 // $BD:F99F  JMP $FA2E
}
