// The walk-and-turn state body shared by CODE_BFF2C5 and CODE_BFF3ED: on
// the first run ($1561 = 0) the target x speed is saved in $145D as the
// walking speed and $1561 raised; when the previous frame's terrain
// collision left bit 1 of $12A5 (a wall stopped the sprite, which also
// cleared the target), $145D is negated and stored to $145D and the target
// x speed. The hop form then gives the sprite the y speed $14C5 while it
// touches the terrain ($12A5 AND $0457) and the frame's hop signal (bit 12
// of GameStateFlags) is up. Then gravity, the x-speed approach, the ageing
// of the collision flags and terrain collision B; X is reloaded from
// CurrentSpriteSlot before the RTS.
//
// Described by its effect (the steps fix no layout and give no call sites):
// the routines yield only at their entries, and their calls push the kit's
// rule return addresses.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace walk_turn {

constexpr uint16_t kHopSpeed = 0x14C5; // per-type parameter word: the y speed given at a hop
constexpr uint16_t kHopSignal = 0x1000; // GameStateFlags bit 12
constexpr uint16_t kTouching = 0x0457;  // collision-flag bits of any terrain contact

inline int body(RecompCpu* cpu, KitFrame& kf_, bool hop) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xBB, 0xB9, 0xD0}));
    kit_tyx16(cpu);                                                                   // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteSubState)));       // LDA $1561,Y
    if (!kit_branch(cpu, e, !cpu->flag_z)) {                                          // BNE turn test
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteXTargetSpeed))); // LDA $0F25,Y
        kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteWorkWord), cpu->a);                    // STA $145D,Y
        kit_tyx16(cpu);                                                                 // TYX
        kit_inc16(cpu, kit_abs_x(cpu, wram::SpriteSubState));                          // INC $1561,X
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteCollisionFlags)));  // LDA $12A5,Y
    kit_and16(cpu, 0x0002);                                                           // AND #$0002
    if (!kit_branch(cpu, e, cpu->flag_z)) {                                           // BEQ no turn
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteWorkWord)));    // LDA $145D,Y
        kit_eor16(cpu, 0xFFFF);                                                       // EOR #$FFFF
        kit_inc_a16(cpu);                                                             // INC A
        kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteWorkWord), cpu->a);                  // STA $145D,Y
        kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXTargetSpeed), cpu->a);              // STA $0F25,Y
    }
    if (hop) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteCollisionFlags))); // LDA $12A5,Y
        kit_and16(cpu, kTouching);                                                       // AND #$0457
        if (!kit_branch(cpu, e, cpu->flag_z)) {                                          // BEQ no hop
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));          // LDA $0579
            kit_and16(cpu, kHopSignal);                                                  // AND #$1000
            if (!kit_branch(cpu, e, cpu->flag_z)) {                                      // BEQ no hop
                kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x99}));
                kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, kHopSpeed)));          // LDA $14C5,Y
                kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteYSpeed), cpu->a);               // STA $0EF1,Y
            }
        }
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x20, 0x22, 0x20, 0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFB12B);               // gravity
    KIT_EFFECT_JSL(lbl::CODE_BFB18C);               // x speed toward its target
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot)));       // LDX $82
    KIT_RTS(e);
}

} // namespace walk_turn
