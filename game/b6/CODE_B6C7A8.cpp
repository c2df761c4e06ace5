// Item set-up of the minigame controller: the four children of the four-child set-up, then the
// item display $B5:F473 as ChildLink5; its ItemCode = MinigameParam (the item code) and
// CODE_B6D466 sets its frame, y and palette (X = the display, A = the code); then X = DP $82 and
// MinigameState 0, MinigameKind 1, MinigamePhase 0, MinigameResult 0, MinigamePick 0 and
// MinigameParam 0; RTL.
//
// When the display's spawn fails (carry set) the item step is left out: nothing is written in the
// name of a slot that holds no display, and no frame is set for it; the stores follow. The
// console's bytes make the item step whatever the carry says (a deliberate departure of the
// translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C7E8) exactly, which fixes their length but not the choice of instructions.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:C7A8  A0 E9 F3     LDY #$F3E9
//   $B6:C7AB  20 3B D2     JSR $D23B
//   $B6:C7AE  A0 FD F3     LDY #$F3FD
//   $B6:C7B1  20 4E D2     JSR $D24E
//   $B6:C7B4  A0 11 F4     LDY #$F411
//   $B6:C7B7  20 61 D2     JSR $D261
//   $B6:C7BA  A0 25 F4     LDY #$F425
//   $B6:C7BD  20 74 D2     JSR $D274
//   $B6:C7C0  A0 73 F4     LDY #$F473
//   $B6:C7C3  20 87 D2     JSR $D287
//   $B6:C7C6  BD F9 14     LDA $14F9,X
//   $B6:C7C9  99 C5 14     STA $14C5,Y
//   $B6:C7CC  BB           TYX
//   $B6:C7CD  20 66 D4     JSR $D466
//   $B6:C7D0  A6 82        LDX $82
//   $B6:C7D2  9E 29 10     STZ $1029,X
//   $B6:C7D5  A9 01 00     LDA #$0001
//   $B6:C7D8  9D 2D 15     STA $152D,X
//   $B6:C7DB  9E 61 15     STZ $1561,X
//   $B6:C7DE  9E 09 12     STZ $1209,X
//   $B6:C7E1  9E C1 0F     STZ $0FC1,X
//   $B6:C7E4  9E F9 14     STZ $14F9,X
//   $B6:C7E7  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C7A8_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_imm(cpu, e, 0xF3E9);
    MG_JSR(lbl::CODE_B6D23B);
    ldy_imm(cpu, e, 0xF3FD);
    MG_JSR(lbl::CODE_B6D24E);
    ldy_imm(cpu, e, 0xF411);
    MG_JSR(lbl::CODE_B6D261);
    ldy_imm(cpu, e, 0xF425);
    MG_JSR(lbl::CODE_B6D274);
    ldy_imm(cpu, e, 0xF473);
    MG_JSR(lbl::CODE_B6D287);
    if (!cpu->flag_c) {                       // the display exists: the item step
        lda_x(cpu, e, MinigameParam);
        sta_y(cpu, e, ItemCode);
        tyx(cpu, e);
        MG_JSR(lbl::CODE_B6D466);
        ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    }
    stz_x(cpu, e, MinigameState);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    stz_x(cpu, e, MinigameResult);
    stz_x(cpu, e, MinigamePick);
    stz_x(cpu, e, MinigameParam);
    MG_RTL();
}

} // namespace CODE_B6C7A8_ns

int CODE_B6C7A8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C7A8_M0X0", 0xB6C7A8, CODE_B6C7A8_ns::body); }
