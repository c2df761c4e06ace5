// Free horizontal step of a world-map sprite slot (X = slot offset): the X
// speed $0E89,X, sign-extended to 32 bits (high word in DP $6C, Y = 0 or
// $FFFF) and shifted left by 5 bits, is added to the 32-bit x whose high word
// is $0B19,X and low word the fraction $0DB9,X: one unit is 1/2048 pixel per
// frame. No limit: x wraps. Returns A = the new $0B19,X, X unchanged.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// label addresses around it bound their length; the three bytes before the
// next label are not fixed by the steps and are left unlisted.
//
// precision: effect
//
//   $80:D02F  A0 00 00     LDY #$0000
//   $80:D032  BD 89 0E     LDA $0E89,X
//   $80:D035  10 03        BPL $D03A
//   $80:D037  A0 FF FF     LDY #$FFFF
//   $80:D03A  84 6C        STY $6C
//   $80:D03C  0A           ASL A
//   $80:D03D  26 6C        ROL $6C
//   $80:D03F  0A           ASL A
//   $80:D040  26 6C        ROL $6C
//   $80:D042  0A           ASL A
//   $80:D043  26 6C        ROL $6C
//   $80:D045  0A           ASL A
//   $80:D046  26 6C        ROL $6C
//   $80:D048  0A           ASL A
//   $80:D049  26 6C        ROL $6C
//   $80:D04B  18           CLC
//   $80:D04C  7D B9 0D     ADC $0DB9,X
//   $80:D04F  9D B9 0D     STA $0DB9,X
//   $80:D052  BD 19 0B     LDA $0B19,X
//   $80:D055  65 6C        ADC $6C
//   $80:D057  9D 19 0B     STA $0B19,X
//   $80:D05A  60           RTS
#include "recomp_labels.h"
#include "80/world_map_movers.h"

namespace CODE_80D02F_ns {

KIT_EFFECT_BODY(move_x) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0xBD}));
    kit_ldy16(cpu, 0x0000);                                           // LDY #$0000
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0E89)));     // LDA $0E89,X
    world_map_movers::sign_extend_and_shift(cpu, at, 5);
    world_map_movers::add_to_position(cpu, at, 0x0DB9, 0x0B19);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                    // STA $0B19,X
    KIT_RTS(at);
}

} // namespace CODE_80D02F_ns

int CODE_80D02F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80D02F_M0X0", 0x80D02F, CODE_80D02F_ns::move_x); }
