// State 2 of the minigame barrel, the aim: waits until the controller's signal word is exactly 1;
// then x speed = (controller x - barrel x) x 16 (16 bits), y speed 0, BarrelMoveTimer = 15, state
// + 1. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D3A9) fixes their
// length; loading 0 for the y speed is a guess that fills it.
//
// precision: effect
//
//   $B6:D37F  BB           TYX
//   $B6:D380  BC 75 13     LDY $1375,X
//   $B6:D383  B9 09 12     LDA $1209,Y
//   $B6:D386  F0 20        BEQ $D3A8
//   $B6:D388  3A           DEC A
//   $B6:D389  D0 1D        BNE $D3A8
//   $B6:D38B  B9 19 0B     LDA $0B19,Y
//   $B6:D38E  38           SEC
//   $B6:D38F  FD 19 0B     SBC $0B19,X
//   $B6:D392  0A           ASL A
//   $B6:D393  0A           ASL A
//   $B6:D394  0A           ASL A
//   $B6:D395  0A           ASL A
//   $B6:D396  9D 89 0E     STA $0E89,X
//   $B6:D399  A9 00 00     LDA #$0000
//   $B6:D39C  9D F1 0E     STA $0EF1,X
//   $B6:D39F  A9 0F 00     LDA #$000F
//   $B6:D3A2  9D F9 14     STA $14F9,X
//   $B6:D3A5  FE 29 10     INC $1029,X
//   $B6:D3A8  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_physics.h"

namespace CODE_B6D37F_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    ldy_x(cpu, e, ParentLink);
    lda_y(cpu, e, MinigameResult);
    if (branch(cpu, e, cpu->flag_z)) MG_RTL();
    dec_a(cpu, e);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    lda_y(cpu, e, wram::SpriteXPos);
    sec(cpu, e);
    sbc_x(cpu, e, wram::SpriteXPos);
    asl_a(cpu, e);
    asl_a(cpu, e);
    asl_a(cpu, e);
    asl_a(cpu, e);
    sta_x(cpu, e, wram::SpriteXSpeed);
    lda_imm(cpu, e, 0x0000);
    sta_x(cpu, e, wram::SpriteYSpeed);
    lda_imm(cpu, e, 0x000F);
    sta_x(cpu, e, BarrelMoveTimer);
    inc_x(cpu, e, wram::SpriteState);
    MG_RTL();
}

} // namespace CODE_B6D37F_ns

int CODE_B6D37F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D37F_M0X0", 0xB6D37F, CODE_B6D37F_ns::body); }
