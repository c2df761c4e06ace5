// Giant banana placement: SpritePassFlags cleared; with the active hero's
// screen x (hero x - camera x) at $0080 or more (sign of the difference)
// the banana goes 32 pixels left of the hero, else 56 pixels right.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FC1D $B6:FC2A $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:FC0D JSL Player_GetIndexOffset_Far
// stated at: $B6:FC11 block
// stated at: $B6:FC1D block
// stated at: $B6:FC2A block
//
// precision: reconstructed
//
//   $B6:FC0A  9C 29 19     STZ $1929
//   $B6:FC0D  22 9C 9B 80  JSL $80:9B9C
//   $B6:FC11  B9 19 0B     LDA $0B19,Y
//   $B6:FC14  38           SEC
//   $B6:FC15  ED 8B 08     SBC $088B
//   $B6:FC18  C9 80 00     CMP #$0080
//   $B6:FC1B  30 0D        BMI $FC2A
//   $B6:FC1D  A6 82        LDX $82
//   $B6:FC1F  B9 19 0B     LDA $0B19,Y
//   $B6:FC22  38           SEC
//   $B6:FC23  E9 20 00     SBC #$0020
//   $B6:FC26  9D 19 0B     STA $0B19,X
//   $B6:FC29  60           RTS
//   $B6:FC2A  A6 82        LDX $82
//   $B6:FC2C  B9 19 0B     LDA $0B19,Y
//   $B6:FC2F  18           CLC
//   $B6:FC30  69 38 00     ADC #$0038
//   $B6:FC33  9D 19 0B     STA $0B19,X
//   $B6:FC36  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FC0A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FC0A_M0X0", 0xB6FC0A);

    KIT_BLOCK(0xB6FC0A, kit_cycles(kW16, kW16, {0x9C, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $B6:FC0A  STZ $1929
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6FC0D);                   // $B6:FC0D  JSL $80:9B9C

    KIT_BLOCK(0xB6FC11, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xED, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FC11, 0x0B19))); // $B6:FC11  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:FC14  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B6:FC15  SBC $088B
    kit_cmp16<kFlagN>(cpu, 0x0080);                                      // $B6:FC18  CMP #$0080
    if (kit_branch(cpu, 0xB6FC11, cpu->flag_n)) goto block_FC2A;         // $B6:FC1B  BMI $FC2A

    KIT_BLOCK(0xB6FC1D, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xE9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FC1D, 0x82))); // $B6:FC1D  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FC1D, 0x0B19))); // $B6:FC1F  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:FC22  SEC
    kit_sbc16(cpu, 0x0020);                                              // $B6:FC23  SBC #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:FC26  STA $0B19,X
    KIT_RTS(0xB6FC29);                                                   // $B6:FC29  RTS

block_FC2A:
    KIT_BLOCK(0xB6FC2A, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x18, 0x69, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FC2A, 0x82))); // $B6:FC2A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6FC2A, 0x0B19))); // $B6:FC2C  LDA $0B19,Y
    kit_clc(cpu);                                                        // $B6:FC2F  CLC
    kit_adc16(cpu, 0x0038);                                              // $B6:FC30  ADC #$0038
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:FC33  STA $0B19,X
    KIT_RTS(0xB6FC36);                                                   // $B6:FC36  RTS
}
