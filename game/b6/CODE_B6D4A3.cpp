// State dispatch of the item display (normal sprite type $6E, entered by the type's long jump with
// the sprite pass's return on the stack): Y = CurrentSpriteSlot, A = the state word, A = A x 2
// (the carry takes bit 15), X = A and the jump at $B6:D4AA through the 14-word table at $B6:D4AD
// to one of the fourteen state routines, which takes over the frame; any other table word runs in
// the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; the jump site ($B6:D4AA) and the table at
// $B6:D4AD, which ends where the first state routine begins, fix their length.
// free bytes: $B6:D4A3-$D4A4 LDY $82 direct page (shortest)
// stated at: $B6:D4AA JMP
//
// precision: reconstructed
//
//   $B6:D4A3  A4 82        LDY $82
//   $B6:D4A5  B9 29 10     LDA $1029,Y
//   $B6:D4A8  0A           ASL A
//   $B6:D4A9  AA           TAX
//   $B6:D4AA  7C AD D4     JMP ($D4AD,X)
//                          // targets CODE_B6D4C9 CODE_B6D4CA CODE_B6D4DB CODE_B6D4EC CODE_B6D551
//                          // targets CODE_B6D56D CODE_B6D5DC CODE_B6D5FD CODE_B6D62A CODE_B6D654
//                          // targets CODE_B6D661 CODE_B6D6A3 CODE_B6D6BC CODE_B6D71C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D4A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D4A3_M0X0", 0xB6D4A3);

    KIT_BLOCK(0xB6D4A3, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D4A3, 0x82))); // $B6:D4A3  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D4A3, 0x1029))); // $B6:D4A5  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:D4A8  ASL A
    kit_tax16(cpu);                                                      // $B6:D4A9  TAX
    KIT_JMP_TABLE(0xB6D4AA, 0xD4AD, lbl::CODE_B6D4C9, lbl::CODE_B6D4CA, lbl::CODE_B6D4DB, lbl::CODE_B6D4EC, lbl::CODE_B6D551, lbl::CODE_B6D56D, lbl::CODE_B6D5DC, lbl::CODE_B6D5FD, lbl::CODE_B6D62A, lbl::CODE_B6D654, lbl::CODE_B6D661, lbl::CODE_B6D6A3, lbl::CODE_B6D6BC, lbl::CODE_B6D71C); // $B6:D4AA  JMP ($D4AD,X)
}
