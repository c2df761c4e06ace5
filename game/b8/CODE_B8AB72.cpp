// Scaled byte (a x b) / c on the CPU's multiply and divide unit: a = the
// low byte of A, b = the low byte of dp $4C, c = the low byte of dp $4E. The
// word store at $4202 writes b, then a (starting the multiplication); the
// product is read at $4216, stored as the dividend at $4204 and the division
// started by c at $4206. The caller reads the quotient at $4214. Returns X =
// the product (N, Z from it), A = a:c.
//
// Bytes assembled from the routine's steps; the place of its no-operation
// (here before the product is read) is reconstructed: the routine's length
// fixes that there is one, not where.
//
// free bytes: $B8:AB75 $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:AB7B $B8:AB7D $4E direct page, not absolute $004E (shortest)
// stated at: $B8:AB8B RTS
//
// precision: reconstructed
//
//   $B8:AB72  E2 20        SEP #$20
//   $B8:AB74  EB           XBA
//   $B8:AB75  A5 4C        LDA $4C
//   $B8:AB77  AA           TAX
//   $B8:AB78  8E 02 42     STX $4202
//   $B8:AB7B  A5 4E        LDA $4E
//   $B8:AB7D  A5 4E        LDA $4E
//   $B8:AB7F  EA           NOP
//   $B8:AB80  AE 16 42     LDX $4216
//   $B8:AB83  8E 04 42     STX $4204
//   $B8:AB86  8D 06 42     STA $4206
//   $B8:AB89  C2 20        REP #$20
//   $B8:AB8B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8AB72_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8AB72_M0X0", 0xB8AB72);

    KIT_BLOCK(0xB8AB72, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xEB, 0xA5, 0xAA, 0x8E, 0xA5, 0xA5, 0xEA, 0xAE, 0x8E, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $B8:AB72  SEP #$20
    kit_xba<kNoFlags>(cpu);                                              // $B8:AB74  XBA
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8AB72, 0x4C))); // $B8:AB75  LDA $4C
    kit_tax16<kNoFlags>(cpu);                                            // $B8:AB77  TAX
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->x);                         // $B8:AB78  STX $4202
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8AB72, 0x4E))); // $B8:AB7B  LDA $4E
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8AB72, 0x4E))); // $B8:AB7D  LDA $4E
                                                                        // $B8:AB7F  NOP
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                 // $B8:AB80  LDX $4216
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->x);                         // $B8:AB83  STX $4204
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->a);                          // $B8:AB86  STA $4206
    kit_rep(cpu, 0x20);                                                  // $B8:AB89  REP #$20
    KIT_RTS(0xB8AB8B);                                                   // $B8:AB8B  RTS
}
