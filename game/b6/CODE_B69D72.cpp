// Minecart, state 11 with a companion, retried until its spawn succeeds:
// every run resets the cart into state 11, requests sound $23 through two
// entries, stores the byte $1E10 := $FF (8-bit accumulator for that store),
// runs the ground, track, frame and off-screen steps and spawns the
// companion (CODE_B6A660). A failed spawn (carry set) lowers the state to
// 10, so the next frame repeats it all; a spawned companion gets collision
// class 0 and the cart's grace words become 8.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B69D72_ns {

using namespace wram;
using namespace wram::minecart;
using hitbox::CollisionClass;
using sprite_slots::GraceCounter;
using sprite_slots::GraceReload;

KIT_EFFECT_BODY(reset_eleven) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20, 0xA9, 0x22, 0xA9, 0x22, 0xE2}));
    kit_lda16(cpu, 0x000B);                                                // LDA #$0B
    KIT_JSR(lbl::CODE_B69FA9, 0xB69D75);
    kit_lda16(cpu, 0x0023);                                                // LDA #$23
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB69D7B);
    kit_lda16(cpu, 0x0023);                                                // LDA #$23
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB69D82);
    kit_sep(cpu, 0x20);                                                    // SEP #$20
    kit_charge(cpu, at, kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}));
    kit_lda8(cpu, 0xFF);                                                   // LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, RiddenCartHigh), static_cast<uint8_t>(cpu->a)); // STA $1E10
    kit_rep(cpu, 0x20);                                                    // REP #$20
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x20, 0x20, 0x22, 0x20, 0x90}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB69D8F);
    KIT_JSR(lbl::CODE_B6A249, 0xB69D93);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69D96);
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D99);
    KIT_JSR(lbl::CODE_B6A660, 0xB69D9D);
    if (cpu->flag_c) {                                                     // no companion
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x6B}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
        kit_dec16(cpu, kit_abs_x(cpu, SpriteState));                       // DEC $1029,X
        KIT_RTL(0xB69DBA);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xA9, 0x99, 0xA9, 0x9D, 0x9D, 0x6B}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FirstLink)));              // LDY $1375,X
    kit_lda16(cpu, 0x0000);                                                // LDA #0
    kit_wr16(cpu, kit_abs_y(cpu, CollisionClass), cpu->a);                 // STA $11A1,Y
    kit_lda16(cpu, 0x0008);                                                // LDA #8
    kit_wr16(cpu, kit_abs_x(cpu, GraceReload), cpu->a);                    // STA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, GraceCounter), cpu->a);                   // STA $14F9,X
    KIT_RTL(0xB69DB4);
}

} // namespace CODE_B69D72_ns

int CODE_B69D72_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69D72_M0X0", 0xB69D72, CODE_B69D72_ns::reset_eleven);
}
