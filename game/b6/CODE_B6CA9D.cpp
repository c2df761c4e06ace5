// Three-child match of sub-controller A: clears DP $4C (matches), $4E (settled) and $50 (last
// value), runs CODE_B6CAC8 for ChildLink3, ChildLink2 and ChildLink1; with fewer than two settled
// it returns; otherwise the match count + 1 is compared with the settled count: a difference
// continues in the failure step CODE_B6CB3E, three settled in the success step CODE_B6CB2F, else
// RTL (the third child is awaited).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CAC8) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CA9D  64 4C        STZ $4C
//   $B6:CA9F  64 4E        STZ $4E
//   $B6:CAA1  64 50        STZ $50
//   $B6:CAA3  BE 5D 14     LDX $145D,Y
//   $B6:CAA6  20 C8 CA     JSR $CAC8
//   $B6:CAA9  BE E9 13     LDX $13E9,Y
//   $B6:CAAC  20 C8 CA     JSR $CAC8
//   $B6:CAAF  BE 75 13     LDX $1375,Y
//   $B6:CAB2  20 C8 CA     JSR $CAC8
//   $B6:CAB5  A5 4E        LDA $4E
//   $B6:CAB7  C9 02 00     CMP #$0002
//   $B6:CABA  90 0B        BCC $CAC7
//   $B6:CABC  E6 4C        INC $4C
//   $B6:CABE  C5 4C        CMP $4C
//   $B6:CAC0  D0 7C        BNE $CB3E
//   $B6:CAC2  C9 03 00     CMP #$0003
//   $B6:CAC5  F0 68        BEQ $CB2F
//   $B6:CAC7  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CA9D_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    stz_dp(cpu, e, MatchCount);
    stz_dp(cpu, e, SettledCount);
    stz_dp(cpu, e, LastValue);
    ldx_y(cpu, e, ChildLink3);
    MG_JSR(lbl::CODE_B6CAC8);
    ldx_y(cpu, e, ChildLink2);
    MG_JSR(lbl::CODE_B6CAC8);
    ldx_y(cpu, e, ChildLink1);
    MG_JSR(lbl::CODE_B6CAC8);
    lda_dp(cpu, e, SettledCount);
    cmp_imm(cpu, e, 0x0002);
    if (branch(cpu, e, !cpu->flag_c)) MG_RTL();
    inc_dp(cpu, e, MatchCount);
    cmp_dp(cpu, e, MatchCount);
    if (branch(cpu, e, !cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB3E, e);
    cmp_imm(cpu, e, 0x0003);
    if (branch(cpu, e, cpu->flag_z)) KIT_JMP(lbl::CODE_B6CB2F, e);
    MG_RTL();
}

} // namespace CODE_B6CA9D_ns

int CODE_B6CA9D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CA9D_M0X0", 0xB6CA9D, CODE_B6CA9D_ns::body); }
