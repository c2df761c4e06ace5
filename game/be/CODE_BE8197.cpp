// Per-frame routine command (4 bytes: the command byte, the routine address
// word, the routine bank byte): X = CurrentSpriteSlot, $1341,X = the
// address, $130D,X = the bank byte zero-extended (0 switches the per-frame
// routine off, the address word stays), Y = the address after the operands,
// and stepping goes on (CODE_BE80F6) in the same step.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8197-$8198 LDX $82 direct page (shortest)
// free bytes: $BE:81A2-$81A4 AND #$00FF for the bank byte zero-extended (mnemonic)
// free bytes: $BE:81A8-$81AB INY x4 for Y = the command's address + 4 (shortest)
// free bytes: $BE:81AC-$81AE JMP $80F6 for the jump to the stepper (shortest)
//
// precision: reconstructed
//
//   $BE:8197  A6 82        LDX $82
//   $BE:8199  B9 01 00     LDA $0001,Y
//   $BE:819C  9D 41 13     STA $1341,X
//   $BE:819F  B9 03 00     LDA $0003,Y
//   $BE:81A2  29 FF 00     AND #$00FF
//   $BE:81A5  9D 0D 13     STA $130D,X
//   $BE:81A8  C8           INY
//   $BE:81A9  C8           INY
//   $BE:81AA  C8           INY
//   $BE:81AB  C8           INY
//   $BE:81AC  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8197_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8197_M0X0", 0xBE8197);

    KIT_BLOCK(0xBE8197, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xB9, 0x29, 0x9D, 0xC8, 0xC8, 0xC8, 0xC8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8197, 0x82))); // $BE:8197  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8197, 0x0001))); // $BE:8199  LDA $0001,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1341), cpu->a);                       // $BE:819C  STA $1341,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8197, 0x0003))); // $BE:819F  LDA $0003,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BE:81A2  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x130D), cpu->a);                       // $BE:81A5  STA $130D,X
    kit_iny16<kNoFlags>(cpu);                                            // $BE:81A8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:81A9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BE:81AA  INY
    kit_iny16(cpu);                                                      // $BE:81AB  INY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE81AC);                                 // $BE:81AC  JMP $80F6
}
