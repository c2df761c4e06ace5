// Move toward a target point: once per frame, for the sprite in X. Nothing
// happens without a path ($1375,X = 0). Unless the mode word $13E9,X is 0
// (take a record on every call), the point is reached or passed when, on the
// axis whose target word is not 0, the target equals the position or lies on
// the side the velocity points away from; otherwise (or with both targets 0)
// the routine returns. Then it reads the path records of bank $B6 (DB := $B6,
// left so): jumps ($FFFD) and mode records ($FFFE) are followed within the
// call, the end ($FFFF) clears the pointer and both speeds, and a point
// (absolute, or an offset from the sprite while bit 15 of the mode is set)
// gives the major axis the path's speed and the minor axis the speed that
// CODE_B6ABB1 splits off (JSR from $B6:AB5A or $B6:ABA2). dp $4C/$4E keep dx
// and dy, dp $50/$52 their magnitudes.
//
// A path whose jump and mode records form a cycle without a point or an end
// hangs the console; here each pass over a record starts with a block at the
// label, so the frame watchdog's abort ends such a frame.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AAB7_ns {

using namespace wram;
using namespace wram::line_platform;

// The negation the steps apply by the sign of a distance: EOR #$FFFF; INC A.
static void negate(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16(cpu, 0xFFFF);
    kit_inc_a16(cpu);
}

// A := |A| (BPL over the negation).
static void magnitude(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
    if (cpu->flag_n) negate(cpu, at);
    else kit_charge_branch(cpu, at);
}

// The arrival test on one axis: true when the point counts as reached or passed.
static bool arrived(RecompCpu* cpu, uint32_t at, uint16_t target, uint16_t pos, uint16_t speed) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, target)));   // LDA target,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, pos)));      // CMP pos,X
    if (cpu->flag_z) {                                      // BEQ read
        kit_charge_branch(cpu, at);
        return true;
    }
    const uint16_t c = cpu->flag_c ? 1 : 0;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x2A, 0x5D, 0x29, 0xF0}));
    kit_lda16(cpu, c);                                      // LDA #0; ROL A: c
    kit_eor16(cpu, static_cast<uint16_t>(kit_rd16(cpu, kit_abs_x(cpu, speed)) >> 15)); // EOR sign
    kit_and16(cpu, 0x0001);
    if (cpu->flag_z) kit_charge_branch(cpu, at);            // BEQ read
    return cpu->flag_z;
}

KIT_EFFECT_BODY(move_to_target) {
    const uint32_t at = kf_.entry_addr;
    // Arrival test.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, PathPointer)));            // LDA $1375,X
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6AAE3);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, PathMode)));               // LDA $13E9,X
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TargetX)));            // LDA $145D,X
        bool go;
        if (!cpu->flag_z) {
            go = arrived(cpu, at, TargetX, SpriteXPos, SpriteXSpeed);
        } else {
            kit_charge_branch(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TargetY)));        // LDA $1491,X
            go = !cpu->flag_z && arrived(cpu, at, TargetY, SpriteYPos, SpriteYSpeed);
        }
        if (!go) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
            KIT_RTL(0xB6AAE3);
        }
    }

    // Reading the path: DB := $B6, then one record per pass.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB}));
    kit_phk(cpu);
    kit_plb(cpu);
    for (;;) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xBC, 0x98, 0x18, 0x69, 0x9D, 0xB9, 0xC9, 0x90}));
        kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, PathPointer)));        // LDY $1375,X
        kit_tya16(cpu);                                                    // TYA
        kit_clc(cpu);                                                      // CLC
        kit_adc16(cpu, 0x0004);                                            // ADC #4
        kit_wr16(cpu, kit_abs_x(cpu, PathPointer), cpu->a);                // STA $1375,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0000)));      // LDA $0000,Y
        kit_cmp16(cpu, 0xFFFD);                                            // CMP #$FFFD
        if (!cpu->flag_c) {                                                // BCC point
            kit_charge_branch(cpu, at);
            break;
        }
        const uint16_t w0 = cpu->a;
        if (w0 == 0xFFFF) {                                                // the end
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xF0, 0xF0, 0x9E, 0x9E, 0x9E, 0x6B}));
            kit_charge_branch(cpu, at);
            kit_wr16(cpu, kit_abs_x(cpu, PathPointer), 0);                 // STZ $1375,X
            kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), 0);                // STZ $0E89,X
            kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), 0);                // STZ $0EF1,X
            KIT_RTL(0xB6AB89);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xF0, 0xB9, 0x9D, 0x80}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0002)));      // LDA $0002,Y
        kit_wr16(cpu, kit_abs_x(cpu, w0 == 0xFFFD ? PathPointer : PathMode), cpu->a);
        kit_charge_branch(cpu, at);                                        // BRA next record
    }

    // A point: w0 in A, w1 at Y + 2.
    const uint16_t w0 = cpu->a;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, PathMode)));               // LDA $13E9,X
    if (!cpu->flag_n) {                                                    // absolute
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0x38, 0xFD, 0x85, 0xB9, 0x9D, 0x38, 0xFD,
                                                    0x85}));
        kit_lda16(cpu, w0);
        kit_wr16(cpu, kit_abs_x(cpu, TargetX), cpu->a);                    // STA $145D,X
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));         // SBC $0B19,X
        kit_wr16(cpu, kit_dp(cpu, PathDx), cpu->a);                        // STA $4C
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));             // LDA $0002,Y
        kit_wr16(cpu, kit_abs_x(cpu, TargetY), cpu->a);                    // STA $1491,X
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYPos)));         // SBC $0BC1,X
        kit_wr16(cpu, kit_dp(cpu, PathDy), cpu->a);                        // STA $4E
    } else {                                                               // relative
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x85, 0x18, 0x7D, 0x9D, 0xB9, 0x85, 0x18, 0x7D,
                                                    0x9D}));
        kit_lda16(cpu, w0);
        kit_wr16(cpu, kit_dp(cpu, PathDx), cpu->a);                        // STA $4C
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));         // ADC $0B19,X
        kit_wr16(cpu, kit_abs_x(cpu, TargetX), cpu->a);                    // STA $145D,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));             // LDA $0002,Y
        kit_wr16(cpu, kit_dp(cpu, PathDy), cpu->a);                        // STA $4E
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYPos)));         // ADC $0BC1,X
        kit_wr16(cpu, kit_abs_x(cpu, TargetY), cpu->a);                    // STA $1491,X
    }
    // Magnitudes and the speed.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, PathDy)));                    // LDA $4E
    magnitude(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xA5}));
    kit_wr16(cpu, kit_dp(cpu, PathAbsDy), cpu->a);                         // STA $52
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, PathDx)));                    // LDA $4C
    magnitude(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xC5, 0xB0}));
    kit_wr16(cpu, kit_dp(cpu, PathAbsDx), cpu->a);                         // STA $50
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, PathAbsDy)));                 // CMP $52
    const bool y_major = !cpu->flag_c;
    if (!y_major) kit_charge_branch(cpu, at);                              // BCS x major

    // The major axis gets S, signed as its distance; the minor the split.
    const uint16_t zero_target = y_major ? TargetX : TargetY;
    const uint16_t major_speed = y_major ? SpriteYSpeed : SpriteXSpeed;
    const uint16_t minor_speed = y_major ? SpriteXSpeed : SpriteYSpeed;
    const uint16_t major_d = y_major ? PathDy : PathDx;
    const uint16_t minor_d = y_major ? PathDx : PathDy;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x29, 0xA4}));
    kit_wr16(cpu, kit_abs_x(cpu, zero_target), 0);                         // STZ
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, PathMode)));               // LDA $13E9,X
    kit_and16(cpu, 0x7FFF);                                                // AND #$7FFF
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, major_d)));                   // LDY major d
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
    if (cpu->flag_n) negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xA5, 0xA4, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, major_speed), cpu->a);                    // STA major speed
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, y_major ? PathAbsDx : PathAbsDy)));  // LDA minor |d|
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, y_major ? PathAbsDy : PathAbsDx)));  // LDY major |d|
    if (y_major) KIT_JSR(lbl::CODE_B6ABB1, 0xB6AB5A);
    else KIT_JSR(lbl::CODE_B6ABB1, 0xB6ABA2);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0x10}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, minor_d)));                   // LDY minor d
    if (cpu->flag_n) negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, minor_speed), cpu->a);                    // STA minor speed
    if (y_major) KIT_RTL(0xB6AB68);
    KIT_RTL(0xB6ABB0);
}

} // namespace CODE_B6AAB7_ns

int CODE_B6AAB7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AAB7_M0X0", 0xB6AAB7, CODE_B6AAB7_ns::move_to_target);
}
