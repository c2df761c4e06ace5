// Step size of the approach for an unsigned distance in A: below 16 the
// whole distance; otherwise distance >> 3, at least 8. X and Y unchanged.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B685AB_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(step_size) {
    const uint32_t at = kf_.entry_addr;
    charge<0xC9, 0x90>(cpu, kf_);
    kit_cmp16(cpu, 0x0010);                                                 // CMP #$0010
    if (!cpu->flag_c) {
        kit_charge_branch(cpu, at);
        charge<0x60>(cpu, kf_);
        KIT_RTS(at);                                                        // RTS
    }
    charge<0x4A, 0x4A, 0x4A, 0xC9, 0xB0>(cpu, kf_);
    kit_lsr_a16(cpu);                                                       // LSR A
    kit_lsr_a16(cpu);                                                       // LSR A
    kit_lsr_a16(cpu);                                                       // LSR A
    kit_cmp16(cpu, 0x0008);                                                 // CMP #$0008
    if (!cpu->flag_c) {
        charge<0xA9>(cpu, kf_);
        kit_lda16(cpu, 0x0008);                                             // LDA #$0008
    } else {
        kit_charge_branch(cpu, at);
    }
    charge<0x60>(cpu, kf_);
    KIT_RTS(at);                                                            // RTS
}

} // namespace CODE_B685AB_ns

int CODE_B685AB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B685AB_M0X0", 0xB685AB, CODE_B685AB_ns::step_size); }
