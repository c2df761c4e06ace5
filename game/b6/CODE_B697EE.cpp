// Enemy spawn barrel, direction of the release effect: with Y = the barrel
// and X = the effect, direction code 1 (bits 0-1 of $1491,Y) negates the
// effect's vertical speed $0EF1,X; codes 0, 2 and 3 change nothing.
//
// Bytes assembled from the routine's instructions; the block addresses
// $97EE and $97FD fix the encodings of the test and the negation. Not fixed:
// the four bytes $97F9-$97FC, of which only the return of codes 0, 2 and 3
// is known (RTS at $97F9; the three bytes after it are not listed), and the
// two bytes $9808-$9809 after the negation's return.
//
// gap: $B6:97FA-$97FC after the RTS of codes 0, 2 and 3; not known
// free bytes: none
// gap: $B6:9808-$9809 after the RTS at $B6:9807, before the next label: bytes the
//      steps' forms leave over, not known
// stated at: $B6:97FD block
//
// precision: reconstructed
//
//   $B6:97EE  B9 91 14     LDA $1491,Y
//   $B6:97F1  29 03 00     AND #$0003
//   $B6:97F4  C9 01 00     CMP #$0001
//   $B6:97F7  F0 04        BEQ $97FD
//   $B6:97F9  60           RTS
//
//   $B6:97FD  BD F1 0E     LDA $0EF1,X
//   $B6:9800  49 FF FF     EOR #$FFFF
//   $B6:9803  1A           INC A
//   $B6:9804  9D F1 0E     STA $0EF1,X
//   $B6:9807  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B697EE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B697EE_M0X0", 0xB697EE);

    KIT_BLOCK(0xB697EE, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB697EE, 0x1491))); // $B6:97EE  LDA $1491,Y
    kit_and16<kNoFlags>(cpu, 0x0003);                                    // $B6:97F1  AND #$0003
    kit_cmp16(cpu, 0x0001);                                              // $B6:97F4  CMP #$0001
    if (kit_branch(cpu, 0xB697EE, cpu->flag_z)) goto block_97FD;         // $B6:97F7  BEQ $97FD

    KIT_BLOCK(0xB697F9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB697F9);                                                   // $B6:97F9  RTS

block_97FD:
    KIT_BLOCK(0xB697FD, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB697FD, 0x0EF1))); // $B6:97FD  LDA $0EF1,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:9800  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:9803  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:9804  STA $0EF1,X
    KIT_RTS(0xB69807);                                                   // $B6:9807  RTS
}
