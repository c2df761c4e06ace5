// State 4 of a credits object: the shared frame step, the horizontal flip
// forced on, then by x ($0B19): below $00E0 the object is released
// (`CODE_81D68F`); otherwise it compares $0120 with x and calls
// `CODE_81D877` with that carry: x up to $0120 fades the caption out,
// above it (any x with bit 15 set too) fades it in.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D605 block
// stated at: $81:D605 JSR CODE_81D680
// stated at: $81:D608 block
// stated at: $81:D617 BCC CODE_81D68F
// stated at: $81:D619 block
// stated at: $81:D61F JSR CODE_81D877
// stated at: $81:D622 block
// stated at: $81:D622 RTL
//
// precision: reconstructed
//
//   $81:D605  20 80 D6     JSR $D680
//   $81:D608  BD 69 0C     LDA $0C69,X
//   $81:D60B  09 00 40     ORA #$4000
//   $81:D60E  9D 69 0C     STA $0C69,X
//   $81:D611  BD 19 0B     LDA $0B19,X
//   $81:D614  C9 E0 00     CMP #$00E0
//   $81:D617  90 76        BCC $D68F
//   $81:D619  A9 20 01     LDA #$0120
//   $81:D61C  DD 19 0B     CMP $0B19,X
//   $81:D61F  20 77 D8     JSR $D877
//   $81:D622  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D605_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D605_M0X0", 0x81D605);

    KIT_BLOCK(0x81D605, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D680, 0x81D605);                                 // $81:D605  JSR $D680

    KIT_BLOCK(0x81D608, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D608, 0x0C69))); // $81:D608  LDA $0C69,X
    kit_ora16<kNoFlags>(cpu, 0x4000);                                    // $81:D60B  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $81:D60E  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D608, 0x0B19))); // $81:D611  LDA $0B19,X
    kit_cmp16(cpu, 0x00E0);                                              // $81:D614  CMP #$00E0
    if (kit_branch(cpu, 0x81D608, !cpu->flag_c)) KIT_JMP(lbl::CODE_81D68F, 0x81D617); // $81:D617  BCC $D68F

    KIT_BLOCK(0x81D619, kit_cycles(kW16, kW16, {0xA9, 0xDD, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0120);                                    // $81:D619  LDA #$0120
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D619, 0x0B19)));  // $81:D61C  CMP $0B19,X
    KIT_JSR(lbl::CODE_81D877, 0x81D61F);                                 // $81:D61F  JSR $D877

    KIT_BLOCK(0x81D622, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D622);                                                   // $81:D622  RTL
}
