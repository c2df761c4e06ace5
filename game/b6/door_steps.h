// The end of both exit doors' take-over routines (CODE_B6C4B2 and
// CODE_B6C408), written from its described effect with the cycles of the
// instructions it names: DEY; DEY; LDA $1375,X; BNE; LDA $0565; STA
// $1705,Y; RTS (the RTS is the caller's).
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace door_steps {

inline void destination(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x88, 0x88, 0xBD, 0xD0}));
    kit_dey16(cpu);                                                                  // DEY
    kit_dey16(cpu);                                                                  // DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::sprite_states::TypeParam1375))); // LDA $1375,X
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                        // BNE: the door's own
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::AreaReturnEntrance)));      // LDA $0565
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x99, 0x60}));
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroExitEntrance), cpu->a);                  // STA $1705,Y
}

} // namespace door_steps
