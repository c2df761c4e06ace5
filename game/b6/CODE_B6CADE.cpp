// Four-child order of sub-controller A: clears DP $4C and $4E and runs CODE_B6CB12 for ChildLink4
// with A = 4, ChildLink3 with 3, ChildLink2 with 2 and ChildLink1 with 1; when the settled count
// differs from the in-position count it continues in the failure step CODE_B6CB3E, with four
// settled in the success step CODE_B6CB2F, else RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB12) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CADE  64 4C        STZ $4C
//   $B6:CAE0  64 4E        STZ $4E
//   $B6:CAE2  BE 91 14     LDX $1491,Y
//   $B6:CAE5  A9 04 00     LDA #$0004
//   $B6:CAE8  20 12 CB     JSR $CB12
//   $B6:CAEB  BE 5D 14     LDX $145D,Y
//   $B6:CAEE  A9 03 00     LDA #$0003
//   $B6:CAF1  20 12 CB     JSR $CB12
//   $B6:CAF4  BE E9 13     LDX $13E9,Y
//   $B6:CAF7  A9 02 00     LDA #$0002
//   $B6:CAFA  20 12 CB     JSR $CB12
//   $B6:CAFD  BE 75 13     LDX $1375,Y
//   $B6:CB00  A9 01 00     LDA #$0001
//   $B6:CB03  20 12 CB     JSR $CB12
//   $B6:CB06  A5 4E        LDA $4E
//   $B6:CB08  C5 4C        CMP $4C
//   $B6:CB0A  D0 32        BNE $CB3E
//   $B6:CB0C  C9 04 00     CMP #$0004
//   $B6:CB0F  F0 1E        BEQ $CB2F
//   $B6:CB11  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CADE_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    stz_dp(cpu, e, MatchCount);
    stz_dp(cpu, e, SettledCount);
    ldx_y(cpu, e, ChildLink4);
    lda_imm(cpu, e, 0x0004);
    MG_JSR(lbl::CODE_B6CB12);
    ldx_y(cpu, e, ChildLink3);
    lda_imm(cpu, e, 0x0003);
    MG_JSR(lbl::CODE_B6CB12);
    ldx_y(cpu, e, ChildLink2);
    lda_imm(cpu, e, 0x0002);
    MG_JSR(lbl::CODE_B6CB12);
    ldx_y(cpu, e, ChildLink1);
    lda_imm(cpu, e, 0x0001);
    MG_JSR(lbl::CODE_B6CB12);
    lda_dp(cpu, e, SettledCount);
    cmp_dp(cpu, e, MatchCount);
    if (branch(cpu, e, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB3E, e);
    cmp_imm(cpu, e, 0x0004);
    if (branch(cpu, e, cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB2F, e);
    MG_RTL();
}

} // namespace CODE_B6CADE_ns

int CODE_B6CADE_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CADE_M0X0", 0xB6CADE, CODE_B6CADE_ns::body); }
