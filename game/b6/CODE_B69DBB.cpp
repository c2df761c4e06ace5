// Minecart: the full track step with the companion's grace and the crash
// effects. $1631,X kept on the stack over the ground, track, frame,
// rider-frame and rider-position steps and the off-screen check; a freed
// slot (type 0) clears the byte $1E10 (8-bit store) and the steps go on; the
// linked sprite's grace counter := 2 x $14F9,X - $14C5,X; the kept distance
// goes to the landing effects, then the collision test. Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B69DBB_ns {

using namespace wram;
using namespace wram::minecart;
using sprite_slots::GraceCounter;
using sprite_slots::GraceReload;

KIT_EFFECT_BODY(track_with_companion) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20, 0x20, 0x20, 0x20, 0x20, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDA $1631,X
    kit_pha16(cpu);                                                        // PHA
    KIT_JSR(lbl::CODE_B6A38F, 0xB69DC1);
    KIT_JSR(lbl::CODE_B6A249, 0xB69DC4);
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69DC7);
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69DCA);
    KIT_JSR(lbl::CODE_B6A01F, 0xB69DCD);
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69DD0);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteType)));             // LDA $0D45,X
    if (cpu->flag_z) {                                                     // the slot was freed
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xC2}));
        kit_sep(cpu, 0x20);                                                // SEP #$20
        kit_wr8(cpu, kit_abs(cpu, RiddenCartHigh), 0);                     // STZ $1E10
        kit_rep(cpu, 0x20);                                                // REP #$20
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xBD, 0x0A, 0x38, 0xFD, 0x99, 0x68, 0x20, 0x20, 0x6B}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FirstLink)));              // LDY $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GraceCounter)));           // LDA $14F9,X
    kit_asl_a16(cpu);                                                      // ASL A
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GraceReload)));            // SBC $14C5,X
    kit_wr16(cpu, kit_abs_y(cpu, GraceCounter), cpu->a);                   // STA $14F9,Y
    kit_pla16(cpu);                                                        // PLA
    KIT_JSR(lbl::CODE_B6A523, 0xB69DF1);
    KIT_JSR(lbl::CODE_B6A695, 0xB69DF4);
    KIT_RTL(0xB69DF7);
}

} // namespace CODE_B69DBB_ns

int CODE_B69DBB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69DBB_M0X0", 0xB69DBB, CODE_B69DBB_ns::track_with_companion);
}
