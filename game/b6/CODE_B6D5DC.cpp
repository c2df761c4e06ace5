// Item display state 6, leave at once (Y = the display from the dispatcher): target radius 0,
// radius step $0100, the target turning speed negated into itself and the turning speed, the state
// word up by one (7), sound $58; then the leaving body CODE_B6D5FD in this frame.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D5FD) fixes their
// length.
//
// precision: effect
//
//   $B6:D5DC  BB           TYX
//   $B6:D5DD  9E 8D 0F     STZ $0F8D,X
//   $B6:D5E0  A9 00 01     LDA #$0100
//   $B6:D5E3  9D F1 0E     STA $0EF1,X
//   $B6:D5E6  BD 25 0F     LDA $0F25,X
//   $B6:D5E9  49 FF FF     EOR #$FFFF
//   $B6:D5EC  1A           INC A
//   $B6:D5ED  9D 25 0F     STA $0F25,X
//   $B6:D5F0  9D 89 0E     STA $0E89,X
//   $B6:D5F3  FE 29 10     INC $1029,X
//   $B6:D5F6  A9 58 00     LDA #$0058
//   $B6:D5F9  22 09 FB BF  JSL $BF:FB09
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D5DC_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    stz_x(cpu, e, DisplayTargetRadius);
    lda_imm(cpu, e, 0x0100);
    sta_x(cpu, e, DisplayRadiusStep);
    negate_x(cpu, e, wram::SpriteXTargetSpeed);
    sta_x(cpu, e, wram::SpriteXTargetSpeed);
    sta_x(cpu, e, wram::SpriteXSpeed);
    inc_x(cpu, e, wram::SpriteState);
    lda_imm(cpu, e, 0x0058);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    KIT_JMP(lbl::CODE_B6D5FD, e);  // falls into the leaving body
}

} // namespace CODE_B6D5DC_ns

int CODE_B6D5DC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D5DC_M0X0", 0xB6D5DC, CODE_B6D5DC_ns::body); }
