// Minecart: priority bits 13-12 of the attribute word $0C69,X := %10, the
// other bits kept ($2000 EOR word, AND $3000, EOR word). Returns A = the
// new word; X and Y kept.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_B69E57_ns {

using namespace wram;

KIT_EFFECT_BODY(priority) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_lda16(cpu, 0x2000);                                                // LDA #$2000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));       // EOR $0C69,X
    kit_and16(cpu, 0x3000);                                                // AND #$3000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));       // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);               // STA $0C69,X
    KIT_RTS(0xB69E66);
}

} // namespace CODE_B69E57_ns

int CODE_B69E57_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69E57_M0X0", 0xB69E57, CODE_B69E57_ns::priority);
}
