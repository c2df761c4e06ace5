// Rolling tyre, top-contact response of state 4: with the overlap midpoint
// $1B09 (CODE_B897DA) above the tyre's centre, the hero moving down and its
// box less than 16 pixels into the tyre's (d = dp $A8 - dp $B4), the hero's
// y grows by d (old y in dp $76); a terrain query at the hero (CurrentSpriteSlot
// holds the hero's slot for it, the tyre's saved on the stack) gives dp $78 =
// surface - new y - 1. The hero gets y speed $FA00 and collision bit 4; when
// dp $78 is not negative its y is put back. The tyre's bounce animation $0118
// starts unless it runs, and bit 3 of GameStateFlags is set.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths (the centre test as in CODE_BFDDEE; the restore of the
// hero's y reloads its slot).
//
// free bytes: $BF:DFE5 $BF:DFFB $BF:E026 $BF:E03B $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:DFEA $BF:E03D $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:DFEC $BF:E002 $A8 direct page, not absolute $00A8 (shortest)
// free bytes: $BF:DFEF $BF:DFF3 $AC direct page, not absolute $00AC (shortest)
// free bytes: $BF:E005 $B4 direct page, not absolute $00B4 (shortest)
// free bytes: $BF:E013 $BF:E016 $BF:E024 $BF:E042 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:E021 $BF:E037 $78 direct page, not absolute $0078 (shortest)
// stated at: $BF:DFE1 block
// stated at: $BF:DFE5 block
// stated at: $BF:DFFA block
// stated at: $BF:DFFB block
// stated at: $BF:E002 block
// stated at: $BF:E00C block
// stated at: $BF:E01C block
// stated at: $BF:E03B block
// stated at: $BF:E042 block
// stated at: $BF:E04C block
// stated at: $BF:E050 block
//
// precision: reconstructed
//
//   $BF:DFE1  22 DA 97 B8  JSL $B8:97DA
//   $BF:DFE5  A6 88        LDX $88
//   $BF:DFE7  BD C1 0B     LDA $0BC1,X
//   $BF:DFEA  85 76        STA $76
//   $BF:DFEC  A5 A8        LDA $A8
//   $BF:DFEE  38           SEC
//   $BF:DFEF  E5 AC        SBC $AC
//   $BF:DFF1  4A           LSR A
//   $BF:DFF2  18           CLC
//   $BF:DFF3  65 AC        ADC $AC
//   $BF:DFF5  CD 09 1B     CMP $1B09
//   $BF:DFF8  30 01        BMI $DFFB
//   $BF:DFFA  60           RTS
//   $BF:DFFB  A6 88        LDX $88
//   $BF:DFFD  BD F1 0E     LDA $0EF1,X
//   $BF:E000  10 F8        BPL $DFFA
//   $BF:E002  A5 A8        LDA $A8
//   $BF:E004  38           SEC
//   $BF:E005  E5 B4        SBC $B4
//   $BF:E007  C9 10 00     CMP #$0010
//   $BF:E00A  10 EE        BPL $DFFA
//   $BF:E00C  18           CLC
//   $BF:E00D  7D C1 0B     ADC $0BC1,X
//   $BF:E010  9D C1 0B     STA $0BC1,X
//   $BF:E013  A5 82        LDA $82
//   $BF:E015  48           PHA
//   $BF:E016  86 82        STX $82
//   $BF:E018  22 00 80 81  JSL $81:8000
//   $BF:E01C  38           SEC
//   $BF:E01D  FD C1 0B     SBC $0BC1,X
//   $BF:E020  3A           DEC A
//   $BF:E021  85 78        STA $78
//   $BF:E023  68           PLA
//   $BF:E024  85 82        STA $82
//   $BF:E026  A6 88        LDX $88
//   $BF:E028  A9 00 FA     LDA #$FA00
//   $BF:E02B  9D F1 0E     STA $0EF1,X
//   $BF:E02E  BD A5 12     LDA $12A5,X
//   $BF:E031  09 10 00     ORA #$0010
//   $BF:E034  9D A5 12     STA $12A5,X
//   $BF:E037  A5 78        LDA $78
//   $BF:E039  30 07        BMI $E042
//   $BF:E03B  A6 88        LDX $88
//   $BF:E03D  A5 76        LDA $76
//   $BF:E03F  9D C1 0B     STA $0BC1,X
//   $BF:E042  A6 82        LDX $82
//   $BF:E044  A9 18 01     LDA #$0118
//   $BF:E047  DD D1 10     CMP $10D1,X
//   $BF:E04A  F0 04        BEQ $E050
//   $BF:E04C  22 AF 80 BE  JSL $BE:80AF
//   $BF:E050  AD 79 05     LDA $0579
//   $BF:E053  09 08 00     ORA #$0008
//   $BF:E056  8D 79 05     STA $0579
//   $BF:E059  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDFE1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDFE1_M0X0", 0xBFDFE1);

    KIT_BLOCK(0xBFDFE1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B897DA, 0xBFDFE1);                                 // $BF:DFE1  JSL $B8:97DA

    KIT_BLOCK(0xBFDFE5, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xA5, 0x38, 0xE5, 0x4A, 0x18, 0x65, 0xCD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDFE5, 0x88))); // $BF:DFE5  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDFE5, 0x0BC1))); // $BF:DFE7  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFDFE5, 0x76), cpu->a);                // $BF:DFEA  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDFE5, 0xA8))); // $BF:DFEC  LDA $A8
    kit_sec(cpu);                                                        // $BF:DFEE  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDFE5, 0xAC))); // $BF:DFEF  SBC $AC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:DFF1  LSR A
    kit_clc(cpu);                                                        // $BF:DFF2  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDFE5, 0xAC))); // $BF:DFF3  ADC $AC
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B09)));                 // $BF:DFF5  CMP $1B09
    if (kit_branch(cpu, 0xBFDFE5, cpu->flag_n)) goto block_DFFB;         // $BF:DFF8  BMI $DFFB

block_DFFA:
    KIT_BLOCK(0xBFDFFA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDFFA);                                                   // $BF:DFFA  RTS

block_DFFB:
    KIT_BLOCK(0xBFDFFB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDFFB, 0x88))); // $BF:DFFB  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDFFB, 0x0EF1)));  // $BF:DFFD  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDFFB, !cpu->flag_n)) goto block_DFFA;        // $BF:E000  BPL $DFFA

    KIT_BLOCK(0xBFE002, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE002, 0xA8))); // $BF:E002  LDA $A8
    kit_sec(cpu);                                                        // $BF:E004  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE002, 0xB4))); // $BF:E005  SBC $B4
    kit_cmp16(cpu, 0x0010);                                              // $BF:E007  CMP #$0010
    if (kit_branch(cpu, 0xBFE002, !cpu->flag_n)) goto block_DFFA;        // $BF:E00A  BPL $DFFA

    KIT_BLOCK(0xBFE00C, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xA5, 0x48, 0x86, 0x22}));
    kit_clc(cpu);                                                        // $BF:E00C  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE00C, 0x0BC1))); // $BF:E00D  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:E010  STA $0BC1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE00C, 0x82)));        // $BF:E013  LDA $82
    kit_pha16(cpu);                                                      // $BF:E015  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE00C, 0x82), cpu->x);                // $BF:E016  STX $82
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFE018);                // $BF:E018  JSL $81:8000

    KIT_BLOCK(0xBFE01C, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x3A, 0x85, 0x68, 0x85, 0xA6, 0xA9, 0x9D, 0xBD, 0x09, 0x9D, 0xA5, 0x30}));
    kit_sec(cpu);                                                        // $BF:E01C  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE01C, 0x0BC1))); // $BF:E01D  SBC $0BC1,X
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:E020  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE01C, 0x78), cpu->a);                // $BF:E021  STA $78
    kit_pla16<kNoFlags>(cpu);                                            // $BF:E023  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE01C, 0x82), cpu->a);                // $BF:E024  STA $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE01C, 0x88))); // $BF:E026  LDX $88
    kit_lda16<kNoFlags>(cpu, 0xFA00);                                    // $BF:E028  LDA #$FA00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:E02B  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE01C, 0x12A5))); // $BF:E02E  LDA $12A5,X
    kit_ora16<kNoFlags>(cpu, 0x0010);                                    // $BF:E031  ORA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:E034  STA $12A5,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE01C, 0x78))); // $BF:E037  LDA $78
    if (kit_branch(cpu, 0xBFE01C, cpu->flag_n)) goto block_E042;         // $BF:E039  BMI $E042

    KIT_BLOCK(0xBFE03B, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE03B, 0x88))); // $BF:E03B  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE03B, 0x76))); // $BF:E03D  LDA $76
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:E03F  STA $0BC1,X

block_E042:
    KIT_BLOCK(0xBFE042, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0xDD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE042, 0x82))); // $BF:E042  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0118);                                    // $BF:E044  LDA #$0118
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE042, 0x10D1)));  // $BF:E047  CMP $10D1,X
    if (kit_branch(cpu, 0xBFE042, cpu->flag_z)) goto block_E050;         // $BF:E04A  BEQ $E050

    KIT_BLOCK(0xBFE04C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Start, 0xBFE04C);                                  // $BF:E04C  JSL $BE:80AF

block_E050:
    KIT_BLOCK(0xBFE050, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:E050  LDA $0579
    kit_ora16(cpu, 0x0008);                                              // $BF:E053  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:E056  STA $0579
    KIT_RTS(0xBFE059);                                                   // $BF:E059  RTS
}
