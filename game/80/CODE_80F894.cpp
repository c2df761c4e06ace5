// Save-slot menu frame routine, run by every NMI while the menu is up: S
// reset to $02FE; OAM address 0; the base palette, the selected entry's
// highlight, the erase-mode palette with its blink; the selected entry's
// rows redrawn on request; scroll registers and brightness; FrameCounter
// counted ($FFFF becomes $0080); the pads read; the idle timer; the music
// test (Select with bit 3 of ButtonCodeFlags: the song started, the next one
// chosen, the screen loop restarted through CODE_80C1C9); three button
// sequences that set bits of ButtonCodeFlags. Then the cursor (Up, Down,
// Left), the idle time-out and the choices (entry 3 switches erase mode, a
// save slot is erased in erase mode, else the fade-out starts), one fade
// step, and the frame's end: the wait for the next NMI (resume $80:FBBD), or
// once a fade-out has ended one of four exits (CODE_80C9B4 after the
// time-out, the page at $80:FC2B built in place for entry 4, CODE_80E1F8 in
// the menu's second form, else the slot loaded for CODE_80E1F8 or
// CODE_80DF7E when its record fails the check).
//
// The erase routine CODE_B89651 is called only with MenuCursor 0-2 (mend
// erase_cursor_past_slots_F894 at $80:FB4B, on to the INC $6E after the
// call). With erase mode on and the cursor on entry 4 the console's bytes
// would erase records that the record table's following bytes name, wherever
// they point; here the call is skipped and the rest happens as in the game
// (erase mode cleared, redraw requested).
//
// Bytes reconstructed from the routine's steps; the block addresses
// $80:FAB3, $FABD, $FAFB, $FB0E, $FB59, $FB5C, $FB61, $FB79, $FB7F, $FB8F,
// $FBBC, $FBBF and the last instruction at $80:FC28 fix their lengths. The
// two bytes at $80:FBBD (where the console code branches back to the wait)
// have no translated body and are not listed, as the generated body ends the
// frame at the WAI; the three bytes $80:FB8C-$FB8E after exit 1's tail jump
// are reached by no flow and are not listed either.
//
// gap: $80:FB8C-$FB8E after exit 1's tail jump, reached by no flow
// gap: $80:FBBD-$FBBE the branch back to the wait, which the generated body does not run (it ends the frame at the WAI)
// free bytes: $80:F8C0-$F8CF the highlight of entries 3 and up as SBC #$0003, three ASL A, ADC #$0060, TAY, after a BRA over it (shortest)
// free bytes: $80:F8F9-$F938 the redraw's address arithmetic in ASL A and ADC, CLC before each added constant (shortest)
// free bytes: $80:F969-$F98E one EventFlags test for the idle timer and a second, BEQ over JMP $FAB3, for the rest (stated)
// free bytes: $80:F9AA INC A for the song number's + 1, CLC, ADC #$0001 does not fit the extent (shortest)
// free bytes: $80:F9CF-$FAB2 each sequence's + 2 as CLC, ADC #$0002 and its erase-mode value as LDA #, STA $6C (stated)
// free bytes: $80:FAC0 AND #$0020 for the EventFlags test: A is reloaded before it is read (mnemonic)
// free bytes: $80:FAD5-$FAE4 Up as DEC $0581, BPL, STZ $0581, LDA $0581, CMP #$0003, BEQ back (shortest)
// free bytes: $80:FAF5 Down's + 1 as ADC #$0001 without CLC: the BCS not taken leaves the carry clear (stated)
// free bytes: $80:FB0B DEC $0581 for MenuCursor = 3 from 4: $80:FB0E leaves three bytes (stated)
// free bytes: $80:FB71-$FB7E A = $0020 loaded before BIT $057D, TRB $057D and JMP $E1F8 in the six bytes of exit 3 (stated)
// free bytes: $80:FB96 BCS over JMP $DF7E for the carry-clear exit (stated)
// free bytes: $80:F894-$FC2A $28 $4C $6C $6E $7A direct page, not absolute (shortest)
// stated at: $80:FAB3 block
// stated at: $80:FABD block
// stated at: $80:FAFB block
// stated at: $80:FB0E block
// stated at: $80:FB59 JSR CODE_80AF77
// stated at: $80:FB5C block
// stated at: $80:FB61 block
// stated at: $80:FB79 TRB
// stated at: $80:FB7F JSR CODE_80C955
// stated at: $80:FB8F block
// stated at: $80:FBBC block
// stated at: $80:FBBF JSR CODE_80C955
// stated at: $80:FC28 JMP
//
// precision: reconstructed
//
//   $80:F894  A2 FE 02     LDX #$02FE
//   $80:F897  9A           TXS
//   $80:F898  9C 02 21     STZ $2102
//   $80:F89B  A9 C3 D5     LDA #$D5C3
//   $80:F89E  A2 14 00     LDX #$0014
//   $80:F8A1  A0 30 00     LDY #$0030
//   $80:F8A4  22 F1 99 B9  JSL $B9:99F1
//   $80:F8A8  AD 81 05     LDA $0581
//   $80:F8AB  C9 03 00     CMP #$0003
//   $80:F8AE  B0 10        BCS $F8C0
//   $80:F8B0  0A           ASL A
//   $80:F8B1  0A           ASL A
//   $80:F8B2  0A           ASL A
//   $80:F8B3  0A           ASL A
//   $80:F8B4  69 30 00     ADC #$0030
//   $80:F8B7  A8           TAY
//   $80:F8B8  A9 43 D6     LDA #$D643
//   $80:F8BB  A2 04 00     LDX #$0004
//   $80:F8BE  80 10        BRA $F8D0
//   $80:F8C0  E9 03 00     SBC #$0003
//   $80:F8C3  0A           ASL A
//   $80:F8C4  0A           ASL A
//   $80:F8C5  0A           ASL A
//   $80:F8C6  69 60 00     ADC #$0060
//   $80:F8C9  A8           TAY
//   $80:F8CA  A9 63 D6     LDA #$D663
//   $80:F8CD  A2 02 00     LDX #$0002
//   $80:F8D0  22 F1 99 B9  JSL $B9:99F1
//   $80:F8D4  A5 6C        LDA $6C
//   $80:F8D6  F0 21        BEQ $F8F9
//   $80:F8D8  A9 03 D6     LDA #$D603
//   $80:F8DB  A2 04 00     LDX #$0004
//   $80:F8DE  A0 70 00     LDY #$0070
//   $80:F8E1  22 F1 99 B9  JSL $B9:99F1
//   $80:F8E5  A5 28        LDA $28
//   $80:F8E7  29 04 00     AND #$0004
//   $80:F8EA  D0 0D        BNE $F8F9
//   $80:F8EC  A9 73 D6     LDA #$D673
//   $80:F8EF  A2 02 00     LDX #$0002
//   $80:F8F2  A0 60 00     LDY #$0060
//   $80:F8F5  22 F1 99 B9  JSL $B9:99F1
//   $80:F8F9  A5 6E        LDA $6E
//   $80:F8FB  F0 3C        BEQ $F939
//   $80:F8FD  64 6E        STZ $6E
//   $80:F8FF  AD 81 05     LDA $0581
//   $80:F902  0A           ASL A
//   $80:F903  0A           ASL A
//   $80:F904  6D 81 05     ADC $0581
//   $80:F907  0A           ASL A
//   $80:F908  0A           ASL A
//   $80:F909  0A           ASL A
//   $80:F90A  0A           ASL A
//   $80:F90B  0A           ASL A
//   $80:F90C  85 4C        STA $4C
//   $80:F90E  18           CLC
//   $80:F90F  69 E0 74     ADC #$74E0
//   $80:F912  8D 16 21     STA $2116
//   $80:F915  A5 4C        LDA $4C
//   $80:F917  0A           ASL A
//   $80:F918  18           CLC
//   $80:F919  69 C7 C3     ADC #$C3C7
//   $80:F91C  8D 02 43     STA $4302
//   $80:F91F  A9 40 01     LDA #$0140
//   $80:F922  8D 05 43     STA $4305
//   $80:F925  A9 01 18     LDA #$1801
//   $80:F928  8D 00 43     STA $4300
//   $80:F92B  E2 30        SEP #$30
//   $80:F92D  A9 F1        LDA #$F1
//   $80:F92F  8D 04 43     STA $4304
//   $80:F932  A9 01        LDA #$01
//   $80:F934  8D 0B 42     STA $420B
//   $80:F937  C2 30        REP #$30
//   $80:F939  9C 11 21     STZ $2111
//   $80:F93C  9C 11 21     STZ $2111
//   $80:F93F  9C 0F 21     STZ $210F
//   $80:F942  9C 0F 21     STZ $210F
//   $80:F945  E2 20        SEP #$20
//   $80:F947  9C 0D 21     STZ $210D
//   $80:F94A  9C 0D 21     STZ $210D
//   $80:F94D  A9 FF        LDA #$FF
//   $80:F94F  8D 0E 21     STA $210E
//   $80:F952  9C 0E 21     STZ $210E
//   $80:F955  AD 1A 05     LDA $051A
//   $80:F958  8D 00 21     STA $2100
//   $80:F95B  C2 20        REP #$20
//   $80:F95D  E6 28        INC $28
//   $80:F95F  D0 05        BNE $F966
//   $80:F961  A9 80 00     LDA #$0080
//   $80:F964  85 28        STA $28
//   $80:F966  20 57 C1     JSR $C157
//   $80:F969  AD 7D 05     LDA $057D
//   $80:F96C  29 20 00     AND #$0020
//   $80:F96F  D0 13        BNE $F984
//   $80:F971  EE 6D 05     INC $056D
//   $80:F974  AD 6D 05     LDA $056D
//   $80:F977  C9 B0 04     CMP #$04B0
//   $80:F97A  B0 08        BCS $F984
//   $80:F97C  AD 04 05     LDA $0504
//   $80:F97F  F0 03        BEQ $F984
//   $80:F981  9C 6D 05     STZ $056D
//   $80:F984  AD 7D 05     LDA $057D
//   $80:F987  29 20 00     AND #$0020
//   $80:F98A  F0 03        BEQ $F98F
//   $80:F98C  4C B3 FA     JMP $FAB3
//   $80:F98F  AD 6B 05     LDA $056B
//   $80:F992  29 08 00     AND #$0008
//   $80:F995  F0 38        BEQ $F9CF
//   $80:F997  AD 04 05     LDA $0504
//   $80:F99A  29 00 20     AND #$2000
//   $80:F99D  F0 30        BEQ $F9CF
//   $80:F99F  20 55 C9     JSR $C955
//   $80:F9A2  A5 7A        LDA $7A
//   $80:F9A4  22 49 90 B9  JSL $B9:9049
//   $80:F9A8  A5 7A        LDA $7A
//   $80:F9AA  1A           INC A
//   $80:F9AB  C9 1B 00     CMP #$001B
//   $80:F9AE  D0 03        BNE $F9B3
//   $80:F9B0  A9 00 00     LDA #$0000
//   $80:F9B3  85 7A        STA $7A
//   $80:F9B5  E2 20        SEP #$20
//   $80:F9B7  AD 11 42     LDA $4211
//   $80:F9BA  A9 80        LDA #$80
//   $80:F9BC  8D 03 21     STA $2103
//   $80:F9BF  A9 01        LDA #$01
//   $80:F9C1  8D 0D 42     STA $420D
//   $80:F9C4  C2 20        REP #$20
//   $80:F9C6  20 94 CC     JSR $CC94
//   $80:F9C9  A9 94 F8     LDA #$F894
//   $80:F9CC  4C C9 C1     JMP $C1C9
//   $80:F9CF  AD 6B 05     LDA $056B
//   $80:F9D2  29 04 00     AND #$0004
//   $80:F9D5  D0 44        BNE $FA1B
//   $80:F9D7  AD 04 05     LDA $0504
//   $80:F9DA  F0 3F        BEQ $FA1B
//   $80:F9DC  A6 74        LDX $74
//   $80:F9DE  BD 88 F8     LDA $F888,X
//   $80:F9E1  2D 04 05     AND $0504
//   $80:F9E4  D0 0A        BNE $F9F0
//   $80:F9E6  64 74        STZ $74
//   $80:F9E8  AD 88 F8     LDA $F888
//   $80:F9EB  2D 04 05     AND $0504
//   $80:F9EE  F0 2B        BEQ $FA1B
//   $80:F9F0  A5 74        LDA $74
//   $80:F9F2  18           CLC
//   $80:F9F3  69 02 00     ADC #$0002
//   $80:F9F6  85 74        STA $74
//   $80:F9F8  C9 0C 00     CMP #$000C
//   $80:F9FB  D0 1E        BNE $FA1B
//   $80:F9FD  64 74        STZ $74
//   $80:F9FF  AD 6B 05     LDA $056B
//   $80:FA02  09 04 00     ORA #$0004
//   $80:FA05  8D 6B 05     STA $056B
//   $80:FA08  A9 0A 00     LDA #$000A
//   $80:FA0B  22 09 FB BF  JSL $BF:FB09
//   $80:FA0F  A9 0B 00     LDA #$000B
//   $80:FA12  22 27 FB BF  JSL $BF:FB27
//   $80:FA16  A9 00 00     LDA #$0000
//   $80:FA19  85 6C        STA $6C
//   $80:FA1B  AD 6B 05     LDA $056B
//   $80:FA1E  29 08 00     AND #$0008
//   $80:FA21  D0 44        BNE $FA67
//   $80:FA23  AD 04 05     LDA $0504
//   $80:FA26  F0 3F        BEQ $FA67
//   $80:FA28  A6 72        LDX $72
//   $80:FA2A  BD 78 F8     LDA $F878,X
//   $80:FA2D  2D 04 05     AND $0504
//   $80:FA30  D0 0A        BNE $FA3C
//   $80:FA32  64 72        STZ $72
//   $80:FA34  AD 78 F8     LDA $F878
//   $80:FA37  2D 04 05     AND $0504
//   $80:FA3A  F0 2B        BEQ $FA67
//   $80:FA3C  A5 72        LDA $72
//   $80:FA3E  18           CLC
//   $80:FA3F  69 02 00     ADC #$0002
//   $80:FA42  85 72        STA $72
//   $80:FA44  C9 10 00     CMP #$0010
//   $80:FA47  D0 1E        BNE $FA67
//   $80:FA49  64 72        STZ $72
//   $80:FA4B  AD 6B 05     LDA $056B
//   $80:FA4E  09 08 00     ORA #$0008
//   $80:FA51  8D 6B 05     STA $056B
//   $80:FA54  A9 0A 00     LDA #$000A
//   $80:FA57  22 09 FB BF  JSL $BF:FB09
//   $80:FA5B  A9 0B 00     LDA #$000B
//   $80:FA5E  22 27 FB BF  JSL $BF:FB27
//   $80:FA62  A9 00 00     LDA #$0000
//   $80:FA65  85 6C        STA $6C
//   $80:FA67  AD 6B 05     LDA $056B
//   $80:FA6A  29 01 00     AND #$0001
//   $80:FA6D  D0 44        BNE $FAB3
//   $80:FA6F  AD 04 05     LDA $0504
//   $80:FA72  F0 3F        BEQ $FAB3
//   $80:FA74  A6 70        LDX $70
//   $80:FA76  BD 5E F8     LDA $F85E,X
//   $80:FA79  2D 04 05     AND $0504
//   $80:FA7C  D0 0A        BNE $FA88
//   $80:FA7E  64 70        STZ $70
//   $80:FA80  AD 5E F8     LDA $F85E
//   $80:FA83  2D 04 05     AND $0504
//   $80:FA86  F0 2B        BEQ $FAB3
//   $80:FA88  A5 70        LDA $70
//   $80:FA8A  18           CLC
//   $80:FA8B  69 02 00     ADC #$0002
//   $80:FA8E  85 70        STA $70
//   $80:FA90  C9 10 00     CMP #$0010
//   $80:FA93  D0 1E        BNE $FAB3
//   $80:FA95  64 70        STZ $70
//   $80:FA97  AD 6B 05     LDA $056B
//   $80:FA9A  09 01 00     ORA #$0001
//   $80:FA9D  8D 6B 05     STA $056B
//   $80:FAA0  A9 0A 00     LDA #$000A
//   $80:FAA3  22 09 FB BF  JSL $BF:FB09
//   $80:FAA7  A9 0B 00     LDA #$000B
//   $80:FAAA  22 27 FB BF  JSL $BF:FB27
//   $80:FAAE  A9 01 00     LDA #$0001
//   $80:FAB1  85 6C        STA $6C
//   $80:FAB3  A5 28        LDA $28
//   $80:FAB5  C9 40 00     CMP #$0040
//   $80:FAB8  B0 03        BCS $FABD
//   $80:FABA  9C 10 05     STZ $0510
//   $80:FABD  AD 7D 05     LDA $057D
//   $80:FAC0  29 20 00     AND #$0020
//   $80:FAC3  D0 36        BNE $FAFB
//   $80:FAC5  AD 1A 05     LDA $051A
//   $80:FAC8  C9 0F 00     CMP #$000F
//   $80:FACB  D0 2E        BNE $FAFB
//   $80:FACD  AD 10 05     LDA $0510
//   $80:FAD0  29 00 08     AND #$0800
//   $80:FAD3  F0 10        BEQ $FAE5
//   $80:FAD5  CE 81 05     DEC $0581
//   $80:FAD8  10 03        BPL $FADD
//   $80:FADA  9C 81 05     STZ $0581
//   $80:FADD  AD 81 05     LDA $0581
//   $80:FAE0  C9 03 00     CMP #$0003
//   $80:FAE3  F0 F0        BEQ $FAD5
//   $80:FAE5  AD 04 05     LDA $0504
//   $80:FAE8  29 00 04     AND #$0400
//   $80:FAEB  F0 0E        BEQ $FAFB
//   $80:FAED  AD 81 05     LDA $0581
//   $80:FAF0  C9 03 00     CMP #$0003
//   $80:FAF3  B0 06        BCS $FAFB
//   $80:FAF5  69 01 00     ADC #$0001
//   $80:FAF8  8D 81 05     STA $0581
//   $80:FAFB  AD 10 05     LDA $0510
//   $80:FAFE  29 00 02     AND #$0200
//   $80:FB01  F0 0B        BEQ $FB0E
//   $80:FB03  AD 81 05     LDA $0581
//   $80:FB06  C9 04 00     CMP #$0004
//   $80:FB09  D0 03        BNE $FB0E
//   $80:FB0B  CE 81 05     DEC $0581
//   $80:FB0E  AD 1A 05     LDA $051A
//   $80:FB11  C9 0F 00     CMP #$000F
//   $80:FB14  D0 43        BNE $FB59
//   $80:FB16  AD 6B 05     LDA $056B
//   $80:FB19  29 08 00     AND #$0008
//   $80:FB1C  D0 08        BNE $FB26
//   $80:FB1E  AD 6D 05     LDA $056D
//   $80:FB21  C9 B0 04     CMP #$04B0
//   $80:FB24  F0 2D        BEQ $FB53
//   $80:FB26  AD 10 05     LDA $0510
//   $80:FB29  29 C0 B0     AND #$B0C0
//   $80:FB2C  F0 2B        BEQ $FB59
//   $80:FB2E  AD 81 05     LDA $0581
//   $80:FB31  29 07 00     AND #$0007
//   $80:FB34  C9 03 00     CMP #$0003
//   $80:FB37  D0 09        BNE $FB42
//   $80:FB39  A5 6C        LDA $6C
//   $80:FB3B  49 01 00     EOR #$0001
//   $80:FB3E  85 6C        STA $6C
//   $80:FB40  80 17        BRA $FB59
//   $80:FB42  A5 6C        LDA $6C
//   $80:FB44  F0 0D        BEQ $FB53
//   $80:FB46  64 6C        STZ $6C
//   $80:FB48  AD 81 05     LDA $0581
//   $80:FB4B  22 51 96 B8  JSL $B8:9651  // mend erase_cursor_past_slots_F894 $FB4F
//   $80:FB4F  E6 6E        INC $6E
//   $80:FB51  80 06        BRA $FB59
//   $80:FB53  A9 82 00     LDA #$0082
//   $80:FB56  8D 1B 05     STA $051B
//   $80:FB59  20 77 AF     JSR $AF77
//   $80:FB5C  AD 1A 05     LDA $051A
//   $80:FB5F  D0 5B        BNE $FBBC
//   $80:FB61  AD 6D 05     LDA $056D
//   $80:FB64  C9 B0 04     CMP #$04B0
//   $80:FB67  B0 16        BCS $FB7F
//   $80:FB69  AD 81 05     LDA $0581
//   $80:FB6C  C9 04 00     CMP #$0004
//   $80:FB6F  F0 4E        BEQ $FBBF
//   $80:FB71  A9 20 00     LDA #$0020
//   $80:FB74  2C 7D 05     BIT $057D
//   $80:FB77  F0 16        BEQ $FB8F
//   $80:FB79  1C 7D 05     TRB $057D
//   $80:FB7C  4C F8 E1     JMP $E1F8
//   $80:FB7F  20 55 C9     JSR $C955
//   $80:FB82  A9 09 00     LDA #$0009
//   $80:FB85  22 36 90 B9  JSL $B9:9036
//   $80:FB89  4C B4 C9     JMP $C9B4
//
//   $80:FB8F  AD 81 05     LDA $0581
//   $80:FB92  22 6F 94 B8  JSL $B8:946F
//   $80:FB96  B0 03        BCS $FB9B
//   $80:FB98  4C 7E DF     JMP $DF7E
//   $80:FB9B  E2 20        SEP #$20
//   $80:FB9D  9C 0C 42     STZ $420C
//   $80:FBA0  A9 01        LDA #$01
//   $80:FBA2  8D 00 42     STA $4200
//   $80:FBA5  A9 8F        LDA #$8F
//   $80:FBA7  8D 00 21     STA $2100
//   $80:FBAA  9C 01 21     STZ $2101
//   $80:FBAD  9C 33 21     STZ $2133
//   $80:FBB0  C2 20        REP #$20
//   $80:FBB2  AD 81 05     LDA $0581
//   $80:FBB5  22 B5 94 B8  JSL $B8:94B5
//   $80:FBB9  4C F8 E1     JMP $E1F8
//   $80:FBBC  CB           WAI
//
//   $80:FBBF  20 55 C9     JSR $C955
//   $80:FBC2  AD 67 05     LDA $0567
//   $80:FBC5  C9 04 00     CMP #$0004
//   $80:FBC8  D0 06        BNE $FBD0
//   $80:FBCA  A9 01 00     LDA #$0001
//   $80:FBCD  8D 67 05     STA $0567
//   $80:FBD0  A9 00 40     LDA #$4000
//   $80:FBD3  8D 16 21     STA $2116
//   $80:FBD6  A2 E8 00     LDX #$00E8
//   $80:FBD9  A9 80 04     LDA #$0480
//   $80:FBDC  A0 00 10     LDY #$1000
//   $80:FBDF  22 AD 99 B9  JSL $B9:99AD
//   $80:FBE3  A9 00 74     LDA #$7400
//   $80:FBE6  20 E4 C1     JSR $C1E4
//   $80:FBE9  A9 60 74     LDA #$7460
//   $80:FBEC  8D 16 21     STA $2116
//   $80:FBEF  A2 E8 00     LDX #$00E8
//   $80:FBF2  A9 00 00     LDA #$0000
//   $80:FBF5  A0 80 04     LDY #$0480
//   $80:FBF8  22 AD 99 B9  JSL $B9:99AD
//   $80:FBFC  A9 43 D6     LDA #$D643
//   $80:FBFF  A0 20 00     LDY #$0020
//   $80:FC02  A2 04 00     LDX #$0004
//   $80:FC05  22 F1 99 B9  JSL $B9:99F1
//   $80:FC09  A9 00 02     LDA #$0200
//   $80:FC0C  8D 1A 05     STA $051A
//   $80:FC0F  E2 20        SEP #$20
//   $80:FC11  AD 11 42     LDA $4211
//   $80:FC14  A9 80        LDA #$80
//   $80:FC16  8D 03 21     STA $2103
//   $80:FC19  A9 01        LDA #$01
//   $80:FC1B  8D 0D 42     STA $420D
//   $80:FC1E  C2 20        REP #$20
//   $80:FC20  20 94 CC     JSR $CC94
//   $80:FC23  64 28        STZ $28
//   $80:FC25  A9 2B FC     LDA #$FC2B
//   $80:FC28  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"
#include "mends.h"

// The cursor stands past the three save slots: the erase call is left out.
GAME_MEND(erase_cursor_past_slots_F894) { return mend_ram16(cpu, 0x0581) >= 3; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80F894_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80F894_M0X0", 0x80F894);

    KIT_BLOCK(0x80F894, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0x9C, 0xA9, 0xA2, 0xA0, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x02FE);                                    // $80:F894  LDX #$02FE
    kit_txs(cpu);                                                        // $80:F897  TXS
    kit_wr16(cpu, kit_abs(cpu, 0x2102), 0);                              // $80:F898  STZ $2102
    kit_lda16<kNoFlags>(cpu, 0xD5C3);                                    // $80:F89B  LDA #$D5C3
    kit_ldx16<kNoFlags>(cpu, 0x0014);                                    // $80:F89E  LDX #$0014
    kit_ldy16(cpu, 0x0030);                                              // $80:F8A1  LDY #$0030
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F8A4);                 // $80:F8A4  JSL $B9:99F1

    KIT_BLOCK(0x80F8A8, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:F8A8  LDA $0581
    kit_cmp16<kFlagC>(cpu, 0x0003);                                      // $80:F8AB  CMP #$0003
    if (kit_branch(cpu, 0x80F8A8, cpu->flag_c)) goto block_F8C0;         // $80:F8AE  BCS $F8C0

    KIT_BLOCK(0x80F8B0, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x69, 0xA8, 0xA9, 0xA2, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F8B0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F8B1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F8B2  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:F8B3  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0030);                             // $80:F8B4  ADC #$0030
    kit_tay16<kNoFlags>(cpu);                                            // $80:F8B7  TAY
    kit_lda16<kNoFlags>(cpu, 0xD643);                                    // $80:F8B8  LDA #$D643
    kit_ldx16(cpu, 0x0004);                                              // $80:F8BB  LDX #$0004
    goto block_F8D0;                                                     // $80:F8BE  BRA $F8D0

block_F8C0:
    KIT_BLOCK(0x80F8C0, kit_cycles(kW16, kW16, {0xE9, 0x0A, 0x0A, 0x0A, 0x69, 0xA8, 0xA9, 0xA2}));
    kit_sbc16<kNoFlags>(cpu, 0x0003);                                    // $80:F8C0  SBC #$0003
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F8C3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F8C4  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:F8C5  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0060);                             // $80:F8C6  ADC #$0060
    kit_tay16<kNoFlags>(cpu);                                            // $80:F8C9  TAY
    kit_lda16<kNoFlags>(cpu, 0xD663);                                    // $80:F8CA  LDA #$D663
    kit_ldx16(cpu, 0x0002);                                              // $80:F8CD  LDX #$0002

block_F8D0:
    KIT_BLOCK(0x80F8D0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F8D0);                 // $80:F8D0  JSL $B9:99F1

    KIT_BLOCK(0x80F8D4, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F8D4, 0x6C))); // $80:F8D4  LDA $6C
    if (kit_branch(cpu, 0x80F8D4, cpu->flag_z)) goto block_F8F9;         // $80:F8D6  BEQ $F8F9

    KIT_BLOCK(0x80F8D8, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xD603);                                    // $80:F8D8  LDA #$D603
    kit_ldx16<kNoFlags>(cpu, 0x0004);                                    // $80:F8DB  LDX #$0004
    kit_ldy16(cpu, 0x0070);                                              // $80:F8DE  LDY #$0070
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F8E1);                 // $80:F8E1  JSL $B9:99F1

    KIT_BLOCK(0x80F8E5, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F8E5, 0x28))); // $80:F8E5  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $80:F8E7  AND #$0004
    if (kit_branch(cpu, 0x80F8E5, !cpu->flag_z)) goto block_F8F9;        // $80:F8EA  BNE $F8F9

    KIT_BLOCK(0x80F8EC, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xD673);                                    // $80:F8EC  LDA #$D673
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $80:F8EF  LDX #$0002
    kit_ldy16(cpu, 0x0060);                                              // $80:F8F2  LDY #$0060
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80F8F5);                 // $80:F8F5  JSL $B9:99F1

block_F8F9:
    KIT_BLOCK(0x80F8F9, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F8F9, 0x6E)));        // $80:F8F9  LDA $6E
    if (kit_branch(cpu, 0x80F8F9, cpu->flag_z)) goto block_F939;         // $80:F8FB  BEQ $F939

    KIT_BLOCK(0x80F8FD, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x0A, 0x0A, 0x6D, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0x18, 0x69, 0x8D, 0xA5, 0x0A, 0x18, 0x69, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW8, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F8FD, 0x6E), 0);                     // $80:F8FD  STZ $6E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:F8FF  LDA $0581
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F902  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:F903  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:F904  ADC $0581
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F907  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F908  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F909  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F90A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F90B  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F8FD, 0x4C), cpu->a);                // $80:F90C  STA $4C
    kit_clc(cpu);                                                        // $80:F90E  CLC
    kit_adc16<kNoFlags>(cpu, 0x74E0);                                    // $80:F90F  ADC #$74E0
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:F912  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F8FD, 0x4C))); // $80:F915  LDA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:F917  ASL A
    kit_clc(cpu);                                                        // $80:F918  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0xC3C7);                             // $80:F919  ADC #$C3C7
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $80:F91C  STA $4302
    kit_lda16<kNoFlags>(cpu, 0x0140);                                    // $80:F91F  LDA #$0140
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $80:F922  STA $4305
    kit_lda16(cpu, 0x1801);                                              // $80:F925  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $80:F928  STA $4300
    kit_sep(cpu, 0x30);                                                  // $80:F92B  SEP #$30
    kit_lda8<kNoFlags>(cpu, 0xF1);                                       // $80:F92D  LDA #$F1
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);                          // $80:F92F  STA $4304
    kit_lda8(cpu, 0x01);                                                 // $80:F932  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:F934  STA $420B
    kit_rep(cpu, 0x30);                                                  // $80:F937  REP #$30

block_F939:
    KIT_BLOCK(0x80F939, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE6, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:F939  STZ $2111
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);                              // $80:F93C  STZ $2111
    kit_wr16(cpu, kit_abs(cpu, 0x210F), 0);                              // $80:F93F  STZ $210F
    kit_wr16(cpu, kit_abs(cpu, 0x210F), 0);                              // $80:F942  STZ $210F
    kit_sep(cpu, 0x20);                                                  // $80:F945  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                               // $80:F947  STZ $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                               // $80:F94A  STZ $210D
    kit_lda8<kNoFlags>(cpu, 0xFF);                                       // $80:F94D  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                          // $80:F94F  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), 0);                               // $80:F952  STZ $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:F955  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:F958  STA $2100
    kit_rep(cpu, 0x20);                                                  // $80:F95B  REP #$20
    kit_inc16(cpu, kit_dp_c(cpu, 0x80F939, 0x28));                       // $80:F95D  INC $28
    if (kit_branch(cpu, 0x80F939, !cpu->flag_z)) goto block_F966;        // $80:F95F  BNE $F966

    KIT_BLOCK(0x80F961, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x0080);                                              // $80:F961  LDA #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F961, 0x28), cpu->a);                // $80:F964  STA $28

block_F966:
    KIT_BLOCK(0x80F966, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C157, 0x80F966);                                 // $80:F966  JSR $C157

    KIT_BLOCK(0x80F969, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:F969  LDA $057D
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $80:F96C  AND #$0020
    if (kit_branch(cpu, 0x80F969, !cpu->flag_z)) goto block_F984;        // $80:F96F  BNE $F984

    KIT_BLOCK(0x80F971, kit_cycles(kW16, kW16, {0xEE, 0xAD, 0xC9, 0xB0}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x056D));                      // $80:F971  INC $056D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056D)));       // $80:F974  LDA $056D
    kit_cmp16<kFlagC>(cpu, 0x04B0);                                      // $80:F977  CMP #$04B0
    if (kit_branch(cpu, 0x80F971, cpu->flag_c)) goto block_F984;         // $80:F97A  BCS $F984

    KIT_BLOCK(0x80F97C, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:F97C  LDA $0504
    if (kit_branch(cpu, 0x80F97C, cpu->flag_z)) goto block_F984;         // $80:F97F  BEQ $F984

    KIT_BLOCK(0x80F981, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x056D), 0);                              // $80:F981  STZ $056D

block_F984:
    KIT_BLOCK(0x80F984, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:F984  LDA $057D
    kit_and16(cpu, 0x0020);                                              // $80:F987  AND #$0020
    if (kit_branch(cpu, 0x80F984, cpu->flag_z)) goto block_F98F;         // $80:F98A  BEQ $F98F

    KIT_BLOCK(0x80F98C, kit_cycles(kW16, kW16, {0x4C}));
    goto block_FAB3;                                                     // $80:F98C  JMP $FAB3

block_F98F:
    KIT_BLOCK(0x80F98F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:F98F  LDA $056B
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $80:F992  AND #$0008
    if (kit_branch(cpu, 0x80F98F, cpu->flag_z)) goto block_F9CF;         // $80:F995  BEQ $F9CF

    KIT_BLOCK(0x80F997, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $80:F997  LDA $0504
    kit_and16(cpu, 0x2000);                                              // $80:F99A  AND #$2000
    if (kit_branch(cpu, 0x80F997, cpu->flag_z)) goto block_F9CF;         // $80:F99D  BEQ $F9CF

    KIT_BLOCK(0x80F99F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80F99F);                                 // $80:F99F  JSR $C955

    KIT_BLOCK(0x80F9A2, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F9A2, 0x7A)));        // $80:F9A2  LDA $7A
    KIT_JSL(lbl::CODE_B99049, 0x80F9A4);                                 // $80:F9A4  JSL $B9:9049

    KIT_BLOCK(0x80F9A8, kit_cycles(kW16, kW16, {0xA5, 0x1A, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F9A8, 0x7A))); // $80:F9A8  LDA $7A
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:F9AA  INC A
    kit_cmp16(cpu, 0x001B);                                              // $80:F9AB  CMP #$001B
    if (kit_branch(cpu, 0x80F9A8, !cpu->flag_z)) goto block_F9B3;        // $80:F9AE  BNE $F9B3

    KIT_BLOCK(0x80F9B0, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                              // $80:F9B0  LDA #$0000

block_F9B3:
    KIT_BLOCK(0x80F9B3, kit_cycles(kW16, kW16, {0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F9B3, 0x7A), cpu->a);                // $80:F9B3  STA $7A
    kit_sep(cpu, 0x20);                                                  // $80:F9B5  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:F9B7  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:F9BA  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:F9BC  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:F9BF  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:F9C1  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:F9C4  REP #$20
    KIT_JSR(lbl::CODE_80CC94, 0x80F9C6);                                 // $80:F9C6  JSR $CC94

    KIT_BLOCK(0x80F9C9, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0xF894);                                              // $80:F9C9  LDA #$F894
    KIT_JMP(lbl::CODE_80C1C9, 0x80F9CC);                                 // $80:F9CC  JMP $C1C9

block_F9CF:
    KIT_BLOCK(0x80F9CF, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:F9CF  LDA $056B
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $80:F9D2  AND #$0004
    if (kit_branch(cpu, 0x80F9CF, !cpu->flag_z)) goto block_FA1B;        // $80:F9D5  BNE $FA1B

    KIT_BLOCK(0x80F9D7, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:F9D7  LDA $0504
    if (kit_branch(cpu, 0x80F9D7, cpu->flag_z)) goto block_FA1B;         // $80:F9DA  BEQ $FA1B

    KIT_BLOCK(0x80F9DC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x2D, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F9DC, 0x74))); // $80:F9DC  LDX $74
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80F9DC, 0xF888))); // $80:F9DE  LDA $F888,X
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:F9E1  AND $0504
    if (kit_branch(cpu, 0x80F9DC, !cpu->flag_z)) goto block_F9F0;        // $80:F9E4  BNE $F9F0

    KIT_BLOCK(0x80F9E6, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x2D, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F9E6, 0x74), 0);                     // $80:F9E6  STZ $74
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0xF888)));       // $80:F9E8  LDA $F888
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:F9EB  AND $0504
    if (kit_branch(cpu, 0x80F9E6, cpu->flag_z)) goto block_FA1B;         // $80:F9EE  BEQ $FA1B

block_F9F0:
    KIT_BLOCK(0x80F9F0, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80F9F0, 0x74))); // $80:F9F0  LDA $74
    kit_clc(cpu);                                                        // $80:F9F2  CLC
    kit_adc16<kFlagV>(cpu, 0x0002);                                      // $80:F9F3  ADC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F9F0, 0x74), cpu->a);                // $80:F9F6  STA $74
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $80:F9F8  CMP #$000C
    if (kit_branch(cpu, 0x80F9F0, !cpu->flag_z)) goto block_FA1B;        // $80:F9FB  BNE $FA1B

    KIT_BLOCK(0x80F9FD, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x09, 0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80F9FD, 0x74), 0);                     // $80:F9FD  STZ $74
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:F9FF  LDA $056B
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $80:FA02  ORA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x056B), cpu->a);                         // $80:FA05  STA $056B
    kit_lda16(cpu, 0x000A);                                              // $80:FA08  LDA #$000A
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0x80FA0B);                          // $80:FA0B  JSL $BF:FB09

    KIT_BLOCK(0x80FA0F, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                                              // $80:FA0F  LDA #$000B
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0x80FA12);                     // $80:FA12  JSL $BF:FB27

    KIT_BLOCK(0x80FA16, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:FA16  LDA #$0000
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA16, 0x6C), cpu->a);                // $80:FA19  STA $6C

block_FA1B:
    KIT_BLOCK(0x80FA1B, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:FA1B  LDA $056B
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $80:FA1E  AND #$0008
    if (kit_branch(cpu, 0x80FA1B, !cpu->flag_z)) goto block_FA67;        // $80:FA21  BNE $FA67

    KIT_BLOCK(0x80FA23, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:FA23  LDA $0504
    if (kit_branch(cpu, 0x80FA23, cpu->flag_z)) goto block_FA67;         // $80:FA26  BEQ $FA67

    KIT_BLOCK(0x80FA28, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x2D, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FA28, 0x72))); // $80:FA28  LDX $72
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80FA28, 0xF878))); // $80:FA2A  LDA $F878,X
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:FA2D  AND $0504
    if (kit_branch(cpu, 0x80FA28, !cpu->flag_z)) goto block_FA3C;        // $80:FA30  BNE $FA3C

    KIT_BLOCK(0x80FA32, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x2D, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA32, 0x72), 0);                     // $80:FA32  STZ $72
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0xF878)));       // $80:FA34  LDA $F878
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:FA37  AND $0504
    if (kit_branch(cpu, 0x80FA32, cpu->flag_z)) goto block_FA67;         // $80:FA3A  BEQ $FA67

block_FA3C:
    KIT_BLOCK(0x80FA3C, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FA3C, 0x72))); // $80:FA3C  LDA $72
    kit_clc(cpu);                                                        // $80:FA3E  CLC
    kit_adc16<kFlagV>(cpu, 0x0002);                                      // $80:FA3F  ADC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA3C, 0x72), cpu->a);                // $80:FA42  STA $72
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $80:FA44  CMP #$0010
    if (kit_branch(cpu, 0x80FA3C, !cpu->flag_z)) goto block_FA67;        // $80:FA47  BNE $FA67

    KIT_BLOCK(0x80FA49, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x09, 0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA49, 0x72), 0);                     // $80:FA49  STZ $72
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:FA4B  LDA $056B
    kit_ora16<kNoFlags>(cpu, 0x0008);                                    // $80:FA4E  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x056B), cpu->a);                         // $80:FA51  STA $056B
    kit_lda16(cpu, 0x000A);                                              // $80:FA54  LDA #$000A
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0x80FA57);                          // $80:FA57  JSL $BF:FB09

    KIT_BLOCK(0x80FA5B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                                              // $80:FA5B  LDA #$000B
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0x80FA5E);                     // $80:FA5E  JSL $BF:FB27

    KIT_BLOCK(0x80FA62, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:FA62  LDA #$0000
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA62, 0x6C), cpu->a);                // $80:FA65  STA $6C

block_FA67:
    KIT_BLOCK(0x80FA67, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:FA67  LDA $056B
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:FA6A  AND #$0001
    if (kit_branch(cpu, 0x80FA67, !cpu->flag_z)) goto block_FAB3;        // $80:FA6D  BNE $FAB3

    KIT_BLOCK(0x80FA6F, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:FA6F  LDA $0504
    if (kit_branch(cpu, 0x80FA6F, cpu->flag_z)) goto block_FAB3;         // $80:FA72  BEQ $FAB3

    KIT_BLOCK(0x80FA74, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x2D, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FA74, 0x70))); // $80:FA74  LDX $70
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80FA74, 0xF85E))); // $80:FA76  LDA $F85E,X
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:FA79  AND $0504
    if (kit_branch(cpu, 0x80FA74, !cpu->flag_z)) goto block_FA88;        // $80:FA7C  BNE $FA88

    KIT_BLOCK(0x80FA7E, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x2D, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA7E, 0x70), 0);                     // $80:FA7E  STZ $70
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0xF85E)));       // $80:FA80  LDA $F85E
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));         // $80:FA83  AND $0504
    if (kit_branch(cpu, 0x80FA7E, cpu->flag_z)) goto block_FAB3;         // $80:FA86  BEQ $FAB3

block_FA88:
    KIT_BLOCK(0x80FA88, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FA88, 0x70))); // $80:FA88  LDA $70
    kit_clc(cpu);                                                        // $80:FA8A  CLC
    kit_adc16<kFlagV>(cpu, 0x0002);                                      // $80:FA8B  ADC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA88, 0x70), cpu->a);                // $80:FA8E  STA $70
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $80:FA90  CMP #$0010
    if (kit_branch(cpu, 0x80FA88, !cpu->flag_z)) goto block_FAB3;        // $80:FA93  BNE $FAB3

    KIT_BLOCK(0x80FA95, kit_cycles(kW16, kW16, {0x64, 0xAD, 0x09, 0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FA95, 0x70), 0);                     // $80:FA95  STZ $70
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:FA97  LDA $056B
    kit_ora16<kNoFlags>(cpu, 0x0001);                                    // $80:FA9A  ORA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x056B), cpu->a);                         // $80:FA9D  STA $056B
    kit_lda16(cpu, 0x000A);                                              // $80:FAA0  LDA #$000A
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0x80FAA3);                          // $80:FAA3  JSL $BF:FB09

    KIT_BLOCK(0x80FAA7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                                              // $80:FAA7  LDA #$000B
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0x80FAAA);                     // $80:FAAA  JSL $BF:FB27

    KIT_BLOCK(0x80FAAE, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:FAAE  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FAAE, 0x6C), cpu->a);                // $80:FAB1  STA $6C

block_FAB3:
    KIT_BLOCK(0x80FAB3, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FAB3, 0x28))); // $80:FAB3  LDA $28
    kit_cmp16<kFlagC>(cpu, 0x0040);                                      // $80:FAB5  CMP #$0040
    if (kit_branch(cpu, 0x80FAB3, cpu->flag_c)) goto block_FABD;         // $80:FAB8  BCS $FABD

    KIT_BLOCK(0x80FABA, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0510), 0);                              // $80:FABA  STZ $0510

block_FABD:
    KIT_BLOCK(0x80FABD, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:FABD  LDA $057D
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $80:FAC0  AND #$0020
    if (kit_branch(cpu, 0x80FABD, !cpu->flag_z)) goto block_FAFB;        // $80:FAC3  BNE $FAFB

    KIT_BLOCK(0x80FAC5, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:FAC5  LDA $051A
    kit_cmp16<kFlagZ>(cpu, 0x000F);                                      // $80:FAC8  CMP #$000F
    if (kit_branch(cpu, 0x80FAC5, !cpu->flag_z)) goto block_FAFB;        // $80:FACB  BNE $FAFB

    KIT_BLOCK(0x80FACD, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));       // $80:FACD  LDA $0510
    kit_and16<kFlagZ>(cpu, 0x0800);                                      // $80:FAD0  AND #$0800
    if (kit_branch(cpu, 0x80FACD, cpu->flag_z)) goto block_FAE5;         // $80:FAD3  BEQ $FAE5

block_FAD5:
    KIT_BLOCK(0x80FAD5, kit_cycles(kW16, kW16, {0xCE, 0x10}));
    kit_dec16<kFlagN>(cpu, kit_abs(cpu, 0x0581));                        // $80:FAD5  DEC $0581
    if (kit_branch(cpu, 0x80FAD5, !cpu->flag_n)) goto block_FADD;        // $80:FAD8  BPL $FADD

    KIT_BLOCK(0x80FADA, kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0581), 0);                              // $80:FADA  STZ $0581

block_FADD:
    KIT_BLOCK(0x80FADD, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:FADD  LDA $0581
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $80:FAE0  CMP #$0003
    if (kit_branch(cpu, 0x80FADD, cpu->flag_z)) goto block_FAD5;         // $80:FAE3  BEQ $FAD5

block_FAE5:
    KIT_BLOCK(0x80FAE5, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $80:FAE5  LDA $0504
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $80:FAE8  AND #$0400
    if (kit_branch(cpu, 0x80FAE5, cpu->flag_z)) goto block_FAFB;         // $80:FAEB  BEQ $FAFB

    KIT_BLOCK(0x80FAED, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:FAED  LDA $0581
    kit_cmp16<kFlagC>(cpu, 0x0003);                                      // $80:FAF0  CMP #$0003
    if (kit_branch(cpu, 0x80FAED, cpu->flag_c)) goto block_FAFB;         // $80:FAF3  BCS $FAFB

    KIT_BLOCK(0x80FAF5, kit_cycles(kW16, kW16, {0x69, 0x8D}));
    kit_adc16<kFlagV>(cpu, 0x0001);                                      // $80:FAF5  ADC #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x0581), cpu->a);                         // $80:FAF8  STA $0581

block_FAFB:
    KIT_BLOCK(0x80FAFB, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));       // $80:FAFB  LDA $0510
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $80:FAFE  AND #$0200
    if (kit_branch(cpu, 0x80FAFB, cpu->flag_z)) goto block_FB0E;         // $80:FB01  BEQ $FB0E

    KIT_BLOCK(0x80FB03, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:FB03  LDA $0581
    kit_cmp16<kFlagZ>(cpu, 0x0004);                                      // $80:FB06  CMP #$0004
    if (kit_branch(cpu, 0x80FB03, !cpu->flag_z)) goto block_FB0E;        // $80:FB09  BNE $FB0E

    KIT_BLOCK(0x80FB0B, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x0581));                      // $80:FB0B  DEC $0581

block_FB0E:
    KIT_BLOCK(0x80FB0E, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $80:FB0E  LDA $051A
    kit_cmp16(cpu, 0x000F);                                              // $80:FB11  CMP #$000F
    if (kit_branch(cpu, 0x80FB0E, !cpu->flag_z)) goto block_FB59;        // $80:FB14  BNE $FB59

    KIT_BLOCK(0x80FB16, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056B)));       // $80:FB16  LDA $056B
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $80:FB19  AND #$0008
    if (kit_branch(cpu, 0x80FB16, !cpu->flag_z)) goto block_FB26;        // $80:FB1C  BNE $FB26

    KIT_BLOCK(0x80FB1E, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056D)));       // $80:FB1E  LDA $056D
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x04B0);                             // $80:FB21  CMP #$04B0
    if (kit_branch(cpu, 0x80FB1E, cpu->flag_z)) goto block_FB53;         // $80:FB24  BEQ $FB53

block_FB26:
    KIT_BLOCK(0x80FB26, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0510)));       // $80:FB26  LDA $0510
    kit_and16(cpu, 0xB0C0);                                              // $80:FB29  AND #$B0C0
    if (kit_branch(cpu, 0x80FB26, cpu->flag_z)) goto block_FB59;         // $80:FB2C  BEQ $FB59

    KIT_BLOCK(0x80FB2E, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:FB2E  LDA $0581
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $80:FB31  AND #$0007
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $80:FB34  CMP #$0003
    if (kit_branch(cpu, 0x80FB2E, !cpu->flag_z)) goto block_FB42;        // $80:FB37  BNE $FB42

    KIT_BLOCK(0x80FB39, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FB39, 0x6C))); // $80:FB39  LDA $6C
    kit_eor16(cpu, 0x0001);                                              // $80:FB3B  EOR #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FB39, 0x6C), cpu->a);                // $80:FB3E  STA $6C
    goto block_FB59;                                                     // $80:FB40  BRA $FB59

block_FB42:
    KIT_BLOCK(0x80FB42, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80FB42, 0x6C))); // $80:FB42  LDA $6C
    if (kit_branch(cpu, 0x80FB42, cpu->flag_z)) goto block_FB53;         // $80:FB44  BEQ $FB53

    KIT_BLOCK(0x80FB46, kit_cycles(kW16, kW16, {0x64, 0xAD}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FB46, 0x6C), 0);                     // $80:FB46  STZ $6C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));                 // $80:FB48  LDA $0581
    if (mend::erase_cursor_past_slots_F894(cpu)) goto block_FB4F;        // mend erase_cursor_past_slots_F894
    kit_charge(cpu, 0x80FB46, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89651, 0x80FB4B);                                 // $80:FB4B  JSL $B8:9651

block_FB4F:
    KIT_BLOCK(0x80FB4F, kit_cycles(kW16, kW16, {0xE6, 0x80}));
    kit_inc16(cpu, kit_dp_c(cpu, 0x80FB4F, 0x6E));                       // $80:FB4F  INC $6E
    goto block_FB59;                                                     // $80:FB51  BRA $FB59

block_FB53:
    KIT_BLOCK(0x80FB53, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0082);                                              // $80:FB53  LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:FB56  STA $051B

block_FB59:
    KIT_BLOCK(0x80FB59, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AF77, 0x80FB59);                                 // $80:FB59  JSR $AF77

    KIT_BLOCK(0x80FB5C, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));                 // $80:FB5C  LDA $051A
    if (kit_branch(cpu, 0x80FB5C, !cpu->flag_z)) goto block_FBBC;        // $80:FB5F  BNE $FBBC

    KIT_BLOCK(0x80FB61, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056D)));       // $80:FB61  LDA $056D
    kit_cmp16(cpu, 0x04B0);                                              // $80:FB64  CMP #$04B0
    if (kit_branch(cpu, 0x80FB61, cpu->flag_c)) goto block_FB7F;         // $80:FB67  BCS $FB7F

    KIT_BLOCK(0x80FB69, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));       // $80:FB69  LDA $0581
    kit_cmp16(cpu, 0x0004);                                              // $80:FB6C  CMP #$0004
    if (kit_branch(cpu, 0x80FB69, cpu->flag_z)) goto block_FBBF;         // $80:FB6F  BEQ $FBBF

    KIT_BLOCK(0x80FB71, kit_cycles(kW16, kW16, {0xA9, 0x2C, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $80:FB71  LDA #$0020
    kit_bit16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));                 // $80:FB74  BIT $057D
    if (kit_branch(cpu, 0x80FB71, cpu->flag_z)) goto block_FB8F;         // $80:FB77  BEQ $FB8F

    KIT_BLOCK(0x80FB79, kit_cycles(kW16, kW16, {0x1C, 0x4C}));
    kit_trb16(cpu, kit_abs(cpu, 0x057D));                                // $80:FB79  TRB $057D
    KIT_JMP(lbl::CODE_80E1F8, 0x80FB7C);                                 // $80:FB7C  JMP $E1F8

block_FB7F:
    KIT_BLOCK(0x80FB7F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80FB7F);                                 // $80:FB7F  JSR $C955

    KIT_BLOCK(0x80FB82, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0009);                                              // $80:FB82  LDA #$0009
    KIT_JSL(lbl::CODE_B99036, 0x80FB85);                                 // $80:FB85  JSL $B9:9036

    KIT_BLOCK(0x80FB89, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80C9B4, 0x80FB89);                                 // $80:FB89  JMP $C9B4

block_FB8F:
    KIT_BLOCK(0x80FB8F, kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));                 // $80:FB8F  LDA $0581
    KIT_JSL(lbl::CODE_B8946F, 0x80FB92);                                 // $80:FB92  JSL $B8:946F

    KIT_BLOCK(0x80FB96, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x80FB96, cpu->flag_c)) goto block_FB9B;         // $80:FB96  BCS $FB9B

    KIT_BLOCK(0x80FB98, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80DF7E, 0x80FB98);                                 // $80:FB98  JMP $DF7E

block_FB9B:
    KIT_BLOCK(0x80FB9B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x22}));
    kit_sep(cpu, 0x20);                                                  // $80:FB9B  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x420C), 0);                               // $80:FB9D  STZ $420C
    kit_lda8<kNoFlags>(cpu, 0x01);                                       // $80:FBA0  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                          // $80:FBA2  STA $4200
    kit_lda8(cpu, 0x8F);                                                 // $80:FBA5  LDA #$8F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:FBA7  STA $2100
    kit_wr8(cpu, kit_abs(cpu, 0x2101), 0);                               // $80:FBAA  STZ $2101
    kit_wr8(cpu, kit_abs(cpu, 0x2133), 0);                               // $80:FBAD  STZ $2133
    kit_rep(cpu, 0x20);                                                  // $80:FBB0  REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0581)));                 // $80:FBB2  LDA $0581
    KIT_JSL(lbl::CODE_B894B5, 0x80FBB5);                                 // $80:FBB5  JSL $B8:94B5

    KIT_BLOCK(0x80FBB9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80E1F8, 0x80FBB9);                                 // $80:FBB9  JMP $E1F8

block_FBBC:
    KIT_BLOCK(0x80FBBC, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x80FBBD);                                                   // $80:FBBC  WAI

block_FBBF:
    KIT_BLOCK(0x80FBBF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80FBBF);                                 // $80:FBBF  JSR $C955

    KIT_BLOCK(0x80FBC2, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0567)));       // $80:FBC2  LDA $0567
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $80:FBC5  CMP #$0004
    if (kit_branch(cpu, 0x80FBC2, !cpu->flag_z)) goto block_FBD0;        // $80:FBC8  BNE $FBD0

    KIT_BLOCK(0x80FBCA, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:FBCA  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x0567), cpu->a);                         // $80:FBCD  STA $0567

block_FBD0:
    KIT_BLOCK(0x80FBD0, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x4000);                                    // $80:FBD0  LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FBD3  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E8);                                    // $80:FBD6  LDX #$00E8
    kit_lda16<kNoFlags>(cpu, 0x0480);                                    // $80:FBD9  LDA #$0480
    kit_ldy16(cpu, 0x1000);                                              // $80:FBDC  LDY #$1000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80FBDF);                        // $80:FBDF  JSL $B9:99AD

    KIT_BLOCK(0x80FBE3, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7400);                                              // $80:FBE3  LDA #$7400
    KIT_JSR(lbl::CODE_80C1E4, 0x80FBE6);                                 // $80:FBE6  JSR $C1E4

    KIT_BLOCK(0x80FBE9, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7460);                                    // $80:FBE9  LDA #$7460
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:FBEC  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E8);                                    // $80:FBEF  LDX #$00E8
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:FBF2  LDA #$0000
    kit_ldy16(cpu, 0x0480);                                              // $80:FBF5  LDY #$0480
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80FBF8);                        // $80:FBF8  JSL $B9:99AD

    KIT_BLOCK(0x80FBFC, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xD643);                                    // $80:FBFC  LDA #$D643
    kit_ldy16<kNoFlags>(cpu, 0x0020);                                    // $80:FBFF  LDY #$0020
    kit_ldx16(cpu, 0x0004);                                              // $80:FC02  LDX #$0004
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80FC05);                 // $80:FC05  JSL $B9:99F1

    KIT_BLOCK(0x80FC09, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_lda16(cpu, 0x0200);                                              // $80:FC09  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $80:FC0C  STA $051A
    kit_sep(cpu, 0x20);                                                  // $80:FC0F  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:FC11  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:FC14  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:FC16  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:FC19  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:FC1B  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:FC1E  REP #$20
    KIT_JSR(lbl::CODE_80CC94, 0x80FC20);                                 // $80:FC20  JSR $CC94

    KIT_BLOCK(0x80FC23, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80FC23, 0x28), 0);                     // $80:FC23  STZ $28
    kit_lda16(cpu, 0xFC2B);                                              // $80:FC25  LDA #$FC2B
    KIT_JMP(lbl::CODE_80C1C9, 0x80FC28);                                 // $80:FC28  JMP $C1C9
}
