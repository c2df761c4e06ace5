// Animal-buddy token state dispatch: Y = CurrentSpriteSlot, X = A = 2 x the state word $1029
// (carry = its bit 15), then a jump through the table at $B6:8378. The six known targets take the
// sprite pass's frame over; any other word continues in the interpreter in bank $B6.
//
// Bytes reconstructed from the routine's steps; the jump table $B6:8378-$8383 (six words) follows
// the JMP up to the next label ($B6:8384).
// free bytes: $B6:836E-$836F LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:836E  A4 82        LDY $82
//   $B6:8370  B9 29 10     LDA $1029,Y
//   $B6:8373  0A           ASL A
//   $B6:8374  AA           TAX
//   $B6:8375  7C 78 83     JMP ($8378,X)
//                          // targets CODE_B68384 CODE_B6846C CODE_B684E6 CODE_B6851C CODE_B6856D
//                          // targets CODE_B68574
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6836E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6836E_M0X0", 0xB6836E);

    KIT_BLOCK(0xB6836E, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6836E, 0x82))); // $B6:836E  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6836E, 0x1029))); // $B6:8370  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:8373  ASL A
    kit_tax16(cpu);                                                      // $B6:8374  TAX
    KIT_JMP_TABLE(0xB68375, 0x8378, lbl::CODE_B68384, lbl::CODE_B6846C, lbl::CODE_B684E6, lbl::CODE_B6851C, lbl::CODE_B6856D, lbl::CODE_B68574); // $B6:8375  JMP ($8378,X)
}
