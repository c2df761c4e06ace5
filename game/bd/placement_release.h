// The shared body of CODE_BDF6A9 and CODE_BDF6D4, which let the current
// placed sprite go: its PlacementFlags byte is cleared, then the routine
// jumps to the label that frees the slot (Sprite_Despawn, CODE_BDF488).
//
// The listings are in the routine files.
// block values: start = $BD:F6A9 $BD:F6D4
//
// precision: instruction
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

namespace placement_release {

namespace ss = wram::sprite_slots;

// The routine at `start`; Free is the label its JML at start + $27 reaches.
template <const KitLabel& Free>
inline int body(RecompCpu* cpu, const char* name, uint32_t start) {
    KIT_PROLOGUE(name, start);

    KIT_BLOCK(start, kit_cycles(kW16, kW16, {0xA6, 0x8B, 0x4B, 0xAB, 0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xBD, 0x0A, 0x0A,
                                                0x0A, 0x18, 0x65, 0xA8, 0xAB, 0xBD, 0xA8, 0xA9, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x99, 0xC2}) + kit_cycles(kW16, kW16, {0x5C}));
    const uint32_t b = start;
    kit_charge_dp(cpu, b);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));    // LDX $82
    kit_phb(cpu);                                                           // PHB
    kit_phk(cpu);                                                           // PHK
    kit_plb(cpu);                                                           // PLB
    kit_charge_dp(cpu, b);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));      // LDA $3E
    kit_asl_a16(cpu);                                                       // ASL A
    kit_tay16(cpu);                                                         // TAY
    kit_charge_page_cross(cpu, b, 0x8000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x8000)));                 // LDA $8000,Y
    kit_charge_dp(cpu, b);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);             // STA $76
    kit_charge_page_cross(cpu, b, ss::PlacementIndex, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PlacementIndex)));     // LDA $15FD,X
    kit_asl_a16(cpu);                                                       // ASL A
    kit_asl_a16(cpu);                                                       // ASL A
    kit_asl_a16(cpu);                                                       // ASL A
    kit_clc(cpu);                                                           // CLC
    kit_charge_dp(cpu, b);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));     // ADC $76
    kit_tay16(cpu);                                                         // TAY
    kit_plb(cpu);                                                           // PLB
    kit_charge_page_cross(cpu, b, ss::PlacementIndex, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PlacementIndex)));     // LDA $15FD,X
    kit_tay16(cpu);                                                         // TAY
    kit_lda16(cpu, 0x0000);                                                 // LDA #$0000
    kit_sep(cpu, 0x20);                                                     // SEP #$20
    kit_wr8(cpu, kit_abs_y(cpu, ss::PlacementFlags), cpu->a);              // STA $192B,Y
    kit_rep(cpu, 0x20);                                                     // REP #$20
    KIT_JML(Free, start + 0x27); // JML to Free
}

} // namespace placement_release
