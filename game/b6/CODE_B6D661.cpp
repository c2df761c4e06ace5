// Item display state 10, the collapse: the sparkle burst, the animation tick, the show
// (CODE_B6D8CD on the X the tick leaves) and two radius steps; at radius 0 the target radius comes
// back from DisplaySavedRadius, the state word becomes 5, the controller's DisplayPointer is
// cleared and an item code of $80 or more takes the palette $86F2 (CODE_B6D1FA, then X =
// CurrentSpriteSlot again); every frame ends in the generic motion routine (a long jump to
// Player_CallStateRoutine_Far).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D6A3) fixes their
// length.
//
// precision: effect
//
//   $B6:D661  20 D9 D8     JSR $D8D9
//   $B6:D664  20 84 D7     JSR $D784
//   $B6:D667  20 CD D8     JSR $D8CD
//   $B6:D66A  20 52 D8     JSR $D852
//   $B6:D66D  20 52 D8     JSR $D852
//   $B6:D670  A6 82        LDX $82
//   $B6:D672  BD 91 14     LDA $1491,X
//   $B6:D675  D0 25        BNE $D69C
//   $B6:D677  BD 31 16     LDA $1631,X
//   $B6:D67A  9D 8D 0F     STA $0F8D,X
//   $B6:D67D  A9 05 00     LDA #$0005
//   $B6:D680  9D 29 10     STA $1029,X
//   $B6:D683  BC D5 11     LDY $11D5,X
//   $B6:D686  A9 00 00     LDA #$0000
//   $B6:D689  99 75 13     STA $1375,Y
//   $B6:D68C  BD C5 14     LDA $14C5,X
//   $B6:D68F  C9 80 00     CMP #$0080
//   $B6:D692  90 08        BCC $D69C
//   $B6:D694  A9 F2 86     LDA #$86F2
//   $B6:D697  20 FA D1     JSR $D1FA
//   $B6:D69A  A6 82        LDX $82
//   $B6:D69C  BD 2D 15     LDA $152D,X
//   $B6:D69F  5C 75 F1 BF  JML $BF:F175
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D661_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSR(lbl::CODE_B6D8D9);
    MG_JSR(lbl::CODE_B6D784);
    MG_JSR(lbl::CODE_B6D8CD);
    MG_JSR(lbl::CODE_B6D852);
    MG_JSR(lbl::CODE_B6D852);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, DisplayRadius);
    if (!branch(cpu, e, !cpu->flag_z)) {  // collapsed: back to the ring
        lda_x(cpu, e, DisplaySavedRadius);
        sta_x(cpu, e, DisplayTargetRadius);
        lda_imm(cpu, e, 0x0005);
        sta_x(cpu, e, wram::SpriteState);
        ldy_x(cpu, e, ItemOwner);
        lda_imm(cpu, e, 0x0000);
        sta_y(cpu, e, DisplayPointer);
        lda_x(cpu, e, ItemCode);
        cmp_imm(cpu, e, 0x0080);
        if (!branch(cpu, e, !cpu->flag_c)) {
            lda_imm(cpu, e, 0x86F2);
            MG_JSR(lbl::CODE_B6D1FA);
            ldx_dp(cpu, e, wram::CurrentSpriteSlot);
        }
    }
    lda_x(cpu, e, DisplayMotion);
    ID_JML(lbl::Player_CallStateRoutine_Far);
}

} // namespace CODE_B6D661_ns

int CODE_B6D661_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D661_M0X0", 0xB6D661, CODE_B6D661_ns::body); }
