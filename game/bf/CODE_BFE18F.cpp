// Hit handler of the piece-release item cache: the release CODE_BFE1CA,
// the templates $8B59 and $8B6F through CODE_B5802F (whatever the frame
// word), then the placement record CODE_BCBC37 and Sprite_Despawn; RTS.
// The cache still holds its slot and VRAM block while the release spawns.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFE18F_ns {

KIT_EFFECT_BODY(piece_hit) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xA0, 0x22, 0xA0, 0x22, 0x22, 0x22, 0x60}));
    KIT_EFFECT_JSR(lbl::CODE_BFE1CA);
    kit_ldy16(cpu, 0x8B59); // LDY #$8B59
    KIT_EFFECT_JSL(lbl::CODE_B5802F);
    kit_ldy16(cpu, 0x8B6F); // LDY #$8B6F
    KIT_EFFECT_JSL(lbl::CODE_B5802F);
    KIT_EFFECT_JSL(lbl::CODE_BCBC37);
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);
    KIT_RTS(at);
}

} // namespace CODE_BFE18F_ns

int CODE_BFE18F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE18F_M0X0", 0xBFE18F, CODE_BFE18F_ns::piece_hit);
}
