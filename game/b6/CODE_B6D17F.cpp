// Wait for the sequencer's effect: nothing while $7F:36B5 is not 0; then the ramp state word
// (CameraZoneOffset, $1E0F) + 1 and bit 14 of the y words of the linked sprite and the heroes at 4
// and 2 is toggled back (shown). RTL. No time-out.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D1A9) fixes their length.
// free bytes: $B6:D188-$D189 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D17F  AF B5 36 7F  LDA $7F:36B5
//   $B6:D183  D0 23        BNE $D1A8
//   $B6:D185  EE 0F 1E     INC $1E0F
//   $B6:D188  A4 82        LDY $82
//   $B6:D18A  BE 75 13     LDX $1375,Y
//   $B6:D18D  BD C1 0B     LDA $0BC1,X
//   $B6:D190  49 00 40     EOR #$4000
//   $B6:D193  9D C1 0B     STA $0BC1,X
//   $B6:D196  AD C5 0B     LDA $0BC5
//   $B6:D199  49 00 40     EOR #$4000
//   $B6:D19C  8D C5 0B     STA $0BC5
//   $B6:D19F  AD C3 0B     LDA $0BC3
//   $B6:D1A2  49 00 40     EOR #$4000
//   $B6:D1A5  8D C3 0B     STA $0BC3
//   $B6:D1A8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D17F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D17F_M0X0", 0xB6D17F);

    KIT_BLOCK(0xB6D17F, kit_cycles(kW16, kW16, {0xAF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B5)));              // $B6:D17F  LDA $7F:36B5
    if (kit_branch(cpu, 0xB6D17F, !cpu->flag_z)) goto block_D1A8;        // $B6:D183  BNE $D1A8

    KIT_BLOCK(0xB6D185, kit_cycles(kW16, kW16, {0xEE, 0xA4, 0xBE, 0xBD, 0x49, 0x9D, 0xAD, 0x49, 0x8D, 0xAD, 0x49, 0x8D}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E0F));                      // $B6:D185  INC $1E0F
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D185, 0x82))); // $B6:D188  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D185, 0x1375))); // $B6:D18A  LDX $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D185, 0x0BC1))); // $B6:D18D  LDA $0BC1,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:D190  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:D193  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC5)));       // $B6:D196  LDA $0BC5
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:D199  EOR #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x0BC5), cpu->a);                         // $B6:D19C  STA $0BC5
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC3)));       // $B6:D19F  LDA $0BC3
    kit_eor16(cpu, 0x4000);                                              // $B6:D1A2  EOR #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $B6:D1A5  STA $0BC3

block_D1A8:
    KIT_BLOCK(0xB6D1A8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D1A8);                                                   // $B6:D1A8  RTL
}
