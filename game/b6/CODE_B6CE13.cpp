// Release phase (phase 1, Y = the controller): MinigameTimer - 1, a branch into CODE_B6CE00 while
// the result is not negative. On the run it turns negative the controller moves to its release
// point (x + (byte $0DB9 - byte $0DBA, 8-bit) / 2, y + $60), an effect sprite ($B5:F63F,
// CODE_B5802F) is spawned there, and the code in MinigameItemList decides the outcome: codes 5-7
// spawn the template sprite of CODE_B6CD69 (DP $4C = the controller) with sound $31; every other
// code spawns an item sprite ($B5:F463, CODE_B5804C, carry not tested) with ItemCode = the code,
// its frame set by CODE_B6D466, its state + 1, y speed $0500, x speed 0, linked in ChildLink1 with
// ChildLink2 = 0. MinigameState = 1; own RTL at $B6:CE99. The accumulator is 8 bits wide for the
// byte difference only.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the branch into $B6:CE00 and the RTL
// at $B6:CE99 fix their length; the template road storing the state itself and branching to that RTL
// is a guess that fills it.
//
// precision: effect
//
//   $B6:CE13  BB           TYX
//   $B6:CE14  DE 05 11     DEC $1105,X
//   $B6:CE17  10 E7        BPL $CE00
//   $B6:CE19  A9 00 00     LDA #$0000
//   $B6:CE1C  E2 20        SEP #$20
//   $B6:CE1E  BD B9 0D     LDA $0DB9,X
//   $B6:CE21  38           SEC
//   $B6:CE22  FD BA 0D     SBC $0DBA,X
//   $B6:CE25  4A           LSR A
//   $B6:CE26  C2 20        REP #$20
//   $B6:CE28  18           CLC
//   $B6:CE29  7D 19 0B     ADC $0B19,X
//   $B6:CE2C  9D 19 0B     STA $0B19,X
//   $B6:CE2F  BD C1 0B     LDA $0BC1,X
//   $B6:CE32  18           CLC
//   $B6:CE33  69 60 00     ADC #$0060
//   $B6:CE36  9D C1 0B     STA $0BC1,X
//   $B6:CE39  A0 3F F6     LDY #$F63F
//   $B6:CE3C  22 2F 80 B5  JSL $B5:802F
//   $B6:CE40  A6 82        LDX $82
//   $B6:CE42  BD D1 10     LDA $10D1,X
//   $B6:CE45  C9 08 00     CMP #$0008
//   $B6:CE48  B0 1D        BCS $CE67
//   $B6:CE4A  C9 05 00     CMP #$0005
//   $B6:CE4D  90 18        BCC $CE67
//   $B6:CE4F  86 4C        STX $4C
//   $B6:CE51  20 69 CD     JSR $CD69
//   $B6:CE54  86 82        STX $82
//   $B6:CE56  A9 31 00     LDA #$0031
//   $B6:CE59  22 F6 FA BF  JSL $BF:FAF6
//   $B6:CE5D  A6 82        LDX $82
//   $B6:CE5F  A9 01 00     LDA #$0001
//   $B6:CE62  9D 29 10     STA $1029,X
//   $B6:CE65  80 32        BRA $CE99
//   $B6:CE67  A0 63 F4     LDY #$F463
//   $B6:CE6A  22 4C 80 B5  JSL $B5:804C
//   $B6:CE6E  A4 82        LDY $82
//   $B6:CE70  A6 86        LDX $86
//   $B6:CE72  B9 D1 10     LDA $10D1,Y
//   $B6:CE75  9D C5 14     STA $14C5,X
//   $B6:CE78  20 66 D4     JSR $D466
//   $B6:CE7B  A6 86        LDX $86
//   $B6:CE7D  FE 29 10     INC $1029,X
//   $B6:CE80  A9 00 05     LDA #$0500
//   $B6:CE83  9D F1 0E     STA $0EF1,X
//   $B6:CE86  9E 89 0E     STZ $0E89,X
//   $B6:CE89  A6 82        LDX $82
//   $B6:CE8B  A5 86        LDA $86
//   $B6:CE8D  9D 75 13     STA $1375,X
//   $B6:CE90  9E E9 13     STZ $13E9,X
//   $B6:CE93  A9 01 00     LDA #$0001
//   $B6:CE96  9D 29 10     STA $1029,X
//   $B6:CE99  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_physics.h"

namespace CODE_B6CE13_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, MinigameTimer);
    if (branch(cpu, e, !cpu->flag_n)) KIT_JMP(lbl::CODE_B6CE00, e);
    lda_imm(cpu, e, 0x0000);
    sep_m(cpu, e);  // half the byte difference, zero-extended
    lda8_x(cpu, e, wram::SpriteXFraction);
    sec8(cpu, e);
    sbc8_x(cpu, e, wram::SpriteXFraction + 1);
    lsr_a8(cpu, e);
    rep_m(cpu, e);
    clc(cpu, e);
    adc_x(cpu, e, wram::SpriteXPos);
    sta_x(cpu, e, wram::SpriteXPos);
    lda_x(cpu, e, wram::SpriteYPos);
    clc(cpu, e);
    adc_imm(cpu, e, 0x0060);
    sta_x(cpu, e, wram::SpriteYPos);
    ldy_imm(cpu, e, 0xF63F);
    MG_JSL(lbl::CODE_B5802F);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, MinigameItemList);
    cmp_imm(cpu, e, 0x0008);
    if (branch(cpu, e, cpu->flag_c)) goto item;
    cmp_imm(cpu, e, 0x0005);
    if (branch(cpu, e, !cpu->flag_c)) goto item;
    stx_dp(cpu, e, ParentArg);  // codes 5-7: the template sprite
    MG_JSR(lbl::CODE_B6CD69);
    stx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0x0031);
    MG_JSL(lbl::Sound_QueueSFX_Alt_Far);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigameState);
    branch(cpu, e, true);
    MG_RTL();
item:
    ldy_imm(cpu, e, 0xF463);
    MG_JSL(lbl::CODE_B5804C);
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    lda_y(cpu, e, MinigameItemList);
    sta_x(cpu, e, ItemCode);
    MG_JSR(lbl::CODE_B6D466);
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    inc_x(cpu, e, wram::SpriteState);
    lda_imm(cpu, e, 0x0500);
    sta_x(cpu, e, wram::SpriteYSpeed);
    stz_x(cpu, e, wram::SpriteXSpeed);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_dp(cpu, e, wram::SpawnedSpriteSlot);
    sta_x(cpu, e, ChildLink1);
    stz_x(cpu, e, ChildLink2);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, MinigameState);
    MG_RTL();
}

} // namespace CODE_B6CE13_ns

int CODE_B6CE13_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CE13_M0X0", 0xB6CE13, CODE_B6CE13_ns::body); }
