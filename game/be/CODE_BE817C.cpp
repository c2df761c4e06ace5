// Script jump command (3 bytes: the command byte, then the target address in
// the script bank): X = CurrentSpriteSlot, Y = the word after the command
// byte, and stepping goes on at the target (CODE_BE80F6) in the same step.
// The target is not checked.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:817C-$817D LDX $82 direct page (shortest)
// free bytes: $BE:817E-$8181 INY / LDA $0000,Y for the word after the command byte, which with the jump fills the space up to CODE_BE8186 (stated)
// free bytes: $BE:8183-$8185 JMP $80F6 for the jump to the stepper (shortest)
//
// precision: reconstructed
//
//   $BE:817C  A6 82        LDX $82
//   $BE:817E  C8           INY
//   $BE:817F  B9 00 00     LDA $0000,Y
//   $BE:8182  A8           TAY
//   $BE:8183  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE817C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE817C_M0X0", 0xBE817C);

    KIT_BLOCK(0xBE817C, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0xA8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE817C, 0x82))); // $BE:817C  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $BE:817E  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE817C, 0x0000))); // $BE:817F  LDA $0000,Y
    kit_tay16(cpu);                                                      // $BE:8182  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE8183);                                 // $BE:8183  JMP $80F6
}
