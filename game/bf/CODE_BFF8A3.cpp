// The leg mover's leg-end test: the axis is the y axis when the x speed is
// 0, else the x axis; the distance is |position - leg start $1375| and the
// leg is complete (carry set) when bit 15 of distance - leg length $13E9 is
// clear (a distance equal to the length completes it); carry clear
// otherwise. Leaves X = slot offset, A = the distance.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF8A3_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t LegStart = TypeParam1375;
constexpr uint16_t LegLength = TypeParam13E9;

KIT_EFFECT_BODY(leg_complete) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));    // LDA $0E89,X
    if (cpu->flag_z) {                                                     // BNE
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x80}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));  // LDA $0BC1,X
        kit_charge_branch(cpu, at);                                        // BRA
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));  // LDA $0B19,X
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x10}));
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, LegStart)));        // SBC $1375,X
    if (cpu->flag_n) {                                                     // BPL
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0x10}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, LegLength)));       // CMP $13E9,X
    if (!cpu->flag_n) {                                                    // BPL: complete
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
        kit_sec(cpu);                                                      // SEC
        KIT_RTS(0xBFF8C4);                                                 // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                          // CLC
    KIT_RTS(0xBFF8C2);                                                     // RTS
}

} // namespace CODE_BFF8A3_ns

int CODE_BFF8A3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF8A3_M0X0", 0xBFF8A3, CODE_BFF8A3_ns::leg_complete);
}
