// Message screen set-up: screen off, song $17, RAM cleared, BG mode 1 with
// BG3 on top (BG1, BG2 and sprites on the main screen, BG3 on the sub screen,
// added by colour math), the shared background set-up, the BG1 and BG2
// pictures from banks $E7, $F2 and $EE, colours $00-$7F and $C0-$EF from bank
// $B9, the heroes in slots 0 and 2 and a third figure in slot 4, channel 3's
// table copied from $81:CF7F; then MessageWordList at $1B41 is filled: with
// bit 10 of EventFlags from the words at $FC:03A8-$FC:03C6 by the player
// mode, the active player, bit 0 of the other player's $05EB and the save
// record's word at $7F:2097, loaded by CODE_B89470 (the record's check is
// not tested: a failed check leaves SaveRecordCopy as it was); without it ten
// words drawn at random from the tables of MessageTableDirectory (the first
// by bit 0 of EventFlags, which then clears the word; a run of six from the
// ring of 37; one of the first group; one each of the fourth and fifth),
// $1DF9 = $000E; HDMA channels 1-3 programmed but left off, the OAM copy
// prepared; then CODE_80C1C9 installs the per-frame routine at $80:EEA3.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// their cycle counts fix every instruction (the zero stores of the word list
// and of EventFlags by LDA #$0000 and a store, those of BG3's offsets by STZ)
// and CODE_80EDCD directly after it fixes the end.
//
// free bytes: $80:EBA3 $80:EBB1 $42 direct page, not absolute $0042 (shortest)
// free bytes: $80:EBAB $80:EBDB $80:EC09 $44 direct page, not absolute $0044 (shortest)
// free bytes: $80:EC8F $80:ECB9 $80:ECE2 $80:ED1D $80:ED3E $80:ED5D $4C direct page, not absolute $004C (shortest)
// free bytes: $80:EC94 $80:ECBE $80:ECE7 $80:ED22 $80:ED43 $80:ED62 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:ED09 $80:ED0B $02 direct page, not absolute $0002 (shortest)
// free bytes: $80:ED14 $80:ED2B $50 direct page, not absolute $0050 (shortest)
// free bytes: $80:EDC5 $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:EBC9 $80:EBF0 $80:EC03 $80:EC25 $80:ECA7 BRA, not JMP (shortest)
// stated at: $80:EAA6 block
// stated at: $80:EAA9 block
// stated at: $80:EAB0 block
// stated at: $80:EAB4 block
// stated at: $80:EAB7 block
// stated at: $80:EACF JSR CODE_80EE3E
// stated at: $80:EAD2 block
// stated at: $80:EAE5 block
// stated at: $80:EAF8 block
// stated at: $80:EB0B block
// stated at: $80:EB1E block
// stated at: $80:EB2B block
// stated at: $80:EB38 block
// stated at: $80:EB50 JSR CODE_80EDCD
// stated at: $80:EB53 block
// stated at: $80:EB86 block
// stated at: $80:EB94 block
// stated at: $80:EB9C block
// stated at: $80:EB9F block
// stated at: $80:EBAA block
// stated at: $80:EBAD block
// stated at: $80:EBB1 block
// stated at: $80:EBB8 block
// stated at: $80:EBCB block
// stated at: $80:EBCF block
// stated at: $80:EBD7 block
// stated at: $80:EBDB block
// stated at: $80:EBDF block
// stated at: $80:EBF2 block
// stated at: $80:EC05 block
// stated at: $80:EC09 block
// stated at: $80:EC0D block
// stated at: $80:EC27 block
// stated at: $80:EC3F block
// stated at: $80:EC4F block
// stated at: $80:EC66 block
// stated at: $80:EC7D block
// stated at: $80:EC85 block
// stated at: $80:EC9A block
// stated at: $80:ECA9 block
// stated at: $80:ECC4 block
// stated at: $80:ECD1 block
// stated at: $80:ECD5 block
// stated at: $80:ECD8 block
// stated at: $80:ECFB block
// stated at: $80:ECFE block
// stated at: $80:ED03 block
// stated at: $80:ED28 block
// stated at: $80:ED28 AND
// stated at: $80:ED49 block
// stated at: $80:ED49 AND
// stated at: $80:ED68 block
// stated at: $80:ED68 AND
// stated at: $80:ED78 STA
// stated at: $80:ED7B block
// stated at: $80:EDC5 block
//
// precision: reconstructed
//
//   $80:EAA6  20 55 C9     JSR $C955  // cycles 6
//   $80:EAA9  A9 17 00     LDA #$0017  // cycles 11
//   $80:EAAC  22 49 90 B9  JSL $B9:9049
//   $80:EAB0  22 61 82 B8  JSL $B8:8261  // cycles 8
//   $80:EAB4  20 F4 A1     JSR $A1F4  // cycles 6
//   $80:EAB7  A9 13 04     LDA #$0413  // cycles 38
//   $80:EABA  8D 2C 21     STA $212C
//   $80:EABD  A9 13 06     LDA #$0613
//   $80:EAC0  8D 0B 21     STA $210B
//   $80:EAC3  A9 09 00     LDA #$0009
//   $80:EAC6  8D 05 21     STA $2105
//   $80:EAC9  A9 02 33     LDA #$3302
//   $80:EACC  8D 30 21     STA $2130
//   $80:EACF  20 3E EE     JSR $EE3E
//   $80:EAD2  A9 00 10     LDA #$1000  // cycles 25
//   $80:EAD5  8D 16 21     STA $2116
//   $80:EAD8  A2 E7 00     LDX #$00E7
//   $80:EADB  A9 5E 09     LDA #$095E
//   $80:EADE  A0 E0 36     LDY #$36E0
//   $80:EAE1  22 AD 99 B9  JSL $B9:99AD
//   $80:EAE5  A9 00 30     LDA #$3000  // cycles 25
//   $80:EAE8  8D 16 21     STA $2116
//   $80:EAEB  A2 F2 00     LDX #$00F2
//   $80:EAEE  A9 D2 9D     LDA #$9DD2
//   $80:EAF1  A0 00 5E     LDY #$5E00
//   $80:EAF4  22 AD 99 B9  JSL $B9:99AD
//   $80:EAF8  A9 00 78     LDA #$7800  // cycles 25
//   $80:EAFB  8D 16 21     STA $2116
//   $80:EAFE  A2 EE 00     LDX #$00EE
//   $80:EB01  A9 5D FC     LDA #$FC5D
//   $80:EB04  A0 40 02     LDY #$0240
//   $80:EB07  22 AD 99 B9  JSL $B9:99AD
//   $80:EB0B  A9 20 7C     LDA #$7C20  // cycles 25
//   $80:EB0E  8D 16 21     STA $2116
//   $80:EB11  A2 F2 00     LDX #$00F2
//   $80:EB14  A9 12 97     LDA #$9712
//   $80:EB17  A0 C0 06     LDY #$06C0
//   $80:EB1A  22 AD 99 B9  JSL $B9:99AD
//   $80:EB1E  A9 A3 BC     LDA #$BCA3  // cycles 17
//   $80:EB21  A0 00 00     LDY #$0000
//   $80:EB24  A2 20 00     LDX #$0020
//   $80:EB27  22 F1 99 B9  JSL $B9:99F1
//   $80:EB2B  A9 A3 BD     LDA #$BDA3  // cycles 17
//   $80:EB2E  A0 C0 00     LDY #$00C0
//   $80:EB31  A2 0C 00     LDX #$000C
//   $80:EB34  22 F1 99 B9  JSL $B9:99F1
//   $80:EB38  A9 54 00     LDA #$0054  // cycles 38
//   $80:EB3B  8D 19 0B     STA $0B19
//   $80:EB3E  A9 50 01     LDA #$0150
//   $80:EB41  8D C1 0B     STA $0BC1
//   $80:EB44  A9 20 00     LDA #$0020
//   $80:EB47  8D 1B 0B     STA $0B1B
//   $80:EB4A  A9 50 01     LDA #$0150
//   $80:EB4D  8D C3 0B     STA $0BC3
//   $80:EB50  20 CD ED     JSR $EDCD
//   $80:EB53  A9 2A 00     LDA #$002A  // cycles 69
//   $80:EB56  8D 09 11     STA $1109
//   $80:EB59  A9 04 00     LDA #$0004
//   $80:EB5C  8D 49 0D     STA $0D49
//   $80:EB5F  A9 88 00     LDA #$0088
//   $80:EB62  8D 1D 0B     STA $0B1D
//   $80:EB65  A9 50 01     LDA #$0150
//   $80:EB68  8D C5 0B     STA $0BC5
//   $80:EB6B  A9 01 01     LDA #$0101
//   $80:EB6E  8D 91 0B     STA $0B91
//   $80:EB71  A9 60 6C     LDA #$6C60
//   $80:EB74  8D 6D 0C     STA $0C6D
//   $80:EB77  A9 00 02     LDA #$0200
//   $80:EB7A  8D 1A 05     STA $051A
//   $80:EB7D  9C 11 21     STZ $2111
//   $80:EB80  9C 11 21     STZ $2111
//   $80:EB83  A2 00 00     LDX #$0000
//   $80:EB86  BF 7F CF 81  LDA $81:CF7F,X  // cycles 21
//   $80:EB8A  9D 57 07     STA $0757,X
//   $80:EB8D  E8           INX
//   $80:EB8E  E8           INX
//   $80:EB8F  E0 10 00     CPX #$0010
//   $80:EB92  D0 F2        BNE $EB86
//   $80:EB94  AD 7D 05     LDA $057D  // cycles 10
//   $80:EB97  29 00 04     AND #$0400
//   $80:EB9A  D0 03        BNE $EB9F
//   $80:EB9C  4C 7D EC     JMP $EC7D  // cycles 3
//   $80:EB9F  AD 81 05     LDA $0581  // cycles 16
//   $80:EBA2  0A           ASL A
//   $80:EBA3  A4 42        LDY $42
//   $80:EBA5  C0 02 00     CPY #$0002
//   $80:EBA8  D0 03        BNE $EBAD
//   $80:EBAA  18           CLC  // cycles 6
//   $80:EBAB  65 44        ADC $44
//   $80:EBAD  22 70 94 B8  JSL $B8:9470  // cycles 8
//   $80:EBB1  A5 42        LDA $42  // cycles 9
//   $80:EBB3  C9 02 00     CMP #$0002
//   $80:EBB6  F0 13        BEQ $EBCB
//   $80:EBB8  AF A8 03 FC  LDA $FC:03A8  // cycles 28
//   $80:EBBC  8D 41 1B     STA $1B41
//   $80:EBBF  AF AA 03 FC  LDA $FC:03AA
//   $80:EBC3  8D 43 1B     STA $1B43
//   $80:EBC6  A2 04 00     LDX #$0004
//   $80:EBC9  80 74        BRA $EC3F
//   $80:EBCB  22 83 92 B8  JSL $B8:9283  // cycles 8
//   $80:EBCF  AD EB 05     LDA $05EB  // cycles 10
//   $80:EBD2  29 01 00     AND #$0001
//   $80:EBD5  F0 2E        BEQ $EC05
//   $80:EBD7  22 83 92 B8  JSL $B8:9283  // cycles 8
//   $80:EBDB  A5 44        LDA $44  // cycles 6
//   $80:EBDD  F0 13        BEQ $EBF2
//   $80:EBDF  AF C4 03 FC  LDA $FC:03C4  // cycles 28
//   $80:EBE3  8D 41 1B     STA $1B41
//   $80:EBE6  AF C6 03 FC  LDA $FC:03C6
//   $80:EBEA  8D 43 1B     STA $1B43
//   $80:EBED  A2 04 00     LDX #$0004
//   $80:EBF0  80 4D        BRA $EC3F
//   $80:EBF2  AF C0 03 FC  LDA $FC:03C0  // cycles 28
//   $80:EBF6  8D 41 1B     STA $1B41
//   $80:EBF9  AF C2 03 FC  LDA $FC:03C2
//   $80:EBFD  8D 43 1B     STA $1B43
//   $80:EC00  A2 04 00     LDX #$0004
//   $80:EC03  80 3A        BRA $EC3F
//   $80:EC05  22 83 92 B8  JSL $B8:9283  // cycles 8
//   $80:EC09  A5 44        LDA $44  // cycles 6
//   $80:EC0B  F0 1A        BEQ $EC27
//   $80:EC0D  AF B6 03 FC  LDA $FC:03B6  // cycles 39
//   $80:EC11  8D 41 1B     STA $1B41
//   $80:EC14  AF B0 03 FC  LDA $FC:03B0
//   $80:EC18  8D 43 1B     STA $1B43
//   $80:EC1B  AF B4 03 FC  LDA $FC:03B4
//   $80:EC1F  8D 45 1B     STA $1B45
//   $80:EC22  A2 06 00     LDX #$0006
//   $80:EC25  80 18        BRA $EC3F
//   $80:EC27  AF AE 03 FC  LDA $FC:03AE  // cycles 36
//   $80:EC2B  8D 41 1B     STA $1B41
//   $80:EC2E  AF B0 03 FC  LDA $FC:03B0
//   $80:EC32  8D 43 1B     STA $1B43
//   $80:EC35  AF B2 03 FC  LDA $FC:03B2
//   $80:EC39  8D 45 1B     STA $1B45
//   $80:EC3C  A2 06 00     LDX #$0006
//   $80:EC3F  AF AC 03 FC  LDA $FC:03AC  // cycles 23
//   $80:EC43  9D 41 1B     STA $1B41,X
//   $80:EC46  AF 97 20 7F  LDA $7F:2097
//   $80:EC4A  C9 65 00     CMP #$0065
//   $80:EC4D  90 17        BCC $EC66
//   $80:EC4F  AF BC 03 FC  LDA $FC:03BC  // cycles 36
//   $80:EC53  9D 43 1B     STA $1B43,X
//   $80:EC56  AF BE 03 FC  LDA $FC:03BE
//   $80:EC5A  9D 45 1B     STA $1B45,X
//   $80:EC5D  A9 00 00     LDA #$0000
//   $80:EC60  9D 47 1B     STA $1B47,X
//   $80:EC63  4C 7B ED     JMP $ED7B
//   $80:EC66  AF B8 03 FC  LDA $FC:03B8  // cycles 36
//   $80:EC6A  9D 43 1B     STA $1B43,X
//   $80:EC6D  AF BA 03 FC  LDA $FC:03BA
//   $80:EC71  9D 45 1B     STA $1B45,X
//   $80:EC74  A9 00 00     LDA #$0000
//   $80:EC77  9D 47 1B     STA $1B47,X
//   $80:EC7A  4C 7B ED     JMP $ED7B
//   $80:EC7D  AD 7D 05     LDA $057D  // cycles 10
//   $80:EC80  29 01 00     AND #$0001
//   $80:EC83  D0 24        BNE $ECA9
//   $80:EC85  A0 00 00     LDY #$0000  // cycles 33
//   $80:EC88  AE 67 05     LDX $0567
//   $80:EC8B  BF 14 00 FC  LDA $FC:0014,X
//   $80:EC8F  85 4C        STA $4C
//   $80:EC91  A9 FC 00     LDA #$00FC
//   $80:EC94  85 4E        STA $4E
//   $80:EC96  22 29 FA BF  JSL $BF:FA29
//   $80:EC9A  29 1E 00     AND #$001E  // cycles 34
//   $80:EC9D  5A           PHY
//   $80:EC9E  A8           TAY
//   $80:EC9F  B7 4C        LDA [$4C],Y
//   $80:ECA1  7A           PLY
//   $80:ECA2  99 41 1B     STA $1B41,Y
//   $80:ECA5  C8           INY
//   $80:ECA6  C8           INY
//   $80:ECA7  80 28        BRA $ECD1
//   $80:ECA9  A9 00 00     LDA #$0000  // cycles 41
//   $80:ECAC  8D 7D 05     STA $057D
//   $80:ECAF  A0 00 00     LDY #$0000
//   $80:ECB2  AE 67 05     LDX $0567
//   $80:ECB5  BF 00 00 FC  LDA $FC:0000,X
//   $80:ECB9  85 4C        STA $4C
//   $80:ECBB  A9 FC 00     LDA #$00FC
//   $80:ECBE  85 4E        STA $4E
//   $80:ECC0  22 29 FA BF  JSL $BF:FA29
//   $80:ECC4  29 3E 00     AND #$003E  // cycles 31
//   $80:ECC7  5A           PHY
//   $80:ECC8  A8           TAY
//   $80:ECC9  B7 4C        LDA [$4C],Y
//   $80:ECCB  7A           PLY
//   $80:ECCC  99 41 1B     STA $1B41,Y
//   $80:ECCF  C8           INY
//   $80:ECD0  C8           INY
//   $80:ECD1  22 29 FA BF  JSL $BF:FA29  // cycles 8
//   $80:ECD5  29 3E 00     AND #$003E  // cycles 3
//   $80:ECD8  AA           TAX  // cycles 72
//   $80:ECD9  5A           PHY
//   $80:ECDA  DA           PHX
//   $80:ECDB  AE 67 05     LDX $0567
//   $80:ECDE  BF 04 00 FC  LDA $FC:0004,X
//   $80:ECE2  85 4C        STA $4C
//   $80:ECE4  A9 FC 00     LDA #$00FC
//   $80:ECE7  85 4E        STA $4E
//   $80:ECE9  FA           PLX
//   $80:ECEA  9B           TXY
//   $80:ECEB  B7 4C        LDA [$4C],Y
//   $80:ECED  7A           PLY
//   $80:ECEE  99 41 1B     STA $1B41,Y
//   $80:ECF1  E8           INX
//   $80:ECF2  E8           INX
//   $80:ECF3  8A           TXA
//   $80:ECF4  C8           INY
//   $80:ECF5  C8           INY
//   $80:ECF6  C9 4A 00     CMP #$004A
//   $80:ECF9  D0 03        BNE $ECFE
//   $80:ECFB  A9 00 00     LDA #$0000  // cycles 3
//   $80:ECFE  C0 0E 00     CPY #$000E  // cycles 5
//   $80:ED01  D0 D5        BNE $ECD8
//   $80:ED03  8C F9 1D     STY $1DF9  // cycles 61
//   $80:ED06  A9 01 00     LDA #$0001
//   $80:ED09  85 02        STA $02
//   $80:ED0B  A5 02        LDA $02
//   $80:ED0D  3A           DEC A
//   $80:ED0E  29 0E 00     AND #$000E
//   $80:ED11  0A           ASL A
//   $80:ED12  0A           ASL A
//   $80:ED13  0A           ASL A
//   $80:ED14  85 50        STA $50
//   $80:ED16  AE 67 05     LDX $0567
//   $80:ED19  BF 08 00 FC  LDA $FC:0008,X
//   $80:ED1D  85 4C        STA $4C
//   $80:ED1F  A9 FC 00     LDA #$00FC
//   $80:ED22  85 4E        STA $4E
//   $80:ED24  22 29 FA BF  JSL $BF:FA29
//   $80:ED28  29 0E 00     AND #$000E  // cycles 65
//   $80:ED2B  05 50        ORA $50
//   $80:ED2D  5A           PHY
//   $80:ED2E  A8           TAY
//   $80:ED2F  B7 4C        LDA [$4C],Y
//   $80:ED31  7A           PLY
//   $80:ED32  99 41 1B     STA $1B41,Y
//   $80:ED35  C8           INY
//   $80:ED36  C8           INY
//   $80:ED37  AE 67 05     LDX $0567
//   $80:ED3A  BF 0C 00 FC  LDA $FC:000C,X
//   $80:ED3E  85 4C        STA $4C
//   $80:ED40  A9 FC 00     LDA #$00FC
//   $80:ED43  85 4E        STA $4E
//   $80:ED45  22 29 FA BF  JSL $BF:FA29
//   $80:ED49  29 3E 00     AND #$003E  // cycles 61
//   $80:ED4C  5A           PHY
//   $80:ED4D  A8           TAY
//   $80:ED4E  B7 4C        LDA [$4C],Y
//   $80:ED50  7A           PLY
//   $80:ED51  99 41 1B     STA $1B41,Y
//   $80:ED54  C8           INY
//   $80:ED55  C8           INY
//   $80:ED56  AE 67 05     LDX $0567
//   $80:ED59  BF 10 00 FC  LDA $FC:0010,X
//   $80:ED5D  85 4C        STA $4C
//   $80:ED5F  A9 FC 00     LDA #$00FC
//   $80:ED62  85 4E        STA $4E
//   $80:ED64  22 29 FA BF  JSL $BF:FA29
//   $80:ED68  29 3E 00     AND #$003E  // cycles 40
//   $80:ED6B  5A           PHY
//   $80:ED6C  A8           TAY
//   $80:ED6D  B7 4C        LDA [$4C],Y
//   $80:ED6F  7A           PLY
//   $80:ED70  99 41 1B     STA $1B41,Y
//   $80:ED73  C8           INY
//   $80:ED74  C8           INY
//   $80:ED75  A9 00 00     LDA #$0000
//   $80:ED78  99 41 1B     STA $1B41,Y
//   $80:ED7B  E2 20        SEP #$20  // cycles 100
//   $80:ED7D  A2 03 11     LDX #$1103
//   $80:ED80  8E 10 43     STX $4310
//   $80:ED83  A2 87 06     LDX #$0687
//   $80:ED86  8E 12 43     STX $4312
//   $80:ED89  9C 14 43     STZ $4314
//   $80:ED8C  9C 17 43     STZ $4317
//   $80:ED8F  A2 03 21     LDX #$2103
//   $80:ED92  8E 20 43     STX $4320
//   $80:ED95  A2 A7 06     LDX #$06A7
//   $80:ED98  8E 22 43     STX $4322
//   $80:ED9B  9C 24 43     STZ $4324
//   $80:ED9E  9C 27 43     STZ $4327
//   $80:EDA1  A2 01 2C     LDX #$2C01
//   $80:EDA4  8E 30 43     STX $4330
//   $80:EDA7  A2 57 07     LDX #$0757
//   $80:EDAA  8E 32 43     STX $4332
//   $80:EDAD  9C 34 43     STZ $4334
//   $80:EDB0  9C 37 43     STZ $4337
//   $80:EDB3  AD 11 42     LDA $4211
//   $80:EDB6  A9 80        LDA #$80
//   $80:EDB8  8D 03 21     STA $2103
//   $80:EDBB  A9 01        LDA #$01
//   $80:EDBD  8D 0D 42     STA $420D
//   $80:EDC0  C2 20        REP #$20
//   $80:EDC2  20 94 CC     JSR $CC94
//   $80:EDC5  64 28        STZ $28  // cycles 10
//   $80:EDC7  A9 A3 EE     LDA #$EEA3
//   $80:EDCA  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80EAA6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80EAA6_M0X0", 0x80EAA6);

    KIT_BLOCK(0x80EAA6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80EAA6);                                 // $80:EAA6  JSR $C955

    KIT_BLOCK(0x80EAA9, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0017);                                              // $80:EAA9  LDA #$0017
    KIT_JSL(lbl::CODE_B99049, 0x80EAAC);                                 // $80:EAAC  JSL $B9:9049

    KIT_BLOCK(0x80EAB0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B88261, 0x80EAB0);                                 // $80:EAB0  JSL $B8:8261

    KIT_BLOCK(0x80EAB4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80EAB4);                                 // $80:EAB4  JSR $A1F4

    KIT_BLOCK(0x80EAB7, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0413);                                    // $80:EAB7  LDA #$0413
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:EABA  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0613);                                    // $80:EABD  LDA #$0613
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                         // $80:EAC0  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $80:EAC3  LDA #$0009
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                         // $80:EAC6  STA $2105
    kit_lda16(cpu, 0x3302);                                              // $80:EAC9  LDA #$3302
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                         // $80:EACC  STA $2130
    KIT_JSR(lbl::CODE_80EE3E, 0x80EACF);                                 // $80:EACF  JSR $EE3E

    KIT_BLOCK(0x80EAD2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x1000);                                    // $80:EAD2  LDA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:EAD5  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E7);                                    // $80:EAD8  LDX #$00E7
    kit_lda16<kNoFlags>(cpu, 0x095E);                                    // $80:EADB  LDA #$095E
    kit_ldy16(cpu, 0x36E0);                                              // $80:EADE  LDY #$36E0
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80EAE1);                        // $80:EAE1  JSL $B9:99AD

    KIT_BLOCK(0x80EAE5, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x3000);                                    // $80:EAE5  LDA #$3000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:EAE8  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F2);                                    // $80:EAEB  LDX #$00F2
    kit_lda16<kNoFlags>(cpu, 0x9DD2);                                    // $80:EAEE  LDA #$9DD2
    kit_ldy16(cpu, 0x5E00);                                              // $80:EAF1  LDY #$5E00
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80EAF4);                        // $80:EAF4  JSL $B9:99AD

    KIT_BLOCK(0x80EAF8, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7800);                                    // $80:EAF8  LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:EAFB  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EE);                                    // $80:EAFE  LDX #$00EE
    kit_lda16<kNoFlags>(cpu, 0xFC5D);                                    // $80:EB01  LDA #$FC5D
    kit_ldy16(cpu, 0x0240);                                              // $80:EB04  LDY #$0240
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80EB07);                        // $80:EB07  JSL $B9:99AD

    KIT_BLOCK(0x80EB0B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C20);                                    // $80:EB0B  LDA #$7C20
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:EB0E  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F2);                                    // $80:EB11  LDX #$00F2
    kit_lda16<kNoFlags>(cpu, 0x9712);                                    // $80:EB14  LDA #$9712
    kit_ldy16(cpu, 0x06C0);                                              // $80:EB17  LDY #$06C0
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80EB1A);                        // $80:EB1A  JSL $B9:99AD

    KIT_BLOCK(0x80EB1E, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xBCA3);                                    // $80:EB1E  LDA #$BCA3
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:EB21  LDY #$0000
    kit_ldx16(cpu, 0x0020);                                              // $80:EB24  LDX #$0020
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80EB27);                 // $80:EB27  JSL $B9:99F1

    KIT_BLOCK(0x80EB2B, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xBDA3);                                    // $80:EB2B  LDA #$BDA3
    kit_ldy16<kNoFlags>(cpu, 0x00C0);                                    // $80:EB2E  LDY #$00C0
    kit_ldx16(cpu, 0x000C);                                              // $80:EB31  LDX #$000C
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80EB34);                 // $80:EB34  JSL $B9:99F1

    KIT_BLOCK(0x80EB38, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0054);                                    // $80:EB38  LDA #$0054
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a);                         // $80:EB3B  STA $0B19
    kit_lda16<kNoFlags>(cpu, 0x0150);                                    // $80:EB3E  LDA #$0150
    kit_wr16(cpu, kit_abs(cpu, 0x0BC1), cpu->a);                         // $80:EB41  STA $0BC1
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $80:EB44  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $80:EB47  STA $0B1B
    kit_lda16(cpu, 0x0150);                                              // $80:EB4A  LDA #$0150
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $80:EB4D  STA $0BC3
    KIT_JSR(lbl::CODE_80EDCD, 0x80EB50);                                 // $80:EB50  JSR $EDCD

    KIT_BLOCK(0x80EB53, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x002A);                                    // $80:EB53  LDA #$002A
    kit_wr16(cpu, kit_abs(cpu, 0x1109), cpu->a);                         // $80:EB56  STA $1109
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:EB59  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), cpu->a);                         // $80:EB5C  STA $0D49
    kit_lda16<kNoFlags>(cpu, 0x0088);                                    // $80:EB5F  LDA #$0088
    kit_wr16(cpu, kit_abs(cpu, 0x0B1D), cpu->a);                         // $80:EB62  STA $0B1D
    kit_lda16<kNoFlags>(cpu, 0x0150);                                    // $80:EB65  LDA #$0150
    kit_wr16(cpu, kit_abs(cpu, 0x0BC5), cpu->a);                         // $80:EB68  STA $0BC5
    kit_lda16<kNoFlags>(cpu, 0x0101);                                    // $80:EB6B  LDA #$0101
    kit_wr16(cpu, kit_abs(cpu, 0x0B91), cpu->a);                         // $80:EB6E  STA $0B91
    kit_lda16<kNoFlags>(cpu, 0x6C60);                                    // $80:EB71  LDA #$6C60
    kit_wr16(cpu, kit_abs(cpu, 0x0C6D), cpu->a);                         // $80:EB74  STA $0C6D
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:EB77  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $80:EB7A  STA $051A
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:EB7D  STZ $2111
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:EB80  STZ $2111
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:EB83  LDX #$0000

block_EB86:
    KIT_BLOCK(0x80EB86, kit_cycles(kW16, kW16, {0xBF, 0x9D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81CF7F)));  // $80:EB86  LDA $81:CF7F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0757), cpu->a);                       // $80:EB8A  STA $0757,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:EB8D  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:EB8E  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $80:EB8F  CPX #$0010
    if (kit_branch(cpu, 0x80EB86, !cpu->flag_z)) goto block_EB86;        // $80:EB92  BNE $EB86

    KIT_BLOCK(0x80EB94, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:EB94  LDA $057D
    kit_and16(cpu, 0x0400);                                              // $80:EB97  AND #$0400
    if (kit_branch(cpu, 0x80EB94, !cpu->flag_z)) goto block_EB9F;        // $80:EB9A  BNE $EB9F

    KIT_BLOCK(0x80EB9C, kit_cycles(kW16, kW16, {0x4C}));
    goto block_EC7D;                                                     // $80:EB9C  JMP $EC7D

block_EB9F:
    KIT_BLOCK(0x80EB9F, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xA4, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:EB9F  LDA $0581
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:EBA2  ASL A
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80EB9F, 0x42))); // $80:EBA3  LDY $42
    kit_cpy16(cpu, 0x0002);                                              // $80:EBA5  CPY #$0002
    if (kit_branch(cpu, 0x80EB9F, !cpu->flag_z)) goto block_EBAD;        // $80:EBA8  BNE $EBAD

    KIT_BLOCK(0x80EBAA, kit_cycles(kW16, kW16, {0x18, 0x65}));
    kit_clc(cpu);                                                        // $80:EBAA  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80EBAA, 0x44)));        // $80:EBAB  ADC $44

block_EBAD:
    KIT_BLOCK(0x80EBAD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89470, 0x80EBAD);                                 // $80:EBAD  JSL $B8:9470

    KIT_BLOCK(0x80EBB1, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80EBB1, 0x42))); // $80:EBB1  LDA $42
    kit_cmp16(cpu, 0x0002);                                              // $80:EBB3  CMP #$0002
    if (kit_branch(cpu, 0x80EBB1, cpu->flag_z)) goto block_EBCB;         // $80:EBB6  BEQ $EBCB

    KIT_BLOCK(0x80EBB8, kit_cycles(kW16, kW16, {0xAF, 0x8D, 0xAF, 0x8D, 0xA2, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03A8)));    // $80:EBB8  LDA $FC:03A8
    kit_wr16(cpu, kit_abs(cpu, 0x1B41), cpu->a);                         // $80:EBBC  STA $1B41
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03AA)));    // $80:EBBF  LDA $FC:03AA
    kit_wr16(cpu, kit_abs(cpu, 0x1B43), cpu->a);                         // $80:EBC3  STA $1B43
    kit_ldx16(cpu, 0x0004);                                              // $80:EBC6  LDX #$0004
    goto block_EC3F;                                                     // $80:EBC9  BRA $EC3F

block_EBCB:
    KIT_BLOCK(0x80EBCB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89283, 0x80EBCB);                                 // $80:EBCB  JSL $B8:9283

    KIT_BLOCK(0x80EBCF, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x05EB)));       // $80:EBCF  LDA $05EB
    kit_and16(cpu, 0x0001);                                              // $80:EBD2  AND #$0001
    if (kit_branch(cpu, 0x80EBCF, cpu->flag_z)) goto block_EC05;         // $80:EBD5  BEQ $EC05

    KIT_BLOCK(0x80EBD7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89283, 0x80EBD7);                                 // $80:EBD7  JSL $B8:9283

    KIT_BLOCK(0x80EBDB, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80EBDB, 0x44))); // $80:EBDB  LDA $44
    if (kit_branch(cpu, 0x80EBDB, cpu->flag_z)) goto block_EBF2;         // $80:EBDD  BEQ $EBF2

    KIT_BLOCK(0x80EBDF, kit_cycles(kW16, kW16, {0xAF, 0x8D, 0xAF, 0x8D, 0xA2, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03C4)));    // $80:EBDF  LDA $FC:03C4
    kit_wr16(cpu, kit_abs(cpu, 0x1B41), cpu->a);                         // $80:EBE3  STA $1B41
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03C6)));    // $80:EBE6  LDA $FC:03C6
    kit_wr16(cpu, kit_abs(cpu, 0x1B43), cpu->a);                         // $80:EBEA  STA $1B43
    kit_ldx16(cpu, 0x0004);                                              // $80:EBED  LDX #$0004
    goto block_EC3F;                                                     // $80:EBF0  BRA $EC3F

block_EBF2:
    KIT_BLOCK(0x80EBF2, kit_cycles(kW16, kW16, {0xAF, 0x8D, 0xAF, 0x8D, 0xA2, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03C0)));    // $80:EBF2  LDA $FC:03C0
    kit_wr16(cpu, kit_abs(cpu, 0x1B41), cpu->a);                         // $80:EBF6  STA $1B41
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03C2)));    // $80:EBF9  LDA $FC:03C2
    kit_wr16(cpu, kit_abs(cpu, 0x1B43), cpu->a);                         // $80:EBFD  STA $1B43
    kit_ldx16(cpu, 0x0004);                                              // $80:EC00  LDX #$0004
    goto block_EC3F;                                                     // $80:EC03  BRA $EC3F

block_EC05:
    KIT_BLOCK(0x80EC05, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89283, 0x80EC05);                                 // $80:EC05  JSL $B8:9283

    KIT_BLOCK(0x80EC09, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80EC09, 0x44))); // $80:EC09  LDA $44
    if (kit_branch(cpu, 0x80EC09, cpu->flag_z)) goto block_EC27;         // $80:EC0B  BEQ $EC27

    KIT_BLOCK(0x80EC0D, kit_cycles(kW16, kW16, {0xAF, 0x8D, 0xAF, 0x8D, 0xAF, 0x8D, 0xA2, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03B6)));    // $80:EC0D  LDA $FC:03B6
    kit_wr16(cpu, kit_abs(cpu, 0x1B41), cpu->a);                         // $80:EC11  STA $1B41
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03B0)));    // $80:EC14  LDA $FC:03B0
    kit_wr16(cpu, kit_abs(cpu, 0x1B43), cpu->a);                         // $80:EC18  STA $1B43
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03B4)));    // $80:EC1B  LDA $FC:03B4
    kit_wr16(cpu, kit_abs(cpu, 0x1B45), cpu->a);                         // $80:EC1F  STA $1B45
    kit_ldx16(cpu, 0x0006);                                              // $80:EC22  LDX #$0006
    goto block_EC3F;                                                     // $80:EC25  BRA $EC3F

block_EC27:
    KIT_BLOCK(0x80EC27, kit_cycles(kW16, kW16, {0xAF, 0x8D, 0xAF, 0x8D, 0xAF, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03AE)));    // $80:EC27  LDA $FC:03AE
    kit_wr16(cpu, kit_abs(cpu, 0x1B41), cpu->a);                         // $80:EC2B  STA $1B41
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03B0)));    // $80:EC2E  LDA $FC:03B0
    kit_wr16(cpu, kit_abs(cpu, 0x1B43), cpu->a);                         // $80:EC32  STA $1B43
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03B2)));    // $80:EC35  LDA $FC:03B2
    kit_wr16(cpu, kit_abs(cpu, 0x1B45), cpu->a);                         // $80:EC39  STA $1B45
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $80:EC3C  LDX #$0006

block_EC3F:
    KIT_BLOCK(0x80EC3F, kit_cycles(kW16, kW16, {0xAF, 0x9D, 0xAF, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03AC)));    // $80:EC3F  LDA $FC:03AC
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B41), cpu->a);                       // $80:EC43  STA $1B41,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F2097)));    // $80:EC46  LDA $7F:2097
    kit_cmp16<kFlagC>(cpu, 0x0065);                                      // $80:EC4A  CMP #$0065
    if (kit_branch(cpu, 0x80EC3F, !cpu->flag_c)) goto block_EC66;        // $80:EC4D  BCC $EC66

    KIT_BLOCK(0x80EC4F, kit_cycles(kW16, kW16, {0xAF, 0x9D, 0xAF, 0x9D, 0xA9, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03BC)));    // $80:EC4F  LDA $FC:03BC
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B43), cpu->a);                       // $80:EC53  STA $1B43,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03BE)));    // $80:EC56  LDA $FC:03BE
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B45), cpu->a);                       // $80:EC5A  STA $1B45,X
    kit_lda16(cpu, 0x0000);                                              // $80:EC5D  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B47), cpu->a);                       // $80:EC60  STA $1B47,X
    goto block_ED7B;                                                     // $80:EC63  JMP $ED7B

block_EC66:
    KIT_BLOCK(0x80EC66, kit_cycles(kW16, kW16, {0xAF, 0x9D, 0xAF, 0x9D, 0xA9, 0x9D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03B8)));    // $80:EC66  LDA $FC:03B8
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B43), cpu->a);                       // $80:EC6A  STA $1B43,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0xFC03BA)));    // $80:EC6D  LDA $FC:03BA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B45), cpu->a);                       // $80:EC71  STA $1B45,X
    kit_lda16(cpu, 0x0000);                                              // $80:EC74  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1B47), cpu->a);                       // $80:EC77  STA $1B47,X
    goto block_ED7B;                                                     // $80:EC7A  JMP $ED7B

block_EC7D:
    KIT_BLOCK(0x80EC7D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:EC7D  LDA $057D
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:EC80  AND #$0001
    if (kit_branch(cpu, 0x80EC7D, !cpu->flag_z)) goto block_ECA9;        // $80:EC83  BNE $ECA9

    KIT_BLOCK(0x80EC85, kit_cycles(kW16, kW16, {0xA0, 0xAE, 0xBF, 0x85, 0xA9, 0x85, 0x22}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:EC85  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:EC88  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC0014)));  // $80:EC8B  LDA $FC:0014,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80EC85, 0x4C), cpu->a);                // $80:EC8F  STA $4C
    kit_lda16(cpu, 0x00FC);                                              // $80:EC91  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80EC85, 0x4E), cpu->a);                // $80:EC94  STA $4E
    KIT_JSL(lbl::CODE_BFFA29, 0x80EC96);                                 // $80:EC96  JSL $BF:FA29

    KIT_BLOCK(0x80EC9A, kit_cycles(kW16, kW16, {0x29, 0x5A, 0xA8, 0xB7, 0x7A, 0x99, 0xC8, 0xC8, 0x80}));
    kit_and16<kNoFlags>(cpu, 0x001E);                                    // $80:EC9A  AND #$001E
    kit_phy16(cpu);                                                      // $80:EC9D  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $80:EC9E  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80EC9A, 0x4C))); // $80:EC9F  LDA [$4C],Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:ECA1  PLY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B41), cpu->a);                       // $80:ECA2  STA $1B41,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:ECA5  INY
    kit_iny16(cpu);                                                      // $80:ECA6  INY
    goto block_ECD1;                                                     // $80:ECA7  BRA $ECD1

block_ECA9:
    KIT_BLOCK(0x80ECA9, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA0, 0xAE, 0xBF, 0x85, 0xA9, 0x85, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:ECA9  LDA #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x057D), cpu->a);                         // $80:ECAC  STA $057D
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:ECAF  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:ECB2  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC0000)));  // $80:ECB5  LDA $FC:0000,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ECA9, 0x4C), cpu->a);                // $80:ECB9  STA $4C
    kit_lda16(cpu, 0x00FC);                                              // $80:ECBB  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ECA9, 0x4E), cpu->a);                // $80:ECBE  STA $4E
    KIT_JSL(lbl::CODE_BFFA29, 0x80ECC0);                                 // $80:ECC0  JSL $BF:FA29

    KIT_BLOCK(0x80ECC4, kit_cycles(kW16, kW16, {0x29, 0x5A, 0xA8, 0xB7, 0x7A, 0x99, 0xC8, 0xC8}));
    kit_and16<kNoFlags>(cpu, 0x003E);                                    // $80:ECC4  AND #$003E
    kit_phy16(cpu);                                                      // $80:ECC7  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $80:ECC8  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80ECC4, 0x4C))); // $80:ECC9  LDA [$4C],Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:ECCB  PLY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B41), cpu->a);                       // $80:ECCC  STA $1B41,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:ECCF  INY
    kit_iny16(cpu);                                                      // $80:ECD0  INY

block_ECD1:
    KIT_BLOCK(0x80ECD1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA29, 0x80ECD1);                                 // $80:ECD1  JSL $BF:FA29

    KIT_BLOCK(0x80ECD5, kit_cycles(kW16, kW16, {0x29}));
    kit_and16<kNoFlags>(cpu, 0x003E);                                    // $80:ECD5  AND #$003E

block_ECD8:
    KIT_BLOCK(0x80ECD8, kit_cycles(kW16, kW16, {0xAA, 0x5A, 0xDA, 0xAE, 0xBF, 0x85, 0xA9, 0x85, 0xFA, 0x9B, 0xB7, 0x7A, 0x99, 0xE8, 0xE8, 0x8A, 0xC8, 0xC8, 0xC9, 0xD0}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:ECD8  TAX
    kit_phy16(cpu);                                                      // $80:ECD9  PHY
    kit_phx16(cpu);                                                      // $80:ECDA  PHX
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:ECDB  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC0004)));  // $80:ECDE  LDA $FC:0004,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ECD8, 0x4C), cpu->a);                // $80:ECE2  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x00FC);                                    // $80:ECE4  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ECD8, 0x4E), cpu->a);                // $80:ECE7  STA $4E
    kit_plx16<kNoFlags>(cpu);                                            // $80:ECE9  PLX
    kit_txy16<kNoFlags>(cpu);                                            // $80:ECEA  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80ECD8, 0x4C))); // $80:ECEB  LDA [$4C],Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:ECED  PLY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B41), cpu->a);                       // $80:ECEE  STA $1B41,Y
    kit_inx16<kNoFlags>(cpu);                                            // $80:ECF1  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:ECF2  INX
    kit_txa16<kNoFlags>(cpu);                                            // $80:ECF3  TXA
    kit_iny16<kNoFlags>(cpu);                                            // $80:ECF4  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:ECF5  INY
    kit_cmp16<kFlagZ>(cpu, 0x004A);                                      // $80:ECF6  CMP #$004A
    if (kit_branch(cpu, 0x80ECD8, !cpu->flag_z)) goto block_ECFE;        // $80:ECF9  BNE $ECFE

    KIT_BLOCK(0x80ECFB, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:ECFB  LDA #$0000

block_ECFE:
    KIT_BLOCK(0x80ECFE, kit_cycles(kW16, kW16, {0xC0, 0xD0}));
    kit_cpy16<kFlagZ>(cpu, 0x000E);                                      // $80:ECFE  CPY #$000E
    if (kit_branch(cpu, 0x80ECFE, !cpu->flag_z)) goto block_ECD8;        // $80:ED01  BNE $ECD8

    KIT_BLOCK(0x80ED03, kit_cycles(kW16, kW16, {0x8C, 0xA9, 0x85, 0xA5, 0x3A, 0x29, 0x0A, 0x0A, 0x0A, 0x85, 0xAE, 0xBF, 0x85, 0xA9, 0x85, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1DF9), cpu->y);                         // $80:ED03  STY $1DF9
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:ED06  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED03, 0x02), cpu->a);                // $80:ED09  STA $02
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80ED03, 0x02))); // $80:ED0B  LDA $02
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:ED0D  DEC A
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:ED0E  AND #$000E
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:ED11  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:ED12  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:ED13  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED03, 0x50), cpu->a);                // $80:ED14  STA $50
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:ED16  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC0008)));  // $80:ED19  LDA $FC:0008,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED03, 0x4C), cpu->a);                // $80:ED1D  STA $4C
    kit_lda16(cpu, 0x00FC);                                              // $80:ED1F  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED03, 0x4E), cpu->a);                // $80:ED22  STA $4E
    KIT_JSL(lbl::CODE_BFFA29, 0x80ED24);                                 // $80:ED24  JSL $BF:FA29

    KIT_BLOCK(0x80ED28, kit_cycles(kW16, kW16, {0x29, 0x05, 0x5A, 0xA8, 0xB7, 0x7A, 0x99, 0xC8, 0xC8, 0xAE, 0xBF, 0x85, 0xA9, 0x85, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x000E);                                    // $80:ED28  AND #$000E
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80ED28, 0x50))); // $80:ED2B  ORA $50
    kit_phy16(cpu);                                                      // $80:ED2D  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $80:ED2E  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80ED28, 0x4C))); // $80:ED2F  LDA [$4C],Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:ED31  PLY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B41), cpu->a);                       // $80:ED32  STA $1B41,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:ED35  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:ED36  INY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:ED37  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC000C)));  // $80:ED3A  LDA $FC:000C,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED28, 0x4C), cpu->a);                // $80:ED3E  STA $4C
    kit_lda16(cpu, 0x00FC);                                              // $80:ED40  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED28, 0x4E), cpu->a);                // $80:ED43  STA $4E
    KIT_JSL(lbl::CODE_BFFA29, 0x80ED45);                                 // $80:ED45  JSL $BF:FA29

    KIT_BLOCK(0x80ED49, kit_cycles(kW16, kW16, {0x29, 0x5A, 0xA8, 0xB7, 0x7A, 0x99, 0xC8, 0xC8, 0xAE, 0xBF, 0x85, 0xA9, 0x85, 0x22}));
    kit_and16<kNoFlags>(cpu, 0x003E);                                    // $80:ED49  AND #$003E
    kit_phy16(cpu);                                                      // $80:ED4C  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $80:ED4D  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80ED49, 0x4C))); // $80:ED4E  LDA [$4C],Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:ED50  PLY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B41), cpu->a);                       // $80:ED51  STA $1B41,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:ED54  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:ED55  INY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:ED56  LDX $0567
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xFC0010)));  // $80:ED59  LDA $FC:0010,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED49, 0x4C), cpu->a);                // $80:ED5D  STA $4C
    kit_lda16(cpu, 0x00FC);                                              // $80:ED5F  LDA #$00FC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80ED49, 0x4E), cpu->a);                // $80:ED62  STA $4E
    KIT_JSL(lbl::CODE_BFFA29, 0x80ED64);                                 // $80:ED64  JSL $BF:FA29

    KIT_BLOCK(0x80ED68, kit_cycles(kW16, kW16, {0x29, 0x5A, 0xA8, 0xB7, 0x7A, 0x99, 0xC8, 0xC8, 0xA9, 0x99}));
    kit_and16<kNoFlags>(cpu, 0x003E);                                    // $80:ED68  AND #$003E
    kit_phy16(cpu);                                                      // $80:ED6B  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $80:ED6C  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80ED68, 0x4C))); // $80:ED6D  LDA [$4C],Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:ED6F  PLY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B41), cpu->a);                       // $80:ED70  STA $1B41,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:ED73  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:ED74  INY
    kit_lda16(cpu, 0x0000);                                              // $80:ED75  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B41), cpu->a);                       // $80:ED78  STA $1B41,Y

block_ED7B:
    KIT_BLOCK(0x80ED7B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xA2, 0x8E, 0xA2, 0x8E, 0x9C, 0x9C, 0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_sep(cpu, 0x20);                                                  // $80:ED7B  SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x1103);                                    // $80:ED7D  LDX #$1103
    kit_wr16(cpu, kit_abs(cpu, 0x4310), cpu->x);                         // $80:ED80  STX $4310
    kit_ldx16<kNoFlags>(cpu, 0x0687);                                    // $80:ED83  LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4312), cpu->x);                         // $80:ED86  STX $4312
    kit_wr8(cpu, kit_abs(cpu, 0x4314), 0);                               // $80:ED89  STZ $4314
    kit_wr8(cpu, kit_abs(cpu, 0x4317), 0);                               // $80:ED8C  STZ $4317
    kit_ldx16<kNoFlags>(cpu, 0x2103);                                    // $80:ED8F  LDX #$2103
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                         // $80:ED92  STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x06A7);                                    // $80:ED95  LDX #$06A7
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                         // $80:ED98  STX $4322
    kit_wr8(cpu, kit_abs(cpu, 0x4324), 0);                               // $80:ED9B  STZ $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                               // $80:ED9E  STZ $4327
    kit_ldx16<kNoFlags>(cpu, 0x2C01);                                    // $80:EDA1  LDX #$2C01
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                         // $80:EDA4  STX $4330
    kit_ldx16<kNoFlags>(cpu, 0x0757);                                    // $80:EDA7  LDX #$0757
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                         // $80:EDAA  STX $4332
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                               // $80:EDAD  STZ $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                               // $80:EDB0  STZ $4337
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:EDB3  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:EDB6  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:EDB8  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:EDBB  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:EDBD  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:EDC0  REP #$20
    KIT_JSR(lbl::CODE_80CC94, 0x80EDC2);                                 // $80:EDC2  JSR $CC94

    KIT_BLOCK(0x80EDC5, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80EDC5, 0x28), 0);                     // $80:EDC5  STZ $28
    kit_lda16(cpu, 0xEEA3);                                              // $80:EDC7  LDA #$EEA3
    KIT_JMP(lbl::CODE_80C1C9, 0x80EDCA);                                 // $80:EDCA  JMP $C1C9
}
