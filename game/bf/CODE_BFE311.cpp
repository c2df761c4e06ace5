// Push of a sprite struck by the explosion spawner (X = its slot): d = its
// x minus the camera x $088B; d negative or d - $80 negative (left of the
// screen middle) gives the X speed $0300 + r, otherwise $FC00 + r, r being
// the low byte of a fresh random word (CODE_BFFA51): towards the middle at
// 3 to 4 pixels per frame. RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_BFE311_ns {

using namespace wram;

KIT_EFFECT_BODY(push) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xED, 0x30, 0xC9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));            // LDA $0B19,X
    kit_sec(cpu);                                                                // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraX)));          // SBC $088B
    bool left = kit_branch(cpu, at, cpu->flag_n);                                // BMI: left of the camera
    if (!left) {
        kit_cmp16(cpu, 0x0080);                                                  // CMP #$0080
        left = kit_branch(cpu, at, cpu->flag_n);                                 // BMI: left half
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x29, 0x18, 0x69, 0x9D, 0x60}));
    KIT_EFFECT_JSR(lbl::CODE_BFFA51);
    kit_and16(cpu, 0x00FF);                                                      // AND #$00FF
    kit_clc(cpu);                                                                // CLC
    kit_adc16(cpu, left ? 0x0300 : 0xFC00);                                      // ADC #$0300 / #$FC00
    if (!left) kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));              // BRA to the store
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                         // STA $0E89,X
    KIT_RTS(at);
}

} // namespace CODE_BFE311_ns

int CODE_BFE311_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE311_M0X0", 0xBFE311, CODE_BFE311_ns::push);
}
