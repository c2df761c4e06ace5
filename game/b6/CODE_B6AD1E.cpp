// Camera routine of the line-guided platform's moving states: when the
// active hero is less than 64 pixels away horizontally (|platform x - hero
// x|, read as bit 15 of the distance minus $40), the next camera update
// aims at the platform ($1E29 := its slot) and the horizontal camera offset
// $1A69 is $0050 while the platform's |x speed| AND $FFF0 is not 0, else 0.
// Near return with X = the platform, Y = the active hero.
//
// Described by its steps without block addresses (its call site is
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/line_platform.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AD1E_ns {

using namespace wram;
using namespace wram::line_platform;

static void magnitude(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
    if (cpu->flag_n) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
    } else {
        kit_charge_branch(cpu, at);
    }
}

KIT_EFFECT_BODY(camera) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AD1E);                     // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xF9}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));             // LDA $0B19,X
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));      // SBC $0B19,Y
    magnitude(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0040);                                                // CMP #$0040
    if (!cpu->flag_n) {                                                    // BMI near
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AD50);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xA6, 0xBD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDA $82
    kit_wr16(cpu, kit_abs(cpu, CameraTargetSlot), cpu->a);                 // STA $1E29
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXSpeed)));           // LDA $0E89,X
    magnitude(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16(cpu, 0xFFF0);                                                // AND #$FFF0
    if (cpu->flag_z) {                                                     // BEQ slow
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x60}));
        kit_wr16(cpu, kit_abs(cpu, CameraOffsetX), 0);                     // STZ $1A69
        KIT_RTS(0xB6AD54);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0050);                                                // LDA #$0050
    kit_wr16(cpu, kit_abs(cpu, CameraOffsetX), cpu->a);                    // STA $1A69
    KIT_RTS(0xB6AD50);
}

} // namespace CODE_B6AD1E_ns

int CODE_B6AD1E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AD1E_M0X0", 0xB6AD1E, CODE_B6AD1E_ns::camera);
}
