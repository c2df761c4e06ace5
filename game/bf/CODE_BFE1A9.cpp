// Hit handler of the plain-release item cache: records its level placement
// as used (CODE_BCBC37), frees its slot (Sprite_Despawn), then the release
// CODE_BFE1CA; a cache that shows a frame ($0D11,X not 0) also spawns the
// templates $8B59 and $8B6F through CODE_B5802F, a hidden one continues in
// the release alone (one BEQ into CODE_BFE1CA, the form that fits the 33
// bytes to $BF:E1CA), whose RTS ends the handler. Since the slot is free
// before the release, the item may take the cache's own slot and block.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BFE1A9_ns {

using namespace wram;

KIT_EFFECT_BODY(plain_hit) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x22, 0xA6, 0xBD, 0xF0}));
    KIT_EFFECT_JSL(lbl::CODE_BCBC37);
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteFrame)));           // LDA $0D11,X
    if (kit_branch(cpu, at, cpu->flag_z)) KIT_JMP(lbl::CODE_BFE1CA, at);         // BEQ: hidden, the release alone
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xA0, 0x22, 0xA0, 0x22, 0x60}));
    KIT_EFFECT_JSR(lbl::CODE_BFE1CA);
    kit_ldy16(cpu, 0x8B59);                                                      // LDY #$8B59
    KIT_EFFECT_JSL(lbl::CODE_B5802F);
    kit_ldy16(cpu, 0x8B6F);                                                      // LDY #$8B6F
    KIT_EFFECT_JSL(lbl::CODE_B5802F);
    KIT_RTS(at);
}

} // namespace CODE_BFE1A9_ns

int CODE_BFE1A9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE1A9_M0X0", 0xBFE1A9, CODE_BFE1A9_ns::plain_hit);
}
