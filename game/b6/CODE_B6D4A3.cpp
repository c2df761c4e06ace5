// State dispatch of the item display (normal sprite type $6E, entered by the type's long jump with
// the sprite pass's return on the stack): Y = CurrentSpriteSlot, A = the state word, A = A x 2
// (the carry takes bit 15), X = A and the jump at $B6:D4AA through the 14-word table at $B6:D4AD
// to one of the fourteen state routines, which takes over the frame; any other table word runs in
// the interpreter at $B6:word.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the jump site ($B6:D4AA) and the table
// at $B6:D4AD, which ends where the first state routine begins, fix their length.
//
// precision: effect
//
//   $B6:D4A3  A4 82        LDY $82
//   $B6:D4A5  B9 29 10     LDA $1029,Y
//   $B6:D4A8  0A           ASL A
//   $B6:D4A9  AA           TAX
//   $B6:D4AA  7C AD D4     JMP ($D4AD,X)
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D4A3_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_y(cpu, e, wram::SpriteState);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6D4AA, 0xD4AD, lbl::CODE_B6D4C9, lbl::CODE_B6D4CA, lbl::CODE_B6D4DB, lbl::CODE_B6D4EC,
                  lbl::CODE_B6D551, lbl::CODE_B6D56D, lbl::CODE_B6D5DC, lbl::CODE_B6D5FD, lbl::CODE_B6D62A,
                  lbl::CODE_B6D654, lbl::CODE_B6D661, lbl::CODE_B6D6A3, lbl::CODE_B6D6BC, lbl::CODE_B6D71C);
}

} // namespace CODE_B6D4A3_ns

int CODE_B6D4A3_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D4A3_M0X0", 0xB6D4A3, CODE_B6D4A3_ns::body); }
