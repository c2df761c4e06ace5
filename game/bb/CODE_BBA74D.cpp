// Copy of the current sprite's hitbox record into direct page $4C, $4E, $50
// and $52 (A = its last word, the height); the caller's data bank is kept.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A74D  A6 82        LDX $82
//   $BB:A74F  8B           PHB
//   $BB:A750  4B           PHK
//   $BB:A751  AB           PLB
//   $BB:A752  BD 11 0D     LDA $0D11,X
//   $BB:A755  4A           LSR A
//   $BB:A756  AA           TAX
//   $BB:A757  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A75B  A8           TAY
//   $BB:A75C  B9 00 00     LDA $0000,Y
//   $BB:A75F  85 4C        STA $4C
//   $BB:A761  B9 02 00     LDA $0002,Y
//   $BB:A764  85 4E        STA $4E
//   $BB:A766  B9 04 00     LDA $0004,Y
//   $BB:A769  85 50        STA $50
//   $BB:A76B  B9 06 00     LDA $0006,Y
//   $BB:A76E  85 52        STA $52
//   $BB:A770  AB           PLB
//   $BB:A771  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA74D_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x8B, 0x4B, 0xAB, 0xBD, 0x4A, 0xAA, 0xBF, 0xA8}));
    kit_ldx16(cpu, rd_dp(cpu, kf_, 0x82));                                // LDX $82
    kit_phb(cpu);                                                         // PHB
    kit_phk(cpu);                                                         // PHK
    kit_plb(cpu);                                                         // PLB
    kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0D11));                           // LDA $0D11,X
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_tax16(cpu);                                                       // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameHitboxTable)));  // LDA $BB:8000,X
    kit_tay16(cpu);                                                       // TAY
    static constexpr uint8_t kCopy[4] = {0x4C, 0x4E, 0x50, 0x52};
    for (int i = 0; i < 4; ++i) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0x85}));
        kit_lda16(cpu, rd_abs_y(cpu, kf_, static_cast<uint16_t>(2 * i)));  // LDA $000n,Y
        kit_wr16(cpu, dp(cpu, kf_, kCopy[i]), cpu->a);                      // STA $4C/$4E/$50/$52
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);  // PLB
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BBA74D_ns

int CODE_BBA74D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA74D_M0X0", 0xBBA74D, CODE_BBA74D_ns::body);
}
