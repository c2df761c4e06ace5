// Placement command 15: spawns the entry's sprite (slot and VRAM block,
// CODE_BDFA6F) when it lies in both the horizontal window from camera x (L
// = camera x - 32, taken as 0 when $F000 or above; inside when L < x <= L +
// 320, the host's margin and width) and the vertical band: v = YReference +
// 32 - y, taken as 0 when negative, stored to dp $76, inside when camera y
// - v and camera y + 288 - v are negative and not negative in turn (sign
// bits only). Outside horizontally the walk ends (CODE_BDF9E5); outside
// vertically, the next entry (CODE_BDFAD7).
//
// The bytes are reconstructed from the routine's steps; the carry-set exit
// lies beyond a branch's reach, so the two vertical tests share one JMP,
// which with the steps fills the stretch up to CODE_BDF9E5 exactly.
//
// free bytes: $BD:F9BF $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:F9CE $BD:F9D3 $BD:F9DE $76 direct page, not absolute $0076 (shortest)
//
// precision: reconstructed
//
//   $BD:F9A2  AD 8B 08     LDA $088B
//   $BD:F9A5  38           SEC
//   $BD:F9A6  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F9A9  C9 00 F0     CMP #$F000
//   $BD:F9AC  90 03        BCC $F9B1
//   $BD:F9AE  A9 00 00     LDA #$0000
//   $BD:F9B1  D9 02 00     CMP $0002,Y
//   $BD:F9B4  B0 2F        BCS $F9E5
//   $BD:F9B6  18           CLC
//   $BD:F9B7  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:F9BA  D9 02 00     CMP $0002,Y
//   $BD:F9BD  90 26        BCC $F9E5
//   $BD:F9BF  A5 4A        LDA $4A
//   $BD:F9C1  18           CLC
//   $BD:F9C2  69 20 00     ADC #$0020
//   $BD:F9C5  38           SEC
//   $BD:F9C6  F9 04 00     SBC $0004,Y
//   $BD:F9C9  10 03        BPL $F9CE
//   $BD:F9CB  A9 00 00     LDA #$0000
//   $BD:F9CE  85 76        STA $76
//   $BD:F9D0  AD 95 08     LDA $0895
//   $BD:F9D3  C5 76        CMP $76
//   $BD:F9D5  30 03        BMI $F9DA
//   $BD:F9D7  4C D7 FA     JMP $FAD7
//   $BD:F9DA  18           CLC
//   $BD:F9DB  69 20 01     ADC #$0120
//   $BD:F9DE  C5 76        CMP $76
//   $BD:F9E0  30 F5        BMI $F9D7
//   $BD:F9E2  4C 6F FA     JMP $FA6F
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF9A2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF9A2_M0X0", 0xBDF9A2);

    KIT_BLOCK(0xBDF9A2, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xC9, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F9A2  LDA $088B
    kit_sec(cpu);                                                        // $BD:F9A5  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F9A6  SBC #$0020
    kit_cmp16<kFlagC>(cpu, 0xF000);                                      // $BD:F9A9  CMP #$F000
    if (kit_branch(cpu, 0xBDF9A2, !cpu->flag_c)) goto block_F9B1;        // $BD:F9AC  BCC $F9B1

    KIT_BLOCK(0xBDF9AE, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BD:F9AE  LDA #$0000

block_F9B1:
    KIT_BLOCK(0xBDF9B1, kit_cycles(kW16, kW16, {0xD9, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF9B1, 0x0002)));  // $BD:F9B1  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF9B1, cpu->flag_c)) KIT_JMP(lbl::CODE_BDF9E5, 0xBDF9B4); // $BD:F9B4  BCS $F9E5

    KIT_BLOCK(0xBDF9B6, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:F9B6  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:F9B7  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF9B6, 0x0002)));  // $BD:F9BA  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF9B6, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDF9E5, 0xBDF9BD); // $BD:F9BD  BCC $F9E5

    KIT_BLOCK(0xBDF9BF, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xF9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF9BF, 0x4A))); // $BD:F9BF  LDA $4A
    kit_clc(cpu);                                                        // $BD:F9C1  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BD:F9C2  ADC #$0020
    kit_sec(cpu);                                                        // $BD:F9C5  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF9BF, 0x0004))); // $BD:F9C6  SBC $0004,Y
    if (kit_branch(cpu, 0xBDF9BF, !cpu->flag_n)) goto block_F9CE;        // $BD:F9C9  BPL $F9CE

    KIT_BLOCK(0xBDF9CB, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BD:F9CB  LDA #$0000

block_F9CE:
    KIT_BLOCK(0xBDF9CE, kit_cycles(kW16, kW16, {0x85, 0xAD, 0xC5, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF9CE, 0x76), cpu->a);                // $BD:F9CE  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F9D0  LDA $0895
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF9CE, 0x76)));        // $BD:F9D3  CMP $76
    if (kit_branch(cpu, 0xBDF9CE, cpu->flag_n)) goto block_F9DA;         // $BD:F9D5  BMI $F9DA

block_F9D7:
    KIT_BLOCK(0xBDF9D7, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD7, 0xBDF9D7);                                 // $BD:F9D7  JMP $FAD7

block_F9DA:
    KIT_BLOCK(0xBDF9DA, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                        // $BD:F9DA  CLC
    kit_adc16<kFlagV>(cpu, 0x0120);                                      // $BD:F9DB  ADC #$0120
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF9DA, 0x76)));        // $BD:F9DE  CMP $76
    if (kit_branch(cpu, 0xBDF9DA, cpu->flag_n)) goto block_F9D7;         // $BD:F9E0  BMI $F9D7

    KIT_BLOCK(0xBDF9E2, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFA6F, 0xBDF9E2);                                 // $BD:F9E2  JMP $FA6F
}
