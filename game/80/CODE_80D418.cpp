// Frame step of the two map heroes (types $10 and $12, which end here): X =
// the pass's slot offset $08AB; the slot's animation script (CODE_BCEF9A),
// the y step (CODE_80D083) and the x step (CODE_80D121) toward its targets.
// Then slot 0's x $0B19 decides, whichever hero runs it: bit 8 clear (x on
// the shown screen, 0-$00FF) returns with Y = $08AB; bit 8 set leaves the
// map screen: ReturnEntranceNumber = EntranceNumber, bit 2 of $057D set and
// bit 4 cleared, the newly-opened-path record ($7E:FBFC-$7E:FC03) cleared,
// and a jump to CODE_80E1F8, which does not return.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form; its calls
// push the kit's rule return addresses). The bytes below are reconstructed
// from the steps for the interpreter's runs; they fill the space up to the
// next label exactly.
//
// precision: effect
//
//   $80:D418  AE AB 08     LDX $08AB
//   $80:D41B  22 9A EF BC  JSL $BC:EF9A
//   $80:D41F  20 83 D0     JSR $D083
//   $80:D422  20 21 D1     JSR $D121
//   $80:D425  AD 19 0B     LDA $0B19
//   $80:D428  89 00 01     BIT #$0100
//   $80:D42B  D0 04        BNE $D431
//   $80:D42D  AC AB 08     LDY $08AB
//   $80:D430  60           RTS
//   $80:D431  A5 3E        LDA $3E
//   $80:D433  85 40        STA $40
//   $80:D435  A9 04 00     LDA #$0004
//   $80:D438  0C 7D 05     TSB $057D
//   $80:D43B  A9 10 00     LDA #$0010
//   $80:D43E  1C 7D 05     TRB $057D
//   $80:D441  A9 00 00     LDA #$0000
//   $80:D444  8F FC FB 7E  STA $7E:FBFC
//   $80:D448  8F FE FB 7E  STA $7E:FBFE
//   $80:D44C  8F 00 FC 7E  STA $7E:FC00
//   $80:D450  8F 02 FC 7E  STA $7E:FC02
//   $80:D454  4C F8 E1     JMP $E1F8
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_80D418_ns {

using namespace wram;

KIT_EFFECT_BODY(map_hero_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, WorldMapSlotOffset)));  // LDX $08AB
    KIT_EFFECT_JSL(lbl::CODE_BCEF9A);                                 // JSL $BC:EF9A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80D083);                                 // JSR $D083: y step
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80D121);                                 // JSR $D121: x step
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19)));              // LDA $0B19: slot 0's x
    kit_bit_imm16(cpu, 0x0100);                                       // BIT #$0100
    if (cpu->flag_z) {                                                // on the shown screen
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC, 0x60}));
        kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, WorldMapSlotOffset))); // LDY $08AB
        KIT_RTS(at);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA9, 0x0C, 0xA9, 0x1C, 0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0x4C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));  // LDA $3E
    kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);    // STA $40
    kit_lda16(cpu, 0x0004);
    kit_tsb16(cpu, kit_abs(cpu, 0x057D));                              // TSB $057D
    kit_lda16(cpu, 0x0010);
    kit_trb16(cpu, kit_abs(cpu, 0x057D));                              // TRB $057D
    kit_lda16(cpu, 0x0000);
    for (uint32_t a : {0x7EFBFCu, 0x7EFBFEu, 0x7EFC00u, 0x7EFC02u})
        kit_wr16(cpu, kit_long(cpu, a), cpu->a);                       // STA $7E:FBFC ... $7E:FC02
    KIT_JMP(lbl::CODE_80E1F8, at);                                     // JMP $E1F8: leave the map
}

} // namespace CODE_80D418_ns

int CODE_80D418_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80D418_M0X0", 0x80D418, CODE_80D418_ns::map_hero_step); }
