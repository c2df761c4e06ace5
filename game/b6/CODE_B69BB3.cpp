// Barrel-throwing ape, letting go of the held barrel: when $1375 of the ape
// names a barrel's slot, that barrel gets event $0080, X speed and X target
// speed $0200 ($FE00 when bit 14 of its own attribute word is set) and Y
// speed $FF00. The ape's $1375 keeps naming it. Returns X = the barrel's
// slot (or the ape's when it held none).
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B69BB3_ns {

using namespace wram;
using sprite_states::TypeParam1375;

KIT_EFFECT_BODY(ape_release_barrel) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TypeParam1375)));        // LDA $1375,X
    if (cpu->flag_z) {                                                   // BEQ done
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                     // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_tax16(cpu);                                                      // TAX
    kit_lda16(cpu, 0x0080);                                              // LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, SpriteEvent), cpu->a);                  // STA $1595,X
    kit_lda16(cpu, 0x0200);                                              // LDA #$0200
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));     // BIT $0C69,X (V = bit 14)
    if (cpu->flag_v) {                                                   // BVC keep
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                          // EOR #$FFFF
        kit_inc_a16(cpu);                                                // INC A
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                 // STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);           // STA $0F25,X
    kit_lda16(cpu, 0xFF00);                                              // LDA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                 // STA $0EF1,X
    KIT_RTS(at);                                                         // RTS
}

} // namespace CODE_B69BB3_ns

int CODE_B69BB3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69BB3_M0X0", 0xB69BB3, CODE_B69BB3_ns::ape_release_barrel);
}
