// Butterfly (sprite type $43), once per frame: while its animation is $0149
// (arrived) it only animates. Otherwise it pulls its speeds toward the
// target ($1375,X, $13E9,X) with a damped spring (vertical: 4 x distance
// less the speed, shifted right 6; horizontal: 16 x distance less the
// speed, shifted right 5; arithmetic shifts by CMP #$8000 and ROR A), faces
// its horizontal flight (bit 14 of $0C69,X = bit 15 of the x speed), moves
// from its base height $145D,X, adds the bob offset of FrameCounter (0, 2,
// 4, 6, 7, 5, 3, 1) and, within -4 to +3 pixels of the target on both axes
// (x tested first), starts animation $0149, moves its target 64 pixels left
// and to height $0210 and stores the speeds $0200 and $FF00. Every frame
// ends with Anim_Advance and a long tail jump to the narrow off-screen
// check CODE_BDF4DF.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C12D_ns {

using namespace wram;
using namespace wram::sprite_states;

// CMP #$8000; ROR A, n times: A shifted right n bits, the sign copied.
inline void shift_right_signed(RecompCpu* cpu, int n) {
    for (int i = 0; i < n; ++i) {
        kit_cmp16(cpu, 0x8000);
        kit_ror_a16(cpu);
    }
}

KIT_EFFECT_BODY(flutter) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimNumber)));             // LDA $10D1,X
    kit_cmp16(cpu, 0x0149);                                                        // CMP #$0149
    if (!kit_branch(cpu, at, cpu->flag_z)) {                                       // BEQ: arrived
        // Vertical spring.
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x0A, 0x0A, 0x38, 0xFD}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));       // LDA $13E9,X
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));          // SBC $0BC1,X
        kit_asl_a16(cpu);
        kit_asl_a16(cpu);
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed)));        // SBC $0EF1,X
        kit_charge(cpu, at, 6 * kit_cycles(kW16, kW16, {0xC9, 0x6A}));
        shift_right_signed(cpu, 6);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0x18, 0x7D, 0x9D}));
        kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);                  // STA $4C
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed)));        // ADC $0EF1,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                       // STA $0EF1,X
        // Horizontal spring.
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x0A, 0x0A, 0x0A, 0x0A, 0x38, 0xFD}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));       // LDA $1375,X
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));          // SBC $0B19,X
        for (int i = 0; i < 4; ++i) kit_asl_a16(cpu);
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));        // SBC $0E89,X
        kit_charge(cpu, at, 5 * kit_cycles(kW16, kW16, {0xC9, 0x6A}));
        shift_right_signed(cpu, 5);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D}));
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));        // ADC $0E89,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                       // STA $0E89,X
        // Facing: bit 14 of the attributes from bit 15 of the speed.
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
        kit_lsr_a16(cpu);                                                          // LSR A
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));    // EOR $0C69,X
        kit_and16(cpu, 0x4000);                                                    // AND #$4000
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));    // EOR $0C69,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                   // STA $0C69,X
        // Move from the base height.
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x20}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteWorkWord)));      // LDA $145D,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                         // STA $0BC1,X
        KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity_Map);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA5, 0x0A, 0x29, 0x89, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));          // LDA $0BC1,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteWorkWord), cpu->a);                     // STA $145D,X
        // Bob.
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));            // LDA $28
        kit_asl_a16(cpu);                                                          // ASL A
        kit_and16(cpu, 0x000F);                                                    // AND #$000F
        kit_bit_imm16(cpu, 0x0008);                                                // BIT #$0008
        if (!kit_branch(cpu, at, cpu->flag_z)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49}));
            kit_eor16(cpu, 0x000F);                                                // EOR #$000F
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D}));
        kit_clc(cpu);
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));          // ADC $0BC1,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                         // STA $0BC1,X
        // Arrival window: x first, then y (bob included).
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x18, 0x69, 0xC9, 0xB0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));          // LDA $0B19,X
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));       // SBC $1375,X
        kit_clc(cpu);
        kit_adc16(cpu, 0x0004);                                                    // ADC #$0004
        kit_cmp16(cpu, 0x0008);                                                    // CMP #$0008
        bool arrived = false;
        if (!kit_branch(cpu, at, cpu->flag_c)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x18, 0x69, 0xC9, 0xB0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));      // LDA $0BC1,X
            kit_sec(cpu);
            kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));   // SBC $13E9,X
            kit_clc(cpu);
            kit_adc16(cpu, 0x0004);                                                // ADC #$0004
            kit_cmp16(cpu, 0x0008);                                                // CMP #$0008
            arrived = !kit_branch(cpu, at, cpu->flag_c);
        }
        if (arrived) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
            kit_lda16(cpu, 0x0149);                                                // LDA #$0149
            KIT_EFFECT_JSL(lbl::Anim_Start);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));   // LDA $1375,X
            kit_sec(cpu);
            kit_sbc16(cpu, 0x0040);                                                // SBC #$0040
            kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                  // STA $1375,X
            kit_lda16(cpu, 0x0210);
            kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), cpu->a);                  // STA $13E9,X
            kit_lda16(cpu, 0x0200);
            kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,X
            kit_lda16(cpu, 0xFF00);
            kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                   // STA $0EF1,X
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x5C}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);
    KIT_JML(lbl::CODE_BDF4DF, at);
}

} // namespace CODE_B6C12D_ns

int CODE_B6C12D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C12D_M0X0", 0xB6C12D, CODE_B6C12D_ns::flutter);
}
