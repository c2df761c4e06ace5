// Hero-contact test of a falling or flying item display: its hitbox, the overlap test with mask
// $0041 (CODE_BBA574); carry set goes on into the item resolution CODE_B6D505 with the carry set,
// otherwise the frame ends through the RTL at CODE_B6D504.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D504) fixes their
// length.
//
// precision: effect
//
//   $B6:D4F7  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D4FB  A9 41 00     LDA #$0041
//   $B6:D4FE  22 74 A5 BB  JSL $BB:A574
//   $B6:D502  B0 01        BCS $D505
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D4F7_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::Sprite_ComputeHitbox);
    lda_imm(cpu, e, 0x0041);
    MG_JSL(lbl::CODE_BBA574);
    if (branch(cpu, e, cpu->flag_c)) KIT_JMP(lbl::CODE_B6D505, e);
    KIT_JMP(lbl::CODE_B6D504, e);  // falls into the RTL
}

} // namespace CODE_B6D4F7_ns

int CODE_B6D4F7_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D4F7_M0X0", 0xB6D4F7, CODE_B6D4F7_ns::body); }
