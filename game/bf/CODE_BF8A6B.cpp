// y distance of the two heroes: the partner's y ($0BC1,Y) minus the
// follower's ($0BC1,X), negated when bit 15 is set ($8000 stays $8000).
// X and Y unchanged.
//
// Bytes reconstructed from the routine's steps; the next label fixes the
// length, which these forms fill exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8A6B  B9 C1 0B     LDA $0BC1,Y
//   $BF:8A6E  38           SEC
//   $BF:8A6F  FD C1 0B     SBC $0BC1,X
//   $BF:8A72  10 04        BPL $8A78
//   $BF:8A74  49 FF FF     EOR #$FFFF
//   $BF:8A77  1A           INC A
//   $BF:8A78  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8A6B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8A6B_M0X0", 0xBF8A6B);

    KIT_BLOCK(0xBF8A6B, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8A6B, 0x0BC1))); // $BF:8A6B  LDA $0BC1,Y
    kit_sec(cpu);                                                        // $BF:8A6E  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8A6B, 0x0BC1)));  // $BF:8A6F  SBC $0BC1,X
    if (kit_branch(cpu, 0xBF8A6B, !cpu->flag_n)) goto block_8A78;        // $BF:8A72  BPL $8A78

    KIT_BLOCK(0xBF8A74, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8A74  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:8A77  INC A

block_8A78:
    KIT_BLOCK(0xBF8A78, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8A78);                                                   // $BF:8A78  RTS
}
