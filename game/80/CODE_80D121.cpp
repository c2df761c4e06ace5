// Horizontal step of a world-map sprite slot toward its target x (X = slot
// offset): a zero X speed $0E89,X returns at once (A = Y = 0, nothing
// written). Otherwise the speed, sign-extended (DP $6C, Y = 0 or $FFFF) and
// shifted left by 5 bits, is added to the 32-bit x {$0B19,X, fraction
// $0DB9,X}, the fraction stored at once; arrival is bit 15 of new x minus the
// target $0F25,X: set for a leftward speed, clear for a rightward one. On
// arrival the speed is cleared and the target taken as the new x. Returns A =
// the stored x, X unchanged; DP $4C is not touched.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs (the
// arrival test is this listing's own: the sign of the difference XOR the sign
// word $6C, into the carry); the bytes after $80:D15F up to the route table
// at $80:D189 are not fixed by the steps and are left unlisted.
//
// precision: effect
//
//   $80:D121  A0 00 00     LDY #$0000
//   $80:D124  BD 89 0E     LDA $0E89,X
//   $80:D127  F0 36        BEQ $D15F
//   $80:D129  10 03        BPL $D12E
//   $80:D12B  A0 FF FF     LDY #$FFFF
//   $80:D12E  84 6C        STY $6C
//   $80:D130  0A           ASL A
//   $80:D131  26 6C        ROL $6C
//   $80:D133  0A           ASL A
//   $80:D134  26 6C        ROL $6C
//   $80:D136  0A           ASL A
//   $80:D137  26 6C        ROL $6C
//   $80:D139  0A           ASL A
//   $80:D13A  26 6C        ROL $6C
//   $80:D13C  0A           ASL A
//   $80:D13D  26 6C        ROL $6C
//   $80:D13F  18           CLC
//   $80:D140  7D B9 0D     ADC $0DB9,X
//   $80:D143  9D B9 0D     STA $0DB9,X
//   $80:D146  BD 19 0B     LDA $0B19,X
//   $80:D149  65 6C        ADC $6C
//   $80:D14B  48           PHA
//   $80:D14C  38           SEC
//   $80:D14D  FD 25 0F     SBC $0F25,X
//   $80:D150  45 6C        EOR $6C
//   $80:D152  0A           ASL A
//   $80:D153  68           PLA
//   $80:D154  B0 06        BCS $D15C
//   $80:D156  9E 89 0E     STZ $0E89,X
//   $80:D159  BD 25 0F     LDA $0F25,X
//   $80:D15C  9D 19 0B     STA $0B19,X
//   $80:D15F  60           RTS
#include "recomp_labels.h"
#include "80/world_map_movers.h"

namespace CODE_80D121_ns {

KIT_EFFECT_BODY(move_x_to_target) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0xF0}));
    kit_ldy16(cpu, 0x0000);                                           // LDY #$0000
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0E89)));     // LDA $0E89,X
    if (cpu->flag_z) {                                                // BEQ to the RTS
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    world_map_movers::sign_extend_and_shift(cpu, at, 5);
    world_map_movers::add_to_position(cpu, at, 0x0DB9, 0x0B19);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x48, 0x38, 0xFD, 0x45, 0x0A, 0x68, 0xB0}));
    kit_pha16(cpu);                                                   // PHA
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0F25)));     // SBC $0F25,X
    kit_eor16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, 0x6C)));           // EOR $6C
    kit_asl_a16(cpu);                                                 // ASL A
    kit_pla16(cpu);                                                   // PLA
    if (cpu->flag_c) {                                                // BCS: not there yet
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xBD}));
        kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                     // STZ $0E89,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0F25))); // LDA $0F25,X
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                    // STA $0B19,X
    KIT_RTS(at);
}

} // namespace CODE_80D121_ns

int CODE_80D121_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80D121_M0X0", 0x80D121, CODE_80D121_ns::move_x_to_target);
}
