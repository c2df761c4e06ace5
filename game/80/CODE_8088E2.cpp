// In-place hero entry: the active hero's set-up CODE_8085B7 with entry kind
// 0, DP $82 XOR 6 (the partner), the partner's set-up CODE_80855D with entry
// kind 0, then on into the entrance's extra sprite CODE_8088F8. Entered by
// the hero entry dispatch's jump, in its frame.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_8088E2_ns {

using namespace wram;

KIT_EFFECT_BODY(in_place_entry) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                                               // LDA #$0000
    KIT_EFFECT_JSR(lbl::CODE_8085B7);                                     // JSR $85B7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_eor16(cpu, 0x0006);                                               // EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->a);          // STA $82
    kit_lda16(cpu, 0x0000);                                               // LDA #$0000
    KIT_EFFECT_JSR(lbl::CODE_80855D);                                     // JSR $855D
    KIT_JMP(lbl::CODE_8088F8, at);                                        // runs on into CODE_8088F8
}

} // namespace CODE_8088E2_ns

int CODE_8088E2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8088E2_M0X0", 0x8088E2, CODE_8088E2_ns::in_place_entry);
}
