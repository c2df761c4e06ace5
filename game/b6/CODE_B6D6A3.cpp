// Item display state 11, the accelerated flight: the move by its speeds (Sprite_ApplyVelocity_Map,
// which leaves X = the slot), the Y speed plus the acceleration (DisplayTargetRadius's word in
// this phase), DisplayFlightCount down by one; not negative: the hero-contact test CODE_B6D4F7;
// negative: carry clear into the item resolution CODE_B6D505.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D6BC) fixes their
// length.
//
// precision: effect
//
//   $B6:D6A3  20 90 93     JSR $9390
//   $B6:D6A6  BD F1 0E     LDA $0EF1,X
//   $B6:D6A9  18           CLC
//   $B6:D6AA  7D 8D 0F     ADC $0F8D,X
//   $B6:D6AD  9D F1 0E     STA $0EF1,X
//   $B6:D6B0  DE F9 14     DEC $14F9,X
//   $B6:D6B3  30 03        BMI $D6B8
//   $B6:D6B5  4C F7 D4     JMP $D4F7
//   $B6:D6B8  18           CLC
//   $B6:D6B9  4C 05 D5     JMP $D505
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_B6D6A3_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    constexpr uint16_t kAcceleration = DisplayTargetRadius;
    MG_JSR(lbl::Sprite_ApplyVelocity_Map);
    lda_x(cpu, e, wram::SpriteYSpeed);
    clc(cpu, e);
    adc_x(cpu, e, kAcceleration);
    sta_x(cpu, e, wram::SpriteYSpeed);
    dec_x(cpu, e, DisplayFlightCount);
    if (branch(cpu, e, cpu->flag_n)) {  // the flight ends
        clc(cpu, e);
        MG_JMP(lbl::CODE_B6D505);
    }
    MG_JMP(lbl::CODE_B6D4F7);
}

} // namespace CODE_B6D6A3_ns

int CODE_B6D6A3_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D6A3_M0X0", 0xB6D6A3, CODE_B6D6A3_ns::body); }
