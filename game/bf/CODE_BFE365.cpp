// Barrel cannon start-up state (Y = the barrel's slot): the home point is
// the current x (horizontal travel) or y (vertical, bit $0008), the travel
// axis's velocity starts at the travel speed $0F25 (for vertical travel
// also the target y velocity $0F8D), the other axis's at the same speed in
// diagonal travel (bit $0010) and 0 otherwise; bit $0040 (travelling) takes
// the value of bit $0001; the state word goes up by one, the aim angle is
// the rest direction (low byte of $14C5) x 256 and the display frame is
// chosen (CODE_BFE770). Returns by RTL to the sprite pass.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE365_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(start_up) {
    charge<0xB9, 0x29, 0xD0>(cpu, kf_);
    const bool vertical = kit_rd16(cpu, kit_abs_y(cpu, kBits)) & kVertical;
    if (!vertical) {
        charge<0xB9, 0x99, 0xB9, 0x99, 0xB9, 0x29, 0xF0, 0xB9, 0x99>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kXPos)));        // LDA $0B19,Y
        kit_wr16(cpu, kit_abs_y(cpu, kHome), cpu->a);                // STA $1375,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kTravelSpeed))); // LDA $0F25,Y
        kit_wr16(cpu, kit_abs_y(cpu, kXSpeed), cpu->a);              // STA $0E89,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kBits)));        // LDA $145D,Y
        kit_and16(cpu, kDiagonal);                                   // AND #$0010
        kit_lda16(cpu, cpu->flag_z ? 0 : kit_rd16(cpu, kit_abs_y(cpu, kTravelSpeed)));
        kit_wr16(cpu, kit_abs_y(cpu, kYSpeed), cpu->a);              // STA $0EF1,Y
    } else {
        charge<0xB9, 0x99, 0xB9, 0x99, 0x99, 0xB9, 0x29, 0xF0, 0xB9, 0x99>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kYPos)));        // LDA $0BC1,Y
        kit_wr16(cpu, kit_abs_y(cpu, kHome), cpu->a);                // STA $1375,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kTravelSpeed))); // LDA $0F25,Y
        kit_wr16(cpu, kit_abs_y(cpu, kYTravelSpeed), cpu->a);        // STA $0F8D,Y
        kit_wr16(cpu, kit_abs_y(cpu, kYSpeed), cpu->a);              // STA $0EF1,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kBits)));        // LDA $145D,Y
        kit_and16(cpu, kDiagonal);                                   // AND #$0010
        kit_lda16(cpu, cpu->flag_z ? 0 : kit_rd16(cpu, kit_abs_y(cpu, kTravelSpeed)));
        kit_wr16(cpu, kit_abs_y(cpu, kXSpeed), cpu->a);              // STA $0E89,Y
    }
    // Bit $0040 takes bit $0001: swap, two right shifts, merge under $0040.
    charge<0xB9, 0xEB, 0x4A, 0x4A, 0x59, 0x29, 0x59, 0x99, 0xBB, 0xFE, 0xBD, 0xEB, 0x29, 0x9D, 0x20>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kBits)));            // LDA $145D,Y
    kit_xba(cpu);                                                    // XBA
    kit_lsr_a16(cpu);                                                // LSR A
    kit_lsr_a16(cpu);                                                // LSR A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kBits)));            // EOR $145D,Y
    kit_and16(cpu, kTravelling);                                     // AND #$0040
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kBits)));            // EOR $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, kBits), cpu->a);                    // STA $145D,Y
    kit_tyx16(cpu);                                                  // TYX
    kit_inc16(cpu, kit_abs_x(cpu, kState));                          // INC $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kDirections)));      // LDA $14C5,X
    kit_xba(cpu);                                                    // XBA
    kit_and16(cpu, 0xFF00);                                          // AND #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, kAim), cpu->a);                     // STA $1491,X
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                // JSR $E770
    charge<0x6B>(cpu, kf_);
    KIT_RTL(kf_.entry_addr);                                         // RTL
}

} // namespace CODE_BFE365_ns

int CODE_BFE365_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE365_M0X0", 0xBFE365, CODE_BFE365_ns::start_up); }
