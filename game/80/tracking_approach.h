// The velocity steps shared by the two approach steps of the tracking
// camera: the 32-bit velocity (low word at lo, high word at lo + 2) gains or
// loses one acceleration; when it then points the step's way, its low word
// is capped by the limit routine (CODE_80C420 positive, CODE_80C405
// negative) for the hero's speed on that axis. The steps end the routine
// (RTS); Y is the hero's slot offset DP $82 when a limit routine ran.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace tracking_approach {

inline uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_abs(cpu, a)); }
inline void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, kit_abs(cpu, a), v); }

// The hero's speed for the limit: the X speed $0E89 as it is, or the Y speed
// $0EF1 negated (the camera's vertical axis runs the other way).
inline uint16_t hero_speed(RecompCpu* cpu, bool vertical) {
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));
    if (!vertical) return kit_rd16(cpu, kit_abs_y(cpu, 0x0E89));
    return static_cast<uint16_t>((kit_rd16(cpu, kit_abs_y(cpu, 0x0EF1)) ^ 0xFFFF) + 1);
}

inline int positive_step(RecompCpu* cpu, KitFrame& kf_, uint16_t velocity, uint16_t accel, bool vertical) {
    kit_charge(cpu, kf_.entry_addr, 30);
    uint32_t sum = static_cast<uint32_t>(rd(cpu, velocity)) + accel;
    uint16_t lo = static_cast<uint16_t>(sum);
    uint16_t hi = static_cast<uint16_t>(rd(cpu, velocity + 2) + (sum >> 16));
    wr(cpu, velocity, lo);
    wr(cpu, velocity + 2, hi);
    if (!(hi & 0x8000)) {
        kit_lda16(cpu, hero_speed(cpu, vertical));
        KIT_EFFECT_JSR(lbl::CODE_80C420);
        if (cpu->a < lo) wr(cpu, velocity, cpu->a);
    }
    KIT_RTS(kf_.entry_addr);
}

inline int negative_step(RecompCpu* cpu, KitFrame& kf_, uint16_t velocity, uint16_t accel, bool vertical) {
    kit_charge(cpu, kf_.entry_addr, 30);
    uint16_t old = rd(cpu, velocity);
    uint16_t lo = static_cast<uint16_t>(old - accel);
    uint16_t hi = static_cast<uint16_t>(rd(cpu, velocity + 2) - (old < accel ? 1 : 0));
    wr(cpu, velocity, lo);
    wr(cpu, velocity + 2, hi);
    if (hi & 0x8000) {
        kit_lda16(cpu, hero_speed(cpu, vertical));
        KIT_EFFECT_JSR(lbl::CODE_80C405);
        if (cpu->a >= lo) wr(cpu, velocity, cpu->a);
    }
    KIT_RTS(kf_.entry_addr);
}

// Target minus position as a 32-bit value in DP $4C/$4E; returns the word at
// DP $4D (the distance in whole pixels).
inline uint16_t difference(RecompCpu* cpu, uint16_t target, uint16_t position) {
    uint16_t t = rd(cpu, target), p = rd(cpu, position);
    uint16_t lo = static_cast<uint16_t>(t - p);
    uint16_t hi = static_cast<uint16_t>(rd(cpu, target + 2) - rd(cpu, position + 2) - (t < p ? 1 : 0));
    kit_wr16(cpu, kit_dp(cpu, 0x4C), lo);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), hi);
    return kit_rd16(cpu, kit_dp(cpu, 0x4D));
}

} // namespace tracking_approach
