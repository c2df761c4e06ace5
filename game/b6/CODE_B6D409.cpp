// State 5 of the minigame barrel, the move: BarrelMoveTimer - 1, negative gives state + 1 (the
// move still happens); the speeds are applied (Sprite_ApplyVelocity_Map) and a display takes the
// barrel's x. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D421) fixes their
// length.
//
// precision: effect
//
//   $B6:D409  BB           TYX
//   $B6:D40A  DE F9 14     DEC $14F9,X
//   $B6:D40D  10 03        BPL $D412
//   $B6:D40F  FE 29 10     INC $1029,X
//   $B6:D412  20 90 93     JSR $9390
//   $B6:D415  BC E9 13     LDY $13E9,X
//   $B6:D418  F0 06        BEQ $D420
//   $B6:D41A  BD 19 0B     LDA $0B19,X
//   $B6:D41D  99 19 0B     STA $0B19,Y
//   $B6:D420  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D409_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, BarrelMoveTimer);
    if (!branch(cpu, e, !cpu->flag_n)) inc_x(cpu, e, wram::SpriteState);
    MG_JSR(lbl::Sprite_ApplyVelocity_Map);
    ldy_x(cpu, e, ItemDisplayLink);
    if (branch(cpu, e, cpu->flag_z)) MG_RTL();
    lda_x(cpu, e, wram::SpriteXPos);
    sta_y(cpu, e, wram::SpriteXPos);
    MG_RTL();
}

} // namespace CODE_B6D409_ns

int CODE_B6D409_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D409_M0X0", 0xB6D409, CODE_B6D409_ns::body); }
