// Face right, then walk: clears bit 14 of the hero's attribute word $0C69 and
// runs on into the right walk step CODE_BFB75A, whose RTS returns for both.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B74F $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B74F block
//
// precision: reconstructed
//
//   $BF:B74F  A6 82        LDX $82
//   $BF:B751  BD 69 0C     LDA $0C69,X
//   $BF:B754  29 FF BF     AND #$BFFF
//   $BF:B757  9D 69 0C     STA $0C69,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB74F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB74F_M0X0", 0xBFB74F);

    KIT_BLOCK(0xBFB74F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB74F, 0x82))); // $BF:B74F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB74F, 0x0C69))); // $BF:B751  LDA $0C69,X
    kit_and16(cpu, 0xBFFF);                                              // $BF:B754  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B757  STA $0C69,X
    KIT_JMP(lbl::CODE_BFB75A, 0xBFB757);                                 // falls into $BF:B75A
}
