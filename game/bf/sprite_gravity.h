// The add-and-floor step shared by the sprite gravity steps: the amount in A
// is added to the Y speed of slot X; a sum with bit 15 set that lies below
// the floor (unsigned) is replaced by the floor; the result is stored and
// stays in A. Cycles: CLC; ADC $0EF1,X; BPL; CMP; BCS; LDA; STA $0EF1,X as
// the path takes them (the caller charges the rest of its instructions).
//
// The listings are in CODE_BFB12B.cpp, CODE_BFB142.cpp and CODE_BFAF69.cpp.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/sprite_physics.h"

namespace sprite_gravity {

// floor_dp: the floor is read from DP $4C (CMP $4C / LDA $4C) instead of
// being an immediate.
inline void add_and_floor(RecompCpu* cpu, uint32_t entry, uint16_t floor, bool floor_dp) {
    kit_clc(cpu);
    kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x10, 0x9D}));
    kit_charge_page_cross(cpu, entry, wram::SpriteYSpeed, cpu->x);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed))); // ADC $0EF1,X
    if (cpu->flag_n) {                                                  // BPL not taken
        if (floor_dp) {
            kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xC5, 0xB0}));
            kit_charge_dp(cpu, entry);
        } else {
            kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
        }
        kit_cmp16(cpu, floor);                                          // CMP floor
        if (!cpu->flag_c) {                                             // BCS not taken
            if (floor_dp) {
                kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xA5}));
                kit_charge_dp(cpu, entry);
            } else {
                kit_charge(cpu, entry, kit_cycles(kW16, kW16, {0xA9}));
            }
            kit_lda16(cpu, floor);                                      // LDA floor
        } else {
            kit_charge_branch(cpu, entry);
        }
    } else {
        kit_charge_branch(cpu, entry);
    }
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), cpu->a);         // STA $0EF1,X
}

} // namespace sprite_gravity
