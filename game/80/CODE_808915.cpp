// In-place hero entry with the fixed set-ups: the active hero's CODE_80852C,
// then DP $82 XOR 6 (the partner) and DP $84 = its index, the partner's
// CODE_808558, and the partner's display word $0B8D = $D8 whatever that
// set-up did. Leaves X = the partner's slot and A = $D8.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace CODE_808915_ns {

using namespace wram;

constexpr uint16_t kDisplayWord = 0x0B8D;

KIT_EFFECT_BODY(fixed_in_place_entry) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80852C);                                     // JSR $852C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x38, 0xE9, 0x85, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_eor16(cpu, 0x0006);                                               // EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->a);          // STA $82
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0002);                                               // SBC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                  // STA $84
    KIT_EFFECT_JSR(lbl::CODE_808558);                                     // JSR $8558
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x00D8);                                               // LDA #$00D8
    kit_wr16(cpu, kit_abs_x(cpu, kDisplayWord), cpu->a);                  // STA $0B8D,X
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_808915_ns

int CODE_808915_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808915_M0X0", 0x808915, CODE_808915_ns::fixed_in_place_entry);
}
