// Free vertical step of a world-map sprite slot (X = slot offset): DP $4C =
// the old y $0BC1,X; the Y speed $0EF1,X, sign-extended to 32 bits (DP $6C,
// Y = 0 or $FFFF) and shifted left by 6 bits, is added to the 32-bit y
// {$0BC1,X, fraction $0E21,X}: one unit is 1/1024 pixel per frame. No limit.
// Returns A = the new $0BC1,X, X unchanged.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// fill the space up to CODE_80D121 exactly.
//
// precision: effect
//
//   $80:D0ED  A0 00 00     LDY #$0000
//   $80:D0F0  BD C1 0B     LDA $0BC1,X
//   $80:D0F3  85 4C        STA $4C
//   $80:D0F5  BD F1 0E     LDA $0EF1,X
//   $80:D0F8  10 03        BPL $D0FD
//   $80:D0FA  A0 FF FF     LDY #$FFFF
//   $80:D0FD  84 6C        STY $6C
//   $80:D0FF  0A           ASL A
//   $80:D100  26 6C        ROL $6C
//   $80:D102  0A           ASL A
//   $80:D103  26 6C        ROL $6C
//   $80:D105  0A           ASL A
//   $80:D106  26 6C        ROL $6C
//   $80:D108  0A           ASL A
//   $80:D109  26 6C        ROL $6C
//   $80:D10B  0A           ASL A
//   $80:D10C  26 6C        ROL $6C
//   $80:D10E  0A           ASL A
//   $80:D10F  26 6C        ROL $6C
//   $80:D111  18           CLC
//   $80:D112  7D 21 0E     ADC $0E21,X
//   $80:D115  9D 21 0E     STA $0E21,X
//   $80:D118  BD C1 0B     LDA $0BC1,X
//   $80:D11B  65 6C        ADC $6C
//   $80:D11D  9D C1 0B     STA $0BC1,X
//   $80:D120  60           RTS
#include "recomp_labels.h"
#include "80/world_map_movers.h"

namespace CODE_80D0ED_ns {

KIT_EFFECT_BODY(move_y) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0x85, 0xBD}));
    kit_ldy16(cpu, 0x0000);                                           // LDY #$0000
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0BC1)));     // LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, at, 0x4C), cpu->a);                   // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));     // LDA $0EF1,X
    world_map_movers::sign_extend_and_shift(cpu, at, 6);
    world_map_movers::add_to_position(cpu, at, 0x0E21, 0x0BC1);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                    // STA $0BC1,X
    KIT_RTS(at);
}

} // namespace CODE_80D0ED_ns

int CODE_80D0ED_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80D0ED_M0X0", 0x80D0ED, CODE_80D0ED_ns::move_y); }
