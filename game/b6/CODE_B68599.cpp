// Approach step on one axis (A = the signed distance, flags from the
// caller's SBC): a distance of 0 lowers the countdown Y and returns 0; a
// positive one continues in the step size CODE_B685AB (a branch
// at $B6:859B); a negative one is negated, sized (JSR from $B6:85A1) and
// negated back. So the step never overshoots: 1-15 whole, 16-63 give 8,
// larger distances an eighth.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name; the
// call of the step size pushes its documented site's address.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B68599_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(approach) {
    const uint32_t at = kf_.entry_addr;
    charge<0xF0>(cpu, kf_);
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        charge<0x88, 0x60>(cpu, kf_);
        kit_dey16(cpu);                                                     // DEY
        KIT_RTS(at);                                                        // RTS
    }
    charge<0x10>(cpu, kf_);
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B685AB, 0xB6859B);                                // BPL $85AB
    }
    charge<0x49, 0x1A, 0x20>(cpu, kf_);
    kit_eor16(cpu, 0xFFFF);                                                 // EOR #$FFFF
    kit_inc_a16(cpu);                                                       // INC A
    KIT_JSR(lbl::CODE_B685AB, 0xB685A1);                                    // JSR $85AB
    charge<0x49, 0x1A, 0x60>(cpu, kf_);
    kit_eor16(cpu, 0xFFFF);                                                 // EOR #$FFFF
    kit_inc_a16(cpu);                                                       // INC A
    KIT_RTS(at);                                                            // RTS
}

} // namespace CODE_B68599_ns

int CODE_B68599_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B68599_M0X0", 0xB68599, CODE_B68599_ns::approach); }
