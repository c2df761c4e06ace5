// Placement command 14: for an entry in the window recomputed from camera x
// (L = camera x - 32, unclamped; inside when L < x <= L + 320, the host's
// margin and width) whose PlacementUsedFlags byte is clear, takes the first
// free slot among offsets 30 to 50 (CODE_BDF3BF) and marks, fills and
// initialises it in CODE_BDF915. Outside: the walk ends (CODE_BDFAD9,
// carry clear); marked or no slot: the next entry (CODE_BDFAD7, carry set).
//
// The bytes are reconstructed from the routine's steps; both exits lie
// beyond a branch's reach, so each has one JMP that its tests share, which
// with the steps fills the stretch up to command 13 exactly.
//
// free bytes: $BD:F8ED $A4 direct page, not absolute $00A4 (shortest)
// free bytes: $BD:F8FD BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BD:F8D5  AD 8B 08     LDA $088B
//   $BD:F8D8  38           SEC
//   $BD:F8D9  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F8DC  D9 02 00     CMP $0002,Y
//   $BD:F8DF  90 03        BCC $F8E4
//   $BD:F8E1  4C D9 FA     JMP $FAD9
//   $BD:F8E4  18           CLC
//   $BD:F8E5  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:F8E8  D9 02 00     CMP $0002,Y
//   $BD:F8EB  90 F4        BCC $F8E1
//   $BD:F8ED  A6 A4        LDX $A4
//   $BD:F8EF  BD 2B 19     LDA $192B,X
//   $BD:F8F2  29 FF 00     AND #$00FF
//   $BD:F8F5  D0 08        BNE $F8FF
//   $BD:F8F7  22 BF F3 BD  JSL $BD:F3BF
//   $BD:F8FB  B0 02        BCS $F8FF
//   $BD:F8FD  80 16        BRA $F915
//   $BD:F8FF  4C D7 FA     JMP $FAD7
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF8D5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF8D5_M0X0", 0xBDF8D5);

    KIT_BLOCK(0xBDF8D5, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F8D5  LDA $088B
    kit_sec(cpu);                                                        // $BD:F8D8  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F8D9  SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF8D5, 0x0002)));  // $BD:F8DC  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF8D5, !cpu->flag_c)) goto block_F8E4;        // $BD:F8DF  BCC $F8E4

block_F8E1:
    KIT_BLOCK(0xBDF8E1, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD9, 0xBDF8E1);                                 // $BD:F8E1  JMP $FAD9

block_F8E4:
    KIT_BLOCK(0xBDF8E4, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:F8E4  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:F8E5  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF8E4, 0x0002)));  // $BD:F8E8  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF8E4, !cpu->flag_c)) goto block_F8E1;        // $BD:F8EB  BCC $F8E1

    KIT_BLOCK(0xBDF8ED, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF8ED, 0xA4))); // $BD:F8ED  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF8ED, 0x192B))); // $BD:F8EF  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:F8F2  AND #$00FF
    if (kit_branch(cpu, 0xBDF8ED, !cpu->flag_z)) goto block_F8FF;        // $BD:F8F5  BNE $F8FF

    KIT_BLOCK(0xBDF8F7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF3BF, 0xBDF8F7);                                 // $BD:F8F7  JSL $BD:F3BF

    KIT_BLOCK(0xBDF8FB, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF8FB, cpu->flag_c)) goto block_F8FF;         // $BD:F8FB  BCS $F8FF

    KIT_BLOCK(0xBDF8FD, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BDF915, 0xBDF8FD);                                 // $BD:F8FD  BRA $F915

block_F8FF:
    KIT_BLOCK(0xBDF8FF, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD7, 0xBDF8FF);                                 // $BD:F8FF  JMP $FAD7
}
