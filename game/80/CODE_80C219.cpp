// One step of the byte-wide random generator on RandomByteState (bytes a, b,
// c, d at dp $38-$3B): $38 = b XOR t, $39 = c XOR d, $3A = a, $3B = b, where t
// is c rotated left twice through a carry that starts as bit 7 of b. Returns
// the new $38 in the low byte of A (the high byte is the caller's).
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: $80:C21B $80:C227 $39 direct page, not absolute $0039 (shortest)
// free bytes: $80:C21F $80:C221 $80:C223 $80:C22C $80:C231 $3A direct page, not absolute $003A (shortest)
// free bytes: $80:C225 $80:C22A $3B direct page, not absolute $003B (shortest)
// free bytes: $80:C22F $80:C234 $38 direct page, not absolute $0038 (shortest)
//
// precision: reconstructed
//
//   $80:C219  E2 20        SEP #$20
//   $80:C21B  A5 39        LDA $39
//   $80:C21D  48           PHA
//   $80:C21E  0A           ASL A
//   $80:C21F  A5 3A        LDA $3A
//   $80:C221  26 3A        ROL $3A
//   $80:C223  26 3A        ROL $3A
//   $80:C225  45 3B        EOR $3B
//   $80:C227  85 39        STA $39
//   $80:C229  68           PLA
//   $80:C22A  85 3B        STA $3B
//   $80:C22C  45 3A        EOR $3A
//   $80:C22E  48           PHA
//   $80:C22F  A5 38        LDA $38
//   $80:C231  85 3A        STA $3A
//   $80:C233  68           PLA
//   $80:C234  85 38        STA $38
//   $80:C236  C2 20        REP #$20
//   $80:C238  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C219_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C219_M0X0", 0x80C219);

    KIT_BLOCK(0x80C219, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x48, 0x0A, 0xA5, 0x26, 0x26, 0x45, 0x85, 0x68, 0x85, 0x45, 0x48, 0xA5, 0x85, 0x68, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $80:C219  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80C219, 0x39))); // $80:C21B  LDA $39
    kit_pha8(cpu);                                                       // $80:C21D  PHA
    kit_asl_a8<kFlagC>(cpu);                                             // $80:C21E  ASL A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80C219, 0x3A))); // $80:C21F  LDA $3A
    kit_rol8<kFlagC>(cpu, kit_dp_c(cpu, 0x80C219, 0x3A));                // $80:C221  ROL $3A
    kit_rol8<kFlagC>(cpu, kit_dp_c(cpu, 0x80C219, 0x3A));                // $80:C223  ROL $3A
    kit_eor8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80C219, 0x3B))); // $80:C225  EOR $3B
    kit_wr8(cpu, kit_dp_c(cpu, 0x80C219, 0x39), cpu->a);                 // $80:C227  STA $39
    kit_pla8<kNoFlags>(cpu);                                             // $80:C229  PLA
    kit_wr8(cpu, kit_dp_c(cpu, 0x80C219, 0x3B), cpu->a);                 // $80:C22A  STA $3B
    kit_eor8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80C219, 0x3A))); // $80:C22C  EOR $3A
    kit_pha8(cpu);                                                       // $80:C22E  PHA
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80C219, 0x38))); // $80:C22F  LDA $38
    kit_wr8(cpu, kit_dp_c(cpu, 0x80C219, 0x3A), cpu->a);                 // $80:C231  STA $3A
    kit_pla8(cpu);                                                       // $80:C233  PLA
    kit_wr8(cpu, kit_dp_c(cpu, 0x80C219, 0x38), cpu->a);                 // $80:C234  STA $38
    kit_rep(cpu, 0x20);                                                  // $80:C236  REP #$20
    KIT_RTS(0x80C238);                                                   // $80:C238  RTS
}
