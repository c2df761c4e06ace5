// Throw-list step: with DB = PB ($B6), takes the entry at the current
// sprite's list pointer $13E9 (4 bytes in bank $B6): a first word with bit
// 15 set is a marker, whose second word names the entry taken instead (that
// entry is not tested again, so a marker reached that way is taken as data).
// The entry's words go to $1491 and $14C5 and the pointer moves past it.
// Leaves DB = $B6, X = the slot, A = Y = the new pointer and the carry clear.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"

namespace CODE_B69BDB_ns {

using namespace wram;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam1491;
using sprite_states::TypeParam14C5;

KIT_EFFECT_BODY(throw_list_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBC, 0xB9, 0x10}));
    kit_phk(cpu);                                                        // PHK
    kit_plb(cpu);                                                        // PLB
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TypeParam13E9)));        // LDY $13E9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));               // LDA $0000,Y
    if (cpu->flag_n) {                                                   // BPL data
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0xB9}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));           // LDA $0002,Y
        kit_tay16(cpu);                                                  // TAY
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));           // LDA $0000,Y
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xB9, 0x18, 0x9D, 0xC8, 0xC8, 0xC8, 0xC8, 0x98, 0x9D,
                                                0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1491), cpu->a);                // STA $1491,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));               // LDA $0002,Y
    kit_clc(cpu);                                                        // CLC
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam14C5), cpu->a);                // STA $14C5,X
    for (int i = 0; i < 4; ++i) kit_iny16(cpu);                          // INY x 4
    kit_tya16(cpu);                                                      // TYA
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), cpu->a);                // STA $13E9,X
    KIT_RTL(at);                                                         // RTL
}

} // namespace CODE_B69BDB_ns

int CODE_B69BDB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B69BDB_M0X0", 0xB69BDB, CODE_B69BDB_ns::throw_list_step);
}
