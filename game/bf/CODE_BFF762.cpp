// Signed scaling by the radius for the circular positioning: A = a sine
// entry whose sign is the N flag the lookup left (the routine branches on N,
// never tests A), dp $76 = radius x 256. The magnitude ORed with dp $76 is
// stored as one word at $4202 (multiplicand, then the multiplier that starts
// the product); the product is read twice at $4216 and the second reading
// kept; its high byte is the result, negated again for a negative factor.
// X and Y are kept.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"

namespace CODE_BFF762_ns {

using namespace wram::sprite_states;

KIT_EFFECT_BODY(scale_by_radius) {
    const uint32_t at = kf_.entry_addr;
    const bool negative = cpu->flag_n;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
    if (negative) {                                                        // BPL
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x05, 0x8D, 0xAD, 0xAD, 0xEB, 0x29, 0x60}));
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, StateScratch)));        // ORA $76
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                           // STA $4202
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                   // LDA $4216
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                   // LDA $4216
    kit_xba(cpu);                                                          // XBA
    kit_and16(cpu, 0x00FF);                                                // AND #$00FF
    if (negative) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
        KIT_RTS(0xBFF77B);                                                 // RTS
    }
    KIT_RTS(0xBFF78B);                                                     // RTS
}

} // namespace CODE_BFF762_ns

int CODE_BFF762_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF762_M0X0", 0xBFF762, CODE_BFF762_ns::scale_by_radius);
}
