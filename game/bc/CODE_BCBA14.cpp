// Records the pair (from node dp $76, to node dp $78) in the first free pair
// of NewMapLinks (a pair is free while its from byte is 0); nothing when all
// four are taken. The bytes are reconstructed from the routine's steps.
//
// free bytes: $BC:BA27 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BC:BA31 $78 direct page, not absolute $0078 (shortest)
// stated at: $BC:BA14 block
// stated at: $BC:BA17 block
// stated at: $BC:BA20 block
// stated at: $BC:BA26 block
// stated at: $BC:BA27 block
// stated at: $BC:BA3B RTS
//
// precision: reconstructed
//
//   $BC:BA14  A2 00 00     LDX #$0000
//   $BC:BA17  BF FC FB 7E  LDA $7E:FBFC,X
//   $BC:BA1B  29 FF 00     AND #$00FF
//   $BC:BA1E  F0 07        BEQ $BA27
//   $BC:BA20  E8           INX
//   $BC:BA21  E0 04 00     CPX #$0004
//   $BC:BA24  D0 F1        BNE $BA17
//   $BC:BA26  60           RTS
//   $BC:BA27  A5 76        LDA $76
//   $BC:BA29  1F FC FB 7E  ORA $7E:FBFC,X
//   $BC:BA2D  9F FC FB 7E  STA $7E:FBFC,X
//   $BC:BA31  A5 78        LDA $78
//   $BC:BA33  1F 00 FC 7E  ORA $7E:FC00,X
//   $BC:BA37  9F 00 FC 7E  STA $7E:FC00,X
//   $BC:BA3B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBA14_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBA14_M0X0", 0xBCBA14);

    KIT_BLOCK(0xBCBA14, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $BC:BA14  LDX #$0000

block_BA17:
    KIT_BLOCK(0xBCBA17, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFBFC)));  // $BC:BA17  LDA $7E:FBFC,X
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $BC:BA1B  AND #$00FF
    if (kit_branch(cpu, 0xBCBA17, cpu->flag_z)) goto block_BA27;         // $BC:BA1E  BEQ $BA27

    KIT_BLOCK(0xBCBA20, kit_cycles(kW16, kW16, {0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:BA20  INX
    kit_cpx16(cpu, 0x0004);                                              // $BC:BA21  CPX #$0004
    if (kit_branch(cpu, 0xBCBA20, !cpu->flag_z)) goto block_BA17;        // $BC:BA24  BNE $BA17

    KIT_BLOCK(0xBCBA26, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCBA26);                                                   // $BC:BA26  RTS

block_BA27:
    KIT_BLOCK(0xBCBA27, kit_cycles(kW16, kW16, {0xA5, 0x1F, 0x9F, 0xA5, 0x1F, 0x9F, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBA27, 0x76))); // $BC:BA27  LDA $76
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFBFC)));  // $BC:BA29  ORA $7E:FBFC,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7EFBFC), cpu->a);                    // $BC:BA2D  STA $7E:FBFC,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBA27, 0x78))); // $BC:BA31  LDA $78
    kit_ora16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFC00)));            // $BC:BA33  ORA $7E:FC00,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7EFC00), cpu->a);                    // $BC:BA37  STA $7E:FC00,X
    KIT_RTS(0xBCBA3B);                                                   // $BC:BA3B  RTS
}
