// End of the automatic walk, with X = the hero's slot: the priority value
// $3000 ($2000 in scene modes $0C and 7) is kept in the attribute word of
// slot 0 and ORed into the ridden animal's attribute word (the hero's state
// becomes $14) or the hero's state becomes 0; SpritePassFlags is cleared;
// the hero gets the value too, height 0 and Y speed $FE0C and is set onto
// the terrain (Sprite_TerrainCollisionB); the partner (dp $82 XOR 6) gets
// the value, and, from state $32 only, state 2 or $36 (CODE_BFA02C), height
// 0, Y speed $FE0C and a refilled follow trail (CODE_BCB864). Returns by
// RTS.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (TXY with two DEY for
// the hero index, ORA $0C69 into each attribute word).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_BF9D30_ns {

using namespace wram;

constexpr uint16_t kPriority = SpriteAttributes; // slot 0's attribute word, used as scratch

KIT_EFFECT_BODY(end_walk) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0xC9, 0xF0}));
    kit_lda16(cpu, 0x3000);                                                   // LDA #$3000
    kit_wr16(cpu, kit_abs(cpu, kPriority), cpu->a);                           // STA $0C69
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SceneMode)));              // LDA $32
    kit_cmp16(cpu, 0x000C);                                                   // CMP #$000C
    bool low = cpu->flag_z;                                                   // BEQ to the low value
    if (low) {
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
        kit_cmp16(cpu, 0x0007);                                               // CMP #$0007
        low = cpu->flag_z;                                                    // BNE over the low value
        if (!low) kit_charge_branch(cpu, at);
    }
    if (low) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
        kit_lda16(cpu, 0x2000);                                               // LDA #$2000
        kit_wr16(cpu, kit_abs(cpu, kPriority), cpu->a);                       // STA $0C69
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9B, 0x88, 0x88, 0xB9, 0xF0}));
    kit_txy16(cpu);                                                           // TXY
    kit_dey16(cpu);                                                           // DEY
    kit_dey16(cpu);                                                           // DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords)));     // LDA $0512,Y
    if (!cpu->flag_z) {                                                       // BEQ not taken: it rides
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x0D, 0x99, 0xA9, 0x9D, 0x80}));
        kit_tay16(cpu);                                                       // TAY
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteAttributes))); // LDA $0C69,Y
        kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, kPriority)));               // ORA $0C69
        kit_wr16(cpu, kit_abs_y(cpu, SpriteAttributes), cpu->a);              // STA $0C69,Y
        kit_lda16(cpu, 0x0014);                                               // LDA #$0014
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
        kit_charge_branch(cpu, at);                                           // BRA (always taken)
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), 0);                        // STZ $1029,X
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xBD, 0x0D, 0x9D, 0x9E, 0xA9, 0x9D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), 0);                          // STZ $1929
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));   // LDA $0C69,X
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, kPriority)));                   // ORA $0C69
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                  // STA $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance), 0);                  // STZ $1631,X
    kit_lda16(cpu, 0xFE0C);                                                   // LDA #$FE0C
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                      // STA $0EF1,X
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);                            // JSR $FB7F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0xAA, 0xBD, 0x0D, 0x9D, 0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDA $82
    kit_eor16(cpu, 0x0006);                                                   // EOR #$0006
    kit_tax16(cpu);                                                           // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));   // LDA $0C69,X
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, kPriority)));                   // ORA $0C69
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                  // STA $0C69,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));        // LDA $1029,X
    kit_cmp16(cpu, 0x0032);                                                   // CMP #$0032
    if (!cpu->flag_z) {                                                       // BNE: no hand-over
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                          // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFA02C);                                         // JSR $A02C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance), 0);                  // STZ $1631,X
    kit_lda16(cpu, 0xFE0C);                                                   // LDA #$FE0C
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                      // STA $0EF1,X
    KIT_EFFECT_JSL(lbl::CODE_BCB864);                                         // JSL $BC:B864
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BF9D30_ns

int CODE_BF9D30_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9D30_M0X0", 0xBF9D30, CODE_BF9D30_ns::end_walk);
}
