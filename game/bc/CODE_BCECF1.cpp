// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Toggles bit 11 of the attribute word and moves the sprite up 16 pixels.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:ED04 RTS
//
// precision: reconstructed
//
//   $BC:ECF1  BD 69 0C     LDA $0C69,X
//   $BC:ECF4  49 00 08     EOR #$0800
//   $BC:ECF7  9D 69 0C     STA $0C69,X
//   $BC:ECFA  BD C1 0B     LDA $0BC1,X
//   $BC:ECFD  18           CLC
//   $BC:ECFE  69 10 00     ADC #$0010
//   $BC:ED01  9D C1 0B     STA $0BC1,X
//   $BC:ED04  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCECF1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCECF1_M0X0", 0xBCECF1);

    KIT_BLOCK(0xBCECF1, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xBD, 0x18, 0x69, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCECF1, 0x0C69))); // $BC:ECF1  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x0800);                                    // $BC:ECF4  EOR #$0800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BC:ECF7  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCECF1, 0x0BC1))); // $BC:ECFA  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BC:ECFD  CLC
    kit_adc16(cpu, 0x0010);                                              // $BC:ECFE  ADC #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:ED01  STA $0BC1,X
    KIT_RTS(0xBCED04);                                                   // $BC:ED04  RTS
}
