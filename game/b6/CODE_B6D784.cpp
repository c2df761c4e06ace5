// Animation tick of an item display (JSR): X = CurrentSpriteSlot; with a non-zero animation number
// one Anim_Advance; RTS with X = the slot.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D790) fixes their
// length.
//
// precision: effect
//
//   $B6:D784  A6 82        LDX $82
//   $B6:D786  BD D1 10     LDA $10D1,X
//   $B6:D789  F0 04        BEQ $D78F
//   $B6:D78B  22 E1 80 BE  JSL $BE:80E1
//   $B6:D78F  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_B6D784_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, wram::AnimNumber);
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    MG_JSL(lbl::Anim_Advance);
    MG_RTS();
}

} // namespace CODE_B6D784_ns

int CODE_B6D784_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D784_M0X0", 0xB6D784, CODE_B6D784_ns::body); }
