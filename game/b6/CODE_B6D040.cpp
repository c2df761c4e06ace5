// Respawn lanes and completion wait (Y = the controller). Lane A (child ChildLink2, script
// ChildLink4, countdown MinigameParam, CODE_B6D24E) and then lane B (child ChildLink3, script
// ChildLink5, countdown MinigameItemList, CODE_B6D261): a lane whose child is gone (CODE_B6D0C9)
// reloads a countdown of 0 from MinigameRespawnDelay, counts it down and at 0 spawns; a new child
// in the other lane's recorded slot clears that link (the comparison keeps the spawn's carry); a
// failed spawn sets the countdown back to 1, a successful one adds the effect and the sound
// (CODE_B6D0D7). Then the completion wait of CODE_B6D023. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D0C9) fixes their
// length.
//
// precision: effect
//
//   $B6:D040  BB           TYX
//   $B6:D041  BC E9 13     LDY $13E9,X
//   $B6:D044  20 C9 D0     JSR $D0C9
//   $B6:D047  90 2C        BCC $D075
//   $B6:D049  BD F9 14     LDA $14F9,X
//   $B6:D04C  D0 06        BNE $D054
//   $B6:D04E  BD 31 16     LDA $1631,X
//   $B6:D051  9D F9 14     STA $14F9,X
//   $B6:D054  DE F9 14     DEC $14F9,X
//   $B6:D057  D0 1C        BNE $D075
//   $B6:D059  BC 91 14     LDY $1491,X
//   $B6:D05C  20 4E D2     JSR $D24E
//   $B6:D05F  08           PHP
//   $B6:D060  A5 86        LDA $86
//   $B6:D062  DD 5D 14     CMP $145D,X
//   $B6:D065  D0 03        BNE $D06A
//   $B6:D067  9E 5D 14     STZ $145D,X
//   $B6:D06A  28           PLP
//   $B6:D06B  B0 05        BCS $D072
//   $B6:D06D  20 D7 D0     JSR $D0D7
//   $B6:D070  80 03        BRA $D075
//   $B6:D072  FE F9 14     INC $14F9,X
//   $B6:D075  A6 82        LDX $82
//   $B6:D077  BC 5D 14     LDY $145D,X
//   $B6:D07A  20 C9 D0     JSR $D0C9
//   $B6:D07D  90 2C        BCC $D0AB
//   $B6:D07F  BD D1 10     LDA $10D1,X
//   $B6:D082  D0 06        BNE $D08A
//   $B6:D084  BD 31 16     LDA $1631,X
//   $B6:D087  9D D1 10     STA $10D1,X
//   $B6:D08A  DE D1 10     DEC $10D1,X
//   $B6:D08D  D0 1C        BNE $D0AB
//   $B6:D08F  BC C5 14     LDY $14C5,X
//   $B6:D092  20 61 D2     JSR $D261
//   $B6:D095  08           PHP
//   $B6:D096  A5 86        LDA $86
//   $B6:D098  DD E9 13     CMP $13E9,X
//   $B6:D09B  D0 03        BNE $D0A0
//   $B6:D09D  9E E9 13     STZ $13E9,X
//   $B6:D0A0  28           PLP
//   $B6:D0A1  B0 05        BCS $D0A8
//   $B6:D0A3  20 D7 D0     JSR $D0D7
//   $B6:D0A6  80 03        BRA $D0AB
//   $B6:D0A8  FE D1 10     INC $10D1,X
//   $B6:D0AB  A6 82        LDX $82
//   $B6:D0AD  BC 75 13     LDY $1375,X
//   $B6:D0B0  B9 29 10     LDA $1029,Y
//   $B6:D0B3  C9 04 00     CMP #$0004
//   $B6:D0B6  D0 10        BNE $D0C8
//   $B6:D0B8  FE 29 10     INC $1029,X
//   $B6:D0BB  20 B6 E7     JSR $E7B6
//   $B6:D0BE  A6 82        LDX $82
//   $B6:D0C0  A5 86        LDA $86
//   $B6:D0C2  9D 75 13     STA $1375,X
//   $B6:D0C5  9E E9 13     STZ $13E9,X
//   $B6:D0C8  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D040_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    // Lane A.
    ldy_x(cpu, e, ChildLink2);
    MG_JSR(lbl::CODE_B6D0C9);
    if (branch(cpu, e, !cpu->flag_c)) goto lane_b;
    lda_x(cpu, e, MinigameParam);
    if (!branch(cpu, e, !cpu->flag_z)) {
        lda_x(cpu, e, MinigameRespawnDelay);
        sta_x(cpu, e, MinigameParam);
    }
    dec_x(cpu, e, MinigameParam);
    if (branch(cpu, e, !cpu->flag_z)) goto lane_b;
    ldy_x(cpu, e, ChildLink4);
    MG_JSR(lbl::CODE_B6D24E);
    php(cpu, e);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    cmp_x(cpu, e, ChildLink3);
    if (!branch(cpu, e, !cpu->flag_z)) stz_x(cpu, e, ChildLink3);
    plp(cpu, e);
    if (branch(cpu, e, cpu->flag_c)) {
        inc_x(cpu, e, MinigameParam);
    } else {
        MG_JSR(lbl::CODE_B6D0D7);
        branch(cpu, e, true);
    }
lane_b:
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ChildLink3);
    MG_JSR(lbl::CODE_B6D0C9);
    if (branch(cpu, e, !cpu->flag_c)) goto check;
    lda_x(cpu, e, MinigameItemList);
    if (!branch(cpu, e, !cpu->flag_z)) {
        lda_x(cpu, e, MinigameRespawnDelay);
        sta_x(cpu, e, MinigameItemList);
    }
    dec_x(cpu, e, MinigameItemList);
    if (branch(cpu, e, !cpu->flag_z)) goto check;
    ldy_x(cpu, e, ChildLink5);
    MG_JSR(lbl::CODE_B6D261);
    php(cpu, e);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    cmp_x(cpu, e, ChildLink2);
    if (!branch(cpu, e, !cpu->flag_z)) stz_x(cpu, e, ChildLink2);
    plp(cpu, e);
    if (branch(cpu, e, cpu->flag_c)) {
        inc_x(cpu, e, MinigameItemList);
    } else {
        MG_JSR(lbl::CODE_B6D0D7);
        branch(cpu, e, true);
    }
check:
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ChildLink1);
    lda_y(cpu, e, wram::SpriteState);
    cmp_imm(cpu, e, 0x0004);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
    inc_x(cpu, e, MinigameState);
    MG_JSR(lbl::CODE_B6E7B6);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    MG_RTL();
}

} // namespace CODE_B6D040_ns

int CODE_B6D040_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D040_M0X0", 0xB6D040, CODE_B6D040_ns::body); }
