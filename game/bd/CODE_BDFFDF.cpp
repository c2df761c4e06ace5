// Vertical band test of the record at Y (its word at +4 a height), entered
// only through the dispatch table: v = YReference - height - (1 - carry),
// kept in dp $76; carry set when C - 32 < v <= C + 256 (untruncated), C the
// word at $0892, clear otherwise. X and Y are kept.
//
// The bytes are reconstructed from the routine's steps; the eight bytes
// after them, to the end of the bank, are not fixed by them.
//
// free bytes: $BD:FFDF $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:FFE4 $BD:FFEE $76 direct page, not absolute $0076 (shortest)
//
// precision: reconstructed
//
//   $BD:FFDF  A5 4A        LDA $4A
//   $BD:FFE1  F9 04 00     SBC $0004,Y
//   $BD:FFE4  85 76        STA $76
//   $BD:FFE6  AD 92 08     LDA $0892
//   $BD:FFE9  38           SEC
//   $BD:FFEA  E9 20 00     SBC #$0020
//   $BD:FFED  38           SEC
//   $BD:FFEE  E5 76        SBC $76
//   $BD:FFF0  B0 04        BCS $FFF6
//   $BD:FFF2  69 20 01     ADC #$0120
//   $BD:FFF5  60           RTS
//   $BD:FFF6  18           CLC
//   $BD:FFF7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFFDF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFFDF_M0X0", 0xBDFFDF);

    KIT_BLOCK(0xBDFFDF, kit_cycles(kW16, kW16, {0xA5, 0xF9, 0x85, 0xAD, 0x38, 0xE9, 0x38, 0xE5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFFDF, 0x4A))); // $BD:FFDF  LDA $4A
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFFDF, 0x0004))); // $BD:FFE1  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFFDF, 0x76), cpu->a);                // $BD:FFE4  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0892)));       // $BD:FFE6  LDA $0892
    kit_sec(cpu);                                                        // $BD:FFE9  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $BD:FFEA  SBC #$0020
    kit_sec(cpu);                                                        // $BD:FFED  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFFDF, 0x76)));        // $BD:FFEE  SBC $76
    if (kit_branch(cpu, 0xBDFFDF, cpu->flag_c)) goto block_FFF6;         // $BD:FFF0  BCS $FFF6

    KIT_BLOCK(0xBDFFF2, kit_cycles(kW16, kW16, {0x69, 0x60}));
    kit_adc16(cpu, 0x0120);                                              // $BD:FFF2  ADC #$0120
    KIT_RTS(0xBDFFF5);                                                   // $BD:FFF5  RTS

block_FFF6:
    KIT_BLOCK(0xBDFFF6, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:FFF6  CLC
    KIT_RTS(0xBDFFF7);                                                   // $BD:FFF7  RTS
}
