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
// into which the frame's end runs. The exit to CODE_80F351 is stated
// at $80:CF0A and the path of both exit bits at $80:CF15, eight bytes after
// the steps' plainest forms put them: the A1B1 write of each palette DMA
// set-up (steps 2 and 3) has a SEP #$20 and REP #$20 of its own, apart from
// the writes that start the transfer. Which bytes the stated addresses
// lengthen is a guess: the steps do not say, and the cartridge check
// settles it.
// free bytes: $80:CCBA-$CF29 the steps' instructions in their order, each 8-bit register write between SEP #$20 and REP #$20 (shortest)
// free bytes: $80:CCD3-$CCD6 $80:CD19-$CD1C REP #$20, SEP #$20 after the A1B1 write, before the transfer's start:
//     the eight bytes the stated exit addresses need (stated)
//
// stated at: $80:CF0A JMP CODE_80F351
// stated at: $80:CF15 block
// stated at: $80:CF2A WAI
//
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
//   $80:CCD3  C2 20        REP #$20
//   $80:CCD5  E2 20        SEP #$20
//   $80:CCD7  9C 21 21     STZ $2121
//   $80:CCDA  A9 02        LDA #$02
//   $80:CCDC  8D 0B 42     STA $420B
//   $80:CCDF  C2 20        REP #$20
//   $80:CCE1  A5 28        LDA $28
//   $80:CCE3  C9 00 04     CMP #$0400
//   $80:CCE6  D0 3C        BNE $CD24
//   $80:CCE8  A2 1C 00     LDX #$001C
//   $80:CCEB  BF 44 8F BC  LDA $BC:8F44,X
//   $80:CCEF  9F 40 01 7F  STA $7F:0140,X
//   $80:CCF3  CA           DEX
//   $80:CCF4  CA           DEX
//   $80:CCF5  10 F4        BPL $CCEB
//   $80:CCF7  E2 20        SEP #$20
//   $80:CCF9  A9 B1        LDA #$B1
//   $80:CCFB  8D 21 21     STA $2121
//   $80:CCFE  C2 20        REP #$20
//   $80:CD00  A9 40 01     LDA #$0140
//   $80:CD03  8D 12 43     STA $4312
//   $80:CD06  A9 1E 00     LDA #$001E
//   $80:CD09  8D 15 43     STA $4315
//   $80:CD0C  A9 00 22     LDA #$2200
//   $80:CD0F  8D 10 43     STA $4310
//   $80:CD12  E2 20        SEP #$20
//   $80:CD14  A9 7F        LDA #$7F
//   $80:CD16  8D 14 43     STA $4314
//   $80:CD19  C2 20        REP #$20
//   $80:CD1B  E2 20        SEP #$20
//   $80:CD1D  A9 02        LDA #$02
//   $80:CD1F  8D 0B 42     STA $420B
//   $80:CD22  C2 20        REP #$20
//   $80:CD24  E2 20        SEP #$20
//   $80:CD26  A9 0F        LDA #$0F
//   $80:CD28  8D 10 21     STA $2110
//   $80:CD2B  9C 10 21     STZ $2110
//   $80:CD2E  A9 FF        LDA #$FF
//   $80:CD30  8D 0E 21     STA $210E
//   $80:CD33  9C 0E 21     STZ $210E
//   $80:CD36  C2 20        REP #$20
//   $80:CD38  A5 28        LDA $28
//   $80:CD3A  C9 00 06     CMP #$0600
//   $80:CD3D  90 1B        BCC $CD5A
//   $80:CD3F  29 01 00     AND #$0001
//   $80:CD42  0A           ASL A
//   $80:CD43  18           CLC
//   $80:CD44  69 0F 00     ADC #$000F
//   $80:CD47  E2 20        SEP #$20
//   $80:CD49  8D 10 21     STA $2110
//   $80:CD4C  9C 10 21     STZ $2110
//   $80:CD4F  38           SEC
//   $80:CD50  E9 10        SBC #$10
//   $80:CD52  8D 0E 21     STA $210E
//   $80:CD55  9C 0E 21     STZ $210E
//   $80:CD58  C2 20        REP #$20
//   $80:CD5A  A5 28        LDA $28
//   $80:CD5C  38           SEC
//   $80:CD5D  E9 20 06     SBC #$0620
//   $80:CD60  B0 05        BCS $CD67
//   $80:CD62  A9 01 0C     LDA #$0C01
//   $80:CD65  80 2C        BRA $CD93
//   $80:CD67  0A           ASL A
//   $80:CD68  C9 1F 00     CMP #$001F
//   $80:CD6B  90 03        BCC $CD70
//   $80:CD6D  A9 1F 00     LDA #$001F
//   $80:CD70  85 4C        STA $4C
//   $80:CD72  0A           ASL A
//   $80:CD73  0A           ASL A
//   $80:CD74  0A           ASL A
//   $80:CD75  0A           ASL A
//   $80:CD76  0A           ASL A
//   $80:CD77  04 4C        TSB $4C
//   $80:CD79  0A           ASL A
//   $80:CD7A  0A           ASL A
//   $80:CD7B  0A           ASL A
//   $80:CD7C  0A           ASL A
//   $80:CD7D  0A           ASL A
//   $80:CD7E  05 4C        ORA $4C
//   $80:CD80  8F 00 00 7F  STA $7F:0000
//   $80:CD84  A9 00 13     LDA #$1300
//   $80:CD87  8D 2C 21     STA $212C
//   $80:CD8A  A9 02 20     LDA #$2002
//   $80:CD8D  8D 30 21     STA $2130
//   $80:CD90  A9 01 04     LDA #$0401
//   $80:CD93  8D 0B 42     STA $420B
//   $80:CD96  22 B0 8C 81  JSL $81:8CB0
//   $80:CD9A  A5 28        LDA $28
//   $80:CD9C  4A           LSR A
//   $80:CD9D  4A           LSR A
//   $80:CD9E  8D 88 06     STA $0688
//   $80:CDA1  E2 20        SEP #$20
//   $80:CDA3  AD 1A 05     LDA $051A
//   $80:CDA6  8D 00 21     STA $2100
//   $80:CDA9  C2 20        REP #$20
//   $80:CDAB  E6 28        INC $28
//   $80:CDAD  A5 28        LDA $28
//   $80:CDAF  C9 01 00     CMP #$0001
//   $80:CDB2  F0 0C        BEQ $CDC0
//   $80:CDB4  38           SEC
//   $80:CDB5  E9 A0 03     SBC #$03A0
//   $80:CDB8  C9 40 00     CMP #$0040
//   $80:CDBB  90 03        BCC $CDC0
//   $80:CDBD  4C 4B CE     JMP $CE4B
//   $80:CDC0  E2 20        SEP #$20
//   $80:CDC2  29 3F        AND #$3F
//   $80:CDC4  0A           ASL A
//   $80:CDC5  0A           ASL A
//   $80:CDC6  49 FF        EOR #$FF
//   $80:CDC8  85 4E        STA $4E
//   $80:CDCA  8D 1B 21     STA $211B
//   $80:CDCD  9C 1B 21     STZ $211B
//   $80:CDD0  C2 20        REP #$20
//   $80:CDD2  F4 B9 80     PEA $80B9
//   $80:CDD5  AB           PLB
//   $80:CDD6  A2 00 00     LDX #$0000
//   $80:CDD9  A0 00 00     LDY #$0000
//   $80:CDDC  64 4C        STZ $4C
//   $80:CDDE  E2 20        SEP #$20
//   $80:CDE0  E0 20 00     CPX #$0020
//   $80:CDE3  D0 0A        BNE $CDEF
//   $80:CDE5  A5 4E        LDA $4E
//   $80:CDE7  49 FF        EOR #$FF
//   $80:CDE9  8D 1B 21     STA $211B
//   $80:CDEC  9C 1B 21     STZ $211B
//   $80:CDEF  B9 A3 B5     LDA $B5A3,Y
//   $80:CDF2  29 1F        AND #$1F
//   $80:CDF4  8D 1C 21     STA $211C
//   $80:CDF7  AD 35 21     LDA $2135
//   $80:CDFA  C9 1F        CMP #$1F
//   $80:CDFC  90 02        BCC $CE00
//   $80:CDFE  A9 1F        LDA #$1F
//   $80:CE00  85 4C        STA $4C
//   $80:CE02  B9 A4 B5     LDA $B5A4,Y
//   $80:CE05  29 1F        AND #$1F
//   $80:CE07  8D 1C 21     STA $211C
//   $80:CE0A  AD 35 21     LDA $2135
//   $80:CE0D  C9 1F        CMP #$1F
//   $80:CE0F  90 02        BCC $CE13
//   $80:CE11  A9 1F        LDA #$1F
//   $80:CE13  C2 20        REP #$20
//   $80:CE15  29 1F 00     AND #$001F
//   $80:CE18  0A           ASL A
//   $80:CE19  0A           ASL A
//   $80:CE1A  0A           ASL A
//   $80:CE1B  0A           ASL A
//   $80:CE1C  0A           ASL A
//   $80:CE1D  04 4C        TSB $4C
//   $80:CE1F  E2 20        SEP #$20
//   $80:CE21  B9 A5 B5     LDA $B5A5,Y
//   $80:CE24  29 1F        AND #$1F
//   $80:CE26  8D 1C 21     STA $211C
//   $80:CE29  AD 35 21     LDA $2135
//   $80:CE2C  C9 1F        CMP #$1F
//   $80:CE2E  90 02        BCC $CE32
//   $80:CE30  A9 1F        LDA #$1F
//   $80:CE32  C2 20        REP #$20
//   $80:CE34  29 1F 00     AND #$001F
//   $80:CE37  EB           XBA
//   $80:CE38  0A           ASL A
//   $80:CE39  0A           ASL A
//   $80:CE3A  05 4C        ORA $4C
//   $80:CE3C  9F 00 00 7F  STA $7F:0000,X
//   $80:CE40  E8           INX
//   $80:CE41  E8           INX
//   $80:CE42  C8           INY
//   $80:CE43  C8           INY
//   $80:CE44  C8           INY
//   $80:CE45  C0 E0 01     CPY #$01E0
//   $80:CE48  D0 92        BNE $CDDC
//   $80:CE4A  AB           PLB
//   $80:CE4B  A5 28        LDA $28
//   $80:CE4D  C9 08 03     CMP #$0308
//   $80:CE50  D0 06        BNE $CE58
//   $80:CE52  A9 06 00     LDA #$0006
//   $80:CE55  8D 49 0D     STA $0D49
//   $80:CE58  A5 28        LDA $28
//   $80:CE5A  C9 30 03     CMP #$0330
//   $80:CE5D  D0 06        BNE $CE65
//   $80:CE5F  A9 0A 00     LDA #$000A
//   $80:CE62  8D 4B 0D     STA $0D4B
//   $80:CE65  20 57 C1     JSR $C157
//   $80:CE68  20 77 AF     JSR $AF77
//   $80:CE6B  AD 6B 05     LDA $056B
//   $80:CE6E  D0 6A        BNE $CEDA
//   $80:CE70  AD 04 05     LDA $0504
//   $80:CE73  F0 65        BEQ $CEDA
//   $80:CE75  AE 7D 05     LDX $057D
//   $80:CE78  BD 6E F8     LDA $F86E,X
//   $80:CE7B  2D 04 05     AND $0504
//   $80:CE7E  D0 0E        BNE $CE8E
//   $80:CE80  9C 7D 05     STZ $057D
//   $80:CE83  A2 00 00     LDX #$0000
//   $80:CE86  AD 6E F8     LDA $F86E
//   $80:CE89  2D 04 05     AND $0504
//   $80:CE8C  F0 4C        BEQ $CEDA
//   $80:CE8E  EE 7D 05     INC $057D
//   $80:CE91  EE 7D 05     INC $057D
//   $80:CE94  AD 7D 05     LDA $057D
//   $80:CE97  C9 0A 00     CMP #$000A
//   $80:CE9A  D0 3E        BNE $CEDA
//   $80:CE9C  9C 7D 05     STZ $057D
//   $80:CE9F  A9 02 00     LDA #$0002
//   $80:CEA2  8D 6B 05     STA $056B
//   $80:CEA5  A9 0A 00     LDA #$000A
//   $80:CEA8  22 F6 FA BF  JSL $BF:FAF6
//   $80:CEAC  A9 0B 00     LDA #$000B
//   $80:CEAF  22 3A FB BF  JSL $BF:FB3A
//   $80:CEB3  20 55 C9     JSR $C955
//   $80:CEB6  A2 0A 00     LDX #$000A
//   $80:CEB9  A9 00 00     LDA #$0000
//   $80:CEBC  3A           DEC A
//   $80:CEBD  D0 FD        BNE $CEBC
//   $80:CEBF  CA           DEX
//   $80:CEC0  D0 F7        BNE $CEB9
//   $80:CEC2  A9 01 00     LDA #$0001
//   $80:CEC5  8D 6F 05     STA $056F
//   $80:CEC8  A9 34 00     LDA #$0034
//   $80:CECB  85 3E        STA $3E
//   $80:CECD  85 40        STA $40
//   $80:CECF  85 2E        STA $2E
//   $80:CED1  8D 65 05     STA $0565
//   $80:CED4  9C 6B 05     STZ $056B
//   $80:CED7  4C 6F 80     JMP $806F
//   $80:CEDA  A5 28        LDA $28
//   $80:CEDC  C9 30 06     CMP #$0630
//   $80:CEDF  F0 16        BEQ $CEF7
//   $80:CEE1  AD 1A 05     LDA $051A
//   $80:CEE4  C9 0F 00     CMP #$000F
//   $80:CEE7  D0 14        BNE $CEFD
//   $80:CEE9  AD 04 05     LDA $0504
//   $80:CEEC  29 00 10     AND #$1000
//   $80:CEEF  F0 0C        BEQ $CEFD
//   $80:CEF1  A9 02 00     LDA #$0002
//   $80:CEF4  0C 69 05     TSB $0569
//   $80:CEF7  A9 82 00     LDA #$0082
//   $80:CEFA  8D 1B 05     STA $051B
//   $80:CEFD  AD 1A 05     LDA $051A
//   $80:CF00  D0 1F        BNE $CF21
//   $80:CF02  AD 69 05     LDA $0569
//   $80:CF05  89 01 00     BIT #$0001
//   $80:CF08  D0 03        BNE $CF0D
//   $80:CF0A  4C 51 F3     JMP $F351
//   $80:CF0D  89 02 00     BIT #$0002
//   $80:CF10  D0 03        BNE $CF15
//   $80:CF12  4C C5 D4     JMP $D4C5
//   $80:CF15  9C 7D 05     STZ $057D
//   $80:CF18  A9 FF 00     LDA #$00FF
//   $80:CF1B  8D 23 05     STA $0523
//   $80:CF1E  4C 0E F7     JMP $F70E
//   $80:CF21  20 2D CF     JSR $CF2D
//   $80:CF24  20 6F C9     JSR $C96F
//   $80:CF27  20 94 CC     JSR $CC94
//   $80:CF2A  CB           WAI
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80CCB6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80CCB6_M0X0", 0x80CCB6);

    KIT_BLOCK(0x80CCB6, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0x9C, 0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x01FF);                                    // $80:CCB6  LDX #$01FF
    kit_txs(cpu);                                                        // $80:CCB9  TXS
    kit_wr16(cpu, kit_abs(cpu, 0x2102), 0);                              // $80:CCBA  STZ $2102
    kit_wr16(cpu, kit_abs(cpu, 0x4312), 0);                              // $80:CCBD  STZ $4312
    kit_lda16<kNoFlags>(cpu, 0x0140);                                    // $80:CCC0  LDA #$0140
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:CCC3  STA $4315
    kit_lda16(cpu, 0x2200);                                              // $80:CCC6  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:CCC9  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:CCCC  SEP #$20
    kit_lda8(cpu, 0x7F);                                                 // $80:CCCE  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                          // $80:CCD0  STA $4314
    kit_rep(cpu, 0x20);                                                  // $80:CCD3  REP #$20
    kit_sep(cpu, 0x20);                                                  // $80:CCD5  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2121), 0);                               // $80:CCD7  STZ $2121
    kit_lda8(cpu, 0x02);                                                 // $80:CCDA  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:CCDC  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:CCDF  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CCB6, 0x28))); // $80:CCE1  LDA $28
    kit_cmp16(cpu, 0x0400);                                              // $80:CCE3  CMP #$0400
    if (kit_branch(cpu, 0x80CCB6, !cpu->flag_z)) goto block_CD24;        // $80:CCE6  BNE $CD24

    KIT_BLOCK(0x80CCE8, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x001C);                                    // $80:CCE8  LDX #$001C

block_CCEB:
    KIT_BLOCK(0x80CCEB, kit_cycles(kW16, kW16, {0xBF, 0x9F, 0xCA, 0xCA, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC8F44)));  // $80:CCEB  LDA $BC:8F44,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0140), cpu->a);                    // $80:CCEF  STA $7F:0140,X
    kit_dex16<kNoFlags>(cpu);                                            // $80:CCF3  DEX
    kit_dex16(cpu);                                                      // $80:CCF4  DEX
    if (kit_branch(cpu, 0x80CCEB, !cpu->flag_n)) goto block_CCEB;        // $80:CCF5  BPL $CCEB

    KIT_BLOCK(0x80CCF7, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}));
    kit_sep(cpu, 0x20);                                                  // $80:CCF7  SEP #$20
    kit_lda8(cpu, 0xB1);                                                 // $80:CCF9  LDA #$B1
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                          // $80:CCFB  STA $2121
    kit_rep(cpu, 0x20);                                                  // $80:CCFE  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0140);                                    // $80:CD00  LDA #$0140
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->a);                         // $80:CD03  STA $4312
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $80:CD06  LDA #$001E
    kit_wr16(cpu, kit_abs(cpu, 0x4315), cpu->a);                         // $80:CD09  STA $4315
    kit_lda16(cpu, 0x2200);                                              // $80:CD0C  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->a);                         // $80:CD0F  STA $4310
    kit_sep(cpu, 0x20);                                                  // $80:CD12  SEP #$20
    kit_lda8(cpu, 0x7F);                                                 // $80:CD14  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4314), cpu->a);                          // $80:CD16  STA $4314
    kit_rep(cpu, 0x20);                                                  // $80:CD19  REP #$20
    kit_sep(cpu, 0x20);                                                  // $80:CD1B  SEP #$20
    kit_lda8(cpu, 0x02);                                                 // $80:CD1D  LDA #$02
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:CD1F  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:CD22  REP #$20

block_CD24:
    KIT_BLOCK(0x80CD24, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x90}));
    kit_sep(cpu, 0x20);                                                  // $80:CD24  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x0F);                                       // $80:CD26  LDA #$0F
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:CD28  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                               // $80:CD2B  STZ $2110
    kit_lda8(cpu, 0xFF);                                                 // $80:CD2E  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:CD30  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                               // $80:CD33  STZ $210E
    kit_rep(cpu, 0x20);                                                  // $80:CD36  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD24, 0x28))); // $80:CD38  LDA $28
    kit_cmp16<kFlagC>(cpu, 0x0600);                                      // $80:CD3A  CMP #$0600
    if (kit_branch(cpu, 0x80CD24, !cpu->flag_c)) goto block_CD5A;        // $80:CD3D  BCC $CD5A

    KIT_BLOCK(0x80CD3F, kit_cycles(kW16, kW16, {0x29, 0x0A, 0x18, 0x69, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x9C, 0x38, 0xE9, 0x8D, 0x9C, 0xC2}));
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $80:CD3F  AND #$0001
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD42  ASL A
    kit_clc(cpu);                                                        // $80:CD43  CLC
    kit_adc16(cpu, 0x000F);                                              // $80:CD44  ADC #$000F
    kit_sep(cpu, 0x20);                                                  // $80:CD47  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                          // $80:CD49  STA $2110
    kit_wr8(cpu, kit_abs(cpu, 0x2110), 0);                               // $80:CD4C  STZ $2110
    kit_sec(cpu);                                                        // $80:CD4F  SEC
    kit_sbc8(cpu, 0x10);                                                 // $80:CD50  SBC #$10
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:CD52  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                               // $80:CD55  STZ $210E
    kit_rep(cpu, 0x20);                                                  // $80:CD58  REP #$20

block_CD5A:
    KIT_BLOCK(0x80CD5A, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD5A, 0x28))); // $80:CD5A  LDA $28
    kit_sec(cpu);                                                        // $80:CD5C  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0620);                             // $80:CD5D  SBC #$0620
    if (kit_branch(cpu, 0x80CD5A, cpu->flag_c)) goto block_CD67;         // $80:CD60  BCS $CD67

    KIT_BLOCK(0x80CD62, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0C01);                                              // $80:CD62  LDA #$0C01
    goto block_CD93;                                                     // $80:CD65  BRA $CD93

block_CD67:
    KIT_BLOCK(0x80CD67, kit_cycles(kW16, kW16, {0x0A, 0xC9, 0x90}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD67  ASL A
    kit_cmp16<kFlagC>(cpu, 0x001F);                                      // $80:CD68  CMP #$001F
    if (kit_branch(cpu, 0x80CD67, !cpu->flag_c)) goto block_CD70;        // $80:CD6B  BCC $CD70

    KIT_BLOCK(0x80CD6D, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x001F);                                    // $80:CD6D  LDA #$001F

block_CD70:
    KIT_BLOCK(0x80CD70, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x04, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x8F, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CD70, 0x4C), cpu->a);                // $80:CD70  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD72  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD73  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD74  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD75  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD76  ASL A
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80CD70, 0x4C));             // $80:CD77  TSB $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD79  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD7A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD7B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CD7C  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:CD7D  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD70, 0x4C))); // $80:CD7E  ORA $4C
    kit_wr16(cpu, kit_long(cpu, 0x7F0000), cpu->a);                      // $80:CD80  STA $7F:0000
    kit_lda16<kNoFlags>(cpu, 0x1300);                                    // $80:CD84  LDA #$1300
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:CD87  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x2002);                                    // $80:CD8A  LDA #$2002
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                         // $80:CD8D  STA $2130
    kit_lda16(cpu, 0x0401);                                              // $80:CD90  LDA #$0401

block_CD93:
    KIT_BLOCK(0x80CD93, kit_cycles(kW16, kW16, {0x8D, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                         // $80:CD93  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80CD96);              // $80:CD96  JSL $81:8CB0

    KIT_BLOCK(0x80CD9A, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD9A, 0x28))); // $80:CD9A  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:CD9C  LSR A
    kit_lsr_a16(cpu);                                                    // $80:CD9D  LSR A
    kit_wr16(cpu, kit_abs(cpu, 0x0688), cpu->a);                         // $80:CD9E  STA $0688
    kit_sep(cpu, 0x20);                                                  // $80:CDA1  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:CDA3  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:CDA6  STA $2100
    kit_rep(cpu, 0x20);                                                  // $80:CDA9  REP #$20
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80CD9A, 0x28));             // $80:CDAB  INC $28
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CD9A, 0x28))); // $80:CDAD  LDA $28
    kit_cmp16(cpu, 0x0001);                                              // $80:CDAF  CMP #$0001
    if (kit_branch(cpu, 0x80CD9A, cpu->flag_z)) goto block_CDC0;         // $80:CDB2  BEQ $CDC0

    KIT_BLOCK(0x80CDB4, kit_cycles(kW16, kW16, {0x38, 0xE9, 0xC9, 0x90}));
    kit_sec(cpu);                                                        // $80:CDB4  SEC
    kit_sbc16<kFlagV>(cpu, 0x03A0);                                      // $80:CDB5  SBC #$03A0
    kit_cmp16(cpu, 0x0040);                                              // $80:CDB8  CMP #$0040
    if (kit_branch(cpu, 0x80CDB4, !cpu->flag_c)) goto block_CDC0;        // $80:CDBB  BCC $CDC0

    KIT_BLOCK(0x80CDBD, kit_cycles(kW16, kW16, {0x4C}));
    goto block_CE4B;                                                     // $80:CDBD  JMP $CE4B

block_CDC0:
    KIT_BLOCK(0x80CDC0, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x29, 0x0A, 0x0A, 0x49, 0x85, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA2, 0xA0}));
    kit_sep(cpu, 0x20);                                                  // $80:CDC0  SEP #$20
    kit_and8<kNoFlags>(cpu, 0x3F);                                       // $80:CDC2  AND #$3F
    kit_asl_a8<kNoFlags>(cpu);                                           // $80:CDC4  ASL A
    kit_asl_a8<kFlagC>(cpu);                                             // $80:CDC5  ASL A
    kit_eor8(cpu, 0xFF);                                                 // $80:CDC6  EOR #$FF
    kit_wr8(cpu, kit_dp_c(cpu, 0x80CDC0, 0x4E), cpu->a);                 // $80:CDC8  STA $4E
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $80:CDCA  STA $211B
    kit_wr8(cpu, kit_abs(cpu, 0x211B), 0);                               // $80:CDCD  STZ $211B
    kit_rep(cpu, 0x20);                                                  // $80:CDD0  REP #$20
    kit_pea(cpu, 0x80B9);                                                // $80:CDD2  PEA $80B9
    kit_plb<kNoFlags>(cpu);                                              // $80:CDD5  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:CDD6  LDX #$0000
    kit_ldy16(cpu, 0x0000);                                              // $80:CDD9  LDY #$0000

block_CDDC:
    KIT_BLOCK(0x80CDDC, kit_cycles(kW16, kW16, {0x64, 0xE2}) + kit_cycles(kW8, kW16, {0xE0, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CDDC, 0x4C), 0);                     // $80:CDDC  STZ $4C
    kit_sep(cpu, 0x20);                                                  // $80:CDDE  SEP #$20
    kit_cpx16<kFlagZ>(cpu, 0x0020);                                      // $80:CDE0  CPX #$0020
    if (kit_branch(cpu, 0x80CDDC, !cpu->flag_z)) goto block_CDEF;        // $80:CDE3  BNE $CDEF

    KIT_BLOCK(0x80CDE5, kit_cycles(kW8, kW16, {0xA5, 0x49, 0x8D, 0x9C}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x80CDE5, 0x4E))); // $80:CDE5  LDA $4E
    kit_eor8<kNoFlags>(cpu, 0xFF);                                       // $80:CDE7  EOR #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $80:CDE9  STA $211B
    kit_wr8(cpu, kit_abs(cpu, 0x211B), 0);                               // $80:CDEC  STZ $211B

block_CDEF:
    KIT_BLOCK(0x80CDEF, kit_cycles(kW8, kW16, {0xB9, 0x29, 0x8D, 0xAD, 0xC9, 0x90}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80CDEF, 0xB5A3))); // $80:CDEF  LDA $B5A3,Y
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $80:CDF2  AND #$1F
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $80:CDF4  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));         // $80:CDF7  LDA $2135
    kit_cmp8<kFlagC>(cpu, 0x1F);                                         // $80:CDFA  CMP #$1F
    if (kit_branch(cpu, 0x80CDEF, !cpu->flag_c)) goto block_CE00;        // $80:CDFC  BCC $CE00

    KIT_BLOCK(0x80CDFE, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8<kNoFlags>(cpu, 0x1F);                                       // $80:CDFE  LDA #$1F

block_CE00:
    KIT_BLOCK(0x80CE00, kit_cycles(kW8, kW16, {0x85, 0xB9, 0x29, 0x8D, 0xAD, 0xC9, 0x90}));
    kit_wr8(cpu, kit_dp_c(cpu, 0x80CE00, 0x4C), cpu->a);                 // $80:CE00  STA $4C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80CE00, 0xB5A4))); // $80:CE02  LDA $B5A4,Y
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $80:CE05  AND #$1F
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $80:CE07  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));         // $80:CE0A  LDA $2135
    kit_cmp8(cpu, 0x1F);                                                 // $80:CE0D  CMP #$1F
    if (kit_branch(cpu, 0x80CE00, !cpu->flag_c)) goto block_CE13;        // $80:CE0F  BCC $CE13

    KIT_BLOCK(0x80CE11, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8(cpu, 0x1F);                                                 // $80:CE11  LDA #$1F

block_CE13:
    KIT_BLOCK(0x80CE13, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x04, 0xE2}) + kit_cycles(kW8, kW16, {0xB9, 0x29, 0x8D, 0xAD, 0xC9, 0x90}));
    kit_rep(cpu, 0x20);                                                  // $80:CE13  REP #$20
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:CE15  AND #$001F
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE18  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE19  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE1A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE1B  ASL A
    kit_asl_a16<kFlagN | kFlagC>(cpu);                                   // $80:CE1C  ASL A
    kit_tsb16(cpu, kit_dp_c(cpu, 0x80CE13, 0x4C));                       // $80:CE1D  TSB $4C
    kit_sep(cpu, 0x20);                                                  // $80:CE1F  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0x80CE13, 0xB5A5))); // $80:CE21  LDA $B5A5,Y
    kit_and8<kNoFlags>(cpu, 0x1F);                                       // $80:CE24  AND #$1F
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $80:CE26  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135)));         // $80:CE29  LDA $2135
    kit_cmp8(cpu, 0x1F);                                                 // $80:CE2C  CMP #$1F
    if (kit_branch(cpu, 0x80CE13, !cpu->flag_c)) goto block_CE32;        // $80:CE2E  BCC $CE32

    KIT_BLOCK(0x80CE30, kit_cycles(kW8, kW16, {0xA9}));
    kit_lda8(cpu, 0x1F);                                                 // $80:CE30  LDA #$1F

block_CE32:
    KIT_BLOCK(0x80CE32, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x29, 0xEB, 0x0A, 0x0A, 0x05, 0x9F, 0xE8, 0xE8, 0xC8, 0xC8, 0xC8, 0xC0, 0xD0}));
    kit_rep(cpu, 0x20);                                                  // $80:CE32  REP #$20
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:CE34  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:CE37  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE38  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CE39  ASL A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CE32, 0x4C))); // $80:CE3A  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                    // $80:CE3C  STA $7F:0000,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:CE40  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:CE41  INX
    kit_iny16<kNoFlags>(cpu);                                            // $80:CE42  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:CE43  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:CE44  INY
    kit_cpy16(cpu, 0x01E0);                                              // $80:CE45  CPY #$01E0
    if (kit_branch(cpu, 0x80CE32, !cpu->flag_z)) goto block_CDDC;        // $80:CE48  BNE $CDDC

    KIT_BLOCK(0x80CE4A, kit_cycles(kW16, kW16, {0xAB}));
    kit_plb<kNoFlags>(cpu);                                              // $80:CE4A  PLB

block_CE4B:
    KIT_BLOCK(0x80CE4B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CE4B, 0x28))); // $80:CE4B  LDA $28
    kit_cmp16<kFlagZ>(cpu, 0x0308);                                      // $80:CE4D  CMP #$0308
    if (kit_branch(cpu, 0x80CE4B, !cpu->flag_z)) goto block_CE58;        // $80:CE50  BNE $CE58

    KIT_BLOCK(0x80CE52, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $80:CE52  LDA #$0006
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), cpu->a);                         // $80:CE55  STA $0D49

block_CE58:
    KIT_BLOCK(0x80CE58, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CE58, 0x28))); // $80:CE58  LDA $28
    kit_cmp16(cpu, 0x0330);                                              // $80:CE5A  CMP #$0330
    if (kit_branch(cpu, 0x80CE58, !cpu->flag_z)) goto block_CE65;        // $80:CE5D  BNE $CE65

    KIT_BLOCK(0x80CE5F, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x000A);                                              // $80:CE5F  LDA #$000A
    kit_wr16(cpu, kit_abs(cpu, 0x0D4B), cpu->a);                         // $80:CE62  STA $0D4B

block_CE65:
    KIT_BLOCK(0x80CE65, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C157, 0x80CE65);                                 // $80:CE65  JSR $C157

    KIT_BLOCK(0x80CE68, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AF77, 0x80CE68);                                 // $80:CE68  JSR $AF77

    KIT_BLOCK(0x80CE6B, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));         // $80:CE6B  LDA $056B
    if (kit_branch(cpu, 0x80CE6B, !cpu->flag_z)) goto block_CEDA;        // $80:CE6E  BNE $CEDA

    KIT_BLOCK(0x80CE70, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:CE70  LDA $0504
    if (kit_branch(cpu, 0x80CE70, cpu->flag_z)) goto block_CEDA;         // $80:CE73  BEQ $CEDA

    KIT_BLOCK(0x80CE75, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0x2D, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:CE75  LDX $057D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CE75, 0xF86E))); // $80:CE78  LDA $F86E,X
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:CE7B  AND $0504
    if (kit_branch(cpu, 0x80CE75, !cpu->flag_z)) goto block_CE8E;        // $80:CE7E  BNE $CE8E

    KIT_BLOCK(0x80CE80, kit_cycles(kW16, kW16, {0x9C, 0xA2, 0xAD, 0x2D, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                              // $80:CE80  STZ $057D
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:CE83  LDX #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0xF86E)));       // $80:CE86  LDA $F86E
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:CE89  AND $0504
    if (kit_branch(cpu, 0x80CE80, cpu->flag_z)) goto block_CEDA;         // $80:CE8C  BEQ $CEDA

block_CE8E:
    KIT_BLOCK(0x80CE8E, kit_cycles(kW16, kW16, {0xEE, 0xEE, 0xAD, 0xC9, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:CE8E  INC $057D
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:CE91  INC $057D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:CE94  LDA $057D
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000A);                             // $80:CE97  CMP #$000A
    if (kit_branch(cpu, 0x80CE8E, !cpu->flag_z)) goto block_CEDA;        // $80:CE9A  BNE $CEDA

    KIT_BLOCK(0x80CE9C, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                              // $80:CE9C  STZ $057D
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:CE9F  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x056B), cpu->a);                         // $80:CEA2  STA $056B
    kit_lda16(cpu, 0x000A);                                              // $80:CEA5  LDA #$000A
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0x80CEA8);                      // $80:CEA8  JSL $BF:FAF6

    KIT_BLOCK(0x80CEAC, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                                              // $80:CEAC  LDA #$000B
    KIT_JSL(lbl::CODE_BFFB3A, 0x80CEAF);                                 // $80:CEAF  JSL $BF:FB3A

    KIT_BLOCK(0x80CEB3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80CEB3);                                 // $80:CEB3  JSR $C955

    KIT_BLOCK(0x80CEB6, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x000A);                                    // $80:CEB6  LDX #$000A

block_CEB9:
    KIT_BLOCK(0x80CEB9, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:CEB9  LDA #$0000

block_CEBC:
    KIT_BLOCK(0x80CEBC, kit_cycles(kW16, kW16, {0x3A, 0xD0}));
    kit_dec_a16<kFlagZ>(cpu);                                            // $80:CEBC  DEC A
    if (kit_branch(cpu, 0x80CEBC, !cpu->flag_z)) goto block_CEBC;        // $80:CEBD  BNE $CEBC

    KIT_BLOCK(0x80CEBF, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16<kFlagZ>(cpu);                                              // $80:CEBF  DEX
    if (kit_branch(cpu, 0x80CEBF, !cpu->flag_z)) goto block_CEB9;        // $80:CEC0  BNE $CEB9

    KIT_BLOCK(0x80CEC2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x85, 0x85, 0x85, 0x8D, 0x9C, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:CEC2  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x056F), cpu->a);                         // $80:CEC5  STA $056F
    kit_lda16(cpu, 0x0034);                                              // $80:CEC8  LDA #$0034
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CEC2, 0x3E), cpu->a);                // $80:CECB  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CEC2, 0x40), cpu->a);                // $80:CECD  STA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CEC2, 0x2E), cpu->a);                // $80:CECF  STA $2E
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                         // $80:CED1  STA $0565
    kit_wr16(cpu, kit_abs(cpu, 0x056B), 0);                              // $80:CED4  STZ $056B
    KIT_JMP(lbl::CODE_80806F, 0x80CED7);                                 // $80:CED7  JMP $806F

block_CEDA:
    KIT_BLOCK(0x80CEDA, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CEDA, 0x28))); // $80:CEDA  LDA $28
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0630);                             // $80:CEDC  CMP #$0630
    if (kit_branch(cpu, 0x80CEDA, cpu->flag_z)) goto block_CEF7;         // $80:CEDF  BEQ $CEF7

    KIT_BLOCK(0x80CEE1, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:CEE1  LDA $051A
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000F);                             // $80:CEE4  CMP #$000F
    if (kit_branch(cpu, 0x80CEE1, !cpu->flag_z)) goto block_CEFD;        // $80:CEE7  BNE $CEFD

    KIT_BLOCK(0x80CEE9, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $80:CEE9  LDA $0504
    kit_and16<kFlagZ>(cpu, 0x1000);                                      // $80:CEEC  AND #$1000
    if (kit_branch(cpu, 0x80CEE9, cpu->flag_z)) goto block_CEFD;         // $80:CEEF  BEQ $CEFD

    KIT_BLOCK(0x80CEF1, kit_cycles(kW16, kW16, {0xA9, 0x0C}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:CEF1  LDA #$0002
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x0569));                      // $80:CEF4  TSB $0569

block_CEF7:
    KIT_BLOCK(0x80CEF7, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0082);                                    // $80:CEF7  LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:CEFA  STA $051B

block_CEFD:
    KIT_BLOCK(0x80CEFD, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));                 // $80:CEFD  LDA $051A
    if (kit_branch(cpu, 0x80CEFD, !cpu->flag_z)) goto block_CF21;        // $80:CF00  BNE $CF21

    KIT_BLOCK(0x80CF02, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0569)));         // $80:CF02  LDA $0569
    kit_bit_imm16(cpu, 0x0001);                                          // $80:CF05  BIT #$0001
    if (kit_branch(cpu, 0x80CF02, !cpu->flag_z)) goto block_CF0D;        // $80:CF08  BNE $CF0D

    KIT_BLOCK(0x80CF0A, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80F351, 0x80CF0A);                                 // $80:CF0A  JMP $F351

block_CF0D:
    KIT_BLOCK(0x80CF0D, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0002);                                          // $80:CF0D  BIT #$0002
    if (kit_branch(cpu, 0x80CF0D, !cpu->flag_z)) goto block_CF15;        // $80:CF10  BNE $CF15

    KIT_BLOCK(0x80CF12, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80D4C5, 0x80CF12);                                 // $80:CF12  JMP $D4C5

block_CF15:
    KIT_BLOCK(0x80CF15, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0x4C}));
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                              // $80:CF15  STZ $057D
    kit_lda16(cpu, 0x00FF);                                              // $80:CF18  LDA #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x0523), cpu->a);                         // $80:CF1B  STA $0523
    KIT_JMP(lbl::CODE_80F70E, 0x80CF1E);                                 // $80:CF1E  JMP $F70E

block_CF21:
    KIT_BLOCK(0x80CF21, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80CF2D, 0x80CF21);                                 // $80:CF21  JSR $CF2D

    KIT_BLOCK(0x80CF24, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C96F, 0x80CF24);                                 // $80:CF24  JSR $C96F

    KIT_BLOCK(0x80CF27, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80CC94, 0x80CF27);                                 // $80:CF27  JSR $CC94

    KIT_BLOCK(0x80CF2A, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x80CF2B);                                                   // $80:CF2A  WAI
}
