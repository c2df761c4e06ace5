// Show of an item display (X = the display): a frame of 0 takes back DisplaySavedFrame; a non-zero
// frame is kept. RTS with A = the frame.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D8D9) fixes their
// length.
//
// precision: effect
//
//   $B6:D8CD  BD 11 0D     LDA $0D11,X
//   $B6:D8D0  D0 06        BNE $D8D8
//   $B6:D8D2  BD BD 0E     LDA $0EBD,X
//   $B6:D8D5  9D 11 0D     STA $0D11,X
//   $B6:D8D8  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D8CD_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_x(cpu, e, wram::SpriteFrame);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTS();
    lda_x(cpu, e, DisplaySavedFrame);
    sta_x(cpu, e, wram::SpriteFrame);
    MG_RTS();
}

} // namespace CODE_B6D8CD_ns

int CODE_B6D8CD_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D8CD_M0X0", 0xB6D8CD, CODE_B6D8CD_ns::body); }
