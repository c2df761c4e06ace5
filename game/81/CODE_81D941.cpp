// Script command dispatcher (from the stepper: A = the word whose high
// byte is the command byte c, Y = the byte before it): Y = the command's
// address, X = A = 2 x (c - $80), and the jump through the command table
// at $81:D9E6 (cartridge data) to the handler, which takes over the
// step's frame. The nine handlers are the compiled targets; any other
// word runs in the interpreter at $81:word.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D941  29 00 FF     AND #$FF00
//   $81:D944  C8           INY
//   $81:D945  EB           XBA
//   $81:D946  38           SEC
//   $81:D947  E9 80 00     SBC #$0080
//   $81:D94A  0A           ASL A
//   $81:D94B  AA           TAX
//   $81:D94C  7C E6 D9     JMP ($D9E6,X)
#include "recomp_labels.h"
#include "sequencer_formats.h"

namespace CODE_81D941_ns {

KIT_EFFECT_BODY(dispatch) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x29, 0xC8, 0xEB, 0x38, 0xE9, 0x0A, 0xAA, 0x7C}));
    kit_and16(cpu, 0xFF00);
    kit_iny16(cpu);
    kit_xba(cpu);
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0080);
    kit_asl_a16(cpu);
    kit_tax16(cpu);
    KIT_JMP_TABLE(0x81D94C, sequencer_formats::kCommandTable & 0xFFFF, lbl::CODE_81D94F, lbl::CODE_81D95A,
                  lbl::CODE_81D977, lbl::CODE_81D981, lbl::CODE_81D992, lbl::CODE_81D9A3, lbl::CODE_81D9B4,
                  lbl::CODE_81D9C5, lbl::CODE_81D9D5);
}

} // namespace CODE_81D941_ns

int CODE_81D941_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D941_M0X0", 0x81D941, CODE_81D941_ns::dispatch); }
