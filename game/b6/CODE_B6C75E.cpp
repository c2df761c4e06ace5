// Set-up state of the three-child minigame: spawns and links $B5:F3B1, $B5:F3C1 and $B5:F3D5 as
// ChildLink1 to ChildLink3, then MinigameState 0, MinigameKind 0, MinigamePhase 0, MinigameResult
// 0 and ChildLink4 0; RTL. A failed spawn links nothing; the rest goes on.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C780) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:C75E  A0 B1 F3     LDY #$F3B1
//   $B6:C761  20 3B D2     JSR $D23B
//   $B6:C764  A0 C1 F3     LDY #$F3C1
//   $B6:C767  20 4E D2     JSR $D24E
//   $B6:C76A  A0 D5 F3     LDY #$F3D5
//   $B6:C76D  20 61 D2     JSR $D261
//   $B6:C770  9E 29 10     STZ $1029,X
//   $B6:C773  9E 2D 15     STZ $152D,X
//   $B6:C776  9E 61 15     STZ $1561,X
//   $B6:C779  9E 09 12     STZ $1209,X
//   $B6:C77C  9E 91 14     STZ $1491,X
//   $B6:C77F  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C75E_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_imm(cpu, e, 0xF3B1);
    MG_JSR(lbl::CODE_B6D23B);
    ldy_imm(cpu, e, 0xF3C1);
    MG_JSR(lbl::CODE_B6D24E);
    ldy_imm(cpu, e, 0xF3D5);
    MG_JSR(lbl::CODE_B6D261);
    stz_x(cpu, e, MinigameState);
    stz_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    stz_x(cpu, e, MinigameResult);
    stz_x(cpu, e, ChildLink4);
    MG_RTL();
}

} // namespace CODE_B6C75E_ns

int CODE_B6C75E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C75E_M0X0", 0xB6C75E, CODE_B6C75E_ns::body); }
