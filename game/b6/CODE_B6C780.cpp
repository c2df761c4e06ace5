// Set-up state of the four-child minigame: spawns and links $B5:F3E9, $B5:F3FD, $B5:F411
// and $B5:F425 as ChildLink1 to ChildLink4, then MinigameState 0, MinigameKind 0, MinigamePhase 1
// and MinigameResult 0; RTL. A failed spawn links nothing; the rest goes on.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C7A8) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:C780  A0 E9 F3     LDY #$F3E9
//   $B6:C783  20 3B D2     JSR $D23B
//   $B6:C786  A0 FD F3     LDY #$F3FD
//   $B6:C789  20 4E D2     JSR $D24E
//   $B6:C78C  A0 11 F4     LDY #$F411
//   $B6:C78F  20 61 D2     JSR $D261
//   $B6:C792  A0 25 F4     LDY #$F425
//   $B6:C795  20 74 D2     JSR $D274
//   $B6:C798  9E 29 10     STZ $1029,X
//   $B6:C79B  9E 2D 15     STZ $152D,X
//   $B6:C79E  A9 01 00     LDA #$0001
//   $B6:C7A1  9D 61 15     STA $1561,X
//   $B6:C7A4  9E 09 12     STZ $1209,X
//   $B6:C7A7  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C780_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_imm(cpu, e, 0xF3E9);
    MG_JSR(lbl::CODE_B6D23B);
    ldy_imm(cpu, e, 0xF3FD);
    MG_JSR(lbl::CODE_B6D24E);
    ldy_imm(cpu, e, 0xF411);
    MG_JSR(lbl::CODE_B6D261);
    ldy_imm(cpu, e, 0xF425);
    MG_JSR(lbl::CODE_B6D274);
    stz_x(cpu, e, MinigameState);
    stz_x(cpu, e, MinigameKind);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigamePhase);
    stz_x(cpu, e, MinigameResult);
    MG_RTL();
}

} // namespace CODE_B6C780_ns

int CODE_B6C780_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C780_M0X0", 0xB6C780, CODE_B6C780_ns::body); }
