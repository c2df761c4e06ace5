// Sideways push-out: tries X positions start + n, then start - n, for n =
// 1, 2, ... until the overhead probe CODE_BFA51B reports carry clear, leaves
// the sprite there and stops its X speed and X target speed. The start
// position and n live in the absolute words $1375 and $13E9 (slot 0's
// entries). The search has no bound of its own, as on the console: every
// step passes block starts, so a search that never ends yields at the frame
// deadline and the frame watchdog ends a frame that never yields.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:A4E3 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A512 BRA, not JMP (shortest)
// stated at: $BF:A4E3 block
// stated at: $BF:A4F1 block
// stated at: $BF:A4FB JSR CODE_BFA51B
// stated at: $BF:A4FE block
// stated at: $BF:A500 block
// stated at: $BF:A50A JSR CODE_BFA51B
// stated at: $BF:A50D block
// stated at: $BF:A50F block
// stated at: $BF:A514 block
// stated at: $BF:A51A RTS
//
// precision: reconstructed
//
//   $BF:A4E3  A6 82        LDX $82  // cycles 22
//   $BF:A4E5  BD 19 0B     LDA $0B19,X
//   $BF:A4E8  8D 75 13     STA $1375
//   $BF:A4EB  A9 01 00     LDA #$0001
//   $BF:A4EE  8D E9 13     STA $13E9
//   $BF:A4F1  AD 75 13     LDA $1375  // cycles 24
//   $BF:A4F4  18           CLC
//   $BF:A4F5  6D E9 13     ADC $13E9
//   $BF:A4F8  9D 19 0B     STA $0B19,X
//   $BF:A4FB  20 1B A5     JSR $A51B
//   $BF:A4FE  90 14        BCC $A514  // cycles 2
//   $BF:A500  AD 75 13     LDA $1375  // cycles 24
//   $BF:A503  38           SEC
//   $BF:A504  ED E9 13     SBC $13E9
//   $BF:A507  9D 19 0B     STA $0B19,X
//   $BF:A50A  20 1B A5     JSR $A51B
//   $BF:A50D  90 05        BCC $A514  // cycles 2
//   $BF:A50F  EE E9 13     INC $13E9  // cycles 11
//   $BF:A512  80 DD        BRA $A4F1
//   $BF:A514  9E 89 0E     STZ $0E89,X  // cycles 18
//   $BF:A517  9E 25 0F     STZ $0F25,X
//   $BF:A51A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA4E3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA4E3_M0X0", 0xBFA4E3);

    KIT_BLOCK(0xBFA4E3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x8D, 0xA9, 0x8D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA4E3, 0x82))); // $BF:A4E3  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA4E3, 0x0B19))); // $BF:A4E5  LDA $0B19,X
    kit_wr16(cpu, kit_abs(cpu, 0x1375), cpu->a);                         // $BF:A4E8  STA $1375
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:A4EB  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x13E9), cpu->a);                         // $BF:A4EE  STA $13E9

block_A4F1:
    KIT_BLOCK(0xBFA4F1, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x6D, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1375)));       // $BF:A4F1  LDA $1375
    kit_clc(cpu);                                                        // $BF:A4F4  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x13E9)));                 // $BF:A4F5  ADC $13E9
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:A4F8  STA $0B19,X
    KIT_JSR(lbl::CODE_BFA51B, 0xBFA4FB);                                 // $BF:A4FB  JSR $A51B

    KIT_BLOCK(0xBFA4FE, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFA4FE, !cpu->flag_c)) goto block_A514;        // $BF:A4FE  BCC $A514

    KIT_BLOCK(0xBFA500, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1375)));       // $BF:A500  LDA $1375
    kit_sec(cpu);                                                        // $BF:A503  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x13E9)));                 // $BF:A504  SBC $13E9
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:A507  STA $0B19,X
    KIT_JSR(lbl::CODE_BFA51B, 0xBFA50A);                                 // $BF:A50A  JSR $A51B

    KIT_BLOCK(0xBFA50D, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFA50D, !cpu->flag_c)) goto block_A514;        // $BF:A50D  BCC $A514

    KIT_BLOCK(0xBFA50F, kit_cycles(kW16, kW16, {0xEE, 0x80}));
    kit_inc16(cpu, kit_abs(cpu, 0x13E9));                                // $BF:A50F  INC $13E9
    goto block_A4F1;                                                     // $BF:A512  BRA $A4F1

block_A514:
    KIT_BLOCK(0xBFA514, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:A514  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:A517  STZ $0F25,X
    KIT_RTS(0xBFA51A);                                                   // $BF:A51A  RTS
}
