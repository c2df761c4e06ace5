// Positive speed limit of the tracking camera for a hero speed s in A: $0100
// for a negative s, else (s + $E0) AND $FF80 kept within $0100 and $0400
// (unsigned). Only A changes.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80C43B exactly, which takes the sign test from the flags of the
// caller's load of s and shares the $0100 result.
// free bytes: $80:C420 BMI on the flags of s as loaded by the caller (shortest)
// free bytes: $80:C429-$C43A CMP #$0100/BCC and CMP #$0400/BCC, the $0100 result shared with the sign test (shortest)
//
// precision: reconstructed
//
//   $80:C420  30 15        BMI $C437
//   $80:C422  18           CLC
//   $80:C423  69 E0 00     ADC #$00E0
//   $80:C426  29 80 FF     AND #$FF80
//   $80:C429  C9 00 01     CMP #$0100
//   $80:C42C  90 09        BCC $C437
//   $80:C42E  C9 00 04     CMP #$0400
//   $80:C431  90 03        BCC $C436
//   $80:C433  A9 00 04     LDA #$0400
//   $80:C436  60           RTS
//   $80:C437  A9 00 01     LDA #$0100
//   $80:C43A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C420_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C420_M0X0", 0x80C420);

    KIT_BLOCK(0x80C420, kit_cycles(kW16, kW16, {0x30}));
    if (kit_branch(cpu, 0x80C420, cpu->flag_n)) goto block_C437;  // $80:C420  BMI $C437

    KIT_BLOCK(0x80C422, kit_cycles(kW16, kW16, {0x18, 0x69, 0x29, 0xC9, 0x90}));
    kit_clc(cpu);                                                 // $80:C422  CLC
    kit_adc16<kFlagV>(cpu, 0x00E0);                               // $80:C423  ADC #$00E0
    kit_and16<kNoFlags>(cpu, 0xFF80);                             // $80:C426  AND #$FF80
    kit_cmp16<kFlagC>(cpu, 0x0100);                               // $80:C429  CMP #$0100
    if (kit_branch(cpu, 0x80C422, !cpu->flag_c)) goto block_C437; // $80:C42C  BCC $C437

    KIT_BLOCK(0x80C42E, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0400);                                       // $80:C42E  CMP #$0400
    if (kit_branch(cpu, 0x80C42E, !cpu->flag_c)) goto block_C436; // $80:C431  BCC $C436

    KIT_BLOCK(0x80C433, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0400);                                       // $80:C433  LDA #$0400

block_C436:
    KIT_BLOCK(0x80C436, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C436);                                            // $80:C436  RTS

block_C437:
    KIT_BLOCK(0x80C437, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0100);                                       // $80:C437  LDA #$0100
    KIT_RTS(0x80C43A);                                            // $80:C43A  RTS
}
