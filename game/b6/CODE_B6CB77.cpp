// Single-child settle wait of sub-controller A: once the child in ChildLink1 is in state 2,
// MinigameResult 1, MinigamePhase + 1 and MinigameParam 0. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB90) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CB77  BE 75 13     LDX $1375,Y
//   $B6:CB7A  BD 29 10     LDA $1029,X
//   $B6:CB7D  C9 02 00     CMP #$0002
//   $B6:CB80  D0 0D        BNE $CB8F
//   $B6:CB82  BB           TYX
//   $B6:CB83  A9 01 00     LDA #$0001
//   $B6:CB86  9D 09 12     STA $1209,X
//   $B6:CB89  FE 61 15     INC $1561,X
//   $B6:CB8C  9E F9 14     STZ $14F9,X
//   $B6:CB8F  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB77_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ChildLink1);
    lda_x(cpu, e, wram::SpriteState);
    cmp_imm(cpu, e, kSettled);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    tyx(cpu, e);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigameResult);
    inc_x(cpu, e, MinigamePhase);
    stz_x(cpu, e, MinigameParam);
    MG_RTL();
}

} // namespace CODE_B6CB77_ns

int CODE_B6CB77_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB77_M0X0", 0xB6CB77, CODE_B6CB77_ns::body); }
