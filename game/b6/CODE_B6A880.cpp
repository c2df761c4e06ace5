// Lives display, type body: Y = CurrentSpriteSlot, X = 2 x the state word $1029,Y, then a jump
// through the state table at $B6:A88A on the sprite pass's long-call frame: slide in, count, hold
// and leave. A table word that names none of the three goes to the interpreter at $B6:word.
//
// Bytes reconstructed from the routine's steps; the three-word state table $B6:A88A-$A88F follows
// the JMP up to the next label ($B6:A890).
// free bytes: $B6:A880-$A881 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A880  A4 82        LDY $82
//   $B6:A882  B9 29 10     LDA $1029,Y
//   $B6:A885  0A           ASL A
//   $B6:A886  AA           TAX
//   $B6:A887  7C 8A A8     JMP ($A88A,X)
//                          // targets CODE_B6A895 CODE_B6A8B6 CODE_B6A901
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A880_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A880_M0X0", 0xB6A880);

    KIT_BLOCK(0xB6A880, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A880, 0x82))); // $B6:A880  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A880, 0x1029))); // $B6:A882  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:A885  ASL A
    kit_tax16(cpu);                                                      // $B6:A886  TAX
    KIT_JMP_TABLE(0xB6A887, 0xA88A, lbl::CODE_B6A895, lbl::CODE_B6A8B6, lbl::CODE_B6A901); // $B6:A887  JMP ($A88A,X)
}
