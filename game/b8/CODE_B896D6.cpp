// Validity test of save record A: selects it and returns carry set when both
// signature words are non-zero and both stored check values match.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:96EB $76 direct page, not absolute $0076 (shortest)
// free bytes: $B8:96F4 $78 direct page, not absolute $0078 (shortest)
//
// precision: reconstructed
//
//   $B8:96D6  20 35 94     JSR $9435
//   $B8:96D9  A0 04 00     LDY #$0004
//   $B8:96DC  B7 7A        LDA [$7A],Y
//   $B8:96DE  F0 1A        BEQ $96FA
//   $B8:96E0  C8           INY
//   $B8:96E1  C8           INY
//   $B8:96E2  B7 7A        LDA [$7A],Y
//   $B8:96E4  F0 14        BEQ $96FA
//   $B8:96E6  A0 00 00     LDY #$0000
//   $B8:96E9  B7 7A        LDA [$7A],Y
//   $B8:96EB  C5 76        CMP $76
//   $B8:96ED  D0 0B        BNE $96FA
//   $B8:96EF  A0 02 00     LDY #$0002
//   $B8:96F2  B7 7A        LDA [$7A],Y
//   $B8:96F4  C5 78        CMP $78
//   $B8:96F6  D0 02        BNE $96FA
//   $B8:96F8  38           SEC
//   $B8:96F9  60           RTS
//   $B8:96FA  18           CLC
//   $B8:96FB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B896D6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B896D6_M0X0", 0xB896D6);

    KIT_BLOCK(0xB896D6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89435, 0xB896D6);                                 // $B8:96D6  JSR $9435

    KIT_BLOCK(0xB896D9, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $B8:96D9  LDY #$0004
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB896D9, 0x7A))); // $B8:96DC  LDA [$7A],Y
    if (kit_branch(cpu, 0xB896D9, cpu->flag_z)) goto block_96FA;         // $B8:96DE  BEQ $96FA

    KIT_BLOCK(0xB896E0, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB7, 0xF0}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:96E0  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:96E1  INY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB896E0, 0x7A))); // $B8:96E2  LDA [$7A],Y
    if (kit_branch(cpu, 0xB896E0, cpu->flag_z)) goto block_96FA;         // $B8:96E4  BEQ $96FA

    KIT_BLOCK(0xB896E6, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0xC5, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B8:96E6  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB896E6, 0x7A))); // $B8:96E9  LDA [$7A],Y
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB896E6, 0x76))); // $B8:96EB  CMP $76
    if (kit_branch(cpu, 0xB896E6, !cpu->flag_z)) goto block_96FA;        // $B8:96ED  BNE $96FA

    KIT_BLOCK(0xB896EF, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0xC5, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $B8:96EF  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB896EF, 0x7A))); // $B8:96F2  LDA [$7A],Y
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB896EF, 0x78))); // $B8:96F4  CMP $78
    if (kit_branch(cpu, 0xB896EF, !cpu->flag_z)) goto block_96FA;        // $B8:96F6  BNE $96FA

    KIT_BLOCK(0xB896F8, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B8:96F8  SEC
    KIT_RTS(0xB896F9);                                                   // $B8:96F9  RTS

block_96FA:
    KIT_BLOCK(0xB896FA, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B8:96FA  CLC
    KIT_RTS(0xB896FB);                                                   // $B8:96FB  RTS
}
