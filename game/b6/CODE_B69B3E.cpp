// Barrel-throwing ape, type body: Y = X = CurrentSpriteSlot, then a jump
// through the state table at $B6:9B49 with X = 2 x the state word $1029:
// waiting, knocked out, throwing. Those three targets take the frame over
// directly; any other word read there (the table is followed by the code of
// CODE_B69B4F) is a jump into bank $B6 through the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B69B3E_ns {

using namespace wram;

KIT_EFFECT_BODY(ape_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
    kit_txy16(cpu);                                                      // TXY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteState)));          // LDA $1029,X
    kit_asl_a16(cpu);                                                    // ASL A
    kit_tax16(cpu);                                                      // TAX
    KIT_JMP_TABLE(0xB69B3E, 0x9B49, lbl::CODE_B69B4F, lbl::CODE_B69B79,
                  lbl::CODE_B69B89);                                     // JMP ($9B49,X)
}

} // namespace CODE_B69B3E_ns

int CODE_B69B3E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B3E_M0X0", 0xB69B3E, CODE_B69B3E_ns::ape_dispatch);
}
