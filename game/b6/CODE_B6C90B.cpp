// Per-item step of the phased item spawner (A = the list entry, kept on the stack): spawns the
// item from the init script in ChildLink1 (CODE_B5804C); the item's $11D5 = the controller, its
// phase $13E9 = the controller's ChildLink2, which then advances by ChildLink3; its $0F8D =
// ChildLink4, $1491 = 0, y speed $0080, $0F25 = the controller's; its group $1209 = the entry's
// high byte g, and DP $4E = g when g is below $80 and not below DP $4E; its $0DED = 0 and
// ItemCode = the entry's low byte; then on into CODE_B6D466 (frame, y, palette), whose RTS
// returns to the spawner's loop.
//
// When the spawn fails (carry set) no field of the slot SpawnedSpriteSlot names is written and
// the display routine is not entered: the controller's phase and the group count still advance,
// the entry is pulled and the step returns. The console's bytes write the item's fields whatever
// the carry says (a deliberate departure of the translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C960) exactly, which fixes their length but not the choice of instructions.
//
// Kept in effect form: the departure above cannot be said as mends of the listing. The step
// ends in JMP $D466 with no return of its own, so no listed instruction lets a failed spawn
// return without entering CODE_B6D466; and the CLC at $B6:C923 clears the spawn's carry before
// most of the stores that are left out.
//
// precision: effect
//
//   $B6:C90B  48           PHA
//   $B6:C90C  A6 82        LDX $82
//   $B6:C90E  BC 75 13     LDY $1375,X
//   $B6:C911  22 4C 80 B5  JSL $B5:804C
//   $B6:C915  A4 82        LDY $82
//   $B6:C917  A6 86        LDX $86
//   $B6:C919  98           TYA
//   $B6:C91A  9D D5 11     STA $11D5,X
//   $B6:C91D  B9 E9 13     LDA $13E9,Y
//   $B6:C920  9D E9 13     STA $13E9,X
//   $B6:C923  18           CLC
//   $B6:C924  79 5D 14     ADC $145D,Y
//   $B6:C927  99 E9 13     STA $13E9,Y
//   $B6:C92A  B9 91 14     LDA $1491,Y
//   $B6:C92D  9D 8D 0F     STA $0F8D,X
//   $B6:C930  9E 91 14     STZ $1491,X
//   $B6:C933  A9 80 00     LDA #$0080
//   $B6:C936  9D F1 0E     STA $0EF1,X
//   $B6:C939  B9 25 0F     LDA $0F25,Y
//   $B6:C93C  9D 25 0F     STA $0F25,X
//   $B6:C93F  68           PLA
//   $B6:C940  48           PHA
//   $B6:C941  EB           XBA
//   $B6:C942  29 FF 00     AND #$00FF
//   $B6:C945  9D 09 12     STA $1209,X
//   $B6:C948  C9 80 00     CMP #$0080
//   $B6:C94B  B0 06        BCS $C953
//   $B6:C94D  C5 4E        CMP $4E
//   $B6:C94F  90 02        BCC $C953
//   $B6:C951  85 4E        STA $4E
//   $B6:C953  9E ED 0D     STZ $0DED,X
//   $B6:C956  68           PLA
//   $B6:C957  29 FF 00     AND #$00FF
//   $B6:C95A  9D C5 14     STA $14C5,X
//   $B6:C95D  4C 66 D4     JMP $D466
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"

namespace CODE_B6C90B_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    pha(cpu, e);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ChildLink1);
    MG_JSL(lbl::CODE_B5804C);
    const bool made = !cpu->flag_c;
    auto st = [&](uint16_t a) { if (made) sta_x(cpu, e, a); else op(cpu, e, 0x9D); };
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    tya(cpu, e);
    st(ItemOwner);
    lda_y(cpu, e, ChildLink2);
    st(ItemPhase);
    clc(cpu, e);
    adc_y(cpu, e, ChildLink3);
    sta_y(cpu, e, ChildLink2);
    lda_y(cpu, e, ChildLink4);
    st(wram::SpriteYTargetSpeed);
    if (made) stz_x(cpu, e, ChildLink4);
    lda_imm(cpu, e, 0x0080);
    st(wram::SpriteYSpeed);
    lda_y(cpu, e, wram::SpriteXTargetSpeed);
    st(wram::SpriteXTargetSpeed);
    pla(cpu, e);
    pha(cpu, e);
    xba(cpu, e);
    and_imm(cpu, e, 0x00FF);
    st(ItemGroup);
    cmp_imm(cpu, e, 0x0080);
    if (!branch(cpu, e, cpu->flag_c)) {
        cmp_dp(cpu, e, GroupMax);
        if (!branch(cpu, e, !cpu->flag_c)) sta_dp(cpu, e, GroupMax);
    }
    if (made) stz_x(cpu, e, wram::SpritePartnerSlot);
    pla(cpu, e);
    and_imm(cpu, e, 0x00FF);
    st(ItemCode);
    if (!made) MG_RTS();
    MG_JMP(lbl::CODE_B6D466);
}

} // namespace CODE_B6C90B_ns

int CODE_B6C90B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C90B_M0X0", 0xB6C90B, CODE_B6C90B_ns::body); }
