// Timer and animal-buddy token displays, from the OAM pass (JSL), each icon
// one call of CODE_BBA772 with Y = the sprite's slot, X and A its position
// words. TimerDisplaySlot ($1E2D) non-zero: the timer sprite ($0B19,
// $145D of its slot), then its companion (slot in the timer's $14C5, not
// tested). BuddyTokenDisplaySlot ($1E27) non-zero with an icon count
// ($14F9 of its slot) above 0: for a count of 3 or more (unsigned) the
// third icon ($0F25, $0F59), from 2 the second ($0E89, $0EBD), then the
// first ($0B19, $0B8D). The data bank is kept.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/camera_zones.h"
#include "wram/sprite_tables.h"

namespace CODE_B8B529_ns {

using namespace wram;

constexpr uint16_t kIconScreenY = 0x0B8D;     // token slot: the first icon's vertical word
constexpr uint16_t kTimerScreenY = 0x145D;    // timer and companion: vertical word
constexpr uint16_t kTimerCompanion = 0x14C5;  // timer slot: the companion's slot
constexpr uint16_t kTokenCount = 0x14F9;      // token slot: icons to draw
constexpr uint16_t kIcon2X = 0x0E89, kIcon2Y = 0x0EBD, kIcon3X = 0x0F25, kIcon3Y = 0x0F59;

// X = xw + Y, A = yw + Y, then the frame drawer.
#define DRAW_AT(xw, yw)                                                                  \
    do {                                                                                 \
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBE, 0xB9, 0x22}));                 \
        kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, (xw))));                      \
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, (yw))));                      \
        KIT_EFFECT_JSL(lbl::CODE_BBA772);                                                \
    } while (0)

KIT_EFFECT_BODY(screen_displays) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, TimerDisplaySlot)));           // LDY $1E2D
    if (!cpu->flag_z) {
        DRAW_AT(SpriteXPos, kTimerScreenY);                                  // the timer
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0xBC}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, TimerDisplaySlot)));       // LDX $1E2D
        kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, kTimerCompanion))); // LDY $14C5,X
        DRAW_AT(SpriteXPos, kTimerScreenY);                                  // its companion
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, BuddyTokenDisplaySlot)));      // LDY $1E27
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kTokenCount)));      // LDA $14F9,Y
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x90, 0xF0}));
    kit_cmp16(cpu, 0x0002);                                                  // CMP #$0002
    const bool below2 = !cpu->flag_c, equal2 = cpu->flag_z;
    if (!below2 && !equal2) DRAW_AT(kIcon3X, kIcon3Y);                       // the third icon
    if (!below2) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC}));
        kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, BuddyTokenDisplaySlot)));
        DRAW_AT(kIcon2X, kIcon2Y);                                           // the second
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, BuddyTokenDisplaySlot)));
    DRAW_AT(SpriteXPos, kIconScreenY);                                       // the first
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                             // RTL
}

#undef DRAW_AT

} // namespace CODE_B8B529_ns

int CODE_B8B529_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8B529_M0X0", 0xB8B529, CODE_B8B529_ns::screen_displays);
}
