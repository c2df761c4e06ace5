// Hero script callback: unless the hero is in state $55, song $12 starts
// (CODE_B99036, which turns the NMI off first) and the NMI is switched back
// on with an 8-bit store of $81 to NMITIMEN; RTL. The script goes on.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8917_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    load_x(cpu, at, wram::SpriteState);  // LDA $1029,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9}));
    kit_cmp16(cpu, 0x0055);              // CMP #$0055
    branch(cpu, at, cpu->flag_z);        // BEQ: nothing in state $55
    if (cpu->flag_z) return done(cpu, kf_);
    return start_song(cpu, kf_, 0x0012);
}

} // namespace CODE_BE8917_ns

int CODE_BE8917_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8917_M0X0", 0xBE8917, CODE_BE8917_ns::body);
}
