// Boulderback's lights-on state: the speeds forced to 0 and $FE00 (2 pixels
// per frame downward), the generic state routine $70, one animation tick
// and the wide off-screen check; RTL. No contact test.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C27E_ns {

using namespace wram;

KIT_EFFECT_BODY(lights_on) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), 0);                           // STZ $0E89,X
    kit_lda16(cpu, 0xFE00);                                                   // LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                      // STA $0EF1,X
    kit_lda16(cpu, 0x0070);                                                   // LDA #$0070
    KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x22, 0x6B}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_EFFECT_JSL(lbl::CODE_BDF4EE);
    KIT_RTL(at);
}

} // namespace CODE_B6C27E_ns

int CODE_B6C27E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C27E_M0X0", 0xB6C27E, CODE_B6C27E_ns::lights_on);
}
