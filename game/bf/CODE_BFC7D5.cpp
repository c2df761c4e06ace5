// Event routine of the snake. Any non-zero event word (a whole word: a high
// byte alone counts) is cleared and defeats the snake: state 1, no
// collision class, y speed $0600, display word $F4, animation $0121 and the
// type's sound; carry set. Without an event a negative y word removes the
// sprite (carry set); otherwise carry clear.
//
// stated at: $BF:C7D5 LDX
// stated at: $BF:C7D7 LDA
// stated at: $BF:C7DA BNE
// stated at: $BF:C7DC LDA
// stated at: $BF:C7DF BPL
// stated at: $BF:C7E1 JSL Sprite_Despawn
// stated at: $BF:C7E5 SEC
// stated at: $BF:C7E6 RTS
// stated at: $BF:C7E7 CLC
// stated at: $BF:C7E8 RTS
// stated at: $BF:C7E9 STZ
// stated at: $BF:C7EC LDX
// stated at: $BF:C7EE LDA
// stated at: $BF:C7F1 STA
// stated at: $BF:C7F4 STZ
// stated at: $BF:C7F7 LDA
// stated at: $BF:C7FA STA
// stated at: $BF:C7FD LDA
// stated at: $BF:C800 STA
// stated at: $BF:C806 JSL Anim_Start
// stated at: $BF:C80A JSL CODE_BFFA85
// stated at: $BF:C80E SEC
// stated at: $BF:C80F RTS
//
// precision: instruction
//
//   $BF:C7D5  A6 82        LDX $82
//   $BF:C7D7  BD 95 15     LDA $1595,X
//   $BF:C7DA  D0 0D        BNE $C7E9
//   $BF:C7DC  BD C1 0B     LDA $0BC1,X
//   $BF:C7DF  10 06        BPL $C7E7
//   $BF:C7E1  22 76 F4 BD  JSL $BD:F476
//   $BF:C7E5  38           SEC
//   $BF:C7E6  60           RTS
//   $BF:C7E7  18           CLC
//   $BF:C7E8  60           RTS
//   $BF:C7E9  9E 95 15     STZ $1595,X
//   $BF:C7EC  A6 82        LDX $82
//   $BF:C7EE  A9 01 00     LDA #$0001
//   $BF:C7F1  9D 29 10     STA $1029,X
//   $BF:C7F4  9E A1 11     STZ $11A1,X
//   $BF:C7F7  A9 00 06     LDA #$0600
//   $BF:C7FA  9D F1 0E     STA $0EF1,X
//   $BF:C7FD  A9 F4 00     LDA #$00F4
//   $BF:C800  9D 8D 0B     STA $0B8D,X
//   $BF:C803  A9 21 01     LDA #$0121
//   $BF:C806  22 AF 80 BE  JSL $BE:80AF
//   $BF:C80A  22 85 FA BF  JSL $BF:FA85
//   $BF:C80E  38           SEC
//   $BF:C80F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC7D5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC7D5_M0X0", 0xBFC7D5);

    KIT_BLOCK(0xBFC7D5, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC7D5, 0x82))); // $BF:C7D5  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC7D5, 0x1595))); // $BF:C7D7  LDA $1595,X
    if (kit_branch(cpu, 0xBFC7D5, !cpu->flag_z)) goto block_C7E9;        // $BF:C7DA  BNE $C7E9

    KIT_BLOCK(0xBFC7DC, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC7DC, 0x0BC1)));  // $BF:C7DC  LDA $0BC1,X
    if (kit_branch(cpu, 0xBFC7DC, !cpu->flag_n)) goto block_C7E7;        // $BF:C7DF  BPL $C7E7

    KIT_BLOCK(0xBFC7E1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFC7E1);                              // $BF:C7E1  JSL $BD:F476

    KIT_BLOCK(0xBFC7E5, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C7E5  SEC
    KIT_RTS(0xBFC7E6);                                                   // $BF:C7E6  RTS

block_C7E7:
    KIT_BLOCK(0xBFC7E7, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C7E7  CLC
    KIT_RTS(0xBFC7E8);                                                   // $BF:C7E8  RTS

block_C7E9:
    KIT_BLOCK(0xBFC7E9, kit_cycles(kW16, kW16, {0x9E, 0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:C7E9  STZ $1595,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC7E9, 0x82))); // $BF:C7EC  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:C7EE  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:C7F1  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:C7F4  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:C7F7  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:C7FA  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $BF:C7FD  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:C800  STA $0B8D,X
    kit_lda16(cpu, 0x0121);                                              // $BF:C803  LDA #$0121
    KIT_JSL(lbl::Anim_Start, 0xBFC806);                                  // $BF:C806  JSL $BE:80AF

    KIT_BLOCK(0xBFC80A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA85, 0xBFC80A);                                 // $BF:C80A  JSL $BF:FA85

    KIT_BLOCK(0xBFC80E, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C80E  SEC
    KIT_RTS(0xBFC80F);                                                   // $BF:C80F  RTS
}
