// Removes a child and its item display as CODE_B6CD51 does (passing over an entry with the zero
// flag set), then spawns one object from the init script $B5:F63F (CODE_B5802F, carry not tested)
// while CurrentSpriteSlot still names the freed child; X pulled; RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CDCB) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CDAC  F0 1C        BEQ $CDCA
//   $B6:CDAE  DA           PHX
//   $B6:CDAF  5A           PHY
//   $B6:CDB0  B9 E9 13     LDA $13E9,Y
//   $B6:CDB3  F0 06        BEQ $CDBB
//   $B6:CDB5  85 82        STA $82
//   $B6:CDB7  22 76 F4 BD  JSL $BD:F476
//   $B6:CDBB  68           PLA
//   $B6:CDBC  85 82        STA $82
//   $B6:CDBE  22 76 F4 BD  JSL $BD:F476
//   $B6:CDC2  A0 3F F6     LDY #$F63F
//   $B6:CDC5  22 2F 80 B5  JSL $B5:802F
//   $B6:CDC9  FA           PLX
//   $B6:CDCA  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CDAC_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    phx(cpu, e);
    phy(cpu, e);
    lda_y(cpu, e, ItemDisplayLink);
    if (!branch(cpu, e, cpu->flag_z)) {
        sta_dp(cpu, e, wram::CurrentSpriteSlot);
        MG_JSL(lbl::Sprite_Despawn);
    }
    pla(cpu, e);
    sta_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_JSL(lbl::Sprite_Despawn);
    ldy_imm(cpu, e, 0xF63F);
    MG_JSL(lbl::CODE_B5802F);
    plx(cpu, e);
    MG_RTS();
}

} // namespace CODE_B6CDAC_ns

int CODE_B6CDAC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CDAC_M0X0", 0xB6CDAC, CODE_B6CDAC_ns::body); }
