// Barrel cannon entry state: the travel step and the display frame, then
// the entry test (CODE_BFE9BC, X = the slot); without an entry the off-screen
// check (CODE_BDF4EE) and RTL; on an entry sound $26 (CODE_BFFB2B), the
// object of the init script at $B5:884B (CODE_B5802F), the hero of dp $88
// lets go (CODE_BFA244), the fire request bit $4000 of $145D is cleared,
// bit $0010 of GameStateFlags ($0579) follows bit $0100 of $145D, the hero
// (dp $88) becomes the carried slot with state $29 and its $11A1, $1595,
// $0E89, $0F25, $0EF1 and $12A5 cleared, the barrel's state goes up by one
// with a timer of 1 and the camera offset is set (CODE_BFE44C). RTL.
//
// Bytes reconstructed from the routine's steps; its calls and the next
// label's address fix the lengths.
// free bytes: $BF:E3E5 BCS to the entry path over the off-screen check and its RTL (shortest)
// free bytes: $BF:E40B-$E414 BEQ to the AND #$FFEF load, ORA #$0010 and BRA to the shared STA $0579 (shortest)
// free bytes: $BF:E423 TAY for Y = dp $88 after LDA $88 (shortest)
// stated at: $BF:E448 JSR CODE_BFE44C
//
// precision: reconstructed
//
//   $BF:E3DA  20 F1 E8     JSR $E8F1
//   $BF:E3DD  20 70 E7     JSR $E770
//   $BF:E3E0  A6 82        LDX $82
//   $BF:E3E2  20 BC E9     JSR $E9BC
//   $BF:E3E5  B0 05        BCS $E3EC
//   $BF:E3E7  22 EE F4 BD  JSL $BD:F4EE
//   $BF:E3EB  6B           RTL
//   $BF:E3EC  A9 26 00     LDA #$0026
//   $BF:E3EF  20 2B FB     JSR $FB2B
//   $BF:E3F2  A0 4B 88     LDY #$884B
//   $BF:E3F5  22 2F 80 B5  JSL $B5:802F
//   $BF:E3F9  22 44 A2 BF  JSL $BF:A244
//   $BF:E3FD  A6 82        LDX $82
//   $BF:E3FF  BD 5D 14     LDA $145D,X
//   $BF:E402  29 FF BF     AND #$BFFF
//   $BF:E405  9D 5D 14     STA $145D,X
//   $BF:E408  29 00 01     AND #$0100
//   $BF:E40B  F0 08        BEQ $E415
//   $BF:E40D  AD 79 05     LDA $0579
//   $BF:E410  09 10 00     ORA #$0010
//   $BF:E413  80 06        BRA $E41B
//   $BF:E415  AD 79 05     LDA $0579
//   $BF:E418  29 EF FF     AND #$FFEF
//   $BF:E41B  8D 79 05     STA $0579
//   $BF:E41E  A5 88        LDA $88
//   $BF:E420  9D 2D 15     STA $152D,X
//   $BF:E423  A8           TAY
//   $BF:E424  A9 29 00     LDA #$0029
//   $BF:E427  99 29 10     STA $1029,Y
//   $BF:E42A  A9 00 00     LDA #$0000
//   $BF:E42D  99 A1 11     STA $11A1,Y
//   $BF:E430  99 95 15     STA $1595,Y
//   $BF:E433  99 89 0E     STA $0E89,Y
//   $BF:E436  99 25 0F     STA $0F25,Y
//   $BF:E439  99 F1 0E     STA $0EF1,Y
//   $BF:E43C  99 A5 12     STA $12A5,Y
//   $BF:E43F  FE 29 10     INC $1029,X
//   $BF:E442  A9 01 00     LDA #$0001
//   $BF:E445  9D F9 14     STA $14F9,X
//   $BF:E448  20 4C E4     JSR $E44C
//   $BF:E44B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE3DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE3DA_M0X0", 0xBFE3DA);

    KIT_BLOCK(0xBFE3DA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8F1, 0xBFE3DA);                                 // $BF:E3DA  JSR $E8F1

    KIT_BLOCK(0xBFE3DD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE770, 0xBFE3DD);                                 // $BF:E3DD  JSR $E770

    KIT_BLOCK(0xBFE3E0, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE3E0, 0x82)));        // $BF:E3E0  LDX $82
    KIT_JSR(lbl::CODE_BFE9BC, 0xBFE3E2);                                 // $BF:E3E2  JSR $E9BC

    KIT_BLOCK(0xBFE3E5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFE3E5, cpu->flag_c)) goto block_E3EC;         // $BF:E3E5  BCS $E3EC

    KIT_BLOCK(0xBFE3E7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFE3E7);                                 // $BF:E3E7  JSL $BD:F4EE

    KIT_BLOCK(0xBFE3EB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE3EB);                                                   // $BF:E3EB  RTL

block_E3EC:
    KIT_BLOCK(0xBFE3EC, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0026);                                              // $BF:E3EC  LDA #$0026
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFE3EF);                                 // $BF:E3EF  JSR $FB2B

    KIT_BLOCK(0xBFE3F2, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $BF:E3F2  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBFE3F5);                                 // $BF:E3F5  JSL $B5:802F

    KIT_BLOCK(0xBFE3F9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFA244, 0xBFE3F9);                                 // $BF:E3F9  JSL $BF:A244

    KIT_BLOCK(0xBFE3FD, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE3FD, 0x82))); // $BF:E3FD  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE3FD, 0x145D))); // $BF:E3FF  LDA $145D,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:E402  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:E405  STA $145D,X
    kit_and16<kFlagZ>(cpu, 0x0100);                                      // $BF:E408  AND #$0100
    if (kit_branch(cpu, 0xBFE3FD, cpu->flag_z)) goto block_E415;         // $BF:E40B  BEQ $E415

    KIT_BLOCK(0xBFE40D, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:E40D  LDA $0579
    kit_ora16(cpu, 0x0010);                                              // $BF:E410  ORA #$0010
    goto block_E41B;                                                     // $BF:E413  BRA $E41B

block_E415:
    KIT_BLOCK(0xBFE415, kit_cycles(kW16, kW16, {0xAD, 0x29}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:E415  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xFFEF);                                    // $BF:E418  AND #$FFEF

block_E41B:
    KIT_BLOCK(0xBFE41B, kit_cycles(kW16, kW16, {0x8D, 0xA5, 0x9D, 0xA8, 0xA9, 0x99, 0xA9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xFE, 0xA9, 0x9D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:E41B  STA $0579
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE41B, 0x88))); // $BF:E41E  LDA $88
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $BF:E420  STA $152D,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E423  TAY
    kit_lda16<kNoFlags>(cpu, 0x0029);                                    // $BF:E424  LDA #$0029
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:E427  STA $1029,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:E42A  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $BF:E42D  STA $11A1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:E430  STA $1595,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:E433  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:E436  STA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:E439  STA $0EF1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $BF:E43C  STA $12A5,Y
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $BF:E43F  INC $1029,X
    kit_lda16(cpu, 0x0001);                                              // $BF:E442  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BF:E445  STA $14F9,X
    KIT_JSR(lbl::CODE_BFE44C, 0xBFE448);                                 // $BF:E448  JSR $E44C

    KIT_BLOCK(0xBFE44B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE44B);                                                   // $BF:E44B  RTL
}
