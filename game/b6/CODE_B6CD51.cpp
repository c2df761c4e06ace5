// Removes a child and its item display (Y = the child; returns at once when the zero flag is set
// on entry, so an empty link is passed over): X and Y pushed; a non-zero ItemDisplayLink is freed
// (CurrentSpriteSlot = it, Sprite_Despawn), then the child (CurrentSpriteSlot = it,
// Sprite_Despawn); X pulled; RTS. No link word is written.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CD69) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CD51  F0 15        BEQ $CD68
//   $B6:CD53  DA           PHX
//   $B6:CD54  5A           PHY
//   $B6:CD55  B9 E9 13     LDA $13E9,Y
//   $B6:CD58  F0 06        BEQ $CD60
//   $B6:CD5A  85 82        STA $82
//   $B6:CD5C  22 76 F4 BD  JSL $BD:F476
//   $B6:CD60  68           PLA
//   $B6:CD61  85 82        STA $82
//   $B6:CD63  22 76 F4 BD  JSL $BD:F476
//   $B6:CD67  FA           PLX
//   $B6:CD68  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CD51_ns {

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
    plx(cpu, e);
    MG_RTS();
}

} // namespace CODE_B6CD51_ns

int CODE_B6CD51_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CD51_M0X0", 0xB6CD51, CODE_B6CD51_ns::body); }
