// Waits for sub-state 3 with a link ('jump to routine' target): the script
// goes on from Y (CODE_BE84D7) when $152D,X = 3 and $1375,X - 1 has bit 15
// clear; otherwise it is held (CODE_BE811B, the hold at $BE:EAB1 it shares
// with bank_BE_EAA9). $1375,X = 0 or $8001-$FFFF holds.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BEEA8E_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSubStateWord)));  // LDA $152D,X
    kit_cmp16(cpu, 0x0003);                                                // CMP #$0003; BNE
    bool hold = !cpu->flag_z;
    if (!hold) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x30}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X
        kit_dec_a16(cpu);                                                      // DEC A; BMI
        hold = cpu->flag_n;
    }
    if (hold) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BE811B, at);                                         // JMP $EAB1: hold
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BE84D7, at);                                             // continue
}

} // namespace CODE_BEEA8E_ns

int CODE_BEEA8E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEEA8E_M0X0", 0xBEEA8E, CODE_BEEA8E_ns::body);
}
