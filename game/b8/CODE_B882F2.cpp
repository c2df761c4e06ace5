// Hero start position (JSL, from the hero set-up CODE_8084BC after each
// hero's creation): the entrance's entry of the start-position table
// at $BC:BEF0 (4 bytes per EntranceNumber) goes to the x and y words of the
// slot in SpawnedSpriteSlot ($0B19, $0BC1) and to its second position pair
// ($0FC1, $0FF5). Returns A = the start y, X = EntranceNumber x 4, Y = the
// slot.
//
// Bytes reconstructed from the routine's steps; they end with the RTL, 54
// bytes before CODE_B88344.
// free bytes: none
//
// precision: reconstructed
//
//   $B8:82F2  A5 3E        LDA $3E
//   $B8:82F4  0A           ASL A
//   $B8:82F5  0A           ASL A
//   $B8:82F6  AA           TAX
//   $B8:82F7  BF F0 BE BC  LDA $BC:BEF0,X
//   $B8:82FB  A4 86        LDY $86
//   $B8:82FD  99 19 0B     STA $0B19,Y
//   $B8:8300  99 C1 0F     STA $0FC1,Y
//   $B8:8303  BF F2 BE BC  LDA $BC:BEF2,X
//   $B8:8307  99 C1 0B     STA $0BC1,Y
//   $B8:830A  99 F5 0F     STA $0FF5,Y
//   $B8:830D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B882F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B882F2_M0X0", 0xB882F2);

    KIT_BLOCK(0xB882F2, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0xBF, 0xA4, 0x99, 0x99, 0xBF, 0x99, 0x99, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB882F2, 0x3E))); // $B8:82F2  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:82F4  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:82F5  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:82F6  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBEF0)));  // $B8:82F7  LDA $BC:BEF0,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB882F2, 0x86))); // $B8:82FB  LDY $86
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B8:82FD  STA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0FC1), cpu->a);                       // $B8:8300  STA $0FC1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCBEF2)));            // $B8:8303  LDA $BC:BEF2,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B8:8307  STA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0FF5), cpu->a);                       // $B8:830A  STA $0FF5,Y
    KIT_RTL(0xB8830D);                                                   // $B8:830D  RTL
}
