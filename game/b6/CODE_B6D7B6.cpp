// Item display command 0, no operation: RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D7B7) fixes their
// length.
//
// precision: effect
//
//   $B6:D7B6  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"

namespace CODE_B6D7B6_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    MG_RTS();
}

} // namespace CODE_B6D7B6_ns

int CODE_B6D7B6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D7B6_M0X0", 0xB6D7B6, CODE_B6D7B6_ns::body); }
