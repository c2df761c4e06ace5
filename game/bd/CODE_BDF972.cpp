// Placement command 7: spawns the entry's sprite (slot only, CODE_BDFB26)
// when its x lies in the fixed wide window camera x - 192 < x <= camera x +
// 448 (left bound unclamped, not widened by the host); outside, the walk
// ends (CODE_BDFAD9, carry clear). The bytes are reconstructed from the
// routine's steps; the exits lie beyond a branch's reach, so the two
// outside tests share one JMP, which with the steps fills the stretch up to
// command 11 exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:F972  AD 8B 08     LDA $088B
//   $BD:F975  38           SEC
//   $BD:F976  E9 C0 00     SBC #$00C0
//   $BD:F979  D9 02 00     CMP $0002,Y
//   $BD:F97C  90 03        BCC $F981
//   $BD:F97E  4C D9 FA     JMP $FAD9
//   $BD:F981  18           CLC
//   $BD:F982  69 80 02     ADC #$0280
//   $BD:F985  D9 02 00     CMP $0002,Y
//   $BD:F988  90 F4        BCC $F97E
//   $BD:F98A  4C 26 FB     JMP $FB26
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF972_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF972_M0X0", 0xBDF972);

    KIT_BLOCK(0xBDF972, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $BD:F972  LDA $088B
    kit_sec(cpu);                                                       // $BD:F975  SEC
    kit_sbc16<kFlagV>(cpu, 0x00C0);                                     // $BD:F976  SBC #$00C0
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF972, 0x0002))); // $BD:F979  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF972, !cpu->flag_c)) goto block_F981;       // $BD:F97C  BCC $F981

block_F97E:
    KIT_BLOCK(0xBDF97E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFAD9, 0xBDF97E);                                // $BD:F97E  JMP $FAD9

block_F981:
    KIT_BLOCK(0xBDF981, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                       // $BD:F981  CLC
    kit_adc16<kFlagV>(cpu, 0x0280);                                     // $BD:F982  ADC #$0280
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF981, 0x0002))); // $BD:F985  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF981, !cpu->flag_c)) goto block_F97E;       // $BD:F988  BCC $F97E

    KIT_BLOCK(0xBDF98A, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFB26, 0xBDF98A);                                // $BD:F98A  JMP $FB26
}
