// Platform step with rider carry: runs the platform's movement routine
// (shared state routine number $152D), measures its x movement into dp $7A
// (the old x stays in dp $4C), puts the platform back at its old x while
// the rider search lands the riders and moves them by dp $7A, then puts the
// platform at its new x.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EAAC $BF:EABB $BF:EACD $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:EAB9 $BF:EAC1 $BF:EAC5 $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:EAC3 $BF:EACF $7A direct page, not absolute $007A (shortest)
// stated at: $BF:EAAC block
// stated at: $BF:EAB8 block
// stated at: $BF:EACD block
//
// precision: reconstructed
//
//   $BF:EAAC  A6 82        LDX $82
//   $BF:EAAE  BD 19 0B     LDA $0B19,X
//   $BF:EAB1  48           PHA
//   $BF:EAB2  BD 2D 15     LDA $152D,X
//   $BF:EAB5  20 79 F1     JSR $F179
//   $BF:EAB8  68           PLA
//   $BF:EAB9  85 4C        STA $4C
//   $BF:EABB  A6 82        LDX $82
//   $BF:EABD  BD 19 0B     LDA $0B19,X
//   $BF:EAC0  38           SEC
//   $BF:EAC1  E5 4C        SBC $4C
//   $BF:EAC3  85 7A        STA $7A
//   $BF:EAC5  A5 4C        LDA $4C
//   $BF:EAC7  9D 19 0B     STA $0B19,X
//   $BF:EACA  20 E2 EB     JSR $EBE2
//   $BF:EACD  A6 82        LDX $82
//   $BF:EACF  A5 7A        LDA $7A
//   $BF:EAD1  18           CLC
//   $BF:EAD2  7D 19 0B     ADC $0B19,X
//   $BF:EAD5  9D 19 0B     STA $0B19,X
//   $BF:EAD8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEAAC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEAAC_M0X0", 0xBFEAAC);

    KIT_BLOCK(0xBFEAAC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0xBD, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEAAC, 0x82))); // $BF:EAAC  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEAAC, 0x0B19))); // $BF:EAAE  LDA $0B19,X
    kit_pha16(cpu);                                                      // $BF:EAB1  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEAAC, 0x152D)));  // $BF:EAB2  LDA $152D,X
    KIT_JSR(lbl::Player_CallStateRoutine, 0xBFEAB5);                     // $BF:EAB5  JSR $F179

    KIT_BLOCK(0xBFEAB8, kit_cycles(kW16, kW16, {0x68, 0x85, 0xA6, 0xBD, 0x38, 0xE5, 0x85, 0xA5, 0x9D, 0x20}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:EAB8  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEAB8, 0x4C), cpu->a);                // $BF:EAB9  STA $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEAB8, 0x82))); // $BF:EABB  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEAB8, 0x0B19))); // $BF:EABD  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:EAC0  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEAB8, 0x4C))); // $BF:EAC1  SBC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFEAB8, 0x7A), cpu->a);                // $BF:EAC3  STA $7A
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEAB8, 0x4C)));        // $BF:EAC5  LDA $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:EAC7  STA $0B19,X
    KIT_JSR(lbl::CODE_BFEBE2, 0xBFEACA);                                 // $BF:EACA  JSR $EBE2

    KIT_BLOCK(0xBFEACD, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x18, 0x7D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEACD, 0x82))); // $BF:EACD  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEACD, 0x7A))); // $BF:EACF  LDA $7A
    kit_clc(cpu);                                                        // $BF:EAD1  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEACD, 0x0B19)));  // $BF:EAD2  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:EAD5  STA $0B19,X
    KIT_RTS(0xBFEAD8);                                                   // $BF:EAD8  RTS
}
