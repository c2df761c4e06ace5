// Outcome step of sub-controller B: on a MinigameResult other than 1 the miss blink starts
// (MinigameTimer $40, MinigamePhase + 1); RTL. On 1: unless MinigameParam is 4 it is cleared and
// the step waits on; at 4 the item moves to the first child: a = the pick's ItemDisplayLink, the
// pick's link = 0, then ChildLink1's link = a and its ItemCode = a's ItemCode (so a pick that is
// the first child keeps its link), and the success outcome CODE_B6CCC6 runs. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CC8B) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CC53  BB           TYX
//   $B6:CC54  BD 09 12     LDA $1209,X
//   $B6:CC57  3A           DEC A
//   $B6:CC58  F0 0A        BEQ $CC64
//   $B6:CC5A  A9 40 00     LDA #$0040
//   $B6:CC5D  9D 05 11     STA $1105,X
//   $B6:CC60  FE 61 15     INC $1561,X
//   $B6:CC63  6B           RTL
//   $B6:CC64  BD F9 14     LDA $14F9,X
//   $B6:CC67  C9 04 00     CMP #$0004
//   $B6:CC6A  F0 04        BEQ $CC70
//   $B6:CC6C  9E F9 14     STZ $14F9,X
//   $B6:CC6F  6B           RTL
//   $B6:CC70  BC 75 13     LDY $1375,X
//   $B6:CC73  BD C1 0F     LDA $0FC1,X
//   $B6:CC76  AA           TAX
//   $B6:CC77  BD E9 13     LDA $13E9,X
//   $B6:CC7A  9E E9 13     STZ $13E9,X
//   $B6:CC7D  99 E9 13     STA $13E9,Y
//   $B6:CC80  AA           TAX
//   $B6:CC81  BD C5 14     LDA $14C5,X
//   $B6:CC84  99 C5 14     STA $14C5,Y
//   $B6:CC87  20 C6 CC     JSR $CCC6
//   $B6:CC8A  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CC53_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    lda_x(cpu, e, MinigameResult);
    dec_a(cpu, e);
    if (!branch(cpu, e, cpu->flag_z)) {
        lda_imm(cpu, e, 0x0040);
        sta_x(cpu, e, MinigameTimer);
        inc_x(cpu, e, MinigamePhase);
        MG_RTL();
    }
    lda_x(cpu, e, MinigameParam);
    cmp_imm(cpu, e, 0x0004);
    if (!branch(cpu, e, cpu->flag_z)) {
        stz_x(cpu, e, MinigameParam);
        MG_RTL();
    }
    ldy_x(cpu, e, ChildLink1);
    lda_x(cpu, e, MinigamePick);
    tax(cpu, e);
    lda_x(cpu, e, ItemDisplayLink);
    stz_x(cpu, e, ItemDisplayLink);
    sta_y(cpu, e, ItemDisplayLink);
    tax(cpu, e);
    lda_x(cpu, e, ItemCode);
    sta_y(cpu, e, ItemCode);
    MG_JSR(lbl::CODE_B6CCC6);
    MG_RTL();
}

} // namespace CODE_B6CC53_ns

int CODE_B6CC53_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CC53_M0X0", 0xB6CC53, CODE_B6CC53_ns::body); }
