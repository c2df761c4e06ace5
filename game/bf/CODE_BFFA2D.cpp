// The byte random step: (B0, B1, B2, B3) at DP $38-$3B becomes
// (B1 XOR R, B2 XOR B3, B0, B1), R being B2 rotated left twice through the
// carry from bit 7 of B1; returns the new B0 in the low byte of A, whose high
// byte is kept.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FA2F $BF:FA3B $39 direct page, not absolute $0039 (shortest)
// free bytes: $BF:FA33 $BF:FA35 $BF:FA37 $BF:FA40 $BF:FA45 $3A direct page, not absolute $003A (shortest)
// free bytes: $BF:FA39 $BF:FA3E $3B direct page, not absolute $003B (shortest)
// free bytes: $BF:FA43 $BF:FA48 $38 direct page, not absolute $0038 (shortest)
//
// precision: reconstructed
//
//   $BF:FA2D  E2 20        SEP #$20
//   $BF:FA2F  A5 39        LDA $39
//   $BF:FA31  48           PHA
//   $BF:FA32  0A           ASL A
//   $BF:FA33  A5 3A        LDA $3A
//   $BF:FA35  26 3A        ROL $3A
//   $BF:FA37  26 3A        ROL $3A
//   $BF:FA39  45 3B        EOR $3B
//   $BF:FA3B  85 39        STA $39
//   $BF:FA3D  68           PLA
//   $BF:FA3E  85 3B        STA $3B
//   $BF:FA40  45 3A        EOR $3A
//   $BF:FA42  48           PHA
//   $BF:FA43  A5 38        LDA $38
//   $BF:FA45  85 3A        STA $3A
//   $BF:FA47  68           PLA
//   $BF:FA48  85 38        STA $38
//   $BF:FA4A  C2 20        REP #$20
//   $BF:FA4C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA2D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA2D_M0X0", 0xBFFA2D);

    KIT_BLOCK(0xBFFA2D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x48, 0x0A, 0xA5, 0x26, 0x26, 0x45, 0x85, 0x68, 0x85, 0x45, 0x48, 0xA5, 0x85, 0x68, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $BF:FA2D  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x39))); // $BF:FA2F  LDA $39
    kit_pha8(cpu);                                                       // $BF:FA31  PHA
    kit_asl_a8<kFlagC>(cpu);                                             // $BF:FA32  ASL A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x3A))); // $BF:FA33  LDA $3A
    kit_rol8<kFlagC>(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x3A));                // $BF:FA35  ROL $3A
    kit_rol8<kFlagC>(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x3A));                // $BF:FA37  ROL $3A
    kit_eor8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x3B))); // $BF:FA39  EOR $3B
    kit_wr8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x39), cpu->a);                 // $BF:FA3B  STA $39
    kit_pla8<kNoFlags>(cpu);                                             // $BF:FA3D  PLA
    kit_wr8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x3B), cpu->a);                 // $BF:FA3E  STA $3B
    kit_eor8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x3A))); // $BF:FA40  EOR $3A
    kit_pha8(cpu);                                                       // $BF:FA42  PHA
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x38))); // $BF:FA43  LDA $38
    kit_wr8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x3A), cpu->a);                 // $BF:FA45  STA $3A
    kit_pla8(cpu);                                                       // $BF:FA47  PLA
    kit_wr8(cpu, kit_dp_c(cpu, 0xBFFA2D, 0x38), cpu->a);                 // $BF:FA48  STA $38
    kit_rep(cpu, 0x20);                                                  // $BF:FA4A  REP #$20
    KIT_RTS(0xBFFA4C);                                                   // $BF:FA4C  RTS
}
