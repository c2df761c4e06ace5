// Down dispatcher of the input step: while SpritePassCountdown is non-zero the
// hero's Y speed becomes $FE00 first, whatever the input set; then it jumps
// through the Down table ($BF:C237) by HeroInputSet, entering the handler with
// A = X = twice the set and its own return frame, so the handler's RTS
// returns to Player_ProcessInput. The listed labels are the handlers the
// table holds; any other word (a set above $12 reads past the table, inside
// bank $BF) runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B3FE-$B412, up to the next label CODE_BFB413
// free bytes: none
// stated at: $BF:B410 JMP
//
// precision: reconstructed
//
//   $BF:B3FE  AD 35 05     LDA $0535
//   $BF:B401  F0 08        BEQ $B40B
//   $BF:B403  A6 82        LDX $82
//   $BF:B405  A9 00 FE     LDA #$FE00
//   $BF:B408  9D F1 0E     STA $0EF1,X
//   $BF:B40B  AD 0F 18     LDA $180F
//   $BF:B40E  0A           ASL A
//   $BF:B40F  AA           TAX
//   $BF:B410  7C 37 C2     JMP ($C237,X)  // targets CODE_BFB413 CODE_BFB42E CODE_BFB437 CODE_BFB456 CODE_BFBA39
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB3FE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB3FE_M0X0", 0xBFB3FE);

    KIT_BLOCK(0xBFB3FE, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));         // $BF:B3FE  LDA $0535
    if (kit_branch(cpu, 0xBFB3FE, cpu->flag_z)) goto block_B40B;         // $BF:B401  BEQ $B40B

    KIT_BLOCK(0xBFB403, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB403, 0x82))); // $BF:B403  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFE00);                                    // $BF:B405  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:B408  STA $0EF1,X

block_B40B:
    KIT_BLOCK(0xBFB40B, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B40B  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B40E  ASL A
    kit_tax16(cpu);                                                      // $BF:B40F  TAX
    KIT_JMP_TABLE(0xBFB410, 0xC237, lbl::CODE_BFB413, lbl::CODE_BFB42E, lbl::CODE_BFB437, lbl::CODE_BFB456, lbl::CODE_BFBA39); // $BF:B410  JMP ($C237,X)
}
