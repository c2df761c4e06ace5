// Command dispatch of an item display (JSR from the ring state): Y = its controller; X = 2 x the
// command number (the low byte of the controller's DisplayCommand), A = the selector (its high
// byte), carry = (selector >= $80); the jump through the six-word table at $B6:D7AA to the
// command routine, whose RTS returns to the caller. Any other table word runs in the interpreter
// at $B6:word; the jump sits at the entry by the kit's rule.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table at $B6:D7AA, which ends where
// the first command routine begins, fixes their length.
//
// precision: effect
//
//   $B6:D790  A6 82        LDX $82
//   $B6:D792  BC D5 11     LDY $11D5,X
//   $B6:D795  B9 C5 14     LDA $14C5,Y
//   $B6:D798  29 FF 00     AND #$00FF
//   $B6:D79B  0A           ASL A
//   $B6:D79C  AA           TAX
//   $B6:D79D  B9 C5 14     LDA $14C5,Y
//   $B6:D7A0  EB           XBA
//   $B6:D7A1  29 FF 00     AND #$00FF
//   $B6:D7A4  C9 80 00     CMP #$0080
//   $B6:D7A7  7C AA D7     JMP ($D7AA,X)
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace CODE_B6D790_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ItemOwner);
    lda_y(cpu, e, DisplayCommand);
    and_imm(cpu, e, 0x00FF);
    asl_a(cpu, e);
    tax(cpu, e);
    lda_y(cpu, e, DisplayCommand);
    xba(cpu, e);
    and_imm(cpu, e, 0x00FF);
    cmp_imm(cpu, e, 0x0080);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6D790, 0xD7AA, lbl::CODE_B6D7B6, lbl::CODE_B6D7B7, lbl::CODE_B6D7CC, lbl::CODE_B6D7EE,
                  lbl::CODE_B6D81F, lbl::CODE_B6D836);
}

} // namespace CODE_B6D790_ns

int CODE_B6D790_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D790_M0X0", 0xB6D790, CODE_B6D790_ns::body); }
