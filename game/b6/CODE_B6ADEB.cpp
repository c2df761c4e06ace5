// Line-guided platform, state 4: the end. CODE_B6AF1A (carry set: gone),
// the rider history and landing offsets, then the platform step under the
// fixed motion routine $69 with sub-state 8 (stored every frame; the path
// no longer steers it), the drop-off push and landing start, and the
// off-screen check with the wide window (CODE_BDF4EE). When that check has
// freed the slot in entrance $30, $3A or $8B, the active hero's x decides
// the hero event: $1E2B := 2 for x in $2D80-$A9AF, $AD80-$C3FF or
// $C520-$C5BF (each bound read as bit 15 of x minus the constant).
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6ADEB_ns {

using namespace wram;
using namespace wram::line_platform;
using minigame::HeroStateRequest;

// h below c: bit 15 of (h - c) (CMP #c; BMI).
static bool below(RecompCpu* cpu, uint32_t at, uint16_t c) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, c);
    if (cpu->flag_n) kit_charge_branch(cpu, at);
    return cpu->flag_n;
}

KIT_EFFECT_BODY(final_state) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF1A, 0xB6ADEB);                                   // JSR CODE_B6AF1A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6AE1C);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x20}));
    KIT_JSR(lbl::CODE_B6AE58, 0xB6ADF0);
    KIT_JSR(lbl::CODE_B6AEAE, 0xB6ADF3);
    KIT_JSR(lbl::CODE_B6AEBE, 0xB6ADF6);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, 0x0069);                                                // LDA #$0069
    kit_wr16(cpu, kit_abs_x(cpu, MotionRoutine), cpu->a);                  // STA $152D,X
    kit_lda16(cpu, 0x0008);                                                // LDA #8
    kit_wr16(cpu, kit_abs_x(cpu, MotionSubState), cpu->a);                 // STA $1561,X
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6AE07);                                   // JSL CODE_BFEAA8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x22}));
    KIT_JSR(lbl::CODE_B6AE72, 0xB6AE0B);
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6AE0E);
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6AE11);                                   // JSL CODE_BDF4EE
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteType)));             // LDA $0D45,X
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6AE1C);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));      // LDA $3E
    bool entrance = false;
    for (uint16_t e : {0x0030, 0x003A, 0x008B}) {
        if (e != 0x0030) kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
        kit_cmp16(cpu, e);                                                 // CMP #e; BEQ
        if (cpu->flag_z) {
            kit_charge_branch(cpu, at);
            entrance = true;
            break;
        }
    }
    if (!entrance) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6AE2E);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AE2F);                     // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));      // LDA $0B19,Y
    uint32_t stay = 0;
    if (below(cpu, at, 0xAD80)) {
        if (!below(cpu, at, 0xA9B0)) stay = 0xB6AE57;
    } else if (below(cpu, at, 0xC520)) {
        if (!below(cpu, at, 0xC400)) stay = 0xB6AE51;
    } else if (!below(cpu, at, 0xC5C0)) {
        stay = 0xB6AE4B;
    }
    if (stay != 0) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(stay);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0002);                                                // LDA #2
    kit_wr16(cpu, kit_abs(cpu, HeroStateRequest), cpu->a);                 // STA $1E2B
    KIT_RTL(0xB6AE4B);
}

} // namespace CODE_B6ADEB_ns

int CODE_B6ADEB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6ADEB_M0X0", 0xB6ADEB, CODE_B6ADEB_ns::final_state);
}
