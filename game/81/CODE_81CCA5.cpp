// The sine multiply: M7A = X:Y (two stores to $211B), the factor from
// CODE_81CCE2 (angle in A); on carry (the factor-1 case) X and Y are returned
// unchanged, else the factor goes to $211C and X:Y becomes bits 7-22 of the
// product read from $2134-$2136 (ASL, ROL, ROL), carry = its sign. Only the
// M0X0 variant is written; the game's 8-bit callers run it in the interpreter.
// With 16-bit registers the stores and reads are words (M7A = X low : Y high,
// $2136 read with $2137) and CODE_81CCE2_M0X0 always returns carry clear.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:CCA5-$CCC1, the routine's stated addresses, up to the next label CODE_81CCC2
// stated at: $81:CCA5 block
// stated at: $81:CCAB JSR CODE_81CCE2
// stated at: $81:CCAE block
// stated at: $81:CCB0 block
// stated at: $81:CCC1 block
//
// precision: reconstructed
//
//   $81:CCA5  8C 1B 21     STY $211B               // cycles 16
//   $81:CCA8  8E 1B 21     STX $211B
//   $81:CCAB  20 E2 CC     JSR $CCE2
//   $81:CCAE  B0 11        BCS $CCC1               // cycles 2
//   $81:CCB0  8D 1C 21     STA $211C               // cycles 30
//   $81:CCB3  AD 34 21     LDA $2134
//   $81:CCB6  0A           ASL A
//   $81:CCB7  AD 35 21     LDA $2135
//   $81:CCBA  2A           ROL A
//   $81:CCBB  A8           TAY
//   $81:CCBC  AD 36 21     LDA $2136
//   $81:CCBF  2A           ROL A
//   $81:CCC0  AA           TAX
//   $81:CCC1  60           RTS                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CCA5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCA5_M0X0", 0x81CCA5);

    KIT_BLOCK(0x81CCA5, kit_cycles(kW16, kW16, {0x8C, 0x8E, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x211B), cpu->y);                   // $81:CCA5  STY $211B
    kit_wr16(cpu, kit_abs(cpu, 0x211B), cpu->x);                   // $81:CCA8  STX $211B
    KIT_JSR(lbl::CODE_81CCE2, 0x81CCAB);                           // $81:CCAB  JSR $CCE2

    KIT_BLOCK(0x81CCAE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x81CCAE, cpu->flag_c)) goto block_CCC1;   // $81:CCAE  BCS $CCC1

    KIT_BLOCK(0x81CCB0, kit_cycles(kW16, kW16, {0x8D, 0xAD, 0x0A, 0xAD, 0x2A, 0xA8, 0xAD, 0x2A, 0xAA}));
    kit_wr16(cpu, kit_abs(cpu, 0x211C), cpu->a);                   // $81:CCB0  STA $211C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2134))); // $81:CCB3  LDA $2134
    kit_asl_a16<kFlagC>(cpu);                                      // $81:CCB6  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2135))); // $81:CCB7  LDA $2135
    kit_rol_a16<kFlagC>(cpu);                                      // $81:CCBA  ROL A
    kit_tay16<kNoFlags>(cpu);                                      // $81:CCBB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2136))); // $81:CCBC  LDA $2136
    kit_rol_a16<kFlagC>(cpu);                                      // $81:CCBF  ROL A
    kit_tax16(cpu);                                                // $81:CCC0  TAX

block_CCC1:
    KIT_BLOCK(0x81CCC1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81CCC1);                                             // $81:CCC1  RTS
}
