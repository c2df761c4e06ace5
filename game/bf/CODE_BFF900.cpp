// Free motion at the target x speed: on the first run (sub-state $1561 = 0)
// the target x speed $0F25 becomes the x speed and the base walking speed
// $145D and the sub-state becomes 1; every run then moves the sprite by its
// speeds (Sprite_ApplyVelocity) and reloads X from CurrentSpriteSlot.
//
// Described by its steps without block addresses: it yields only at its
// entry, its call pushes the return address of its documented site
// ($BF:F913), and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF900_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(fly_on) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xB9, 0xD0}));
    kit_tyx16(cpu);                                                        // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubState)));  // LDA $1561,Y
    if (cpu->flag_z) {                                                     // BNE
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x99, 0x99, 0xBB, 0xFE}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,Y
        kit_wr16(cpu, kit_abs_y(cpu, SpriteXSpeed), cpu->a);               // STA $0E89,Y
        kit_wr16(cpu, kit_abs_y(cpu, TypeParam145D), cpu->a);              // STA $145D,Y
        kit_tyx16(cpu);                                                    // TYX
        kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                    // INC $1561,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF913);                          // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    KIT_RTS(0xBFF918);                                                     // RTS
}

} // namespace CODE_BFF900_ns

int CODE_BFF900_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF900_M0X0", 0xBFF900, CODE_BFF900_ns::fly_on);
}
