// Reload of a sprite's palette entry unless it already holds the id (A =
// palette id, X = slot offset): the entry is the one the slot's attribute word
// selects; the upload is queued and the count left as it was.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F23A-$F253 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F23A  85 8C        STA $8C
//   $BD:F23C  BD 69 0C     LDA $0C69,X
//   $BD:F23F  EB           XBA
//   $BD:F240  29 0E 00     AND #$000E
//   $BD:F243  85 76        STA $76
//   $BD:F245  AA           TAX
//   $BD:F246  BD D3 1A     LDA $1AD3,X
//   $BD:F249  C5 8C        CMP $8C
//   $BD:F24B  F0 06        BEQ $F253
//   $BD:F24D  20 66 F2     JSR $F266
//   $BD:F250  DE E3 1A     DEC $1AE3,X
//   $BD:F253  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF23A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF23A_M0X0", 0xBDF23A);

    KIT_BLOCK(0xBDF23A, kit_cycles(kW16, kW16, {0x85, 0xBD, 0xEB, 0x29, 0x85, 0xAA, 0xBD, 0xC5, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF23A, 0x8C), cpu->a);                // $BD:F23A  STA $8C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF23A, 0x0C69))); // $BD:F23C  LDA $0C69,X
    kit_xba<kNoFlags>(cpu);                                              // $BD:F23F  XBA
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $BD:F240  AND #$000E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF23A, 0x76), cpu->a);                // $BD:F243  STA $76
    kit_tax16<kNoFlags>(cpu);                                            // $BD:F245  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF23A, 0x1AD3))); // $BD:F246  LDA $1AD3,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF23A, 0x8C)));        // $BD:F249  CMP $8C
    if (kit_branch(cpu, 0xBDF23A, cpu->flag_z)) goto block_F253;         // $BD:F24B  BEQ $F253

    KIT_BLOCK(0xBDF24D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF266, 0xBDF24D);                                 // $BD:F24D  JSR $F266

    KIT_BLOCK(0xBDF250, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1AE3));                              // $BD:F250  DEC $1AE3,X

block_F253:
    KIT_BLOCK(0xBDF253, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF253);                                                   // $BD:F253  RTL
}
