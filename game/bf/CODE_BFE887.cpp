// Barrel cannon launch velocity: DB = $BF (left so); dp $76 = the low
// byte of the launch speed $0FF5 x 256; Y = the carried hero ($152D);
// dp $78 = 16 x the direction, the top four bits of ($1491 + $0AAA); the
// sine (CODE_BCBCD0) scaled by CODE_BFE8CB becomes the hero's x velocity
// $0E89,Y, whose sign goes to the facing bit 14 of $0C69,Y; the cosine
// (CODE_BCBCD4) scaled the same way its y velocity $0EF1,Y.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE887_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(launch_velocity) {
    const uint32_t at = kf_.entry_addr;
    charge<0x4B, 0xAB, 0xA6, 0xBD, 0xEB, 0x29, 0x85, 0xBC, 0xA6, 0xBD, 0x18, 0x69, 0x29, 0xEB, 0x85, 0x22>(cpu, kf_);
    kit_phk(cpu);                                                             // PHK
    kit_plb(cpu);                                                             // PLB
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kLaunchSpeed)));              // LDA $0FF5,X
    kit_xba(cpu);                                                             // XBA
    kit_and16(cpu, 0xFF00);                                                   // AND #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition), cpu->a);          // STA $76
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCarried)));                  // LDY $152D,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kAim)));                      // LDA $1491,X
    kit_clc(cpu);                                                             // CLC
    kit_adc16(cpu, 0x0AAA);                                                   // ADC #$0AAA
    kit_and16(cpu, 0xF000);                                                   // AND #$F000
    kit_xba(cpu);                                                             // XBA
    kit_wr16(cpu, kit_dp_c(cpu, at, static_cast<uint16_t>(wram::ScratchPosition + 2)), cpu->a); // STA $78
    KIT_EFFECT_JSL(lbl::CODE_BCBCD0);                                         // JSL $BC:BCD0
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8CB);                                         // JSR $E8CB
    charge<0x99, 0x4A, 0x59, 0x29, 0x59, 0x99, 0xA5, 0x22>(cpu, kf_);
    kit_wr16(cpu, kit_abs_y(cpu, kXSpeed), cpu->a);                           // STA $0E89,Y
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteAttributes)));    // EOR $0C69,Y
    kit_and16(cpu, 0x4000);                                                   // AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteAttributes)));    // EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteAttributes), cpu->a);            // STA $0C69,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, static_cast<uint16_t>(wram::ScratchPosition + 2)))); // LDA $78
    KIT_EFFECT_JSL(lbl::CODE_BCBCD4);                                         // JSL $BC:BCD4
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8CB);                                         // JSR $E8CB
    charge<0x99, 0x60>(cpu, kf_);
    kit_wr16(cpu, kit_abs_y(cpu, kYSpeed), cpu->a);                           // STA $0EF1,Y
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE887_ns

int CODE_BFE887_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE887_M0X0", 0xBFE887, CODE_BFE887_ns::launch_velocity);
}
