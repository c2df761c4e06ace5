// Per-frame hop over the base height: when the sprite is not rising (its y
// speed minus 1 has bit 15 set: a speed of 0 or $8001-$FFFF) and not above
// its base (bit 15 of base - y clear), it lands: it is put on the base, its
// remembered horizontal speed $145D is negated and becomes the target x
// speed and the x speed, and the y speed starts at the hop speed $1375.
// Every frame ends with the light gravity (CODE_BFB142) and the move by the
// speeds (Sprite_ApplyVelocity); no terrain collision.
//
// Described by its steps without block addresses: it yields only at its
// entry, its two calls push the return addresses of their documented sites
// ($BF:F7D1, $F7D4), and the cycles are those of the instructions the steps
// name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF7A9_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t HopXSpeed = TypeParam145D;
constexpr uint16_t BaseHeight = TypeParam14F9;
constexpr uint16_t HopYSpeed = TypeParam1375;

KIT_EFFECT_BODY(base_hop_frame) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYSpeed)));    // LDA $0EF1,Y
    kit_dec_a16(cpu);                                                      // DEC A
    bool land = false;
    if (!cpu->flag_n) {                                                    // BPL: rising
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xD9, 0x30}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, BaseHeight)));  // LDA $14F9,Y
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYPos)));  // CMP $0BC1,Y
        if (cpu->flag_n) kit_charge_branch(cpu, at);                       // BMI: above the base
        else land = true;
    }
    if (land) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x99, 0xB9, 0x49, 0x1A, 0x99, 0x99, 0x99, 0xB9, 0x99, 0xBB}));
        kit_wr16(cpu, kit_abs_y(cpu, SpriteYPos), cpu->a);                 // STA $0BC1,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HopXSpeed)));   // LDA $145D,Y
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
        kit_wr16(cpu, kit_abs_y(cpu, HopXSpeed), cpu->a);                  // STA $145D,Y
        kit_wr16(cpu, kit_abs_y(cpu, SpriteXTargetSpeed), cpu->a);         // STA $0F25,Y
        kit_wr16(cpu, kit_abs_y(cpu, SpriteXSpeed), cpu->a);               // STA $0E89,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HopYSpeed)));   // LDA $1375,Y
        kit_wr16(cpu, kit_abs_y(cpu, SpriteYSpeed), cpu->a);               // STA $0EF1,Y
        kit_tyx16(cpu);                                                    // TYX
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB142, 0xBFF7D1);                                   // JSR $B142
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF7D4);                          // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF7D7);                                                     // RTS
}

} // namespace CODE_BFF7A9_ns

int CODE_BFF7A9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF7A9_M0X0", 0xBFF7A9, CODE_BFF7A9_ns::base_hop_frame);
}
