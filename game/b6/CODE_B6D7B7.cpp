// Item display command 1, set state: when addressed (selector $80 or more, or equal to ItemNumber)
// the display's state word takes the controller's DisplayCommandArg. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D7CC) fixes their
// length.
//
// precision: effect
//
//   $B6:D7B7  B0 07        BCS $D7C0
//   $B6:D7B9  A6 82        LDX $82
//   $B6:D7BB  DD 09 12     CMP $1209,X
//   $B6:D7BE  D0 0B        BNE $D7CB
//   $B6:D7C0  A4 82        LDY $82
//   $B6:D7C2  BE D5 11     LDX $11D5,Y
//   $B6:D7C5  BD F9 14     LDA $14F9,X
//   $B6:D7C8  99 29 10     STA $1029,Y
//   $B6:D7CB  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D7B7_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (!addressed<false>(cpu, e)) MG_RTS();
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    ldx_y(cpu, e, ItemOwner);
    lda_x(cpu, e, DisplayCommandArg);
    sta_y(cpu, e, wram::SpriteState);
    MG_RTS();
}

} // namespace CODE_B6D7B7_ns

int CODE_B6D7B7_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D7B7_M0X0", 0xB6D7B7, CODE_B6D7B7_ns::body); }
