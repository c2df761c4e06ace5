// Blink of an item display (JSR): X = CurrentSpriteSlot, Y = its controller. The display the hero
// touched ((DisplayClaim AND $1F) = its slot) is shown while its sparkle countdown is 0, else its
// blink counter goes down by one and it is shown when bit 1 of the counter is set; any other
// display is shown unless its blink enable is non-zero and the controller's DisplayPointer equals
// its ItemNumber, and then shown when the low four bits of its decremented counter are 6 or more.
// Hide: a non-zero frame is saved in DisplaySavedFrame and cleared; RTS. Show: a branch into
// CODE_B6D8CD, whose RTS returns to the caller.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D8CD) bounds them;
// the ten bytes from $B6:D8C3, after the hide's RTS, are not fixed by the steps (every show
// branches to $B6:D8CD) and are left out.
//
// precision: effect
//
//   $B6:D87B  A6 82        LDX $82
//   $B6:D87D  BC D5 11     LDY $11D5,X
//   $B6:D880  B9 E9 13     LDA $13E9,Y
//   $B6:D883  29 1F 00     AND #$001F
//   $B6:D886  C5 82        CMP $82
//   $B6:D888  D0 12        BNE $D89C
//   $B6:D88A  BD ED 0D     LDA $0DED,X
//   $B6:D88D  F0 3E        BEQ $D8CD
//   $B6:D88F  DE 59 0F     DEC $0F59,X
//   $B6:D892  BD 59 0F     LDA $0F59,X
//   $B6:D895  29 02 00     AND #$0002
//   $B6:D898  D0 33        BNE $D8CD
//   $B6:D89A  80 1B        BRA $D8B7
//   $B6:D89C  BD B9 0D     LDA $0DB9,X
//   $B6:D89F  F0 2C        BEQ $D8CD
//   $B6:D8A1  B9 75 13     LDA $1375,Y
//   $B6:D8A4  DD 09 12     CMP $1209,X
//   $B6:D8A7  D0 24        BNE $D8CD
//   $B6:D8A9  DE 59 0F     DEC $0F59,X
//   $B6:D8AC  BD 59 0F     LDA $0F59,X
//   $B6:D8AF  29 0F 00     AND #$000F
//   $B6:D8B2  C9 06 00     CMP #$0006
//   $B6:D8B5  B0 16        BCS $D8CD
//   $B6:D8B7  BD 11 0D     LDA $0D11,X
//   $B6:D8BA  F0 06        BEQ $D8C2
//   $B6:D8BC  9D BD 0E     STA $0EBD,X
//   $B6:D8BF  9E 11 0D     STZ $0D11,X
//   $B6:D8C2  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D87B_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ItemOwner);
    lda_y(cpu, e, DisplayClaim);
    and_imm(cpu, e, 0x001F);
    cmp_dp(cpu, e, wram::CurrentSpriteSlot);
    if (!branch(cpu, e, !cpu->flag_z)) {  // the touched display: fast blink while it sparkles
        lda_x(cpu, e, DisplaySparkles);
        if (branch(cpu, e, cpu->flag_z)) goto show;
        dec_x(cpu, e, DisplayBlinkCounter);
        lda_x(cpu, e, DisplayBlinkCounter);
        and_imm(cpu, e, 0x0002);
        if (branch(cpu, e, !cpu->flag_z)) goto show;
        branch(cpu, e, true);
        goto hide;
    }
    lda_x(cpu, e, DisplayBlinkEnable);
    if (branch(cpu, e, cpu->flag_z)) goto show;
    lda_y(cpu, e, DisplayPointer);
    cmp_x(cpu, e, ItemNumber);
    if (branch(cpu, e, !cpu->flag_z)) goto show;
    dec_x(cpu, e, DisplayBlinkCounter);
    lda_x(cpu, e, DisplayBlinkCounter);
    and_imm(cpu, e, 0x000F);
    cmp_imm(cpu, e, 0x0006);
    if (branch(cpu, e, cpu->flag_c)) goto show;
hide:
    lda_x(cpu, e, wram::SpriteFrame);
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    sta_x(cpu, e, DisplaySavedFrame);
    stz_x(cpu, e, wram::SpriteFrame);
    MG_RTS();
show:
    KIT_JMP(lbl::CODE_B6D8CD, e);
}

} // namespace CODE_B6D87B_ns

int CODE_B6D87B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D87B_M0X0", 0xB6D87B, CODE_B6D87B_ns::body); }
