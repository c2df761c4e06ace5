// Colour-table loader of two flash level entrances (the display set-ups
// CODE_B9861B and CODE_B9862E): the shared body of colour_table_loader.h
// with its darker rules, then a jump to the fade core CODE_80AEF8. Palette
// targets: red R/2 + R/8 (5/8, not masked), green (G/2 + G/8) AND $03E0
// (5/8), blue the green target shifted left five times (the colour's own
// blue enters no target). Band targets of entries 311-371: 0. Targets of
// entries 240-310 from the 71 colours at $B9:9658.
//
// precision: effect
#include "recomp_labels.h"
#include "colour_table_loader.h"

namespace CODE_80AC8B_ns {

KIT_EFFECT_BODY(load) {
    COLOUR_TABLE_LOADER_BODY((colour_table_loader::Rules{false, 0x9658}));
    KIT_JMP(lbl::CODE_80AEF8, kf_.entry_addr);
}

} // namespace CODE_80AC8B_ns

int CODE_80AC8B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80AC8B_M0X0", 0x80AC8B, CODE_80AC8B_ns::load); }
