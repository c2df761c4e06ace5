// Millstone Toothrat, start: every other type-$71 sprite in the main slots
// 6 to $32 is freed (Sprite_Despawn with CurrentSpriteSlot set to it, then
// put back), the state word becomes 1 and the waiting state CODE_B6F4E0
// runs in the same frame.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F521_ns {

using namespace wram;

KIT_EFFECT_BODY(millstone_start) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0006);                                               // LDX #$0006
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteType))); // LDA $0D45,X
        kit_cmp16(cpu, 0x0071);                                           // CMP #$0071
        if (cpu->flag_z) {                                                // BNE next
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE4, 0xF0}));
            kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // CPX $82
            if (!cpu->flag_z) {                                           // BEQ next
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xDA, 0x86, 0x22}));
                kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // LDA $82
                kit_pha16(cpu);                                           // PHA
                kit_phx16(cpu);                                           // PHX
                kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x); // STX $82
                KIT_EFFECT_JSL(lbl::Sprite_Despawn);                      // JSL Sprite_Despawn
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFA, 0x68, 0x85}));
                kit_plx16(cpu);                                           // PLX
                kit_pla16(cpu);                                           // PLA
                kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->a); // STA $82
            } else {
                kit_charge_branch(cpu, at);
            }
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
        kit_inx16(cpu);                                                   // INX
        kit_inx16(cpu);                                                   // INX
        kit_cpx16(cpu, 0x0034);                                           // CPX #$0034
        if (cpu->flag_z) break;                                           // BNE loop
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x80}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x0001);                                               // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    kit_charge_branch(cpu, at);
    KIT_JMP(lbl::CODE_B6F4E0, at);                                        // BRA CODE_B6F4E0
}

} // namespace CODE_B6F521_ns

int CODE_B6F521_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F521_M0X0", 0xB6F521, CODE_B6F521_ns::millstone_start);
}
