// Ceiling light, frame step: DB = $B6; step ((FrameCounter - $20) >> 2) AND
// $1F indexes the byte table at $B6:BA77, and the display frame $0D11 =
// byte x 4 + $26B0.
//
// Bytes reconstructed from the routine's steps; the block's length and the
// table's address fix the instruction lengths.
//
// free bytes: $B6:BA59 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BA5B $28 direct page, not absolute $0028 (shortest)
// extent: $B6:BA57-$BA76, the routine's stated addresses
// stated at: $B6:BA57 block
// stated at: $B6:BA76 RTS
//
// precision: reconstructed
//
//   $B6:BA57  4B           PHK
//   $B6:BA58  AB           PLB
//   $B6:BA59  A6 82        LDX $82
//   $B6:BA5B  A5 28        LDA $28
//   $B6:BA5D  38           SEC
//   $B6:BA5E  E9 20 00     SBC #$0020
//   $B6:BA61  4A           LSR A
//   $B6:BA62  4A           LSR A
//   $B6:BA63  29 1F 00     AND #$001F
//   $B6:BA66  A8           TAY
//   $B6:BA67  B9 77 BA     LDA $BA77,Y
//   $B6:BA6A  29 FF 00     AND #$00FF
//   $B6:BA6D  0A           ASL A
//   $B6:BA6E  0A           ASL A
//   $B6:BA6F  18           CLC
//   $B6:BA70  69 B0 26     ADC #$26B0
//   $B6:BA73  9D 11 0D     STA $0D11,X
//   $B6:BA76  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BA57_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BA57_M0X0", 0xB6BA57);

    KIT_BLOCK(0xB6BA57, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xA5, 0x38, 0xE9, 0x4A, 0x4A, 0x29, 0xA8, 0xB9, 0x29, 0x0A, 0x0A, 0x18, 0x69, 0x9D, 0x60}));
    kit_phk(cpu);                                                        // $B6:BA57  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:BA58  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BA57, 0x82))); // $B6:BA59  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BA57, 0x28))); // $B6:BA5B  LDA $28
    kit_sec(cpu);                                                        // $B6:BA5D  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $B6:BA5E  SBC #$0020
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:BA61  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:BA62  LSR A
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:BA63  AND #$001F
    kit_tay16<kNoFlags>(cpu);                                            // $B6:BA66  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BA57, 0xBA77))); // $B6:BA67  LDA $BA77,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:BA6A  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:BA6D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:BA6E  ASL A
    kit_clc(cpu);                                                        // $B6:BA6F  CLC
    kit_adc16(cpu, 0x26B0);                                              // $B6:BA70  ADC #$26B0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:BA73  STA $0D11,X
    KIT_RTS(0xB6BA76);                                                   // $B6:BA76  RTS
}
