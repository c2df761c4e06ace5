// Facing of a credits object: bit 14 (horizontal flip) of its attribute
// word $0C69 becomes the sign of its x velocity $0E89 (shifted down one
// bit); every other bit is kept. Returns X = the slot, A = the new word.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D864 $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D864 block
// stated at: $81:D876 RTS
//
// precision: reconstructed
//
//   $81:D864  A6 82        LDX $82
//   $81:D866  BD 89 0E     LDA $0E89,X
//   $81:D869  4A           LSR A
//   $81:D86A  5D 69 0C     EOR $0C69,X
//   $81:D86D  29 00 40     AND #$4000
//   $81:D870  5D 69 0C     EOR $0C69,X
//   $81:D873  9D 69 0C     STA $0C69,X
//   $81:D876  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D864_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D864_M0X0", 0x81D864);

    KIT_BLOCK(0x81D864, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D864, 0x82))); // $81:D864  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D864, 0x0E89))); // $81:D866  LDA $0E89,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $81:D869  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D864, 0x0C69))); // $81:D86A  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $81:D86D  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D864, 0x0C69)));  // $81:D870  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $81:D873  STA $0C69,X
    KIT_RTS(0x81D876);                                                   // $81:D876  RTS
}
