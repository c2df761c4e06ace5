// Negative speed limit of the tracking camera for a hero speed s in A: $FF00
// for s not negative, else (s - $E0) AND $FF80 kept within $FC00 and $FF00
// (unsigned). Only A changes.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_80C420 exactly, which takes the sign test from the flags of the
// caller's load of s and shares the $FF00 result.
// free bytes: $80:C405 BPL on the flags of s as loaded by the caller (shortest)
// free bytes: $80:C40E-$C41F CMP #$FF00/BCS and CMP #$FC00/BCS, the $FF00 result shared with the sign test (shortest)
//
// precision: reconstructed
//
//   $80:C405  10 15        BPL $C41C
//   $80:C407  38           SEC
//   $80:C408  E9 E0 00     SBC #$00E0
//   $80:C40B  29 80 FF     AND #$FF80
//   $80:C40E  C9 00 FF     CMP #$FF00
//   $80:C411  B0 09        BCS $C41C
//   $80:C413  C9 00 FC     CMP #$FC00
//   $80:C416  B0 03        BCS $C41B
//   $80:C418  A9 00 FC     LDA #$FC00
//   $80:C41B  60           RTS
//   $80:C41C  A9 00 FF     LDA #$FF00
//   $80:C41F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C405_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C405_M0X0", 0x80C405);

    KIT_BLOCK(0x80C405, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0x80C405, !cpu->flag_n)) goto block_C41C; // $80:C405  BPL $C41C

    KIT_BLOCK(0x80C407, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x29, 0xC9, 0xB0}));
    kit_sec(cpu);                                                 // $80:C407  SEC
    kit_sbc16<kFlagV>(cpu, 0x00E0);                               // $80:C408  SBC #$00E0
    kit_and16<kNoFlags>(cpu, 0xFF80);                             // $80:C40B  AND #$FF80
    kit_cmp16<kFlagC>(cpu, 0xFF00);                               // $80:C40E  CMP #$FF00
    if (kit_branch(cpu, 0x80C407, cpu->flag_c)) goto block_C41C;  // $80:C411  BCS $C41C

    KIT_BLOCK(0x80C413, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFC00);                                       // $80:C413  CMP #$FC00
    if (kit_branch(cpu, 0x80C413, cpu->flag_c)) goto block_C41B;  // $80:C416  BCS $C41B

    KIT_BLOCK(0x80C418, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFC00);                                       // $80:C418  LDA #$FC00

block_C41B:
    KIT_BLOCK(0x80C41B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C41B);                                            // $80:C41B  RTS

block_C41C:
    KIT_BLOCK(0x80C41C, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0xFF00);                                       // $80:C41C  LDA #$FF00
    KIT_RTS(0x80C41F);                                            // $80:C41F  RTS
}
