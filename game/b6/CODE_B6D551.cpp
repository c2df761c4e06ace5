// Item display state 4, the single banana: one animation tick, the hitbox and the overlap test
// with mask $0041; on a touch the collected-banana effect (CODE_BFD862, X = CurrentSpriteSlot) and
// the slot is freed (Sprite_Despawn). RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D56D) fixes their
// length.
//
// precision: effect
//
//   $B6:D551  22 E1 80 BE  JSL $BE:80E1
//   $B6:D555  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D559  A9 41 00     LDA #$0041
//   $B6:D55C  22 74 A5 BB  JSL $BB:A574
//   $B6:D560  90 0A        BCC $D56C
//   $B6:D562  A6 82        LDX $82
//   $B6:D564  22 62 D8 BF  JSL $BF:D862
//   $B6:D568  22 76 F4 BD  JSL $BD:F476
//   $B6:D56C  6B           RTL
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D551_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::Anim_Advance);
    MG_JSL(lbl::Sprite_ComputeHitbox);
    lda_imm(cpu, e, 0x0041);
    MG_JSL(lbl::CODE_BBA574);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTL();
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_JSL(lbl::CODE_BFD862);
    MG_JSL(lbl::Sprite_Despawn);
    MG_RTL();
}

} // namespace CODE_B6D551_ns

int CODE_B6D551_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D551_M0X0", 0xB6D551, CODE_B6D551_ns::body); }
