// Line-guided platform: ages the rider history $1271,X of the platform in
// CurrentSpriteSlot: new = (old AND $1FFF) OR ((old >> 1) AND $6000), the
// old word kept in dp $4C; bits 0-12 stay. Near return with X = the slot.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/shared.h"

namespace CODE_B6AE58_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(age_history) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0x29, 0x9D, 0xA5, 0x4A, 0x29, 0x1D, 0x9D,
                                                0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));           // LDA $1271,X
    kit_wr16(cpu, kit_dp_c(cpu, at, HistoryScratch), cpu->a);              // STA $4C
    kit_and16(cpu, 0x1FFF);                                                // AND #$1FFF
    kit_wr16(cpu, kit_abs_x(cpu, RiderHistory), cpu->a);                   // STA $1271,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HistoryScratch)));      // LDA $4C
    kit_lsr_a16(cpu);                                                      // LSR A
    kit_and16(cpu, 0x6000);                                                // AND #$6000
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x(cpu, RiderHistory)));           // ORA $1271,X
    kit_wr16(cpu, kit_abs_x(cpu, RiderHistory), cpu->a);                   // STA $1271,X
    KIT_RTS(0xB6AE71);
}

} // namespace CODE_B6AE58_ns

int CODE_B6AE58_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AE58_M0X0", 0xB6AE58, CODE_B6AE58_ns::age_history);
}
