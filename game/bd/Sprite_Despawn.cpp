// Full despawn of the current sprite (CurrentSpriteSlot): a free slot is left
// untouched; otherwise the palette entry is released, then the VRAM block
// freed (CODE_BDF483) and the type and placement index words cleared
// (CODE_BDF488).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F476  A6 82        LDX $82
//   $BD:F478  BD 45 0D     LDA $0D45,X
//   $BD:F47B  F0 13        BEQ $F490
//   $BD:F47D  BD 69 0C     LDA $0C69,X
//   $BD:F480  20 DA F2     JSR $F2DA
#include "recomp_labels.h"

namespace Sprite_Despawn_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    if (cpu->flag_z) {  // BEQ $F490
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_BDF490, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x20}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // LDA $0C69,X
    KIT_EFFECT_JSR(lbl::CODE_BDF2DA);  // JSR $F2DA
    KIT_JMP(lbl::CODE_BDF483, kf_.entry_addr);  // continues at $F483
}

} // namespace Sprite_Despawn_ns

int Sprite_Despawn_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "Sprite_Despawn_M0X0", 0xBDF476, Sprite_Despawn_ns::body);
}
