// State 9 of a credits object: the shared frame step, the horizontal flip
// forced on, then by x ($0B19): bit 15 set or below $00E8 nothing;
// otherwise the caption fades in, and from $0118 on (x read again) the
// object stops: its x velocity is kept in $14C5 and cleared, the
// countdown $1491 = 60 and the state moves on to 10.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D692 block
// stated at: $81:D692 JSR CODE_81D680
// stated at: $81:D695 block
// stated at: $81:D6A1 BMI CODE_81D67F
// stated at: $81:D6A3 block
// stated at: $81:D6A8 block
// stated at: $81:D6A8 CLC
// stated at: $81:D6A9 JSR CODE_81D877
// stated at: $81:D6AC block
// stated at: $81:D6B4 block
// stated at: $81:D6C6 block
// stated at: $81:D6C6 RTL
//
// precision: reconstructed
//
//   $81:D692  20 80 D6     JSR $D680
//   $81:D695  BD 69 0C     LDA $0C69,X
//   $81:D698  09 00 40     ORA #$4000
//   $81:D69B  9D 69 0C     STA $0C69,X
//   $81:D69E  BD 19 0B     LDA $0B19,X
//   $81:D6A1  30 DC        BMI $D67F
//   $81:D6A3  C9 E8 00     CMP #$00E8
//   $81:D6A6  90 1E        BCC $D6C6
//   $81:D6A8  18           CLC
//   $81:D6A9  20 77 D8     JSR $D877
//   $81:D6AC  BD 19 0B     LDA $0B19,X
//   $81:D6AF  C9 18 01     CMP #$0118
//   $81:D6B2  90 12        BCC $D6C6
//   $81:D6B4  BD 89 0E     LDA $0E89,X
//   $81:D6B7  9D C5 14     STA $14C5,X
//   $81:D6BA  9E 89 0E     STZ $0E89,X
//   $81:D6BD  A9 3C 00     LDA #$003C
//   $81:D6C0  9D 91 14     STA $1491,X
//   $81:D6C3  FE 29 10     INC $1029,X
//   $81:D6C6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D692_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D692_M0X0", 0x81D692);

    KIT_BLOCK(0x81D692, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D680, 0x81D692);                                 // $81:D692  JSR $D680

    KIT_BLOCK(0x81D695, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D695, 0x0C69))); // $81:D695  LDA $0C69,X
    kit_ora16<kNoFlags>(cpu, 0x4000);                                    // $81:D698  ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $81:D69B  STA $0C69,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D695, 0x0B19)));  // $81:D69E  LDA $0B19,X
    if (kit_branch(cpu, 0x81D695, cpu->flag_n)) KIT_JMP(lbl::CODE_81D67F, 0x81D6A1); // $81:D6A1  BMI $D67F

    KIT_BLOCK(0x81D6A3, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x00E8);                                              // $81:D6A3  CMP #$00E8
    if (kit_branch(cpu, 0x81D6A3, !cpu->flag_c)) goto block_D6C6;        // $81:D6A6  BCC $D6C6

    KIT_BLOCK(0x81D6A8, kit_cycles(kW16, kW16, {0x18, 0x20}));
    kit_clc(cpu);                                                        // $81:D6A8  CLC
    KIT_JSR(lbl::CODE_81D877, 0x81D6A9);                                 // $81:D6A9  JSR $D877

    KIT_BLOCK(0x81D6AC, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D6AC, 0x0B19))); // $81:D6AC  LDA $0B19,X
    kit_cmp16(cpu, 0x0118);                                              // $81:D6AF  CMP #$0118
    if (kit_branch(cpu, 0x81D6AC, !cpu->flag_c)) goto block_D6C6;        // $81:D6B2  BCC $D6C6

    KIT_BLOCK(0x81D6B4, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x9E, 0xA9, 0x9D, 0xFE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D6B4, 0x0E89))); // $81:D6B4  LDA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $81:D6B7  STA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $81:D6BA  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $81:D6BD  LDA #$003C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $81:D6C0  STA $1491,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $81:D6C3  INC $1029,X

block_D6C6:
    KIT_BLOCK(0x81D6C6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D6C6);                                                   // $81:D6C6  RTL
}
