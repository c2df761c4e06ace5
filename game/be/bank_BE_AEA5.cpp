// Stop and face the middle of the screen: while bit 15 of $1271,X is clear,
// both horizontal speeds are cleared, the state becomes $21, and bit 7 of
// the screen x ($0B19,X - $088B) is copied into the facing bit 14 of
// $0C69,X (the right half faces toward decreasing x).
//
// precision: effect
#include "anim_motion_callback.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace bank_BE_AEA5_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    if (anim_switch::held(cpu, at)) return anim_switch::done(cpu, kf_);
    anim_motion::clear(cpu, at, SpriteXSpeed);
    anim_motion::clear(cpu, at, SpriteXTargetSpeed);
    anim_motion::store(cpu, at, SpriteState, 0x0021);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xED, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));           // LDA $0B19,X
    kit_sec(cpu);                                                              // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraX)));       // SBC $088B
    kit_and16(cpu, 0x0080);                                                    // AND #$0080
    for (int i = 0; i < 7; ++i) kit_asl_a16(cpu);                              // ASL A x7: bit 7 -> bit 14
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x29, 0x05, 0x9D}));
    const uint16_t facing = static_cast<uint16_t>(cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));    // LDA $0C69,X
    kit_and16(cpu, 0xBFFF);                                                    // AND #$BFFF
    kit_ora16(cpu, facing);                                                    // ORA (the facing bit)
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                   // STA $0C69,X
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_AEA5_ns

int bank_BE_AEA5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_AEA5_M0X0", 0xBEAEA5, bank_BE_AEA5_ns::body);
}
