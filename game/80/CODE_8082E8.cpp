// LevelFlags from the return entrance's word of LevelFlagsTable ($81:D102 +
// 2 x ReturnEntranceNumber, a long indexed read that carries into bank $82),
// and, when bit 0 of that word is set, the checkpoint entrance (DP $2E) =
// ReturnEntranceNumber.
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

namespace CODE_8082E8_ns {

using namespace wram;

KIT_EFFECT_BODY(return_entrance_flags) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0x8D, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber))); // LDA $40
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));              // LDA $81:D102,X
    kit_wr16(cpu, kit_abs(cpu, LevelFlags), cpu->a);                       // STA $1E15
    kit_and16(cpu, 0x0001);                                                // AND #$0001
    if (cpu->flag_z) {                                                     // BEQ to the RTS
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                       // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber))); // LDA $40
    kit_wr16(cpu, kit_dp_c(cpu, at, ResumeValue), cpu->a);                 // STA $2E
    KIT_RTS(at);                                                           // RTS
}

} // namespace CODE_8082E8_ns

int CODE_8082E8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8082E8_M0X0", 0x8082E8, CODE_8082E8_ns::return_entrance_flags);
}
