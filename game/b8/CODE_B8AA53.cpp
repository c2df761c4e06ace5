// Overlap gate of link kinds 8 and 11: carry set when the camera x ($088B)
// lies in the neighbour's x range, that is (camera x - x min) mod 65536 <=
// 4 x x extent. dp $4C = that difference; A = 4 x x extent; Y = R kept.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths.
//
// free bytes: $B8:AA59 $B8:AA66 $4C direct page, not absolute $004C (shortest)
//
// precision: reconstructed
//
//   $B8:AA53  AD 8B 08     LDA $088B
//   $B8:AA56  38           SEC
//   $B8:AA57  F1 58        SBC ($58),Y
//   $B8:AA59  85 4C        STA $4C
//   $B8:AA5B  C8           INY
//   $B8:AA5C  C8           INY
//   $B8:AA5D  B1 58        LDA ($58),Y
//   $B8:AA5F  88           DEY
//   $B8:AA60  88           DEY
//   $B8:AA61  29 FF 00     AND #$00FF
//   $B8:AA64  0A           ASL A
//   $B8:AA65  0A           ASL A
//   $B8:AA66  C5 4C        CMP $4C
//   $B8:AA68  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8AA53_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8AA53_M0X0", 0xB8AA53);

    KIT_BLOCK(0xB8AA53, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xF1, 0x85, 0xC8, 0xC8, 0xB1, 0x88, 0x88, 0x29, 0x0A, 0x0A, 0xC5, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B8:AA53  LDA $088B
    kit_sec(cpu);                                                        // $B8:AA56  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA53, 0x58))); // $B8:AA57  SBC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA53, 0x4C), cpu->a);                // $B8:AA59  STA $4C
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA5B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA5C  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA53, 0x58))); // $B8:AA5D  LDA ($58),Y
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA5F  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:AA60  DEY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AA61  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AA64  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AA65  ASL A
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA53, 0x4C)));        // $B8:AA66  CMP $4C
    KIT_RTS(0xB8AA68);                                                   // $B8:AA68  RTS
}
