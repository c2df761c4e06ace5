// Tracking camera, horizontal target: pixel word $1A5E = $FF80 + the hero's x
// ($0B19,X with X = DP $82) + the carry as entered (hero x - 128, or - 127
// with the carry set), top byte $1A60 its sign extension; the fraction byte
// $1A5D is not written. Returns with X = DP $82.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, two
// bytes before CODE_80C458.
// free bytes: $80:C446-$C454 the sign extension XBA, AND #$00FF or XBA, ORA #$FF00 into one store (shortest)
// gap: $80:C456-$C457 after the RTS at $80:C455, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:C43B  A6 82        LDX $82
//   $80:C43D  A9 80 FF     LDA #$FF80
//   $80:C440  7D 19 0B     ADC $0B19,X
//   $80:C443  8D 5E 1A     STA $1A5E
//   $80:C446  30 06        BMI $C44E
//   $80:C448  EB           XBA
//   $80:C449  29 FF 00     AND #$00FF
//   $80:C44C  80 04        BRA $C452
//   $80:C44E  EB           XBA
//   $80:C44F  09 00 FF     ORA #$FF00
//   $80:C452  8D 5F 1A     STA $1A5F
//   $80:C455  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C43B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C43B_M0X0", 0x80C43B);

    KIT_BLOCK(0x80C43B, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x7D, 0x8D, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C43B, 0x82))); // $80:C43B  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFF80);                                    // $80:C43D  LDA #$FF80
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80C43B, 0x0B19))); // $80:C440  ADC $0B19,X
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), cpu->a);                         // $80:C443  STA $1A5E
    if (kit_branch(cpu, 0x80C43B, cpu->flag_n)) goto block_C44E;         // $80:C446  BMI $C44E

    KIT_BLOCK(0x80C448, kit_cycles(kW16, kW16, {0xEB, 0x29, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C448  XBA
    kit_and16(cpu, 0x00FF);                                              // $80:C449  AND #$00FF
    goto block_C452;                                                     // $80:C44C  BRA $C452

block_C44E:
    KIT_BLOCK(0x80C44E, kit_cycles(kW16, kW16, {0xEB, 0x09}));
    kit_xba<kNoFlags>(cpu);                                              // $80:C44E  XBA
    kit_ora16(cpu, 0xFF00);                                              // $80:C44F  ORA #$FF00

block_C452:
    KIT_BLOCK(0x80C452, kit_cycles(kW16, kW16, {0x8D, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A5F), cpu->a);                         // $80:C452  STA $1A5F
    KIT_RTS(0x80C455);                                                   // $80:C455  RTS
}
