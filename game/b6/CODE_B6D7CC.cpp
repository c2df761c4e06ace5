// Item display command 2, set radius: when addressed, DisplayTargetRadius = the argument AND $FF00
// and DisplayRadiusStep = (its low byte) x 16. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D7EE) fixes their
// length.
//
// precision: effect
//
//   $B6:D7CC  B0 07        BCS $D7D5
//   $B6:D7CE  A6 82        LDX $82
//   $B6:D7D0  DD 09 12     CMP $1209,X
//   $B6:D7D3  D0 18        BNE $D7ED
//   $B6:D7D5  A4 82        LDY $82
//   $B6:D7D7  BE D5 11     LDX $11D5,Y
//   $B6:D7DA  BD F9 14     LDA $14F9,X
//   $B6:D7DD  29 00 FF     AND #$FF00
//   $B6:D7E0  99 8D 0F     STA $0F8D,Y
//   $B6:D7E3  5D F9 14     EOR $14F9,X
//   $B6:D7E6  0A           ASL A
//   $B6:D7E7  0A           ASL A
//   $B6:D7E8  0A           ASL A
//   $B6:D7E9  0A           ASL A
//   $B6:D7EA  99 F1 0E     STA $0EF1,Y
//   $B6:D7ED  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace CODE_B6D7CC_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (!addressed<false>(cpu, e)) MG_RTS();
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    ldx_y(cpu, e, ItemOwner);
    lda_x(cpu, e, DisplayCommandArg);
    and_imm(cpu, e, 0xFF00);
    sta_y(cpu, e, DisplayTargetRadius);
    eor_x(cpu, e, DisplayCommandArg);
    for (int i = 0; i < 4; ++i) asl_a(cpu, e);
    sta_y(cpu, e, DisplayRadiusStep);
    MG_RTS();
}

} // namespace CODE_B6D7CC_ns

int CODE_B6D7CC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D7CC_M0X0", 0xB6D7CC, CODE_B6D7CC_ns::body); }
