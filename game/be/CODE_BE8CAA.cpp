// Hero script callback, back to standing: CODE_BE9C96 starts the standing
// animation (state 0 and collision class $00C1 when bit 15 of $1271,X is
// clear); then, with X = CurrentSpriteSlot again, a hero with bit 15 of
// $1271,X set is put in state 2, written after the new animation's first
// steps.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8CAA_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BE9C96);                                           // JSL $BE:9C96
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    load_x(cpu, at, wram::SpriteControl);                                       // LDA $1271,X
    branch(cpu, at, !cpu->flag_n);                                              // BPL: keep the state
    if (!cpu->flag_n) return done(cpu, kf_);
    store_x(cpu, at, wram::SpriteState, 0x0002);                                // state 2
    return done(cpu, kf_);
}

} // namespace CODE_BE8CAA_ns

int CODE_BE8CAA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8CAA_M0X0", 0xBE8CAA, CODE_BE8CAA_ns::body);
}
