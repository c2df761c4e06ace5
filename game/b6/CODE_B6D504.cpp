// The RTL that ends an item display's frame when the contact test finds nothing or a record
// ignores the contact.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D505) fixes their
// length.
//
// precision: effect
//
//   $B6:D504  6B           RTL
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D504_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    MG_RTL();
}

} // namespace CODE_B6D504_ns

int CODE_B6D504_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D504_M0X0", 0xB6D504, CODE_B6D504_ns::body); }
