// Sweep rules of bank $80: the map screen's frame routine.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The routine resets S to $01FF: the caller's frame sits just above it, so
// that the stand-ins of the next screens return to the caller. The map
// sprite and path passes and the queued uploads need a map's world (their own
// sweeps cover them), and the next screens are routines of their own: all
// stubbed.
void map_frame(RoutineSweep& t, Entry& e) {
    e.s = 0x0201;
    for (const KitLabel* l : {&lbl::CODE_80CF2D, &lbl::CODE_80C96F, &lbl::CODE_80CC94, &lbl::CODE_80C1C9,
                              &lbl::CODE_80817B, &lbl::CODE_80806F, &lbl::CODE_80E1F8, &lbl::CODE_80F423,
                              &lbl::CODE_80EAA6, &lbl::CODE_80EFDC, &lbl::CODE_80C955, &lbl::CODE_809B8C})
        t.fix_stub(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::CODE_BCF12C, &lbl::CODE_B89F08,
                              &lbl::CODE_B89256, &lbl::DMA_UploadToVRAM_Far, &lbl::CODE_B99049})
        t.fix_stub(*l, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_80E6B1",
     .why = "resets S to $01FF: the caller's frame just above it; the map passes, the uploads and the next "
            "screens stubbed",
     .fix = map_frame,
     .interpreted = "the joypad read CODE_80C157 (JSR at $80:E753) yields at its entry under the scheduler, so "
                    "the interpreter runs it and the rest of the frame from the cartridge, as in the game",
     .interpreted_blocks = {{0x80E756, 0x80E90A}}},
};

} // namespace
} // namespace routine_sweep
