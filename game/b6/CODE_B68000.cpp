// Swinging rope reach test (JSL; the rope in CurrentSpriteSlot): DB = $B6; dp $76 = the
// active hero; the climb step $1491,X = 0; h = rope y + $80 - hero y (dp $4C). h negative or
// at least $E0: carry clear. h is held at $BF from $BF on; below $A8 the climb step is $FFFC.
// Band n = h / 16, row = the pose frame - $2670 (8 bytes a step of 4); e1 = the curve table
// word at $B6:80B7 + Y, e0 at $B6:80B5 + Y: e1 = 0 takes e0 (both 0: carry clear); otherwise
// e0 plus or minus the difference scaled by (h AND 15)/16 (CODE_B682B5, Y pushed around it).
// A mirrored rope negates it; the curve position $14C5,X = rope x + v; a hero less than 16
// pixels from it sets $1AFF = the rope and carry; else carry clear. X = the rope and DB = $B6
// on every exit.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths. The four bytes from $B6:8067, after the rising case's branch to $B6:808B,
// are not fixed by the steps (no path runs them) and are left out.
//
// gap: $B6:8067-$806A after the rising case's branch, reached by no path; the steps do not fix these bytes
// free bytes: $B6:8006 $B6:809D $76 direct page, not absolute $0076 (shortest)
// free bytes: $B6:8008 $B6:808B $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:8018 $B6:8058 $B6:8073 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:803B $B6:8048 $78 direct page, not absolute $0078 (shortest)
// free bytes: $B6:8065 $B6:8084 BRA, not JMP (shortest)
// stated at: $B6:8000 block
// stated at: $B6:8006 block
// stated at: $B6:801C block
// stated at: $B6:8021 block
// stated at: $B6:8026 block
// stated at: $B6:8029 block
// stated at: $B6:802E block
// stated at: $B6:8036 block
// stated at: $B6:8050 block
// stated at: $B6:8056 block
// stated at: $B6:805D JSR CODE_B682B5
// stated at: $B6:8060 block
// stated at: $B6:806B block
// stated at: $B6:806D block
// stated at: $B6:8078 JSR CODE_B682B5
// stated at: $B6:807B block
// stated at: $B6:8086 block
// stated at: $B6:808B block
// stated at: $B6:8092 block
// stated at: $B6:8096 block
// stated at: $B6:80A5 block
// stated at: $B6:80A9 block
// stated at: $B6:80AE block
// stated at: $B6:80B3 block
//
// precision: reconstructed
//
//   $B6:8000  4B           PHK
//   $B6:8001  AB           PLB
//   $B6:8002  22 9C 9B 80  JSL $80:9B9C
//   $B6:8006  84 76        STY $76
//   $B6:8008  A6 82        LDX $82
//   $B6:800A  9E 91 14     STZ $1491,X
//   $B6:800D  BD C1 0B     LDA $0BC1,X
//   $B6:8010  18           CLC
//   $B6:8011  69 80 00     ADC #$0080
//   $B6:8014  38           SEC
//   $B6:8015  F9 C1 0B     SBC $0BC1,Y
//   $B6:8018  85 4C        STA $4C
//   $B6:801A  30 4F        BMI $806B
//   $B6:801C  C9 BF 00     CMP #$00BF
//   $B6:801F  30 08        BMI $8029
//   $B6:8021  C9 E0 00     CMP #$00E0
//   $B6:8024  10 45        BPL $806B
//   $B6:8026  A9 BF 00     LDA #$00BF
//   $B6:8029  C9 A8 00     CMP #$00A8
//   $B6:802C  10 08        BPL $8036
//   $B6:802E  48           PHA
//   $B6:802F  A9 FC FF     LDA #$FFFC
//   $B6:8032  9D 91 14     STA $1491,X
//   $B6:8035  68           PLA
//   $B6:8036  4A           LSR A
//   $B6:8037  4A           LSR A
//   $B6:8038  4A           LSR A
//   $B6:8039  4A           LSR A
//   $B6:803A  0A           ASL A
//   $B6:803B  85 78        STA $78
//   $B6:803D  BD 11 0D     LDA $0D11,X
//   $B6:8040  38           SEC
//   $B6:8041  E9 70 26     SBC #$2670
//   $B6:8044  0A           ASL A
//   $B6:8045  0A           ASL A
//   $B6:8046  0A           ASL A
//   $B6:8047  18           CLC
//   $B6:8048  65 78        ADC $78
//   $B6:804A  A8           TAY
//   $B6:804B  B9 B7 80     LDA $80B7,Y
//   $B6:804E  F0 36        BEQ $8086
//   $B6:8050  38           SEC
//   $B6:8051  F9 B5 80     SBC $80B5,Y
//   $B6:8054  30 17        BMI $806D
//   $B6:8056  5A           PHY
//   $B6:8057  A8           TAY
//   $B6:8058  A5 4C        LDA $4C
//   $B6:805A  29 0F 00     AND #$000F
//   $B6:805D  20 B5 82     JSR $82B5
//   $B6:8060  7A           PLY
//   $B6:8061  18           CLC
//   $B6:8062  79 B5 80     ADC $80B5,Y
//   $B6:8065  80 24        BRA $808B
//
//   $B6:806B  18           CLC
//   $B6:806C  6B           RTL
//   $B6:806D  49 FF FF     EOR #$FFFF
//   $B6:8070  1A           INC A
//   $B6:8071  5A           PHY
//   $B6:8072  A8           TAY
//   $B6:8073  A5 4C        LDA $4C
//   $B6:8075  29 0F 00     AND #$000F
//   $B6:8078  20 B5 82     JSR $82B5
//   $B6:807B  7A           PLY
//   $B6:807C  49 FF FF     EOR #$FFFF
//   $B6:807F  1A           INC A
//   $B6:8080  18           CLC
//   $B6:8081  79 B5 80     ADC $80B5,Y
//   $B6:8084  80 05        BRA $808B
//   $B6:8086  B9 B5 80     LDA $80B5,Y
//   $B6:8089  F0 28        BEQ $80B3
//   $B6:808B  A6 82        LDX $82
//   $B6:808D  3C 69 0C     BIT $0C69,X
//   $B6:8090  50 04        BVC $8096
//   $B6:8092  49 FF FF     EOR #$FFFF
//   $B6:8095  1A           INC A
//   $B6:8096  18           CLC
//   $B6:8097  7D 19 0B     ADC $0B19,X
//   $B6:809A  9D C5 14     STA $14C5,X
//   $B6:809D  A4 76        LDY $76
//   $B6:809F  38           SEC
//   $B6:80A0  F9 19 0B     SBC $0B19,Y
//   $B6:80A3  10 04        BPL $80A9
//   $B6:80A5  49 FF FF     EOR #$FFFF
//   $B6:80A8  1A           INC A
//   $B6:80A9  C9 10 00     CMP #$0010
//   $B6:80AC  10 05        BPL $80B3
//   $B6:80AE  8E FF 1A     STX $1AFF
//   $B6:80B1  38           SEC
//   $B6:80B2  6B           RTL
//   $B6:80B3  18           CLC
//   $B6:80B4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68000_M0X0", 0xB68000);

    KIT_BLOCK(0xB68000, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x22}));
    kit_phk(cpu);                                                        // $B6:8000  PHK
    kit_plb(cpu);                                                        // $B6:8001  PLB
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB68002);                   // $B6:8002  JSL $80:9B9C

    KIT_BLOCK(0xB68006, kit_cycles(kW16, kW16, {0x84, 0xA6, 0x9E, 0xBD, 0x18, 0x69, 0x38, 0xF9, 0x85, 0x30}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68006, 0x76), cpu->y);                // $B6:8006  STY $76
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68006, 0x82))); // $B6:8008  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), 0);                            // $B6:800A  STZ $1491,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68006, 0x0BC1))); // $B6:800D  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:8010  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $B6:8011  ADC #$0080
    kit_sec(cpu);                                                        // $B6:8014  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68006, 0x0BC1))); // $B6:8015  SBC $0BC1,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68006, 0x4C), cpu->a);                // $B6:8018  STA $4C
    if (kit_branch(cpu, 0xB68006, cpu->flag_n)) goto block_806B;         // $B6:801A  BMI $806B

    KIT_BLOCK(0xB6801C, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN>(cpu, 0x00BF);                                      // $B6:801C  CMP #$00BF
    if (kit_branch(cpu, 0xB6801C, cpu->flag_n)) goto block_8029;         // $B6:801F  BMI $8029

    KIT_BLOCK(0xB68021, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x00E0);                             // $B6:8021  CMP #$00E0
    if (kit_branch(cpu, 0xB68021, !cpu->flag_n)) goto block_806B;        // $B6:8024  BPL $806B

    KIT_BLOCK(0xB68026, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x00BF);                                    // $B6:8026  LDA #$00BF

block_8029:
    KIT_BLOCK(0xB68029, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN>(cpu, 0x00A8);                                      // $B6:8029  CMP #$00A8
    if (kit_branch(cpu, 0xB68029, !cpu->flag_n)) goto block_8036;        // $B6:802C  BPL $8036

    KIT_BLOCK(0xB6802E, kit_cycles(kW16, kW16, {0x48, 0xA9, 0x9D, 0x68}));
    kit_pha16(cpu);                                                      // $B6:802E  PHA
    kit_lda16<kNoFlags>(cpu, 0xFFFC);                                    // $B6:802F  LDA #$FFFC
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:8032  STA $1491,X
    kit_pla16<kNoFlags>(cpu);                                            // $B6:8035  PLA

block_8036:
    KIT_BLOCK(0xB68036, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x0A, 0x85, 0xBD, 0x38, 0xE9, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0xB9, 0xF0}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8036  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8037  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8038  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8039  LSR A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:803A  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68036, 0x78), cpu->a);                // $B6:803B  STA $78
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68036, 0x0D11))); // $B6:803D  LDA $0D11,X
    kit_sec(cpu);                                                        // $B6:8040  SEC
    kit_sbc16<kNoFlags>(cpu, 0x2670);                                    // $B6:8041  SBC #$2670
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:8044  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:8045  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:8046  ASL A
    kit_clc(cpu);                                                        // $B6:8047  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68036, 0x78))); // $B6:8048  ADC $78
    kit_tay16<kNoFlags>(cpu);                                            // $B6:804A  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68036, 0x80B7))); // $B6:804B  LDA $80B7,Y
    if (kit_branch(cpu, 0xB68036, cpu->flag_z)) goto block_8086;         // $B6:804E  BEQ $8086

    KIT_BLOCK(0xB68050, kit_cycles(kW16, kW16, {0x38, 0xF9, 0x30}));
    kit_sec(cpu);                                                        // $B6:8050  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68050, 0x80B5))); // $B6:8051  SBC $80B5,Y
    if (kit_branch(cpu, 0xB68050, cpu->flag_n)) goto block_806D;         // $B6:8054  BMI $806D

    KIT_BLOCK(0xB68056, kit_cycles(kW16, kW16, {0x5A, 0xA8, 0xA5, 0x29, 0x20}));
    kit_phy16(cpu);                                                      // $B6:8056  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $B6:8057  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68056, 0x4C))); // $B6:8058  LDA $4C
    kit_and16(cpu, 0x000F);                                              // $B6:805A  AND #$000F
    KIT_JSR(lbl::CODE_B682B5, 0xB6805D);                                 // $B6:805D  JSR $82B5

    KIT_BLOCK(0xB68060, kit_cycles(kW16, kW16, {0x7A, 0x18, 0x79, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:8060  PLY
    kit_clc(cpu);                                                        // $B6:8061  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68060, 0x80B5)));  // $B6:8062  ADC $80B5,Y
    goto block_808B;                                                     // $B6:8065  BRA $808B

block_806B:
    KIT_BLOCK(0xB6806B, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $B6:806B  CLC
    KIT_RTL(0xB6806C);                                                   // $B6:806C  RTL

block_806D:
    KIT_BLOCK(0xB6806D, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x5A, 0xA8, 0xA5, 0x29, 0x20}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:806D  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:8070  INC A
    kit_phy16(cpu);                                                      // $B6:8071  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $B6:8072  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6806D, 0x4C))); // $B6:8073  LDA $4C
    kit_and16(cpu, 0x000F);                                              // $B6:8075  AND #$000F
    KIT_JSR(lbl::CODE_B682B5, 0xB68078);                                 // $B6:8078  JSR $82B5

    KIT_BLOCK(0xB6807B, kit_cycles(kW16, kW16, {0x7A, 0x49, 0x1A, 0x18, 0x79, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:807B  PLY
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:807C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:807F  INC A
    kit_clc(cpu);                                                        // $B6:8080  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6807B, 0x80B5)));  // $B6:8081  ADC $80B5,Y
    goto block_808B;                                                     // $B6:8084  BRA $808B

block_8086:
    KIT_BLOCK(0xB68086, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68086, 0x80B5)));  // $B6:8086  LDA $80B5,Y
    if (kit_branch(cpu, 0xB68086, cpu->flag_z)) goto block_80B3;         // $B6:8089  BEQ $80B3

block_808B:
    KIT_BLOCK(0xB6808B, kit_cycles(kW16, kW16, {0xA6, 0x3C, 0x50}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6808B, 0x82))); // $B6:808B  LDX $82
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6808B, 0x0C69))); // $B6:808D  BIT $0C69,X
    if (kit_branch(cpu, 0xB6808B, !cpu->flag_v)) goto block_8096;        // $B6:8090  BVC $8096

    KIT_BLOCK(0xB68092, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:8092  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:8095  INC A

block_8096:
    KIT_BLOCK(0xB68096, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xA4, 0x38, 0xF9, 0x10}));
    kit_clc(cpu);                                                        // $B6:8096  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68096, 0x0B19))); // $B6:8097  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:809A  STA $14C5,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68096, 0x76))); // $B6:809D  LDY $76
    kit_sec(cpu);                                                        // $B6:809F  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68096, 0x0B19))); // $B6:80A0  SBC $0B19,Y
    if (kit_branch(cpu, 0xB68096, !cpu->flag_n)) goto block_80A9;        // $B6:80A3  BPL $80A9

    KIT_BLOCK(0xB680A5, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:80A5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:80A8  INC A

block_80A9:
    KIT_BLOCK(0xB680A9, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0010);                             // $B6:80A9  CMP #$0010
    if (kit_branch(cpu, 0xB680A9, !cpu->flag_n)) goto block_80B3;        // $B6:80AC  BPL $80B3

    KIT_BLOCK(0xB680AE, kit_cycles(kW16, kW16, {0x8E, 0x38, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1AFF), cpu->x);                         // $B6:80AE  STX $1AFF
    kit_sec(cpu);                                                        // $B6:80B1  SEC
    KIT_RTL(0xB680B2);                                                   // $B6:80B2  RTL

block_80B3:
    KIT_BLOCK(0xB680B3, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $B6:80B3  CLC
    KIT_RTL(0xB680B4);                                                   // $B6:80B4  RTL
}
