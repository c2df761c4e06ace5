// Barrel cannon signed scaling on the hardware multiplier: with the
// negative flag the caller's last load left, the magnitude of A is ORed with
// dp $76 (the speed factor in the high byte) and written as a word to
// $4202/$4203; the product is read twice from $4216 (the second read
// kept), shifted right twice and given the sign back. X and Y unchanged.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE8CB_ns {

KIT_EFFECT_BODY(scale) {
    const uint32_t at = kf_.entry_addr;
    const bool negative = cpu->flag_n;
    barrel_cannon::charge<0x10>(cpu, kf_);
    if (negative) {
        barrel_cannon::charge<0x49, 0x1A, 0x20>(cpu, kf_);
        kit_eor16(cpu, 0xFFFF);                                               // EOR #$FFFF
        kit_inc_a16(cpu);                                                     // INC A
    } else {
        kit_charge_branch(cpu, at);
    }
    barrel_cannon::charge<0x05, 0x8D, 0xAD, 0xAD, 0x4A, 0x4A>(cpu, kf_);
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition)));  // ORA $76
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                              // STA $4202
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                      // LDA $4216
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                      // LDA $4216
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_lsr_a16(cpu);                                                         // LSR A
    if (negative) {
        barrel_cannon::charge<0x49, 0x1A>(cpu, kf_);
        kit_eor16(cpu, 0xFFFF);                                               // EOR #$FFFF
        kit_inc_a16(cpu);                                                     // INC A
    }
    barrel_cannon::charge<0x60>(cpu, kf_);
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE8CB_ns

int CODE_BFE8CB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE8CB_M0X0", 0xBFE8CB, CODE_BFE8CB_ns::scale); }
