// Outcome step of sub-controller B: on a MinigameResult other than 1 the miss blink starts
// (MinigameTimer $40, MinigamePhase + 1); RTL. On 1: unless MinigameParam is 4 it is cleared and
// the step waits on; at 4 the item moves to the first child: a = the pick's ItemDisplayLink, the
// pick's link = 0, then ChildLink1's link = a and its ItemCode = a's ItemCode (so a pick that is
// the first child keeps its link), and the success outcome CODE_B6CCC6 runs. RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CC8B) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CC57 DEC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:CC53  BB           TYX
//   $B6:CC54  BD 09 12     LDA $1209,X
//   $B6:CC57  3A           DEC A
//   $B6:CC58  F0 0A        BEQ $CC64
//   $B6:CC5A  A9 40 00     LDA #$0040
//   $B6:CC5D  9D 05 11     STA $1105,X
//   $B6:CC60  FE 61 15     INC $1561,X
//   $B6:CC63  6B           RTL
//   $B6:CC64  BD F9 14     LDA $14F9,X
//   $B6:CC67  C9 04 00     CMP #$0004
//   $B6:CC6A  F0 04        BEQ $CC70
//   $B6:CC6C  9E F9 14     STZ $14F9,X
//   $B6:CC6F  6B           RTL
//   $B6:CC70  BC 75 13     LDY $1375,X
//   $B6:CC73  BD C1 0F     LDA $0FC1,X
//   $B6:CC76  AA           TAX
//   $B6:CC77  BD E9 13     LDA $13E9,X
//   $B6:CC7A  9E E9 13     STZ $13E9,X
//   $B6:CC7D  99 E9 13     STA $13E9,Y
//   $B6:CC80  AA           TAX
//   $B6:CC81  BD C5 14     LDA $14C5,X
//   $B6:CC84  99 C5 14     STA $14C5,Y
//   $B6:CC87  20 C6 CC     JSR $CCC6
//   $B6:CC8A  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CC53_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CC53_M0X0", 0xB6CC53);

    KIT_BLOCK(0xB6CC53, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x3A, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:CC53  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC53, 0x1209))); // $B6:CC54  LDA $1209,X
    kit_dec_a16<kFlagZ>(cpu);                                            // $B6:CC57  DEC A
    if (kit_branch(cpu, 0xB6CC53, cpu->flag_z)) goto block_CC64;         // $B6:CC58  BEQ $CC64

    KIT_BLOCK(0xB6CC5A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $B6:CC5A  LDA #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:CC5D  STA $1105,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $B6:CC60  INC $1561,X
    KIT_RTL(0xB6CC63);                                                   // $B6:CC63  RTL

block_CC64:
    KIT_BLOCK(0xB6CC64, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC64, 0x14F9))); // $B6:CC64  LDA $14F9,X
    kit_cmp16(cpu, 0x0004);                                              // $B6:CC67  CMP #$0004
    if (kit_branch(cpu, 0xB6CC64, cpu->flag_z)) goto block_CC70;         // $B6:CC6A  BEQ $CC70

    KIT_BLOCK(0xB6CC6C, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:CC6C  STZ $14F9,X
    KIT_RTL(0xB6CC6F);                                                   // $B6:CC6F  RTL

block_CC70:
    KIT_BLOCK(0xB6CC70, kit_cycles(kW16, kW16, {0xBC, 0xBD, 0xAA, 0xBD, 0x9E, 0x99, 0xAA, 0xBD, 0x99, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC70, 0x1375))); // $B6:CC70  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC70, 0x0FC1))); // $B6:CC73  LDA $0FC1,X
    kit_tax16<kNoFlags>(cpu);                                            // $B6:CC76  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC70, 0x13E9))); // $B6:CC77  LDA $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:CC7A  STZ $13E9,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:CC7D  STA $13E9,Y
    kit_tax16<kNoFlags>(cpu);                                            // $B6:CC80  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6CC70, 0x14C5)));  // $B6:CC81  LDA $14C5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x14C5), cpu->a);                       // $B6:CC84  STA $14C5,Y
    KIT_JSR(lbl::CODE_B6CCC6, 0xB6CC87);                                 // $B6:CC87  JSR $CCC6

    KIT_BLOCK(0xB6CC8A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6CC8A);                                                   // $B6:CC8A  RTL
}
