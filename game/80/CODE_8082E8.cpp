// LevelFlags from the return entrance's word of LevelFlagsTable ($81:D102 +
// 2 x ReturnEntranceNumber, a long indexed read that carries into bank $82),
// and, when bit 0 of that word is set, the checkpoint entrance (DP $2E) =
// ReturnEntranceNumber.
//
// Bytes reconstructed from the routine's steps, each of its two returns an RTS
// of its own; they meet CODE_8082FE.
// free bytes: $80:82F3 AND #$0001 for "bit 0 of A is clear" (mnemonic)
// free bytes: $80:82F6-$82F8 BNE over an RTS of its own for the return of step 2, not a BEQ to
// the RTS of step 3: the next label's address needs the byte (stated)
//
// precision: reconstructed
//
//   $80:82E8  A5 40        LDA $40
//   $80:82EA  0A           ASL A
//   $80:82EB  AA           TAX
//   $80:82EC  BF 02 D1 81  LDA $81:D102,X
//   $80:82F0  8D 15 1E     STA $1E15
//   $80:82F3  29 01 00     AND #$0001
//   $80:82F6  D0 01        BNE $82F9
//   $80:82F8  60           RTS
//   $80:82F9  A5 40        LDA $40
//   $80:82FB  85 2E        STA $2E
//   $80:82FD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8082E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8082E8_M0X0", 0x8082E8);

    KIT_BLOCK(0x8082E8, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0x8D, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082E8, 0x40))); // $80:82E8  LDA $40
    kit_asl_a16<kFlagC>(cpu);                                            // $80:82EA  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:82EB  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $80:82EC  LDA $81:D102,X
    kit_wr16(cpu, kit_abs(cpu, 0x1E15), cpu->a);                         // $80:82F0  STA $1E15
    kit_and16(cpu, 0x0001);                                              // $80:82F3  AND #$0001
    if (kit_branch(cpu, 0x8082E8, !cpu->flag_z)) goto block_82F9;        // $80:82F6  BNE $82F9

    KIT_BLOCK(0x8082F8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8082F8);                                                   // $80:82F8  RTS

block_82F9:
    KIT_BLOCK(0x8082F9, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8082F9, 0x40)));        // $80:82F9  LDA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x8082F9, 0x2E), cpu->a);                // $80:82FB  STA $2E
    KIT_RTS(0x8082FD);                                                   // $80:82FD  RTS
}
