// Trail spawn test of a type-9 mount: at the steady magnitude $0380 (dp
// $76) on every fourth frame, the object of $B5:8677 (FrameCounter AND 4 =
// 0, through CODE_BEBE00) or of $B5:8663.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BEBDE3_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition)));  // LDA $76
    kit_cmp16(cpu, 0x0380);                                              // CMP #$0380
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
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));      // LDA $28
    kit_and16(cpu, 0x0004);                                              // AND #$0004
    if (cpu->flag_z) {                                                   // BEQ $BE00
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BEBE00, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8663);                                              // LDY #$8663
    KIT_EFFECT_JSL(lbl::CODE_B5801C);                                    // JSL $B5:801C
    KIT_JMP(lbl::CODE_BEBDFF, at);                                       // on into the RTS
}

} // namespace CODE_BEBDE3_ns

int CODE_BEBDE3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEBDE3_M0X0", 0xBEBDE3, CODE_BEBDE3_ns::body);
}
