// Erases the two save records A and A + 1: stored XOR check value plus 1,
// signature words $554E/$4C4C, body cleared. Leaves the data bank at $B8.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:9658  4B           PHK
//   $B8:9659  AB           PLB
//   $B8:965A  8D F9 14     STA $14F9
//   $B8:965D  20 D6 96     JSR $96D6
//   $B8:9660  A0 00 00     LDY #$0000
//   $B8:9663  B7 7A        LDA [$7A],Y
//   $B8:9665  1A           INC A
//   $B8:9666  97 7A        STA [$7A],Y
//   $B8:9668  A0 04 00     LDY #$0004
//   $B8:966B  A9 4E 55     LDA #$554E
//   $B8:966E  97 7A        STA [$7A],Y
//   $B8:9670  C8           INY
//   $B8:9671  C8           INY
//   $B8:9672  A9 4C 4C     LDA #$4C4C
//   $B8:9675  97 7A        STA [$7A],Y
//   $B8:9677  20 9C 96     JSR $969C
//   $B8:967A  AD F9 14     LDA $14F9
//   $B8:967D  1A           INC A
//   $B8:967E  20 D6 96     JSR $96D6
//   $B8:9681  A0 00 00     LDY #$0000
//   $B8:9684  B7 7A        LDA [$7A],Y
//   $B8:9686  1A           INC A
//   $B8:9687  97 7A        STA [$7A],Y
//   $B8:9689  A0 04 00     LDY #$0004
//   $B8:968C  A9 4E 55     LDA #$554E
//   $B8:968F  97 7A        STA [$7A],Y
//   $B8:9691  C8           INY
//   $B8:9692  C8           INY
//   $B8:9693  A9 4C 4C     LDA #$4C4C
//   $B8:9696  97 7A        STA [$7A],Y
//   $B8:9698  20 9C 96     JSR $969C
//   $B8:969B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89658_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89658_M0X0", 0xB89658);

    KIT_BLOCK(0xB89658, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x8D, 0x20}));
    kit_phk(cpu);                                                        // $B8:9658  PHK
    kit_plb(cpu);                                                        // $B8:9659  PLB
    kit_wr16(cpu, kit_abs(cpu, 0x14F9), cpu->a);                         // $B8:965A  STA $14F9
    KIT_JSR(lbl::CODE_B896D6, 0xB8965D);                                 // $B8:965D  JSR $96D6

    KIT_BLOCK(0xB89660, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x1A, 0x97, 0xA0, 0xA9, 0x97, 0xC8, 0xC8, 0xA9, 0x97, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B8:9660  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89660, 0x7A))); // $B8:9663  LDA [$7A],Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $B8:9665  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89660, 0x7A), cpu->a);     // $B8:9666  STA [$7A],Y
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $B8:9668  LDY #$0004
    kit_lda16<kNoFlags>(cpu, 0x554E);                                    // $B8:966B  LDA #$554E
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89660, 0x7A), cpu->a);     // $B8:966E  STA [$7A],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9670  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9671  INY
    kit_lda16(cpu, 0x4C4C);                                              // $B8:9672  LDA #$4C4C
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89660, 0x7A), cpu->a);     // $B8:9675  STA [$7A],Y
    KIT_JSR(lbl::CODE_B8969C, 0xB89677);                                 // $B8:9677  JSR $969C

    KIT_BLOCK(0xB8967A, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x14F9)));       // $B8:967A  LDA $14F9
    kit_inc_a16(cpu);                                                    // $B8:967D  INC A
    KIT_JSR(lbl::CODE_B896D6, 0xB8967E);                                 // $B8:967E  JSR $96D6

    KIT_BLOCK(0xB89681, kit_cycles(kW16, kW16, {0xA0, 0xB7, 0x1A, 0x97, 0xA0, 0xA9, 0x97, 0xC8, 0xC8, 0xA9, 0x97, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $B8:9681  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89681, 0x7A))); // $B8:9684  LDA [$7A],Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $B8:9686  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89681, 0x7A), cpu->a);     // $B8:9687  STA [$7A],Y
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $B8:9689  LDY #$0004
    kit_lda16<kNoFlags>(cpu, 0x554E);                                    // $B8:968C  LDA #$554E
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89681, 0x7A), cpu->a);     // $B8:968F  STA [$7A],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9691  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:9692  INY
    kit_lda16(cpu, 0x4C4C);                                              // $B8:9693  LDA #$4C4C
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB89681, 0x7A), cpu->a);     // $B8:9696  STA [$7A],Y
    KIT_JSR(lbl::CODE_B8969C, 0xB89698);                                 // $B8:9698  JSR $969C

    KIT_BLOCK(0xB8969B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8969B);                                                   // $B8:969B  RTS
}
