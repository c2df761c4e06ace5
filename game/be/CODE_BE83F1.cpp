// Far animation start (from bank $BF): data bank $BE, animation number A
// into $10D1,X (X = CurrentSpriteSlot), rate $0100, timer and per-frame
// routine bank word cleared, $116D,X = Y = the script table word at $BE:8572
// + 2 x A; then the far forward step (CODE_BE842E). Step by step Anim_Start
// but for the last jump.
//
// Bytes reconstructed from the routine's steps. Anim_Start's steps, which
// fill the space up to CODE_BE8414 as they fill Anim_Start's up to
// CODE_BE80D2.
//
// free bytes: $BE:83F1-$8413 the instructions of Anim_Start with JMP $842E for its JMP $80F6 (stated)
//
// precision: reconstructed
//
//   $BE:83F1  4B           PHK
//   $BE:83F2  AB           PLB
//   $BE:83F3  A6 82        LDX $82
//   $BE:83F5  9D D1 10     STA $10D1,X
//   $BE:83F8  A8           TAY
//   $BE:83F9  A9 00 01     LDA #$0100
//   $BE:83FC  9D 39 11     STA $1139,X
//   $BE:83FF  9E 05 11     STZ $1105,X
//   $BE:8402  9E 0D 13     STZ $130D,X
//   $BE:8405  98           TYA
//   $BE:8406  0A           ASL A
//   $BE:8407  DA           PHX
//   $BE:8408  AA           TAX
//   $BE:8409  BD 72 85     LDA $8572,X
//   $BE:840C  FA           PLX
//   $BE:840D  9D 6D 11     STA $116D,X
//   $BE:8410  A8           TAY
//   $BE:8411  4C 2E 84     JMP $842E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE83F1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE83F1_M0X0", 0xBE83F1);

    KIT_BLOCK(0xBE83F1, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0x9D, 0xA8, 0xA9, 0x9D, 0x9E, 0x9E, 0x98, 0x0A, 0xDA, 0xAA, 0xBD, 0xFA, 0x9D, 0xA8, 0x4C}));
    kit_phk(cpu);                                                        // $BE:83F1  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BE:83F2  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE83F1, 0x82))); // $BE:83F3  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $BE:83F5  STA $10D1,X
    kit_tay16<kNoFlags>(cpu);                                            // $BE:83F8  TAY
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $BE:83F9  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BE:83FC  STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0);                            // $BE:83FF  STZ $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x130D), 0);                            // $BE:8402  STZ $130D,X
    kit_tya16<kNoFlags>(cpu);                                            // $BE:8405  TYA
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:8406  ASL A
    kit_phx16(cpu);                                                      // $BE:8407  PHX
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8408  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE83F1, 0x8572))); // $BE:8409  LDA $8572,X
    kit_plx16<kNoFlags>(cpu);                                            // $BE:840C  PLX
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:840D  STA $116D,X
    kit_tay16(cpu);                                                      // $BE:8410  TAY
    KIT_JMP(lbl::CODE_BE842E, 0xBE8411);                                 // $BE:8411  JMP $842E
}
