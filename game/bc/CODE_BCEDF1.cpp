// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Places slots 2 and 8 as type-4 display sprites with script $002E beside
// the running sprite: slot 2 at (x + $10, y + $10), slot 8 at (x - $18,
// y + 8), attribute words $3620 and $36A0, display words $0102.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// Which stores reuse the accumulator (the type 4, the script $002E, the
// display word $0102) is not fixed by them; the order of the stores is.
//
// free bytes: none
// stated at: $BC:EE3A RTS
//
// precision: reconstructed
//
//   $BC:EDF1  A9 04 00     LDA #$0004
//   $BC:EDF4  8D 47 0D     STA $0D47
//   $BC:EDF7  8D 4D 0D     STA $0D4D
//   $BC:EDFA  BD 19 0B     LDA $0B19,X
//   $BC:EDFD  18           CLC
//   $BC:EDFE  69 10 00     ADC #$0010
//   $BC:EE01  8D 1B 0B     STA $0B1B
//   $BC:EE04  38           SEC
//   $BC:EE05  E9 28 00     SBC #$0028
//   $BC:EE08  8D 21 0B     STA $0B21
//   $BC:EE0B  BD C1 0B     LDA $0BC1,X
//   $BC:EE0E  18           CLC
//   $BC:EE0F  69 10 00     ADC #$0010
//   $BC:EE12  8D C3 0B     STA $0BC3
//   $BC:EE15  38           SEC
//   $BC:EE16  E9 08 00     SBC #$0008
//   $BC:EE19  8D C9 0B     STA $0BC9
//   $BC:EE1C  A9 2E 00     LDA #$002E
//   $BC:EE1F  8D 07 11     STA $1107
//   $BC:EE22  8D 0D 11     STA $110D
//   $BC:EE25  A9 20 36     LDA #$3620
//   $BC:EE28  8D 6B 0C     STA $0C6B
//   $BC:EE2B  A9 A0 36     LDA #$36A0
//   $BC:EE2E  8D 71 0C     STA $0C71
//   $BC:EE31  A9 02 01     LDA #$0102
//   $BC:EE34  8D 8F 0B     STA $0B8F
//   $BC:EE37  8D 95 0B     STA $0B95
//   $BC:EE3A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCEDF1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCEDF1_M0X0", 0xBCEDF1);

    KIT_BLOCK(0xBCEDF1, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xBD, 0x18, 0x69, 0x8D, 0x38, 0xE9, 0x8D, 0xBD, 0x18, 0x69, 0x8D, 0x38, 0xE9, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BC:EDF1  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D47), cpu->a);                         // $BC:EDF4  STA $0D47
    kit_wr16(cpu, kit_abs(cpu, 0x0D4D), cpu->a);                         // $BC:EDF7  STA $0D4D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEDF1, 0x0B19))); // $BC:EDFA  LDA $0B19,X
    kit_clc(cpu);                                                        // $BC:EDFD  CLC
    kit_adc16<kNoFlags>(cpu, 0x0010);                                    // $BC:EDFE  ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $BC:EE01  STA $0B1B
    kit_sec(cpu);                                                        // $BC:EE04  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0028);                                    // $BC:EE05  SBC #$0028
    kit_wr16(cpu, kit_abs(cpu, 0x0B21), cpu->a);                         // $BC:EE08  STA $0B21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCEDF1, 0x0BC1))); // $BC:EE0B  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BC:EE0E  CLC
    kit_adc16<kNoFlags>(cpu, 0x0010);                                    // $BC:EE0F  ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $BC:EE12  STA $0BC3
    kit_sec(cpu);                                                        // $BC:EE15  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BC:EE16  SBC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0BC9), cpu->a);                         // $BC:EE19  STA $0BC9
    kit_lda16<kNoFlags>(cpu, 0x002E);                                    // $BC:EE1C  LDA #$002E
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $BC:EE1F  STA $1107
    kit_wr16(cpu, kit_abs(cpu, 0x110D), cpu->a);                         // $BC:EE22  STA $110D
    kit_lda16<kNoFlags>(cpu, 0x3620);                                    // $BC:EE25  LDA #$3620
    kit_wr16(cpu, kit_abs(cpu, 0x0C6B), cpu->a);                         // $BC:EE28  STA $0C6B
    kit_lda16<kNoFlags>(cpu, 0x36A0);                                    // $BC:EE2B  LDA #$36A0
    kit_wr16(cpu, kit_abs(cpu, 0x0C71), cpu->a);                         // $BC:EE2E  STA $0C71
    kit_lda16(cpu, 0x0102);                                              // $BC:EE31  LDA #$0102
    kit_wr16(cpu, kit_abs(cpu, 0x0B8F), cpu->a);                         // $BC:EE34  STA $0B8F
    kit_wr16(cpu, kit_abs(cpu, 0x0B95), cpu->a);                         // $BC:EE37  STA $0B95
    KIT_RTS(0xBCEE3A);                                                   // $BC:EE3A  RTS
}
