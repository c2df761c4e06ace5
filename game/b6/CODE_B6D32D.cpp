// Blank-display check of a cycling barrel: when its display's frame is 0 the list walk CODE_B6D300
// takes the next entry at once; otherwise RTL.
//
// A barrel without a display (ItemDisplayLink 0) would read the frame of slot 0, which belongs to
// no sprite: a missing display counts as not blank and the routine returns. The bytes below are
// the game's, without that test.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D338) fixes their
// length.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:D32D  A6 82        LDX $82
//   $B6:D32F  BC E9 13     LDY $13E9,X
//   $B6:D332  B9 11 0D     LDA $0D11,Y
//   $B6:D335  F0 C9        BEQ $D300
//   $B6:D337  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D32D_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ItemDisplayLink);
    if (cpu->y == 0) MG_RTL();  // mend: no display counts as not blank
    lda_y(cpu, e, wram::SpriteFrame);
    if (branch(cpu, e, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D300, e);
    MG_RTL();
}

} // namespace CODE_B6D32D_ns

int CODE_B6D32D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D32D_M0X0", 0xB6D32D, CODE_B6D32D_ns::body); }
