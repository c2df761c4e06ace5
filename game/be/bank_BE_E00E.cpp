// One step of the flip pattern $13E9,X: bits 15 and 14 of the pattern
// invert the vertical and the horizontal flip of $0C69,X, then the pattern
// is rotated left by 4 bits. dp $4C keeps the pattern; the rotation runs
// through dp $4E (four ASL $4E / ROL A pairs), which it leaves at the
// pattern shifted left by 4: the value of $4E is not fixed by the
// description, only that it is overwritten.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/animation.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"

namespace bank_BE_E00E_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x85, 0x29, 0x5D, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));     // LDA $13E9,X
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);                // STA $4C
    kit_and16(cpu, 0xC000);                                                   // AND #$C000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));  // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                  // STA $0C69,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x85}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));        // LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchWords), cpu->a);                  // STA $4E
    for (int k = 0; k < 4; ++k) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x06, 0x2A}));
        kit_asl16(cpu, kit_dp_c(cpu, at, ScratchWords));                     // ASL $4E
        kit_rol_a16(cpu);                                                     // ROL A
    }
    anim_motion::store_a(cpu, at, TypeParam13E9);
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_E00E_ns

int bank_BE_E00E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_E00E_M0X0", 0xBEE00E, bank_BE_E00E_ns::body);
}
