// The return-entrance word of the leave state: from a side area (bit 5 of
// LevelFlags) it negates $0565 (two's complement) and looks at nothing else;
// otherwise it stores entrance $34 as it is, and any other entrance's
// resume byte, $7E:F9FC indexed by the entrance's progress index from
// CODE_BCBAAD. Returns by RTS.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name (EOR #$FFFF and INC A
// for the negation, TAX and a long indexed load for the table).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

namespace CODE_BF9EF8_ns {

using namespace wram;

KIT_EFFECT_BODY(return_entrance) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));                // LDA $1E15
    kit_and16(cpu, 0x0020);                                                 // AND #$0020
    if (!cpu->flag_z) {                                                     // BEQ not taken: a side area
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x1A, 0x8D, 0x60}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, AreaReturnEntrance)));    // LDA $0565
        kit_eor16(cpu, 0xFFFF);                                             // EOR #$FFFF
        kit_inc_a16(cpu);                                                   // INC A
        kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), cpu->a);            // STA $0565
        KIT_RTS(at);                                                        // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));       // LDA $3E
    kit_cmp16(cpu, 0x0034);                                                 // CMP #$0034
    if (cpu->flag_z) {                                                      // BNE not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D, 0x60}));
        kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), cpu->a);            // STA $0565
        KIT_RTS(at);                                                        // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BCBAAD);                                       // JSL $BC:BAAD
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x8D, 0x60}));
    kit_tax16(cpu);                                                         // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, ResumeEntranceTable)));    // LDA $7E:F9FC,X
    kit_and16(cpu, 0x00FF);                                                 // AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), cpu->a);                // STA $0565
    KIT_RTS(at);                                                            // RTS
}

} // namespace CODE_BF9EF8_ns

int CODE_BF9EF8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9EF8_M0X0", 0xBF9EF8, CODE_BF9EF8_ns::return_entrance);
}
