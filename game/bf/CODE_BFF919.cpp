// Free fall without terrain: the y speed gains $FFB0 (a 16-bit sum; a sum
// with bit 15 set below $F800, compared unsigned, becomes $F800), the x
// speed approaches its target (CODE_BFB18C) and the sprite moves by its
// speeds (Sprite_ApplyVelocity).
//
// Described by its steps without block addresses: it yields only at its
// entry, its calls push the return addresses of their documented sites
// ($BF:F92F, $F933), and the cycles are those of the instructions the steps
// name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BFF919_ns {

using namespace wram;

KIT_EFFECT_BODY(light_fall) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, 0xFFB0);                                                // LDA #$FFB0
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed)));    // ADC $0EF1,X
    if (cpu->flag_n) {                                                     // BPL
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
        kit_cmp16(cpu, 0xF800);                                            // CMP #$F800
        if (cpu->flag_c) {                                                 // BCS
            kit_charge_branch(cpu, at);
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
            kit_lda16(cpu, 0xF800);                                        // LDA #$F800
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                   // STA $0EF1,X
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF92F);                                   // JSL $BF:B18C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF933);                          // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF936);                                                     // RTS
}

} // namespace CODE_BFF919_ns

int CODE_BFF919_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF919_M0X0", 0xBFF919, CODE_BFF919_ns::light_fall);
}
