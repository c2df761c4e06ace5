// Touch test of an item display on the ring (JSR): X = CurrentSpriteSlot, Y = its controller; a
// negative DisplayClaim returns carry clear at once; otherwise the hitbox and the overlap test
// with mask $0041; on a touch the contact effect of the init script $B5:884B is spawned
// (CODE_B5802F, found or not) and the routine returns carry set; else carry clear.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D784) fixes their
// length.
//
// precision: effect
//
//   $B6:D762  A6 82        LDX $82
//   $B6:D764  BC D5 11     LDY $11D5,X
//   $B6:D767  B9 E9 13     LDA $13E9,Y
//   $B6:D76A  30 16        BMI $D782
//   $B6:D76C  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D770  A9 41 00     LDA #$0041
//   $B6:D773  22 74 A5 BB  JSL $BB:A574
//   $B6:D777  90 09        BCC $D782
//   $B6:D779  A0 4B 88     LDY #$884B
//   $B6:D77C  22 2F 80 B5  JSL $B5:802F
//   $B6:D780  38           SEC
//   $B6:D781  60           RTS
//   $B6:D782  18           CLC
//   $B6:D783  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace CODE_B6D762_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ItemOwner);
    lda_y(cpu, e, DisplayClaim);
    if (branch(cpu, e, cpu->flag_n)) goto none;
    MG_JSL(lbl::Sprite_ComputeHitbox);
    lda_imm(cpu, e, 0x0041);
    MG_JSL(lbl::CODE_BBA574);
    if (branch(cpu, e, !cpu->flag_c)) goto none;
    ldy_imm(cpu, e, 0x884B);
    MG_JSL(lbl::CODE_B5802F);
    sec(cpu, e);
    MG_RTS();
none:
    clc(cpu, e);
    MG_RTS();
}

} // namespace CODE_B6D762_ns

int CODE_B6D762_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D762_M0X0", 0xB6D762, CODE_B6D762_ns::body); }
