// Y centre of the overlap of the two hitboxes into $1B09, as the x centre
// from the top and bottom edges; A = the centre.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:97BA $AC direct page, not absolute $00AC (shortest)
// free bytes: $B8:97BC $B8:97C0 $B4 direct page, not absolute $00B4 (shortest)
// free bytes: $B8:97C2 $B8:97CD $B8:97D4 $76 direct page, not absolute $0076 (shortest)
// free bytes: $B8:97C4 $A8 direct page, not absolute $00A8 (shortest)
// free bytes: $B8:97C6 $B8:97CA $B0 direct page, not absolute $00B0 (shortest)
// stated at: $B8:97BA block
// stated at: $B8:97C0 block
// stated at: $B8:97C2 block
// stated at: $B8:97CA block
// stated at: $B8:97CC block
// stated at: $B8:97CC SEC
// stated at: $B8:97D9 RTS
//
// precision: reconstructed
//
//   $B8:97BA  A5 AC        LDA $AC  // cycles 10
//   $B8:97BC  C5 B4        CMP $B4
//   $B8:97BE  10 02        BPL $97C2
//   $B8:97C0  A5 B4        LDA $B4
//   $B8:97C2  85 76        STA $76  // cycles 14
//   $B8:97C4  A5 A8        LDA $A8
//   $B8:97C6  C5 B0        CMP $B0
//   $B8:97C8  30 02        BMI $97CC
//   $B8:97CA  A5 B0        LDA $B0  // cycles 4
//
//   $B8:97CC  38           SEC  // cycles 28
//   $B8:97CD  E5 76        SBC $76
//   $B8:97CF  C9 00 80     CMP #$8000
//   $B8:97D2  6A           ROR A
//   $B8:97D3  18           CLC
//   $B8:97D4  65 76        ADC $76
//   $B8:97D6  8D 09 1B     STA $1B09
//   $B8:97D9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B897BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B897BA_M0X0", 0xB897BA);

    KIT_BLOCK(0xB897BA, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897BA, 0xAC))); // $B8:97BA  LDA $AC
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897BA, 0xB4))); // $B8:97BC  CMP $B4
    if (kit_branch(cpu, 0xB897BA, !cpu->flag_n)) goto block_97C2;        // $B8:97BE  BPL $97C2

    KIT_BLOCK(0xB897C0, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897C0, 0xB4))); // $B8:97C0  LDA $B4

block_97C2:
    KIT_BLOCK(0xB897C2, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC5, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB897C2, 0x76), cpu->a);                // $B8:97C2  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897C2, 0xA8))); // $B8:97C4  LDA $A8
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897C2, 0xB0))); // $B8:97C6  CMP $B0
    if (kit_branch(cpu, 0xB897C2, cpu->flag_n)) goto block_97CC;         // $B8:97C8  BMI $97CC

    KIT_BLOCK(0xB897CA, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897CA, 0xB0))); // $B8:97CA  LDA $B0

block_97CC:
    KIT_BLOCK(0xB897CC, kit_cycles(kW16, kW16, {0x38, 0xE5, 0xC9, 0x6A, 0x18, 0x65, 0x8D, 0x60}));
    kit_sec(cpu);                                                        // $B8:97CC  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897CC, 0x76))); // $B8:97CD  SBC $76
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B8:97CF  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B8:97D2  ROR A
    kit_clc(cpu);                                                        // $B8:97D3  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB897CC, 0x76)));        // $B8:97D4  ADC $76
    kit_wr16(cpu, kit_abs(cpu, 0x1B09), cpu->a);                         // $B8:97D6  STA $1B09
    KIT_RTS(0xB897D9);                                                   // $B8:97D9  RTS
}
