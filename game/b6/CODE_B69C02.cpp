// Minecart (type $51), main routine: X = Y = CurrentSpriteSlot. An event
// word $1595,X of exactly 8 (another cart ran into this one) hands the frame
// to the crash entry CODE_B6A6C3 (JMP at $B6:9C0D). Otherwise X := 2 x the
// state word and the jump at $B6:9C15 through the state table at $B6:9C18
// enters one of the eighteen state routines, which take the frame over; any
// other word read there (a state above 17 reads past the table) is a jump
// into bank $B6 through the interpreter.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

namespace CODE_B69C02_ns {

using namespace wram;

KIT_EFFECT_BODY(minecart_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0xC9, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_txy16(cpu);                                                        // TXY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteEvent)));            // LDA $1595,X
    kit_cmp16(cpu, 0x0008);                                                // CMP #8
    if (cpu->flag_z) {                                                     // BNE dispatch
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_B6A6C3, 0xB69C0D);                               // JMP CODE_B6A6C3
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0xAA, 0x7C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteState)));            // LDA $1029,X
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tax16(cpu);                                                        // TAX
    KIT_JMP_TABLE(0xB69C15, 0x9C18, lbl::CODE_B69C3C, lbl::CODE_B69C4E, lbl::CODE_B69C62, lbl::CODE_B69CB0,
                  lbl::CODE_B69CD6, lbl::CODE_B69CFC, lbl::CODE_B69D29, lbl::CODE_B69D3F, lbl::CODE_B69D59,
                  lbl::CODE_B69D6A, lbl::CODE_B69D72, lbl::CODE_B69DBB, lbl::CODE_B69DF8, lbl::CODE_B69E1C,
                  lbl::CODE_B69E67, lbl::CODE_B69E97, lbl::CODE_B69EC1, lbl::CODE_B69EF1); // JMP ($9C18,X)
}

} // namespace CODE_B69C02_ns

int CODE_B69C02_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69C02_M0X0", 0xB69C02, CODE_B69C02_ns::minecart_dispatch);
}
