// Screen-switch idle entry: advances the word $1A6B by $0100, publishes the
// brightness shadow to INIDISP and goes on to the idle wait (through
// CODE_8080F2).
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: $80:810E BRA, not JMP (shortest)
// stated at: $80:80FA block
//
// precision: reconstructed
//
//   $80:80FA  A9 00 01     LDA #$0100
//   $80:80FD  18           CLC
//   $80:80FE  6D 6B 1A     ADC $1A6B
//   $80:8101  8D 6B 1A     STA $1A6B
//   $80:8104  E2 20        SEP #$20
//   $80:8106  AD 1A 05     LDA $051A
//   $80:8109  8D 00 21     STA $2100
//   $80:810C  C2 20        REP #$20
//   $80:810E  80 E2        BRA $80F2
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8080FA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8080FA_M0X0", 0x8080FA);

    KIT_BLOCK(0x8080FA, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x6D, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                    // $80:80FA  LDA #$0100
    kit_clc(cpu);                                        // $80:80FD  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A6B))); // $80:80FE  ADC $1A6B
    kit_wr16(cpu, kit_abs(cpu, 0x1A6B), cpu->a);         // $80:8101  STA $1A6B
    kit_sep(cpu, 0x20);                                  // $80:8104  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));   // $80:8106  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);          // $80:8109  STA $2100
    kit_rep(cpu, 0x20);                                  // $80:810C  REP #$20
    KIT_JMP(lbl::CODE_8080F2, 0x80810E);                 // $80:810E  BRA $80F2
}
