// Select previous: from SelectedSpriteSlot ($1E45) the walk steps down by 2
// through the main slot offsets ($32 after 0) and picks the first slot whose
// type word $0D45 is 3 (stored in $1E45), the start itself examined last; it
// ends without a store back at the start. X = the last offset examined, A its
// type word. RTS.
//
// A start that is not one of the even offsets 0 to $32 would never come back
// to itself: the walk ends after 26 steps whatever it started from. Mend
// walk_bound_BCADBF at $BC:ADC2 (the loop's head, on to the RTS at $BC:ADD6):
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
// free bytes: $BC:ADBF-$ADDA the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:ADBF  AE 45 1E     LDX $1E45
//   $BC:ADC2  CA           DEX  // mend walk_bound_BCADBF $ADD6
//   $BC:ADC3  CA           DEX
//   $BC:ADC4  10 03        BPL $ADC9
//   $BC:ADC6  A2 32 00     LDX #$0032
//   $BC:ADC9  BD 45 0D     LDA $0D45,X
//   $BC:ADCC  C9 03 00     CMP #$0003
//   $BC:ADCF  F0 06        BEQ $ADD7
//   $BC:ADD1  EC 45 1E     CPX $1E45
//   $BC:ADD4  D0 EC        BNE $ADC2
//   $BC:ADD6  60           RTS
//   $BC:ADD7  8E 45 1E     STX $1E45
//   $BC:ADDA  60           RTS
#include "recomp_labels.h"
#include "mends.h"

namespace CODE_BCADBF_ns {
// One step of the walk from offset x: x - 2, or $32 where that is negative.
inline uint16_t step(uint16_t x) {
    const uint16_t n = static_cast<uint16_t>(x - 2);
    return (n & 0x8000) ? 0x0032 : n;
}
} // namespace CODE_BCADBF_ns

// The start ($1E45 through the data bank) is not one of the walk's 26
// offsets, and X is where 26 steps from it lead. Inline: the loop asks it
// at every pass.
namespace mend {
inline bool walk_bound_BCADBF(RecompCpu* cpu);
} // namespace mend
GAME_MEND(walk_bound_BCADBF) { return mend_walk_bound<CODE_BCADBF_ns::step>(cpu, 0x1E45); }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCADBF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCADBF_M0X0", 0xBCADBF);

    KIT_BLOCK(0xBCADBF, kit_cycles(kW16, kW16, {0xAE}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));                 // $BC:ADBF  LDX $1E45

block_ADC2:
    if (mend::walk_bound_BCADBF(cpu)) goto block_ADD6;                   // mend walk_bound_BCADBF
    KIT_BLOCK(0xBCADC2, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16<kNoFlags>(cpu);                                            // $BC:ADC2  DEX
    kit_dex16<kFlagN>(cpu);                                              // $BC:ADC3  DEX
    if (kit_branch(cpu, 0xBCADC2, !cpu->flag_n)) goto block_ADC9;        // $BC:ADC4  BPL $ADC9

    KIT_BLOCK(0xBCADC6, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0032);                                    // $BC:ADC6  LDX #$0032

block_ADC9:
    KIT_BLOCK(0xBCADC9, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCADC9, 0x0D45))); // $BC:ADC9  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $BC:ADCC  CMP #$0003
    if (kit_branch(cpu, 0xBCADC9, cpu->flag_z)) goto block_ADD7;         // $BC:ADCF  BEQ $ADD7

    KIT_BLOCK(0xBCADD1, kit_cycles(kW16, kW16, {0xEC, 0xD0}));
    kit_cpx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));                 // $BC:ADD1  CPX $1E45
    if (kit_branch(cpu, 0xBCADD1, !cpu->flag_z)) goto block_ADC2;        // $BC:ADD4  BNE $ADC2

block_ADD6:
    KIT_BLOCK(0xBCADD6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCADD6);                                                   // $BC:ADD6  RTS

block_ADD7:
    KIT_BLOCK(0xBCADD7, kit_cycles(kW16, kW16, {0x8E, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E45), cpu->x);                         // $BC:ADD7  STX $1E45
    KIT_RTS(0xBCADDA);                                                   // $BC:ADDA  RTS
}
