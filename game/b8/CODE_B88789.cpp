// One lives digit as two 8 x 8 OAM entries at OamWritePointer (in bank DB):
// word P+2 = (digit + $66) OR DP $4E (tile and attribute byte), word P+6 =
// that OR $10 (the tile 8 lines lower), word P+0 = X OR DP $4C (x and top
// line), word P+4 = that + $0800 (the line 8 lower, wrapping in its byte);
// OamWritePointer += 8. Returns A = the new pointer, Y = the old one, X
// kept. The pointer is not tested against the end of the shadow (the
// caller runs early in the frame's filling).
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_B88789_ns {

using namespace wram;

constexpr uint16_t kScratchAttr = 0x4E;

KIT_EFFECT_BODY(lives_digit) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0x18, 0x69, 0x05, 0x99, 0x09, 0x99, 0x8A, 0x05, 0x99,
                                                0x18, 0x69, 0x99, 0x98, 0x18, 0x69, 0x85, 0x60}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, OamWritePointer)));    // LDY $8E
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, 0x0066);                                               // ADC #$0066
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, kScratchAttr)));       // ORA $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                        // STA $0002,Y
    kit_ora16(cpu, 0x0010);                                               // ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                        // STA $0006,Y
    kit_txa16(cpu);                                                       // TXA
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));     // ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                        // STA $0000,Y
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, 0x0800);                                               // ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                        // STA $0004,Y
    kit_tya16(cpu);                                                       // TYA
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, 0x0008);                                               // ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, at, OamWritePointer), cpu->a);            // STA $8E
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_B88789_ns

int CODE_B88789_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88789_M0X0", 0xB88789, CODE_B88789_ns::lives_digit);
}
