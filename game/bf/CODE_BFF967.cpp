// Ground walk with pauses: on the first run (sub-state $1561 = 0) the target
// x speed becomes the base walking speed $145D and the sub-state 1. While
// the pause counter $1491 is not 0 it is decremented and nothing else
// happens this frame. Otherwise, when the terrain stopped the last move (bit
// 1 of $12A5) the base speed is negated into $145D and the target x speed;
// then gravity (CODE_BFB12B), the x-speed approach (CODE_BFB18C), the ageing
// of the collision flags (Sprite_CycleCollisionFlags) and the terrain
// collision (Sprite_TerrainCollisionB, which may leave the data bank $81);
// X is reloaded from CurrentSpriteSlot.
//
// Described by its steps without block addresses: it yields only at its
// entry, its calls push the return addresses of their documented sites
// ($BF:F989, $F98C, $F990, $F993), and the cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF967_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t BaseSpeed = TypeParam145D;
constexpr uint16_t PauseCounter = TypeParam1491;

KIT_EFFECT_BODY(walk_with_pauses) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xB9, 0xD0}));
    kit_tyx16(cpu);                                                        // TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteSubState)));  // LDA $1561,Y
    if (cpu->flag_z) {                                                     // BNE
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,Y
        kit_wr16(cpu, kit_abs_y(cpu, BaseSpeed), cpu->a);                  // STA $145D,Y
        kit_tyx16(cpu);                                                    // TYX
        kit_inc16(cpu, kit_abs_x(cpu, SpriteSubState));                    // INC $1561,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, PauseCounter)));    // LDA $1491,Y
    if (!cpu->flag_z) {                                                    // BEQ
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x3A, 0x99, 0x60}));
        kit_dec_a16(cpu);                                                  // DEC A
        kit_wr16(cpu, kit_abs_y(cpu, PauseCounter), cpu->a);               // STA $1491,Y
        KIT_RTS(0xBFF980);                                                 // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteCollisionFlags))); // LDA $12A5,Y
    kit_and16(cpu, 0x0002);                                                // AND #$0002
    if (!cpu->flag_z) {                                                    // BNE: a wall stopped it
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99, 0x80}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, BaseSpeed)));   // LDA $145D,Y
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
        kit_wr16(cpu, kit_abs_y(cpu, BaseSpeed), cpu->a);                  // STA $145D,Y
        kit_wr16(cpu, kit_abs_y(cpu, SpriteXTargetSpeed), cpu->a);         // STA $0F25,Y
        kit_charge_branch(cpu, at);                                        // BRA $F989
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF989);                                   // JSR $B12B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF98C);                                   // JSL $BF:B18C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF990);                    // JSR $A89A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF993);                      // JSR $FB7F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    KIT_RTS(0xBFF998);                                                     // RTS
}

} // namespace CODE_BFF967_ns

int CODE_BFF967_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF967_M0X0", 0xBFF967, CODE_BFF967_ns::walk_with_pauses);
}
