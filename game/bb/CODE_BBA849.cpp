// The per-frame sprite drawing pass: walks the 26 positions of the draw-order
// table; for each used slot picks the frame (the loaded frame for frames from
// $008D up while the upload queue is at its limit), records the drawn frame
// and the depth word (base depth + byte 3 of the frame's pointer entry),
// drops sprites outside the visible window (a wider one for the frames
// $2670-$26CB), and calls the frame drawer chosen by the two flip bits and
// the frame number. Frames drawn from an 8-byte header then queue their tile
// graphics in SpriteGfxDmaQueue when they differ from the loaded frame
// and the queue has room. The pass ends in CODE_BBAA37; a full OAM shadow at
// a position's start writes $07 to $2100 and returns at once. Every exit
// leaves the data bank $80.
//
// The horizontal window's addend and bound ($0030/$0160, wide $0058/$01B0)
// go through the host's screen-x hooks, which the widescreen view widens
// (stock: unchanged).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A849-$AA2C the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BB:A929 $BB:A96D AND #$4000 for the test of bit 14 (horizontal flip): A is loaded
// again before it is read (mnemonic)
//
// precision: reconstructed
//
//   $BB:A849  9C AB 08     STZ $08AB
//   $BB:A84C  A5 8E        LDA $8E
//   $BB:A84E  C9 00 04     CMP #$0400
//   $BB:A851  D0 0F        BNE $A862
//   $BB:A853  E2 20        SEP #$20
//   $BB:A855  A9 07        LDA #$07
//   $BB:A857  8D 00 21     STA $2100
//   $BB:A85A  C2 20        REP #$20
//   $BB:A85C  F4 80 80     PEA $8080
//   $BB:A85F  AB           PLB
//   $BB:A860  AB           PLB
//   $BB:A861  6B           RTL
//   $BB:A862  4B           PHK
//   $BB:A863  AB           PLB
//   $BB:A864  AE AB 08     LDX $08AB
//   $BB:A867  BD B1 0A     LDA $0AB1,X
//   $BB:A86A  A8           TAY
//   $BB:A86B  B9 45 0D     LDA $0D45,Y
//   $BB:A86E  F0 6F        BEQ $A8DF
//   $BB:A870  BE 11 0D     LDX $0D11,Y
//   $BB:A873  AD 0D 17     LDA $170D
//   $BB:A876  C5 3C        CMP $3C
//   $BB:A878  90 08        BCC $A882
//   $BB:A87A  E0 8D 00     CPX #$008D
//   $BB:A87D  90 03        BCC $A882
//   $BB:A87F  BE E5 0A     LDX $0AE5,Y
//   $BB:A882  8A           TXA
//   $BB:A883  99 DD 0C     STA $0CDD,Y
//   $BB:A886  F0 57        BEQ $A8DF
//   $BB:A888  BF 9C CC BB  LDA $BB:CC9C,X
//   $BB:A88C  85 5A        STA $5A
//   $BB:A88E  1A           INC A
//   $BB:A88F  85 5E        STA $5E
//   $BB:A891  BF 9E CC BB  LDA $BB:CC9E,X
//   $BB:A895  85 5C        STA $5C
//   $BB:A897  85 60        STA $60
//   $BB:A899  EB           XBA
//   $BB:A89A  29 FF 00     AND #$00FF
//   $BB:A89D  18           CLC
//   $BB:A89E  79 8D 0B     ADC $0B8D,Y
//   $BB:A8A1  99 7D 0A     STA $0A7D,Y
//   $BB:A8A4  B9 11 0D     LDA $0D11,Y
//   $BB:A8A7  38           SEC
//   $BB:A8A8  E9 70 26     SBC #$2670
//   $BB:A8AB  C9 5C 00     CMP #$005C
//   $BB:A8AE  90 43        BCC $A8F3
//   $BB:A8B0  A5 4A        LDA $4A
//   $BB:A8B2  38           SEC
//   $BB:A8B3  F9 C1 0B     SBC $0BC1,Y
//   $BB:A8B6  38           SEC
//   $BB:A8B7  E9 80 00     SBC #$0080
//   $BB:A8BA  38           SEC
//   $BB:A8BB  ED 95 08     SBC $0895
//   $BB:A8BE  18           CLC
//   $BB:A8BF  6D 87 08     ADC $0887
//   $BB:A8C2  85 92        STA $92
//   $BB:A8C4  69 90 00     ADC #$0090
//   $BB:A8C7  C9 30 01     CMP #$0130
//   $BB:A8CA  B0 13        BCS $A8DF
//   $BB:A8CC  B9 19 0B     LDA $0B19,Y
//   $BB:A8CF  ED 8B 08     SBC $088B
//   $BB:A8D2  85 90        STA $90
//   $BB:A8D4  18           CLC
//   $BB:A8D5  69 30 00     ADC #$0030  // host_value x_to_wide
//   $BB:A8D8  C9 60 01     CMP #$0160  // host_value x_right_edge
//   $BB:A8DB  B0 02        BCS $A8DF
//   $BB:A8DD  80 41        BRA $A920
//   $BB:A8DF  EE AB 08     INC $08AB
//   $BB:A8E2  EE AB 08     INC $08AB
//   $BB:A8E5  AD AB 08     LDA $08AB
//   $BB:A8E8  C9 34 00     CMP #$0034
//   $BB:A8EB  F0 03        BEQ $A8F0
//   $BB:A8ED  4C 4C A8     JMP $A84C
//   $BB:A8F0  4C 37 AA     JMP $AA37
//   $BB:A8F3  A5 4A        LDA $4A
//   $BB:A8F5  38           SEC
//   $BB:A8F6  F9 C1 0B     SBC $0BC1,Y
//   $BB:A8F9  38           SEC
//   $BB:A8FA  E9 80 00     SBC #$0080
//   $BB:A8FD  38           SEC
//   $BB:A8FE  ED 95 08     SBC $0895
//   $BB:A901  18           CLC
//   $BB:A902  6D 87 08     ADC $0887
//   $BB:A905  85 92        STA $92
//   $BB:A907  69 90 00     ADC #$0090
//   $BB:A90A  C9 50 01     CMP #$0150
//   $BB:A90D  B0 D0        BCS $A8DF
//   $BB:A90F  B9 19 0B     LDA $0B19,Y
//   $BB:A912  ED 8B 08     SBC $088B
//   $BB:A915  85 90        STA $90
//   $BB:A917  18           CLC
//   $BB:A918  69 58 00     ADC #$0058  // host_value x_to_wide
//   $BB:A91B  C9 B0 01     CMP #$01B0  // host_value x_right_edge
//   $BB:A91E  B0 BF        BCS $A8DF
//   $BB:A920  B9 69 0C     LDA $0C69,Y
//   $BB:A923  85 4C        STA $4C
//   $BB:A925  85 4E        STA $4E
//   $BB:A927  30 44        BMI $A96D
//   $BB:A929  29 00 40     AND #$4000
//   $BB:A92C  D0 1F        BNE $A94D
//   $BB:A92E  A5 90        LDA $90
//   $BB:A930  38           SEC
//   $BB:A931  E9 80 00     SBC #$0080
//   $BB:A934  85 90        STA $90
//   $BB:A936  A5 92        LDA $92
//   $BB:A938  18           CLC
//   $BB:A939  69 10 00     ADC #$0010
//   $BB:A93C  85 92        STA $92
//   $BB:A93E  E0 8C 00     CPX #$008C
//   $BB:A941  B0 05        BCS $A948
//   $BB:A943  20 C4 AA     JSR $AAC4
//   $BB:A946  80 97        BRA $A8DF
//   $BB:A948  20 DF AA     JSR $AADF
//   $BB:A94B  80 41        BRA $A98E
//   $BB:A94D  A5 90        LDA $90
//   $BB:A94F  38           SEC
//   $BB:A950  E9 8F 00     SBC #$008F
//   $BB:A953  85 90        STA $90
//   $BB:A955  A5 92        LDA $92
//   $BB:A957  18           CLC
//   $BB:A958  69 10 00     ADC #$0010
//   $BB:A95B  85 92        STA $92
//   $BB:A95D  E0 8C 00     CPX #$008C
//   $BB:A960  B0 06        BCS $A968
//   $BB:A962  20 63 AC     JSR $AC63
//   $BB:A965  4C DF A8     JMP $A8DF
//   $BB:A968  20 7E AC     JSR $AC7E
//   $BB:A96B  80 21        BRA $A98E
//   $BB:A96D  29 00 40     AND #$4000
//   $BB:A970  D0 0F        BNE $A981
//   $BB:A972  A5 90        LDA $90
//   $BB:A974  38           SEC
//   $BB:A975  E9 80 00     SBC #$0080
//   $BB:A978  85 90        STA $90
//   $BB:A97A  E6 92        INC $92
//   $BB:A97C  20 17 AE     JSR $AE17
//   $BB:A97F  80 0D        BRA $A98E
//   $BB:A981  A5 90        LDA $90
//   $BB:A983  38           SEC
//   $BB:A984  E9 8F 00     SBC #$008F
//   $BB:A987  85 90        STA $90
//   $BB:A989  E6 92        INC $92
//   $BB:A98B  20 AD AF     JSR $AFAD
//   $BB:A98E  AD 0D 17     LDA $170D
//   $BB:A991  C5 3C        CMP $3C
//   $BB:A993  90 03        BCC $A998
//   $BB:A995  4C DF A8     JMP $A8DF
//   $BB:A998  AE AB 08     LDX $08AB
//   $BB:A99B  BD B1 0A     LDA $0AB1,X
//   $BB:A99E  AA           TAX
//   $BB:A99F  BD 11 0D     LDA $0D11,X
//   $BB:A9A2  DD E5 0A     CMP $0AE5,X
//   $BB:A9A5  D0 03        BNE $A9AA
//   $BB:A9A7  4C DF A8     JMP $A8DF
//   $BB:A9AA  9D E5 0A     STA $0AE5,X
//   $BB:A9AD  AE 0D 17     LDX $170D
//   $BB:A9B0  98           TYA
//   $BB:A9B1  18           CLC
//   $BB:A9B2  65 5A        ADC $5A
//   $BB:A9B4  A8           TAY
//   $BB:A9B5  9D 13 17     STA $1713,X
//   $BB:A9B8  A5 55        LDA $55
//   $BB:A9BA  29 FF 00     AND #$00FF
//   $BB:A9BD  0A           ASL A
//   $BB:A9BE  0A           ASL A
//   $BB:A9BF  0A           ASL A
//   $BB:A9C0  0A           ASL A
//   $BB:A9C1  0A           ASL A
//   $BB:A9C2  9D 0F 17     STA $170F,X
//   $BB:A9C5  85 6C        STA $6C
//   $BB:A9C7  98           TYA
//   $BB:A9C8  18           CLC
//   $BB:A9C9  65 6C        ADC $6C
//   $BB:A9CB  A8           TAY
//   $BB:A9CC  A5 4C        LDA $4C
//   $BB:A9CE  29 FF 01     AND #$01FF
//   $BB:A9D1  0A           ASL A
//   $BB:A9D2  0A           ASL A
//   $BB:A9D3  0A           ASL A
//   $BB:A9D4  0A           ASL A
//   $BB:A9D5  9D 11 17     STA $1711,X
//   $BB:A9D8  A5 5C        LDA $5C
//   $BB:A9DA  09 00 FF     ORA #$FF00
//   $BB:A9DD  9D 15 17     STA $1715,X
//   $BB:A9E0  8A           TXA
//   $BB:A9E1  18           CLC
//   $BB:A9E2  69 08 00     ADC #$0008
//   $BB:A9E5  AA           TAX
//   $BB:A9E6  9E 15 17     STZ $1715,X
//   $BB:A9E9  A5 57        LDA $57
//   $BB:A9EB  29 0F 00     AND #$000F
//   $BB:A9EE  F0 34        BEQ $AA24
//   $BB:A9F0  0A           ASL A
//   $BB:A9F1  0A           ASL A
//   $BB:A9F2  0A           ASL A
//   $BB:A9F3  0A           ASL A
//   $BB:A9F4  0A           ASL A
//   $BB:A9F5  9D 0F 17     STA $170F,X
//   $BB:A9F8  A5 56        LDA $56
//   $BB:A9FA  29 FF 00     AND #$00FF
//   $BB:A9FD  0A           ASL A
//   $BB:A9FE  0A           ASL A
//   $BB:A9FF  0A           ASL A
//   $BB:AA00  0A           ASL A
//   $BB:AA01  85 6C        STA $6C
//   $BB:AA03  A5 4C        LDA $4C
//   $BB:AA05  29 FF 01     AND #$01FF
//   $BB:AA08  0A           ASL A
//   $BB:AA09  0A           ASL A
//   $BB:AA0A  0A           ASL A
//   $BB:AA0B  0A           ASL A
//   $BB:AA0C  18           CLC
//   $BB:AA0D  65 6C        ADC $6C
//   $BB:AA0F  9D 11 17     STA $1711,X
//   $BB:AA12  98           TYA
//   $BB:AA13  9D 13 17     STA $1713,X
//   $BB:AA16  A5 5C        LDA $5C
//   $BB:AA18  09 00 FF     ORA #$FF00
//   $BB:AA1B  9D 15 17     STA $1715,X
//   $BB:AA1E  8A           TXA
//   $BB:AA1F  18           CLC
//   $BB:AA20  69 08 00     ADC #$0008
//   $BB:AA23  AA           TAX
//   $BB:AA24  8E 0D 17     STX $170D
//   $BB:AA27  9E 15 17     STZ $1715,X
//   $BB:AA2A  4C DF A8     JMP $A8DF
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA849_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA849_M0X0", 0xBBA849);

    KIT_BLOCK(0xBBA849, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x08AB), 0);                              // $BB:A849  STZ $08AB

block_A84C:
    KIT_BLOCK(0xBBA84C, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA84C, 0x8E))); // $BB:A84C  LDA $8E
    kit_cmp16(cpu, 0x0400);                                              // $BB:A84E  CMP #$0400
    if (kit_branch(cpu, 0xBBA84C, !cpu->flag_z)) goto block_A862;        // $BB:A851  BNE $A862

    KIT_BLOCK(0xBBA853, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xAB, 0x6B}));
    kit_sep(cpu, 0x20);                                                  // $BB:A853  SEP #$20
    kit_lda8(cpu, 0x07);                                                 // $BB:A855  LDA #$07
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $BB:A857  STA $2100
    kit_rep(cpu, 0x20);                                                  // $BB:A85A  REP #$20
    kit_pea(cpu, 0x8080);                                                // $BB:A85C  PEA $8080
    kit_plb<kNoFlags>(cpu);                                              // $BB:A85F  PLB
    kit_plb(cpu);                                                        // $BB:A860  PLB
    KIT_RTL(0xBBA861);                                                   // $BB:A861  RTL

block_A862:
    KIT_BLOCK(0xBBA862, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAE, 0xBD, 0xA8, 0xB9, 0xF0}));
    kit_phk(cpu);                                                        // $BB:A862  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BB:A863  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $BB:A864  LDX $08AB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA862, 0x0AB1))); // $BB:A867  LDA $0AB1,X
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A86A  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA862, 0x0D45))); // $BB:A86B  LDA $0D45,Y
    if (kit_branch(cpu, 0xBBA862, cpu->flag_z)) goto block_A8DF;         // $BB:A86E  BEQ $A8DF

    KIT_BLOCK(0xBBA870, kit_cycles(kW16, kW16, {0xBE, 0xAD, 0xC5, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA870, 0x0D11))); // $BB:A870  LDX $0D11,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A873  LDA $170D
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA870, 0x3C))); // $BB:A876  CMP $3C
    if (kit_branch(cpu, 0xBBA870, !cpu->flag_c)) goto block_A882;        // $BB:A878  BCC $A882

    KIT_BLOCK(0xBBA87A, kit_cycles(kW16, kW16, {0xE0, 0x90}));
    kit_cpx16<kFlagC>(cpu, 0x008D);                                      // $BB:A87A  CPX #$008D
    if (kit_branch(cpu, 0xBBA87A, !cpu->flag_c)) goto block_A882;        // $BB:A87D  BCC $A882

    KIT_BLOCK(0xBBA87F, kit_cycles(kW16, kW16, {0xBE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA87F, 0x0AE5))); // $BB:A87F  LDX $0AE5,Y

block_A882:
    KIT_BLOCK(0xBBA882, kit_cycles(kW16, kW16, {0x8A, 0x99, 0xF0}));
    kit_txa16<kFlagZ>(cpu);                                              // $BB:A882  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x0CDD), cpu->a);                       // $BB:A883  STA $0CDD,Y
    if (kit_branch(cpu, 0xBBA882, cpu->flag_z)) goto block_A8DF;         // $BB:A886  BEQ $A8DF

    KIT_BLOCK(0xBBA888, kit_cycles(kW16, kW16, {0xBF, 0x85, 0x1A, 0x85, 0xBF, 0x85, 0x85, 0xEB, 0x29, 0x18, 0x79, 0x99, 0xB9, 0x38, 0xE9, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9C)));  // $BB:A888  LDA $BB:CC9C,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA888, 0x5A), cpu->a);                // $BB:A88C  STA $5A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:A88E  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA888, 0x5E), cpu->a);                // $BB:A88F  STA $5E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9E)));  // $BB:A891  LDA $BB:CC9E,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA888, 0x5C), cpu->a);                // $BB:A895  STA $5C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA888, 0x60), cpu->a);                // $BB:A897  STA $60
    kit_xba<kNoFlags>(cpu);                                              // $BB:A899  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:A89A  AND #$00FF
    kit_clc(cpu);                                                        // $BB:A89D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA888, 0x0B8D))); // $BB:A89E  ADC $0B8D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0A7D), cpu->a);                       // $BB:A8A1  STA $0A7D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA888, 0x0D11))); // $BB:A8A4  LDA $0D11,Y
    kit_sec(cpu);                                                        // $BB:A8A7  SEC
    kit_sbc16<kNoFlags>(cpu, 0x2670);                                    // $BB:A8A8  SBC #$2670
    kit_cmp16<kFlagC>(cpu, 0x005C);                                      // $BB:A8AB  CMP #$005C
    if (kit_branch(cpu, 0xBBA888, !cpu->flag_c)) goto block_A8F3;        // $BB:A8AE  BCC $A8F3

    KIT_BLOCK(0xBBA8B0, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x38, 0xE9, 0x38, 0xED, 0x18, 0x6D, 0x85, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA8B0, 0x4A))); // $BB:A8B0  LDA $4A
    kit_sec(cpu);                                                        // $BB:A8B2  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA8B0, 0x0BC1))); // $BB:A8B3  SBC $0BC1,Y
    kit_sec(cpu);                                                        // $BB:A8B6  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0080);                                    // $BB:A8B7  SBC #$0080
    kit_sec(cpu);                                                        // $BB:A8BA  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BB:A8BB  SBC $0895
    kit_clc(cpu);                                                        // $BB:A8BE  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0887)));         // $BB:A8BF  ADC $0887
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA8B0, 0x92), cpu->a);                // $BB:A8C2  STA $92
    kit_adc16<kFlagV>(cpu, 0x0090);                                      // $BB:A8C4  ADC #$0090
    kit_cmp16<kFlagC>(cpu, 0x0130);                                      // $BB:A8C7  CMP #$0130
    if (kit_branch(cpu, 0xBBA8B0, cpu->flag_c)) goto block_A8DF;         // $BB:A8CA  BCS $A8DF

    KIT_BLOCK(0xBBA8CC, kit_cycles(kW16, kW16, {0xB9, 0xED, 0x85, 0x18, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA8CC, 0x0B19))); // $BB:A8CC  LDA $0B19,Y
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $BB:A8CF  SBC $088B
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA8CC, 0x90), cpu->a);                // $BB:A8D2  STA $90
    kit_clc(cpu);                                                        // $BB:A8D4  CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::x_to_wide, 0x0030));   // $BB:A8D5  ADC #$0030
    kit_cmp16(cpu, kit_host_value(cpu, host_call::x_right_edge, 0x0160)); // $BB:A8D8  CMP #$0160
    if (kit_branch(cpu, 0xBBA8CC, cpu->flag_c)) goto block_A8DF;         // $BB:A8DB  BCS $A8DF

    KIT_BLOCK(0xBBA8DD, kit_cycles(kW16, kW16, {0x80}));
    goto block_A920;                                                     // $BB:A8DD  BRA $A920

block_A8DF:
    KIT_BLOCK(0xBBA8DF, kit_cycles(kW16, kW16, {0xEE, 0xEE, 0xAD, 0xC9, 0xF0}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x08AB));                      // $BB:A8DF  INC $08AB
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x08AB));                      // $BB:A8E2  INC $08AB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $BB:A8E5  LDA $08AB
    kit_cmp16(cpu, 0x0034);                                              // $BB:A8E8  CMP #$0034
    if (kit_branch(cpu, 0xBBA8DF, cpu->flag_z)) goto block_A8F0;         // $BB:A8EB  BEQ $A8F0

    KIT_BLOCK(0xBBA8ED, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A84C;                                                     // $BB:A8ED  JMP $A84C

block_A8F0:
    KIT_BLOCK(0xBBA8F0, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BBAA37, 0xBBA8F0);                                 // $BB:A8F0  JMP $AA37

block_A8F3:
    KIT_BLOCK(0xBBA8F3, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x38, 0xE9, 0x38, 0xED, 0x18, 0x6D, 0x85, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA8F3, 0x4A))); // $BB:A8F3  LDA $4A
    kit_sec(cpu);                                                        // $BB:A8F5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA8F3, 0x0BC1))); // $BB:A8F6  SBC $0BC1,Y
    kit_sec(cpu);                                                        // $BB:A8F9  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0080);                                    // $BB:A8FA  SBC #$0080
    kit_sec(cpu);                                                        // $BB:A8FD  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BB:A8FE  SBC $0895
    kit_clc(cpu);                                                        // $BB:A901  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0887)));         // $BB:A902  ADC $0887
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA8F3, 0x92), cpu->a);                // $BB:A905  STA $92
    kit_adc16<kFlagV>(cpu, 0x0090);                                      // $BB:A907  ADC #$0090
    kit_cmp16<kFlagC>(cpu, 0x0150);                                      // $BB:A90A  CMP #$0150
    if (kit_branch(cpu, 0xBBA8F3, cpu->flag_c)) goto block_A8DF;         // $BB:A90D  BCS $A8DF

    KIT_BLOCK(0xBBA90F, kit_cycles(kW16, kW16, {0xB9, 0xED, 0x85, 0x18, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA90F, 0x0B19))); // $BB:A90F  LDA $0B19,Y
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $BB:A912  SBC $088B
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA90F, 0x90), cpu->a);                // $BB:A915  STA $90
    kit_clc(cpu);                                                        // $BB:A917  CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::x_to_wide, 0x0058));   // $BB:A918  ADC #$0058
    kit_cmp16<kFlagC>(cpu, kit_host_value(cpu, host_call::x_right_edge, 0x01B0)); // $BB:A91B  CMP #$01B0
    if (kit_branch(cpu, 0xBBA90F, cpu->flag_c)) goto block_A8DF;         // $BB:A91E  BCS $A8DF

block_A920:
    KIT_BLOCK(0xBBA920, kit_cycles(kW16, kW16, {0xB9, 0x85, 0x85, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA920, 0x0C69))); // $BB:A920  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA920, 0x4C), cpu->a);                // $BB:A923  STA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA920, 0x4E), cpu->a);                // $BB:A925  STA $4E
    if (kit_branch(cpu, 0xBBA920, cpu->flag_n)) goto block_A96D;         // $BB:A927  BMI $A96D

    KIT_BLOCK(0xBBA929, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BB:A929  AND #$4000
    if (kit_branch(cpu, 0xBBA929, !cpu->flag_z)) goto block_A94D;        // $BB:A92C  BNE $A94D

    KIT_BLOCK(0xBBA92E, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xA5, 0x18, 0x69, 0x85, 0xE0, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA92E, 0x90))); // $BB:A92E  LDA $90
    kit_sec(cpu);                                                        // $BB:A930  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0080);                                    // $BB:A931  SBC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA92E, 0x90), cpu->a);                // $BB:A934  STA $90
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA92E, 0x92))); // $BB:A936  LDA $92
    kit_clc(cpu);                                                        // $BB:A938  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $BB:A939  ADC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA92E, 0x92), cpu->a);                // $BB:A93C  STA $92
    kit_cpx16(cpu, 0x008C);                                              // $BB:A93E  CPX #$008C
    if (kit_branch(cpu, 0xBBA92E, cpu->flag_c)) goto block_A948;         // $BB:A941  BCS $A948

    KIT_BLOCK(0xBBA943, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAAC4, 0xBBA943);                                 // $BB:A943  JSR $AAC4

    KIT_BLOCK(0xBBA946, kit_cycles(kW16, kW16, {0x80}));
    goto block_A8DF;                                                     // $BB:A946  BRA $A8DF

block_A948:
    KIT_BLOCK(0xBBA948, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAADF, 0xBBA948);                                 // $BB:A948  JSR $AADF

    KIT_BLOCK(0xBBA94B, kit_cycles(kW16, kW16, {0x80}));
    goto block_A98E;                                                     // $BB:A94B  BRA $A98E

block_A94D:
    KIT_BLOCK(0xBBA94D, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xA5, 0x18, 0x69, 0x85, 0xE0, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA94D, 0x90))); // $BB:A94D  LDA $90
    kit_sec(cpu);                                                        // $BB:A94F  SEC
    kit_sbc16<kNoFlags>(cpu, 0x008F);                                    // $BB:A950  SBC #$008F
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA94D, 0x90), cpu->a);                // $BB:A953  STA $90
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA94D, 0x92))); // $BB:A955  LDA $92
    kit_clc(cpu);                                                        // $BB:A957  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $BB:A958  ADC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA94D, 0x92), cpu->a);                // $BB:A95B  STA $92
    kit_cpx16(cpu, 0x008C);                                              // $BB:A95D  CPX #$008C
    if (kit_branch(cpu, 0xBBA94D, cpu->flag_c)) goto block_A968;         // $BB:A960  BCS $A968

    KIT_BLOCK(0xBBA962, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAC63, 0xBBA962);                                 // $BB:A962  JSR $AC63

    KIT_BLOCK(0xBBA965, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A8DF;                                                     // $BB:A965  JMP $A8DF

block_A968:
    KIT_BLOCK(0xBBA968, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAC7E, 0xBBA968);                                 // $BB:A968  JSR $AC7E

    KIT_BLOCK(0xBBA96B, kit_cycles(kW16, kW16, {0x80}));
    goto block_A98E;                                                     // $BB:A96B  BRA $A98E

block_A96D:
    KIT_BLOCK(0xBBA96D, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BB:A96D  AND #$4000
    if (kit_branch(cpu, 0xBBA96D, !cpu->flag_z)) goto block_A981;        // $BB:A970  BNE $A981

    KIT_BLOCK(0xBBA972, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xE6, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA972, 0x90))); // $BB:A972  LDA $90
    kit_sec(cpu);                                                        // $BB:A974  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $BB:A975  SBC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA972, 0x90), cpu->a);                // $BB:A978  STA $90
    kit_inc16(cpu, kit_dp_c(cpu, 0xBBA972, 0x92));                       // $BB:A97A  INC $92
    KIT_JSR(lbl::CODE_BBAE17, 0xBBA97C);                                 // $BB:A97C  JSR $AE17

    KIT_BLOCK(0xBBA97F, kit_cycles(kW16, kW16, {0x80}));
    goto block_A98E;                                                     // $BB:A97F  BRA $A98E

block_A981:
    KIT_BLOCK(0xBBA981, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xE6, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA981, 0x90))); // $BB:A981  LDA $90
    kit_sec(cpu);                                                        // $BB:A983  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x008F);                             // $BB:A984  SBC #$008F
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA981, 0x90), cpu->a);                // $BB:A987  STA $90
    kit_inc16(cpu, kit_dp_c(cpu, 0xBBA981, 0x92));                       // $BB:A989  INC $92
    KIT_JSR(lbl::CODE_BBAFAD, 0xBBA98B);                                 // $BB:A98B  JSR $AFAD

block_A98E:
    KIT_BLOCK(0xBBA98E, kit_cycles(kW16, kW16, {0xAD, 0xC5, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A98E  LDA $170D
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA98E, 0x3C)));        // $BB:A991  CMP $3C
    if (kit_branch(cpu, 0xBBA98E, !cpu->flag_c)) goto block_A998;        // $BB:A993  BCC $A998

    KIT_BLOCK(0xBBA995, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A8DF;                                                     // $BB:A995  JMP $A8DF

block_A998:
    KIT_BLOCK(0xBBA998, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xAA, 0xBD, 0xDD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $BB:A998  LDX $08AB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA998, 0x0AB1))); // $BB:A99B  LDA $0AB1,X
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A99E  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA998, 0x0D11))); // $BB:A99F  LDA $0D11,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA998, 0x0AE5)));  // $BB:A9A2  CMP $0AE5,X
    if (kit_branch(cpu, 0xBBA998, !cpu->flag_z)) goto block_A9AA;        // $BB:A9A5  BNE $A9AA

    KIT_BLOCK(0xBBA9A7, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A8DF;                                                     // $BB:A9A7  JMP $A8DF

block_A9AA:
    KIT_BLOCK(0xBBA9AA, kit_cycles(kW16, kW16, {0x9D, 0xAE, 0x98, 0x18, 0x65, 0xA8, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x85, 0x98, 0x18, 0x65, 0xA8, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x09, 0x9D, 0x8A, 0x18, 0x69, 0xAA, 0x9E, 0xA5, 0x29, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), cpu->a);                       // $BB:A9AA  STA $0AE5,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A9AD  LDX $170D
    kit_tya16<kNoFlags>(cpu);                                            // $BB:A9B0  TYA
    kit_clc(cpu);                                                        // $BB:A9B1  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9AA, 0x5A))); // $BB:A9B2  ADC $5A
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A9B4  TAY
    kit_wr16(cpu, kit_abs_x(cpu, 0x1713), cpu->a);                       // $BB:A9B5  STA $1713,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9AA, 0x55))); // $BB:A9B8  LDA $55
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:A9BA  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9BD  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9BE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9BF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9C0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9C1  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x170F), cpu->a);                       // $BB:A9C2  STA $170F,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA9AA, 0x6C), cpu->a);                // $BB:A9C5  STA $6C
    kit_tya16<kNoFlags>(cpu);                                            // $BB:A9C7  TYA
    kit_clc(cpu);                                                        // $BB:A9C8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9AA, 0x6C))); // $BB:A9C9  ADC $6C
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A9CB  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9AA, 0x4C))); // $BB:A9CC  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BB:A9CE  AND #$01FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9D1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9D2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9D3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9D4  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1711), cpu->a);                       // $BB:A9D5  STA $1711,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9AA, 0x5C))); // $BB:A9D8  LDA $5C
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $BB:A9DA  ORA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), cpu->a);                       // $BB:A9DD  STA $1715,X
    kit_txa16<kNoFlags>(cpu);                                            // $BB:A9E0  TXA
    kit_clc(cpu);                                                        // $BB:A9E1  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BB:A9E2  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A9E5  TAX
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), 0);                            // $BB:A9E6  STZ $1715,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9AA, 0x57))); // $BB:A9E9  LDA $57
    kit_and16(cpu, 0x000F);                                              // $BB:A9EB  AND #$000F
    if (kit_branch(cpu, 0xBBA9AA, cpu->flag_z)) goto block_AA24;         // $BB:A9EE  BEQ $AA24

    KIT_BLOCK(0xBBA9F0, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0x9D, 0x98, 0x9D, 0xA5, 0x09, 0x9D, 0x8A, 0x18, 0x69, 0xAA}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9F0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9F1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9F2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9F3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9F4  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x170F), cpu->a);                       // $BB:A9F5  STA $170F,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9F0, 0x56))); // $BB:A9F8  LDA $56
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:A9FA  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9FD  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9FE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9FF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA00  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA9F0, 0x6C), cpu->a);                // $BB:AA01  STA $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9F0, 0x4C))); // $BB:AA03  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BB:AA05  AND #$01FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA08  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA09  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA0A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA0B  ASL A
    kit_clc(cpu);                                                        // $BB:AA0C  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9F0, 0x6C))); // $BB:AA0D  ADC $6C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1711), cpu->a);                       // $BB:AA0F  STA $1711,X
    kit_tya16<kNoFlags>(cpu);                                            // $BB:AA12  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1713), cpu->a);                       // $BB:AA13  STA $1713,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9F0, 0x5C))); // $BB:AA16  LDA $5C
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $BB:AA18  ORA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), cpu->a);                       // $BB:AA1B  STA $1715,X
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AA1E  TXA
    kit_clc(cpu);                                                        // $BB:AA1F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BB:AA20  ADC #$0008
    kit_tax16(cpu);                                                      // $BB:AA23  TAX

block_AA24:
    KIT_BLOCK(0xBBAA24, kit_cycles(kW16, kW16, {0x8E, 0x9E, 0x4C}));
    kit_wr16(cpu, kit_abs(cpu, 0x170D), cpu->x);                         // $BB:AA24  STX $170D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), 0);                            // $BB:AA27  STZ $1715,X
    goto block_A8DF;                                                     // $BB:AA2A  JMP $A8DF
}
