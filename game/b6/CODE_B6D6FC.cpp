// Vertical follow step of the item display: CODE_B6D6DC on the y axis (y, DisplayHeroSeenY, the Y
// speed).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D71C) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D6FC  B9 C1 0B     LDA $0BC1,Y
//   $B6:D6FF  38           SEC
//   $B6:D700  FD F5 0F     SBC $0FF5,X
//   $B6:D703  18           CLC
//   $B6:D704  7D C1 0B     ADC $0BC1,X
//   $B6:D707  9D C1 0B     STA $0BC1,X
//   $B6:D70A  B9 C1 0B     LDA $0BC1,Y
//   $B6:D70D  9D F5 0F     STA $0FF5,X
//   $B6:D710  38           SEC
//   $B6:D711  FD C1 0B     SBC $0BC1,X
//   $B6:D714  0A           ASL A
//   $B6:D715  0A           ASL A
//   $B6:D716  0A           ASL A
//   $B6:D717  0A           ASL A
//   $B6:D718  9D F1 0E     STA $0EF1,X
//   $B6:D71B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D6FC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D6FC_M0X0", 0xB6D6FC);

    KIT_BLOCK(0xB6D6FC, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x18, 0x7D, 0x9D, 0xB9, 0x9D, 0x38, 0xFD, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D6FC, 0x0BC1))); // $B6:D6FC  LDA $0BC1,Y
    kit_sec(cpu);                                                        // $B6:D6FF  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6FC, 0x0FF5))); // $B6:D700  SBC $0FF5,X
    kit_clc(cpu);                                                        // $B6:D703  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6FC, 0x0BC1))); // $B6:D704  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:D707  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D6FC, 0x0BC1))); // $B6:D70A  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $B6:D70D  STA $0FF5,X
    kit_sec(cpu);                                                        // $B6:D710  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6FC, 0x0BC1))); // $B6:D711  SBC $0BC1,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D714  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D715  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D716  ASL A
    kit_asl_a16(cpu);                                                    // $B6:D717  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D718  STA $0EF1,X
    KIT_RTS(0xB6D71B);                                                   // $B6:D71B  RTS
}
