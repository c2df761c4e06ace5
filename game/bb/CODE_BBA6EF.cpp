// Address of the current sprite's hitbox record: Y = A = FrameHitboxTable[frame
// word / 2]; returns with the data bank $BB (the caller's is not kept), which
// its callers use to read the record through Y.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A6EF-$A6FD the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A6EF  A6 82        LDX $82
//   $BB:A6F1  4B           PHK
//   $BB:A6F2  AB           PLB
//   $BB:A6F3  BD 11 0D     LDA $0D11,X
//   $BB:A6F6  4A           LSR A
//   $BB:A6F7  AA           TAX
//   $BB:A6F8  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A6FC  A8           TAY
//   $BB:A6FD  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA6EF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA6EF_M0X0", 0xBBA6EF);

    KIT_BLOCK(0xBBA6EF, kit_cycles(kW16, kW16, {0xA6, 0x4B, 0xAB, 0xBD, 0x4A, 0xAA, 0xBF, 0xA8, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA6EF, 0x82))); // $BB:A6EF  LDX $82
    kit_phk(cpu);                                                        // $BB:A6F1  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BB:A6F2  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA6EF, 0x0D11))); // $BB:A6F3  LDA $0D11,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BB:A6F6  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A6F7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBB8000)));  // $BB:A6F8  LDA $BB:8000,X
    kit_tay16(cpu);                                                      // $BB:A6FC  TAY
    KIT_RTL(0xBBA6FD);                                                   // $BB:A6FD  RTL
}
