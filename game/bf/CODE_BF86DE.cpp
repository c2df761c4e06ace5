// Level-limit stop, run before the hero moves: with a horizontal speed
// toward a level limit and the hero within 18 pixels of it (left: x - $12
// - $1B23 with bit 15 set; right: x - $EE - $1B25 with bit 15 clear), the
// speed $0E89 and target speed $0F25 of the slot become 0. A speed of 0 or
// away from the limit changes nothing. Leaves X = the slot.
//
// Bytes reconstructed from the routine's steps. Only the entry and the next
// routine's address ($BF:870D) are given: the order of the two sides and
// the shared stores are not fixed by them, and these forms end at
// $BF:8708, leaving four bytes before $BF:870D unknown and not listed.
//
// free bytes: $BF:86DE $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:86DE  A6 82        LDX $82
//   $BF:86E0  BD 89 0E     LDA $0E89,X
//   $BF:86E3  F0 23        BEQ $8708
//   $BF:86E5  30 14        BMI $86FB
//   $BF:86E7  BD 19 0B     LDA $0B19,X
//   $BF:86EA  38           SEC
//   $BF:86EB  E9 EE 00     SBC #$00EE
//   $BF:86EE  38           SEC
//   $BF:86EF  ED 25 1B     SBC $1B25
//   $BF:86F2  30 14        BMI $8708
//   $BF:86F4  9E 89 0E     STZ $0E89,X
//   $BF:86F7  9E 25 0F     STZ $0F25,X
//   $BF:86FA  60           RTS
//   $BF:86FB  BD 19 0B     LDA $0B19,X
//   $BF:86FE  38           SEC
//   $BF:86FF  E9 12 00     SBC #$0012
//   $BF:8702  38           SEC
//   $BF:8703  ED 23 1B     SBC $1B23
//   $BF:8706  30 EC        BMI $86F4
//   $BF:8708  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF86DE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF86DE_M0X0", 0xBF86DE);

    KIT_BLOCK(0xBF86DE, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF86DE, 0x82))); // $BF:86DE  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF86DE, 0x0E89)));  // $BF:86E0  LDA $0E89,X
    if (kit_branch(cpu, 0xBF86DE, cpu->flag_z)) goto block_8708;         // $BF:86E3  BEQ $8708

    KIT_BLOCK(0xBF86E5, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0xBF86E5, cpu->flag_n)) goto block_86FB;         // $BF:86E5  BMI $86FB

    KIT_BLOCK(0xBF86E7, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x38, 0xED, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF86E7, 0x0B19))); // $BF:86E7  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:86EA  SEC
    kit_sbc16<kNoFlags>(cpu, 0x00EE);                                    // $BF:86EB  SBC #$00EE
    kit_sec(cpu);                                                        // $BF:86EE  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B25)));                 // $BF:86EF  SBC $1B25
    if (kit_branch(cpu, 0xBF86E7, cpu->flag_n)) goto block_8708;         // $BF:86F2  BMI $8708

block_86F4:
    KIT_BLOCK(0xBF86F4, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:86F4  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:86F7  STZ $0F25,X
    KIT_RTS(0xBF86FA);                                                   // $BF:86FA  RTS

block_86FB:
    KIT_BLOCK(0xBF86FB, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x38, 0xED, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF86FB, 0x0B19))); // $BF:86FB  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:86FE  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0012);                                    // $BF:86FF  SBC #$0012
    kit_sec(cpu);                                                        // $BF:8702  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));                 // $BF:8703  SBC $1B23
    if (kit_branch(cpu, 0xBF86FB, cpu->flag_n)) goto block_86F4;         // $BF:8706  BMI $86F4

block_8708:
    KIT_BLOCK(0xBF8708, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8708);                                                   // $BF:8708  RTS
}
