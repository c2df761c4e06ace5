// Vertical camera distance: D ($1A53/$1A55) = the target T ($1A4F/$1A51) minus
// the position P ($1A4B/$1A4D), cleared when it lies in 0..31 (the one-sided
// dead zone). X and Y are kept.
//
// Bytes reconstructed from the routine's steps; they end with the RTS, one
// byte before CODE_80A118.
// free bytes: $80:A106 BNE on the high word's subtraction, ahead of the low word's test (shortest)
// gap: $80:A117 after the RTS at $80:A116, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:A0F3  AD 4F 1A     LDA $1A4F
//   $80:A0F6  38           SEC
//   $80:A0F7  ED 4B 1A     SBC $1A4B
//   $80:A0FA  8D 53 1A     STA $1A53
//   $80:A0FD  AD 51 1A     LDA $1A51
//   $80:A100  ED 4D 1A     SBC $1A4D
//   $80:A103  8D 55 1A     STA $1A55
//   $80:A106  D0 0E        BNE $A116
//   $80:A108  AD 53 1A     LDA $1A53
//   $80:A10B  29 E0 FF     AND #$FFE0
//   $80:A10E  D0 06        BNE $A116
//   $80:A110  9C 53 1A     STZ $1A53
//   $80:A113  9C 55 1A     STZ $1A55
//   $80:A116  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A0F3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A0F3_M0X0", 0x80A0F3);

    KIT_BLOCK(0x80A0F3, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x8D, 0xAD, 0xED, 0x8D, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4F))); // $80:A0F3  LDA $1A4F
    kit_sec(cpu);                                                  // $80:A0F6  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4B)));   // $80:A0F7  SBC $1A4B
    kit_wr16(cpu, kit_abs(cpu, 0x1A53), cpu->a);                   // $80:A0FA  STA $1A53
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A51))); // $80:A0FD  LDA $1A51
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4D)));           // $80:A100  SBC $1A4D
    kit_wr16(cpu, kit_abs(cpu, 0x1A55), cpu->a);                   // $80:A103  STA $1A55
    if (kit_branch(cpu, 0x80A0F3, !cpu->flag_z)) goto block_A116;  // $80:A106  BNE $A116

    KIT_BLOCK(0x80A108, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A53))); // $80:A108  LDA $1A53
    kit_and16(cpu, 0xFFE0);                                        // $80:A10B  AND #$FFE0
    if (kit_branch(cpu, 0x80A108, !cpu->flag_z)) goto block_A116;  // $80:A10E  BNE $A116

    KIT_BLOCK(0x80A110, kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A53), 0);                        // $80:A110  STZ $1A53
    kit_wr16(cpu, kit_abs(cpu, 0x1A55), 0);                        // $80:A113  STZ $1A55

block_A116:
    KIT_BLOCK(0x80A116, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A116);                                             // $80:A116  RTS
}
