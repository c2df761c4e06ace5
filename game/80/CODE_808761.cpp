// Common tail of the mount entries, entered by their continuation in their
// frame: PLY takes the hero index they pushed, X = that hero's mount word
// (the mount's slot, set by the hero set-up meanwhile), the mount's state
// $1029 + X = 7, RTS. The word is not tested: when no slot was free for the
// mount it is 0 and the state goes into the scratch slot 0 (game
// behaviour, kept).
//
// Bytes reconstructed from the routine's steps; they end with the RTS, one
// byte before CODE_80876D.
// free bytes: none
// gap: $80:876C after the RTS at $80:876B, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $80:8761  7A           PLY
//   $80:8762  BE 12 05     LDX $0512,Y
//   $80:8765  A9 07 00     LDA #$0007
//   $80:8768  9D 29 10     STA $1029,X
//   $80:876B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808761_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808761_M0X0", 0x808761);

    KIT_BLOCK(0x808761, kit_cycles(kW16, kW16, {0x7A, 0xBE, 0xA9, 0x9D, 0x60}));
    kit_ply16<kNoFlags>(cpu);                                            // $80:8761  PLY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808761, 0x0512))); // $80:8762  LDX $0512,Y
    kit_lda16(cpu, 0x0007);                                              // $80:8765  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:8768  STA $1029,X
    KIT_RTS(0x80876B);                                                   // $80:876B  RTS
}
