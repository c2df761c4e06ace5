// Entrance-triggered hero launcher, burst: sound effect $14, SpritePassFlags
// cleared, the launcher hidden (frame $0D11, pose $0AE5) and out of the
// collision searches ($11A1), five objects spawned from the init
// scripts $B5:8985, $8B01, $8B17, $8B2D and $8B43 with the launcher's flip bit
// (bit 14 of $0C69) inverted while they are made (restored after the
// fifth; the spawns' carry is not tested), then a screen shake of amplitude
// $0500.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F39F_ns {

using namespace wram;

// The flip bit of the launcher: LDX $82; LDA $0C69,X; EOR #$4000; STA $0C69,X.
static inline void flip(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x49, 0x9D}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                               // EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);              // STA $0C69,X
}

KIT_EFFECT_BODY(launcher_burst) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0014);                                               // LDA #$0014
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);                              // JSL Sound_QueueSFX_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0x9E, 0x9E, 0x9E}));
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), 0);                      // STZ SpritePassFlags
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFrame), 0);                        // STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, sprite_slots::Pose), 0);                 // STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, hitbox::CollisionClass), 0);             // STZ $11A1,X
    flip(cpu, at);
    for (uint16_t script : {0x8985, 0x8B01, 0x8B17, 0x8B2D, 0x8B43}) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
        kit_ldy16(cpu, script);                                           // LDY #script
        KIT_EFFECT_JSL(lbl::CODE_B5802F);                                 // JSL CODE_B5802F
    }
    flip(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0500);                                               // LDA #$0500
    KIT_EFFECT_JSL(lbl::CODE_BE96FA);                                     // JSL CODE_BE96FA
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_B6F39F_ns

int CODE_B6F39F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F39F_M0X0", 0xB6F39F, CODE_B6F39F_ns::launcher_burst);
}
