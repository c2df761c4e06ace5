// Progress completeness test: carry set when the number of set bits 0-6 of
// the progress byte of entrance A's progress index equals the index's
// non-zero target byte at $BC:C288.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:9D45 $B8:9D58 $76 direct page, not absolute $0076 (shortest)
// free bytes: $B8:9D4B $B8:9D53 $B8:9D63 $78 direct page, not absolute $0078 (shortest)
// stated at: $B8:9D41 block
// stated at: $B8:9D41 JSL CODE_BCBAAD
// stated at: $B8:9D45 block
// stated at: $B8:9D50 block
// stated at: $B8:9D53 block
// stated at: $B8:9D55 block
// stated at: $B8:9D58 block
// stated at: $B8:9D63 block
// stated at: $B8:9D67 block
// stated at: $B8:9D68 RTS
// stated at: $B8:9D69 block
// stated at: $B8:9D6A RTS
//
// precision: reconstructed
//
//   $B8:9D41  22 AD BA BC  JSL $BC:BAAD  // cycles 8
//   $B8:9D45  85 76        STA $76  // cycles 18
//   $B8:9D47  AA           TAX
//   $B8:9D48  BD 83 05     LDA $0583,X
//   $B8:9D4B  64 78        STZ $78
//   $B8:9D4D  A2 07 00     LDX #$0007
//   $B8:9D50  4A           LSR A  // cycles 4
//   $B8:9D51  90 02        BCC $9D55
//   $B8:9D53  E6 78        INC $78  // cycles 7
//   $B8:9D55  CA           DEX  // cycles 4
//   $B8:9D56  D0 F8        BNE $9D50
//   $B8:9D58  A6 76        LDX $76  // cycles 15
//   $B8:9D5A  BF 88 C2 BC  LDA $BC:C288,X
//   $B8:9D5E  29 FF 00     AND #$00FF
//   $B8:9D61  F0 04        BEQ $9D67
//   $B8:9D63  C5 78        CMP $78  // cycles 6
//   $B8:9D65  F0 02        BEQ $9D69
//   $B8:9D67  18           CLC  // cycles 8
//   $B8:9D68  60           RTS
//   $B8:9D69  38           SEC  // cycles 8
//   $B8:9D6A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89D41_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89D41_M0X0", 0xB89D41);

    KIT_BLOCK(0xB89D41, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBAAD, 0xB89D41);                                 // $B8:9D41  JSL $BC:BAAD

    KIT_BLOCK(0xB89D45, kit_cycles(kW16, kW16, {0x85, 0xAA, 0xBD, 0x64, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89D45, 0x76), cpu->a);                // $B8:9D45  STA $76
    kit_tax16<kNoFlags>(cpu);                                            // $B8:9D47  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89D45, 0x0583))); // $B8:9D48  LDA $0583,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89D45, 0x78), 0);                     // $B8:9D4B  STZ $78
    kit_ldx16<kNoFlags>(cpu, 0x0007);                                    // $B8:9D4D  LDX #$0007

block_9D50:
    KIT_BLOCK(0xB89D50, kit_cycles(kW16, kW16, {0x4A, 0x90}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:9D50  LSR A
    if (kit_branch(cpu, 0xB89D50, !cpu->flag_c)) goto block_9D55;        // $B8:9D51  BCC $9D55

    KIT_BLOCK(0xB89D53, kit_cycles(kW16, kW16, {0xE6}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB89D53, 0x78));             // $B8:9D53  INC $78

block_9D55:
    KIT_BLOCK(0xB89D55, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16<kFlagZ>(cpu);                                              // $B8:9D55  DEX
    if (kit_branch(cpu, 0xB89D55, !cpu->flag_z)) goto block_9D50;        // $B8:9D56  BNE $9D50

    KIT_BLOCK(0xB89D58, kit_cycles(kW16, kW16, {0xA6, 0xBF, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89D58, 0x76))); // $B8:9D58  LDX $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCC288)));  // $B8:9D5A  LDA $BC:C288,X
    kit_and16(cpu, 0x00FF);                                              // $B8:9D5E  AND #$00FF
    if (kit_branch(cpu, 0xB89D58, cpu->flag_z)) goto block_9D67;         // $B8:9D61  BEQ $9D67

    KIT_BLOCK(0xB89D63, kit_cycles(kW16, kW16, {0xC5, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89D63, 0x78))); // $B8:9D63  CMP $78
    if (kit_branch(cpu, 0xB89D63, cpu->flag_z)) goto block_9D69;         // $B8:9D65  BEQ $9D69

block_9D67:
    KIT_BLOCK(0xB89D67, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B8:9D67  CLC
    KIT_RTS(0xB89D68);                                                   // $B8:9D68  RTS

block_9D69:
    KIT_BLOCK(0xB89D69, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B8:9D69  SEC
    KIT_RTS(0xB89D6A);                                                   // $B8:9D6A  RTS
}
