// X centre of the overlap of the two hitboxes at $A6-$B4 into $1B07:
// lo = the larger near edge, hi = the smaller far edge (chosen by bit 15 of
// the difference), centre = lo + (hi - lo) / 2 with an arithmetic halving.
// Runs on into the y centre.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:979B $A6 direct page, not absolute $00A6 (shortest)
// free bytes: $B8:979D $B8:97A1 $AE direct page, not absolute $00AE (shortest)
// free bytes: $B8:97A3 $B8:97AE $B8:97B5 $76 direct page, not absolute $0076 (shortest)
// free bytes: $B8:97A5 $AA direct page, not absolute $00AA (shortest)
// free bytes: $B8:97A7 $B8:97AB $B2 direct page, not absolute $00B2 (shortest)
// stated at: $B8:979B block
// stated at: $B8:97A1 block
// stated at: $B8:97A3 block
// stated at: $B8:97AB block
// stated at: $B8:97AD block
//
// precision: reconstructed
//
//   $B8:979B  A5 A6        LDA $A6  // cycles 10
//   $B8:979D  C5 AE        CMP $AE
//   $B8:979F  10 02        BPL $97A3
//   $B8:97A1  A5 AE        LDA $AE  // cycles 4
//   $B8:97A3  85 76        STA $76  // cycles 14
//   $B8:97A5  A5 AA        LDA $AA
//   $B8:97A7  C5 B2        CMP $B2
//   $B8:97A9  30 02        BMI $97AD
//   $B8:97AB  A5 B2        LDA $B2
//
//   $B8:97AD  38           SEC  // cycles 22
//   $B8:97AE  E5 76        SBC $76
//   $B8:97B0  C9 00 80     CMP #$8000
//   $B8:97B3  6A           ROR A
//   $B8:97B4  18           CLC
//   $B8:97B5  65 76        ADC $76
//   $B8:97B7  8D 07 1B     STA $1B07
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8979B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8979B_M0X0", 0xB8979B);

    KIT_BLOCK(0xB8979B, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8979B, 0xA6))); // $B8:979B  LDA $A6
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8979B, 0xAE))); // $B8:979D  CMP $AE
    if (kit_branch(cpu, 0xB8979B, !cpu->flag_n)) goto block_97A3;        // $B8:979F  BPL $97A3

    KIT_BLOCK(0xB897A1, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897A1, 0xAE))); // $B8:97A1  LDA $AE

block_97A3:
    KIT_BLOCK(0xB897A3, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC5, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB897A3, 0x76), cpu->a);                // $B8:97A3  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897A3, 0xAA))); // $B8:97A5  LDA $AA
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897A3, 0xB2))); // $B8:97A7  CMP $B2
    if (kit_branch(cpu, 0xB897A3, cpu->flag_n)) goto block_97AD;         // $B8:97A9  BMI $97AD

    KIT_BLOCK(0xB897AB, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897AB, 0xB2))); // $B8:97AB  LDA $B2

block_97AD:
    KIT_BLOCK(0xB897AD, kit_cycles(kW16, kW16, {0x38, 0xE5, 0xC9, 0x6A, 0x18, 0x65, 0x8D}));
    kit_sec(cpu);                                                        // $B8:97AD  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897AD, 0x76))); // $B8:97AE  SBC $76
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B8:97B0  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B8:97B3  ROR A
    kit_clc(cpu);                                                        // $B8:97B4  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897AD, 0x76)));        // $B8:97B5  ADC $76
    kit_wr16(cpu, kit_abs(cpu, 0x1B07), cpu->a);                         // $B8:97B7  STA $1B07
    KIT_JMP(lbl::CODE_B897BA, 0xB897B7);                                 // falls into $B8:97BA
}
