// Light-gimmick controller, state 4 (lit phase): the phase countdown is
// decremented; when its bit 15 becomes set the state becomes 5, the
// countdown takes the second parameter, the lighting bit is cleared and the
// toggle list $BFB2 starts. Ends in the blinking-mode tail CODE_B6BEEF.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BF16 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BF1B-$BF1F BMI $BF20 over JMP $BEEF, not one branch: the stated addresses fix the length (stated)
// stated at: $B6:BF16 block
// stated at: $B6:BF1D block
// stated at: $B6:BF20 block
//
// precision: reconstructed
//
//   $B6:BF16  A6 82        LDX $82
//   $B6:BF18  DE C5 14     DEC $14C5,X
//   $B6:BF1B  30 03        BMI $BF20
//   $B6:BF1D  4C EF BE     JMP $BEEF
//   $B6:BF20  FE 29 10     INC $1029,X
//   $B6:BF23  BD 91 14     LDA $1491,X
//   $B6:BF26  9D C5 14     STA $14C5,X
//   $B6:BF29  AD 79 05     LDA $0579
//   $B6:BF2C  29 FF FD     AND #$FDFF
//   $B6:BF2F  8D 79 05     STA $0579
//   $B6:BF32  A9 B2 BF     LDA #$BFB2
//   $B6:BF35  9D 75 13     STA $1375,X
//   $B6:BF38  9E E9 13     STZ $13E9,X
//   $B6:BF3B  4C EF BE     JMP $BEEF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BF16_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BF16_M0X0", 0xB6BF16);

    KIT_BLOCK(0xB6BF16, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BF16, 0x82))); // $B6:BF16  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $B6:BF18  DEC $14C5,X
    if (kit_branch(cpu, 0xB6BF16, cpu->flag_n)) goto block_BF20;         // $B6:BF1B  BMI $BF20

    KIT_BLOCK(0xB6BF1D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6BEEF, 0xB6BF1D);                                 // $B6:BF1D  JMP $BEEF

block_BF20:
    KIT_BLOCK(0xB6BF20, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x9D, 0xAD, 0x29, 0x8D, 0xA9, 0x9D, 0x9E, 0x4C}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:BF20  INC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BF20, 0x1491))); // $B6:BF23  LDA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:BF26  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:BF29  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFDFF);                                    // $B6:BF2C  AND #$FDFF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $B6:BF2F  STA $0579
    kit_lda16(cpu, 0xBFB2);                                              // $B6:BF32  LDA #$BFB2
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:BF35  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:BF38  STZ $13E9,X
    KIT_JMP(lbl::CODE_B6BEEF, 0xB6BF3B);                                 // $B6:BF3B  JMP $BEEF
}
