// Lane child test (JSR, Y = a lane link, the zero flag from its load): carry clear when slot Y
// holds a sprite of type $0024, carry set when the link is 0 or the slot holds anything else. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D0D7) fixes their
// length.
//
// precision: effect
//
//   $B6:D0C9  F0 0A        BEQ $D0D5
//   $B6:D0CB  B9 45 0D     LDA $0D45,Y
//   $B6:D0CE  C9 24 00     CMP #$0024
//   $B6:D0D1  D0 02        BNE $D0D5
//   $B6:D0D3  18           CLC
//   $B6:D0D4  60           RTS
//   $B6:D0D5  38           SEC
//   $B6:D0D6  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D0C9_ns {

using namespace minigame_ii;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (branch(cpu, e, cpu->flag_z)) goto none;
    lda_y(cpu, e, wram::SpriteType);
    cmp_imm(cpu, e, 0x0024);
    if (branch(cpu, e, !cpu->flag_z)) goto none;
    clc(cpu, e);
    MG_RTS();
none:
    sec(cpu, e);
    MG_RTS();
}

} // namespace CODE_B6D0C9_ns

int CODE_B6D0C9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D0C9_M0X0", 0xB6D0C9, CODE_B6D0C9_ns::body); }
