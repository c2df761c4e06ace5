// Line-guided platform: the push for a hero who has just stepped off. Only
// when the rider history's bits 15-14 are %01 (a rider last frame, none
// now) and the active hero's collision flags do not hold both bits 4 and 12
// (riding now and before): heroes are locked out for 8 steps ($11D5,X), and
// a falling hero (Y speed negative) moving right gets the X speed platform
// speed + min(4 x its own speed, $0300) (the cap made by LDA #$02FF with
// the carry of the comparison). Near return, X kept.
//
// Described by its steps without block addresses (its call site is
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AE72_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(drop_off_push) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));           // LDA $1271,X
    kit_and16(cpu, 0xC000);                                                // AND #$C000
    kit_cmp16(cpu, 0x4000);                                                // CMP #$4000
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEAD);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AE7E);                     // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteCollisionFlags))); // LDA $12A5,Y
    kit_and16(cpu, 0x1010);                                                // AND #$1010
    kit_cmp16(cpu, 0x1010);                                                // CMP #$1010
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEAD);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xB9, 0x10}));
    kit_lda16(cpu, 0x0008);                                                // LDA #8
    kit_wr16(cpu, kit_abs_x(cpu, HeroLockout), cpu->a);                    // STA $11D5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYSpeed)));    // LDA $0EF1,Y
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEAD);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXSpeed)));    // LDA $0E89,Y
    kit_asl_a16(cpu);                                                      // ASL A
    if (cpu->flag_c) {                                                     // BCS moving left
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEAD);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A, 0xC9, 0x90}));
    kit_asl_a16(cpu);                                                      // ASL A
    kit_cmp16(cpu, 0x0300);                                                // CMP #$0300
    if (cpu->flag_c) {                                                     // BCC keep
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0x02FF);                                            // LDA #$02FF (carry set)
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x7D, 0x99, 0x60}));
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXSpeed)));           // ADC $0E89,X
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,Y
    KIT_RTS(0xB6AEAD);
}

} // namespace CODE_B6AE72_ns

int CODE_B6AE72_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AE72_M0X0", 0xB6AE72, CODE_B6AE72_ns::drop_off_push);
}
