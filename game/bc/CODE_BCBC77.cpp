// Widened scanner-window test: left bound ScannerLeft - 32 (0 when bit 15
// of the difference is set), right bound ScannerRight + 32 (wrapping);
// carry clear when the current sprite's x lies in L < x <= R. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BC:BC77 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BC:BC79 $EF direct page, not absolute $00EF (shortest)
// free bytes: $BC:BC89 $F1 direct page, not absolute $00F1 (shortest)
// stated at: $BC:BC77 block
// stated at: $BC:BC81 block
// stated at: $BC:BC84 block
// stated at: $BC:BC89 block
// stated at: $BC:BC94 block
// stated at: $BC:BC95 RTS
// stated at: $BC:BC96 block
// stated at: $BC:BC97 RTS
//
// precision: reconstructed
//
//   $BC:BC77  A6 82        LDX $82  // cycles 15
//   $BC:BC79  A5 EF        LDA $EF
//   $BC:BC7B  38           SEC
//   $BC:BC7C  E9 20 00     SBC #$0020
//   $BC:BC7F  10 03        BPL $BC84
//   $BC:BC81  A9 00 00     LDA #$0000  // cycles 3
//   $BC:BC84  DD 19 0B     CMP $0B19,X  // cycles 7
//   $BC:BC87  B0 0D        BCS $BC96
//   $BC:BC89  A5 F1        LDA $F1  // cycles 16
//   $BC:BC8B  18           CLC
//   $BC:BC8C  69 20 00     ADC #$0020
//   $BC:BC8F  DD 19 0B     CMP $0B19,X
//   $BC:BC92  90 02        BCC $BC96
//   $BC:BC94  18           CLC  // cycles 8
//   $BC:BC95  60           RTS
//   $BC:BC96  38           SEC
//   $BC:BC97  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBC77_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBC77_M0X0", 0xBCBC77);

    KIT_BLOCK(0xBCBC77, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x38, 0xE9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC77, 0x82))); // $BC:BC77  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC77, 0xEF))); // $BC:BC79  LDA $EF
    kit_sec(cpu);                                                        // $BC:BC7B  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x0020);                             // $BC:BC7C  SBC #$0020
    if (kit_branch(cpu, 0xBCBC77, !cpu->flag_n)) goto block_BC84;        // $BC:BC7F  BPL $BC84

    KIT_BLOCK(0xBCBC81, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BC:BC81  LDA #$0000

block_BC84:
    KIT_BLOCK(0xBCBC84, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCBC84, 0x0B19)));  // $BC:BC84  CMP $0B19,X
    if (kit_branch(cpu, 0xBCBC84, cpu->flag_c)) goto block_BC96;         // $BC:BC87  BCS $BC96

    KIT_BLOCK(0xBCBC89, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0xDD, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBC89, 0xF1))); // $BC:BC89  LDA $F1
    kit_clc(cpu);                                                        // $BC:BC8B  CLC
    kit_adc16<kFlagV>(cpu, 0x0020);                                      // $BC:BC8C  ADC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCBC89, 0x0B19)));  // $BC:BC8F  CMP $0B19,X
    if (kit_branch(cpu, 0xBCBC89, !cpu->flag_c)) goto block_BC96;        // $BC:BC92  BCC $BC96

    KIT_BLOCK(0xBCBC94, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BC:BC94  CLC
    KIT_RTS(0xBCBC95);                                                   // $BC:BC95  RTS

block_BC96:
    KIT_BLOCK(0xBCBC96, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BC:BC96  SEC
    KIT_RTS(0xBCBC97);                                                   // $BC:BC97  RTS
}
