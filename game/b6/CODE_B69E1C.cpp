// Minecart: the rolling step (CODE_B69E7E, with $1631,X pushed and pulled
// unused around it) and the fade-out trigger: once the cart's x minus the
// camera x, less $00F0, has bit 15 clear (240 pixels or more right of the
// camera), the word $051A := $820F (full brightness, fade control $82: down
// one step every second frame) and state 14. Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B69E1C_ns {

using namespace wram;
using sprite_slots::CameraX;

KIT_EFFECT_BODY(fade_trigger) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDA $1631,X
    kit_pha16(cpu);                                                        // PHA
    KIT_JSR(lbl::CODE_B69E7E, 0xB69E22);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0xA6, 0xBD, 0x38, 0xED, 0xC9, 0x10}));
    kit_pla16(cpu);                                                        // PLA
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));             // LDA $0B19,X
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraX)));                  // SBC $088B
    kit_cmp16(cpu, 0x00F0);                                                // CMP #$00F0
    if (cpu->flag_n) {                                                     // BPL fade
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB69E34);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x820F);                                                // LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, InidispShadow), cpu->a);                    // STA $051A
    kit_lda16(cpu, 0x000E);                                                // LDA #$0E
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                    // STA $1029,X
    KIT_RTL(0xB69E41);
}

} // namespace CODE_B69E1C_ns

int CODE_B69E1C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69E1C_M0X0", 0xB69E1C, CODE_B69E1C_ns::fade_trigger);
}
