// Per-frame swing: the target angular speed $0F25 is negated when the angle
// word $13E9 passes the limit of its direction (negative target: lower limit
// x 256, the high byte of $14C5, at or above the angle; target 0 or more:
// upper limit x 256, the low byte of $14C5, below the angle; both unsigned
// compares of the whole word); the angular speed $0E89 eases toward the
// target by the selector in bits 0-3 of $1491 (CODE_BFB21F); the angle
// advances by the angular speed; CODE_BFF719 places the sprite on its
// circle. Leaves Y = $FFFF for a negative angular speed, else 0; X the slot
// offset; the data bank $BF.
//
// Described by its steps without block addresses: it yields only at its
// entry, its two calls push the return addresses of their documented sites
// ($BF:F700, $F715), and the cycles are those of the instructions the steps
// name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF6D0_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t Angle = TypeParam13E9;
constexpr uint16_t Limits = TypeParam14C5;
constexpr uint16_t Easing = TypeParam1491;

KIT_EFFECT_BODY(swing_frame) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,X
    bool reverse;
    if (cpu->flag_n) {                                                     // BPL: moving down the arc
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xDD, 0xB0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Limits)));      // LDA $14C5,X
        kit_and16(cpu, 0xFF00);                                            // AND #$FF00
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Angle)));       // CMP $13E9,X
        reverse = cpu->flag_c;                                             // BCS reverse
        if (reverse) kit_charge_branch(cpu, at);
        else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));           // BRA to the easing
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xEB, 0x29, 0xDD, 0xB0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Limits)));      // LDA $14C5,X
        kit_xba(cpu);                                                      // XBA
        kit_and16(cpu, 0xFF00);                                            // AND #$FF00
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Angle)));       // CMP $13E9,X
        reverse = !cpu->flag_c;                                            // BCS to the easing
        if (!reverse) kit_charge_branch(cpu, at);
    }
    if (reverse) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,X
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
        kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);         // STA $0F25,X
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Easing)));          // LDA $1491,X
    kit_and16(cpu, 0x000F);                                                // AND #$000F
    KIT_JSR(lbl::CODE_BFB21F, 0xBFF700);                                   // JSR $B21F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA0, 0xBD, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_ldy16(cpu, 0x0000);                                                // LDY #$0000
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));    // LDA $0E89,X
    if (cpu->flag_n) {                                                     // BPL
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x88}));
        kit_dey16(cpu);                                                    // DEY
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x20}));
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, Angle)));           // ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, Angle), cpu->a);                          // STA $13E9,X
    KIT_JSR(lbl::CODE_BFF719, 0xBFF715);                                   // JSR $F719
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF718);                                                     // RTS
}

} // namespace CODE_BFF6D0_ns

int CODE_BFF6D0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF6D0_M0X0", 0xBFF6D0, CODE_BFF6D0_ns::swing_frame);
}
