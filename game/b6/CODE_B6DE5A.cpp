// Patrol sub-machine of the boss: entered by the boss state dispatcher's
// tail jump with Y = the boss's slot offset. It runs the hero-distance probe
// (which keeps X and Y), then doubles the sub-state $152D,Y and jumps through
// the seven-word table at $B6:DE65 (ROM data) to the state routine, handing
// on its own entry frame; any other word runs in the interpreter.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DE5A JSR CODE_B6FB74
// stated at: $B6:DE5D block
// stated at: $B6:DE62 JMP
//
// precision: reconstructed
//
//   $B6:DE5A  20 74 FB     JSR $FB74
//   $B6:DE5D  B9 2D 15     LDA $152D,Y
//   $B6:DE60  0A           ASL A
//   $B6:DE61  AA           TAX
//   $B6:DE62  7C 65 DE     JMP ($DE65,X)
//                          // targets CODE_B6DE73 CODE_B6DEB2 CODE_B6DEDC CODE_B6DFAB CODE_B6DFF7 CODE_B6E01D CODE_B6E057
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DE5A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DE5A_M0X0", 0xB6DE5A);

    KIT_BLOCK(0xB6DE5A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB74, 0xB6DE5A);                                 // $B6:DE5A  JSR $FB74

    KIT_BLOCK(0xB6DE5D, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE5D, 0x152D))); // $B6:DE5D  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:DE60  ASL A
    kit_tax16(cpu);                                                      // $B6:DE61  TAX
    KIT_JMP_TABLE(0xB6DE62, 0xDE65, lbl::CODE_B6DE73, lbl::CODE_B6DEB2, lbl::CODE_B6DEDC, lbl::CODE_B6DFAB, lbl::CODE_B6DFF7, lbl::CODE_B6E01D, lbl::CODE_B6E057); // $B6:DE62  JMP ($DE65,X)
}
