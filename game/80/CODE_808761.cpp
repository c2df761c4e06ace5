// Common tail of the mount entries, entered by their continuation in their
// frame: PLY takes the hero index they pushed, X = that hero's mount word
// (the mount's slot, set by the hero set-up meanwhile), the mount's state
// $1029 + X = 7, RTS. The word is not tested: when no slot was free for the
// mount it is 0 and the state goes into the scratch slot 0 (game
// behaviour, kept).
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

namespace CODE_808761_ns {

using namespace wram;

KIT_EFFECT_BODY(mount_state) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x7A, 0xBE, 0xA9, 0x9D, 0x60}));
    kit_ply16(cpu);                                                       // PLY
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords))); // LDX $0512,Y
    kit_lda16(cpu, 0x0007);                                               // LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_808761_ns

int CODE_808761_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808761_M0X0", 0x808761, CODE_808761_ns::mount_state);
}
