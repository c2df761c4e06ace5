// Item display state 8, delayed leave: k = ItemNumber + 1 when the index is below the controller's
// DisplayLeaveBound (unsigned), else 0 (CMP; BCC past LDA #$FFFE; ADC #$0001); DisplayLeaveDelay =
// 24 x k (16k stored, LSR, ADC: 16k + 8k; the LSR leaves the carry clear), radius step $0140, the
// state word up by one (9); then the delay CODE_B6D654 in this frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D654) fixes their length.
// free bytes: $B6:D62A-$D62B LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D62A  A6 82        LDX $82
//   $B6:D62C  BC D5 11     LDY $11D5,X
//   $B6:D62F  BD 09 12     LDA $1209,X
//   $B6:D632  D9 5D 14     CMP $145D,Y
//   $B6:D635  90 03        BCC $D63A
//   $B6:D637  A9 FE FF     LDA #$FFFE
//   $B6:D63A  69 01 00     ADC #$0001
//   $B6:D63D  0A           ASL A
//   $B6:D63E  0A           ASL A
//   $B6:D63F  0A           ASL A
//   $B6:D640  0A           ASL A
//   $B6:D641  9D 5D 14     STA $145D,X
//   $B6:D644  4A           LSR A
//   $B6:D645  7D 5D 14     ADC $145D,X
//   $B6:D648  9D 5D 14     STA $145D,X
//   $B6:D64B  A9 40 01     LDA #$0140
//   $B6:D64E  9D F1 0E     STA $0EF1,X
//   $B6:D651  FE 29 10     INC $1029,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D62A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D62A_M0X0", 0xB6D62A);

    KIT_BLOCK(0xB6D62A, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xBD, 0xD9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D62A, 0x82))); // $B6:D62A  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D62A, 0x11D5))); // $B6:D62C  LDY $11D5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D62A, 0x1209))); // $B6:D62F  LDA $1209,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D62A, 0x145D))); // $B6:D632  CMP $145D,Y
    if (kit_branch(cpu, 0xB6D62A, !cpu->flag_c)) goto block_D63A;        // $B6:D635  BCC $D63A

    KIT_BLOCK(0xB6D637, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFFFE);                                    // $B6:D637  LDA #$FFFE

block_D63A:
    KIT_BLOCK(0xB6D63A, kit_cycles(kW16, kW16, {0x69, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x4A, 0x7D, 0x9D, 0xA9, 0x9D, 0xFE}));
    kit_adc16<kNoFlags>(cpu, 0x0001);                                    // $B6:D63A  ADC #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D63D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D63E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D63F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D640  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:D641  STA $145D,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:D644  LSR A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D63A, 0x145D))); // $B6:D645  ADC $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:D648  STA $145D,X
    kit_lda16<kNoFlags>(cpu, 0x0140);                                    // $B6:D64B  LDA #$0140
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D64E  STA $0EF1,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D651  INC $1029,X
    KIT_JMP(lbl::CODE_B6D654, 0xB6D651);                                 // falls into $B6:D654
}
