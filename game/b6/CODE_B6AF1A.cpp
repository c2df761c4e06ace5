// Line-guided platform: despawns the platform when the active hero is $0200
// (512) pixels or more to its right (hero x - platform x, unsigned, without
// a borrow); carry set when it did (Sprite_Despawn, JSL from $B6:AF2E),
// clear otherwise. Near return with X = CurrentSpriteSlot.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AF1A_ns {

using namespace wram;

KIT_EFFECT_BODY(far_behind) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AF1C);                     // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));      // LDA $0B19,Y
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));             // SBC $0B19,X
    if (cpu->flag_c) {                                                     // BCC keep
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x90}));
        kit_cmp16(cpu, 0x0200);                                            // CMP #$0200
        if (cpu->flag_c) {                                                 // BCC keep
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
            KIT_JSL(lbl::Sprite_Despawn, 0xB6AF2E);                        // JSL Sprite_Despawn
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
            kit_sec(cpu);                                                  // SEC
            KIT_RTS(0xB6AF33);
        }
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                          // CLC
    KIT_RTS(0xB6AF33);
}

} // namespace CODE_B6AF1A_ns

int CODE_B6AF1A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AF1A_M0X0", 0xB6AF1A, CODE_B6AF1A_ns::far_behind);
}
