// Timed set-up state of MinigameKind 5: when MinigameTimer reads 90 it runs CODE_B6CA49; the
// timer is decremented, and while it is not negative the state returns (RTL) and runs again next
// frame. Once it turns negative: the sprite of the init script in ChildLink1 is spawned
// (CODE_B6D22D, ChildLink1 = SpawnedSpriteSlot), its $0DED = the controller, and MinigameState 0,
// MinigameKind 5, MinigamePhase 0; RTL.
//
// A failed spawn (carry set) leaves the $0DED store out, so nothing is written in the name of a
// slot without a sprite; ChildLink1 keeps what CODE_B6D22D stored. The console's bytes make the
// store whatever the carry says (a deliberate departure of the translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C9A5) exactly, which fixes their length but not the choice of instructions.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:C97B  B9 05 11     LDA $1105,Y
//   $B6:C97E  C9 5A 00     CMP #$005A
//   $B6:C981  D0 05        BNE $C988
//   $B6:C983  20 49 CA     JSR $CA49
//   $B6:C986  A4 82        LDY $82
//   $B6:C988  BB           TYX
//   $B6:C989  DE 05 11     DEC $1105,X
//   $B6:C98C  30 01        BMI $C98F
//   $B6:C98E  6B           RTL
//   $B6:C98F  BC 75 13     LDY $1375,X
//   $B6:C992  20 2D D2     JSR $D22D
//   $B6:C995  99 ED 0D     STA $0DED,Y
//   $B6:C998  9E 29 10     STZ $1029,X
//   $B6:C99B  A9 05 00     LDA #$0005
//   $B6:C99E  9D 2D 15     STA $152D,X
//   $B6:C9A1  9E 61 15     STZ $1561,X
//   $B6:C9A4  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C97B_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, MinigameTimer);
    cmp_imm(cpu, e, 0x005A);
    if (!branch(cpu, e, !cpu->flag_z)) {
        MG_JSR(lbl::CODE_B6CA49);
        ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    }
    tyx(cpu, e);
    dec_x(cpu, e, MinigameTimer);
    if (!branch(cpu, e, cpu->flag_n)) MG_RTL();
    ldy_x(cpu, e, ChildLink1);
    MG_JSR(lbl::CODE_B6D22D);
    if (!cpu->flag_c) sta_y(cpu, e, wram::SpritePartnerSlot);   // the new sprite's link back
    stz_x(cpu, e, MinigameState);
    lda_imm(cpu, e, 0x0005);
    sta_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    MG_RTL();
}

} // namespace CODE_B6C97B_ns

int CODE_B6C97B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C97B_M0X0", 0xB6C97B, CODE_B6C97B_ns::body); }
