// Placement command 3: for an entry in the activation window recomputed
// from camera x (camera x - 32 < x <= that + 320, the host's margin and
// width, left bound unclamped) but outside the inner band camera x - 20 <
// x <= camera x + 276, spawns its sprite (slot and VRAM block,
// CODE_BDFA6F); inside the band it returns carry set, nothing spawned or
// marked; outside the window the walk ends through CODE_BDF9E5.
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to command 4 exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F9E8  AD 8B 08     LDA $088B
//   $BD:F9EB  38           SEC
//   $BD:F9EC  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F9EF  D9 02 00     CMP $0002,Y
//   $BD:F9F2  B0 F1        BCS $F9E5
//   $BD:F9F4  18           CLC
//   $BD:F9F5  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:F9F8  D9 02 00     CMP $0002,Y
//   $BD:F9FB  90 E8        BCC $F9E5
//   $BD:F9FD  AD 8B 08     LDA $088B
//   $BD:FA00  38           SEC
//   $BD:FA01  E9 14 00     SBC #$0014
//   $BD:FA04  D9 02 00     CMP $0002,Y
//   $BD:FA07  B0 66        BCS $FA6F
//   $BD:FA09  18           CLC
//   $BD:FA0A  69 28 01     ADC #$0128
//   $BD:FA0D  D9 02 00     CMP $0002,Y
//   $BD:FA10  90 5D        BCC $FA6F
//   $BD:FA12  38           SEC
//   $BD:FA13  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF9E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF9E8_M0X0", 0xBDF9E8);

    KIT_BLOCK(0xBDF9E8, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F9E8  LDA $088B
    kit_sec(cpu);                                                        // $BD:F9EB  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F9EC  SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF9E8, 0x0002)));  // $BD:F9EF  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF9E8, cpu->flag_c)) KIT_JMP(lbl::CODE_BDF9E5, 0xBDF9F2); // $BD:F9F2  BCS $F9E5

    KIT_BLOCK(0xBDF9F4, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:F9F4  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:F9F5  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF9F4, 0x0002)));  // $BD:F9F8  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF9F4, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDF9E5, 0xBDF9FB); // $BD:F9FB  BCC $F9E5

    KIT_BLOCK(0xBDF9FD, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $BD:F9FD  LDA $088B
    kit_sec(cpu);                                                        // $BD:FA00  SEC
    kit_sbc16<kFlagV>(cpu, 0x0014);                                      // $BD:FA01  SBC #$0014
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF9FD, 0x0002)));  // $BD:FA04  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF9FD, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFA6F, 0xBDFA07); // $BD:FA07  BCS $FA6F

    KIT_BLOCK(0xBDFA09, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:FA09  CLC
    kit_adc16<kFlagV>(cpu, 0x0128);                                      // $BD:FA0A  ADC #$0128
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA09, 0x0002)));  // $BD:FA0D  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFA09, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFA6F, 0xBDFA10); // $BD:FA10  BCC $FA6F

    KIT_BLOCK(0xBDFA12, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:FA12  SEC
    KIT_RTS(0xBDFA13);                                                   // $BD:FA13  RTS
}
