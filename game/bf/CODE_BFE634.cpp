// Barrel cannon firing effect: spawns the object of the init script
// at $B5:89D1 (CODE_B5802F) and gives it an eighth of the hero's velocities
// ($0E89,Y and $0EF1,Y; CMP #$8000 then ROR, three times: the floor of the
// signed value over 8). Y (the hero) is kept; on a failed spawn it returns
// with the carry set and writes nothing. After a spawn X = the new slot,
// A = its new y velocity.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE634_ns {

using namespace barrel_cannon;

// LDA w,Y; three CMP #$8000 / ROR A: A / 8 rounded toward minus infinity.
void eighth(RecompCpu* cpu, uint16_t w) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, w)));
    for (int i = 0; i < 3; ++i) {
        kit_cmp16(cpu, 0x8000);
        kit_ror_a16(cpu);
    }
}

KIT_EFFECT_BODY(effect_object) {
    const uint32_t at = kf_.entry_addr;
    charge<0x5A, 0xA0, 0x22>(cpu, kf_);
    kit_phy16(cpu);                                                           // PHY
    kit_ldy16(cpu, 0x89D1);                                                   // LDY #$89D1
    KIT_EFFECT_JSL(lbl::CODE_B5802F);                                         // JSL $B5:802F
    charge<0x7A, 0x90>(cpu, kf_);
    kit_ply16(cpu);                                                           // PLY
    if (cpu->flag_c) {
        charge<0x60>(cpu, kf_);
        KIT_RTS(at);                                                          // RTS
    }
    kit_charge_branch(cpu, at);
    charge<0xA6, 0xB9, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x9D, 0xB9, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x9D, 0x60>(
        cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::SpawnedSpriteSlot))); // LDX $86
    eighth(cpu, kXSpeed);
    kit_wr16(cpu, kit_abs_x(cpu, kXSpeed), cpu->a);                           // STA $0E89,X
    eighth(cpu, kYSpeed);
    kit_wr16(cpu, kit_abs_x(cpu, kYSpeed), cpu->a);                           // STA $0EF1,X
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE634_ns

int CODE_BFE634_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE634_M0X0", 0xBFE634, CODE_BFE634_ns::effect_object); }
