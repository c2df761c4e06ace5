// World-map sprite pass: for the slot offsets X = 0, 2, ..., $32 in rising
// order it stores X in $08AB, and for a non-zero type word $0D45,X loads Y =
// the type, A = the word of OWSpr_MainTable ($80:CF4F + Y), stores A in
// RoutinePointer and calls the dispatch CODE_80CF4C, whose jump reaches the
// type's main routine; then X is reloaded from $08AB. A, Y, the flags and
// RoutinePointer stay as the type routine leaves them. A slot filled above
// the running one runs in the same pass, below it from the next pass.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form; its call
// pushes the kit's rule return address). The bytes below are reconstructed
// from the steps for the interpreter's runs; they fill the space up to the
// dispatch CODE_80CF4C exactly.
//
// precision: effect
//
//   $80:CF2D  A2 00 00     LDX #$0000
//   $80:CF30  8E AB 08     STX $08AB
//   $80:CF33  BD 45 0D     LDA $0D45,X
//   $80:CF36  F0 09        BEQ $CF41
//   $80:CF38  A8           TAY
//   $80:CF39  B9 4F CF     LDA $CF4F,Y
//   $80:CF3C  85 7A        STA $7A
//   $80:CF3E  20 4C CF     JSR $CF4C
//   $80:CF41  AE AB 08     LDX $08AB
//   $80:CF44  E8           INX
//   $80:CF45  E8           INX
//   $80:CF46  E0 34 00     CPX #$0034
//   $80:CF49  D0 E5        BNE $CF30
//   $80:CF4B  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/sprite_tables.h"

namespace CODE_80CF2D_ns {

using namespace wram;

KIT_EFFECT_BODY(world_map_pass) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0000);                                           // LDX #$0000
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0x8E, 0xBD, 0xF0}));
        kit_wr16(cpu, kit_abs(cpu, WorldMapSlotOffset), cpu->x);      // STX $08AB
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0D45))); // LDA $0D45,X
        if (cpu->flag_z) {
            kit_charge_branch(cpu, at);                               // BEQ: a free slot
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x85, 0x20}));
            kit_tay16(cpu);                                           // TAY
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0xCF4F))); // LDA $CF4F,Y
            kit_wr16(cpu, kit_dp_c(cpu, at, RoutinePointer), cpu->a); // STA $7A
            KIT_EFFECT_JSR(lbl::CODE_80CF4C);                         // JSR $CF4C
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0xE8, 0xE8, 0xE0, 0xD0}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, WorldMapSlotOffset))); // LDX $08AB
        kit_inx16(cpu);
        kit_inx16(cpu);
        kit_cpx16(cpu, 0x0034);                                       // CPX #$0034
        if (cpu->flag_z) break;
        kit_charge_branch(cpu, at);                                   // BNE back
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);
}

} // namespace CODE_80CF2D_ns

int CODE_80CF2D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80CF2D_M0X0", 0x80CF2D, CODE_80CF2D_ns::world_map_pass); }
