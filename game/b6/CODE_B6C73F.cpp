// Set-up state of the one-child minigame: spawns and links the child of init script $B5:F3C1 as
// ChildLink1 (CODE_B6D23B), then MinigameState 0, MinigameKind 0, MinigamePhase 4, MinigameResult
// 0 and ChildLink4, ChildLink3, ChildLink2 0; RTL. A failed spawn links nothing and the stores
// are made all the same (X is the controller after the call either way).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C75E) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:C73F  A0 C1 F3     LDY #$F3C1
//   $B6:C742  20 3B D2     JSR $D23B
//   $B6:C745  9E 29 10     STZ $1029,X
//   $B6:C748  9E 2D 15     STZ $152D,X
//   $B6:C74B  A9 04 00     LDA #$0004
//   $B6:C74E  9D 61 15     STA $1561,X
//   $B6:C751  9E 09 12     STZ $1209,X
//   $B6:C754  9E 91 14     STZ $1491,X
//   $B6:C757  9E 5D 14     STZ $145D,X
//   $B6:C75A  9E E9 13     STZ $13E9,X
//   $B6:C75D  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C73F_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_imm(cpu, e, 0xF3C1);
    MG_JSR(lbl::CODE_B6D23B);
    stz_x(cpu, e, MinigameState);
    stz_x(cpu, e, MinigameKind);
    lda_imm(cpu, e, 0x0004);
    sta_x(cpu, e, MinigamePhase);
    stz_x(cpu, e, MinigameResult);
    stz_x(cpu, e, ChildLink4);
    stz_x(cpu, e, ChildLink3);
    stz_x(cpu, e, ChildLink2);
    MG_RTL();
}

} // namespace CODE_B6C73F_ns

int CODE_B6C73F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C73F_M0X0", 0xB6C73F, CODE_B6C73F_ns::body); }
