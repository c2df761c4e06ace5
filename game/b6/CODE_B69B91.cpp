// Barrel-throwing ape, hit reaction: lets go of a held barrel
// (CODE_B69BB3), then state 1, collision mask 0, Y speed $0600, drawing word
// $00F4 and the knocked-out animation $0168; long return.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B69B91_ns {

using namespace wram;

KIT_EFFECT_BODY(ape_hit) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B69BB3);                                    // JSR CODE_B69BB3
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, 0x0001);                                              // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                  // STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, hitbox::CollisionClass), 0);            // STZ $11A1,X
    kit_lda16(cpu, 0x0600);                                              // LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                 // STA $0EF1,X
    kit_lda16(cpu, 0x00F4);                                              // LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSlideWord), cpu->a);              // STA $0B8D,X
    kit_lda16(cpu, 0x0168);                                              // LDA #$0168
    KIT_EFFECT_JSL(lbl::Anim_Start);                                     // JSL Anim_Start
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                         // RTL
}

} // namespace CODE_B69B91_ns

int CODE_B69B91_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B91_M0X0", 0xB69B91, CODE_B69B91_ns::ape_hit);
}
