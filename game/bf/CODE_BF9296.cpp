// Hero state $1F, start of the walk-off that a breakable wall begins (one
// frame): walking speed $0200, or $FE00 when bit 0 of the hero's $145D is
// set, into the X velocity and X target; the walking animation; state $20;
// display priority 2; the linked sprite released; collision class 0. It
// writes no SpritePassFlags, so the camera keeps following the hero.
//
// extent: $BF:9296-$92C4, the routine's stated addresses
// free bytes: $BF:9296 $BF:92B1 $BF:92BF $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:92AE JSR CODE_BF92C5
// stated at: $BF:92B9 JSR CODE_BF92E5
// stated at: $BF:92BC JSR CODE_BFA260
// stated at: $BF:92C4 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix every instruction length.
//
//   $BF:9296  A6 82        LDX $82
//   $BF:9298  A0 00 02     LDY #$0200
//   $BF:929B  BD 5D 14     LDA $145D,X
//   $BF:929E  4A           LSR A
//   $BF:929F  90 06        BCC $92A7
//   $BF:92A1  98           TYA
//   $BF:92A2  49 FF FF     EOR #$FFFF
//   $BF:92A5  1A           INC A
//   $BF:92A6  A8           TAY
//   $BF:92A7  98           TYA
//   $BF:92A8  9D 89 0E     STA $0E89,X
//   $BF:92AB  9D 25 0F     STA $0F25,X
//   $BF:92AE  20 C5 92     JSR $92C5
//   $BF:92B1  A6 82        LDX $82
//   $BF:92B3  A9 20 00     LDA #$0020
//   $BF:92B6  9D 29 10     STA $1029,X
//   $BF:92B9  20 E5 92     JSR $92E5
//   $BF:92BC  20 60 A2     JSR $A260
//   $BF:92BF  A6 82        LDX $82
//   $BF:92C1  9E A1 11     STZ $11A1,X
//   $BF:92C4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9296_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9296_M0X0", 0xBF9296);

    KIT_BLOCK(0xBF9296, kit_cycles(kW16, kW16, {0xA6, 0xA0, 0xBD, 0x4A, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9296, 0x82))); // $BF:9296  LDX $82
    kit_ldy16<kNoFlags>(cpu, 0x0200);                                    // $BF:9298  LDY #$0200
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9296, 0x145D))); // $BF:929B  LDA $145D,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:929E  LSR A
    if (kit_branch(cpu, 0xBF9296, !cpu->flag_c)) goto block_92A7;        // $BF:929F  BCC $92A7

    KIT_BLOCK(0xBF92A1, kit_cycles(kW16, kW16, {0x98, 0x49, 0x1A, 0xA8}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:92A1  TYA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:92A2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:92A5  INC A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:92A6  TAY

block_92A7:
    KIT_BLOCK(0xBF92A7, kit_cycles(kW16, kW16, {0x98, 0x9D, 0x9D, 0x20}));
    kit_tya16(cpu);                                                      // $BF:92A7  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:92A8  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:92AB  STA $0F25,X
    KIT_JSR(lbl::CODE_BF92C5, 0xBF92AE);                                 // $BF:92AE  JSR $92C5

    KIT_BLOCK(0xBF92B1, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF92B1, 0x82))); // $BF:92B1  LDX $82
    kit_lda16(cpu, 0x0020);                                              // $BF:92B3  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:92B6  STA $1029,X
    KIT_JSR(lbl::CODE_BF92E5, 0xBF92B9);                                 // $BF:92B9  JSR $92E5

    KIT_BLOCK(0xBF92BC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA260, 0xBF92BC);                                 // $BF:92BC  JSR $A260

    KIT_BLOCK(0xBF92BF, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF92BF, 0x82)));        // $BF:92BF  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:92C1  STZ $11A1,X
    KIT_RTL(0xBF92C4);                                                   // $BF:92C4  RTL
}
