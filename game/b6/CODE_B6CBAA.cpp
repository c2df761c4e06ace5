// Hop step of sub-controller B: MinigameTimer -= 1, and while it is not negative RTL. At an
// expiry it reloads MinigameInterval, which then shrinks by 1 unless that goes below
// MinigameMinInterval (unsigned); MinigameDrawCount -= 1. While that is not negative a hop: DB =
// $B6, the old pick's ItemDisplayLink = 0, then draws (CODE_BFFA4D, AND 6) a table word
// of $B6:CCBA and takes the controller's field it names as the candidate c, again while c equals
// MinigamePick; MinigamePick = c, c's ItemDisplayLink = the item display (ChildLink5), the
// display's x = c's x, sound $21; RTL. Once the count turns negative: the display's frame is
// saved in its $14F9 and cleared (hidden), MinigamePhase + 1, MinigameResult 0, the hero event
// words $1597 and $1599 = 1; RTL.
//
// The redraw has a bound: when none of the four candidate words differs from MinigamePick the
// first draw is taken as it is (the console's loop would never end there). Whenever the console's
// loop ends, the draws and their use of the random state are the same.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; their length is not fixed by the
// description: they end 2 bytes before the next label ($B6:CC20), which stay unlisted.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:CBAA  BB           TYX
//   $B6:CBAB  DE 05 11     DEC $1105,X
//   $B6:CBAE  10 50        BPL $CC00
//   $B6:CBB0  BD 6D 11     LDA $116D,X
//   $B6:CBB3  9D 05 11     STA $1105,X
//   $B6:CBB6  3A           DEC A
//   $B6:CBB7  DD 39 11     CMP $1139,X
//   $B6:CBBA  90 03        BCC $CBBF
//   $B6:CBBC  9D 6D 11     STA $116D,X
//   $B6:CBBF  DE 8D 0B     DEC $0B8D,X
//   $B6:CBC2  30 3D        BMI $CC01
//   $B6:CBC4  4B           PHK
//   $B6:CBC5  AB           PLB
//   $B6:CBC6  BC C1 0F     LDY $0FC1,X
//   $B6:CBC9  F0 06        BEQ $CBD1
//   $B6:CBCB  A9 00 00     LDA #$0000
//   $B6:CBCE  99 E9 13     STA $13E9,Y
//   $B6:CBD1  22 4D FA BF  JSL $BF:FA4D
//   $B6:CBD5  29 06 00     AND #$0006
//   $B6:CBD8  A8           TAY
//   $B6:CBD9  B9 BA CC     LDA $CCBA,Y
//   $B6:CBDC  18           CLC
//   $B6:CBDD  65 82        ADC $82
//   $B6:CBDF  A8           TAY
//   $B6:CBE0  B9 00 00     LDA $0000,Y
//   $B6:CBE3  DD C1 0F     CMP $0FC1,X
//   $B6:CBE6  F0 E9        BEQ $CBD1
//   $B6:CBE8  9D C1 0F     STA $0FC1,X
//   $B6:CBEB  A8           TAY
//   $B6:CBEC  BD C5 14     LDA $14C5,X
//   $B6:CBEF  99 E9 13     STA $13E9,Y
//   $B6:CBF2  AA           TAX
//   $B6:CBF3  B9 19 0B     LDA $0B19,Y
//   $B6:CBF6  9D 19 0B     STA $0B19,X
//   $B6:CBF9  A9 21 00     LDA #$0021
//   $B6:CBFC  22 09 FB BF  JSL $BF:FB09
//   $B6:CC00  6B           RTL
//   $B6:CC01  BC C5 14     LDY $14C5,X
//   $B6:CC04  B9 11 0D     LDA $0D11,Y
//   $B6:CC07  99 F9 14     STA $14F9,Y
//   $B6:CC0A  A9 00 00     LDA #$0000
//   $B6:CC0D  99 11 0D     STA $0D11,Y
//   $B6:CC10  FE 61 15     INC $1561,X
//   $B6:CC13  9D 09 12     STA $1209,X
//   $B6:CC16  1A           INC A
//   $B6:CC17  8D 97 15     STA $1597
//   $B6:CC1A  8D 99 15     STA $1599
//   $B6:CC1D  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CBAA_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, MinigameTimer);
    if (branch(cpu, e, !cpu->flag_n)) MG_RTL();
    lda_x(cpu, e, MinigameInterval);
    sta_x(cpu, e, MinigameTimer);
    dec_a(cpu, e);
    cmp_x(cpu, e, MinigameMinInterval);
    if (!branch(cpu, e, !cpu->flag_c)) sta_x(cpu, e, MinigameInterval);
    dec_x(cpu, e, MinigameDrawCount);
    if (branch(cpu, e, cpu->flag_n)) goto finish;
    phk_plb(cpu, e);
    ldy_x(cpu, e, MinigamePick);
    if (!branch(cpu, e, cpu->flag_z)) {
        lda_imm(cpu, e, 0x0000);
        sta_y(cpu, e, ItemDisplayLink);
    }
    {
        // The bound: is there a candidate word other than the pick?
        const uint16_t slot = kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot));
        const uint16_t pick = kit_rd16(cpu, kit_abs_x(cpu, MinigamePick));
        bool any_other = false;
        for (uint16_t o = 0; o < 8; o += 2) {
            const uint16_t base = kit_rd16(cpu, kit_abs(cpu, static_cast<uint16_t>(0xCCBA + o)));
            if (kit_rd16(cpu, kit_abs(cpu, static_cast<uint16_t>(base + slot))) != pick) any_other = true;
        }
        for (;;) {
            KIT_BLOCK(e, 0);
            MG_JSL(lbl::CODE_BFFA4D);
            and_imm(cpu, e, 0x0006);
            tay(cpu, e);
            lda_y(cpu, e, 0xCCBA);
            clc(cpu, e);
            adc_dp(cpu, e, wram::CurrentSpriteSlot);
            tay(cpu, e);
            lda_y(cpu, e, 0x0000);
            cmp_x(cpu, e, MinigamePick);
            if (!branch(cpu, e, cpu->flag_z && any_other)) break;
        }
    }
    sta_x(cpu, e, MinigamePick);
    tay(cpu, e);
    lda_x(cpu, e, ChildLink5);
    sta_y(cpu, e, ItemDisplayLink);
    tax(cpu, e);
    lda_y(cpu, e, wram::SpriteXPos);
    sta_x(cpu, e, wram::SpriteXPos);
    lda_imm(cpu, e, 0x0021);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    MG_RTL();
finish:
    ldy_x(cpu, e, ChildLink5);
    lda_y(cpu, e, wram::SpriteFrame);
    sta_y(cpu, e, SavedItemFrame);
    lda_imm(cpu, e, 0x0000);
    sta_y(cpu, e, wram::SpriteFrame);
    inc_x(cpu, e, MinigamePhase);
    sta_x(cpu, e, MinigameResult);
    inc_a(cpu, e);
    sta_abs(cpu, e, HeroEvent1);
    sta_abs(cpu, e, HeroEvent2);
    MG_RTL();
}

} // namespace CODE_B6CBAA_ns

int CODE_B6CBAA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CBAA_M0X0", 0xB6CBAA, CODE_B6CBAA_ns::body); }
