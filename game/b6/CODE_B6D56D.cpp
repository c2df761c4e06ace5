// Item display state 5, the ring: the controller's command (CODE_B6D790), the animation tick, a
// radius step, the blink and the sparkle burst, then the generic motion routine DisplayMotion
// (Player_CallStateRoutine_Far) and the touch test CODE_B6D762. A touch claims the display (the
// controller's DisplayClaim = $8000 OR its slot), starts 60 frames of sparkles and gives feedback
// by item code: below $12 none; $12-$14 animation $0191 at rate $0200 and sound $49 on both sound
// entries; $15 and up (unsigned) the palette $8E72 (CODE_B6D1FA) and sound $21 on both entries.
// RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D5DC) fixes their
// length.
//
// precision: effect
//
//   $B6:D56D  20 90 D7     JSR $D790
//   $B6:D570  20 84 D7     JSR $D784
//   $B6:D573  20 52 D8     JSR $D852
//   $B6:D576  20 7B D8     JSR $D87B
//   $B6:D579  20 D9 D8     JSR $D8D9
//   $B6:D57C  A6 82        LDX $82
//   $B6:D57E  BD 2D 15     LDA $152D,X
//   $B6:D581  22 75 F1 BF  JSL $BF:F175
//   $B6:D585  20 62 D7     JSR $D762
//   $B6:D588  90 3A        BCC $D5C4
//   $B6:D58A  A6 82        LDX $82
//   $B6:D58C  BC D5 11     LDY $11D5,X
//   $B6:D58F  8A           TXA
//   $B6:D590  09 00 80     ORA #$8000
//   $B6:D593  99 E9 13     STA $13E9,Y
//   $B6:D596  A9 3C 00     LDA #$003C
//   $B6:D599  9D ED 0D     STA $0DED,X
//   $B6:D59C  BD C5 14     LDA $14C5,X
//   $B6:D59F  C9 12 00     CMP #$0012
//   $B6:D5A2  90 20        BCC $D5C4
//   $B6:D5A4  C9 15 00     CMP #$0015
//   $B6:D5A7  B0 1C        BCS $D5C5
//   $B6:D5A9  A9 91 01     LDA #$0191
//   $B6:D5AC  22 AF 80 BE  JSL $BE:80AF
//   $B6:D5B0  A9 00 02     LDA #$0200
//   $B6:D5B3  9D 39 11     STA $1139,X
//   $B6:D5B6  A9 49 00     LDA #$0049
//   $B6:D5B9  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D5BD  A9 49 00     LDA #$0049
//   $B6:D5C0  22 09 FB BF  JSL $BF:FB09
//   $B6:D5C4  6B           RTL
//   $B6:D5C5  A6 82        LDX $82
//   $B6:D5C7  A9 72 8E     LDA #$8E72
//   $B6:D5CA  20 FA D1     JSR $D1FA
//   $B6:D5CD  A9 21 00     LDA #$0021
//   $B6:D5D0  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D5D4  A9 21 00     LDA #$0021
//   $B6:D5D7  22 09 FB BF  JSL $BF:FB09
//   $B6:D5DB  6B           RTL
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/animation.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace CODE_B6D56D_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    MG_JSR(lbl::CODE_B6D790);
    MG_JSR(lbl::CODE_B6D784);
    MG_JSR(lbl::CODE_B6D852);
    MG_JSR(lbl::CODE_B6D87B);
    MG_JSR(lbl::CODE_B6D8D9);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, DisplayMotion);
    MG_JSL(lbl::Player_CallStateRoutine_Far);
    MG_JSR(lbl::CODE_B6D762);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTL();
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ItemOwner);
    txa(cpu, e);
    ora_imm(cpu, e, 0x8000);
    sta_y(cpu, e, DisplayClaim);
    lda_imm(cpu, e, 0x003C);
    sta_x(cpu, e, DisplaySparkles);
    lda_x(cpu, e, ItemCode);
    cmp_imm(cpu, e, 0x0012);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTL();
    cmp_imm(cpu, e, 0x0015);
    if (branch(cpu, e, cpu->flag_c)) goto palette;
    lda_imm(cpu, e, 0x0191);
    MG_JSL(lbl::Anim_Start);
    lda_imm(cpu, e, 0x0200);
    sta_x(cpu, e, wram::AnimRate);
    lda_imm(cpu, e, 0x0049);
    MG_JSL(lbl::Sound_QueueSFX_Alt_Far);
    lda_imm(cpu, e, 0x0049);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    MG_RTL();
palette:
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0x8E72);
    MG_JSR(lbl::CODE_B6D1FA);
    lda_imm(cpu, e, 0x0021);
    MG_JSL(lbl::Sound_QueueSFX_Alt_Far);
    lda_imm(cpu, e, 0x0021);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    MG_RTL();
}

} // namespace CODE_B6D56D_ns

int CODE_B6D56D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D56D_M0X0", 0xB6D56D, CODE_B6D56D_ns::body); }
