// Script start on the current slot: DB = $81, then for the slot in
// CurrentSpriteSlot the start address and the script pointer = A, Y = A,
// rate $0100, timer 0, no per-frame routine, and on into the stepper
// `CODE_81D8F9`, which shows the first frame in this same call.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D8CB  4B           PHK
//   $81:D8CC  AB           PLB
//   $81:D8CD  A6 82        LDX $82
//   $81:D8CF  9D D1 10     STA $10D1,X
//   $81:D8D2  9D 6D 11     STA $116D,X
//   $81:D8D5  A8           TAY
//   $81:D8D6  A9 00 01     LDA #$0100
//   $81:D8D9  9D 39 11     STA $1139,X
//   $81:D8DC  9E 05 11     STZ $1105,X
//   $81:D8DF  9E 0D 13     STZ $130D,X
//   $81:D8E2  80 15        BRA $D8F9
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_81D8CB_ns {

KIT_EFFECT_BODY(start) {
    kit_charge(cpu, kf_.entry_addr,
               kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0x9D, 0x9D, 0xA8, 0xA9, 0x9D, 0x9E, 0x9E, 0x80}) + 1);
    kit_phk(cpu);
    kit_plb(cpu);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimNumber), cpu->a);
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);
    kit_tay16(cpu);
    kit_lda16(cpu, 0x0100);
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimRate), cpu->a);
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), 0);
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimRoutineBank), 0);
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);
}

} // namespace CODE_81D8CB_ns

int CODE_81D8CB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D8CB_M0X0", 0x81D8CB, CODE_81D8CB_ns::start); }
