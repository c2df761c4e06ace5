// Placement command 6: tests the entry against the horizontal window from
// camera x (L = camera x - 32, unclamped; inside when L < x <= L + 320, the
// host's margin and width) and the vertical band (v = YReference + 32 - y,
// unclamped, stored to dp $76; inside when camera y - v and camera y + 288 -
// v are negative and not negative in turn), then runs on into command 1
// (CODE_BDFA61), which tests the frame's window again and spawns. Outside
// horizontally the walk ends (CODE_BDFA2B); outside vertically, the next
// entry (CODE_BDFA2E).
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to command 1 exactly.
//
// free bytes: $BD:FA46 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:FA50 $BD:FA55 $BD:FA5D $76 direct page, not absolute $0076 (shortest)
//
// precision: reconstructed
//
//   $BD:FA31  AD 8B 08     LDA $088B
//   $BD:FA34  38           SEC
//   $BD:FA35  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FA38  D9 02 00     CMP $0002,Y
//   $BD:FA3B  B0 EE        BCS $FA2B
//   $BD:FA3D  18           CLC
//   $BD:FA3E  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:FA41  D9 02 00     CMP $0002,Y
//   $BD:FA44  90 E5        BCC $FA2B
//   $BD:FA46  A5 4A        LDA $4A
//   $BD:FA48  18           CLC
//   $BD:FA49  69 20 00     ADC #$0020
//   $BD:FA4C  38           SEC
//   $BD:FA4D  F9 04 00     SBC $0004,Y
//   $BD:FA50  85 76        STA $76
//   $BD:FA52  AD 95 08     LDA $0895
//   $BD:FA55  C5 76        CMP $76
//   $BD:FA57  10 D5        BPL $FA2E
//   $BD:FA59  18           CLC
//   $BD:FA5A  69 20 01     ADC #$0120
//   $BD:FA5D  C5 76        CMP $76
//   $BD:FA5F  30 CD        BMI $FA2E
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFA31_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFA31_M0X0", 0xBDFA31);

    KIT_BLOCK(0xBDFA31, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FA31  LDA $088B
    kit_sec(cpu);                                                        // $BD:FA34  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FA35  SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA31, 0x0002)));  // $BD:FA38  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFA31, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFA2B, 0xBDFA3B); // $BD:FA3B  BCS $FA2B

    KIT_BLOCK(0xBDFA3D, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:FA3D  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:FA3E  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA3D, 0x0002)));  // $BD:FA41  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFA3D, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFA2B, 0xBDFA44); // $BD:FA44  BCC $FA2B

    KIT_BLOCK(0xBDFA46, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xF9, 0x85, 0xAD, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA46, 0x4A))); // $BD:FA46  LDA $4A
    kit_clc(cpu);                                                        // $BD:FA48  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BD:FA49  ADC #$0020
    kit_sec(cpu);                                                        // $BD:FA4C  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA46, 0x0004))); // $BD:FA4D  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFA46, 0x76), cpu->a);                // $BD:FA50  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:FA52  LDA $0895
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA46, 0x76)));        // $BD:FA55  CMP $76
    if (kit_branch(cpu, 0xBDFA46, !cpu->flag_n)) KIT_JMP(lbl::CODE_BDFA2E, 0xBDFA57); // $BD:FA57  BPL $FA2E

    KIT_BLOCK(0xBDFA59, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                        // $BD:FA59  CLC
    kit_adc16<kFlagV>(cpu, 0x0120);                                      // $BD:FA5A  ADC #$0120
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA59, 0x76)));        // $BD:FA5D  CMP $76
    if (kit_branch(cpu, 0xBDFA59, cpu->flag_n)) KIT_JMP(lbl::CODE_BDFA2E, 0xBDFA5F); // $BD:FA5F  BMI $FA2E
    KIT_JMP(lbl::CODE_BDFA61, 0xBDFA5F);                                 // falls into $BD:FA61
}
