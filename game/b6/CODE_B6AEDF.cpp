// Line-guided platform: starts the landing offsets ($14C5,X := 2) when no
// sequence runs, the Y speed is 0 or negative ($0EF1,X - 1 negative, so
// $8000 does not count) and the rider history's top nibble is %1000 (a
// rider now after two frames without). Near return, X kept.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/sprite_physics.h"

namespace CODE_B6AEDF_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(landing_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, LandingIndex)));           // LDA $14C5,X
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEFB);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYSpeed)));           // LDA $0EF1,X
    kit_dec_a16(cpu);                                                      // DEC A
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEFB);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));           // LDA $1271,X
    kit_and16(cpu, 0xF000);                                                // AND #$F000
    kit_cmp16(cpu, 0x8000);                                                // CMP #$8000
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEFB);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0002);                                                // LDA #2
    kit_wr16(cpu, kit_abs_x(cpu, LandingIndex), cpu->a);                   // STA $14C5,X
    KIT_RTS(0xB6AEFB);
}

} // namespace CODE_B6AEDF_ns

int CODE_B6AEDF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AEDF_M0X0", 0xB6AEDF, CODE_B6AEDF_ns::landing_start);
}
