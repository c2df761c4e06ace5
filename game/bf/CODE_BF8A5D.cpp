// x distance of the two heroes: the partner's x ($0B19,Y) minus the
// follower's ($0B19,X), negated when bit 15 is set ($8000 stays $8000).
// X and Y unchanged.
//
// Bytes reconstructed from the routine's steps; the next label fixes the
// length, which these forms fill exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8A5D  B9 19 0B     LDA $0B19,Y
//   $BF:8A60  38           SEC
//   $BF:8A61  FD 19 0B     SBC $0B19,X
//   $BF:8A64  10 04        BPL $8A6A
//   $BF:8A66  49 FF FF     EOR #$FFFF
//   $BF:8A69  1A           INC A
//   $BF:8A6A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8A5D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8A5D_M0X0", 0xBF8A5D);

    KIT_BLOCK(0xBF8A5D, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8A5D, 0x0B19))); // $BF:8A5D  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:8A60  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8A5D, 0x0B19)));  // $BF:8A61  SBC $0B19,X
    if (kit_branch(cpu, 0xBF8A5D, !cpu->flag_n)) goto block_8A6A;        // $BF:8A64  BPL $8A6A

    KIT_BLOCK(0xBF8A66, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8A66  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:8A69  INC A

block_8A6A:
    KIT_BLOCK(0xBF8A6A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8A6A);                                                   // $BF:8A6A  RTS
}
