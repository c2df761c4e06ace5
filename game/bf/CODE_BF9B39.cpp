// Run-out-of-view hero state: sets bit 1 of GameStateFlags, then asks the
// window test where the hero is. Outside the window the hero is taken out
// of play (state $0C, display frame and collision class cleared) without
// moving; inside it gets an X speed and target X speed of four pixels per
// frame to the right, moves, and continues in the tail of the motion step
// (CODE_BF8670). Its Y speed is never written. Entered by the hero state
// dispatcher's tail jump; the RTL (its own or its continuation's) returns
// into the sprite pass.
//
// free bytes: $BF:9B57 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9B39 block
// stated at: $BF:9B42 JSL CODE_BDF7D0
// stated at: $BF:9B46 block
// stated at: $BF:9B48 block
// stated at: $BF:9B51 JSR Sprite_ApplyVelocity
// stated at: $BF:9B54 block
// stated at: $BF:9B54 JMP
// stated at: $BF:9B57 block
// stated at: $BF:9B65 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9B42,
// $9B51), tail jump at $9B54, return at $9B65 and resume points ($9B46,
// $9B48, $9B57) fix every instruction length. The speeds are stored with
// X as the window test returns it (the hero's slot).
//
//   $BF:9B39  AD 79 05     LDA $0579
//   $BF:9B3C  09 02 00     ORA #$0002
//   $BF:9B3F  8D 79 05     STA $0579
//   $BF:9B42  22 D0 F7 BD  JSL $BD:F7D0
//   $BF:9B46  B0 0F        BCS $9B57
//   $BF:9B48  A9 00 04     LDA #$0400
//   $BF:9B4B  9D 89 0E     STA $0E89,X
//   $BF:9B4E  9D 25 0F     STA $0F25,X
//   $BF:9B51  20 75 B0     JSR $B075
//   $BF:9B54  4C 70 86     JMP $8670
//   $BF:9B57  A6 82        LDX $82
//   $BF:9B59  A9 0C 00     LDA #$000C
//   $BF:9B5C  9D 29 10     STA $1029,X
//   $BF:9B5F  9E 11 0D     STZ $0D11,X
//   $BF:9B62  9E A1 11     STZ $11A1,X
//   $BF:9B65  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9B39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9B39_M0X0", 0xBF9B39);

    KIT_BLOCK(0xBF9B39, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:9B39  LDA $0579
    kit_ora16(cpu, 0x0002);                                              // $BF:9B3C  ORA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:9B3F  STA $0579
    KIT_JSL(lbl::CODE_BDF7D0, 0xBF9B42);                                 // $BF:9B42  JSL $BD:F7D0

    KIT_BLOCK(0xBF9B46, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9B46, cpu->flag_c)) goto block_9B57;         // $BF:9B46  BCS $9B57

    KIT_BLOCK(0xBF9B48, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0400);                                              // $BF:9B48  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:9B4B  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:9B4E  STA $0F25,X
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBF9B51);                        // $BF:9B51  JSR $B075

    KIT_BLOCK(0xBF9B54, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF8670, 0xBF9B54);                                 // $BF:9B54  JMP $8670

block_9B57:
    KIT_BLOCK(0xBF9B57, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0x9E, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9B57, 0x82))); // $BF:9B57  LDX $82
    kit_lda16(cpu, 0x000C);                                              // $BF:9B59  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9B5C  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:9B5F  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:9B62  STZ $11A1,X
    KIT_RTL(0xBF9B65);                                                   // $BF:9B65  RTL
}
