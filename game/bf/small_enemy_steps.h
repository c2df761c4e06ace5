// Steps shared by the small enemies and effects of bank $BF, each written
// from its described effect with the cycles of the instructions it names:
// the state-dispatch prefix of their mains, the common defeat stores and
// the defeated state's frame.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"
#include "wram/hitbox.h"

namespace small_enemy {

// LDX $82; TXY; LDA $1029,X; ASL A; TAX: X = twice the state word, Y = the
// slot; the caller's JMP (table,X) follows (its cycles are charged here).
inline void state_index(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    kit_txy16(cpu);                                                            // TXY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteState)));   // LDA $1029,X
    kit_asl_a16(cpu);                                                          // ASL A
    kit_tax16(cpu);                                                            // TAX
}

// The common defeat: LDX $82; state 1, collision class 0, Y speed $0600
// (upward), display word $00F4; then LDA #anim for the Anim_Start that
// follows (its call or jump is the caller's).
inline void defeat_stores(RecompCpu* cpu, uint32_t at, uint16_t anim) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x0001);                                                    // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteState), cpu->a);                  // STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::hitbox::CollisionClass), 0);            // STZ $11A1,X
    kit_lda16(cpu, 0x0600);                                                    // LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), cpu->a);                 // STA $0EF1,X
    kit_lda16(cpu, 0x00F4);                                                    // LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteSlideWord), cpu->a);              // STA $0B8D,X (display word)
    kit_lda16(cpu, anim);                                                      // LDA #anim
}

} // namespace small_enemy
