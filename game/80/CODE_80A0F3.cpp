// Vertical camera distance: D ($1A53/$1A55) = the target T ($1A4F/$1A51) minus
// the position P ($1A4B/$1A4D), cleared when it lies in 0..31 (the one-sided
// dead zone). X and Y are kept.
//
// Bytes reconstructed from the routine's steps; they meet CODE_80A118.
// free bytes: $80:A106-$A110 the dead-zone test in the order the steps give it, the low word
// ANDed with $FFE0, ORA the high word and one BNE, not a BNE on the high word's subtraction
// ahead of the low word's test: the next label's address needs the byte (stated)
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
//   $80:A106  AD 53 1A     LDA $1A53
//   $80:A109  29 E0 FF     AND #$FFE0
//   $80:A10C  0D 55 1A     ORA $1A55
//   $80:A10F  D0 06        BNE $A117
//   $80:A111  9C 53 1A     STZ $1A53
//   $80:A114  9C 55 1A     STZ $1A55
//   $80:A117  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A0F3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A0F3_M0X0", 0x80A0F3);

    KIT_BLOCK(0x80A0F3, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x8D, 0xAD, 0xED, 0x8D, 0xAD, 0x29, 0x0D, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4F)));       // $80:A0F3  LDA $1A4F
    kit_sec(cpu);                                                        // $80:A0F6  SEC
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4B)));         // $80:A0F7  SBC $1A4B
    kit_wr16(cpu, kit_abs(cpu, 0x1A53), cpu->a);                         // $80:A0FA  STA $1A53
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A51)));       // $80:A0FD  LDA $1A51
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4D))); // $80:A100  SBC $1A4D
    kit_wr16(cpu, kit_abs(cpu, 0x1A55), cpu->a);                         // $80:A103  STA $1A55
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A53)));       // $80:A106  LDA $1A53
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $80:A109  AND #$FFE0
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A55)));                 // $80:A10C  ORA $1A55
    if (kit_branch(cpu, 0x80A0F3, !cpu->flag_z)) goto block_A117;        // $80:A10F  BNE $A117

    KIT_BLOCK(0x80A111, kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A53), 0);                              // $80:A111  STZ $1A53
    kit_wr16(cpu, kit_abs(cpu, 0x1A55), 0);                              // $80:A114  STZ $1A55

block_A117:
    KIT_BLOCK(0x80A117, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A117);                                                   // $80:A117  RTS
}
