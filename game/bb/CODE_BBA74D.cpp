// Copy of the current sprite's hitbox record into direct page $4C, $4E, $50
// and $52 (A = its last word, the height); the caller's data bank is kept.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A74D-$A771 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A74D  A6 82        LDX $82
//   $BB:A74F  8B           PHB
//   $BB:A750  4B           PHK
//   $BB:A751  AB           PLB
//   $BB:A752  BD 11 0D     LDA $0D11,X
//   $BB:A755  4A           LSR A
//   $BB:A756  AA           TAX
//   $BB:A757  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A75B  A8           TAY
//   $BB:A75C  B9 00 00     LDA $0000,Y
//   $BB:A75F  85 4C        STA $4C
//   $BB:A761  B9 02 00     LDA $0002,Y
//   $BB:A764  85 4E        STA $4E
//   $BB:A766  B9 04 00     LDA $0004,Y
//   $BB:A769  85 50        STA $50
//   $BB:A76B  B9 06 00     LDA $0006,Y
//   $BB:A76E  85 52        STA $52
//   $BB:A770  AB           PLB
//   $BB:A771  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA74D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA74D_M0X0", 0xBBA74D);

    KIT_BLOCK(0xBBA74D, kit_cycles(kW16, kW16, {0xA6, 0x8B, 0x4B, 0xAB, 0xBD, 0x4A, 0xAA, 0xBF, 0xA8, 0xB9, 0x85, 0xB9, 0x85, 0xB9, 0x85, 0xB9, 0x85, 0xAB, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA74D, 0x82))); // $BB:A74D  LDX $82
    kit_phb(cpu);                                                        // $BB:A74F  PHB
    kit_phk(cpu);                                                        // $BB:A750  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BB:A751  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA74D, 0x0D11))); // $BB:A752  LDA $0D11,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BB:A755  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A756  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBB8000)));  // $BB:A757  LDA $BB:8000,X
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A75B  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA74D, 0x0000))); // $BB:A75C  LDA $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA74D, 0x4C), cpu->a);                // $BB:A75F  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA74D, 0x0002))); // $BB:A761  LDA $0002,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA74D, 0x4E), cpu->a);                // $BB:A764  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA74D, 0x0004))); // $BB:A766  LDA $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA74D, 0x50), cpu->a);                // $BB:A769  STA $50
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA74D, 0x0006))); // $BB:A76B  LDA $0006,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA74D, 0x52), cpu->a);                // $BB:A76E  STA $52
    kit_plb(cpu);                                                        // $BB:A770  PLB
    KIT_RTL(0xBBA771);                                                   // $BB:A771  RTL
}
