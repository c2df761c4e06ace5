// Vertical step of a world-map sprite slot toward its target y (X = slot
// offset): DP $4C = the old y $0BC1,X; a zero Y speed $0EF1,X returns at once
// (A = Y = 0). Otherwise the speed, sign-extended (DP $6C, Y = 0 or $FFFF)
// and shifted left by 5 bits, is added to the 32-bit y {$0BC1,X, fraction
// $0E21,X}; the new y is compared unsigned with the target $0F8D,X: a
// negative speed stops when the new y is below it, a positive one when it is
// at or above it, and then the speed is cleared and the target taken as the
// new y (the fraction keeps the sum). Returns A = the stored y, X unchanged.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs (their
// branch layout is this listing's own); the 32 bytes before $80:D0ED are not
// fixed by the steps and are left unlisted.
//
// precision: effect
//
//   $80:D083  A0 00 00     LDY #$0000
//   $80:D086  BD C1 0B     LDA $0BC1,X
//   $80:D089  85 4C        STA $4C
//   $80:D08B  BD F1 0E     LDA $0EF1,X
//   $80:D08E  F0 3C        BEQ $D0CC
//   $80:D090  10 03        BPL $D095
//   $80:D092  A0 FF FF     LDY #$FFFF
//   $80:D095  84 6C        STY $6C
//   $80:D097  0A           ASL A
//   $80:D098  26 6C        ROL $6C
//   $80:D09A  0A           ASL A
//   $80:D09B  26 6C        ROL $6C
//   $80:D09D  0A           ASL A
//   $80:D09E  26 6C        ROL $6C
//   $80:D0A0  0A           ASL A
//   $80:D0A1  26 6C        ROL $6C
//   $80:D0A3  0A           ASL A
//   $80:D0A4  26 6C        ROL $6C
//   $80:D0A6  18           CLC
//   $80:D0A7  7D 21 0E     ADC $0E21,X
//   $80:D0AA  9D 21 0E     STA $0E21,X
//   $80:D0AD  BD C1 0B     LDA $0BC1,X
//   $80:D0B0  65 6C        ADC $6C
//   $80:D0B2  C0 00 00     CPY #$0000
//   $80:D0B5  D0 07        BNE $D0BE
//   $80:D0B7  DD 8D 0F     CMP $0F8D,X
//   $80:D0BA  90 0D        BCC $D0C9
//   $80:D0BC  80 05        BRA $D0C3
//   $80:D0BE  DD 8D 0F     CMP $0F8D,X
//   $80:D0C1  B0 06        BCS $D0C9
//   $80:D0C3  9E F1 0E     STZ $0EF1,X
//   $80:D0C6  BD 8D 0F     LDA $0F8D,X
//   $80:D0C9  9D C1 0B     STA $0BC1,X
//   $80:D0CC  60           RTS
#include "recomp_labels.h"
#include "80/world_map_movers.h"

namespace CODE_80D083_ns {

KIT_EFFECT_BODY(move_y_to_target) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0x85, 0xBD, 0xF0}));
    kit_ldy16(cpu, 0x0000);                                           // LDY #$0000
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0BC1)));     // LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, at, 0x4C), cpu->a);                   // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0EF1)));     // LDA $0EF1,X
    if (cpu->flag_z) {                                                // BEQ to the RTS
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    world_map_movers::sign_extend_and_shift(cpu, at, 5);
    world_map_movers::add_to_position(cpu, at, 0x0E21, 0x0BC1);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC0, 0xD0}));
    kit_cpy16(cpu, 0x0000);                                           // CPY #$0000
    bool arrived;
    if (cpu->flag_z) {                                                // moving up
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0x90}));
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0F8D))); // CMP $0F8D,X
        arrived = cpu->flag_c;                                        // BCC keeps the new y
        if (arrived) kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}) + 1); // BRA
    } else {                                                          // moving down
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0F8D))); // CMP $0F8D,X
        arrived = !cpu->flag_c;                                       // BCS keeps the new y
    }
    if (arrived) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xBD}));
        kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                     // STZ $0EF1,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0F8D))); // LDA $0F8D,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                    // STA $0BC1,X
    KIT_RTS(at);
}

} // namespace CODE_80D083_ns

int CODE_80D083_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80D083_M0X0", 0x80D083, CODE_80D083_ns::move_y_to_target);
}
