// Fall with a lowered speed limit: sets bit 1 of GameStateFlags, adds the
// default gravity $FF90 to the hero's Y speed and raises a negative sum below
// $FA00 (unsigned) to $FA00, then jumps to CODE_BF865B (X acceleration index
// 2, the X approach and the motion step with terrain collision), which takes
// over this state's frame and ends it with RTL. Entered by the hero state
// dispatcher's tail jump.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9E09-$9E2A, up to the next label CODE_BF9E2B
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9E09  AD 79 05     LDA $0579
//   $BF:9E0C  09 02 00     ORA #$0002
//   $BF:9E0F  8D 79 05     STA $0579
//   $BF:9E12  A6 82        LDX $82
//   $BF:9E14  A9 90 FF     LDA #$FF90
//   $BF:9E17  18           CLC
//   $BF:9E18  7D F1 0E     ADC $0EF1,X
//   $BF:9E1B  10 08        BPL $9E25
//   $BF:9E1D  C9 00 FA     CMP #$FA00
//   $BF:9E20  B0 03        BCS $9E25
//   $BF:9E22  A9 00 FA     LDA #$FA00
//   $BF:9E25  9D F1 0E     STA $0EF1,X
//   $BF:9E28  4C 5B 86     JMP $865B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9E09_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9E09_M0X0", 0xBF9E09);

    KIT_BLOCK(0xBF9E09, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:9E09  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0002);                                    // $BF:9E0C  ORA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:9E0F  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E09, 0x82))); // $BF:9E12  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFF90);                                    // $BF:9E14  LDA #$FF90
    kit_clc(cpu);                                                        // $BF:9E17  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9E09, 0x0EF1)));  // $BF:9E18  ADC $0EF1,X
    if (kit_branch(cpu, 0xBF9E09, !cpu->flag_n)) goto block_9E25;        // $BF:9E1B  BPL $9E25

    KIT_BLOCK(0xBF9E1D, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFA00);                                              // $BF:9E1D  CMP #$FA00
    if (kit_branch(cpu, 0xBF9E1D, cpu->flag_c)) goto block_9E25;         // $BF:9E20  BCS $9E25

    KIT_BLOCK(0xBF9E22, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFA00);                                              // $BF:9E22  LDA #$FA00

block_9E25:
    KIT_BLOCK(0xBF9E25, kit_cycles(kW16, kW16, {0x9D, 0x4C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9E25  STA $0EF1,X
    KIT_JMP(lbl::CODE_BF865B, 0xBF9E28);                                 // $BF:9E28  JMP $865B
}
