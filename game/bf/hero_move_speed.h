// Shared body of the run and walk speed choices CODE_BFB538 and CODE_BFB573
// (Y = HeroIndex): riding a mount ($0512,Y non-zero), the mount's type
// $0D45 picks the speed ($0A, $0B or any other); riding nothing, hero state
// $27 gives $0180 and any other state the on-foot speed. Returns by RTS with
// A = the speed, X = dp $82 and Y unchanged. Effect form: the instructions
// and cycles are reconstructed from the routines' steps.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace hero_move_speed {

struct Speeds {
    uint16_t type_0a, type_0b, other_mount, on_foot;
};

static inline int run(RecompCpu* cpu, KitFrame& kf_, const Speeds& s) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroInputWords)));   // LDA $0512,Y
    if (!kit_branch(cpu, e, cpu->flag_z)) {                                      // BEQ: on foot
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0xC9, 0xD0}));
        kit_tax16(cpu);                                                          // TAX
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, wram::SpriteType)));   // LDA $0D45,X
        kit_cmp16(cpu, 0x000A);                                                  // CMP #$000A
        uint16_t v;
        if (!kit_branch(cpu, e, !cpu->flag_z)) {                                 // BNE
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA9, 0x80}));
            v = s.type_0a;
        } else {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xC9, 0xD0, 0xA9, 0x80}));
            kit_cmp16(cpu, 0x000B);                                              // CMP #$000B
            v = kit_branch(cpu, e, !cpu->flag_z) ? s.other_mount : s.type_0b;    // BNE
        }
        kit_lda16(cpu, v);                                                       // LDA #speed
        kit_charge_branch(cpu, e);                                               // BRA done
    } else {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0, 0xA9, 0x80}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot))); // LDX $82
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, wram::SpriteState)));  // LDA $1029,X
        kit_cmp16(cpu, 0x0027);                                                  // CMP #$0027
        kit_lda16(cpu, kit_branch(cpu, e, !cpu->flag_z) ? s.on_foot : 0x0180);   // BNE; LDA #speed
        kit_charge_branch(cpu, e);                                               // BRA done
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot)));   // LDX $82
    KIT_RTS(e);                                                                  // RTS
}

} // namespace hero_move_speed
