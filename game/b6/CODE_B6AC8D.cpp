// Line-guided platform, state 1: waits for a rider. CODE_B6AF1A first (carry
// set: the platform is gone, return). Then GameStateFlags into $0DED,X,
// bit 15 of the rider history $1271,X cleared and the platform step
// CODE_BFEAA8 run with the speeds state 0 cleared. When the step set bit 15
// again (a hero rides): FuelCounter := $4000, one gauge step (CODE_B6AF9C),
// state 2 and the landing offsets for the arrival (CODE_B6AEDF).
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AC8D_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(wait_for_rider) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF1A, 0xB6AC8D);                                   // JSR CODE_B6AF1A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                     // BCC live
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6ACBB);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x9D, 0xBD, 0x29, 0x9D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));           // LDA $0579
    kit_wr16(cpu, kit_abs_x(cpu, FlagsCopy), cpu->a);                      // STA $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));           // LDA $1271,X
    kit_and16(cpu, 0x7FFF);                                                // AND #$7FFF
    kit_wr16(cpu, kit_abs_x(cpu, RiderHistory), cpu->a);                   // STA $1271,X
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6ACA1);                                   // JSL CODE_BFEAA8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));           // LDA $1271,X
    if (!cpu->flag_n) {                                                    // BMI boarded
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6ACBB);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x20}));
    kit_lda16(cpu, 0x4000);                                                // LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, FuelCounter), cpu->a);                      // STA $1E1B
    KIT_JSR(lbl::CODE_B6AF9C, 0xB6ACB2);                                   // JSR CODE_B6AF9C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0x20}));
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                           // INC $1029,X
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6ACB8);                                   // JSR CODE_B6AEDF
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6ACBB);
}

} // namespace CODE_B6AC8D_ns

int CODE_B6AC8D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AC8D_M0X0", 0xB6AC8D, CODE_B6AC8D_ns::wait_for_rider);
}
