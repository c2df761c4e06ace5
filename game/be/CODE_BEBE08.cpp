// Trail spawn test of a type-$0A mount: at the steady magnitude $0400 (dp
// $76) on every fourth frame, the object of $B5:8663.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BEBE08_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition)));  // LDA $76
    kit_cmp16(cpu, 0x0400);                                              // CMP #$0400
    if (!cpu->flag_z) {                                                  // BNE: not at the steady speed
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BEBDFF, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));      // LDA $28
    kit_and16(cpu, 0x0003);                                              // AND #$0003
    if (!cpu->flag_z) {                                                  // BNE: not a fourth frame
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BEBDFF, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8663);                                              // LDY #$8663
    KIT_EFFECT_JSL(lbl::CODE_B5801C);                                    // JSL $B5:801C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);
}

} // namespace CODE_BEBE08_ns

int CODE_BEBE08_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBE08_M0X0", 0xBEBE08, CODE_BEBE08_ns::body);
}
