// Contact step of the elevator lift: lowers its landing lock timer, builds
// its box and tests it against the active hero (mask $0040, the hero's box
// from the record at $BB:A534). A touching hero is handed to the landing
// step with its position saved in $0FC1/$0FF5 (the slot-0 entries of two
// slot arrays, used as fixed scratch); when the terrain height at the
// hero's new position (bit 15 clear) is at or above the hero's y the saved
// position is put back.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EAEC $BF:EB00 $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:EB02 $4C direct page, not absolute $004C (shortest)
// stated at: $BF:EAD9 block
// stated at: $BF:EAD9 JSR CODE_BFEB4D
// stated at: $BF:EADC block
// stated at: $BF:EADC JSL Sprite_ComputeHitbox
// stated at: $BF:EAE0 block
// stated at: $BF:EAEA block
// stated at: $BF:EAEC block
// stated at: $BF:EAFD block
// stated at: $BF:EAFD JSR CODE_BFEB18
// stated at: $BF:EB00 block
// stated at: $BF:EB06 block
// stated at: $BF:EB0B block
// stated at: $BF:EB17 block
// stated at: $BF:EB17 RTS
//
// precision: reconstructed
//
//   $BF:EAD9  20 4D EB     JSR $EB4D
//   $BF:EADC  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:EAE0  A9 40 00     LDA #$0040
//   $BF:EAE3  A0 34 A5     LDY #$A534
//   $BF:EAE6  22 4A A6 BB  JSL $BB:A64A
//   $BF:EAEA  90 2B        BCC $EB17
//   $BF:EAEC  A6 88        LDX $88
//   $BF:EAEE  BD 19 0B     LDA $0B19,X
//   $BF:EAF1  8D C1 0F     STA $0FC1
//   $BF:EAF4  BD C1 0B     LDA $0BC1,X
//   $BF:EAF7  8D F5 0F     STA $0FF5
//   $BF:EAFA  20 58 EB     JSR $EB58
//   $BF:EAFD  20 18 EB     JSR $EB18
//   $BF:EB00  A6 88        LDX $88
//   $BF:EB02  A5 4C        LDA $4C
//   $BF:EB04  30 11        BMI $EB17
//   $BF:EB06  DD C1 0B     CMP $0BC1,X
//   $BF:EB09  90 0C        BCC $EB17
//   $BF:EB0B  AD C1 0F     LDA $0FC1
//   $BF:EB0E  9D 19 0B     STA $0B19,X
//   $BF:EB11  AD F5 0F     LDA $0FF5
//   $BF:EB14  9D C1 0B     STA $0BC1,X
//   $BF:EB17  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEAD9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEAD9_M0X0", 0xBFEAD9);

    KIT_BLOCK(0xBFEAD9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEB4D, 0xBFEAD9);                                 // $BF:EAD9  JSR $EB4D

    KIT_BLOCK(0xBFEADC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFEADC);                        // $BF:EADC  JSL $BB:A4D5

    KIT_BLOCK(0xBFEAE0, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $BF:EAE0  LDA #$0040
    kit_ldy16(cpu, 0xA534);                                              // $BF:EAE3  LDY #$A534
    KIT_JSL(lbl::CODE_BBA64A, 0xBFEAE6);                                 // $BF:EAE6  JSL $BB:A64A

    KIT_BLOCK(0xBFEAEA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFEAEA, !cpu->flag_c)) goto block_EB17;        // $BF:EAEA  BCC $EB17

    KIT_BLOCK(0xBFEAEC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x8D, 0xBD, 0x8D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEAEC, 0x88))); // $BF:EAEC  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEAEC, 0x0B19))); // $BF:EAEE  LDA $0B19,X
    kit_wr16(cpu, kit_abs(cpu, 0x0FC1), cpu->a);                         // $BF:EAF1  STA $0FC1
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEAEC, 0x0BC1)));  // $BF:EAF4  LDA $0BC1,X
    kit_wr16(cpu, kit_abs(cpu, 0x0FF5), cpu->a);                         // $BF:EAF7  STA $0FF5
    KIT_JSR(lbl::CODE_BFEB58, 0xBFEAFA);                                 // $BF:EAFA  JSR $EB58

    KIT_BLOCK(0xBFEAFD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEB18, 0xBFEAFD);                                 // $BF:EAFD  JSR $EB18

    KIT_BLOCK(0xBFEB00, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB00, 0x88))); // $BF:EB00  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEB00, 0x4C)));        // $BF:EB02  LDA $4C
    if (kit_branch(cpu, 0xBFEB00, cpu->flag_n)) goto block_EB17;         // $BF:EB04  BMI $EB17

    KIT_BLOCK(0xBFEB06, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEB06, 0x0BC1)));  // $BF:EB06  CMP $0BC1,X
    if (kit_branch(cpu, 0xBFEB06, !cpu->flag_c)) goto block_EB17;        // $BF:EB09  BCC $EB17

    KIT_BLOCK(0xBFEB0B, kit_cycles(kW16, kW16, {0xAD, 0x9D, 0xAD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0FC1)));       // $BF:EB0B  LDA $0FC1
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:EB0E  STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0FF5)));                 // $BF:EB11  LDA $0FF5
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:EB14  STA $0BC1,X

block_EB17:
    KIT_BLOCK(0xBFEB17, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFEB17);                                                   // $BF:EB17  RTS
}
