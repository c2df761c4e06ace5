// Up dispatcher of the input step: while SpritePassCountdown is non-zero the
// hero's Y speed becomes $0200 first, whatever the input set; then it jumps
// through the Up table ($BF:C211) by HeroInputSet, entering the handler with
// A = X = twice the set and its own return frame, so the handler's RTS
// returns to Player_ProcessInput. The listed labels are the handlers the
// table holds; any other word (a set above $12 reads past the table, inside
// bank $BF) runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B38A-$B39F, up to the next label CODE_BFB3A0
// gap: $BF:B39F before the next label: bytes the steps' forms leave over, not known
// free bytes: none
// stated at: $BF:B39C JMP
//
// precision: reconstructed
//
//   $BF:B38A  AD 35 05     LDA $0535
//   $BF:B38D  F0 08        BEQ $B397
//   $BF:B38F  A6 82        LDX $82
//   $BF:B391  A9 00 02     LDA #$0200
//   $BF:B394  9D F1 0E     STA $0EF1,X
//   $BF:B397  AD 0F 18     LDA $180F
//   $BF:B39A  0A           ASL A
//   $BF:B39B  AA           TAX
//   $BF:B39C  7C 11 C2     JMP ($C211,X)  // targets CODE_BFB3A0 CODE_BFB3BB CODE_BFB3C4 CODE_BFB3E5 CODE_BFBA39
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB38A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB38A_M0X0", 0xBFB38A);

    KIT_BLOCK(0xBFB38A, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));         // $BF:B38A  LDA $0535
    if (kit_branch(cpu, 0xBFB38A, cpu->flag_z)) goto block_B397;         // $BF:B38D  BEQ $B397

    KIT_BLOCK(0xBFB38F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB38F, 0x82))); // $BF:B38F  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:B391  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:B394  STA $0EF1,X

block_B397:
    KIT_BLOCK(0xBFB397, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:B397  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:B39A  ASL A
    kit_tax16(cpu);                                                      // $BF:B39B  TAX
    KIT_JMP_TABLE(0xBFB39C, 0xC211, lbl::CODE_BFB3A0, lbl::CODE_BFB3BB, lbl::CODE_BFB3C4, lbl::CODE_BFB3E5, lbl::CODE_BFBA39); // $BF:B39C  JMP ($C211,X)
}
