// Minecart waiting for a hero: when the active hero's state is 17 or 11
// (CODE_B6A6D3 carry clear) the cart goes to state 17. Otherwise, on
// contact with the active hero (CODE_B6A1AD), the hero boards (JSL
// CODE_B69C7B from $B6:9EA1), the cart is put on the ground with its Y
// speed made negative (SEC; ROR), the jump starts (CODE_B6A209) and the
// state becomes 16. Far return.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B69E97_ns {

using namespace wram;

KIT_EFFECT_BODY(waiting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xB0}));
    KIT_JSR(lbl::CODE_B6A6D3, 0xB69E97);
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
        kit_lda16(cpu, 0x0011);                                            // LDA #$11
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                // STA $1029,X
        KIT_RTL(0xB69EC0);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x90}));
    KIT_JSR(lbl::CODE_B6A1AD, 0xB69E9C);
    if (!cpu->flag_c) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB69EB7);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B69C7B, 0xB69EA1);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x38, 0x7E, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance), 0);               // STZ $1631,X
    kit_sec(cpu);                                                          // SEC
    kit_ror16(cpu, kit_abs_x(cpu, SpriteYSpeed));                          // ROR $0EF1,X
    KIT_JSR(lbl::CODE_B6A209, 0xB69EAE);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0010);                                                // LDA #$10
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                    // STA $1029,X
    KIT_RTL(0xB69EB7);
}

} // namespace CODE_B69E97_ns

int CODE_B69E97_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69E97_M0X0", 0xB69E97, CODE_B69E97_ns::waiting);
}
