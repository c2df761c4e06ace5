// Face left, then walk: sets bit 14 of the hero's attribute word $0C69 and
// runs on into the left walk step CODE_BFB64B, whose RTS returns for both.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:B640 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:B640 block
//
// precision: reconstructed
//
//   $BF:B640  A6 82        LDX $82
//   $BF:B642  BD 69 0C     LDA $0C69,X
//   $BF:B645  09 00 40     ORA #$4000
//   $BF:B648  9D 69 0C     STA $0C69,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB640_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB640_M0X0", 0xBFB640);

    KIT_BLOCK(0xBFB640, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x09, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB640, 0x82))); // $BF:B640  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB640, 0x0C69))); // $BF:B642  LDA $0C69,X
    kit_ora16(cpu, 0x4000);                                              // $BF:B645  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:B648  STA $0C69,X
    KIT_JMP(lbl::CODE_BFB64B, 0xBFB648);                                 // falls into $BF:B64B
}
