// Touch response of a cycling barrel: the contact effect of the init script $B5:884B is spawned
// (CODE_B5802F, carry not tested), the barrel's state + 1 (state 2), the touch sound
// (CODE_B6D364); runs into the blank-display check CODE_B6D32D.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D32D) fixes their
// length.
//
// precision: effect
//
//   $B6:D31E  A0 4B 88     LDY #$884B
//   $B6:D321  22 2F 80 B5  JSL $B5:802F
//   $B6:D325  A6 82        LDX $82
//   $B6:D327  FE 29 10     INC $1029,X
//   $B6:D32A  20 64 D3     JSR $D364
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D31E_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_imm(cpu, e, 0x884B);
    MG_JSL(lbl::CODE_B5802F);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    inc_x(cpu, e, wram::SpriteState);
    MG_JSR(lbl::CODE_B6D364);
    KIT_JMP(lbl::CODE_B6D32D, e);  // runs into the blank-display check
}

} // namespace CODE_B6D31E_ns

int CODE_B6D31E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D31E_M0X0", 0xB6D31E, CODE_B6D31E_ns::body); }
