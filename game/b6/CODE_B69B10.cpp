// Snowflake sway step: adds A, a signed 8.8 step (the N flag is its sign, as
// the caller's table lookup left it), to the flake's x:fraction pair, through
// the sign-extension pads: a negative step goes to DP $21-$22 and the words at
// DP $20 and $22 are added, any other to DP $25-$26 with DP $24 and $26.
// Returns X = CurrentSpriteSlot and A = the new x.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B69B10_ns {

using namespace wram;

KIT_EFFECT_BODY(sway_step) {
    const uint32_t at = kf_.entry_addr;
    // Negative: operand at DP $21, words DP $20 and $22; else DP $25, $24, $26.
    const uint16_t pad = cpu->flag_n ? SignExtendPads : static_cast<uint16_t>(SignExtendPads + 4);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10, 0xA6, 0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D,
                                                0x60}));
    if (!cpu->flag_n) kit_charge_branch(cpu, at);                                        // BPL positive
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, at, static_cast<uint16_t>(pad + 1)), cpu->a);           // STA $21 / $25
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXFraction)));                      // LDA $0DB9,X
    kit_clc(cpu);                                                                        // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, pad)));                               // ADC $20 / $24
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXFraction), cpu->a);                              // STA $0DB9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));                           // LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, static_cast<uint16_t>(pad + 2))));    // ADC $22 / $26
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                                   // STA $0B19,X
    KIT_RTS(at);                                                                         // RTS
}

} // namespace CODE_B69B10_ns

int CODE_B69B10_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69B10_M0X0", 0xB69B10, CODE_B69B10_ns::sway_step);
}
