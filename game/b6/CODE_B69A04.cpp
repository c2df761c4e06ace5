// Snowflake: sways by the periodic table's word for the phase
// (FrameCounter x 8 + slot offset, AND $FF), moves by its speeds, steps its
// tile bits (an ordinary flake counts bits 0-1 with its tile group, by count
// $1375 AND 3, in bits 2-4; the last flake, count 0, counts bits 1-2 with
// bit 3 set), then tests the window 32 pixels beyond each side of the view
// and 32 lines below it. Outside it, while FadeState $1DF3 AND 7 is 5, the
// flake wraps: 320 pixels sideways, or from the bottom 288 lines up with a
// new random x and X speed (the last flake 256 lines higher still, falling
// at $FB00); in any other fade state it is removed (CODE_BDF44B).
// The top of the view is not tested.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B69A04_ns {

using namespace wram;
using sprite_slots::CameraX;
using sprite_slots::CameraY;
using sprite_slots::YReference;
using sprite_states::TypeParam1375;

constexpr uint16_t kLineScratch = ScratchPosition; // DP $76

// Out of the window: wrap while the fade state's low bits are 5, else remove.
// Returns true when the flake wraps.
static bool wraps(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, FadeRequestedLevel)));   // LDA $1DF3
    kit_and16(cpu, 0x0007);                                            // AND #$0007
    kit_cmp16(cpu, 0x0005);                                            // CMP #$0005
    if (cpu->flag_z) kit_charge_branch(cpu, at);                       // BEQ wrap
    return cpu->flag_z;
}

KIT_EFFECT_BODY(snowflake) {
    const uint32_t at = kf_.entry_addr;
    // Sway and movement.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0x29, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));        // LDA $28
    kit_asl_a16(cpu);                                                      // ASL A
    kit_asl_a16(cpu);                                                      // ASL A
    kit_asl_a16(cpu);                                                      // ASL A
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // ADC $82
    kit_and16(cpu, 0x00FF);                                                // AND #$00FF
    KIT_EFFECT_JSL(lbl::CODE_BCBCD0);                                      // JSL CODE_BCBCD0
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B69B10);                                      // JSR CODE_B69B10
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity_Map);                         // JSR Sprite_ApplyVelocity_Map

    // Tile animation.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TypeParam1375)));          // LDA $1375,X
    if (!cpu->flag_z) {                                                    // BEQ last
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x29, 0xC9, 0x30}));
        kit_asl_a16(cpu);                                                  // ASL A
        kit_asl_a16(cpu);                                                  // ASL A
        kit_and16(cpu, 0x000C);                                            // AND #$000C
        kit_cmp16(cpu, 0x0008);                                            // CMP #$0008
        if (!cpu->flag_n) {                                                // BMI keep
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A}));
            kit_asl_a16(cpu);                                              // ASL A
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x1A, 0x5D, 0x29, 0x5D, 0x29, 0x05, 0x9D,
                                                    0x80}));
        kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);          // STA $4C
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));   // LDA $0C69,X
        kit_inc_a16(cpu);                                                  // INC A
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));   // EOR $0C69,X
        kit_and16(cpu, 0x0003);                                            // AND #$0003
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));   // EOR $0C69,X
        kit_and16(cpu, 0xFFE3);                                            // AND #$FFE3
        kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));  // ORA $4C
        kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);           // STA $0C69,X
        kit_charge_branch(cpu, at);                                        // BRA window
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x1A, 0x1A, 0x5D, 0x29, 0x5D, 0x09, 0x9D}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));   // LDA $0C69,X
        kit_inc_a16(cpu);                                                  // INC A
        kit_inc_a16(cpu);                                                  // INC A
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));   // EOR $0C69,X
        kit_and16(cpu, 0x0006);                                            // AND #$0006
        kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteAttributes)));   // EOR $0C69,X
        kit_ora16(cpu, 0x0008);                                            // ORA #$0008
        kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);           // STA $0C69,X
    }

    // Horizontal window: camera x - 32 to camera x + 288.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0xDD, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraX)));                  // LDA $088B
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, 0x0020);                                                // SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));             // CMP $0B19,X
    int side = 0;                                                          // -1 left, +1 right
    if (!cpu->flag_n) {                                                    // BPL left
        kit_charge_branch(cpu, at);
        side = -1;
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x30}));
        kit_clc(cpu);                                                      // CLC
        kit_adc16(cpu, 0x0140);                                            // ADC #$0140
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));         // CMP $0B19,X
        if (cpu->flag_n) {                                                 // BMI right
            kit_charge_branch(cpu, at);
            side = 1;
        }
    }
    if (side != 0) {
        if (!wraps(cpu, at)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
            KIT_JML(lbl::CODE_BDF44B, at);                                 // JML CODE_BDF44B
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x80}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));         // LDA $0B19,X
        if (side < 0) {
            kit_clc(cpu);                                                  // CLC
            kit_adc16(cpu, 0x0140);                                        // ADC #$0140
        } else {
            kit_sec(cpu);                                                  // SEC
            kit_sbc16(cpu, 0x0140);                                        // SBC #$0140
        }
        kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                 // STA $0B19,X
        kit_charge_branch(cpu, at);                                        // BRA vertical
    }

    // Vertical window: out when the line in the view lies beyond 256.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xAD, 0x18, 0x69, 0xC5,
                                                0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, YReference)));          // LDA $4A
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0x0020);                                                // ADC #$0020
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYPos)));             // SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, at, kLineScratch), cpu->a);                // STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraY)));                  // LDA $0895
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0x0120);                                                // ADC #$0120
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, kLineScratch)));        // CMP $76
    if (!cpu->flag_n) {                                                    // BMI bottom
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                       // RTL
    }
    kit_charge_branch(cpu, at);
    if (!wraps(cpu, at)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::CODE_BDF44B, at);                                     // JML CODE_BDF44B
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYPos)));             // LDA $0BC1,X
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0x0120);                                                // ADC #$0120
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                     // STA $0BC1,X
    KIT_EFFECT_JSL(lbl::CODE_BFFA4D);                                      // JSL CODE_BFFA4D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x18, 0x6D, 0x9D, 0x22}));
    kit_and16(cpu, 0x00FF);                                                // AND #$00FF
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraX)));                  // ADC $088B
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                     // STA $0B19,X
    KIT_EFFECT_JSL(lbl::CODE_BFFA4D);                                      // JSL CODE_BFFA4D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69, 0x9D, 0xBD, 0xD0}));
    kit_and16(cpu, 0x01FF);                                                // AND #$01FF
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0xFB00);                                                // ADC #$FB00
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TypeParam1375)));          // LDA $1375,X
    if (cpu->flag_z) {                                                     // BNE done
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0xA9, 0x9D, 0xBD, 0x18, 0x69,
                                                    0x9D}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXSpeed)));       // LDA $0E89,X
        kit_clc(cpu);                                                      // CLC
        kit_adc16(cpu, 0xFE00);                                            // ADC #$FE00
        kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);               // STA $0E89,X
        kit_lda16(cpu, 0xFB00);                                            // LDA #$FB00
        kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);               // STA $0EF1,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYPos)));         // LDA $0BC1,X
        kit_clc(cpu);                                                      // CLC
        kit_adc16(cpu, 0x0100);                                            // ADC #$0100
        kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                 // STA $0BC1,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                           // RTL
}

} // namespace CODE_B69A04_ns

int CODE_B69A04_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69A04_M0X0", 0xB69A04, CODE_B69A04_ns::snowflake);
}
