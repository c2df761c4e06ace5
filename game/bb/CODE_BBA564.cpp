// Slot offset of the active hero: ActiveHeroSelector 0, or 3 to $8002, gives
// 2; 1 and 2 (and $8003 up) give twice the value.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A564  AD 6F 05     LDA $056F
//   $BB:A567  F0 07        BEQ $A570
//   $BB:A569  C9 03 00     CMP #$0003
//   $BB:A56C  10 02        BPL $A570
//   $BB:A56E  0A           ASL A
//   $BB:A56F  60           RTS
//   $BB:A570  A9 02 00     LDA #$0002
//   $BB:A573  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BBA564_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector)));  // LDA $056F
    if (!cpu->flag_z) {                                                     // BEQ $A570 (not taken)
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC9, 0x10}));
        kit_cmp16(cpu, 0x0003);  // CMP #$0003
        if (cpu->flag_n) {       // BPL $A570 (not taken)
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x0A, 0x60}));
            kit_asl_a16(cpu);  // ASL A
            KIT_RTS(kf_.entry_addr);
        }
    }
    kit_charge_branch(cpu, kf_.entry_addr);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, 0x0002);  // LDA #$0002
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BBA564_ns

int CODE_BBA564_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA564_M0X0", 0xBBA564, CODE_BBA564_ns::body);
}
