// Line-guided platform, state 2: travels. CODE_B6AF1A (carry set: gone) and
// the pause check CODE_B6AF34 (carry clear: held, nothing more) first. A
// path pointer of 0 ends the journey: FuelCounter := 0 and state 4. Else one
// gauge step (CODE_B6AF9C); an empty gauge that has stopped blinking (Z set,
// carry clear) starts the shaking state 3 with $0FC1,X := $0100. Otherwise
// the movement chain: rider history, landing offset off, move toward the
// path point (CODE_B6AAB7), next landing offset, platform step, camera
// words, drop-off push, landing start. The code holds the chain twice, one
// copy for each way into it (level above 0 at $B6:ACD2, level 0 while the
// gauge still blinks at $B6:ACEF), with their own call sites.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6ACBC_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(travel) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF1A, 0xB6ACBC);                                   // JSR CODE_B6AF1A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6ACEC);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF34, 0xB6ACC1);                                   // JSR CODE_B6AF34
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6ACEC);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, PathPointer)));            // LDA $1375,X
    if (cpu->flag_z) {                                                     // BEQ path end
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x9D, 0x6B}));
        kit_wr16(cpu, kit_abs(cpu, FuelCounter), 0);                       // STZ $1E1B
        kit_lda16(cpu, 0x0004);                                            // LDA #4
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                // STA $1029,X
        KIT_RTL(0xB6AD1D);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF9C, 0xB6ACCD);                                   // JSR CODE_B6AF9C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xD0}));
    const bool second = cpu->flag_z;
    if (second) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
        if (!cpu->flag_c) {                                                // empty: state 3
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x6B}));
            kit_lda16(cpu, 0x0100);                                        // LDA #$0100
            kit_wr16(cpu, kit_abs_x(cpu, ShakeCounter), cpu->a);           // STA $0FC1,X
            kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                   // INC $1029,X
            KIT_RTL(0xB6AD13);
        }
    }
    kit_charge_branch(cpu, at);
    // The movement chain (two copies of the same calls).
    const uint32_t d = second ? 0x1D : 0;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    if (second) KIT_JSR(lbl::CODE_B6AE58, 0xB6ACEF);
    else KIT_JSR(lbl::CODE_B6AE58, 0xB6ACD2);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    if (second) KIT_JSR(lbl::CODE_B6AEAE, 0xB6ACF2);
    else KIT_JSR(lbl::CODE_B6AEAE, 0xB6ACD5);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    if (second) KIT_JSL(lbl::CODE_B6AAB7, 0xB6ACF5);
    else KIT_JSL(lbl::CODE_B6AAB7, 0xB6ACD8);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    if (second) KIT_JSR(lbl::CODE_B6AEBE, 0xB6ACF9);
    else KIT_JSR(lbl::CODE_B6AEBE, 0xB6ACDC);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    if (second) KIT_JSL(lbl::CODE_BFEAA8, 0xB6ACFC);
    else KIT_JSL(lbl::CODE_BFEAA8, 0xB6ACDF);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    if (second) KIT_JSR(lbl::CODE_B6AD1E, 0xB6AD00);
    else KIT_JSR(lbl::CODE_B6AD1E, 0xB6ACE3);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    if (second) KIT_JSR(lbl::CODE_B6AE72, 0xB6AD03);
    else KIT_JSR(lbl::CODE_B6AE72, 0xB6ACE6);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    if (second) KIT_JSR(lbl::CODE_B6AEDF, 0xB6AD06);
    else KIT_JSR(lbl::CODE_B6AEDF, 0xB6ACE9);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6ACEC + d);
}

} // namespace CODE_B6ACBC_ns

int CODE_B6ACBC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6ACBC_M0X0", 0xB6ACBC, CODE_B6ACBC_ns::travel);
}
