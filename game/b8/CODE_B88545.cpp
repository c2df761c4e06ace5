// One bubble's frame (X = element offset, DB = $B8), on a live element
// (BubbleTile not 0):
//   1. the rise: BubbleY -= BubbleRise (16-bit);
//   2. v = (BubbleY >> 2) - camera y + 16: negative (more than 16 pixels above
//      the view) frees the element; Y = v;
//   3. u = BubbleX >> 2 against camera x: more than 32 pixels left of it, or
//      288 or more right of it, frees the element;
//   4. push (BubbleDrift bit 15): the low byte d, sign-extended (CODE_B88685);
//      d = 0 makes the bubble idle and goes on to 5; otherwise BubbleX += d
//      and the drift word steps one towards 0 (+1 for d < 0, -1 for d > 0);
//   5. idle (drift 0): the sway program starts ($0100) when v is a multiple
//      of 8;
//   6. sway (8-bit registers): the count L - 1 while it stays non-negative,
//      else the next step i = H + 2 with its count r from $B8:85F6 + i (r = 0
//      restarts at i = 0); BubbleX += the step byte at $B8:85F5 + i,
//      sign-extended.
// Freeing clears BubbleTile only.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_flow.h"
#include "wram/sprite_slots.h"

namespace CODE_B88545_ns {

using namespace wram;

constexpr uint16_t kDriftTable = 0x85F5; // step bytes at i, counts at i + 1, in the code bank

static uint16_t field(RecompCpu* cpu, uint32_t base) { return kit_rd16(cpu, kit_long_x(cpu, base)); }
static void set_field(RecompCpu* cpu, uint32_t base, uint16_t v) { kit_wr16(cpu, kit_long_x(cpu, base), v); }

KIT_EFFECT_BODY(bubble_frame) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBF, 0xD0}));
    kit_lda16(cpu, field(cpu, BubbleTile));                               // LDA $7F:36B5,X
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                      // RTS
    }
    kit_charge_branch(cpu, at);
    // The rise and the vertical test.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xFF, 0x9F, 0x4A, 0x4A, 0x38, 0xED, 0x18, 0x69,
                                                0x30}));
    kit_lda16(cpu, field(cpu, BubbleY));                                  // LDA $7F:3745,X
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, field(cpu, BubbleRise));                               // SBC $7F:37D5,X
    set_field(cpu, BubbleY, static_cast<uint16_t>(cpu->a));               // STA $7F:3745,X
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraY)));   // SBC $0895
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, 0x0010);                                               // ADC #$0010
    bool free_it = cpu->flag_n;                                           // BMI: above the view
    if (!free_it) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0xBF, 0x4A, 0x4A, 0x38, 0xED, 0xB0}));
        kit_tay16(cpu);                                                   // TAY
        kit_lda16(cpu, field(cpu, BubbleX));                              // LDA $7F:36FD,X
        kit_lsr_a16(cpu);                                                 // LSR A
        kit_lsr_a16(cpu);                                                 // LSR A
        kit_sec(cpu);                                                     // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraX))); // SBC $088B
        if (!cpu->flag_c) {                                               // left of the camera
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x69, 0x90}));
            kit_clc(cpu);                                                 // CLC
            kit_adc16(cpu, 0x0020);                                       // ADC #$0020
            free_it = !cpu->flag_c;                                       // BCC: more than 32 pixels left
        } else {
            kit_charge_branch(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
            kit_cmp16(cpu, 0x0120);                                       // CMP #$0120
            free_it = cpu->flag_c;                                        // BCS: 288 or more right
        }
    }
    if (free_it) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x60}));
        kit_lda16(cpu, 0x0000);                                           // LDA #$0000
        set_field(cpu, BubbleTile, 0);                                    // STA $7F:36B5,X
        KIT_RTS(at);                                                      // RTS
    }
    // The push.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBF, 0x10}));
    kit_lda16(cpu, field(cpu, BubbleDrift));                              // LDA $7F:378D,X
    if (cpu->flag_n) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_B88685);                                 // JSR $8685
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xF0, 0x9F}));
            kit_charge_branch(cpu, at);
            set_field(cpu, BubbleDrift, 0);                               // STA $7F:378D,X
        } else {
            const bool left = cpu->flag_n;
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xF0, 0x18, 0x7F, 0x9F, 0xBF, 0x1A, 0x9F, 0x60}));
            kit_clc(cpu);                                                 // CLC
            kit_adc16(cpu, field(cpu, BubbleX));                          // ADC $7F:36FD,X
            set_field(cpu, BubbleX, static_cast<uint16_t>(cpu->a));       // STA $7F:36FD,X
            kit_lda16(cpu, field(cpu, BubbleDrift));                      // LDA $7F:378D,X
            if (left) {
                kit_inc_a16(cpu);                                         // INC A
            } else {
                kit_dec_a16(cpu);                                         // DEC A
            }
            set_field(cpu, BubbleDrift, static_cast<uint16_t>(cpu->a));   // STA $7F:378D,X
            KIT_RTS(at);                                                  // RTS
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    // Idle.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBF, 0xD0}));
    kit_lda16(cpu, field(cpu, BubbleDrift));                              // LDA $7F:378D,X
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0x29, 0xD0}));
        kit_tya16(cpu);                                                   // TYA
        kit_and16(cpu, 0x0007);                                           // AND #$0007
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9F}));
            kit_lda16(cpu, 0x0100);                                       // LDA #$0100
            set_field(cpu, BubbleDrift, 0x0100);                          // STA $7F:378D,X
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);                                                      // RTS
    }
    kit_charge_branch(cpu, at);
    // The sway step, with 8-bit registers.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW8, {0xBF, 0x3A, 0x30, 0x9F}));
    kit_sep(cpu, 0x30);                                                   // SEP #$30
    const uint32_t low = kit_long_x(cpu, BubbleDrift), high = (low + 1) & 0xFFFFFF;
    kit_lda8(cpu, kit_rd8(cpu, low));                                     // LDA $7F:378D,X
    kit_dec_a8(cpu);                                                      // DEC A
    if (!cpu->flag_n) {
        kit_wr8(cpu, low, cpu->a & 0xFF);                                 // STA $7F:378D,X
        kit_charge(cpu, at, kit_cycles(kW8, kW8, {0xBF, 0xA8}));
        kit_lda8(cpu, kit_rd8(cpu, high));                                // LDA $7F:378E,X
        kit_tay8(cpu);                                                    // TAY
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW8, kW8, {0xBF, 0x1A, 0x1A, 0xA8, 0xB9, 0xD0}));
        kit_lda8(cpu, kit_rd8(cpu, high));                                // LDA $7F:378E,X
        kit_inc_a8(cpu);                                                  // INC A
        kit_inc_a8(cpu);                                                  // INC A
        kit_tay8(cpu);                                                    // TAY
        kit_lda8(cpu, kit_rd8(cpu, kit_abs_y(cpu, kDriftTable + 1)));     // LDA $85F6,Y
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW8, kW8, {0xA0}));
            kit_ldy8(cpu, 0x00);                                          // LDY #$00
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_charge(cpu, at, kit_cycles(kW8, kW8, {0x9F, 0x98, 0x9F}));
        kit_wr8(cpu, low, cpu->a & 0xFF);                                 // STA $7F:378D,X
        kit_tya8(cpu);                                                    // TYA
        kit_wr8(cpu, high, cpu->a & 0xFF);                                // STA $7F:378E,X
    }
    kit_charge(cpu, at, kit_cycles(kW8, kW8, {0xB9, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y(cpu, kDriftTable)));             // LDA $85F5,Y
    kit_rep(cpu, 0x30);                                                   // REP #$30
    KIT_EFFECT_JSR(lbl::CODE_B88685);                                     // JSR $8685
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7F, 0x9F, 0x60}));
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, field(cpu, BubbleX));                                  // ADC $7F:36FD,X
    set_field(cpu, BubbleX, static_cast<uint16_t>(cpu->a));               // STA $7F:36FD,X
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_B88545_ns

int CODE_B88545_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88545_M0X0", 0xB88545, CODE_B88545_ns::bubble_frame);
}
