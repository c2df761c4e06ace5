// Select next: from SelectedSpriteSlot ($1E45) the walk steps up by 2 through
// the main slot offsets (0 after $32, by the sign of X - $34) and picks the
// first slot whose type word $0D45 is 3 (stored in $1E45), the start itself
// examined last; it ends without a store back at the start. X = the last
// offset examined, A its type word. RTS.
//
// A start that is not one of the even offsets 0 to $32 would never come back
// to itself: the walk ends after 26 steps whatever it started from. Mend
// walk_bound_BCADDB at $BC:ADDE (the loop's head, on to the RTS at $BC:ADF5):
// from such a start the walk ends once X is the offset that 26 steps from
// the start lead to, so it examines 26 offsets, as a walk from a valid start
// does. X stands there no earlier: the steps' only cycle is that of the 26
// offsets, so a walk from outside it meets no offset twice within 26 steps.
// The test reads X and the start alone (no count kept). The
// console's code has no such test (the listed bytes are its steps); the mend
// is the translation's (a deliberate departure) and never holds from a valid
// start.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:ADDB-$ADF9 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:ADDB  AE 45 1E     LDX $1E45
//   $BC:ADDE  E8           INX  // mend walk_bound_BCADDB $ADF5
//   $BC:ADDF  E8           INX
//   $BC:ADE0  E0 34 00     CPX #$0034
//   $BC:ADE3  30 03        BMI $ADE8
//   $BC:ADE5  A2 00 00     LDX #$0000
//   $BC:ADE8  BD 45 0D     LDA $0D45,X
//   $BC:ADEB  C9 03 00     CMP #$0003
//   $BC:ADEE  F0 06        BEQ $ADF6
//   $BC:ADF0  EC 45 1E     CPX $1E45
//   $BC:ADF3  D0 E9        BNE $ADDE
//   $BC:ADF5  60           RTS
//   $BC:ADF6  8E 45 1E     STX $1E45
//   $BC:ADF9  60           RTS
#include "recomp_labels.h"
#include "mends.h"

namespace CODE_BCADDB_ns {
// One step of the walk from offset x: x + 2, or 0 where x + 2 - $34 is not
// negative.
inline uint16_t step(uint16_t x) {
    const uint16_t n = static_cast<uint16_t>(x + 2);
    return (static_cast<uint16_t>(n - 0x34) & 0x8000) ? n : 0x0000;
}
} // namespace CODE_BCADDB_ns

// The start ($1E45 through the data bank) is not one of the walk's 26
// offsets, and X is where 26 steps from it lead. Inline: the loop asks it
// at every pass.
namespace mend {
inline bool walk_bound_BCADDB(RecompCpu* cpu);
} // namespace mend
GAME_MEND(walk_bound_BCADDB) { return mend_walk_bound<CODE_BCADDB_ns::step>(cpu, 0x1E45); }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCADDB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCADDB_M0X0", 0xBCADDB);

    KIT_BLOCK(0xBCADDB, kit_cycles(kW16, kW16, {0xAE}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));                 // $BC:ADDB  LDX $1E45

block_ADDE:
    if (mend::walk_bound_BCADDB(cpu)) goto block_ADF5;                   // mend walk_bound_BCADDB
    KIT_BLOCK(0xBCADDE, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x30}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:ADDE  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:ADDF  INX
    kit_cpx16<kFlagN>(cpu, 0x0034);                                      // $BC:ADE0  CPX #$0034
    if (kit_branch(cpu, 0xBCADDE, cpu->flag_n)) goto block_ADE8;         // $BC:ADE3  BMI $ADE8

    KIT_BLOCK(0xBCADE5, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $BC:ADE5  LDX #$0000

block_ADE8:
    KIT_BLOCK(0xBCADE8, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCADE8, 0x0D45))); // $BC:ADE8  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $BC:ADEB  CMP #$0003
    if (kit_branch(cpu, 0xBCADE8, cpu->flag_z)) goto block_ADF6;         // $BC:ADEE  BEQ $ADF6

    KIT_BLOCK(0xBCADF0, kit_cycles(kW16, kW16, {0xEC, 0xD0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));                 // $BC:ADF0  CPX $1E45
    if (kit_branch(cpu, 0xBCADF0, !cpu->flag_z)) goto block_ADDE;        // $BC:ADF3  BNE $ADDE

block_ADF5:
    KIT_BLOCK(0xBCADF5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCADF5);                                                   // $BC:ADF5  RTS

block_ADF6:
    KIT_BLOCK(0xBCADF6, kit_cycles(kW16, kW16, {0x8E, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E45), cpu->x);                         // $BC:ADF6  STX $1E45
    KIT_RTS(0xBCADF9);                                                   // $BC:ADF9  RTS
}
