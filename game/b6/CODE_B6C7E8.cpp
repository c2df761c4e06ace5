// Row set-up of the minigame controller: DP $4C = the row count (low byte of MinigameParam), DP
// $4E = the x step (its high byte), DP $50 = 0, DP $52 = the controller's $0F25; clears
// ChildLink4, ChildLink3 and ChildLink2; then for ChildLink1 to ChildLink4 in turn spawns a row
// child from the init script at $11D5,X and runs the child set-up CODE_B6C84B, leaving the loop
// when it returns with the zero flag set (the count has run out); at most four. Then ChildLink5
// 1, MinigameParam 9, MinigameState 0, MinigameKind 2, MinigamePhase 0; RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C84B) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:C7E8  A6 82        LDX $82
//   $B6:C7EA  BD F9 14     LDA $14F9,X
//   $B6:C7ED  29 FF 00     AND #$00FF
//   $B6:C7F0  85 4C        STA $4C
//   $B6:C7F2  5D F9 14     EOR $14F9,X
//   $B6:C7F5  EB           XBA
//   $B6:C7F6  85 4E        STA $4E
//   $B6:C7F8  64 50        STZ $50
//   $B6:C7FA  BD 25 0F     LDA $0F25,X
//   $B6:C7FD  85 52        STA $52
//   $B6:C7FF  9E 91 14     STZ $1491,X
//   $B6:C802  9E 5D 14     STZ $145D,X
//   $B6:C805  9E E9 13     STZ $13E9,X
//   $B6:C808  BC D5 11     LDY $11D5,X
//   $B6:C80B  20 3B D2     JSR $D23B
//   $B6:C80E  20 4B C8     JSR $C84B
//   $B6:C811  F0 1F        BEQ $C832
//   $B6:C813  BC D5 11     LDY $11D5,X
//   $B6:C816  20 4E D2     JSR $D24E
//   $B6:C819  20 4B C8     JSR $C84B
//   $B6:C81C  F0 14        BEQ $C832
//   $B6:C81E  BC D5 11     LDY $11D5,X
//   $B6:C821  20 61 D2     JSR $D261
//   $B6:C824  20 4B C8     JSR $C84B
//   $B6:C827  F0 09        BEQ $C832
//   $B6:C829  BC D5 11     LDY $11D5,X
//   $B6:C82C  20 74 D2     JSR $D274
//   $B6:C82F  20 4B C8     JSR $C84B
//   $B6:C832  A9 01 00     LDA #$0001
//   $B6:C835  9D C5 14     STA $14C5,X
//   $B6:C838  A9 09 00     LDA #$0009
//   $B6:C83B  9D F9 14     STA $14F9,X
//   $B6:C83E  9E 29 10     STZ $1029,X
//   $B6:C841  A9 02 00     LDA #$0002
//   $B6:C844  9D 2D 15     STA $152D,X
//   $B6:C847  9E 61 15     STZ $1561,X
//   $B6:C84A  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C7E8_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, MinigameParam);
    and_imm(cpu, e, 0x00FF);
    sta_dp(cpu, e, RowLeft);
    eor_x(cpu, e, MinigameParam);              // the high byte alone
    xba(cpu, e);
    sta_dp(cpu, e, RowStep);
    stz_dp(cpu, e, RowOffset);
    lda_x(cpu, e, wram::SpriteXTargetSpeed);
    sta_dp(cpu, e, RowSpeed);
    stz_x(cpu, e, ChildLink4);
    stz_x(cpu, e, ChildLink3);
    stz_x(cpu, e, ChildLink2);
    ldy_x(cpu, e, MinigameRowScript);
    MG_JSR(lbl::CODE_B6D23B);
    MG_JSR(lbl::CODE_B6C84B);
    if (branch(cpu, e, cpu->flag_z)) goto done;
    ldy_x(cpu, e, MinigameRowScript);
    MG_JSR(lbl::CODE_B6D24E);
    MG_JSR(lbl::CODE_B6C84B);
    if (branch(cpu, e, cpu->flag_z)) goto done;
    ldy_x(cpu, e, MinigameRowScript);
    MG_JSR(lbl::CODE_B6D261);
    MG_JSR(lbl::CODE_B6C84B);
    if (branch(cpu, e, cpu->flag_z)) goto done;
    ldy_x(cpu, e, MinigameRowScript);
    MG_JSR(lbl::CODE_B6D274);
    MG_JSR(lbl::CODE_B6C84B);
done:
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, ChildLink5);
    lda_imm(cpu, e, 0x0009);
    sta_x(cpu, e, MinigameParam);
    stz_x(cpu, e, MinigameState);
    lda_imm(cpu, e, 0x0002);
    sta_x(cpu, e, MinigameKind);
    stz_x(cpu, e, MinigamePhase);
    MG_RTL();
}

} // namespace CODE_B6C7E8_ns

int CODE_B6C7E8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C7E8_M0X0", 0xB6C7E8, CODE_B6C7E8_ns::body); }
