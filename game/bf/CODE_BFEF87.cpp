// Rise-and-fall state of the second hero's hat (Y = the slot): when y minus
// the start height $13E9 minus 1 has bit 15 set (at or below the start
// height) a long jump into Sprite_Despawn frees the slot, without a move
// or an animation step; otherwise it branches into the airborne step
// CODE_BFEF96.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFEF87_ns {

using namespace wram;

KIT_EFFECT_BODY(rise_and_fall) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x38, 0xFD, 0x3A, 0x10}));
    kit_tyx16(cpu);                                                              // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));            // LDA $0BC1,X
    kit_sec(cpu);                                                                // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteListWord)));        // SBC $13E9,X
    kit_dec_a16(cpu);                                                            // DEC A
    if (kit_branch(cpu, at, !cpu->flag_n)) KIT_JMP(lbl::CODE_BFEF96, at);        // BPL into the step
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, at);                                            // $BF:EF92  JML
}

} // namespace CODE_BFEF87_ns

int CODE_BFEF87_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFEF87_M0X0", 0xBFEF87, CODE_BFEF87_ns::rise_and_fall);
}
