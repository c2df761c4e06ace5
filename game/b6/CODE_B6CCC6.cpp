// Success outcome of the minigame controller: MinigameState 1; ChildLink4, ChildLink3 and
// ChildLink2 each removed with their item displays (CODE_B6CD51; the words kept). Then the first
// child: with W = MinigameItemSwap, a high byte of 0 or equal to the child's ItemCode word swaps
// in the low byte of W, on the display's ItemCode and the child's, and redraws the display
// (CODE_B6D466, y from the sprite CurrentSpriteSlot names); otherwise no swap. A code of 5-7
// replaces the child: it is removed (CODE_B6CD51 with the zero flag cleared), DP $4C = the
// controller, CurrentSpriteSlot = the freed slot and CODE_B6CD69 spawns the table's sprite as
// ChildLink1 (ChildLink2 0). Any other code releases the display: ChildLink1 = it, ChildLink2 0,
// its state + 1, y speed $0500, x speed 0, and the child alone is freed. Then the five objects of
// CODE_BFD27F and sound $14; RTS with CurrentSpriteSlot at the first child's former slot.
//
// Zero links are guarded: with ChildLink1 = 0 the first child's steps are left out (ChildLink2 =
// 0 is still stored, ChildLink1 stays 0); with only its ItemDisplayLink = 0 the display's writes
// and redraw of the swap and the writes into the released display are left out, and the child's
// own writes, its replacement or its removal stay. The console's bytes address slot offset 0
// there (a deliberate departure of the translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; their length is not fixed by the
// description: they end 1 byte before the next label ($B6:CD51), which stay unlisted.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:CCC6  A6 82        LDX $82
//   $B6:CCC8  A9 01 00     LDA #$0001
//   $B6:CCCB  9D 29 10     STA $1029,X
//   $B6:CCCE  BC 91 14     LDY $1491,X
//   $B6:CCD1  20 51 CD     JSR $CD51
//   $B6:CCD4  BC 5D 14     LDY $145D,X
//   $B6:CCD7  20 51 CD     JSR $CD51
//   $B6:CCDA  BC E9 13     LDY $13E9,X
//   $B6:CCDD  20 51 CD     JSR $CD51
//   $B6:CCE0  BC 75 13     LDY $1375,X
//   $B6:CCE3  BD 35 0C     LDA $0C35,X
//   $B6:CCE6  EB           XBA
//   $B6:CCE7  29 FF 00     AND #$00FF
//   $B6:CCEA  F0 05        BEQ $CCF1
//   $B6:CCEC  D9 C5 14     CMP $14C5,Y
//   $B6:CCEF  D0 16        BNE $CD07
//   $B6:CCF1  BD 35 0C     LDA $0C35,X
//   $B6:CCF4  29 FF 00     AND #$00FF
//   $B6:CCF7  DA           PHX
//   $B6:CCF8  BE E9 13     LDX $13E9,Y
//   $B6:CCFB  9D C5 14     STA $14C5,X
//   $B6:CCFE  99 C5 14     STA $14C5,Y
//   $B6:CD01  5A           PHY
//   $B6:CD02  20 66 D4     JSR $D466
//   $B6:CD05  7A           PLY
//   $B6:CD06  FA           PLX
//   $B6:CD07  B9 C5 14     LDA $14C5,Y
//   $B6:CD0A  C9 05 00     CMP #$0005
//   $B6:CD0D  90 19        BCC $CD28
//   $B6:CD0F  C9 08 00     CMP #$0008
//   $B6:CD12  B0 14        BCS $CD28
//   $B6:CD14  48           PHA
//   $B6:CD15  A9 01 00     LDA #$0001
//   $B6:CD18  20 51 CD     JSR $CD51
//   $B6:CD1B  86 4C        STX $4C
//   $B6:CD1D  BD 75 13     LDA $1375,X
//   $B6:CD20  85 82        STA $82
//   $B6:CD22  68           PLA
//   $B6:CD23  20 69 CD     JSR $CD69
//   $B6:CD26  80 1C        BRA $CD44
//   $B6:CD28  B9 E9 13     LDA $13E9,Y
//   $B6:CD2B  9D 75 13     STA $1375,X
//   $B6:CD2E  9E E9 13     STZ $13E9,X
//   $B6:CD31  AA           TAX
//   $B6:CD32  FE 29 10     INC $1029,X
//   $B6:CD35  A9 00 05     LDA #$0500
//   $B6:CD38  9D F1 0E     STA $0EF1,X
//   $B6:CD3B  9E 89 0E     STZ $0E89,X
//   $B6:CD3E  84 82        STY $82
//   $B6:CD40  22 76 F4 BD  JSL $BD:F476
//   $B6:CD44  22 7F D2 BF  JSL $BF:D27F
//   $B6:CD48  A9 14 00     LDA #$0014
//   $B6:CD4B  22 09 FB BF  JSL $BF:FB09
//   $B6:CD4F  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_physics.h"

namespace CODE_B6CCC6_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigameState);
    ldy_x(cpu, e, ChildLink4);
    MG_JSR(lbl::CODE_B6CD51);
    ldy_x(cpu, e, ChildLink3);
    MG_JSR(lbl::CODE_B6CD51);
    ldy_x(cpu, e, ChildLink2);
    MG_JSR(lbl::CODE_B6CD51);
    ldy_x(cpu, e, ChildLink1);
    if (cpu->y == 0) {                        // no first child: nothing of it to settle
        stz_x(cpu, e, ChildLink2);
        goto tail;
    }
    lda_x(cpu, e, MinigameItemSwap);
    xba(cpu, e);
    and_imm(cpu, e, 0x00FF);
    if (!branch(cpu, e, cpu->flag_z)) {
        cmp_y(cpu, e, ItemCode);
        if (branch(cpu, e, !cpu->flag_z)) goto keep;
    }
    lda_x(cpu, e, MinigameItemSwap);
    and_imm(cpu, e, 0x00FF);
    phx(cpu, e);
    ldx_y(cpu, e, ItemDisplayLink);
    if (cpu->x != 0) sta_x(cpu, e, ItemCode);
    sta_y(cpu, e, ItemCode);
    if (cpu->x != 0) {
        phy(cpu, e);
        MG_JSR(lbl::CODE_B6D466);
        ply(cpu, e);
    }
    plx(cpu, e);
keep:
    lda_y(cpu, e, ItemCode);
    cmp_imm(cpu, e, 0x0005);
    if (branch(cpu, e, !cpu->flag_c)) goto release;
    cmp_imm(cpu, e, 0x0008);
    if (branch(cpu, e, cpu->flag_c)) goto release;
    pha(cpu, e);
    lda_imm(cpu, e, 0x0001);
    MG_JSR(lbl::CODE_B6CD51);
    stx_dp(cpu, e, ParentArg);
    lda_x(cpu, e, ChildLink1);
    sta_dp(cpu, e, wram::CurrentSpriteSlot);
    pla(cpu, e);
    MG_JSR(lbl::CODE_B6CD69);
    branch(cpu, e, true);                    // BRA
    goto tail;
release:
    lda_y(cpu, e, ItemDisplayLink);
    sta_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    tax(cpu, e);
    if (cpu->x != 0) {                        // the released display goes its way
        inc_x(cpu, e, wram::SpriteState);
        lda_imm(cpu, e, 0x0500);
        sta_x(cpu, e, wram::SpriteYSpeed);
        stz_x(cpu, e, wram::SpriteXSpeed);
    }
    sty_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_JSL(lbl::Sprite_Despawn);
tail:
    MG_JSL(lbl::CODE_BFD27F);
    lda_imm(cpu, e, 0x0014);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    MG_RTS();
}

} // namespace CODE_B6CCC6_ns

int CODE_B6CCC6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CCC6_M0X0", 0xB6CCC6, CODE_B6CCC6_ns::body); }
