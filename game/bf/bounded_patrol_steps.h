// The turning-point test shared by the bounded patrol steps CODE_BFF577 (y)
// and CODE_BFF5CF (x), on slot Y: with the target speed negative, the lower
// turning point L = home - the high byte of the packed extents (DP $76
// holds the extent, then L) is tested, and a position with bit 15 of
// position - L set is put onto L; otherwise the upper turning point
// U = home + the low byte (DP $76 untouched) is tested with bit 15 of
// U - position. On a turn the position becomes the turning point, its
// fraction $8000, and the target speed is negated (EOR #$FFFF, INC). A
// position on a turning point does not turn.
//
// Described by its effect (the steps fix no layout): the two steps yield
// only at their entries.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace bounded_patrol {

struct Axis {
    uint16_t position, fraction, target, home, extents;
};

constexpr uint16_t kScratch = 0x76; // DP scratch: the lower extent, then the lower turning point

inline void turn_test(RecompCpu* cpu, uint32_t e, const Axis& w) {
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.target)));                  // LDA target,Y
    bool turn;
    if (!kit_branch(cpu, e, !cpu->flag_n)) {                                        // BPL upper
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85,
                                                   0xB9, 0xC5, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.extents)));             // LDA extents,Y
        kit_xba(cpu);                                                               // XBA
        kit_and16(cpu, 0x00FF);                                                     // AND #$00FF
        kit_wr16(cpu, kit_dp_c(cpu, e, kScratch), cpu->a);                          // STA $76
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.home)));                // LDA home,Y
        kit_sec(cpu);                                                               // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, kScratch)));                  // SBC $76
        kit_wr16(cpu, kit_dp_c(cpu, e, kScratch), cpu->a);                          // STA $76
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.position)));            // LDA position,Y
        kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, kScratch)));                  // CMP $76
        turn = !kit_branch(cpu, e, !cpu->flag_n);                                   // BPL no turn
        if (turn) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x99, 0xA9, 0x99, 0x80}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, kScratch)));              // LDA $76
            kit_wr16(cpu, kit_abs_y(cpu, w.position), cpu->a);                      // STA position,Y
            kit_lda16(cpu, 0x8000);                                                 // LDA #$8000
            kit_wr16(cpu, kit_abs_y(cpu, w.fraction), cpu->a);                      // STA fraction,Y
            kit_charge_branch(cpu, e);                                              // BRA negate
        }
    } else {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.extents)));             // LDA extents,Y
        kit_and16(cpu, 0x00FF);                                                     // AND #$00FF
        kit_clc(cpu);                                                               // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.home)));                // ADC home,Y
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.position)));            // CMP position,Y
        turn = !kit_branch(cpu, e, !cpu->flag_n);                                   // BPL no turn
        if (turn) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99}));
            kit_wr16(cpu, kit_abs_y(cpu, w.position), cpu->a);                      // STA position,Y
            kit_lda16(cpu, 0x8000);                                                 // LDA #$8000
            kit_wr16(cpu, kit_abs_y(cpu, w.fraction), cpu->a);                      // STA fraction,Y
        }
    }
    if (turn) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, w.target)));              // LDA target,Y
        kit_eor16(cpu, 0xFFFF);                                                     // EOR #$FFFF
        kit_inc_a16(cpu);                                                           // INC A
        kit_wr16(cpu, kit_abs_y(cpu, w.target), cpu->a);                            // STA target,Y
    }
}

} // namespace bounded_patrol
