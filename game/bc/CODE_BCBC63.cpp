// Scanner-window test of the current sprite: carry clear when its x lies in
// ScannerLeft < x <= ScannerRight (unsigned), set when outside. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BC:BC63 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BC:BC65 $EF direct page, not absolute $00EF (shortest)
// free bytes: $BC:BC6C $F1 direct page, not absolute $00F1 (shortest)
// stated at: $BC:BC63 block
// stated at: $BC:BC6C block
// stated at: $BC:BC73 block
// stated at: $BC:BC74 RTS
// stated at: $BC:BC75 block
// stated at: $BC:BC76 RTS
//
// precision: reconstructed
//
//   $BC:BC63  A6 82        LDX $82  // cycles 15
//   $BC:BC65  A5 EF        LDA $EF
//   $BC:BC67  DD 19 0B     CMP $0B19,X
//   $BC:BC6A  B0 09        BCS $BC75
//   $BC:BC6C  A5 F1        LDA $F1  // cycles 11
//   $BC:BC6E  DD 19 0B     CMP $0B19,X
//   $BC:BC71  90 02        BCC $BC75
//   $BC:BC73  18           CLC  // cycles 8
//   $BC:BC74  60           RTS
//   $BC:BC75  38           SEC
//   $BC:BC76  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBC63_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBC63_M0X0", 0xBCBC63);

    KIT_BLOCK(0xBCBC63, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xDD, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC63, 0x82))); // $BC:BC63  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC63, 0xEF))); // $BC:BC65  LDA $EF
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCBC63, 0x0B19)));  // $BC:BC67  CMP $0B19,X
    if (kit_branch(cpu, 0xBCBC63, cpu->flag_c)) goto block_BC75;         // $BC:BC6A  BCS $BC75

    KIT_BLOCK(0xBCBC6C, kit_cycles(kW16, kW16, {0xA5, 0xDD, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC6C, 0xF1))); // $BC:BC6C  LDA $F1
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCBC6C, 0x0B19)));  // $BC:BC6E  CMP $0B19,X
    if (kit_branch(cpu, 0xBCBC6C, !cpu->flag_c)) goto block_BC75;        // $BC:BC71  BCC $BC75

    KIT_BLOCK(0xBCBC73, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BC:BC73  CLC
    KIT_RTS(0xBCBC74);                                                   // $BC:BC74  RTS

block_BC75:
    KIT_BLOCK(0xBCBC75, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BC:BC75  SEC
    KIT_RTS(0xBCBC76);                                                   // $BC:BC76  RTS
}
