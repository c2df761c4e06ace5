// The intro screen's frame routine, entered once per NMI (16-bit registers,
// D = 0, DB = $80); it never returns. S = $01FF; the vertical-blank work:
// the palette buffer $7F:0000 (320 bytes) to CGRAM by DMA channel 1, at
// FrameCounter $0400 the 15 sprite colours of $BC:8F44 (staged at
// $7F:0140) to CGRAM colour 177, BG2VOFS = 15 and BG1VOFS = 255 (from
// $0600 on shaken by 2 lines in odd frames), from $0620 on the white-out
// (grey t = 2 x (FrameCounter - $0620), capped at 31, as the backdrop
// colour, TM/TS = $00/$13, CGWSEL/CGADSUB = $02/$20), the MDMAEN/HDMAEN word
// ($0C01, in the white-out $0401), the sprite-graphics queue, $0688 =
// FrameCounter / 4 and INIDISP = $051A. Then FrameCounter + 1; in frame 1
// and $03A0-$03DF the palette cross-fade (the 160 colours of $B9:B5A3
// scaled by f = ((a AND $3F) x 4) XOR $FF for colours 0-15 and 255 - f for
// the rest, on the PPU multiplier, with DB = $B9 from the pushed word $80B9
// and the $80 left on the stack pulled back after); the boom box (type $06
// at slot offset 4) at $0308 and the hero (type $0A at offset 6) at $0330;
// the pads (CODE_80C157) and the fade step (CODE_80AF77); the five-step
// button code of $80:F86E while $056B is 0 (complete: sounds $0A and $0B,
// screen off, a delay of 655,360 rounds of DEC A/BNE, the entrance $34
// words, JMP CODE_80806F); the fade-out ($0082 to $051B) at $0630 or on
// Start at full brightness (which sets bit 1 of $0569); when the word at
// $051A is 0 the exit by bits 0 and 1 of $0569 (CODE_80F351, CODE_80D4C5,
// or CODE_80F70E after $057D = 0 and $0523 = $00FF); otherwise the sprite
// pass (CODE_80CF2D), the OAM pass (CODE_80C96F), the OAM DMA set-up
// (CODE_80CC94) and the wait at $80:CF2A.
//
// Bytes reconstructed from the routine's steps, in the order the steps give
// them; the steps fix the stack reset at the entry and the wait at $80:CF2A,
// to which the frame's end jumps. The six bytes $80:CF24-$CF29, which no
// path runs through, are not fixed by the steps and are left unlisted.
// gap: $80:CF24-$CF29 reached by no path; the steps do not fix these bytes
// free bytes: $80:CCBA-$CF23 the steps' instructions in their order, each 8-bit register write between SEP #$20 and REP #$20 (shortest)
// free bytes: $80:CF22 BRA $CF2A to the wait, within a BRA's reach (shortest)
// gap: $80:CF2B-$CF2C after the wait, where the routine's flow never goes on (the next NMI
//      enters it again at its start); not known
//
// precision: reconstructed
//
//   $80:CCB6  A2 FF 01     LDX #$01FF
//   $80:CCB9  9A           TXS
//   $80:CCBA  9C 02 21     STZ $2102
//   $80:CCBD  9C 12 43     STZ $4312
//   $80:CCC0  A9 40 01     LDA #$0140
//   $80:CCC3  8D 15 43     STA $4315
//   $80:CCC6  A9 00 22     LDA #$2200
//   $80:CCC9  8D 10 43     STA $4310
//   $80:CCCC  E2 20        SEP #$20
//   $80:CCCE  A9 7F        LDA #$7F
//   $80:CCD0  8D 14 43     STA $4314
//   $80:CCD3  9C 21 21     STZ $2121
//   $80:CCD6  A9 02        LDA #$02
//   $80:CCD8  8D 0B 42     STA $420B
//   $80:CCDB  C2 20        REP #$20
//   $80:CCDD  A5 28        LDA $28
//   $80:CCDF  C9 00 04     CMP #$0400
//   $80:CCE2  D0 38        BNE $CD1C
//   $80:CCE4  A2 1C 00     LDX #$001C
//   $80:CCE7  BF 44 8F BC  LDA $BC:8F44,X
//   $80:CCEB  9F 40 01 7F  STA $7F:0140,X
//   $80:CCEF  CA           DEX
//   $80:CCF0  CA           DEX
//   $80:CCF1  10 F4        BPL $CCE7
//   $80:CCF3  E2 20        SEP #$20
//   $80:CCF5  A9 B1        LDA #$B1
//   $80:CCF7  8D 21 21     STA $2121
//   $80:CCFA  C2 20        REP #$20
//   $80:CCFC  A9 40 01     LDA #$0140
//   $80:CCFF  8D 12 43     STA $4312
//   $80:CD02  A9 1E 00     LDA #$001E
//   $80:CD05  8D 15 43     STA $4315
//   $80:CD08  A9 00 22     LDA #$2200
//   $80:CD0B  8D 10 43     STA $4310
//   $80:CD0E  E2 20        SEP #$20
//   $80:CD10  A9 7F        LDA #$7F
//   $80:CD12  8D 14 43     STA $4314
//   $80:CD15  A9 02        LDA #$02
//   $80:CD17  8D 0B 42     STA $420B
//   $80:CD1A  C2 20        REP #$20
//   $80:CD1C  E2 20        SEP #$20
//   $80:CD1E  A9 0F        LDA #$0F
//   $80:CD20  8D 10 21     STA $2110
//   $80:CD23  9C 10 21     STZ $2110
//   $80:CD26  A9 FF        LDA #$FF
//   $80:CD28  8D 0E 21     STA $210E
//   $80:CD2B  9C 0E 21     STZ $210E
//   $80:CD2E  C2 20        REP #$20
//   $80:CD30  A5 28        LDA $28
//   $80:CD32  C9 00 06     CMP #$0600
//   $80:CD35  90 1B        BCC $CD52
//   $80:CD37  29 01 00     AND #$0001
//   $80:CD3A  0A           ASL A
//   $80:CD3B  18           CLC
//   $80:CD3C  69 0F 00     ADC #$000F
//   $80:CD3F  E2 20        SEP #$20
//   $80:CD41  8D 10 21     STA $2110
//   $80:CD44  9C 10 21     STZ $2110
//   $80:CD47  38           SEC
//   $80:CD48  E9 10        SBC #$10
//   $80:CD4A  8D 0E 21     STA $210E
//   $80:CD4D  9C 0E 21     STZ $210E
//   $80:CD50  C2 20        REP #$20
//   $80:CD52  A5 28        LDA $28
//   $80:CD54  38           SEC
//   $80:CD55  E9 20 06     SBC #$0620
//   $80:CD58  B0 05        BCS $CD5F
//   $80:CD5A  A9 01 0C     LDA #$0C01
//   $80:CD5D  80 2C        BRA $CD8B
//   $80:CD5F  0A           ASL A
//   $80:CD60  C9 1F 00     CMP #$001F
//   $80:CD63  90 03        BCC $CD68
//   $80:CD65  A9 1F 00     LDA #$001F
//   $80:CD68  85 4C        STA $4C
//   $80:CD6A  0A           ASL A
//   $80:CD6B  0A           ASL A
//   $80:CD6C  0A           ASL A
//   $80:CD6D  0A           ASL A
//   $80:CD6E  0A           ASL A
//   $80:CD6F  04 4C        TSB $4C
//   $80:CD71  0A           ASL A
//   $80:CD72  0A           ASL A
//   $80:CD73  0A           ASL A
//   $80:CD74  0A           ASL A
//   $80:CD75  0A           ASL A
//   $80:CD76  05 4C        ORA $4C
//   $80:CD78  8F 00 00 7F  STA $7F:0000
//   $80:CD7C  A9 00 13     LDA #$1300
//   $80:CD7F  8D 2C 21     STA $212C
//   $80:CD82  A9 02 20     LDA #$2002
//   $80:CD85  8D 30 21     STA $2130
//   $80:CD88  A9 01 04     LDA #$0401
//   $80:CD8B  8D 0B 42     STA $420B
//   $80:CD8E  22 B0 8C 81  JSL $81:8CB0
//   $80:CD92  A5 28        LDA $28
//   $80:CD94  4A           LSR A
//   $80:CD95  4A           LSR A
//   $80:CD96  8D 88 06     STA $0688
//   $80:CD99  E2 20        SEP #$20
//   $80:CD9B  AD 1A 05     LDA $051A
//   $80:CD9E  8D 00 21     STA $2100
//   $80:CDA1  C2 20        REP #$20
//   $80:CDA3  E6 28        INC $28
//   $80:CDA5  A5 28        LDA $28
//   $80:CDA7  C9 01 00     CMP #$0001
//   $80:CDAA  F0 0C        BEQ $CDB8
//   $80:CDAC  38           SEC
//   $80:CDAD  E9 A0 03     SBC #$03A0
//   $80:CDB0  C9 40 00     CMP #$0040
//   $80:CDB3  90 03        BCC $CDB8
//   $80:CDB5  4C 43 CE     JMP $CE43
//   $80:CDB8  E2 20        SEP #$20
//   $80:CDBA  29 3F        AND #$3F
//   $80:CDBC  0A           ASL A
//   $80:CDBD  0A           ASL A
//   $80:CDBE  49 FF        EOR #$FF
//   $80:CDC0  85 4E        STA $4E
//   $80:CDC2  8D 1B 21     STA $211B
//   $80:CDC5  9C 1B 21     STZ $211B
//   $80:CDC8  C2 20        REP #$20
//   $80:CDCA  F4 B9 80     PEA $80B9
//   $80:CDCD  AB           PLB
//   $80:CDCE  A2 00 00     LDX #$0000
//   $80:CDD1  A0 00 00     LDY #$0000
//   $80:CDD4  64 4C        STZ $4C
//   $80:CDD6  E2 20        SEP #$20
//   $80:CDD8  E0 20 00     CPX #$0020
//   $80:CDDB  D0 0A        BNE $CDE7
//   $80:CDDD  A5 4E        LDA $4E
//   $80:CDDF  49 FF        EOR #$FF
//   $80:CDE1  8D 1B 21     STA $211B
//   $80:CDE4  9C 1B 21     STZ $211B
//   $80:CDE7  B9 A3 B5     LDA $B5A3,Y
//   $80:CDEA  29 1F        AND #$1F
//   $80:CDEC  8D 1C 21     STA $211C
//   $80:CDEF  AD 35 21     LDA $2135
//   $80:CDF2  C9 1F        CMP #$1F
//   $80:CDF4  90 02        BCC $CDF8
//   $80:CDF6  A9 1F        LDA #$1F
//   $80:CDF8  85 4C        STA $4C
//   $80:CDFA  B9 A4 B5     LDA $B5A4,Y
//   $80:CDFD  29 1F        AND #$1F
//   $80:CDFF  8D 1C 21     STA $211C
//   $80:CE02  AD 35 21     LDA $2135
//   $80:CE05  C9 1F        CMP #$1F
//   $80:CE07  90 02        BCC $CE0B
//   $80:CE09  A9 1F        LDA #$1F
//   $80:CE0B  C2 20        REP #$20
//   $80:CE0D  29 1F 00     AND #$001F
//   $80:CE10  0A           ASL A
//   $80:CE11  0A           ASL A
//   $80:CE12  0A           ASL A
//   $80:CE13  0A           ASL A
//   $80:CE14  0A           ASL A
//   $80:CE15  04 4C        TSB $4C
//   $80:CE17  E2 20        SEP #$20
//   $80:CE19  B9 A5 B5     LDA $B5A5,Y
//   $80:CE1C  29 1F        AND #$1F
//   $80:CE1E  8D 1C 21     STA $211C
//   $80:CE21  AD 35 21     LDA $2135
//   $80:CE24  C9 1F        CMP #$1F
//   $80:CE26  90 02        BCC $CE2A
//   $80:CE28  A9 1F        LDA #$1F
//   $80:CE2A  C2 20        REP #$20
//   $80:CE2C  29 1F 00     AND #$001F
//   $80:CE2F  EB           XBA
//   $80:CE30  0A           ASL A
//   $80:CE31  0A           ASL A
//   $80:CE32  05 4C        ORA $4C
//   $80:CE34  9F 00 00 7F  STA $7F:0000,X
//   $80:CE38  E8           INX
//   $80:CE39  E8           INX
//   $80:CE3A  C8           INY
//   $80:CE3B  C8           INY
//   $80:CE3C  C8           INY
//   $80:CE3D  C0 E0 01     CPY #$01E0
//   $80:CE40  D0 92        BNE $CDD4
//   $80:CE42  AB           PLB
//   $80:CE43  A5 28        LDA $28
//   $80:CE45  C9 08 03     CMP #$0308
//   $80:CE48  D0 06        BNE $CE50
//   $80:CE4A  A9 06 00     LDA #$0006
//   $80:CE4D  8D 49 0D     STA $0D49
//   $80:CE50  A5 28        LDA $28
//   $80:CE52  C9 30 03     CMP #$0330
//   $80:CE55  D0 06        BNE $CE5D
//   $80:CE57  A9 0A 00     LDA #$000A
//   $80:CE5A  8D 4B 0D     STA $0D4B
//   $80:CE5D  20 57 C1     JSR $C157
//   $80:CE60  20 77 AF     JSR $AF77
//   $80:CE63  AD 6B 05     LDA $056B
//   $80:CE66  D0 6A        BNE $CED2
//   $80:CE68  AD 04 05     LDA $0504
//   $80:CE6B  F0 65        BEQ $CED2
//   $80:CE6D  AE 7D 05     LDX $057D
//   $80:CE70  BD 6E F8     LDA $F86E,X
//   $80:CE73  2D 04 05     AND $0504
//   $80:CE76  D0 0E        BNE $CE86
//   $80:CE78  9C 7D 05     STZ $057D
//   $80:CE7B  A2 00 00     LDX #$0000
//   $80:CE7E  AD 6E F8     LDA $F86E
//   $80:CE81  2D 04 05     AND $0504
//   $80:CE84  F0 4C        BEQ $CED2
//   $80:CE86  EE 7D 05     INC $057D
//   $80:CE89  EE 7D 05     INC $057D
//   $80:CE8C  AD 7D 05     LDA $057D
//   $80:CE8F  C9 0A 00     CMP #$000A
//   $80:CE92  D0 3E        BNE $CED2
//   $80:CE94  9C 7D 05     STZ $057D
//   $80:CE97  A9 02 00     LDA #$0002
//   $80:CE9A  8D 6B 05     STA $056B
//   $80:CE9D  A9 0A 00     LDA #$000A
//   $80:CEA0  22 F6 FA BF  JSL $BF:FAF6
//   $80:CEA4  A9 0B 00     LDA #$000B
//   $80:CEA7  22 3A FB BF  JSL $BF:FB3A
//   $80:CEAB  20 55 C9     JSR $C955
//   $80:CEAE  A2 0A 00     LDX #$000A
//   $80:CEB1  A9 00 00     LDA #$0000
//   $80:CEB4  3A           DEC A
//   $80:CEB5  D0 FD        BNE $CEB4
//   $80:CEB7  CA           DEX
//   $80:CEB8  D0 F7        BNE $CEB1
//   $80:CEBA  A9 01 00     LDA #$0001
//   $80:CEBD  8D 6F 05     STA $056F
//   $80:CEC0  A9 34 00     LDA #$0034
//   $80:CEC3  85 3E        STA $3E
//   $80:CEC5  85 40        STA $40
//   $80:CEC7  85 2E        STA $2E
//   $80:CEC9  8D 65 05     STA $0565
//   $80:CECC  9C 6B 05     STZ $056B
//   $80:CECF  4C 6F 80     JMP $806F
//   $80:CED2  A5 28        LDA $28
//   $80:CED4  C9 30 06     CMP #$0630
//   $80:CED7  F0 16        BEQ $CEEF
//   $80:CED9  AD 1A 05     LDA $051A
//   $80:CEDC  C9 0F 00     CMP #$000F
//   $80:CEDF  D0 14        BNE $CEF5
//   $80:CEE1  AD 04 05     LDA $0504
//   $80:CEE4  29 00 10     AND #$1000
//   $80:CEE7  F0 0C        BEQ $CEF5
//   $80:CEE9  A9 02 00     LDA #$0002
//   $80:CEEC  0C 69 05     TSB $0569
//   $80:CEEF  A9 82 00     LDA #$0082
//   $80:CEF2  8D 1B 05     STA $051B
//   $80:CEF5  AD 1A 05     LDA $051A
//   $80:CEF8  D0 1F        BNE $CF19
//   $80:CEFA  AD 69 05     LDA $0569
//   $80:CEFD  89 01 00     BIT #$0001
//   $80:CF00  D0 03        BNE $CF05
//   $80:CF02  4C 51 F3     JMP $F351
//   $80:CF05  89 02 00     BIT #$0002
//   $80:CF08  D0 03        BNE $CF0D
//   $80:CF0A  4C C5 D4     JMP $D4C5
//   $80:CF0D  9C 7D 05     STZ $057D
//   $80:CF10  A9 FF 00     LDA #$00FF
//   $80:CF13  8D 23 05     STA $0523
//   $80:CF16  4C 0E F7     JMP $F70E
//   $80:CF19  20 2D CF     JSR $CF2D
//   $80:CF1C  20 6F C9     JSR $C96F
//   $80:CF1F  20 94 CC     JSR $CC94
//   $80:CF22  80 06        BRA $CF2A
//
//   $80:CF2A  CB           WAI
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80CCB6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80CCB6_M0X0", 0x80CCB6);

    KIT_BLOCK(0x80CCB6, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x01FF);                                    // $80:CCB6  LDX #$01FF
    kit_txs(cpu);                                                        // $80:CCB9  TXS
    kit_wr16(cpu, kit_abs(cpu, 0x2102), 0);                              // $80:CCBA  STZ $2102
    kit_wr16(cpu, kit_abs(cpu, 0x4312), 0);                              // $80:CCBD  STZ $4312
    kit_lda16<kNoFlags>(cpu, 0x0140);                                    // $80:CCC0  LDA #$0140
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:CCC3  STA $4315
    kit_lda16(cpu, 0x2200);                                              // $80:CCC6  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:CCC9  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:CCCC  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                       // $80:CCCE  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                          // $80:CCD0  STA $4314
    kit_wr8(cpu, kit_abs(cpu, 0x2121), 0);                               // $80:CCD3  STZ $2121
    kit_lda8(cpu, 0x02);                                                 // $80:CCD6  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:CCD8  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:CCDB  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CCB6, 0x28))); // $80:CCDD  LDA $28
    kit_cmp16(cpu, 0x0400);                                              // $80:CCDF  CMP #$0400
    if (kit_branch(cpu, 0x80CCB6, !cpu->flag_z)) goto block_CD1C;        // $80:CCE2  BNE $CD1C

    KIT_BLOCK(0x80CCE4, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x001C);                                    // $80:CCE4  LDX #$001C

block_CCE7:
    KIT_BLOCK(0x80CCE7, kit_cycles(kW16, kW16, {0xBF, 0x9F, 0xCA, 0xCA, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC8F44)));  // $80:CCE7  LDA $BC:8F44,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0140), cpu->a);                    // $80:CCEB  STA $7F:0140,X
    kit_dex16<kNoFlags>(cpu);                                            // $80:CCEF  DEX
    kit_dex16(cpu);                                                      // $80:CCF0  DEX
    if (kit_branch(cpu, 0x80CCE7, !cpu->flag_n)) goto block_CCE7;        // $80:CCF1  BPL $CCE7

    KIT_BLOCK(0x80CCF3, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}));
    kit_sep(cpu, 0x20);                                                  // $80:CCF3  SEP #$20
    kit_lda8(cpu, 0xB1);                                                 // $80:CCF5  LDA #$B1
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                          // $80:CCF7  STA $2121
    kit_rep(cpu, 0x20);                                                  // $80:CCFA  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0140);                                    // $80:CCFC  LDA #$0140
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:CCFF  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $80:CD02  LDA #$001E
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:CD05  STA $4315
    kit_lda16(cpu, 0x2200);                                              // $80:CD08  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:CD0B  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:CD0E  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                       // $80:CD10  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                          // $80:CD12  STA $4314
    kit_lda8(cpu, 0x02);                                                 // $80:CD15  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:CD17  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:CD1A  REP #$20

block_CD1C:
    KIT_BLOCK(0x80CD1C, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x90}));
    kit_sep(cpu, 0x20);                                                  // $80:CD1C  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x0F);                                       // $80:CD1E  LDA #$0F
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:CD20  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                               // $80:CD23  STZ $2110
    kit_lda8(cpu, 0xFF);                                                 // $80:CD26  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:CD28  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                               // $80:CD2B  STZ $210E
    kit_rep(cpu, 0x20);                                                  // $80:CD2E  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD1C, 0x28))); // $80:CD30  LDA $28
    kit_cmp16<kFlagC>(cpu, 0x0600);                                      // $80:CD32  CMP #$0600
    if (kit_branch(cpu, 0x80CD1C, !cpu->flag_c)) goto block_CD52;        // $80:CD35  BCC $CD52

    KIT_BLOCK(0x80CD37, kit_cycles(kW16, kW16, {0x29, 0x0A, 0x18, 0x69, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x38, 0xE9, 0x8D, 0x9C, 0xC2}));
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $80:CD37  AND #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD3A  ASL A
    kit_clc(cpu);                                                        // $80:CD3B  CLC
    kit_adc16(cpu, 0x000F);                                              // $80:CD3C  ADC #$000F
    kit_sep(cpu, 0x20);                                                  // $80:CD3F  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:CD41  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                               // $80:CD44  STZ $2110
    kit_sec(cpu);                                                        // $80:CD47  SEC
    kit_sbc8(cpu, 0x10);                                                 // $80:CD48  SBC #$10
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:CD4A  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                               // $80:CD4D  STZ $210E
    kit_rep(cpu, 0x20);                                                  // $80:CD50  REP #$20

block_CD52:
    KIT_BLOCK(0x80CD52, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD52, 0x28))); // $80:CD52  LDA $28
    kit_sec(cpu);                                                        // $80:CD54  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0620);                             // $80:CD55  SBC #$0620
    if (kit_branch(cpu, 0x80CD52, cpu->flag_c)) goto block_CD5F;         // $80:CD58  BCS $CD5F

    KIT_BLOCK(0x80CD5A, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0C01);                                              // $80:CD5A  LDA #$0C01
    goto block_CD8B;                                                     // $80:CD5D  BRA $CD8B

block_CD5F:
    KIT_BLOCK(0x80CD5F, kit_cycles(kW16, kW16, {0x0A, 0xC9, 0x90}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD5F  ASL A
    kit_cmp16<kFlagC>(cpu, 0x001F);                                      // $80:CD60  CMP #$001F
    if (kit_branch(cpu, 0x80CD5F, !cpu->flag_c)) goto block_CD68;        // $80:CD63  BCC $CD68

    KIT_BLOCK(0x80CD65, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x001F);                                    // $80:CD65  LDA #$001F

block_CD68:
    KIT_BLOCK(0x80CD68, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x04, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x8F, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CD68, 0x4C), cpu->a);                // $80:CD68  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD6A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD6B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD6C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD6D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD6E  ASL A
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80CD68, 0x4C));             // $80:CD6F  TSB $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD71  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD72  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD73  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD74  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:CD75  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD68, 0x4C))); // $80:CD76  ORA $4C
    kit_wr16(cpu, kit_long(cpu, 0x7F0000), cpu->a);                      // $80:CD78  STA $7F:0000
    kit_lda16<kNoFlags>(cpu, 0x1300);                                    // $80:CD7C  LDA #$1300
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:CD7F  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x2002);                                    // $80:CD82  LDA #$2002
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                         // $80:CD85  STA $2130
    kit_lda16(cpu, 0x0401);                                              // $80:CD88  LDA #$0401

block_CD8B:
    KIT_BLOCK(0x80CD8B, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                         // $80:CD8B  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80CD8E);              // $80:CD8E  JSL $81:8CB0

    KIT_BLOCK(0x80CD92, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD92, 0x28))); // $80:CD92  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:CD94  LSR A
    kit_lsr_a16(cpu);                                                    // $80:CD95  LSR A
    kit_wr16(cpu, kit_abs(cpu, 0x0688), cpu->a);                         // $80:CD96  STA $0688
    kit_sep(cpu, 0x20);                                                  // $80:CD99  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:CD9B  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:CD9E  STA $2100
    kit_rep(cpu, 0x20);                                                  // $80:CDA1  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80CD92, 0x28));             // $80:CDA3  INC $28
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD92, 0x28))); // $80:CDA5  LDA $28
    kit_cmp16(cpu, 0x0001);                                              // $80:CDA7  CMP #$0001
    if (kit_branch(cpu, 0x80CD92, cpu->flag_z)) goto block_CDB8;         // $80:CDAA  BEQ $CDB8

    KIT_BLOCK(0x80CDAC, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xC9, 0x90}));
    kit_sec(cpu);                                                        // $80:CDAC  SEC
    kit_sbc16<kFlagV>(cpu, 0x03A0);                                      // $80:CDAD  SBC #$03A0
    kit_cmp16(cpu, 0x0040);                                              // $80:CDB0  CMP #$0040
    if (kit_branch(cpu, 0x80CDAC, !cpu->flag_c)) goto block_CDB8;        // $80:CDB3  BCC $CDB8

    KIT_BLOCK(0x80CDB5, kit_cycles(kW16, kW16, {0x4C}));
    goto block_CE43;                                                     // $80:CDB5  JMP $CE43

block_CDB8:
    KIT_BLOCK(0x80CDB8, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x29, 0x0A, 0x0A, 0x49, 0x85, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA2, 0xA0}));
    kit_sep(cpu, 0x20);                                                  // $80:CDB8  SEP #$20
    kit_and8<kNoFlags>(cpu, 0x3F);                                       // $80:CDBA  AND #$3F
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:CDBC  ASL A
    kit_asl_a8<kFlagC>(cpu);                                             // $80:CDBD  ASL A
    kit_eor8(cpu, 0xFF);                                                 // $80:CDBE  EOR #$FF
    kit_wr8(cpu, kit_dp_c(cpu, 0x80CDB8, 0x4E), cpu->a);                 // $80:CDC0  STA $4E
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $80:CDC2  STA $211B
    kit_wr8(cpu, kit_abs(cpu, 0x211B), 0);                               // $80:CDC5  STZ $211B
    kit_rep(cpu, 0x20);                                                  // $80:CDC8  REP #$20
    kit_pea(cpu, 0x80B9);                                                // $80:CDCA  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:CDCD  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:CDCE  LDX #$0000
    kit_ldy16(cpu, 0x0000);                                              // $80:CDD1  LDY #$0000

block_CDD4:
    KIT_BLOCK(0x80CDD4, kit_cycles(kW16, kW16, {0x64, 0xE2}) + kit_cycles(kW8, kW16, {0xE0, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CDD4, 0x4C), 0);                     // $80:CDD4  STZ $4C
    kit_sep(cpu, 0x20);                                                  // $80:CDD6  SEP #$20
    kit_cpx16<kFlagZ>(cpu, 0x0020);                                      // $80:CDD8  CPX #$0020
    if (kit_branch(cpu, 0x80CDD4, !cpu->flag_z)) goto block_CDE7;        // $80:CDDB  BNE $CDE7

    KIT_BLOCK(0x80CDDD, kit_cycles(kW8, kW16, {0xA5, 0x49, 0x8D, 0x9C}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80CDDD, 0x4E))); // $80:CDDD  LDA $4E
    kit_eor8<kNoFlags>(cpu, 0xFF);                                       // $80:CDDF  EOR #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $80:CDE1  STA $211B
    kit_wr8(cpu, kit_abs(cpu, 0x211B), 0);                               // $80:CDE4  STZ $211B

block_CDE7:
    KIT_BLOCK(0x80CDE7, kit_cycles(kW8, kW16, {0xB9, 0x29, 0x8D, 0xAD, 0xC9, 0x90}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80CDE7, 0xB5A3))); // $80:CDE7  LDA $B5A3,Y
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $80:CDEA  AND #$1F
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $80:CDEC  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));         // $80:CDEF  LDA $2135
    kit_cmp8<kFlagC>(cpu, 0x1F);                                         // $80:CDF2  CMP #$1F
    if (kit_branch(cpu, 0x80CDE7, !cpu->flag_c)) goto block_CDF8;        // $80:CDF4  BCC $CDF8

    KIT_BLOCK(0x80CDF6, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8<kNoFlags>(cpu, 0x1F);                                       // $80:CDF6  LDA #$1F

block_CDF8:
    KIT_BLOCK(0x80CDF8, kit_cycles(kW8, kW16, {0x85, 0xB9, 0x29, 0x8D, 0xAD, 0xC9, 0x90}));
    kit_wr8(cpu, kit_dp_c(cpu, 0x80CDF8, 0x4C), cpu->a);                 // $80:CDF8  STA $4C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80CDF8, 0xB5A4))); // $80:CDFA  LDA $B5A4,Y
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $80:CDFD  AND #$1F
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $80:CDFF  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));         // $80:CE02  LDA $2135
    kit_cmp8(cpu, 0x1F);                                                 // $80:CE05  CMP #$1F
    if (kit_branch(cpu, 0x80CDF8, !cpu->flag_c)) goto block_CE0B;        // $80:CE07  BCC $CE0B

    KIT_BLOCK(0x80CE09, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8(cpu, 0x1F);                                                 // $80:CE09  LDA #$1F

block_CE0B:
    KIT_BLOCK(0x80CE0B, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x04, 0xE2}) + kit_cycles(kW8, kW16, {0xB9, 0x29, 0x8D, 0xAD, 0xC9, 0x90}));
    kit_rep(cpu, 0x20);                                                  // $80:CE0B  REP #$20
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:CE0D  AND #$001F
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE10  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE11  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE12  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE13  ASL A
    kit_asl_a16<kFlagN | kFlagC>(cpu);                                   // $80:CE14  ASL A
    kit_tsb16(cpu, kit_dp_c(cpu, 0x80CE0B, 0x4C));                       // $80:CE15  TSB $4C
    kit_sep(cpu, 0x20);                                                  // $80:CE17  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80CE0B, 0xB5A5))); // $80:CE19  LDA $B5A5,Y
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $80:CE1C  AND #$1F
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $80:CE1E  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));         // $80:CE21  LDA $2135
    kit_cmp8(cpu, 0x1F);                                                 // $80:CE24  CMP #$1F
    if (kit_branch(cpu, 0x80CE0B, !cpu->flag_c)) goto block_CE2A;        // $80:CE26  BCC $CE2A

    KIT_BLOCK(0x80CE28, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8(cpu, 0x1F);                                                 // $80:CE28  LDA #$1F

block_CE2A:
    KIT_BLOCK(0x80CE2A, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x29, 0xEB, 0x0A, 0x0A, 0x05, 0x9F, 0xE8, 0xE8, 0xC8, 0xC8, 0xC8, 0xC0, 0xD0}));
    kit_rep(cpu, 0x20);                                                  // $80:CE2A  REP #$20
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:CE2C  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:CE2F  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE30  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE31  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CE2A, 0x4C))); // $80:CE32  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                    // $80:CE34  STA $7F:0000,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:CE38  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:CE39  INX
    kit_iny16<kNoFlags>(cpu);                                            // $80:CE3A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:CE3B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:CE3C  INY
    kit_cpy16(cpu, 0x01E0);                                              // $80:CE3D  CPY #$01E0
    if (kit_branch(cpu, 0x80CE2A, !cpu->flag_z)) goto block_CDD4;        // $80:CE40  BNE $CDD4

    KIT_BLOCK(0x80CE42, kit_cycles(kW16, kW16, {0xAB}));
    kit_plb<kNoFlags>(cpu);                                              // $80:CE42  PLB

block_CE43:
    KIT_BLOCK(0x80CE43, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CE43, 0x28))); // $80:CE43  LDA $28
    kit_cmp16<kFlagZ>(cpu, 0x0308);                                      // $80:CE45  CMP #$0308
    if (kit_branch(cpu, 0x80CE43, !cpu->flag_z)) goto block_CE50;        // $80:CE48  BNE $CE50

    KIT_BLOCK(0x80CE4A, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $80:CE4A  LDA #$0006
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), cpu->a);                         // $80:CE4D  STA $0D49

block_CE50:
    KIT_BLOCK(0x80CE50, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CE50, 0x28))); // $80:CE50  LDA $28
    kit_cmp16(cpu, 0x0330);                                              // $80:CE52  CMP #$0330
    if (kit_branch(cpu, 0x80CE50, !cpu->flag_z)) goto block_CE5D;        // $80:CE55  BNE $CE5D

    KIT_BLOCK(0x80CE57, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x000A);                                              // $80:CE57  LDA #$000A
    kit_wr16(cpu, kit_abs(cpu, 0x0D4B), cpu->a);                         // $80:CE5A  STA $0D4B

block_CE5D:
    KIT_BLOCK(0x80CE5D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C157, 0x80CE5D);                                 // $80:CE5D  JSR $C157

    KIT_BLOCK(0x80CE60, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AF77, 0x80CE60);                                 // $80:CE60  JSR $AF77

    KIT_BLOCK(0x80CE63, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));         // $80:CE63  LDA $056B
    if (kit_branch(cpu, 0x80CE63, !cpu->flag_z)) goto block_CED2;        // $80:CE66  BNE $CED2

    KIT_BLOCK(0x80CE68, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:CE68  LDA $0504
    if (kit_branch(cpu, 0x80CE68, cpu->flag_z)) goto block_CED2;         // $80:CE6B  BEQ $CED2

    KIT_BLOCK(0x80CE6D, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0x2D, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:CE6D  LDX $057D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CE6D, 0xF86E))); // $80:CE70  LDA $F86E,X
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:CE73  AND $0504
    if (kit_branch(cpu, 0x80CE6D, !cpu->flag_z)) goto block_CE86;        // $80:CE76  BNE $CE86

    KIT_BLOCK(0x80CE78, kit_cycles(kW16, kW16, {0x9C, 0xA2, 0xAD, 0x2D, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                              // $80:CE78  STZ $057D
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:CE7B  LDX #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0xF86E)));       // $80:CE7E  LDA $F86E
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:CE81  AND $0504
    if (kit_branch(cpu, 0x80CE78, cpu->flag_z)) goto block_CED2;         // $80:CE84  BEQ $CED2

block_CE86:
    KIT_BLOCK(0x80CE86, kit_cycles(kW16, kW16, {0xEE, 0xEE, 0xAD, 0xC9, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:CE86  INC $057D
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:CE89  INC $057D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:CE8C  LDA $057D
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                             // $80:CE8F  CMP #$000A
    if (kit_branch(cpu, 0x80CE86, !cpu->flag_z)) goto block_CED2;        // $80:CE92  BNE $CED2

    KIT_BLOCK(0x80CE94, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                              // $80:CE94  STZ $057D
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:CE97  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x056B), cpu->a);                         // $80:CE9A  STA $056B
    kit_lda16(cpu, 0x000A);                                              // $80:CE9D  LDA #$000A
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0x80CEA0);                      // $80:CEA0  JSL $BF:FAF6

    KIT_BLOCK(0x80CEA4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                                              // $80:CEA4  LDA #$000B
    KIT_JSL(lbl::CODE_BFFB3A, 0x80CEA7);                                 // $80:CEA7  JSL $BF:FB3A

    KIT_BLOCK(0x80CEAB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80CEAB);                                 // $80:CEAB  JSR $C955

    KIT_BLOCK(0x80CEAE, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x000A);                                    // $80:CEAE  LDX #$000A

block_CEB1:
    KIT_BLOCK(0x80CEB1, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:CEB1  LDA #$0000

block_CEB4:
    KIT_BLOCK(0x80CEB4, kit_cycles(kW16, kW16, {0x3A, 0xD0}));
    kit_dec_a16<kFlagZ>(cpu);                                            // $80:CEB4  DEC A
    if (kit_branch(cpu, 0x80CEB4, !cpu->flag_z)) goto block_CEB4;        // $80:CEB5  BNE $CEB4

    KIT_BLOCK(0x80CEB7, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16<kFlagZ>(cpu);                                              // $80:CEB7  DEX
    if (kit_branch(cpu, 0x80CEB7, !cpu->flag_z)) goto block_CEB1;        // $80:CEB8  BNE $CEB1

    KIT_BLOCK(0x80CEBA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x85, 0x85, 0x85, 0x8D, 0x9C, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:CEBA  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $80:CEBD  STA $056F
    kit_lda16(cpu, 0x0034);                                              // $80:CEC0  LDA #$0034
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CEBA, 0x3E), cpu->a);                // $80:CEC3  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CEBA, 0x40), cpu->a);                // $80:CEC5  STA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CEBA, 0x2E), cpu->a);                // $80:CEC7  STA $2E
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $80:CEC9  STA $0565
    kit_wr16(cpu, kit_abs(cpu, 0x056B), 0);                              // $80:CECC  STZ $056B
    KIT_JMP(lbl::CODE_80806F, 0x80CECF);                                 // $80:CECF  JMP $806F

block_CED2:
    KIT_BLOCK(0x80CED2, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CED2, 0x28))); // $80:CED2  LDA $28
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0630);                             // $80:CED4  CMP #$0630
    if (kit_branch(cpu, 0x80CED2, cpu->flag_z)) goto block_CEEF;         // $80:CED7  BEQ $CEEF

    KIT_BLOCK(0x80CED9, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:CED9  LDA $051A
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000F);                             // $80:CEDC  CMP #$000F
    if (kit_branch(cpu, 0x80CED9, !cpu->flag_z)) goto block_CEF5;        // $80:CEDF  BNE $CEF5

    KIT_BLOCK(0x80CEE1, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $80:CEE1  LDA $0504
    kit_and16<kFlagZ>(cpu, 0x1000);                                      // $80:CEE4  AND #$1000
    if (kit_branch(cpu, 0x80CEE1, cpu->flag_z)) goto block_CEF5;         // $80:CEE7  BEQ $CEF5

    KIT_BLOCK(0x80CEE9, kit_cycles(kW16, kW16, {0xA9, 0x0C}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:CEE9  LDA #$0002
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x0569));                      // $80:CEEC  TSB $0569

block_CEEF:
    KIT_BLOCK(0x80CEEF, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0082);                                    // $80:CEEF  LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:CEF2  STA $051B

block_CEF5:
    KIT_BLOCK(0x80CEF5, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));                 // $80:CEF5  LDA $051A
    if (kit_branch(cpu, 0x80CEF5, !cpu->flag_z)) goto block_CF19;        // $80:CEF8  BNE $CF19

    KIT_BLOCK(0x80CEFA, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0569)));         // $80:CEFA  LDA $0569
    kit_bit_imm16(cpu, 0x0001);                                          // $80:CEFD  BIT #$0001
    if (kit_branch(cpu, 0x80CEFA, !cpu->flag_z)) goto block_CF05;        // $80:CF00  BNE $CF05

    KIT_BLOCK(0x80CF02, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80F351, 0x80CF02);                                 // $80:CF02  JMP $F351

block_CF05:
    KIT_BLOCK(0x80CF05, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0002);                                          // $80:CF05  BIT #$0002
    if (kit_branch(cpu, 0x80CF05, !cpu->flag_z)) goto block_CF0D;        // $80:CF08  BNE $CF0D

    KIT_BLOCK(0x80CF0A, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80D4C5, 0x80CF0A);                                 // $80:CF0A  JMP $D4C5

block_CF0D:
    KIT_BLOCK(0x80CF0D, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0x4C}));
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                              // $80:CF0D  STZ $057D
    kit_lda16(cpu, 0x00FF);                                              // $80:CF10  LDA #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x0523), cpu->a);                         // $80:CF13  STA $0523
    KIT_JMP(lbl::CODE_80F70E, 0x80CF16);                                 // $80:CF16  JMP $F70E

block_CF19:
    KIT_BLOCK(0x80CF19, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80CF2D, 0x80CF19);                                 // $80:CF19  JSR $CF2D

    KIT_BLOCK(0x80CF1C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C96F, 0x80CF1C);                                 // $80:CF1C  JSR $C96F

    KIT_BLOCK(0x80CF1F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80CC94, 0x80CF1F);                                 // $80:CF1F  JSR $CC94

    KIT_BLOCK(0x80CF22, kit_cycles(kW16, kW16, {0x80}));
    goto block_CF2A;                                                     // $80:CF22  BRA $CF2A

block_CF2A:
    KIT_BLOCK(0x80CF2A, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x80CF2B);                                                   // $80:CF2A  WAI
}
