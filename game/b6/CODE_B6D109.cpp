// Finishing state of the colour ramp (Y = the controller): MinigameRunFlag = 0 and the linked
// sprite's (ChildLink1) sub-state $152D = 2; runs into the lone RTL CODE_B6D118.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they run up to the lone RTL
// at $B6:D118, which fixes their length.
//
// precision: effect
//
//   $B6:D109  BE 75 13     LDX $1375,Y
//   $B6:D10C  A9 00 00     LDA #$0000
//   $B6:D10F  99 35 0C     STA $0C35,Y
//   $B6:D112  A9 02 00     LDA #$0002
//   $B6:D115  9D 2D 15     STA $152D,X
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D109_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ChildLink1);
    lda_imm(cpu, e, 0x0000);
    sta_y(cpu, e, MinigameRunFlag);
    lda_imm(cpu, e, 0x0002);
    sta_x(cpu, e, MinigameKind);
    KIT_JMP(lbl::CODE_B6D118, e);  // runs into the lone RTL
}

} // namespace CODE_B6D109_ns

int CODE_B6D109_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D109_M0X0", 0xB6D109, CODE_B6D109_ns::body); }
