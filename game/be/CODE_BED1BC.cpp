// Starts $119 when the state word $1029,X is 4 (the whole word), else $117.
//
// precision: effect
#include "anim_switch_callback.h"
#include "wram/sprite_tables.h"

namespace CODE_BED1BC_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    (void)at;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));  // LDA $1029,X
    kit_cmp16(cpu, 0x0004);                                              // CMP #$0004
    if (!cpu->flag_z) {                                                  // BNE
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
        kit_lda16(cpu, 0x0117);                                          // LDA #$0117
        KIT_JMP(lbl::Anim_Start, at);                                    // JMP $80AF
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0119);                                              // LDA #$0119
    KIT_JMP(lbl::Anim_Start, at);                                        // JMP $80AF
}

} // namespace CODE_BED1BC_ns

int CODE_BED1BC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BED1BC_M0X0", 0xBED1BC, CODE_BED1BC_ns::body);
}
