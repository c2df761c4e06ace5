// Mount hand-over at the heroes' set-up: on an area whose LevelFlags bit 6
// is clear both heroes' mount words ($0512, $0514) become 0 and
// CarriedMountType is left pending; with bit 6 set a carried mount type is
// consumed (CarriedMountType = 0) and the active hero's mount word becomes 2,
// a request that the hero entry turns into a spawned mount.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/level_flow.h"
#include "wram/shared.h"

namespace CODE_80838C_ns {

using namespace wram;

KIT_EFFECT_BODY(mount_hand_over) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));            // LDA $1E15
    kit_and16(cpu, 0x0040);                                             // AND #$0040
    if (cpu->flag_z) {                                                  // BEQ: bit 6 clear
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x60}));
        kit_wr16(cpu, kit_abs(cpu, HeroInputWords), 0);                 // STZ $0512
        kit_wr16(cpu, kit_abs(cpu, HeroInputWords + 2), 0);             // STZ $0514
        KIT_RTS(at);                                                    // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, CarriedMountType)));      // LDA $055D
    if (cpu->flag_z) {                                                  // BEQ: nothing carried
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                    // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, CarriedMountType), 0);                   // STZ $055D
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                     // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x88, 0x88, 0xA9, 0x99, 0x60}));
    kit_dey16(cpu);                                                     // DEY
    kit_dey16(cpu);                                                     // DEY
    kit_lda16(cpu, 0x0002);                                             // LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, HeroInputWords), cpu->a);              // STA $0512,Y
    KIT_RTS(at);                                                        // RTS
}

} // namespace CODE_80838C_ns

int CODE_80838C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80838C_M0X0", 0x80838C, CODE_80838C_ns::mount_hand_over);
}
