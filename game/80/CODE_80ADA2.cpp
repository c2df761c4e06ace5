// Colour-table loader of two flash level entrances (the display set-ups
// CODE_B985F0 and CODE_B98608): the shared body of colour_table_loader.h
// with its brighter rules, then it runs on into the fade core CODE_80AEF8,
// which follows it. Palette targets: red (R + R/2) / 2 (3/4, not masked),
// green ((G/4 + G) / 2) AND $03E0 (5/8), blue (B/4 + B) AND $7C00 (5/4,
// wrapping within the field: blue 26-31 gives 0-6). Band targets of
// entries 311-371: red R * 2 (not masked), green G, blue (B / 2) AND $7C00.
// Targets of entries 240-310 from the 71 colours at $B9:95CA.
//
// gap: $80:AEEA-$AEF7 covered by no described step: the routine runs on into
// CODE_80AEF8 at the stated $80:AEF8, but the steps' instructions take 328
// bytes from $80:ADA2 in the forms its darker twin CODE_80AC8B lists, which
// leaves 14 bytes that the steps do not name
//
// precision: effect
#include "recomp_labels.h"
#include "colour_table_loader.h"

namespace CODE_80ADA2_ns {

KIT_EFFECT_BODY(load) {
    COLOUR_TABLE_LOADER_BODY((colour_table_loader::Rules{true, 0x95CA}));
    KIT_JMP(lbl::CODE_80AEF8, kf_.entry_addr);
}

} // namespace CODE_80ADA2_ns

int CODE_80ADA2_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80ADA2_M0X0", 0x80ADA2, CODE_80ADA2_ns::load); }
