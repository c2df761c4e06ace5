// Item-cycling state of the minigame barrel (Y = the barrel): while the controller's
// MinigameResult (the signal word) is not 0 a branch to CODE_B6D32D; otherwise the barrel's hitbox
// (Sprite_ComputeHitbox) is tested against the active hero with mask 1 (CODE_BBA574): a touch
// branches to CODE_B6D31E, else it runs into the item timer CODE_B6D2F9.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D2F9) fixes their
// length.
//
// precision: effect
//
//   $B6:D2E4  BE 75 13     LDX $1375,Y
//   $B6:D2E7  BD 09 12     LDA $1209,X
//   $B6:D2EA  D0 41        BNE $D32D
//   $B6:D2EC  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D2F0  A9 01 00     LDA #$0001
//   $B6:D2F3  22 74 A5 BB  JSL $BB:A574
//   $B6:D2F7  B0 25        BCS $D31E
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D2E4_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_y(cpu, e, ParentLink);
    lda_x(cpu, e, MinigameResult);
    if (branch(cpu, e, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6D32D, e);
    MG_JSL(lbl::Sprite_ComputeHitbox);
    lda_imm(cpu, e, 0x0001);
    MG_JSL(lbl::CODE_BBA574);
    if (branch(cpu, e, cpu->flag_c)) KIT_JMP(lbl::CODE_B6D31E, e);
    KIT_JMP(lbl::CODE_B6D2F9, e);  // runs into the item timer
}

} // namespace CODE_B6D2E4_ns

int CODE_B6D2E4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D2E4_M0X0", 0xB6D2E4, CODE_B6D2E4_ns::body); }
