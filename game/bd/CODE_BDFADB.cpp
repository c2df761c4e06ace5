// Placement command 16: spawns the entry's sprite (slot only) when its x
// lies in the window recomputed from camera x (L = camera x - 32, wrapping,
// no replacement; inside when L < x <= L + 320) and its height lies in the
// band around the camera: v = YReference + 32 - y, stored to dp $76, inside
// when camera y - v and camera y + 288 - v are negative and not negative in
// turn (sign bits only). Outside horizontally: the walk ends (CODE_BDFAD9,
// carry clear); outside vertically: the next entry (CODE_BDFAD7, carry set);
// inside: CODE_BDFB26. The horizontal margin and width are the host's
// (widened in the wide view).
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to command 2 exactly.
//
// free bytes: $BD:FAF0 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:FAFA $BD:FAFF $BD:FB07 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:FB0B BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BD:FADB  AD 8B 08     LDA $088B
//   $BD:FADE  38           SEC
//   $BD:FADF  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FAE2  D9 02 00     CMP $0002,Y
//   $BD:FAE5  B0 F2        BCS $FAD9
//   $BD:FAE7  18           CLC
//   $BD:FAE8  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:FAEB  D9 02 00     CMP $0002,Y
//   $BD:FAEE  90 E9        BCC $FAD9
//   $BD:FAF0  A5 4A        LDA $4A
//   $BD:FAF2  18           CLC
//   $BD:FAF3  69 20 00     ADC #$0020
//   $BD:FAF6  38           SEC
//   $BD:FAF7  F9 04 00     SBC $0004,Y
//   $BD:FAFA  85 76        STA $76
//   $BD:FAFC  AD 95 08     LDA $0895
//   $BD:FAFF  C5 76        CMP $76
//   $BD:FB01  10 D4        BPL $FAD7
//   $BD:FB03  18           CLC
//   $BD:FB04  69 20 01     ADC #$0120
//   $BD:FB07  C5 76        CMP $76
//   $BD:FB09  30 CC        BMI $FAD7
//   $BD:FB0B  80 19        BRA $FB26
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFADB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFADB_M0X0", 0xBDFADB);

    KIT_BLOCK(0xBDFADB, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FADB  LDA $088B
    kit_sec(cpu);                                                        // $BD:FADE  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FADF  SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFADB, 0x0002)));  // $BD:FAE2  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFADB, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFAD9, 0xBDFAE5); // $BD:FAE5  BCS $FAD9

    KIT_BLOCK(0xBDFAE7, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:FAE7  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:FAE8  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFAE7, 0x0002)));  // $BD:FAEB  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFAE7, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFAD9, 0xBDFAEE); // $BD:FAEE  BCC $FAD9

    KIT_BLOCK(0xBDFAF0, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xF9, 0x85, 0xAD, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFAF0, 0x4A))); // $BD:FAF0  LDA $4A
    kit_clc(cpu);                                                        // $BD:FAF2  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BD:FAF3  ADC #$0020
    kit_sec(cpu);                                                        // $BD:FAF6  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFAF0, 0x0004))); // $BD:FAF7  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFAF0, 0x76), cpu->a);                // $BD:FAFA  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:FAFC  LDA $0895
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFAF0, 0x76)));        // $BD:FAFF  CMP $76
    if (kit_branch(cpu, 0xBDFAF0, !cpu->flag_n)) KIT_JMP(lbl::CODE_BDFAD7, 0xBDFB01); // $BD:FB01  BPL $FAD7

    KIT_BLOCK(0xBDFB03, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                        // $BD:FB03  CLC
    kit_adc16<kFlagV>(cpu, 0x0120);                                      // $BD:FB04  ADC #$0120
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFB03, 0x76)));        // $BD:FB07  CMP $76
    if (kit_branch(cpu, 0xBDFB03, cpu->flag_n)) KIT_JMP(lbl::CODE_BDFAD7, 0xBDFB09); // $BD:FB09  BMI $FAD7

    KIT_BLOCK(0xBDFB0B, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BDFB26, 0xBDFB0B);                                 // $BD:FB0B  BRA $FB26
}
