// The word random step: W1 (DP $36) takes the old W0 (DP $34), and W0
// becomes the word at $35 XOR R, R being W1 rotated left through the carry
// from bit 15 of W0; R is left at DP $4C and the old W0 at DP $4E. Returns
// the new W0 in A.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FA51 $BF:FA5F $BF:FA65 $34 direct page, not absolute $0034 (shortest)
// free bytes: $BF:FA53 $BF:FA61 $4E direct page, not absolute $004E (shortest)
// free bytes: $BF:FA56 $BF:FA63 $36 direct page, not absolute $0036 (shortest)
// free bytes: $BF:FA59 $BF:FA5D $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:FA5B $35 direct page, not absolute $0035 (shortest)
//
// precision: reconstructed
//
//   $BF:FA51  A5 34        LDA $34
//   $BF:FA53  85 4E        STA $4E
//   $BF:FA55  0A           ASL A
//   $BF:FA56  A5 36        LDA $36
//   $BF:FA58  2A           ROL A
//   $BF:FA59  85 4C        STA $4C
//   $BF:FA5B  A5 35        LDA $35
//   $BF:FA5D  45 4C        EOR $4C
//   $BF:FA5F  85 34        STA $34
//   $BF:FA61  A5 4E        LDA $4E
//   $BF:FA63  85 36        STA $36
//   $BF:FA65  A5 34        LDA $34
//   $BF:FA67  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA51_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA51_M0X0", 0xBFFA51);

    KIT_BLOCK(0xBFFA51, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x0A, 0xA5, 0x2A, 0x85, 0xA5, 0x45, 0x85, 0xA5, 0x85, 0xA5, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x34))); // $BF:FA51  LDA $34
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x4E), cpu->a);                // $BF:FA53  STA $4E
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:FA55  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x36))); // $BF:FA56  LDA $36
    kit_rol_a16<kFlagC>(cpu);                                            // $BF:FA58  ROL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x4C), cpu->a);                // $BF:FA59  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x35))); // $BF:FA5B  LDA $35
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x4C))); // $BF:FA5D  EOR $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x34), cpu->a);                // $BF:FA5F  STA $34
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x4E))); // $BF:FA61  LDA $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x36), cpu->a);                // $BF:FA63  STA $36
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFA51, 0x34)));        // $BF:FA65  LDA $34
    KIT_RTS(0xBFFA67);                                                   // $BF:FA67  RTS
}
