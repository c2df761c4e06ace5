// Solid-object contact with the active hero (JSR; the object in CurrentSpriteSlot): the object's
// hitbox, then the overlap test of the active hero (CODE_BBA64A, mask $0040, the hero's box from
// the record at $BB:A534); carry clear returns at once; carry set runs the sideways push
// CODE_B695E8 (X = the hero) and returns with its carry.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:96E6) fixes their
// length.
//
// precision: effect
//
//   $B6:96D2  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:96D6  A9 40 00     LDA #$0040
//   $B6:96D9  A0 34 A5     LDY #$A534
//   $B6:96DC  22 4A A6 BB  JSL $BB:A64A
//   $B6:96E0  90 03        BCC $96E5
//   $B6:96E2  20 E8 95     JSR $95E8
//   $B6:96E5  60           RTS
#include "recomp_labels.h"
#include "solid_contact_steps.h"

namespace CODE_B696D2_ns {

using namespace solid_contact;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::Sprite_ComputeHitbox);
    lda_imm(cpu, e, 0x0040);
    ldy_imm(cpu, e, 0xA534);
    MG_JSL(lbl::CODE_BBA64A);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTS();
    MG_JSR(lbl::CODE_B695E8);
    MG_RTS();
}

} // namespace CODE_B696D2_ns

int CODE_B696D2_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B696D2_M0X0", 0xB696D2, CODE_B696D2_ns::body); }
