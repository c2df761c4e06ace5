// Hero script callback, release: hero state 0; when the hero carries a
// sprite (HeroLinkedSlot), that sprite's event word $1595 = $10; then the
// hero's link words are cleared. X is left at HeroIndex.
//
// precision: effect
#include "carry_release_steps.h"
#include "wram/sprite_contact.h"

namespace bank_BE_8EE8_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (carry_release::begin(cpu, at) != 0) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0xA9, 0x99}));
        kit_tay16(cpu);                                            // TAY
        kit_lda16(cpu, 0x0010);                                    // LDA #$0010
        kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteEvent), cpu->a);  // STA $1595,Y
    }
    return carry_release::end(cpu, kf_);
}

} // namespace bank_BE_8EE8_ns

int bank_BE_8EE8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_8EE8_M0X0", 0xBE8EE8, bank_BE_8EE8_ns::body);
}
