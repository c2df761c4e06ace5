// Map screen frame routine, entered afresh by every NMI while the map is
// shown. VBlank work: S reset to $01FF, the OAM upload prepared last frame
// started on DMA channel 0 (HDMA off), the sprite-graphics queue, one of
// eight frames of the animated block from bank $C2 to VRAM $0400 (the frame
// runs 0..7..0 with FrameCounter), BG1 scroll (0, $FF), INIDISP from its
// shadow and one random step. A start request (ScreenFlags bit 7) restarts
// the song and re-installs this routine through CODE_80C1C9. Otherwise the
// timer advances ($FFFF becomes $0300), the pad is read, B/Y/Start/A/X may
// skip the timer from 60..157 to 160 (bit 4), the pad words are cleared
// while input is locked (bit 6) or the timer is below $00C0, and at $00C0 a
// direction press towards ReturnEntranceNumber is scripted from the tables
// at $BC:F74B (Right), $BC:F84B (Left), $BC:F94B (Up), $BC:FA4B (Down).
// Then the fade step; with both heroes standing, a fully lit screen starts
// its fade-out on a button or on the time-out ($0150 with bit 4, $0180
// without, only while bit 6 is set), and a dark screen is left for the next
// one: CODE_80817B while bit 6 is set, else by EntranceNumber (six numbers
// lead on to CODE_80E1F8, 234 to entrance 1, 238-243 CODE_80EAA6, 244-249
// CODE_80F423, 250 and above CODE_80EFDC, the rest CODE_80806F). Every other
// frame runs the sprite, OAM and path passes and ends in CODE_80E90D.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// their cycle counts fix every instruction (the OAM address cleared by STZ,
// the bit-7 reset by TRB on the A the test left, the two ScreenFlags tests
// of the time-out by BIT #, the short jumps to $E7E9/$E7E6/$E822 by BRA,
// the two long ones to $E8FC by JMP), and CODE_80E90D directly after it
// fixes the end.
//
// free bytes: $80:E6D0 BIT #$0008 for the bit test: A is read again (mnemonic)
// free bytes: $80:E808 BIT #$0040 for the bit test: A is read again (mnemonic)
// free bytes: $80:E80D AND #$0010 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $80:E6C8 $80:E749 $80:E751 $80:E766 $80:E774 $80:E784 $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:E78D $80:E812 $80:E81B $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:E6D9 $80:E6DD $80:E6E1 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:E6DF $80:E6E5 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:E79E $80:E84E $80:E870 $80:E896 $80:E8B2 $80:E8BA $3E direct page, not absolute $003E (shortest)
// free bytes: $80:E8C4 $80:E8CE $80:E8D8 $80:E8E2 $80:E8EC $3E direct page, not absolute $003E (shortest)
// free bytes: $80:E7AD $80:E7B8 $80:E7C3 $80:E7CE $80:E853 $80:E8BC $40 direct page, not absolute $0040 (shortest)
// free bytes: $80:E8C6 $80:E8D0 $80:E8DA $80:E8E4 $80:E8EE $40 direct page, not absolute $0040 (shortest)
// free bytes: $80:E78B $80:E79C $80:E7D2 $80:E7D7 $80:E7DC $80:E7E1 BRA, not JMP (shortest)
// free bytes: $80:E819 BRA, not JMP (shortest)
// stated at: $80:E6B1 block
// stated at: $80:E6BE JSL NorSpr_ProcessGraphicsDMAQueue
// stated at: $80:E6C2 block
// stated at: $80:E6D5 block
// stated at: $80:E6D8 block
// stated at: $80:E6F1 JSL DMA_UploadToVRAM_Far
// stated at: $80:E6F5 block
// stated at: $80:E70D JSL CODE_BFFA29
// stated at: $80:E711 block
// stated at: $80:E719 block
// stated at: $80:E72B JSL CODE_B99049
// stated at: $80:E72F block
// stated at: $80:E740 JSR CODE_80CC94
// stated at: $80:E743 block
// stated at: $80:E746 JMP CODE_80C1C9
// stated at: $80:E749 block
// stated at: $80:E74B not met: the frame count's block at $80:E749 (LDA $28, INC A, BNE $E751) runs to the stated block at $80:E74E; the call to CODE_809B8C is at $80:E84B
// stated at: $80:E74E block
// stated at: $80:E751 block
// stated at: $80:E753 JSR CODE_80C157
// stated at: $80:E756 block
// stated at: $80:E75E block
// stated at: $80:E766 block
// stated at: $80:E771 block
// stated at: $80:E776 block
// stated at: $80:E77E block
// stated at: $80:E78B block
// stated at: $80:E78D block
// stated at: $80:E794 block
// stated at: $80:E796 block
// stated at: $80:E79E block
// stated at: $80:E7A6 block
// stated at: $80:E7B1 block
// stated at: $80:E7BC block
// stated at: $80:E7C7 block
// stated at: $80:E7D2 block
// stated at: $80:E7D4 block
// stated at: $80:E7D9 block
// stated at: $80:E7DE block
// stated at: $80:E7E3 block
// stated at: $80:E7E6 block
// stated at: $80:E7E9 block
// stated at: $80:E7E9 JSR CODE_80AF77
// stated at: $80:E7EC block
// stated at: $80:E7FA block
// stated at: $80:E7FD block
// stated at: $80:E805 block
// stated at: $80:E80D block
// stated at: $80:E812 block
// stated at: $80:E819 block
// stated at: $80:E81B block
// stated at: $80:E822 block
// stated at: $80:E82A block
// stated at: $80:E830 block
// stated at: $80:E835 block
// stated at: $80:E838 block
// stated at: $80:E84B JSR CODE_809B8C
// stated at: $80:E84E block
// stated at: $80:E863 block
// stated at: $80:E866 JSR CODE_80C955
// stated at: $80:E869 block
// stated at: $80:E869 JSL CODE_B89256
// stated at: $80:E86D block
// stated at: $80:E86D JMP CODE_80817B
// stated at: $80:E870 block
// stated at: $80:E877 block
// stated at: $80:E87C block
// stated at: $80:E881 block
// stated at: $80:E886 block
// stated at: $80:E88B block
// stated at: $80:E890 block
// stated at: $80:E89D block
// stated at: $80:E8A2 block
// stated at: $80:E8A7 block
// stated at: $80:E8AC block
// stated at: $80:E8AC JMP CODE_80806F
// stated at: $80:E8AF block
// stated at: $80:E8B4 JMP CODE_80806F
// stated at: $80:E8B7 block
// stated at: $80:E8BE JMP CODE_80E1F8
// stated at: $80:E8C1 block
// stated at: $80:E8C8 JMP CODE_80E1F8
// stated at: $80:E8CB block
// stated at: $80:E8D2 JMP CODE_80E1F8
// stated at: $80:E8D5 block
// stated at: $80:E8DC JMP CODE_80E1F8
// stated at: $80:E8DF block
// stated at: $80:E8E6 JMP CODE_80E1F8
// stated at: $80:E8E9 block
// stated at: $80:E8F0 JMP CODE_80E1F8
// stated at: $80:E8F3 block
// stated at: $80:E8F3 JMP CODE_80F423
// stated at: $80:E8F6 block
// stated at: $80:E8F6 JMP CODE_80EAA6
// stated at: $80:E8F9 block
// stated at: $80:E8F9 JMP CODE_80EFDC
// stated at: $80:E8FC block
// stated at: $80:E8FC JSR CODE_80CF2D
// stated at: $80:E8FF block
// stated at: $80:E8FF JSR CODE_80C96F
// stated at: $80:E902 block
// stated at: $80:E902 JSL CODE_BCF12C
// stated at: $80:E906 block
// stated at: $80:E906 JSL CODE_B89F08
// stated at: $80:E90A block
// stated at: $80:E90A JSR CODE_80CC94
//
// precision: reconstructed
//
//   $80:E6B1  A2 FF 01     LDX #$01FF  // cycles 26
//   $80:E6B4  9A           TXS
//   $80:E6B5  9C 02 21     STZ $2102
//   $80:E6B8  A9 01 00     LDA #$0001
//   $80:E6BB  8D 0B 42     STA $420B
//   $80:E6BE  22 B0 8C 81  JSL $81:8CB0
//   $80:E6C2  A9 00 04     LDA #$0400  // cycles 26
//   $80:E6C5  8D 16 21     STA $2116
//   $80:E6C8  A5 28        LDA $28
//   $80:E6CA  4A           LSR A
//   $80:E6CB  4A           LSR A
//   $80:E6CC  4A           LSR A
//   $80:E6CD  29 0F 00     AND #$000F
//   $80:E6D0  89 08 00     BIT #$0008
//   $80:E6D3  F0 03        BEQ $E6D8
//   $80:E6D5  49 0F 00     EOR #$000F  // cycles 3
//   $80:E6D8  EB           XBA  // cycles 50
//   $80:E6D9  85 4C        STA $4C
//   $80:E6DB  4A           LSR A
//   $80:E6DC  18           CLC
//   $80:E6DD  65 4C        ADC $4C
//   $80:E6DF  85 4E        STA $4E
//   $80:E6E1  A5 4C        LDA $4C
//   $80:E6E3  0A           ASL A
//   $80:E6E4  18           CLC
//   $80:E6E5  65 4E        ADC $4E
//   $80:E6E7  18           CLC
//   $80:E6E8  69 00 00     ADC #$0000
//   $80:E6EB  A2 C2 00     LDX #$00C2
//   $80:E6EE  A0 80 03     LDY #$0380
//   $80:E6F1  22 AD 99 B9  JSL $B9:99AD
//   $80:E6F5  E2 20        SEP #$20  // cycles 40
//   $80:E6F7  9C 0D 21     STZ $210D
//   $80:E6FA  9C 0D 21     STZ $210D
//   $80:E6FD  A9 FF        LDA #$FF
//   $80:E6FF  8D 0E 21     STA $210E
//   $80:E702  9C 0E 21     STZ $210E
//   $80:E705  AD 1A 05     LDA $051A
//   $80:E708  8D 00 21     STA $2100
//   $80:E70B  C2 20        REP #$20
//   $80:E70D  22 29 FA BF  JSL $BF:FA29
//   $80:E711  AD 7D 05     LDA $057D  // cycles 10
//   $80:E714  29 80 00     AND #$0080
//   $80:E717  F0 30        BEQ $E749
//   $80:E719  1C 7D 05     TRB $057D  // cycles 35
//   $80:E71C  E2 20        SEP #$20
//   $80:E71E  A9 01        LDA #$01
//   $80:E720  8D 00 42     STA $4200
//   $80:E723  9C 33 21     STZ $2133
//   $80:E726  C2 20        REP #$20
//   $80:E728  A9 0C 00     LDA #$000C
//   $80:E72B  22 49 90 B9  JSL $B9:9049
//   $80:E72F  E2 20        SEP #$20  // cycles 28
//   $80:E731  AD 11 42     LDA $4211
//   $80:E734  A9 80        LDA #$80
//   $80:E736  8D 03 21     STA $2103
//   $80:E739  A9 01        LDA #$01
//   $80:E73B  8D 0D 42     STA $420D
//   $80:E73E  C2 20        REP #$20
//   $80:E740  20 94 CC     JSR $CC94
//   $80:E743  A9 B1 E6     LDA #$E6B1  // cycles 6
//   $80:E746  4C C9 C1     JMP $C1C9
//   $80:E749  A5 28        LDA $28  // cycles 8
//   $80:E74B  1A           INC A
//   $80:E74C  D0 03        BNE $E751
//   $80:E74E  A9 00 03     LDA #$0300  // cycles 3
//   $80:E751  85 28        STA $28  // cycles 10
//   $80:E753  20 57 C1     JSR $C157
//   $80:E756  AD 7D 05     LDA $057D  // cycles 10
//   $80:E759  29 10 00     AND #$0010
//   $80:E75C  F0 18        BEQ $E776
//   $80:E75E  AD 10 05     LDA $0510  // cycles 10
//   $80:E761  29 C0 D0     AND #$D0C0
//   $80:E764  F0 10        BEQ $E776
//   $80:E766  A5 28        LDA $28  // cycles 14
//   $80:E768  38           SEC
//   $80:E769  E9 3C 00     SBC #$003C
//   $80:E76C  C9 62 00     CMP #$0062
//   $80:E76F  B0 05        BCS $E776
//   $80:E771  A9 A0 00     LDA #$00A0  // cycles 7
//   $80:E774  85 28        STA $28
//   $80:E776  AD 7D 05     LDA $057D  // cycles 10
//   $80:E779  29 40 00     AND #$0040
//   $80:E77C  F0 0F        BEQ $E78D
//   $80:E77E  9C 10 05     STZ $0510  // cycles 19
//   $80:E781  9C 0E 05     STZ $050E
//   $80:E784  A5 28        LDA $28
//   $80:E786  C9 C0 00     CMP #$00C0
//   $80:E789  F0 13        BEQ $E79E
//   $80:E78B  80 5C        BRA $E7E9  // cycles 3
//   $80:E78D  A5 28        LDA $28  // cycles 9
//   $80:E78F  C9 C0 00     CMP #$00C0
//   $80:E792  F0 0A        BEQ $E79E
//   $80:E794  B0 53        BCS $E7E9  // cycles 2
//   $80:E796  9C 10 05     STZ $0510  // cycles 13
//   $80:E799  9C 0E 05     STZ $050E
//   $80:E79C  80 4B        BRA $E7E9
//   $80:E79E  A5 3E        LDA $3E  // cycles 11
//   $80:E7A0  29 FF 00     AND #$00FF
//   $80:E7A3  AA           TAX
//   $80:E7A4  F0 43        BEQ $E7E9
//   $80:E7A6  BF 4B F7 BC  LDA $BC:F74B,X  // cycles 15
//   $80:E7AA  29 FF 00     AND #$00FF
//   $80:E7AD  C5 40        CMP $40
//   $80:E7AF  F0 32        BEQ $E7E3
//   $80:E7B1  BF 4B F8 BC  LDA $BC:F84B,X  // cycles 15
//   $80:E7B5  29 FF 00     AND #$00FF
//   $80:E7B8  C5 40        CMP $40
//   $80:E7BA  F0 22        BEQ $E7DE
//   $80:E7BC  BF 4B F9 BC  LDA $BC:F94B,X  // cycles 15
//   $80:E7C0  29 FF 00     AND #$00FF
//   $80:E7C3  C5 40        CMP $40
//   $80:E7C5  F0 12        BEQ $E7D9
//   $80:E7C7  BF 4B FA BC  LDA $BC:FA4B,X  // cycles 15
//   $80:E7CB  29 FF 00     AND #$00FF
//   $80:E7CE  C5 40        CMP $40
//   $80:E7D0  F0 02        BEQ $E7D4
//   $80:E7D2  80 15        BRA $E7E9  // cycles 3
//   $80:E7D4  A9 00 04     LDA #$0400  // cycles 6
//   $80:E7D7  80 0D        BRA $E7E6
//   $80:E7D9  A9 00 08     LDA #$0800  // cycles 6
//   $80:E7DC  80 08        BRA $E7E6
//   $80:E7DE  A9 00 02     LDA #$0200  // cycles 6
//   $80:E7E1  80 03        BRA $E7E6
//   $80:E7E3  A9 00 01     LDA #$0100  // cycles 3
//   $80:E7E6  8D 10 05     STA $0510  // cycles 5
//   $80:E7E9  20 77 AF     JSR $AF77  // cycles 6
//   $80:E7EC  AD 89 0E     LDA $0E89  // cycles 22
//   $80:E7EF  0D 8B 0E     ORA $0E8B
//   $80:E7F2  0D F1 0E     ORA $0EF1
//   $80:E7F5  0D F3 0E     ORA $0EF3
//   $80:E7F8  F0 03        BEQ $E7FD
//   $80:E7FA  4C FC E8     JMP $E8FC  // cycles 3
//   $80:E7FD  AD 1A 05     LDA $051A  // cycles 10
//   $80:E800  C9 0F 00     CMP #$000F
//   $80:E803  D0 2B        BNE $E830
//   $80:E805  AD 7D 05     LDA $057D  // cycles 10
//   $80:E808  89 40 00     BIT #$0040
//   $80:E80B  F0 15        BEQ $E822
//   $80:E80D  29 10 00     AND #$0010  // cycles 5
//   $80:E810  F0 09        BEQ $E81B
//   $80:E812  A5 28        LDA $28  // cycles 9
//   $80:E814  C9 50 01     CMP #$0150
//   $80:E817  F0 11        BEQ $E82A
//   $80:E819  80 07        BRA $E822  // cycles 3
//   $80:E81B  A5 28        LDA $28  // cycles 9
//   $80:E81D  C9 80 01     CMP #$0180
//   $80:E820  F0 08        BEQ $E82A
//   $80:E822  AD 10 05     LDA $0510  // cycles 10
//   $80:E825  29 C0 D0     AND #$D0C0
//   $80:E828  F0 06        BEQ $E830
//   $80:E82A  A9 82 00     LDA #$0082  // cycles 8
//   $80:E82D  8D 1B 05     STA $051B
//   $80:E830  AD 1A 05     LDA $051A  // cycles 7
//   $80:E833  F0 03        BEQ $E838
//   $80:E835  4C FC E8     JMP $E8FC  // cycles 3
//   $80:E838  A9 00 00     LDA #$0000  // cycles 33
//   $80:E83B  8F FC FB 7E  STA $7E:FBFC
//   $80:E83F  8F FE FB 7E  STA $7E:FBFE
//   $80:E843  8F 00 FC 7E  STA $7E:FC00
//   $80:E847  8F 02 FC 7E  STA $7E:FC02
//   $80:E84B  20 8C 9B     JSR $9B8C
//   $80:E84E  A5 3E        LDA $3E  // cycles 34
//   $80:E850  8D 63 05     STA $0563
//   $80:E853  64 40        STZ $40
//   $80:E855  A9 10 00     LDA #$0010
//   $80:E858  1C 7D 05     TRB $057D
//   $80:E85B  AD 7D 05     LDA $057D
//   $80:E85E  29 40 00     AND #$0040
//   $80:E861  F0 0D        BEQ $E870
//   $80:E863  1C 7D 05     TRB $057D  // cycles 14
//   $80:E866  20 55 C9     JSR $C955
//   $80:E869  22 56 92 B8  JSL $B8:9256  // cycles 8
//   $80:E86D  4C 7B 81     JMP $817B  // cycles 3
//   $80:E870  A5 3E        LDA $3E  // cycles 9
//   $80:E872  C9 EC 00     CMP #$00EC
//   $80:E875  F0 72        BEQ $E8E9
//   $80:E877  C9 ED 00     CMP #$00ED  // cycles 5
//   $80:E87A  F0 63        BEQ $E8DF
//   $80:E87C  C9 E8 00     CMP #$00E8  // cycles 5
//   $80:E87F  F0 54        BEQ $E8D5
//   $80:E881  C9 E7 00     CMP #$00E7  // cycles 5
//   $80:E884  F0 45        BEQ $E8CB
//   $80:E886  C9 E6 00     CMP #$00E6  // cycles 5
//   $80:E889  F0 36        BEQ $E8C1
//   $80:E88B  C9 E9 00     CMP #$00E9  // cycles 5
//   $80:E88E  F0 27        BEQ $E8B7
//   $80:E890  A9 02 00     LDA #$0002  // cycles 20
//   $80:E893  1C 7D 05     TRB $057D
//   $80:E896  A5 3E        LDA $3E
//   $80:E898  C9 EA 00     CMP #$00EA
//   $80:E89B  F0 12        BEQ $E8AF
//   $80:E89D  C9 FA 00     CMP #$00FA  // cycles 5
//   $80:E8A0  B0 57        BCS $E8F9
//   $80:E8A2  C9 F4 00     CMP #$00F4  // cycles 5
//   $80:E8A5  B0 4C        BCS $E8F3
//   $80:E8A7  C9 EE 00     CMP #$00EE  // cycles 5
//   $80:E8AA  B0 4A        BCS $E8F6
//   $80:E8AC  4C 6F 80     JMP $806F  // cycles 3
//   $80:E8AF  A9 01 00     LDA #$0001  // cycles 10
//   $80:E8B2  85 3E        STA $3E
//   $80:E8B4  4C 6F 80     JMP $806F
//   $80:E8B7  A9 A5 00     LDA #$00A5  // cycles 14
//   $80:E8BA  85 3E        STA $3E
//   $80:E8BC  85 40        STA $40
//   $80:E8BE  4C F8 E1     JMP $E1F8
//   $80:E8C1  A9 30 00     LDA #$0030  // cycles 14
//   $80:E8C4  85 3E        STA $3E
//   $80:E8C6  85 40        STA $40
//   $80:E8C8  4C F8 E1     JMP $E1F8
//   $80:E8CB  A9 40 00     LDA #$0040  // cycles 14
//   $80:E8CE  85 3E        STA $3E
//   $80:E8D0  85 40        STA $40
//   $80:E8D2  4C F8 E1     JMP $E1F8
//   $80:E8D5  A9 24 00     LDA #$0024  // cycles 14
//   $80:E8D8  85 3E        STA $3E
//   $80:E8DA  85 40        STA $40
//   $80:E8DC  4C F8 E1     JMP $E1F8
//   $80:E8DF  A9 D9 00     LDA #$00D9  // cycles 14
//   $80:E8E2  85 3E        STA $3E
//   $80:E8E4  85 40        STA $40
//   $80:E8E6  4C F8 E1     JMP $E1F8
//   $80:E8E9  A9 16 00     LDA #$0016  // cycles 14
//   $80:E8EC  85 3E        STA $3E
//   $80:E8EE  85 40        STA $40
//   $80:E8F0  4C F8 E1     JMP $E1F8
//   $80:E8F3  4C 23 F4     JMP $F423  // cycles 3
//   $80:E8F6  4C A6 EA     JMP $EAA6  // cycles 3
//   $80:E8F9  4C DC EF     JMP $EFDC  // cycles 3
//   $80:E8FC  20 2D CF     JSR $CF2D  // cycles 6
//   $80:E8FF  20 6F C9     JSR $C96F  // cycles 6
//   $80:E902  22 2C F1 BC  JSL $BC:F12C  // cycles 8
//   $80:E906  22 08 9F B8  JSL $B8:9F08  // cycles 8
//   $80:E90A  20 94 CC     JSR $CC94  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E6B1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E6B1_M0X0", 0x80E6B1);

    KIT_BLOCK(0x80E6B1, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0x9C, 0xA9, 0x8D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x01FF);                                    // $80:E6B1  LDX #$01FF
    kit_txs(cpu);                                                        // $80:E6B4  TXS
    kit_wr16(cpu, kit_abs(cpu, 0x2102), 0);                              // $80:E6B5  STZ $2102
    kit_lda16(cpu, 0x0001);                                              // $80:E6B8  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                         // $80:E6BB  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x80E6BE);              // $80:E6BE  JSL $81:8CB0

    KIT_BLOCK(0x80E6C2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x4A, 0x4A, 0x4A, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $80:E6C2  LDA #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E6C5  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E6C2, 0x28))); // $80:E6C8  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:E6CA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:E6CB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:E6CC  LSR A
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $80:E6CD  AND #$000F
    kit_bit_imm16(cpu, 0x0008);                                          // $80:E6D0  BIT #$0008
    if (kit_branch(cpu, 0x80E6C2, cpu->flag_z)) goto block_E6D8;         // $80:E6D3  BEQ $E6D8

    KIT_BLOCK(0x80E6D5, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x000F);                                    // $80:E6D5  EOR #$000F

block_E6D8:
    KIT_BLOCK(0x80E6D8, kit_cycles(kW16, kW16, {0xEB, 0x85, 0x4A, 0x18, 0x65, 0x85, 0xA5, 0x0A, 0x18, 0x65, 0x18, 0x69, 0xA2, 0xA0, 0x22}));
    kit_xba<kNoFlags>(cpu);                                              // $80:E6D8  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E6D8, 0x4C), cpu->a);                // $80:E6D9  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:E6DB  LSR A
    kit_clc(cpu);                                                        // $80:E6DC  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E6D8, 0x4C))); // $80:E6DD  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E6D8, 0x4E), cpu->a);                // $80:E6DF  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E6D8, 0x4C))); // $80:E6E1  LDA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:E6E3  ASL A
    kit_clc(cpu);                                                        // $80:E6E4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E6D8, 0x4E))); // $80:E6E5  ADC $4E
    kit_clc(cpu);                                                        // $80:E6E7  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0000);                             // $80:E6E8  ADC #$0000
    kit_ldx16<kNoFlags>(cpu, 0x00C2);                                    // $80:E6EB  LDX #$00C2
    kit_ldy16(cpu, 0x0380);                                              // $80:E6EE  LDY #$0380
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E6F1);                        // $80:E6F1  JSL $B9:99AD

    KIT_BLOCK(0x80E6F5, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x22}));
    kit_sep(cpu, 0x20);                                                  // $80:E6F5  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                               // $80:E6F7  STZ $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                               // $80:E6FA  STZ $210D
    kit_lda8<kNoFlags>(cpu, 0xFF);                                       // $80:E6FD  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:E6FF  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                               // $80:E702  STZ $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:E705  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:E708  STA $2100
    kit_rep(cpu, 0x20);                                                  // $80:E70B  REP #$20
    KIT_JSL(lbl::CODE_BFFA29, 0x80E70D);                                 // $80:E70D  JSL $BF:FA29

    KIT_BLOCK(0x80E711, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E711  LDA $057D
    kit_and16(cpu, 0x0080);                                              // $80:E714  AND #$0080
    if (kit_branch(cpu, 0x80E711, cpu->flag_z)) goto block_E749;         // $80:E717  BEQ $E749

    KIT_BLOCK(0x80E719, kit_cycles(kW16, kW16, {0x1C, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_trb16(cpu, kit_abs(cpu, 0x057D));                                // $80:E719  TRB $057D
    kit_sep(cpu, 0x20);                                                  // $80:E71C  SEP #$20
    kit_lda8(cpu, 0x01);                                                 // $80:E71E  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                          // $80:E720  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);                               // $80:E723  STZ $2133
    kit_rep(cpu, 0x20);                                                  // $80:E726  REP #$20
    kit_lda16(cpu, 0x000C);                                              // $80:E728  LDA #$000C
    KIT_JSL(lbl::CODE_B99049, 0x80E72B);                                 // $80:E72B  JSL $B9:9049

    KIT_BLOCK(0x80E72F, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_sep(cpu, 0x20);                                                  // $80:E72F  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:E731  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:E734  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:E736  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:E739  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:E73B  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:E73E  REP #$20
    KIT_JSR(lbl::CODE_80CC94, 0x80E740);                                 // $80:E740  JSR $CC94

    KIT_BLOCK(0x80E743, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0xE6B1);                                              // $80:E743  LDA #$E6B1
    KIT_JMP(lbl::CODE_80C1C9, 0x80E746);                                 // $80:E746  JMP $C1C9

block_E749:
    KIT_BLOCK(0x80E749, kit_cycles(kW16, kW16, {0xA5, 0x1A, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E749, 0x28))); // $80:E749  LDA $28
    kit_inc_a16(cpu);                                                    // $80:E74B  INC A
    if (kit_branch(cpu, 0x80E749, !cpu->flag_z)) goto block_E751;        // $80:E74C  BNE $E751

    KIT_BLOCK(0x80E74E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0300);                                              // $80:E74E  LDA #$0300

block_E751:
    KIT_BLOCK(0x80E751, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E751, 0x28), cpu->a);                // $80:E751  STA $28
    KIT_JSR(lbl::CODE_80C157, 0x80E753);                                 // $80:E753  JSR $C157

    KIT_BLOCK(0x80E756, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E756  LDA $057D
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $80:E759  AND #$0010
    if (kit_branch(cpu, 0x80E756, cpu->flag_z)) goto block_E776;         // $80:E75C  BEQ $E776

    KIT_BLOCK(0x80E75E, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));       // $80:E75E  LDA $0510
    kit_and16<kFlagZ>(cpu, 0xD0C0);                                      // $80:E761  AND #$D0C0
    if (kit_branch(cpu, 0x80E75E, cpu->flag_z)) goto block_E776;         // $80:E764  BEQ $E776

    KIT_BLOCK(0x80E766, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E766, 0x28))); // $80:E766  LDA $28
    kit_sec(cpu);                                                        // $80:E768  SEC
    kit_sbc16<kFlagV>(cpu, 0x003C);                                      // $80:E769  SBC #$003C
    kit_cmp16<kFlagC>(cpu, 0x0062);                                      // $80:E76C  CMP #$0062
    if (kit_branch(cpu, 0x80E766, cpu->flag_c)) goto block_E776;         // $80:E76F  BCS $E776

    KIT_BLOCK(0x80E771, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x00A0);                                    // $80:E771  LDA #$00A0
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E771, 0x28), cpu->a);                // $80:E774  STA $28

block_E776:
    KIT_BLOCK(0x80E776, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E776  LDA $057D
    kit_and16<kFlagZ>(cpu, 0x0040);                                      // $80:E779  AND #$0040
    if (kit_branch(cpu, 0x80E776, cpu->flag_z)) goto block_E78D;         // $80:E77C  BEQ $E78D

    KIT_BLOCK(0x80E77E, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA5, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x0510), 0);                              // $80:E77E  STZ $0510
    kit_wr16(cpu, kit_abs(cpu, 0x050E), 0);                              // $80:E781  STZ $050E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E77E, 0x28))); // $80:E784  LDA $28
    kit_cmp16(cpu, 0x00C0);                                              // $80:E786  CMP #$00C0
    if (kit_branch(cpu, 0x80E77E, cpu->flag_z)) goto block_E79E;         // $80:E789  BEQ $E79E

    KIT_BLOCK(0x80E78B, kit_cycles(kW16, kW16, {0x80}));
    goto block_E7E9;                                                     // $80:E78B  BRA $E7E9

block_E78D:
    KIT_BLOCK(0x80E78D, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E78D, 0x28))); // $80:E78D  LDA $28
    kit_cmp16(cpu, 0x00C0);                                              // $80:E78F  CMP #$00C0
    if (kit_branch(cpu, 0x80E78D, cpu->flag_z)) goto block_E79E;         // $80:E792  BEQ $E79E

    KIT_BLOCK(0x80E794, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x80E794, cpu->flag_c)) goto block_E7E9;         // $80:E794  BCS $E7E9

    KIT_BLOCK(0x80E796, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x0510), 0);                              // $80:E796  STZ $0510
    kit_wr16(cpu, kit_abs(cpu, 0x050E), 0);                              // $80:E799  STZ $050E
    goto block_E7E9;                                                     // $80:E79C  BRA $E7E9

block_E79E:
    KIT_BLOCK(0x80E79E, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E79E, 0x3E))); // $80:E79E  LDA $3E
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E7A0  AND #$00FF
    kit_tax16(cpu);                                                      // $80:E7A3  TAX
    if (kit_branch(cpu, 0x80E79E, cpu->flag_z)) goto block_E7E9;         // $80:E7A4  BEQ $E7E9

    KIT_BLOCK(0x80E7A6, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF74B)));  // $80:E7A6  LDA $BC:F74B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E7AA  AND #$00FF
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E7A6, 0x40))); // $80:E7AD  CMP $40
    if (kit_branch(cpu, 0x80E7A6, cpu->flag_z)) goto block_E7E3;         // $80:E7AF  BEQ $E7E3

    KIT_BLOCK(0x80E7B1, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF84B)));  // $80:E7B1  LDA $BC:F84B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E7B5  AND #$00FF
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E7B1, 0x40))); // $80:E7B8  CMP $40
    if (kit_branch(cpu, 0x80E7B1, cpu->flag_z)) goto block_E7DE;         // $80:E7BA  BEQ $E7DE

    KIT_BLOCK(0x80E7BC, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF94B)));  // $80:E7BC  LDA $BC:F94B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E7C0  AND #$00FF
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E7BC, 0x40))); // $80:E7C3  CMP $40
    if (kit_branch(cpu, 0x80E7BC, cpu->flag_z)) goto block_E7D9;         // $80:E7C5  BEQ $E7D9

    KIT_BLOCK(0x80E7C7, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCFA4B)));  // $80:E7C7  LDA $BC:FA4B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E7CB  AND #$00FF
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E7C7, 0x40)));        // $80:E7CE  CMP $40
    if (kit_branch(cpu, 0x80E7C7, cpu->flag_z)) goto block_E7D4;         // $80:E7D0  BEQ $E7D4

    KIT_BLOCK(0x80E7D2, kit_cycles(kW16, kW16, {0x80}));
    goto block_E7E9;                                                     // $80:E7D2  BRA $E7E9

block_E7D4:
    KIT_BLOCK(0x80E7D4, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0400);                                              // $80:E7D4  LDA #$0400
    goto block_E7E6;                                                     // $80:E7D7  BRA $E7E6

block_E7D9:
    KIT_BLOCK(0x80E7D9, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0800);                                              // $80:E7D9  LDA #$0800
    goto block_E7E6;                                                     // $80:E7DC  BRA $E7E6

block_E7DE:
    KIT_BLOCK(0x80E7DE, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);                                              // $80:E7DE  LDA #$0200
    goto block_E7E6;                                                     // $80:E7E1  BRA $E7E6

block_E7E3:
    KIT_BLOCK(0x80E7E3, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0100);                                              // $80:E7E3  LDA #$0100

block_E7E6:
    KIT_BLOCK(0x80E7E6, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x0510), cpu->a);                         // $80:E7E6  STA $0510

block_E7E9:
    KIT_BLOCK(0x80E7E9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AF77, 0x80E7E9);                                 // $80:E7E9  JSR $AF77

    KIT_BLOCK(0x80E7EC, kit_cycles(kW16, kW16, {0xAD, 0x0D, 0x0D, 0x0D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0E89)));       // $80:E7EC  LDA $0E89
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0E8B)));       // $80:E7EF  ORA $0E8B
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0EF1)));       // $80:E7F2  ORA $0EF1
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0EF3)));                 // $80:E7F5  ORA $0EF3
    if (kit_branch(cpu, 0x80E7EC, cpu->flag_z)) goto block_E7FD;         // $80:E7F8  BEQ $E7FD

    KIT_BLOCK(0x80E7FA, kit_cycles(kW16, kW16, {0x4C}));
    goto block_E8FC;                                                     // $80:E7FA  JMP $E8FC

block_E7FD:
    KIT_BLOCK(0x80E7FD, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:E7FD  LDA $051A
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000F);                             // $80:E800  CMP #$000F
    if (kit_branch(cpu, 0x80E7FD, !cpu->flag_z)) goto block_E830;        // $80:E803  BNE $E830

    KIT_BLOCK(0x80E805, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E805  LDA $057D
    kit_bit_imm16(cpu, 0x0040);                                          // $80:E808  BIT #$0040
    if (kit_branch(cpu, 0x80E805, cpu->flag_z)) goto block_E822;         // $80:E80B  BEQ $E822

    KIT_BLOCK(0x80E80D, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $80:E80D  AND #$0010
    if (kit_branch(cpu, 0x80E80D, cpu->flag_z)) goto block_E81B;         // $80:E810  BEQ $E81B

    KIT_BLOCK(0x80E812, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E812, 0x28))); // $80:E812  LDA $28
    kit_cmp16(cpu, 0x0150);                                              // $80:E814  CMP #$0150
    if (kit_branch(cpu, 0x80E812, cpu->flag_z)) goto block_E82A;         // $80:E817  BEQ $E82A

    KIT_BLOCK(0x80E819, kit_cycles(kW16, kW16, {0x80}));
    goto block_E822;                                                     // $80:E819  BRA $E822

block_E81B:
    KIT_BLOCK(0x80E81B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E81B, 0x28))); // $80:E81B  LDA $28
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0180);                             // $80:E81D  CMP #$0180
    if (kit_branch(cpu, 0x80E81B, cpu->flag_z)) goto block_E82A;         // $80:E820  BEQ $E82A

block_E822:
    KIT_BLOCK(0x80E822, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));       // $80:E822  LDA $0510
    kit_and16<kFlagZ>(cpu, 0xD0C0);                                      // $80:E825  AND #$D0C0
    if (kit_branch(cpu, 0x80E822, cpu->flag_z)) goto block_E830;         // $80:E828  BEQ $E830

block_E82A:
    KIT_BLOCK(0x80E82A, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0082);                                    // $80:E82A  LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:E82D  STA $051B

block_E830:
    KIT_BLOCK(0x80E830, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));                 // $80:E830  LDA $051A
    if (kit_branch(cpu, 0x80E830, cpu->flag_z)) goto block_E838;         // $80:E833  BEQ $E838

    KIT_BLOCK(0x80E835, kit_cycles(kW16, kW16, {0x4C}));
    goto block_E8FC;                                                     // $80:E835  JMP $E8FC

block_E838:
    KIT_BLOCK(0x80E838, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0x20}));
    kit_lda16(cpu, 0x0000);                                              // $80:E838  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFC), cpu->a);                      // $80:E83B  STA $7E:FBFC
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFE), cpu->a);                      // $80:E83F  STA $7E:FBFE
    kit_wr16(cpu, kit_long(cpu, 0x7EFC00), cpu->a);                      // $80:E843  STA $7E:FC00
    kit_wr16(cpu, kit_long(cpu, 0x7EFC02), cpu->a);                      // $80:E847  STA $7E:FC02
    KIT_JSR(lbl::CODE_809B8C, 0x80E84B);                                 // $80:E84B  JSR $9B8C

    KIT_BLOCK(0x80E84E, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0x64, 0xA9, 0x1C, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E84E, 0x3E))); // $80:E84E  LDA $3E
    kit_wr16(cpu, kit_abs(cpu, 0x0563), cpu->a);                         // $80:E850  STA $0563
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E84E, 0x40), 0);                     // $80:E853  STZ $40
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $80:E855  LDA #$0010
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:E858  TRB $057D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E85B  LDA $057D
    kit_and16(cpu, 0x0040);                                              // $80:E85E  AND #$0040
    if (kit_branch(cpu, 0x80E84E, cpu->flag_z)) goto block_E870;         // $80:E861  BEQ $E870

    KIT_BLOCK(0x80E863, kit_cycles(kW16, kW16, {0x1C, 0x20}));
    kit_trb16(cpu, kit_abs(cpu, 0x057D));                                // $80:E863  TRB $057D
    KIT_JSR(lbl::CODE_80C955, 0x80E866);                                 // $80:E866  JSR $C955

    KIT_BLOCK(0x80E869, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89256, 0x80E869);                                 // $80:E869  JSL $B8:9256

    KIT_BLOCK(0x80E86D, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80817B, 0x80E86D);                                 // $80:E86D  JMP $817B

block_E870:
    KIT_BLOCK(0x80E870, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E870, 0x3E))); // $80:E870  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00EC);                             // $80:E872  CMP #$00EC
    if (kit_branch(cpu, 0x80E870, cpu->flag_z)) goto block_E8E9;         // $80:E875  BEQ $E8E9

    KIT_BLOCK(0x80E877, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00ED);                             // $80:E877  CMP #$00ED
    if (kit_branch(cpu, 0x80E877, cpu->flag_z)) goto block_E8DF;         // $80:E87A  BEQ $E8DF

    KIT_BLOCK(0x80E87C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E8);                             // $80:E87C  CMP #$00E8
    if (kit_branch(cpu, 0x80E87C, cpu->flag_z)) goto block_E8D5;         // $80:E87F  BEQ $E8D5

    KIT_BLOCK(0x80E881, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E7);                             // $80:E881  CMP #$00E7
    if (kit_branch(cpu, 0x80E881, cpu->flag_z)) goto block_E8CB;         // $80:E884  BEQ $E8CB

    KIT_BLOCK(0x80E886, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E6);                             // $80:E886  CMP #$00E6
    if (kit_branch(cpu, 0x80E886, cpu->flag_z)) goto block_E8C1;         // $80:E889  BEQ $E8C1

    KIT_BLOCK(0x80E88B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00E9);                             // $80:E88B  CMP #$00E9
    if (kit_branch(cpu, 0x80E88B, cpu->flag_z)) goto block_E8B7;         // $80:E88E  BEQ $E8B7

    KIT_BLOCK(0x80E890, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:E890  LDA #$0002
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:E893  TRB $057D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E890, 0x3E))); // $80:E896  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00EA);                             // $80:E898  CMP #$00EA
    if (kit_branch(cpu, 0x80E890, cpu->flag_z)) goto block_E8AF;         // $80:E89B  BEQ $E8AF

    KIT_BLOCK(0x80E89D, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x00FA);                                              // $80:E89D  CMP #$00FA
    if (kit_branch(cpu, 0x80E89D, cpu->flag_c)) goto block_E8F9;         // $80:E8A0  BCS $E8F9

    KIT_BLOCK(0x80E8A2, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x00F4);                                              // $80:E8A2  CMP #$00F4
    if (kit_branch(cpu, 0x80E8A2, cpu->flag_c)) goto block_E8F3;         // $80:E8A5  BCS $E8F3

    KIT_BLOCK(0x80E8A7, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x00EE);                                              // $80:E8A7  CMP #$00EE
    if (kit_branch(cpu, 0x80E8A7, cpu->flag_c)) goto block_E8F6;         // $80:E8AA  BCS $E8F6

    KIT_BLOCK(0x80E8AC, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80806F, 0x80E8AC);                                 // $80:E8AC  JMP $806F

block_E8AF:
    KIT_BLOCK(0x80E8AF, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x4C}));
    kit_lda16(cpu, 0x0001);                                              // $80:E8AF  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8AF, 0x3E), cpu->a);                // $80:E8B2  STA $3E
    KIT_JMP(lbl::CODE_80806F, 0x80E8B4);                                 // $80:E8B4  JMP $806F

block_E8B7:
    KIT_BLOCK(0x80E8B7, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x4C}));
    kit_lda16(cpu, 0x00A5);                                              // $80:E8B7  LDA #$00A5
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8B7, 0x3E), cpu->a);                // $80:E8BA  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8B7, 0x40), cpu->a);                // $80:E8BC  STA $40
    KIT_JMP(lbl::CODE_80E1F8, 0x80E8BE);                                 // $80:E8BE  JMP $E1F8

block_E8C1:
    KIT_BLOCK(0x80E8C1, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x4C}));
    kit_lda16(cpu, 0x0030);                                              // $80:E8C1  LDA #$0030
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8C1, 0x3E), cpu->a);                // $80:E8C4  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8C1, 0x40), cpu->a);                // $80:E8C6  STA $40
    KIT_JMP(lbl::CODE_80E1F8, 0x80E8C8);                                 // $80:E8C8  JMP $E1F8

block_E8CB:
    KIT_BLOCK(0x80E8CB, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x4C}));
    kit_lda16(cpu, 0x0040);                                              // $80:E8CB  LDA #$0040
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8CB, 0x3E), cpu->a);                // $80:E8CE  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8CB, 0x40), cpu->a);                // $80:E8D0  STA $40
    KIT_JMP(lbl::CODE_80E1F8, 0x80E8D2);                                 // $80:E8D2  JMP $E1F8

block_E8D5:
    KIT_BLOCK(0x80E8D5, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x4C}));
    kit_lda16(cpu, 0x0024);                                              // $80:E8D5  LDA #$0024
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8D5, 0x3E), cpu->a);                // $80:E8D8  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8D5, 0x40), cpu->a);                // $80:E8DA  STA $40
    KIT_JMP(lbl::CODE_80E1F8, 0x80E8DC);                                 // $80:E8DC  JMP $E1F8

block_E8DF:
    KIT_BLOCK(0x80E8DF, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x4C}));
    kit_lda16(cpu, 0x00D9);                                              // $80:E8DF  LDA #$00D9
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8DF, 0x3E), cpu->a);                // $80:E8E2  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8DF, 0x40), cpu->a);                // $80:E8E4  STA $40
    KIT_JMP(lbl::CODE_80E1F8, 0x80E8E6);                                 // $80:E8E6  JMP $E1F8

block_E8E9:
    KIT_BLOCK(0x80E8E9, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x4C}));
    kit_lda16(cpu, 0x0016);                                              // $80:E8E9  LDA #$0016
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8E9, 0x3E), cpu->a);                // $80:E8EC  STA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E8E9, 0x40), cpu->a);                // $80:E8EE  STA $40
    KIT_JMP(lbl::CODE_80E1F8, 0x80E8F0);                                 // $80:E8F0  JMP $E1F8

block_E8F3:
    KIT_BLOCK(0x80E8F3, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80F423, 0x80E8F3);                                 // $80:E8F3  JMP $F423

block_E8F6:
    KIT_BLOCK(0x80E8F6, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80EAA6, 0x80E8F6);                                 // $80:E8F6  JMP $EAA6

block_E8F9:
    KIT_BLOCK(0x80E8F9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80EFDC, 0x80E8F9);                                 // $80:E8F9  JMP $EFDC

block_E8FC:
    KIT_BLOCK(0x80E8FC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80CF2D, 0x80E8FC);                                 // $80:E8FC  JSR $CF2D

    KIT_BLOCK(0x80E8FF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C96F, 0x80E8FF);                                 // $80:E8FF  JSR $C96F

    KIT_BLOCK(0x80E902, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCF12C, 0x80E902);                                 // $80:E902  JSL $BC:F12C

    KIT_BLOCK(0x80E906, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89F08, 0x80E906);                                 // $80:E906  JSL $B8:9F08

    KIT_BLOCK(0x80E90A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80CC94, 0x80E90A);                                 // $80:E90A  JSR $CC94
    KIT_JMP(lbl::CODE_80E90D, 0x80E90A);                                 // falls into $80:E90D
}
