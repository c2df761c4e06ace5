// Script callback, face the active hero: Y = the active hero's slot
// (Player_GetIndexOffset_Far); bit 14 of $0C69,X takes the sign of $0B19,Y -
// $0B19,X, the other bits unchanged. Long return.
//
// Bytes reconstructed from the routine's steps. The sign merge is the
// instructions the steps name.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:DDF5  22 9C 9B 80  JSL $80:9B9C
//   $BE:DDF9  B9 19 0B     LDA $0B19,Y
//   $BE:DDFC  38           SEC
//   $BE:DDFD  FD 19 0B     SBC $0B19,X
//   $BE:DE00  4A           LSR A
//   $BE:DE01  5D 69 0C     EOR $0C69,X
//   $BE:DE04  29 00 40     AND #$4000
//   $BE:DE07  5D 69 0C     EOR $0C69,X
//   $BE:DE0A  9D 69 0C     STA $0C69,X
//   $BE:DE0D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDDF5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDDF5_M0X0", 0xBEDDF5);

    KIT_BLOCK(0xBEDDF5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBEDDF5);                   // $BE:DDF5  JSL $80:9B9C

    KIT_BLOCK(0xBEDDF9, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x4A, 0x5D, 0x29, 0x5D, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEDDF9, 0x0B19))); // $BE:DDF9  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BE:DDFC  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDDF9, 0x0B19))); // $BE:DDFD  SBC $0B19,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:DE00  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDDF9, 0x0C69))); // $BE:DE01  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BE:DE04  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDDF9, 0x0C69)));  // $BE:DE07  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:DE0A  STA $0C69,X
    KIT_RTL(0xBEDE0D);                                                   // $BE:DE0D  RTL
}
