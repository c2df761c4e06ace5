// Leg set-up, horizontal leg with the direction reversed: the target x speed
// $0F25,Y is negated (two's complement; $8000 and 0 stay), then the routine
// runs on into CODE_BFF86C (no call: its RTS returns to the dispatcher's caller).
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF862_ns {

using namespace wram;

KIT_EFFECT_BODY(reverse_leg) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,Y
    kit_eor16(cpu, 0xFFFF);                                                // EOR #$FFFF
    kit_inc_a16(cpu);                                                      // INC A
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXTargetSpeed), cpu->a);             // STA $0F25,Y
    KIT_JMP(lbl::CODE_BFF86C, 0xBFF869);                                   // runs on into CODE_BFF86C
}

} // namespace CODE_BFF862_ns

int CODE_BFF862_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF862_M0X0", 0xBFF862, CODE_BFF862_ns::reverse_leg);
}
