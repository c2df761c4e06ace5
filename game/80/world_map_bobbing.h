// The bobbing of the world-map barrels (types $18 and $16), shared by their
// effect bodies: after the vertical step, whose A is the new y $0BC1,X, the
// Y speed $0EF1,X loses $0080 when y is at or above the band's top (unsigned),
// is kept inside the band and gains $0080 below it. Ends by RTS.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace world_map_bobbing {

// CMP #top; BCC; LDA; SEC; SBC #$0080; STA; RTS; CMP #bottom; BCS to an RTS;
// LDA; CLC; ADC #$0080; STA; RTS. Returns the RTS's site.
inline uint32_t bob(RecompCpu* cpu, uint32_t at, uint16_t top, uint16_t bottom) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, top);                                               // CMP #top
    if (cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x60}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));  // LDA $0EF1,X
        kit_sec(cpu);
        kit_sbc16(cpu, 0x0080);                                        // SBC #$0080
        kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                 // STA $0EF1,X
        return at;
    }
    kit_charge_branch(cpu, at);                                        // BCC taken
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, bottom);                                            // CMP #bottom
    if (cpu->flag_c) {
        kit_charge_branch(cpu, at);                                    // BCS to the RTS
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        return at;
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));      // LDA $0EF1,X
    kit_clc(cpu);
    kit_adc16(cpu, 0x0080);                                            // ADC #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                     // STA $0EF1,X
    return at;
}

} // namespace world_map_bobbing
