// Sweep rules of bank $80: the save-slot menu's frame routine.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The routine resets S to $02FE: the caller's frame sits just above it, so
// that the stand-ins of the next screens return to the caller. The pads, the
// fade, the palette and VRAM uploads, the songs, the sounds, the save-slot
// routines and the next screens are routines of their own: all stubbed.
void save_menu_frame(RoutineSweep& t, Entry& e) {
    e.s = 0x0300;
    for (const KitLabel* l : {&lbl::CODE_80C157, &lbl::CODE_80AF77, &lbl::CODE_80C955, &lbl::CODE_80CC94,
                              &lbl::CODE_80C1E4, &lbl::CODE_80C1C9, &lbl::CODE_80C9B4, &lbl::CODE_80E1F8,
                              &lbl::CODE_80DF7E})
        t.fix_stub(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::Palette_DMAUploadFromBankB9, &lbl::CODE_B99049, &lbl::CODE_B99036,
                              &lbl::CODE_B89651, &lbl::CODE_B8946F, &lbl::CODE_B894B5, &lbl::Sound_QueueSFX_Far,
                              &lbl::Sound_QueueSFX_Alt2_Far, &lbl::DMA_UploadToVRAM_Far})
        t.fix_stub(*l, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_80F894",
     .why = "resets S to $02FE: the caller's frame just above it; the pads, fade, uploads, songs, sounds, "
            "save-slot routines and next screens stubbed",
     .fix = save_menu_frame},
};

} // namespace
} // namespace routine_sweep
