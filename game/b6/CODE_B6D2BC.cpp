// Start state of the minigame barrel (Y = the barrel): the controller's MinigameItemList with bit
// 15 set commands the state (its low byte) and nothing else happens; otherwise it becomes
// BarrelList, the state becomes 1 (7 when the controller's ChildLink4 is not 0), the item display
// of the init script $B5:F463 is spawned and linked (CODE_B6D24E, result not tested) and the item
// timer runs at once (a jump to CODE_B6D2F9).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D2E4) fixes their
// length.
//
// precision: effect
//
//   $B6:D2BC  BB           TYX
//   $B6:D2BD  BC 75 13     LDY $1375,X
//   $B6:D2C0  B9 D1 10     LDA $10D1,Y
//   $B6:D2C3  10 07        BPL $D2CC
//   $B6:D2C5  29 FF 00     AND #$00FF
//   $B6:D2C8  9D 29 10     STA $1029,X
//   $B6:D2CB  6B           RTL
//   $B6:D2CC  9D F9 14     STA $14F9,X
//   $B6:D2CF  B9 91 14     LDA $1491,Y
//   $B6:D2D2  F0 03        BEQ $D2D7
//   $B6:D2D4  A9 06 00     LDA #$0006
//   $B6:D2D7  1A           INC A
//   $B6:D2D8  9D 29 10     STA $1029,X
//   $B6:D2DB  A0 63 F4     LDY #$F463
//   $B6:D2DE  20 4E D2     JSR $D24E
//   $B6:D2E1  4C F9 D2     JMP $D2F9
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D2BC_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    ldy_x(cpu, e, ParentLink);
    lda_y(cpu, e, MinigameItemList);
    if (!branch(cpu, e, !cpu->flag_n)) {  // a commanded state
        and_imm(cpu, e, 0x00FF);
        sta_x(cpu, e, wram::SpriteState);
        MG_RTL();
    }
    sta_x(cpu, e, BarrelList);
    lda_y(cpu, e, ChildLink4);
    if (!branch(cpu, e, cpu->flag_z)) lda_imm(cpu, e, 0x0006);
    inc_a(cpu, e);
    sta_x(cpu, e, wram::SpriteState);
    ldy_imm(cpu, e, 0xF463);
    MG_JSR(lbl::CODE_B6D24E);
    MG_JMP(lbl::CODE_B6D2F9);
}

} // namespace CODE_B6D2BC_ns

int CODE_B6D2BC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D2BC_M0X0", 0xB6D2BC, CODE_B6D2BC_ns::body); }
