// Horizontal follow step of the item display (JSR; X = the item, Y = the active hero): the item is
// carried by the hero's x movement since the last step (its x + hero x - DisplayHeroSeenX),
// DisplayHeroSeenX = the hero's x, and the X speed = (hero x - item x) x 16 within 16 bits. RTS
// with A = the speed.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D6FC) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D6DC  B9 19 0B     LDA $0B19,Y
//   $B6:D6DF  38           SEC
//   $B6:D6E0  FD C1 0F     SBC $0FC1,X
//   $B6:D6E3  18           CLC
//   $B6:D6E4  7D 19 0B     ADC $0B19,X
//   $B6:D6E7  9D 19 0B     STA $0B19,X
//   $B6:D6EA  B9 19 0B     LDA $0B19,Y
//   $B6:D6ED  9D C1 0F     STA $0FC1,X
//   $B6:D6F0  38           SEC
//   $B6:D6F1  FD 19 0B     SBC $0B19,X
//   $B6:D6F4  0A           ASL A
//   $B6:D6F5  0A           ASL A
//   $B6:D6F6  0A           ASL A
//   $B6:D6F7  0A           ASL A
//   $B6:D6F8  9D 89 0E     STA $0E89,X
//   $B6:D6FB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D6DC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D6DC_M0X0", 0xB6D6DC);

    KIT_BLOCK(0xB6D6DC, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x18, 0x7D, 0x9D, 0xB9, 0x9D, 0x38, 0xFD, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D6DC, 0x0B19))); // $B6:D6DC  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:D6DF  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6DC, 0x0FC1))); // $B6:D6E0  SBC $0FC1,X
    kit_clc(cpu);                                                        // $B6:D6E3  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6DC, 0x0B19))); // $B6:D6E4  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:D6E7  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D6DC, 0x0B19))); // $B6:D6EA  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:D6ED  STA $0FC1,X
    kit_sec(cpu);                                                        // $B6:D6F0  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D6DC, 0x0B19))); // $B6:D6F1  SBC $0B19,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D6F4  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D6F5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D6F6  ASL A
    kit_asl_a16(cpu);                                                    // $B6:D6F7  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:D6F8  STA $0E89,X
    KIT_RTS(0xB6D6FB);                                                   // $B6:D6FB  RTS
}
