// Stall counter of the run-off-screen state: A = the x position before the
// physics step. The size of the sideways move (before - now, negated when
// negative) below 4 pixels counts the frame in $1375,slot; 4 or more
// clears the counter. Leaves X = the slot.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8DD8)
// fixes the length, which these forms fill exactly (the size test is a
// CMP #4).
//
// free bytes: $BF:8DBF $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:8DBF  A6 82        LDX $82
//   $BF:8DC1  38           SEC
//   $BF:8DC2  FD 19 0B     SBC $0B19,X
//   $BF:8DC5  10 04        BPL $8DCB
//   $BF:8DC7  49 FF FF     EOR #$FFFF
//   $BF:8DCA  1A           INC A
//   $BF:8DCB  C9 04 00     CMP #$0004
//   $BF:8DCE  10 04        BPL $8DD4
//   $BF:8DD0  FE 75 13     INC $1375,X
//   $BF:8DD3  60           RTS
//   $BF:8DD4  9E 75 13     STZ $1375,X
//   $BF:8DD7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8DBF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8DBF_M0X0", 0xBF8DBF);

    KIT_BLOCK(0xBF8DBF, kit_cycles(kW16, kW16, {0xA6, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8DBF, 0x82))); // $BF:8DBF  LDX $82
    kit_sec(cpu);                                                        // $BF:8DC1  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8DBF, 0x0B19))); // $BF:8DC2  SBC $0B19,X
    if (kit_branch(cpu, 0xBF8DBF, !cpu->flag_n)) goto block_8DCB;        // $BF:8DC5  BPL $8DCB

    KIT_BLOCK(0xBF8DC7, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8DC7  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:8DCA  INC A

block_8DCB:
    KIT_BLOCK(0xBF8DCB, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0004);                                              // $BF:8DCB  CMP #$0004
    if (kit_branch(cpu, 0xBF8DCB, !cpu->flag_n)) goto block_8DD4;        // $BF:8DCE  BPL $8DD4

    KIT_BLOCK(0xBF8DD0, kit_cycles(kW16, kW16, {0xFE, 0x60}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1375));                              // $BF:8DD0  INC $1375,X
    KIT_RTS(0xBF8DD3);                                                   // $BF:8DD3  RTS

block_8DD4:
    KIT_BLOCK(0xBF8DD4, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $BF:8DD4  STZ $1375,X
    KIT_RTS(0xBF8DD7);                                                   // $BF:8DD7  RTS
}
