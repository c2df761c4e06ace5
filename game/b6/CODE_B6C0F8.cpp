// Screen-space conversion of the sprite in slot X, in sixteenths of a pixel: $0B19 = (x + $7F -
// camera x) << 4; $0B8D = (YReference - y + $90 - camera y + $0887) << 4; then bit 15 of $0BC1 is
// flipped (every call). A = the new $0BC1; X and Y unchanged.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C12D) fixes their length.
// free bytes: $B6:C10A-$C10B LDA $4A direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C0F8  BD 19 0B     LDA $0B19,X
//   $B6:C0FB  18           CLC
//   $B6:C0FC  69 7F 00     ADC #$007F
//   $B6:C0FF  38           SEC
//   $B6:C100  ED 8B 08     SBC $088B
//   $B6:C103  0A           ASL A
//   $B6:C104  0A           ASL A
//   $B6:C105  0A           ASL A
//   $B6:C106  0A           ASL A
//   $B6:C107  9D 19 0B     STA $0B19,X
//   $B6:C10A  A5 4A        LDA $4A
//   $B6:C10C  38           SEC
//   $B6:C10D  FD C1 0B     SBC $0BC1,X
//   $B6:C110  18           CLC
//   $B6:C111  69 90 00     ADC #$0090
//   $B6:C114  38           SEC
//   $B6:C115  ED 95 08     SBC $0895
//   $B6:C118  18           CLC
//   $B6:C119  6D 87 08     ADC $0887
//   $B6:C11C  0A           ASL A
//   $B6:C11D  0A           ASL A
//   $B6:C11E  0A           ASL A
//   $B6:C11F  0A           ASL A
//   $B6:C120  9D 8D 0B     STA $0B8D,X
//   $B6:C123  BD C1 0B     LDA $0BC1,X
//   $B6:C126  49 00 80     EOR #$8000
//   $B6:C129  9D C1 0B     STA $0BC1,X
//   $B6:C12C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C0F8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C0F8_M0X0", 0xB6C0F8);

    KIT_BLOCK(0xB6C0F8, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x38, 0xFD, 0x18, 0x69, 0x38, 0xED, 0x18, 0x6D, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xBD, 0x49, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C0F8, 0x0B19))); // $B6:C0F8  LDA $0B19,X
    kit_clc(cpu);                                                        // $B6:C0FB  CLC
    kit_adc16<kNoFlags>(cpu, 0x007F);                                    // $B6:C0FC  ADC #$007F
    kit_sec(cpu);                                                        // $B6:C0FF  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B6:C100  SBC $088B
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C103  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C104  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C105  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C106  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:C107  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C0F8, 0x4A))); // $B6:C10A  LDA $4A
    kit_sec(cpu);                                                        // $B6:C10C  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C0F8, 0x0BC1))); // $B6:C10D  SBC $0BC1,X
    kit_clc(cpu);                                                        // $B6:C110  CLC
    kit_adc16<kNoFlags>(cpu, 0x0090);                                    // $B6:C111  ADC #$0090
    kit_sec(cpu);                                                        // $B6:C114  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B6:C115  SBC $0895
    kit_clc(cpu);                                                        // $B6:C118  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0887)));         // $B6:C119  ADC $0887
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C11C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C11D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:C11E  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C11F  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:C120  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C0F8, 0x0BC1))); // $B6:C123  LDA $0BC1,X
    kit_eor16(cpu, 0x8000);                                              // $B6:C126  EOR #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:C129  STA $0BC1,X
    KIT_RTS(0xB6C12C);                                                   // $B6:C12C  RTS
}
