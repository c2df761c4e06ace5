// Item display state 7, leaving: a display whose radius is 0 requests sound $22 and is despawned
// (a long jump to Sprite_Despawn); otherwise it counts itself in its controller's
// DisplayCommandArg, runs the sparkle burst, the animation tick, a radius step and the blink, and
// ends in its generic motion routine (a long jump to Player_CallStateRoutine_Far).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D62A) fixes their
// length.
//
// precision: effect
//
//   $B6:D5FD  A4 82        LDY $82
//   $B6:D5FF  B9 91 14     LDA $1491,Y
//   $B6:D602  D0 0B        BNE $D60F
//   $B6:D604  A9 22 00     LDA #$0022
//   $B6:D607  22 09 FB BF  JSL $BF:FB09
//   $B6:D60B  5C 76 F4 BD  JML $BD:F476
//   $B6:D60F  BE D5 11     LDX $11D5,Y
//   $B6:D612  FE F9 14     INC $14F9,X
//   $B6:D615  20 D9 D8     JSR $D8D9
//   $B6:D618  20 84 D7     JSR $D784
//   $B6:D61B  20 52 D8     JSR $D852
//   $B6:D61E  20 7B D8     JSR $D87B
//   $B6:D621  A6 82        LDX $82
//   $B6:D623  BD 2D 15     LDA $152D,X
//   $B6:D626  5C 75 F1 BF  JML $BF:F175
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D5FD_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_y(cpu, e, DisplayRadius);
    if (!branch(cpu, e, !cpu->flag_z)) {  // closed in: removed
        lda_imm(cpu, e, 0x0022);
        MG_JSL(lbl::Sound_QueueSFX_Far);
        ID_JML(lbl::Sprite_Despawn);
    }
    ldx_y(cpu, e, ItemOwner);
    inc_x(cpu, e, DisplayCommandArg);
    MG_JSR(lbl::CODE_B6D8D9);
    MG_JSR(lbl::CODE_B6D784);
    MG_JSR(lbl::CODE_B6D852);
    MG_JSR(lbl::CODE_B6D87B);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, DisplayMotion);
    ID_JML(lbl::Player_CallStateRoutine_Far);
}

} // namespace CODE_B6D5FD_ns

int CODE_B6D5FD_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D5FD_M0X0", 0xB6D5FD, CODE_B6D5FD_ns::body); }
