// Address of the current sprite's PlacementRecord (X = slot offset, DB =
// $BD): Y = the entrance's list address from PlacementTable ($8000 + 2 x
// EntranceNumber, also left in dp $76) + 8 x PlacementIndex; A is kept. The
// bytes are reconstructed from the routine's steps.
//
// free bytes: $BD:F694 $3E direct page, not absolute $003E (shortest)
// free bytes: $BD:F69B $BD:F6A4 $76 direct page, not absolute $0076 (shortest)
// stated at: $BD:F693 block
// stated at: $BD:F6A8 RTS
//
// precision: reconstructed
//
//   $BD:F693  48           PHA  // cycles 51
//   $BD:F694  A5 3E        LDA $3E
//   $BD:F696  0A           ASL A
//   $BD:F697  A8           TAY
//   $BD:F698  B9 00 80     LDA $8000,Y
//   $BD:F69B  85 76        STA $76
//   $BD:F69D  BD FD 15     LDA $15FD,X
//   $BD:F6A0  0A           ASL A
//   $BD:F6A1  0A           ASL A
//   $BD:F6A2  0A           ASL A
//   $BD:F6A3  18           CLC
//   $BD:F6A4  65 76        ADC $76
//   $BD:F6A6  A8           TAY
//   $BD:F6A7  68           PLA
//   $BD:F6A8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF693_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF693_M0X0", 0xBDF693);

    KIT_BLOCK(0xBDF693, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xBD, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0x68, 0x60}));
    kit_pha16(cpu);                                                      // $BD:F693  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF693, 0x3E))); // $BD:F694  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F696  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F697  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF693, 0x8000))); // $BD:F698  LDA $8000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF693, 0x76), cpu->a);                // $BD:F69B  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF693, 0x15FD))); // $BD:F69D  LDA $15FD,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6A0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6A1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6A2  ASL A
    kit_clc(cpu);                                                        // $BD:F6A3  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF693, 0x76))); // $BD:F6A4  ADC $76
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F6A6  TAY
    kit_pla16(cpu);                                                      // $BD:F6A7  PLA
    KIT_RTS(0xBDF6A8);                                                   // $BD:F6A8  RTS
}
