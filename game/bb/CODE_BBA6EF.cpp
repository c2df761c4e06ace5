// Address of the current sprite's hitbox record: Y = A = FrameHitboxTable[frame
// word / 2]; returns with the data bank $BB (the caller's is not kept), which
// its callers use to read the record through Y.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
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
#include "hitbox_steps.h"

namespace CODE_BBA6EF_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x4B, 0xAB, 0xBD, 0x4A, 0xAA, 0xBF, 0xA8, 0x6B}));
    kit_ldx16(cpu, rd_dp(cpu, kf_, 0x82));                                // LDX $82
    kit_phk(cpu);                                                         // PHK
    kit_plb(cpu);                                                         // PLB
    kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0D11));                           // LDA $0D11,X
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_tax16(cpu);                                                       // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameHitboxTable)));  // LDA $BB:8000,X
    kit_tay16(cpu);                                                       // TAY
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BBA6EF_ns

int CODE_BBA6EF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA6EF_M0X0", 0xBBA6EF, CODE_BBA6EF_ns::body);
}
