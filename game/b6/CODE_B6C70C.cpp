// Watch state of the minigame controller: turns the condition of the first child into a request
// to the hero's state routines. With ChildLink1 = 0 it stores 2 in HeroStateRequest; with a
// negative link, a free first slot (type 0) or a type-$45 child in state 2 or 3 it stores 1; any
// other child (another type, or a type-$45 child in another state) leaves the request alone. RTL;
// the state word is never changed.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; their length is not fixed by the
// description: they end 6 bytes before the next label ($B6:C73F), which stay unlisted.
//
// precision: effect
//
//   $B6:C70C  A6 82        LDX $82
//   $B6:C70E  BC 75 13     LDY $1375,X
//   $B6:C711  F0 19        BEQ $C72C
//   $B6:C713  30 17        BMI $C72C
//   $B6:C715  B9 45 0D     LDA $0D45,Y
//   $B6:C718  F0 12        BEQ $C72C
//   $B6:C71A  C9 45 00     CMP #$0045
//   $B6:C71D  D0 19        BNE $C738
//   $B6:C71F  B9 29 10     LDA $1029,Y
//   $B6:C722  C9 02 00     CMP #$0002
//   $B6:C725  F0 05        BEQ $C72C
//   $B6:C727  C9 03 00     CMP #$0003
//   $B6:C72A  D0 0C        BNE $C738
//   $B6:C72C  A9 02 00     LDA #$0002
//   $B6:C72F  BC 75 13     LDY $1375,X
//   $B6:C732  F0 01        BEQ $C735
//   $B6:C734  3A           DEC A
//   $B6:C735  8D 2B 1E     STA $1E2B
//   $B6:C738  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C70C_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ChildLink1);
    if (!branch(cpu, e, cpu->flag_z) && !branch(cpu, e, cpu->flag_n)) {
        lda_y(cpu, e, wram::SpriteType);
        if (!branch(cpu, e, cpu->flag_z)) {
            cmp_imm(cpu, e, 0x0045);
            if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
            lda_y(cpu, e, wram::SpriteState);
            cmp_imm(cpu, e, 0x0002);
            if (!branch(cpu, e, cpu->flag_z)) {
                cmp_imm(cpu, e, 0x0003);
                if (branch(cpu, e, !cpu->flag_z)) MG_RTL();
            }
        }
    }
    lda_imm(cpu, e, 0x0002);
    ldy_x(cpu, e, ChildLink1);
    if (!branch(cpu, e, cpu->flag_z)) dec_a(cpu, e);
    sta_abs(cpu, e, HeroStateRequest);
    MG_RTL();
}

} // namespace CODE_B6C70C_ns

int CODE_B6C70C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C70C_M0X0", 0xB6C70C, CODE_B6C70C_ns::body); }
