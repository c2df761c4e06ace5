// Exchanges the from node (dp $76) and the to node (dp $78). The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BC:B9E4 $BC:B9EA $76 direct page, not absolute $0076 (shortest)
// free bytes: $BC:B9E6 $BC:B9E8 $78 direct page, not absolute $0078 (shortest)
// stated at: $BC:B9E4 block
// stated at: $BC:B9EC RTS
//
// precision: reconstructed
//
//   $BC:B9E4  A5 76        LDA $76  // cycles 22
//   $BC:B9E6  A6 78        LDX $78
//   $BC:B9E8  85 78        STA $78
//   $BC:B9EA  86 76        STX $76
//   $BC:B9EC  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB9E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB9E4_M0X0", 0xBCB9E4);

    KIT_BLOCK(0xBCB9E4, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0x85, 0x86, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB9E4, 0x76))); // $BC:B9E4  LDA $76
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB9E4, 0x78)));        // $BC:B9E6  LDX $78
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB9E4, 0x78), cpu->a);                // $BC:B9E8  STA $78
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB9E4, 0x76), cpu->x);                // $BC:B9EA  STX $76
    KIT_RTS(0xBCB9EC);                                                   // $BC:B9EC  RTS
}
