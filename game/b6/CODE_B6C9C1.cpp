// Spawning set-up state of MinigameKind 7: spawns the sprite of the init script in ChildLink1
// (CODE_B6D22D, ChildLink1 = SpawnedSpriteSlot), its $0DED = the controller, then an unlinked
// second sprite from the init script in ChildLink2 (CODE_B5804C, carry not tested), then
// MinigameState 0, MinigameKind 7, MinigamePhase 0 and CODE_B6CA49; RTL.
//
// A failed spawn (carry set) leaves the $0DED store out, so nothing is written in the name of a
// slot without a sprite; ChildLink1 keeps what CODE_B6D22D stored. The console's bytes make the
// store whatever the carry says (a deliberate departure of the translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C9E6) exactly, which fixes their length but not the choice of instructions.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:C9C1  BB           TYX
//   $B6:C9C2  BC 75 13     LDY $1375,X
//   $B6:C9C5  20 2D D2     JSR $D22D
//   $B6:C9C8  99 ED 0D     STA $0DED,Y
//   $B6:C9CB  A6 82        LDX $82
//   $B6:C9CD  BC E9 13     LDY $13E9,X
//   $B6:C9D0  22 4C 80 B5  JSL $B5:804C
//   $B6:C9D4  A6 82        LDX $82
//   $B6:C9D6  9E 29 10     STZ $1029,X
//   $B6:C9D9  A9 07 00     LDA #$0007
//   $B6:C9DC  9D 2D 15     STA $152D,X
//   $B6:C9DF  9E 61 15     STZ $1561,X
//   $B6:C9E2  20 49 CA     JSR $CA49
//   $B6:C9E5  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C9C1_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    ldy_x(cpu, e, ChildLink1);
    MG_JSR(lbl::CODE_B6D22D);
    if (!cpu->flag_c) sta_y(cpu, e, wram::SpritePartnerSlot);   // the new sprite's link back
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ChildLink2);
    MG_JSL(lbl::CODE_B5804C);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    stz_x(cpu, e, MinigameState);
    lda_imm(cpu, e, 0x0007);
    sta_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    MG_JSR(lbl::CODE_B6CA49);
    MG_RTL();
}

} // namespace CODE_B6C9C1_ns

int CODE_B6C9C1_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C9C1_M0X0", 0xB6C9C1, CODE_B6C9C1_ns::body); }
