// Item display state 1, the first fall: the ground step; on a landing the Y speed becomes $0500
// (upward) and the state word goes up by one; then the hero-contact test CODE_B6D4F7.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D4DB) fixes their
// length.
//
// precision: effect
//
//   $B6:D4CA  22 CD D8 BF  JSL $BF:D8CD
//   $B6:D4CE  90 27        BCC $D4F7
//   $B6:D4D0  A9 00 05     LDA #$0500
//   $B6:D4D3  9D F1 0E     STA $0EF1,X
//   $B6:D4D6  FE 29 10     INC $1029,X
//   $B6:D4D9  80 1C        BRA $D4F7
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D4CA_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) { return fall<0x0500>(cpu, kf_); }

} // namespace CODE_B6D4CA_ns

int CODE_B6D4CA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D4CA_M0X0", 0xB6D4CA, CODE_B6D4CA_ns::body); }
