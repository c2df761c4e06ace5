// Hero script callback, partner release: with bit 0 of GameStateFlags set,
// the partner hero (slot CurrentSpriteSlot XOR 6: 2 and 4 swap) gets state
// 2 and bit 13 of GameStateFlags is cleared, X = CurrentSpriteSlot again;
// then on in CODE_BE9C96 (the standing animation), whose RTL returns.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BE8B0A_ns {

using namespace callbacks_iv;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));              // LDA $0579
    kit_and16(cpu, 0x0001);                                                         // AND #$0001
    branch(cpu, at, cpu->flag_z);                                                   // BEQ: no partner release
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0xAA}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDA $82
        kit_eor16(cpu, 0x0006);                                                     // EOR #$0006
        kit_tax16(cpu);                                                             // TAX: the partner
        store_x(cpu, at, wram::SpriteState, 0x0002);                                // partner state 2
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xA6}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));          // LDA $0579
        kit_and16(cpu, 0xDFFF);                                                     // AND #$DFFF
        kit_wr16(cpu, kit_abs(cpu, wram::GameStateFlags), cpu->a);                  // STA $0579
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BE9C96, at);                                                  // JML $BE:9C96
}

} // namespace CODE_BE8B0A_ns

int CODE_BE8B0A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8B0A_M0X0", 0xBE8B0A, CODE_BE8B0A_ns::body);
}
