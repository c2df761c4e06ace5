// Reward display (JSR, A = an item code, the zero flag from its load): nothing for 0. Otherwise an
// item display of the init script $B5:F4AF is spawned (CODE_B5804C, carry not tested), sound $31
// is requested (Sound_QueueSFX_Far), the display's ItemCode = the code and CODE_B6D466 sets its
// frame; codes 5-7 also start it in state $0B with the controller's $0EF1 and $0F8D and, in
// its $14F9, the controller's MinigameTimer. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D023) fixes their
// length.
//
// precision: effect
//
//   $B6:CFDE  F0 42        BEQ $D022
//   $B6:CFE0  48           PHA
//   $B6:CFE1  A0 AF F4     LDY #$F4AF
//   $B6:CFE4  22 4C 80 B5  JSL $B5:804C
//   $B6:CFE8  A9 31 00     LDA #$0031
//   $B6:CFEB  22 09 FB BF  JSL $BF:FB09
//   $B6:CFEF  A6 86        LDX $86
//   $B6:CFF1  68           PLA
//   $B6:CFF2  9D C5 14     STA $14C5,X
//   $B6:CFF5  C9 05 00     CMP #$0005
//   $B6:CFF8  90 25        BCC $D01F
//   $B6:CFFA  C9 08 00     CMP #$0008
//   $B6:CFFD  B0 20        BCS $D01F
//   $B6:CFFF  20 66 D4     JSR $D466
//   $B6:D002  A6 86        LDX $86
//   $B6:D004  A9 0B 00     LDA #$000B
//   $B6:D007  9D 29 10     STA $1029,X
//   $B6:D00A  A4 82        LDY $82
//   $B6:D00C  B9 F1 0E     LDA $0EF1,Y
//   $B6:D00F  9D F1 0E     STA $0EF1,X
//   $B6:D012  B9 8D 0F     LDA $0F8D,Y
//   $B6:D015  9D 8D 0F     STA $0F8D,X
//   $B6:D018  B9 05 11     LDA $1105,Y
//   $B6:D01B  9D F9 14     STA $14F9,X
//   $B6:D01E  60           RTS
//   $B6:D01F  20 66 D4     JSR $D466
//   $B6:D022  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"

namespace CODE_B6CFDE_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    pha(cpu, e);
    ldy_imm(cpu, e, 0xF4AF);
    MG_JSL(lbl::CODE_B5804C);
    lda_imm(cpu, e, 0x0031);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    pla(cpu, e);
    sta_x(cpu, e, ItemCode);
    cmp_imm(cpu, e, 0x0005);
    if (branch(cpu, e, !cpu->flag_c)) goto plain;
    cmp_imm(cpu, e, 0x0008);
    if (branch(cpu, e, cpu->flag_c)) goto plain;
    MG_JSR(lbl::CODE_B6D466);
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    lda_imm(cpu, e, 0x000B);
    sta_x(cpu, e, wram::SpriteState);
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_y(cpu, e, wram::SpriteYSpeed);
    sta_x(cpu, e, wram::SpriteYSpeed);
    lda_y(cpu, e, wram::SpriteYTargetSpeed);
    sta_x(cpu, e, wram::SpriteYTargetSpeed);
    lda_y(cpu, e, MinigameTimer);
    sta_x(cpu, e, SavedItemFrame);
    MG_RTS();
plain:
    MG_JSR(lbl::CODE_B6D466);
    MG_RTS();
}

} // namespace CODE_B6CFDE_ns

int CODE_B6CFDE_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CFDE_M0X0", 0xB6CFDE, CODE_B6CFDE_ns::body); }
