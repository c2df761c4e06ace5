// Hero hitbox entry of the hero's motion steps (CODE_BF858B, CODE_BF8670):
// a far call of Sprite_ComputeHitbox builds the box of the sprite in
// CurrentSpriteSlot (the hero) into HitboxScratch $A6-$AC with the slot in
// $B6, then the code runs on, without a call, into CODE_BF8711, which keeps
// the level-relative copy in $00C5-$00CB and returns by RTS to the caller.
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF870D_ns {

KIT_EFFECT_BODY(hero_hitbox) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Sprite_ComputeHitbox);
    KIT_JMP(lbl::CODE_BF8711, kf_.entry_addr); // runs on at $BF:8711
}

} // namespace CODE_BF870D_ns

int CODE_BF870D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF870D_M0X0", 0xBF870D, CODE_BF870D_ns::hero_hitbox);
}
