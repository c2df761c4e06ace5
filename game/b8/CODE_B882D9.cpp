// Slot-type restore after the OAM pass (JSL, from CODE_809964): while bit
// 9 ($0200) of GameStateFlags is clear, the saved type words $1665 + X go
// back to the type words $0D45 + X for the slot offsets 6 to $32 (X = $34
// on return, A = the last word copied); with bit 9 set nothing is written
// (A = $0200).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry; each word copied is a pass with a block at the entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B882D9_ns {

using namespace wram;

KIT_EFFECT_BODY(type_restore) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));        // LDA $0579
    kit_and16(cpu, 0x0200);                                             // AND #$0200
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                    // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0006);                                             // LDX #$0006
    do {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SavedSpriteType))); // LDA $1665,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteType), cpu->a);              // STA $0D45,X
        kit_inx16(cpu);
        kit_inx16(cpu);
        kit_cpx16(cpu, 0x0034);                                         // CPX #$0034
        if (!cpu->flag_z) kit_charge_branch(cpu, at);
    } while (!cpu->flag_z);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                        // RTL
}

} // namespace CODE_B882D9_ns

int CODE_B882D9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B882D9_M0X0", 0xB882D9, CODE_B882D9_ns::type_restore);
}
