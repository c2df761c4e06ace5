// Starts animation $3E on the current sprite; Anim_Start's long return
// ends the callback and the old script.
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEBBDB_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x003E);          // LDA #$003E
    KIT_JMP(lbl::Anim_Start, at);       // JMP $80AF
}

} // namespace CODE_BEBBDB_ns

int CODE_BEBBDB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBBDB_M0X0", 0xBEBBDB, CODE_BEBBDB_ns::body);
}
