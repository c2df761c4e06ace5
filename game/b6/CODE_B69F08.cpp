// Minecart: the rolling sound of the ridden cart (slot = $1E0F only). The
// choice is 0 while the cart is in the air ($1631,X not 0) or its slot is
// freed (type 0), else $0017 provided a rider is in the first link (without
// one nothing changes). A choice other than the last one queued by any cart
// ($7F:3769) is stored there and in $0DED,X and queued
// (Sound_QueueSFX_Alt_Far, JSL from $B6:9F31). Near return.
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
#include "wram/sprite_tables.h"

namespace CODE_B69F08_ns {

using namespace wram;
using namespace wram::minecart;

KIT_EFFECT_BODY(rolling_sound) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xEC, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, RiddenCart)));               // CPX $1E0F
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB69F35);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0xBC, 0xD0}));
    kit_lda16(cpu, 0x0000);                                                // LDA #0
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteSurfaceDistance)));  // LDY $1631,X
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0xF0}));
        kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteType)));         // LDY $0D45,X
        if (!cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0xBC, 0xD0}));
            kit_lda16(cpu, kRollingSfx);                                   // LDA #$17
            kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FirstLink)));      // LDY $1375,X
            if (cpu->flag_z) {
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
                KIT_RTS(0xB69F35);
            }
        }
        kit_charge_branch(cpu, at);
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xCF, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_long(cpu, RollingSound)));            // CMP $7F:3769
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB69F35);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8F, 0x9D, 0x22, 0x60}));
    kit_wr16(cpu, kit_long(cpu, RollingSound), cpu->a);                    // STA $7F:3769
    kit_wr16(cpu, kit_abs_x(cpu, RollingSoundId), cpu->a);                 // STA $0DED,X
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB69F31);                        // JSL Sound_QueueSFX_Alt_Far
    KIT_RTS(0xB69F35);
}

} // namespace CODE_B69F08_ns

int CODE_B69F08_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69F08_M0X0", 0xB69F08, CODE_B69F08_ns::rolling_sound);
}
