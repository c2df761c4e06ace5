// A new leap series: the leap speed $145D,X = its magnitude + $0DED,X; the
// sprite turns toward the active hero (bit 14 of $0C69,X = sprite x >= hero
// x, unsigned); both X speeds = the new attribute word, negated when bit 14
// is set (no speed word is read for it); $0EBD,X = 0; the aimed-leap
// counter $1491,X = $0FC1,X, which then grows by $0FF5,X; animation $0194
// by a tail jump.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_E801_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam145D)));     // LDA $145D,X; BPL
    if (cpu->flag_n) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D}));
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpritePartnerSlot))); // ADC $0DED,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                     // STA $145D,X
    ANIM_FAMILY_JSL(lbl::Player_GetIndexOffset_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xD9, 0x6A}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));        // LDA $0B19,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));        // CMP $0B19,Y
    kit_ror_a16(cpu);                                                         // ROR A
    anim_family::face_sign_of_a(cpu, at);                                     // LSR A; merge
    const bool left = anim_family::faces_left(cpu, at);                       // BIT $0C69,X; BVC
    if (left) anim_family::negate(cpu, at);
    else kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);                // STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                      // STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteStateTimer), 0);                       // STZ $0EBD,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x18, 0x7D, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSeriesCount)));  // LDA $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1491), cpu->a);                     // STA $1491,X
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSeriesGrowth))); // ADC $0FF5,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSeriesCount), cpu->a);                 // STA $0FC1,X
    return anim_family::start(cpu, kf_, 0x0194);
}

} // namespace bank_BE_E801_ns

int bank_BE_E801_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_E801_M0X0", 0xBEE801, bank_BE_E801_ns::body);
}
