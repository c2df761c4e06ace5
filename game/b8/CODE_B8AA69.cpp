// Overlap gate of link kinds 2 and 5: carry set when the camera y ($0895)
// lies in the neighbour's y range, that is (camera y - y min) mod 65536 <=
// 4 x y extent. dp $4C = that difference; A = 4 x y extent; Y = R kept
// (pushed and pulled).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and return instructions fix the instruction lengths.
//
// free bytes: $B8:AA73 $B8:AA7F $4C direct page, not absolute $004C (shortest)
//
// precision: reconstructed
//
//   $B8:AA69  5A           PHY
//   $B8:AA6A  C8           INY
//   $B8:AA6B  C8           INY
//   $B8:AA6C  C8           INY
//   $B8:AA6D  AD 95 08     LDA $0895
//   $B8:AA70  38           SEC
//   $B8:AA71  F1 58        SBC ($58),Y
//   $B8:AA73  85 4C        STA $4C
//   $B8:AA75  C8           INY
//   $B8:AA76  C8           INY
//   $B8:AA77  B1 58        LDA ($58),Y
//   $B8:AA79  7A           PLY
//   $B8:AA7A  29 FF 00     AND #$00FF
//   $B8:AA7D  0A           ASL A
//   $B8:AA7E  0A           ASL A
//   $B8:AA7F  C5 4C        CMP $4C
//   $B8:AA81  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8AA69_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8AA69_M0X0", 0xB8AA69);

    KIT_BLOCK(0xB8AA69, kit_cycles(kW16, kW16, {0x5A, 0xC8, 0xC8, 0xC8, 0xAD, 0x38, 0xF1, 0x85, 0xC8, 0xC8, 0xB1, 0x7A, 0x29, 0x0A, 0x0A, 0xC5, 0x60}));
    kit_phy16(cpu);                                                      // $B8:AA69  PHY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA6A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA6B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA6C  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $B8:AA6D  LDA $0895
    kit_sec(cpu);                                                        // $B8:AA70  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA69, 0x58))); // $B8:AA71  SBC ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8AA69, 0x4C), cpu->a);                // $B8:AA73  STA $4C
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA75  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:AA76  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8AA69, 0x58))); // $B8:AA77  LDA ($58),Y
    kit_ply16<kNoFlags>(cpu);                                            // $B8:AA79  PLY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:AA7A  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AA7D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:AA7E  ASL A
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8AA69, 0x4C)));        // $B8:AA7F  CMP $4C
    KIT_RTS(0xB8AA81);                                                   // $B8:AA81  RTS
}
