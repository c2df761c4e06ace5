// Reward state of the item-order game: the message and its argument are withdrawn; on a run that
// found the argument 0, the $B5:F6C9 object is spawned (CODE_B5802F) and the reward word
// MinigameRewardWord decides. 0-$7FFF: the item code is shown (CODE_B6CFDE), MinigameState + 1,
// ChildLink1 = SpawnedSpriteSlot, ChildLink2 = 0. Negative (the init script of a reward sprite):
// MinigameRewardItem is shown, ChildLink1 = SpawnedSpriteSlot, ChildLink3 = the reward word,
// MinigamePhase = 3. RTL. No spawn's carry is tested.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:CFC1) fixes their
// length; the early return as a branch over an RTL is a guess that fills it.
//
// precision: effect
//
//   $B6:CF7B  A6 82        LDX $82
//   $B6:CF7D  9E C5 14     STZ $14C5,X
//   $B6:CF80  BD F9 14     LDA $14F9,X
//   $B6:CF83  9E F9 14     STZ $14F9,X
//   $B6:CF86  F0 01        BEQ $CF89
//   $B6:CF88  6B           RTL
//   $B6:CF89  A0 C9 F6     LDY #$F6C9
//   $B6:CF8C  22 2F 80 B5  JSL $B5:802F
//   $B6:CF90  A6 82        LDX $82
//   $B6:CF92  BD 0D 13     LDA $130D,X
//   $B6:CF95  30 11        BMI $CFA8
//   $B6:CF97  20 DE CF     JSR $CFDE
//   $B6:CF9A  A5 86        LDA $86
//   $B6:CF9C  A6 82        LDX $82
//   $B6:CF9E  FE 29 10     INC $1029,X
//   $B6:CFA1  9D 75 13     STA $1375,X
//   $B6:CFA4  9E E9 13     STZ $13E9,X
//   $B6:CFA7  6B           RTL
//   $B6:CFA8  48           PHA
//   $B6:CFA9  BD 41 13     LDA $1341,X
//   $B6:CFAC  20 DE CF     JSR $CFDE
//   $B6:CFAF  A5 86        LDA $86
//   $B6:CFB1  A6 82        LDX $82
//   $B6:CFB3  9D 75 13     STA $1375,X
//   $B6:CFB6  68           PLA
//   $B6:CFB7  9D 5D 14     STA $145D,X
//   $B6:CFBA  A9 03 00     LDA #$0003
//   $B6:CFBD  9D 61 15     STA $1561,X
//   $B6:CFC0  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CF7B_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    stz_x(cpu, e, MinigameMessage);
    lda_x(cpu, e, MinigameParam);
    stz_x(cpu, e, MinigameParam);
    if (!branch(cpu, e, cpu->flag_z)) MG_RTL();
    ldy_imm(cpu, e, 0xF6C9);
    MG_JSL(lbl::CODE_B5802F);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, MinigameRewardWord);
    if (branch(cpu, e, cpu->flag_n)) goto reward;
    MG_JSR(lbl::CODE_B6CFDE);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    inc_x(cpu, e, MinigameState);
    sta_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    MG_RTL();
reward:
    pha(cpu, e);
    lda_x(cpu, e, MinigameRewardItem);
    MG_JSR(lbl::CODE_B6CFDE);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    pla(cpu, e);
    sta_x(cpu, e, ChildLink3);
    lda_imm(cpu, e, 0x0003);
    sta_x(cpu, e, MinigamePhase);
    MG_RTL();
}

} // namespace CODE_B6CF7B_ns

int CODE_B6CF7B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CF7B_M0X0", 0xB6CF7B, CODE_B6CF7B_ns::body); }
