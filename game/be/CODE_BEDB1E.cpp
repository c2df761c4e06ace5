// Turn check (per-frame routine): when the X target speed $0F25,X is not 0
// and points against the facing ((($0F25,X >> 1) EOR $0C69,X) AND $4000 not
// 0), A = $014F and a tail jump to Anim_Start; otherwise the long return
// with A = 0.
//
// Bytes reconstructed from the routine's steps. The shift, EOR and AND are
// the instructions the steps name.
//
// free bytes: $BE:DB21-$DB22 BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:DB2A-$DB2B BEQ to the last RTL for "0: return" (shortest)
// free bytes: $BE:DB2F-$DB32 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DB1E  BD 25 0F     LDA $0F25,X
//   $BE:DB21  F0 10        BEQ $DB33
//   $BE:DB23  4A           LSR A
//   $BE:DB24  5D 69 0C     EOR $0C69,X
//   $BE:DB27  29 00 40     AND #$4000
//   $BE:DB2A  F0 07        BEQ $DB33
//   $BE:DB2C  A9 4F 01     LDA #$014F
//   $BE:DB2F  5C AF 80 BE  JML $BE:80AF
//   $BE:DB33  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDB1E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDB1E_M0X0", 0xBEDB1E);

    KIT_BLOCK(0xBEDB1E, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDB1E, 0x0F25)));  // $BE:DB1E  LDA $0F25,X
    if (kit_branch(cpu, 0xBEDB1E, cpu->flag_z)) goto block_DB33;         // $BE:DB21  BEQ $DB33

    KIT_BLOCK(0xBEDB23, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:DB23  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDB23, 0x0C69))); // $BE:DB24  EOR $0C69,X
    kit_and16(cpu, 0x4000);                                              // $BE:DB27  AND #$4000
    if (kit_branch(cpu, 0xBEDB23, cpu->flag_z)) goto block_DB33;         // $BE:DB2A  BEQ $DB33

    KIT_BLOCK(0xBEDB2C, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x014F);                                              // $BE:DB2C  LDA #$014F
    KIT_JML(lbl::Anim_Start, 0xBEDB2F);                                  // $BE:DB2F  JML $BE:80AF

block_DB33:
    KIT_BLOCK(0xBEDB33, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDB33);                                                   // $BE:DB33  RTL
}
