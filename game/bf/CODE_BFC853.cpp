// Event routine of the helmeted reptile. A non-zero event word is cleared;
// event 4 knocks the reptile back (the old target speed kept in $1491,
// state 2, x speed $0400 or $FC00 when the sender's attribute word has bit
// 14 set, target speed 0, animation $F0, sound $28), any other defeats it
// (state 1, no collision class, y speed $0600, display word $F4,
// animation $EE, sound $48); carry set. No event: carry clear.
//
// stated at: $BF:C853 LDX
// stated at: $BF:C855 LDA
// stated at: $BF:C858 BNE
// stated at: $BF:C85A CLC
// stated at: $BF:C85B RTS
// stated at: $BF:C85C STZ
// stated at: $BF:C85F CMP
// stated at: $BF:C862 BEQ
// stated at: $BF:C864 LDX
// stated at: $BF:C866 LDA
// stated at: $BF:C869 STA
// stated at: $BF:C86C STZ
// stated at: $BF:C86F LDA
// stated at: $BF:C872 STA
// stated at: $BF:C875 LDA
// stated at: $BF:C878 STA
// stated at: $BF:C87E JSL Anim_Start
// stated at: $BF:C882 LDA
// stated at: $BF:C885 JSR Sound_QueueSFX
// stated at: $BF:C888 SEC
// stated at: $BF:C889 RTS
// stated at: $BF:C88A LDX
// stated at: $BF:C88C LDA
// stated at: $BF:C88F STA
// stated at: $BF:C892 LDA
// stated at: $BF:C895 STA
// stated at: $BF:C898 LDA
// stated at: $BF:C89B TAX
// stated at: $BF:C89C LDA
// stated at: $BF:C89F BIT
// stated at: $BF:C8A2 BVC
// stated at: $BF:C8A4 EOR
// stated at: $BF:C8A7 INC
// stated at: $BF:C8A8 LDX
// stated at: $BF:C8AA STA
// stated at: $BF:C8AD STZ
// stated at: $BF:C8B3 JSL Anim_Start
// stated at: $BF:C8B7 LDA
// stated at: $BF:C8BA JSR Sound_QueueSFX
// stated at: $BF:C8BD SEC
// stated at: $BF:C8BE RTS
//
// precision: instruction
//
//   $BF:C853  A6 82        LDX $82
//   $BF:C855  BD 95 15     LDA $1595,X
//   $BF:C858  D0 02        BNE $C85C
//   $BF:C85A  18           CLC
//   $BF:C85B  60           RTS
//   $BF:C85C  9E 95 15     STZ $1595,X
//   $BF:C85F  C9 04 00     CMP #$0004
//   $BF:C862  F0 26        BEQ $C88A
//   $BF:C864  A6 82        LDX $82
//   $BF:C866  A9 01 00     LDA #$0001
//   $BF:C869  9D 29 10     STA $1029,X
//   $BF:C86C  9E A1 11     STZ $11A1,X
//   $BF:C86F  A9 00 06     LDA #$0600
//   $BF:C872  9D F1 0E     STA $0EF1,X
//   $BF:C875  A9 F4 00     LDA #$00F4
//   $BF:C878  9D 8D 0B     STA $0B8D,X
//   $BF:C87B  A9 EE 00     LDA #$00EE
//   $BF:C87E  22 AF 80 BE  JSL $BE:80AF
//   $BF:C882  A9 48 00     LDA #$0048
//   $BF:C885  20 0D FB     JSR $FB0D
//   $BF:C888  38           SEC
//   $BF:C889  60           RTS
//   $BF:C88A  A6 82        LDX $82
//   $BF:C88C  BD 25 0F     LDA $0F25,X
//   $BF:C88F  9D 91 14     STA $1491,X
//   $BF:C892  A9 02 00     LDA #$0002
//   $BF:C895  9D 29 10     STA $1029,X
//   $BF:C898  BD C9 15     LDA $15C9,X
//   $BF:C89B  AA           TAX
//   $BF:C89C  A9 00 04     LDA #$0400
//   $BF:C89F  3C 69 0C     BIT $0C69,X
//   $BF:C8A2  50 04        BVC $C8A8
//   $BF:C8A4  49 FF FF     EOR #$FFFF
//   $BF:C8A7  1A           INC A
//   $BF:C8A8  A6 82        LDX $82
//   $BF:C8AA  9D 89 0E     STA $0E89,X
//   $BF:C8AD  9E 25 0F     STZ $0F25,X
//   $BF:C8B0  A9 F0 00     LDA #$00F0
//   $BF:C8B3  22 AF 80 BE  JSL $BE:80AF
//   $BF:C8B7  A9 28 00     LDA #$0028
//   $BF:C8BA  20 0D FB     JSR $FB0D
//   $BF:C8BD  38           SEC
//   $BF:C8BE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC853_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC853_M0X0", 0xBFC853);

    KIT_BLOCK(0xBFC853, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC853, 0x82))); // $BF:C853  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC853, 0x1595)));  // $BF:C855  LDA $1595,X
    if (kit_branch(cpu, 0xBFC853, !cpu->flag_z)) goto block_C85C;        // $BF:C858  BNE $C85C

    KIT_BLOCK(0xBFC85A, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C85A  CLC
    KIT_RTS(0xBFC85B);                                                   // $BF:C85B  RTS

block_C85C:
    KIT_BLOCK(0xBFC85C, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:C85C  STZ $1595,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $BF:C85F  CMP #$0004
    if (kit_branch(cpu, 0xBFC85C, cpu->flag_z)) goto block_C88A;         // $BF:C862  BEQ $C88A

    KIT_BLOCK(0xBFC864, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC864, 0x82))); // $BF:C864  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:C866  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:C869  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:C86C  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:C86F  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:C872  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $BF:C875  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:C878  STA $0B8D,X
    kit_lda16(cpu, 0x00EE);                                              // $BF:C87B  LDA #$00EE
    KIT_JSL(lbl::Anim_Start, 0xBFC87E);                                  // $BF:C87E  JSL $BE:80AF

    KIT_BLOCK(0xBFC882, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0048);                                              // $BF:C882  LDA #$0048
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFC885);                              // $BF:C885  JSR $FB0D

    KIT_BLOCK(0xBFC888, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C888  SEC
    KIT_RTS(0xBFC889);                                                   // $BF:C889  RTS

block_C88A:
    KIT_BLOCK(0xBFC88A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xA9, 0x9D, 0xBD, 0xAA, 0xA9, 0x3C, 0x50}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC88A, 0x82))); // $BF:C88A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC88A, 0x0F25))); // $BF:C88C  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:C88F  STA $1491,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:C892  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:C895  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC88A, 0x15C9))); // $BF:C898  LDA $15C9,X
    kit_tax16<kNoFlags>(cpu);                                            // $BF:C89B  TAX
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:C89C  LDA #$0400
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC88A, 0x0C69))); // $BF:C89F  BIT $0C69,X
    if (kit_branch(cpu, 0xBFC88A, !cpu->flag_v)) goto block_C8A8;        // $BF:C8A2  BVC $C8A8

    KIT_BLOCK(0xBFC8A4, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:C8A4  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C8A7  INC A

block_C8A8:
    KIT_BLOCK(0xBFC8A8, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC8A8, 0x82))); // $BF:C8A8  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:C8AA  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:C8AD  STZ $0F25,X
    kit_lda16(cpu, 0x00F0);                                              // $BF:C8B0  LDA #$00F0
    KIT_JSL(lbl::Anim_Start, 0xBFC8B3);                                  // $BF:C8B3  JSL $BE:80AF

    KIT_BLOCK(0xBFC8B7, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0028);                                              // $BF:C8B7  LDA #$0028
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFC8BA);                              // $BF:C8BA  JSR $FB0D

    KIT_BLOCK(0xBFC8BD, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C8BD  SEC
    KIT_RTS(0xBFC8BE);                                                   // $BF:C8BE  RTS
}
