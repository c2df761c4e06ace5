// Line-guided platform (type $58), main routine: Y := CurrentSpriteSlot,
// X := 2 x the state word $1029,Y, then the jump at $B6:AC16 through the
// state table at $B6:AC19: waiting for the hero, waiting for a rider,
// travelling, shaking, the end. Those five targets take the frame over
// directly; any other word read there is a jump into bank $B6 through the
// interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AC0F_ns {

using namespace wram;

KIT_EFFECT_BODY(platform_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));     // LDA $1029,Y
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    KIT_JMP_TABLE(0xB6AC16, 0xAC19, lbl::CODE_B6AC23, lbl::CODE_B6AC8D, lbl::CODE_B6ACBC, lbl::CODE_B6AD8B,
                  lbl::CODE_B6ADEB);                                       // JMP ($AC19,X)
}

} // namespace CODE_B6AC0F_ns

int CODE_B6AC0F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AC0F_M0X0", 0xB6AC0F, CODE_B6AC0F_ns::platform_dispatch);
}
