// Selection wait of sub-controller B: while MinigameResult is 0, RTL. Otherwise CurrentSpriteSlot
// = the reporting candidate s, the object $B5:F6BD is spawned with it as the current sprite
// (CODE_B5802F, carry not tested; the controller's slot kept on the stack), MinigamePhase + 1,
// MinigameParam 0 and MinigameResult = 1 when MinigamePick is s, else 2; on 1 the item display
// shows its saved frame again. RTL with CurrentSpriteSlot left at s, so the sprite pass goes on
// after slot s.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; their length is not fixed by the
// description: they end 2 bytes before the next label ($B6:CC53), which stay unlisted.
//
// precision: effect
//
//   $B6:CC20  B9 09 12     LDA $1209,Y
//   $B6:CC23  F0 2B        BEQ $CC50
//   $B6:CC25  85 82        STA $82
//   $B6:CC27  5A           PHY
//   $B6:CC28  A0 BD F6     LDY #$F6BD
//   $B6:CC2B  22 2F 80 B5  JSL $B5:802F
//   $B6:CC2F  FA           PLX
//   $B6:CC30  FE 61 15     INC $1561,X
//   $B6:CC33  A9 02 00     LDA #$0002
//   $B6:CC36  BC C1 0F     LDY $0FC1,X
//   $B6:CC39  C4 82        CPY $82
//   $B6:CC3B  D0 01        BNE $CC3E
//   $B6:CC3D  3A           DEC A
//   $B6:CC3E  9E F9 14     STZ $14F9,X
//   $B6:CC41  9D 09 12     STA $1209,X
//   $B6:CC44  4A           LSR A
//   $B6:CC45  90 09        BCC $CC50
//   $B6:CC47  BC C5 14     LDY $14C5,X
//   $B6:CC4A  B9 F9 14     LDA $14F9,Y
//   $B6:CC4D  99 11 0D     STA $0D11,Y
//   $B6:CC50  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CC20_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, MinigameResult);
    if (branch(cpu, e, cpu->flag_z)) MG_RTL();
    sta_dp(cpu, e, wram::CurrentSpriteSlot);
    phy(cpu, e);
    ldy_imm(cpu, e, 0xF6BD);
    MG_JSL(lbl::CODE_B5802F);
    plx(cpu, e);
    inc_x(cpu, e, MinigamePhase);
    lda_imm(cpu, e, 0x0002);
    ldy_x(cpu, e, MinigamePick);
    cpy_dp(cpu, e, wram::CurrentSpriteSlot);
    if (!branch(cpu, e, !cpu->flag_z)) dec_a(cpu, e);
    stz_x(cpu, e, MinigameParam);
    sta_x(cpu, e, MinigameResult);
    lsr_a(cpu, e);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTL();
    ldy_x(cpu, e, ChildLink5);
    lda_y(cpu, e, SavedItemFrame);
    sta_y(cpu, e, wram::SpriteFrame);
    MG_RTL();
}

} // namespace CODE_B6CC20_ns

int CODE_B6CC20_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CC20_M0X0", 0xB6CC20, CODE_B6CC20_ns::body); }
