// Hero slot priority at the heroes' set-up: in SceneMode 12 or 7 the
// priority field (bits 12-13) of the attribute word $0C69 of the slot in
// SpawnedSpriteSlot becomes 2 ((($2000 XOR w) AND $3000) XOR w); in any
// other scene mode nothing changes.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and the cycles are those of the instructions the steps
// name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_808503_ns {

using namespace wram;

KIT_EFFECT_BODY(hero_priority) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SceneMode)));        // LDA $32
    kit_cmp16(cpu, 0x000C);                                             // CMP #$000C
    bool act = cpu->flag_z;
    if (!act) {
        kit_cmp16(cpu, 0x0007);                                         // CMP #$0007
        act = cpu->flag_z;
    }
    if (act) kit_charge_branch(cpu, at);                                // BEQ to the change
    if (!act) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                    // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot))); // LDX $86
    kit_lda16(cpu, 0x2000);                                             // LDA #$2000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // EOR $0C69,X
    kit_and16(cpu, 0x3000);                                             // AND #$3000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);            // STA $0C69,X
    KIT_RTS(at);                                                        // RTS
}

} // namespace CODE_808503_ns

int CODE_808503_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808503_M0X0", 0x808503, CODE_808503_ns::hero_priority);
}
