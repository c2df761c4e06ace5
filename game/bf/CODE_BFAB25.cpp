// Animation rate of animation 2 from the X speed's magnitude m:
// (m >> 3) + (m >> 4) + (m >> 5), at least $0060 (unsigned compare).
// Leaves dp $76 = m >> 3 and dp $78 = m >> 4.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// extent: $BF:AB25-$AB48, the routine's stated addresses
// free bytes: $BF:AB31 $BF:AB38 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:AB34 $BF:AB3B $78 direct page, not absolute $0078 (shortest)
// stated at: $BF:AB25 block
// stated at: $BF:AB2A block
// stated at: $BF:AB2E block
// stated at: $BF:AB42 block
// stated at: $BF:AB45 block
// stated at: $BF:AB48 RTS
//
// precision: reconstructed
//
//   $BF:AB25  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:AB28  10 04        BPL $AB2E
//   $BF:AB2A  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:AB2D  1A           INC A
//   $BF:AB2E  4A           LSR A  // cycles 35
//   $BF:AB2F  4A           LSR A
//   $BF:AB30  4A           LSR A
//   $BF:AB31  85 76        STA $76
//   $BF:AB33  4A           LSR A
//   $BF:AB34  85 78        STA $78
//   $BF:AB36  4A           LSR A
//   $BF:AB37  18           CLC
//   $BF:AB38  65 76        ADC $76
//   $BF:AB3A  18           CLC
//   $BF:AB3B  65 78        ADC $78
//   $BF:AB3D  C9 60 00     CMP #$0060
//   $BF:AB40  B0 03        BCS $AB45
//   $BF:AB42  A9 60 00     LDA #$0060  // cycles 3
//   $BF:AB45  9D 39 11     STA $1139,X  // cycles 12
//   $BF:AB48  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFAB25_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAB25_M0X0", 0xBFAB25);

    KIT_BLOCK(0xBFAB25, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFAB25, 0x0E89))); // $BF:AB25  LDA $0E89,X
    if (kit_branch(cpu, 0xBFAB25, !cpu->flag_n)) goto block_AB2E;        // $BF:AB28  BPL $AB2E

    KIT_BLOCK(0xBFAB2A, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:AB2A  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:AB2D  INC A

block_AB2E:
    KIT_BLOCK(0xBFAB2E, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x85, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x18, 0x65, 0xC9, 0xB0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB2E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB2F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB30  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAB2E, 0x76), cpu->a);                // $BF:AB31  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB33  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFAB2E, 0x78), cpu->a);                // $BF:AB34  STA $78
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:AB36  LSR A
    kit_clc(cpu);                                                        // $BF:AB37  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAB2E, 0x76))); // $BF:AB38  ADC $76
    kit_clc(cpu);                                                        // $BF:AB3A  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFAB2E, 0x78))); // $BF:AB3B  ADC $78
    kit_cmp16(cpu, 0x0060);                                              // $BF:AB3D  CMP #$0060
    if (kit_branch(cpu, 0xBFAB2E, cpu->flag_c)) goto block_AB45;         // $BF:AB40  BCS $AB45

    KIT_BLOCK(0xBFAB42, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0060);                                              // $BF:AB42  LDA #$0060

block_AB45:
    KIT_BLOCK(0xBFAB45, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:AB45  STA $1139,X
    KIT_RTS(0xBFAB48);                                                   // $BF:AB48  RTS
}
