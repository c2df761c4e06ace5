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
// The bytes are reconstructed from the routine's steps. The drawers of the
// vertically flipped sprites are called from blocks stated at $BB:A96E
// and $BB:A97D and return to $BB:A97B and $BB:A98A, where the graphics-queue
// step begins: three shorter forms put them there (the normal window's
// last test branches to the origin step and falls into the next position
// when not below, the position counter steps by two in A, and the
// horizontally flipped short drawer goes on to the next position through
// the unflipped one's branch).
// free bytes: $BB:A849-$AA28 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BB:A8DB BCC $A91D to the origin step, falling into the next position (stated)
// free bytes: $BB:A8DD-$A8E4 LDA $08AB, INC A, INC A, STA $08AB for the two increments of the
// position counter (stated)
// free bytes: $BB:A962 BRA $A943 to the unflipped short drawer's BRA $A8DD (stated)
// free bytes: $BB:A926 $BB:A969 AND #$4000 for the test of bit 14 (horizontal flip): A is loaded
// again before it is read (mnemonic)
//
// stated at: $BB:A96E block
// stated at: $BB:A978 JSR CODE_BBAE17
// stated at: $BB:A97B block
// stated at: $BB:A97D block
// stated at: $BB:A987 JSR CODE_BBAFAD
// stated at: $BB:A98A block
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
//   $BB:A86E  F0 6D        BEQ $A8DD
//   $BB:A870  BE 11 0D     LDX $0D11,Y
//   $BB:A873  AD 0D 17     LDA $170D
//   $BB:A876  C5 3C        CMP $3C
//   $BB:A878  90 08        BCC $A882
//   $BB:A87A  E0 8D 00     CPX #$008D
//   $BB:A87D  90 03        BCC $A882
//   $BB:A87F  BE E5 0A     LDX $0AE5,Y
//   $BB:A882  8A           TXA
//   $BB:A883  99 DD 0C     STA $0CDD,Y
//   $BB:A886  F0 55        BEQ $A8DD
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
//   $BB:A8AE  90 40        BCC $A8F0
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
//   $BB:A8CA  B0 11        BCS $A8DD
//   $BB:A8CC  B9 19 0B     LDA $0B19,Y
//   $BB:A8CF  ED 8B 08     SBC $088B
//   $BB:A8D2  85 90        STA $90
//   $BB:A8D4  18           CLC
//   $BB:A8D5  69 30 00     ADC #$0030  // host_value x_to_wide
//   $BB:A8D8  C9 60 01     CMP #$0160  // host_value x_right_edge
//   $BB:A8DB  90 40        BCC $A91D
//   $BB:A8DD  AD AB 08     LDA $08AB
//   $BB:A8E0  1A           INC A
//   $BB:A8E1  1A           INC A
//   $BB:A8E2  8D AB 08     STA $08AB
//   $BB:A8E5  C9 34 00     CMP #$0034
//   $BB:A8E8  F0 03        BEQ $A8ED
//   $BB:A8EA  4C 4C A8     JMP $A84C
//   $BB:A8ED  4C 37 AA     JMP $AA37
//   $BB:A8F0  A5 4A        LDA $4A
//   $BB:A8F2  38           SEC
//   $BB:A8F3  F9 C1 0B     SBC $0BC1,Y
//   $BB:A8F6  38           SEC
//   $BB:A8F7  E9 80 00     SBC #$0080
//   $BB:A8FA  38           SEC
//   $BB:A8FB  ED 95 08     SBC $0895
//   $BB:A8FE  18           CLC
//   $BB:A8FF  6D 87 08     ADC $0887
//   $BB:A902  85 92        STA $92
//   $BB:A904  69 90 00     ADC #$0090
//   $BB:A907  C9 50 01     CMP #$0150
//   $BB:A90A  B0 D1        BCS $A8DD
//   $BB:A90C  B9 19 0B     LDA $0B19,Y
//   $BB:A90F  ED 8B 08     SBC $088B
//   $BB:A912  85 90        STA $90
//   $BB:A914  18           CLC
//   $BB:A915  69 58 00     ADC #$0058  // host_value x_to_wide
//   $BB:A918  C9 B0 01     CMP #$01B0  // host_value x_right_edge
//   $BB:A91B  B0 C0        BCS $A8DD
//   $BB:A91D  B9 69 0C     LDA $0C69,Y
//   $BB:A920  85 4C        STA $4C
//   $BB:A922  85 4E        STA $4E
//   $BB:A924  30 43        BMI $A969
//   $BB:A926  29 00 40     AND #$4000
//   $BB:A929  D0 1F        BNE $A94A
//   $BB:A92B  A5 90        LDA $90
//   $BB:A92D  38           SEC
//   $BB:A92E  E9 80 00     SBC #$0080
//   $BB:A931  85 90        STA $90
//   $BB:A933  A5 92        LDA $92
//   $BB:A935  18           CLC
//   $BB:A936  69 10 00     ADC #$0010
//   $BB:A939  85 92        STA $92
//   $BB:A93B  E0 8C 00     CPX #$008C
//   $BB:A93E  B0 05        BCS $A945
//   $BB:A940  20 C4 AA     JSR $AAC4
//   $BB:A943  80 98        BRA $A8DD
//   $BB:A945  20 DF AA     JSR $AADF
//   $BB:A948  80 40        BRA $A98A
//   $BB:A94A  A5 90        LDA $90
//   $BB:A94C  38           SEC
//   $BB:A94D  E9 8F 00     SBC #$008F
//   $BB:A950  85 90        STA $90
//   $BB:A952  A5 92        LDA $92
//   $BB:A954  18           CLC
//   $BB:A955  69 10 00     ADC #$0010
//   $BB:A958  85 92        STA $92
//   $BB:A95A  E0 8C 00     CPX #$008C
//   $BB:A95D  B0 05        BCS $A964
//   $BB:A95F  20 63 AC     JSR $AC63
//   $BB:A962  80 DF        BRA $A943
//   $BB:A964  20 7E AC     JSR $AC7E
//   $BB:A967  80 21        BRA $A98A
//   $BB:A969  29 00 40     AND #$4000
//   $BB:A96C  D0 0F        BNE $A97D
//   $BB:A96E  A5 90        LDA $90
//   $BB:A970  38           SEC
//   $BB:A971  E9 80 00     SBC #$0080
//   $BB:A974  85 90        STA $90
//   $BB:A976  E6 92        INC $92
//   $BB:A978  20 17 AE     JSR $AE17
//   $BB:A97B  80 0D        BRA $A98A
//   $BB:A97D  A5 90        LDA $90
//   $BB:A97F  38           SEC
//   $BB:A980  E9 8F 00     SBC #$008F
//   $BB:A983  85 90        STA $90
//   $BB:A985  E6 92        INC $92
//   $BB:A987  20 AD AF     JSR $AFAD
//   $BB:A98A  AD 0D 17     LDA $170D
//   $BB:A98D  C5 3C        CMP $3C
//   $BB:A98F  90 03        BCC $A994
//   $BB:A991  4C DD A8     JMP $A8DD
//   $BB:A994  AE AB 08     LDX $08AB
//   $BB:A997  BD B1 0A     LDA $0AB1,X
//   $BB:A99A  AA           TAX
//   $BB:A99B  BD 11 0D     LDA $0D11,X
//   $BB:A99E  DD E5 0A     CMP $0AE5,X
//   $BB:A9A1  D0 03        BNE $A9A6
//   $BB:A9A3  4C DD A8     JMP $A8DD
//   $BB:A9A6  9D E5 0A     STA $0AE5,X
//   $BB:A9A9  AE 0D 17     LDX $170D
//   $BB:A9AC  98           TYA
//   $BB:A9AD  18           CLC
//   $BB:A9AE  65 5A        ADC $5A
//   $BB:A9B0  A8           TAY
//   $BB:A9B1  9D 13 17     STA $1713,X
//   $BB:A9B4  A5 55        LDA $55
//   $BB:A9B6  29 FF 00     AND #$00FF
//   $BB:A9B9  0A           ASL A
//   $BB:A9BA  0A           ASL A
//   $BB:A9BB  0A           ASL A
//   $BB:A9BC  0A           ASL A
//   $BB:A9BD  0A           ASL A
//   $BB:A9BE  9D 0F 17     STA $170F,X
//   $BB:A9C1  85 6C        STA $6C
//   $BB:A9C3  98           TYA
//   $BB:A9C4  18           CLC
//   $BB:A9C5  65 6C        ADC $6C
//   $BB:A9C7  A8           TAY
//   $BB:A9C8  A5 4C        LDA $4C
//   $BB:A9CA  29 FF 01     AND #$01FF
//   $BB:A9CD  0A           ASL A
//   $BB:A9CE  0A           ASL A
//   $BB:A9CF  0A           ASL A
//   $BB:A9D0  0A           ASL A
//   $BB:A9D1  9D 11 17     STA $1711,X
//   $BB:A9D4  A5 5C        LDA $5C
//   $BB:A9D6  09 00 FF     ORA #$FF00
//   $BB:A9D9  9D 15 17     STA $1715,X
//   $BB:A9DC  8A           TXA
//   $BB:A9DD  18           CLC
//   $BB:A9DE  69 08 00     ADC #$0008
//   $BB:A9E1  AA           TAX
//   $BB:A9E2  9E 15 17     STZ $1715,X
//   $BB:A9E5  A5 57        LDA $57
//   $BB:A9E7  29 0F 00     AND #$000F
//   $BB:A9EA  F0 34        BEQ $AA20
//   $BB:A9EC  0A           ASL A
//   $BB:A9ED  0A           ASL A
//   $BB:A9EE  0A           ASL A
//   $BB:A9EF  0A           ASL A
//   $BB:A9F0  0A           ASL A
//   $BB:A9F1  9D 0F 17     STA $170F,X
//   $BB:A9F4  A5 56        LDA $56
//   $BB:A9F6  29 FF 00     AND #$00FF
//   $BB:A9F9  0A           ASL A
//   $BB:A9FA  0A           ASL A
//   $BB:A9FB  0A           ASL A
//   $BB:A9FC  0A           ASL A
//   $BB:A9FD  85 6C        STA $6C
//   $BB:A9FF  A5 4C        LDA $4C
//   $BB:AA01  29 FF 01     AND #$01FF
//   $BB:AA04  0A           ASL A
//   $BB:AA05  0A           ASL A
//   $BB:AA06  0A           ASL A
//   $BB:AA07  0A           ASL A
//   $BB:AA08  18           CLC
//   $BB:AA09  65 6C        ADC $6C
//   $BB:AA0B  9D 11 17     STA $1711,X
//   $BB:AA0E  98           TYA
//   $BB:AA0F  9D 13 17     STA $1713,X
//   $BB:AA12  A5 5C        LDA $5C
//   $BB:AA14  09 00 FF     ORA #$FF00
//   $BB:AA17  9D 15 17     STA $1715,X
//   $BB:AA1A  8A           TXA
//   $BB:AA1B  18           CLC
//   $BB:AA1C  69 08 00     ADC #$0008
//   $BB:AA1F  AA           TAX
//   $BB:AA20  8E 0D 17     STX $170D
//   $BB:AA23  9E 15 17     STZ $1715,X
//   $BB:AA26  4C DD A8     JMP $A8DD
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
    if (kit_branch(cpu, 0xBBA862, cpu->flag_z)) goto block_A8DD;         // $BB:A86E  BEQ $A8DD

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
    if (kit_branch(cpu, 0xBBA882, cpu->flag_z)) goto block_A8DD;         // $BB:A886  BEQ $A8DD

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
    if (kit_branch(cpu, 0xBBA888, !cpu->flag_c)) goto block_A8F0;        // $BB:A8AE  BCC $A8F0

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
    if (kit_branch(cpu, 0xBBA8B0, cpu->flag_c)) goto block_A8DD;         // $BB:A8CA  BCS $A8DD

    KIT_BLOCK(0xBBA8CC, kit_cycles(kW16, kW16, {0xB9, 0xED, 0x85, 0x18, 0x69, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA8CC, 0x0B19))); // $BB:A8CC  LDA $0B19,Y
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $BB:A8CF  SBC $088B
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA8CC, 0x90), cpu->a);                // $BB:A8D2  STA $90
    kit_clc(cpu);                                                        // $BB:A8D4  CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::x_to_wide, 0x0030));   // $BB:A8D5  ADC #$0030
    kit_cmp16<kFlagC>(cpu, kit_host_value(cpu, host_call::x_right_edge, 0x0160)); // $BB:A8D8  CMP #$0160
    if (kit_branch(cpu, 0xBBA8CC, !cpu->flag_c)) goto block_A91D;        // $BB:A8DB  BCC $A91D

block_A8DD:
    KIT_BLOCK(0xBBA8DD, kit_cycles(kW16, kW16, {0xAD, 0x1A, 0x1A, 0x8D, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $BB:A8DD  LDA $08AB
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:A8E0  INC A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:A8E1  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x08AB), cpu->a);                         // $BB:A8E2  STA $08AB
    kit_cmp16(cpu, 0x0034);                                              // $BB:A8E5  CMP #$0034
    if (kit_branch(cpu, 0xBBA8DD, cpu->flag_z)) goto block_A8ED;         // $BB:A8E8  BEQ $A8ED

    KIT_BLOCK(0xBBA8EA, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A84C;                                                     // $BB:A8EA  JMP $A84C

block_A8ED:
    KIT_BLOCK(0xBBA8ED, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BBAA37, 0xBBA8ED);                                 // $BB:A8ED  JMP $AA37

block_A8F0:
    KIT_BLOCK(0xBBA8F0, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x38, 0xE9, 0x38, 0xED, 0x18, 0x6D, 0x85, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA8F0, 0x4A))); // $BB:A8F0  LDA $4A
    kit_sec(cpu);                                                        // $BB:A8F2  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA8F0, 0x0BC1))); // $BB:A8F3  SBC $0BC1,Y
    kit_sec(cpu);                                                        // $BB:A8F6  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0080);                                    // $BB:A8F7  SBC #$0080
    kit_sec(cpu);                                                        // $BB:A8FA  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BB:A8FB  SBC $0895
    kit_clc(cpu);                                                        // $BB:A8FE  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0887)));         // $BB:A8FF  ADC $0887
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA8F0, 0x92), cpu->a);                // $BB:A902  STA $92
    kit_adc16<kFlagV>(cpu, 0x0090);                                      // $BB:A904  ADC #$0090
    kit_cmp16<kFlagC>(cpu, 0x0150);                                      // $BB:A907  CMP #$0150
    if (kit_branch(cpu, 0xBBA8F0, cpu->flag_c)) goto block_A8DD;         // $BB:A90A  BCS $A8DD

    KIT_BLOCK(0xBBA90C, kit_cycles(kW16, kW16, {0xB9, 0xED, 0x85, 0x18, 0x69, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA90C, 0x0B19))); // $BB:A90C  LDA $0B19,Y
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $BB:A90F  SBC $088B
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA90C, 0x90), cpu->a);                // $BB:A912  STA $90
    kit_clc(cpu);                                                        // $BB:A914  CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::x_to_wide, 0x0058));   // $BB:A915  ADC #$0058
    kit_cmp16<kFlagC>(cpu, kit_host_value(cpu, host_call::x_right_edge, 0x01B0)); // $BB:A918  CMP #$01B0
    if (kit_branch(cpu, 0xBBA90C, cpu->flag_c)) goto block_A8DD;         // $BB:A91B  BCS $A8DD

block_A91D:
    KIT_BLOCK(0xBBA91D, kit_cycles(kW16, kW16, {0xB9, 0x85, 0x85, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA91D, 0x0C69))); // $BB:A91D  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA91D, 0x4C), cpu->a);                // $BB:A920  STA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA91D, 0x4E), cpu->a);                // $BB:A922  STA $4E
    if (kit_branch(cpu, 0xBBA91D, cpu->flag_n)) goto block_A969;         // $BB:A924  BMI $A969

    KIT_BLOCK(0xBBA926, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BB:A926  AND #$4000
    if (kit_branch(cpu, 0xBBA926, !cpu->flag_z)) goto block_A94A;        // $BB:A929  BNE $A94A

    KIT_BLOCK(0xBBA92B, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xA5, 0x18, 0x69, 0x85, 0xE0, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA92B, 0x90))); // $BB:A92B  LDA $90
    kit_sec(cpu);                                                        // $BB:A92D  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0080);                                    // $BB:A92E  SBC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA92B, 0x90), cpu->a);                // $BB:A931  STA $90
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA92B, 0x92))); // $BB:A933  LDA $92
    kit_clc(cpu);                                                        // $BB:A935  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $BB:A936  ADC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA92B, 0x92), cpu->a);                // $BB:A939  STA $92
    kit_cpx16(cpu, 0x008C);                                              // $BB:A93B  CPX #$008C
    if (kit_branch(cpu, 0xBBA92B, cpu->flag_c)) goto block_A945;         // $BB:A93E  BCS $A945

    KIT_BLOCK(0xBBA940, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAAC4, 0xBBA940);                                 // $BB:A940  JSR $AAC4

block_A943:
    KIT_BLOCK(0xBBA943, kit_cycles(kW16, kW16, {0x80}));
    goto block_A8DD;                                                     // $BB:A943  BRA $A8DD

block_A945:
    KIT_BLOCK(0xBBA945, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAADF, 0xBBA945);                                 // $BB:A945  JSR $AADF

    KIT_BLOCK(0xBBA948, kit_cycles(kW16, kW16, {0x80}));
    goto block_A98A;                                                     // $BB:A948  BRA $A98A

block_A94A:
    KIT_BLOCK(0xBBA94A, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xA5, 0x18, 0x69, 0x85, 0xE0, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA94A, 0x90))); // $BB:A94A  LDA $90
    kit_sec(cpu);                                                        // $BB:A94C  SEC
    kit_sbc16<kNoFlags>(cpu, 0x008F);                                    // $BB:A94D  SBC #$008F
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA94A, 0x90), cpu->a);                // $BB:A950  STA $90
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA94A, 0x92))); // $BB:A952  LDA $92
    kit_clc(cpu);                                                        // $BB:A954  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $BB:A955  ADC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA94A, 0x92), cpu->a);                // $BB:A958  STA $92
    kit_cpx16(cpu, 0x008C);                                              // $BB:A95A  CPX #$008C
    if (kit_branch(cpu, 0xBBA94A, cpu->flag_c)) goto block_A964;         // $BB:A95D  BCS $A964

    KIT_BLOCK(0xBBA95F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAC63, 0xBBA95F);                                 // $BB:A95F  JSR $AC63

    KIT_BLOCK(0xBBA962, kit_cycles(kW16, kW16, {0x80}));
    goto block_A943;                                                     // $BB:A962  BRA $A943

block_A964:
    KIT_BLOCK(0xBBA964, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BBAC7E, 0xBBA964);                                 // $BB:A964  JSR $AC7E

    KIT_BLOCK(0xBBA967, kit_cycles(kW16, kW16, {0x80}));
    goto block_A98A;                                                     // $BB:A967  BRA $A98A

block_A969:
    KIT_BLOCK(0xBBA969, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BB:A969  AND #$4000
    if (kit_branch(cpu, 0xBBA969, !cpu->flag_z)) goto block_A97D;        // $BB:A96C  BNE $A97D

    KIT_BLOCK(0xBBA96E, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xE6, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA96E, 0x90))); // $BB:A96E  LDA $90
    kit_sec(cpu);                                                        // $BB:A970  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0080);                             // $BB:A971  SBC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA96E, 0x90), cpu->a);                // $BB:A974  STA $90
    kit_inc16(cpu, kit_dp_c(cpu, 0xBBA96E, 0x92));                       // $BB:A976  INC $92
    KIT_JSR(lbl::CODE_BBAE17, 0xBBA978);                                 // $BB:A978  JSR $AE17

    KIT_BLOCK(0xBBA97B, kit_cycles(kW16, kW16, {0x80}));
    goto block_A98A;                                                     // $BB:A97B  BRA $A98A

block_A97D:
    KIT_BLOCK(0xBBA97D, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xE6, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA97D, 0x90))); // $BB:A97D  LDA $90
    kit_sec(cpu);                                                        // $BB:A97F  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x008F);                             // $BB:A980  SBC #$008F
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA97D, 0x90), cpu->a);                // $BB:A983  STA $90
    kit_inc16(cpu, kit_dp_c(cpu, 0xBBA97D, 0x92));                       // $BB:A985  INC $92
    KIT_JSR(lbl::CODE_BBAFAD, 0xBBA987);                                 // $BB:A987  JSR $AFAD

block_A98A:
    KIT_BLOCK(0xBBA98A, kit_cycles(kW16, kW16, {0xAD, 0xC5, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A98A  LDA $170D
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA98A, 0x3C)));        // $BB:A98D  CMP $3C
    if (kit_branch(cpu, 0xBBA98A, !cpu->flag_c)) goto block_A994;        // $BB:A98F  BCC $A994

    KIT_BLOCK(0xBBA991, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A8DD;                                                     // $BB:A991  JMP $A8DD

block_A994:
    KIT_BLOCK(0xBBA994, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xAA, 0xBD, 0xDD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));       // $BB:A994  LDX $08AB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA994, 0x0AB1))); // $BB:A997  LDA $0AB1,X
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A99A  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA994, 0x0D11))); // $BB:A99B  LDA $0D11,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA994, 0x0AE5)));  // $BB:A99E  CMP $0AE5,X
    if (kit_branch(cpu, 0xBBA994, !cpu->flag_z)) goto block_A9A6;        // $BB:A9A1  BNE $A9A6

    KIT_BLOCK(0xBBA9A3, kit_cycles(kW16, kW16, {0x4C}));
    goto block_A8DD;                                                     // $BB:A9A3  JMP $A8DD

block_A9A6:
    KIT_BLOCK(0xBBA9A6, kit_cycles(kW16, kW16, {0x9D, 0xAE, 0x98, 0x18, 0x65, 0xA8, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x85, 0x98, 0x18, 0x65, 0xA8, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x09, 0x9D, 0x8A, 0x18, 0x69, 0xAA, 0x9E, 0xA5, 0x29, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), cpu->a);                       // $BB:A9A6  STA $0AE5,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A9A9  LDX $170D
    kit_tya16<kNoFlags>(cpu);                                            // $BB:A9AC  TYA
    kit_clc(cpu);                                                        // $BB:A9AD  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9A6, 0x5A))); // $BB:A9AE  ADC $5A
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A9B0  TAY
    kit_wr16(cpu, kit_abs_x(cpu, 0x1713), cpu->a);                       // $BB:A9B1  STA $1713,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9A6, 0x55))); // $BB:A9B4  LDA $55
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:A9B6  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9B9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9BA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9BB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9BC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9BD  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x170F), cpu->a);                       // $BB:A9BE  STA $170F,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA9A6, 0x6C), cpu->a);                // $BB:A9C1  STA $6C
    kit_tya16<kNoFlags>(cpu);                                            // $BB:A9C3  TYA
    kit_clc(cpu);                                                        // $BB:A9C4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9A6, 0x6C))); // $BB:A9C5  ADC $6C
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A9C7  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9A6, 0x4C))); // $BB:A9C8  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BB:A9CA  AND #$01FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9CD  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9CE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9CF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9D0  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1711), cpu->a);                       // $BB:A9D1  STA $1711,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9A6, 0x5C))); // $BB:A9D4  LDA $5C
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $BB:A9D6  ORA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), cpu->a);                       // $BB:A9D9  STA $1715,X
    kit_txa16<kNoFlags>(cpu);                                            // $BB:A9DC  TXA
    kit_clc(cpu);                                                        // $BB:A9DD  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BB:A9DE  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $BB:A9E1  TAX
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), 0);                            // $BB:A9E2  STZ $1715,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9A6, 0x57))); // $BB:A9E5  LDA $57
    kit_and16(cpu, 0x000F);                                              // $BB:A9E7  AND #$000F
    if (kit_branch(cpu, 0xBBA9A6, cpu->flag_z)) goto block_AA20;         // $BB:A9EA  BEQ $AA20

    KIT_BLOCK(0xBBA9EC, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0x9D, 0x98, 0x9D, 0xA5, 0x09, 0x9D, 0x8A, 0x18, 0x69, 0xAA}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9EC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9ED  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9EE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9EF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9F0  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x170F), cpu->a);                       // $BB:A9F1  STA $170F,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9EC, 0x56))); // $BB:A9F4  LDA $56
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:A9F6  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9F9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9FA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9FB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A9FC  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA9EC, 0x6C), cpu->a);                // $BB:A9FD  STA $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9EC, 0x4C))); // $BB:A9FF  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BB:AA01  AND #$01FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA04  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA05  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA06  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:AA07  ASL A
    kit_clc(cpu);                                                        // $BB:AA08  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9EC, 0x6C))); // $BB:AA09  ADC $6C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1711), cpu->a);                       // $BB:AA0B  STA $1711,X
    kit_tya16<kNoFlags>(cpu);                                            // $BB:AA0E  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1713), cpu->a);                       // $BB:AA0F  STA $1713,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA9EC, 0x5C))); // $BB:AA12  LDA $5C
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $BB:AA14  ORA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), cpu->a);                       // $BB:AA17  STA $1715,X
    kit_txa16<kNoFlags>(cpu);                                            // $BB:AA1A  TXA
    kit_clc(cpu);                                                        // $BB:AA1B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BB:AA1C  ADC #$0008
    kit_tax16(cpu);                                                      // $BB:AA1F  TAX

block_AA20:
    KIT_BLOCK(0xBBAA20, kit_cycles(kW16, kW16, {0x8E, 0x9E, 0x4C}));
    kit_wr16(cpu, kit_abs(cpu, 0x170D), cpu->x);                         // $BB:AA20  STX $170D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), 0);                            // $BB:AA23  STZ $1715,X
    goto block_A8DD;                                                     // $BB:AA26  JMP $A8DD
}
