// Item display state 9, the delay: DisplayLeaveDelay goes down by one; once negative the target
// radius is 0; then the leaving body CODE_B6D5FD.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D661) fixes their
// length.
//
// precision: effect
//
//   $B6:D654  A6 82        LDX $82
//   $B6:D656  DE 5D 14     DEC $145D,X
//   $B6:D659  10 03        BPL $D65E
//   $B6:D65B  9E 8D 0F     STZ $0F8D,X
//   $B6:D65E  4C FD D5     JMP $D5FD
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D654_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    dec_x(cpu, e, DisplayLeaveDelay);
    if (!branch(cpu, e, !cpu->flag_n)) stz_x(cpu, e, DisplayTargetRadius);
    MG_JMP(lbl::CODE_B6D5FD);
}

} // namespace CODE_B6D654_ns

int CODE_B6D654_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D654_M0X0", 0xB6D654, CODE_B6D654_ns::body); }
