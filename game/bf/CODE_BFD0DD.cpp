// Keg state: countdown. An event taken by CODE_BFCD16 ends the frame in
// CODE_BFCF42. Otherwise $1491,X - 1 (16-bit): negative (from 0 or
// $8001-$FFFF) goes to CODE_BFD06E with $1491 unchanged; else it is stored,
// and at $0030 the X speed becomes $0300, below it the X speed is negated
// every frame (the keg trembles); then CODE_BFCF39 (the movement without
// gravity, the animation and the removal test).
//
// Described by its steps without block addresses: it yields
// only at its entry, and its call pushes the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D0DD  20 16 CD     JSR $CD16
//   $BF:D0E0  90 03        BCC $D0E5
//   $BF:D0E2  4C 42 CF     JMP $CF42
//   $BF:D0E5  A6 82        LDX $82
//   $BF:D0E7  BD 91 14     LDA $1491,X
//   $BF:D0EA  3A           DEC A
//   $BF:D0EB  30 81        BMI $D06E
//   $BF:D0ED  9D 91 14     STA $1491,X
//   $BF:D0F0  C9 30 00     CMP #$0030
//   $BF:D0F3  D0 08        BNE $D0FD
//   $BF:D0F5  A9 00 03     LDA #$0300
//   $BF:D0F8  9D 89 0E     STA $0E89,X
//   $BF:D0FB  80 0C        BRA $D109
//   $BF:D0FD  10 0A        BPL $D109
//   $BF:D0FF  BD 89 0E     LDA $0E89,X
//   $BF:D102  49 FF FF     EOR #$FFFF
//   $BF:D105  1A           INC A
//   $BF:D106  9D 89 0E     STA $0E89,X
//   $BF:D109  4C 39 CF     JMP $CF39
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFD0DD_ns {

KIT_EFFECT_BODY(countdown) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFCD16); // JSR $CD16
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                // BCC not taken: an event was taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BFCF42, at); // JMP $CF42
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x3A, 0x30}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x1491)));             // LDA $1491,X
    kit_dec_a16(cpu);                                                          // DEC A
    if (cpu->flag_n) {                                                         // BMI CODE_BFD06E
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFD06E, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a); // STA $1491,X
    kit_cmp16(cpu, 0x0030);                        // CMP #$0030
    if (cpu->flag_z) {                             // BNE not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
        kit_lda16(cpu, 0x0300);                        // LDA #$0300
        kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a); // STA $0E89,X; BRA to the jump
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
        if (cpu->flag_n) {                             // BPL not taken: below $0030
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x1A, 0x9D}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0E89))); // LDA $0E89,X
            kit_eor16(cpu, 0xFFFF);                                        // EOR #$FFFF
            kit_inc_a16(cpu);                                              // INC A
            kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                 // STA $0E89,X
        } else {
            kit_charge_branch(cpu, at);
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFCF39, at); // JMP $CF39
}

} // namespace CODE_BFD0DD_ns

int CODE_BFD0DD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD0DD_M0X0", 0xBFD0DD, CODE_BFD0DD_ns::countdown);
}
