// Minecart in the air: the join, ground, rolling-sound, track, frame,
// rider-frame and rider-position steps and the off-screen check; while the
// Y speed is negative the landing effects run with A = $FFFF (CODE_B6A523),
// and carry clear (on the ground) gives state 3. Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B69CFC_ns {

using namespace wram;

KIT_EFFECT_BODY(airborne) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x22}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69CFC);
    KIT_JSR(lbl::CODE_B6A38F, 0xB69CFF);
    KIT_JSR(lbl::CODE_B69F08, 0xB69D02);
    KIT_JSR(lbl::CODE_B6A249, 0xB69D05);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69D08);
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69D0B);
    KIT_JSR(lbl::CODE_B6A01F, 0xB69D0E);
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D11);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYSpeed)));           // LDA $0EF1,X
    if (!cpu->flag_n) {                                                    // BPL at $B6:9D18
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB69D28);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0xFFFF);                                                // LDA #$FFFF
    KIT_JSR(lbl::CODE_B6A523, 0xB69D1D);                                   // JSR CODE_B6A523
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
        kit_lda16(cpu, 0x0003);                                            // LDA #3
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                // STA $1029,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69D28);
}

} // namespace CODE_B69CFC_ns

int CODE_B69CFC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69CFC_M0X0", 0xB69CFC, CODE_B69CFC_ns::airborne);
}
