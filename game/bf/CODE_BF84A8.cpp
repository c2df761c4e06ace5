// The hero state dispatcher, entered from the two hero main routines with
// the sprite pass's JSL frame on the stack. Moves the hero's event bits
// from $16FD,HeroIndex to DP $BA (and clears them there), clears bit 15 of
// the slot's flag word $1271, and jumps through the hero state table
// at $BF:84C5 (87 words, held by the cartridge) with X = A = 2 x the state
// word, Y = the slot and the carry = bit 15 of the state word. The state
// routine takes over the JSL frame and ends with an RTL to the sprite pass.
// A table word that is none of the 87 state routines (a state word above
// $56 reads code bytes behind the table) is run by the interpreter from
// the jump site, as any unknown table target: no assertion, since the
// console keeps running such a game.
//
// stated at: $BF:84C2 JMP
//
// precision: instruction
//
//   $BF:84A8  A6 84        LDX $84
//   $BF:84AA  BD FD 16     LDA $16FD,X
//   $BF:84AD  85 BA        STA $BA
//   $BF:84AF  9E FD 16     STZ $16FD,X
//   $BF:84B2  A4 82        LDY $82
//   $BF:84B4  B9 71 12     LDA $1271,Y
//   $BF:84B7  29 FF 7F     AND #$7FFF
//   $BF:84BA  99 71 12     STA $1271,Y
//   $BF:84BD  B9 29 10     LDA $1029,Y
//   $BF:84C0  0A           ASL A
//   $BF:84C1  AA           TAX
//   $BF:84C2  7C C5 84     JMP ($84C5,X)
//                          // targets CODE_BF874A CODE_BF87F2 CODE_BF8984 CODE_BF8AC8 CODE_BF8BCC CODE_BF8BFD
//                          // targets CODE_BF8CEF CODE_BF8D41 CODE_BF8D50 CODE_BF8D5F CODE_BF8DEA CODE_BF8F97
//                          // targets CODE_BF8FB9 CODE_BF8FBA CODE_BF8FC6 CODE_BF8FEF CODE_BF8FF8 CODE_BF9001
//                          // targets CODE_BF9006 CODE_BF903B CODE_BF905B CODE_BF9151 CODE_BF916D CODE_BF9172
//                          // targets CODE_BF9192 CODE_BF91A6 CODE_BF91BA CODE_BF91D1 CODE_BF9217 CODE_BF923C
//                          // targets CODE_BF9277 CODE_BF9296 CODE_BF9316 CODE_BF9329 CODE_BF9351 CODE_BF93E9
//                          // targets CODE_BF9492 CODE_BF94B3 CODE_BF9538 CODE_BF9606 CODE_BF9638 CODE_BF96D3
//                          // targets CODE_BF9729 CODE_BF9763 CODE_BF9776 CODE_BF97D6 CODE_BF97F2 CODE_BF9835
//                          // targets CODE_BF9862 CODE_BF98DB CODE_BF996B CODE_BF9973 CODE_BF99AC CODE_BF9A3C
//                          // targets CODE_BF9A7D CODE_BF9A9A CODE_BF9B31 CODE_BF9B39 CODE_BF9B66 CODE_BF9B72
//                          // targets CODE_BF9B9A CODE_BF9BCF CODE_BF9C04 CODE_BF9C10 CODE_BF9C28 CODE_BF9C4F
//                          // targets CODE_BF9CA2 CODE_BF9CA7 CODE_BF9CB5 CODE_BF9CBD CODE_BF9CDA CODE_BF9DB1
//                          // targets CODE_BF9DB8 CODE_BF9DE6 CODE_BF9E00 CODE_BF9E09 CODE_BF9E2B CODE_BF9E47
//                          // targets CODE_BF9EAC CODE_BF9F22 CODE_BF9F51 CODE_BF9F5A CODE_BF9F61 CODE_BF9F78
//                          // targets CODE_BF9FBE CODE_BF9FE9 CODE_BF9FEE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF84A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF84A8_M0X0", 0xBF84A8);

    KIT_BLOCK(0xBF84A8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0x9E, 0xA4, 0xB9, 0x29, 0x99, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF84A8, 0x84))); // $BF:84A8  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF84A8, 0x16FD))); // $BF:84AA  LDA $16FD,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF84A8, 0xBA), cpu->a);                // $BF:84AD  STA $BA
    kit_wr16(cpu, kit_abs_x(cpu, 0x16FD), 0);                            // $BF:84AF  STZ $16FD,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF84A8, 0x82))); // $BF:84B2  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF84A8, 0x1271))); // $BF:84B4  LDA $1271,Y
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $BF:84B7  AND #$7FFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:84BA  STA $1271,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF84A8, 0x1029))); // $BF:84BD  LDA $1029,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:84C0  ASL A
    kit_tax16(cpu);                                                      // $BF:84C1  TAX
    KIT_JMP_TABLE(0xBF84C2, 0x84C5, lbl::CODE_BF874A, lbl::CODE_BF87F2, lbl::CODE_BF8984, lbl::CODE_BF8AC8, lbl::CODE_BF8BCC, lbl::CODE_BF8BFD, lbl::CODE_BF8CEF, lbl::CODE_BF8D41, lbl::CODE_BF8D50, lbl::CODE_BF8D5F, lbl::CODE_BF8DEA, lbl::CODE_BF8F97, lbl::CODE_BF8FB9, lbl::CODE_BF8FBA, lbl::CODE_BF8FC6, lbl::CODE_BF8FEF, lbl::CODE_BF8FF8, lbl::CODE_BF9001, lbl::CODE_BF9006, lbl::CODE_BF903B, lbl::CODE_BF905B, lbl::CODE_BF9151, lbl::CODE_BF916D, lbl::CODE_BF9172, lbl::CODE_BF9192, lbl::CODE_BF91A6, lbl::CODE_BF91BA, lbl::CODE_BF91D1, lbl::CODE_BF9217, lbl::CODE_BF923C, lbl::CODE_BF9277, lbl::CODE_BF9296, lbl::CODE_BF9316, lbl::CODE_BF9329, lbl::CODE_BF9351, lbl::CODE_BF93E9, lbl::CODE_BF9492, lbl::CODE_BF94B3, lbl::CODE_BF9538, lbl::CODE_BF9606, lbl::CODE_BF9638, lbl::CODE_BF96D3, lbl::CODE_BF9729, lbl::CODE_BF9763, lbl::CODE_BF9776, lbl::CODE_BF97D6, lbl::CODE_BF97F2, lbl::CODE_BF9835, lbl::CODE_BF9862, lbl::CODE_BF98DB, lbl::CODE_BF996B, lbl::CODE_BF9973, lbl::CODE_BF99AC, lbl::CODE_BF9A3C, lbl::CODE_BF9A7D, lbl::CODE_BF9A9A, lbl::CODE_BF9B31, lbl::CODE_BF9B39, lbl::CODE_BF9B66, lbl::CODE_BF9B72, lbl::CODE_BF9B9A, lbl::CODE_BF9BCF, lbl::CODE_BF9C04, lbl::CODE_BF9C10, lbl::CODE_BF9C28, lbl::CODE_BF9C4F, lbl::CODE_BF9CA2, lbl::CODE_BF9CA7, lbl::CODE_BF9CB5, lbl::CODE_BF9CBD, lbl::CODE_BF9CDA, lbl::CODE_BF9DB1, lbl::CODE_BF9DB8, lbl::CODE_BF9DE6, lbl::CODE_BF9E00, lbl::CODE_BF9E09, lbl::CODE_BF9E2B, lbl::CODE_BF9E47, lbl::CODE_BF9EAC, lbl::CODE_BF9F22, lbl::CODE_BF9F51, lbl::CODE_BF9F5A, lbl::CODE_BF9F61, lbl::CODE_BF9F78, lbl::CODE_BF9FBE, lbl::CODE_BF9FE9, lbl::CODE_BF9FEE); // $BF:84C2  JMP ($84C5,X)
}
