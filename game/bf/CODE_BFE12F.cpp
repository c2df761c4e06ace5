// Waiting state of the item cache with the plain release: while
// the hit-event word $1595 of the slot is 0 the collision class is updated
// (CODE_BFE15E) and the frame ends in a long jump into the wide off-screen
// check CODE_BDF4EE; any non-zero code is a hit: the hit handler CODE_BFE1A9 (placement recorded, slot freed, release) and
// RTL: no off-screen check runs on the hit frame.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

namespace CODE_BFE12F_ns {

using namespace wram;

KIT_EFFECT_BODY(waiting) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteEvent)));           // LDA $1595,X
    if (!kit_branch(cpu, at, !cpu->flag_z)) {                                    // BNE: hit
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x5C}));
        KIT_EFFECT_JSR(lbl::CODE_BFE15E);
        KIT_JML(lbl::CODE_BDF4EE, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x6B}));
    KIT_EFFECT_JSR(lbl::CODE_BFE1A9);
    KIT_RTL(at);
}

} // namespace CODE_BFE12F_ns

int CODE_BFE12F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE12F_M0X0", 0xBFE12F, CODE_BFE12F_ns::waiting);
}
