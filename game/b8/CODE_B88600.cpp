// A burst of three bubbles at a sprite, entered by continuation from two
// animation callbacks in their long-call frame; Y = packed offset (low byte
// signed x offset to the right, high byte signed y offset downward), the
// sprite in CurrentSpriteSlot. DP $4C = Y first; x = sign-extended low byte
// (CODE_B88685), mirrored to -x - 8 when the sprite is flipped (bit 14 of
// $0C69); DP $4E = (x + $0B19) << 2; DP $4C = ((sign-extended DP $4D byte +
// YReference) - $0BC1) << 2. Then CODE_B88669 three times: kinds 5, 3, 2 with
// drift words $8010, $800E, $800C, or $80F0, $80F2, $80F4 when flipped. All
// sums wrap at 16 bits.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B88600_ns {

using namespace wram;

constexpr uint16_t kPointX = 0x4E;

KIT_EFFECT_BODY(bubble_burst) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x84, 0x98, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->y);             // STY $4C
    kit_tya16(cpu);                                                       // TYA
    KIT_EFFECT_JSR(lbl::CODE_B88685);                                     // JSR $8685
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x48, 0xBD, 0x29, 0xF0, 0x68}));
    const bool flipped = kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)) & 0x4000;
    if (flipped) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x38, 0xE9}));
        kit_eor16(cpu, 0xFFFF);                                           // EOR #$FFFF
        kit_sec(cpu);                                                     // SEC
        kit_sbc16(cpu, 0x0007);                                           // SBC #$0007
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x0A, 0x0A, 0x85, 0xA5, 0x20}));
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));     // ADC $0B19,X
    kit_asl_a16(cpu);                                                     // ASL A
    kit_asl_a16(cpu);                                                     // ASL A
    kit_wr16(cpu, kit_dp_c(cpu, at, kPointX), cpu->a);                    // STA $4E
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, 0x4D)));               // LDA $4D
    KIT_EFFECT_JSR(lbl::CODE_B88685);                                     // JSR $8685
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x65, 0x38, 0xFD, 0x0A, 0x0A, 0x85, 0xBD, 0x29, 0xD0}));
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, sprite_slots::YReference))); // ADC $4A
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));     // SBC $0BC1,X
    kit_asl_a16(cpu);                                                     // ASL A
    kit_asl_a16(cpu);                                                     // ASL A
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);             // STA $4C
    const bool flipped_now = kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)) & 0x4000;
    static constexpr struct {
        uint16_t kind, right, left;
    } kBurst[] = {{5, 0x8010, 0x80F0}, {3, 0x800E, 0x80F2}, {2, 0x800C, 0x80F4}};
    for (const auto& b : kBurst) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
        kit_ldy16(cpu, flipped_now ? b.left : b.right);                   // LDY #drift
        kit_lda16(cpu, b.kind);                                           // LDA #kind
        KIT_EFFECT_JSR(lbl::CODE_B88669);                                 // JSR $8669
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B88600_ns

int CODE_B88600_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88600_M0X0", 0xB88600, CODE_B88600_ns::bubble_burst);
}
