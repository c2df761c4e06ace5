// State 10 of a credits object (after state 9 stopped it): the shared
// frame step, then the countdown $1491 lowered by one. While it is not
// negative the caption fades in (counts above 30) or out (30 to 0: the
// carry of $001E compared with the count). Once negative, the x velocity
// becomes the negated kept velocity $14C5 on every run, and the object is
// released when x ($0B19) is below $00C8.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D6C7 block
// stated at: $81:D6C7 JSR CODE_81D680
// stated at: $81:D6CA block
// stated at: $81:D6CD BMI $D6D9
// stated at: $81:D6CF block
// stated at: $81:D6D5 JSR CODE_81D877
// stated at: $81:D6D8 block
// stated at: $81:D6D8 RTL
// stated at: $81:D6D9 block
// stated at: $81:D6E9 BCC CODE_81D68F
// stated at: $81:D6EB block
// stated at: $81:D6EB RTL
//
// precision: reconstructed
//
//   $81:D6C7  20 80 D6     JSR $D680
//   $81:D6CA  DE 91 14     DEC $1491,X
//   $81:D6CD  30 0A        BMI $D6D9
//   $81:D6CF  A9 1E 00     LDA #$001E
//   $81:D6D2  DD 91 14     CMP $1491,X
//   $81:D6D5  20 77 D8     JSR $D877
//   $81:D6D8  6B           RTL
//   $81:D6D9  A9 00 00     LDA #$0000
//   $81:D6DC  38           SEC
//   $81:D6DD  FD C5 14     SBC $14C5,X
//   $81:D6E0  9D 89 0E     STA $0E89,X
//   $81:D6E3  BD 19 0B     LDA $0B19,X
//   $81:D6E6  C9 C8 00     CMP #$00C8
//   $81:D6E9  90 A4        BCC $D68F
//   $81:D6EB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D6C7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D6C7_M0X0", 0x81D6C7);

    KIT_BLOCK(0x81D6C7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D680, 0x81D6C7);                                 // $81:D6C7  JSR $D680

    KIT_BLOCK(0x81D6CA, kit_cycles(kW16, kW16, {0xDE, 0x30}));
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x1491));                      // $81:D6CA  DEC $1491,X
    if (kit_branch(cpu, 0x81D6CA, cpu->flag_n)) goto block_D6D9;         // $81:D6CD  BMI $D6D9

    KIT_BLOCK(0x81D6CF, kit_cycles(kW16, kW16, {0xA9, 0xDD, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $81:D6CF  LDA #$001E
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D6CF, 0x1491)));  // $81:D6D2  CMP $1491,X
    KIT_JSR(lbl::CODE_81D877, 0x81D6D5);                                 // $81:D6D5  JSR $D877

    KIT_BLOCK(0x81D6D8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D6D8);                                                   // $81:D6D8  RTL

block_D6D9:
    KIT_BLOCK(0x81D6D9, kit_cycles(kW16, kW16, {0xA9, 0x38, 0xFD, 0x9D, 0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $81:D6D9  LDA #$0000
    kit_sec(cpu);                                                        // $81:D6DC  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D6D9, 0x14C5))); // $81:D6DD  SBC $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $81:D6E0  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D6D9, 0x0B19))); // $81:D6E3  LDA $0B19,X
    kit_cmp16(cpu, 0x00C8);                                              // $81:D6E6  CMP #$00C8
    if (kit_branch(cpu, 0x81D6D9, !cpu->flag_c)) KIT_JMP(lbl::CODE_81D68F, 0x81D6E9); // $81:D6E9  BCC $D68F

    KIT_BLOCK(0x81D6EB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D6EB);                                                   // $81:D6EB  RTL
}
