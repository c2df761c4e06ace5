// Script command "restart" (one byte): the script pointer and Y = the
// script's start address $10D1,X; stepping goes on there in this step.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D94F-$D959 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D94F  A6 82        LDX $82
//   $81:D951  BD D1 10     LDA $10D1,X
//   $81:D954  9D 6D 11     STA $116D,X
//   $81:D957  A8           TAY
//   $81:D958  80 9F        BRA $D8F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D94F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D94F_M0X0", 0x81D94F);

    KIT_BLOCK(0x81D94F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xA8, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D94F, 0x82))); // $81:D94F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D94F, 0x10D1))); // $81:D951  LDA $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $81:D954  STA $116D,X
    kit_tay16(cpu);                                                      // $81:D957  TAY
    KIT_JMP(lbl::CODE_81D8F9, 0x81D958);                                 // $81:D958  BRA $D8F9
}
