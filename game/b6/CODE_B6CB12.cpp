// Per-child step of the four-child order (X = the child, A = its position number): A is compared
// with the child's ItemCode; a settled child (state 2) adds 1 to DP $4E and, when the two were
// equal, 1 to DP $4C; a child in any other state changes neither. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:CB2F) exactly, which fixes their length but not the choice of instructions.
//
// precision: effect
//
//   $B6:CB12  DD C5 14     CMP $14C5,X
//   $B6:CB15  D0 0D        BNE $CB24
//   $B6:CB17  BD 29 10     LDA $1029,X
//   $B6:CB1A  C9 02 00     CMP #$0002
//   $B6:CB1D  D0 0F        BNE $CB2E
//   $B6:CB1F  E6 4C        INC $4C
//   $B6:CB21  E6 4E        INC $4E
//   $B6:CB23  60           RTS
//   $B6:CB24  BD 29 10     LDA $1029,X
//   $B6:CB27  C9 02 00     CMP #$0002
//   $B6:CB2A  D0 02        BNE $CB2E
//   $B6:CB2C  E6 4E        INC $4E
//   $B6:CB2E  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CB12_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    cmp_x(cpu, e, ItemCode);
    const bool in_position = !branch(cpu, e, !cpu->flag_z);
    lda_x(cpu, e, wram::SpriteState);
    cmp_imm(cpu, e, kSettled);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTS();
    if (in_position) inc_dp(cpu, e, MatchCount);
    inc_dp(cpu, e, SettledCount);
    MG_RTS();
}

} // namespace CODE_B6CB12_ns

int CODE_B6CB12_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CB12_M0X0", 0xB6CB12, CODE_B6CB12_ns::body); }
