// Restart command: the script pointer and Y become the first entry of the
// sprite's animation (AnimScriptTable, $BE:8572), and the step goes on there
// with the timer as it is.
//
// Bytes reconstructed from the routine's steps; the known routine addresses
// fix the instruction lengths.
//
// free bytes: $BE:814C $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BE:814C  A6 82        LDX $82
//   $BE:814E  BD D1 10     LDA $10D1,X
//   $BE:8151  0A           ASL A
//   $BE:8152  9B           TXY
//   $BE:8153  AA           TAX
//   $BE:8154  BD 72 85     LDA $8572,X
//   $BE:8157  BB           TYX
//   $BE:8158  9D 6D 11     STA $116D,X
//   $BE:815B  A8           TAY
//   $BE:815C  82 97 FF     BRL $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE814C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE814C_M0X0", 0xBE814C);

    KIT_BLOCK(0xBE814C, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0x9B, 0xAA, 0xBD, 0xBB, 0x9D, 0xA8, 0x82}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE814C, 0x82))); // $BE:814C  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE814C, 0x10D1))); // $BE:814E  LDA $10D1,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:8151  ASL A
    kit_txy16<kNoFlags>(cpu);                                            // $BE:8152  TXY
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8153  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE814C, 0x8572))); // $BE:8154  LDA $8572,X
    kit_tyx16<kNoFlags>(cpu);                                            // $BE:8157  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:8158  STA $116D,X
    kit_tay16(cpu);                                                      // $BE:815B  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE815C);                                 // $BE:815C  BRL $80F6
}
