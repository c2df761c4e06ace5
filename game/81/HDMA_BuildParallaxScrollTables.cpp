// Rebuilds the parallax scroll tables of the parallax level areas once per
// frame, from the camera ($088B, $0895, read long in bank $00), FrameCounter
// and EntranceNumber, with DB = $7F (PEA $817F, PLB; the second PLB before
// each RTL leaves DB = $81). Bit 0 of FrameCounter picks the buffer (offset 0
// or 100) of ParallaxBandScrollTable ($7F:0200) and, in entrances $22 and $2A
// only, of ParallaxWaveScrollTable ($7F:02C8):
// - band entries 2i get cx + 1, cy + 1, entries 2i + 1 get cx, cy;
// - wave entries k get wx + d, wy + d with w = (FrameCounter >> 2) + camera and
//   d = 0, 1, 2, 1 for k mod 4;
// - the phase p = (FrameCounter - cy) & $3F sets the line counts of entries
//   0-3 and the first entry HDMA reads: p = 0: none, entry 4; 1-21: e3 = p;
//   22-31: e2 = p - 21, e3 = 21; 32-42: e1 = p - 31, e2 = 10, e3 = 21; 43-63:
//   e0 = p - 42, e1 = 12, e2 = 10, e3 = 21. $4C = $0200 (or $02C8) + 5 x the
//   first entry; $1DF5 (and $1DF7) = $4C + the buffer offset.
// ParallaxLineScrollTable ($7F:0390, 224 entries of 3 bytes, the word at +1):
// an odd frame mirrors entries 223-144 into entries 0-79; an even frame writes
// the ramp into entries 223 down to 144: h = (cx - $0280) >> 1 (in $6C),
// s = n + (n >> 1) with n = -h (in $4C), V0 = h, V(j+1) = swap(swap(Vj) + s +
// carry), the carry set at the start of each round of 16 by the round's
// compare. X ends at $01AD on both exits.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// counts fix every instruction length and cycle. Not fixed by them: the
// store order within the straight runs of the band and wave values (odd
// entries before even ones, the wave words by d = 0, 1, 2), and the order of
// the two index steps inside a line-table round.
//
// free bytes: $81:948D $81:9529 $81:9570 $81:95B7 $81:9642 $81:96C4 $28 direct page, not absolute $0028 (shortest)
// free bytes: $81:951A $81:9636 $3E direct page, not absolute $003E (shortest)
// free bytes: $81:962C $81:9630 $81:96B7 $81:96BB $81:9750 $81:9754 $4C direct page, not absolute $004C (shortest)
// free bytes: $81:9756 $81:9762 $81:9769 $81:9770 $81:9777 $81:977E $4C direct page, not absolute $004C (shortest)
// free bytes: $81:9785 $81:978C $81:9793 $81:979A $81:97A1 $81:97A8 $4C direct page, not absolute $004C (shortest)
// free bytes: $81:97AF $81:97B6 $81:97BD $81:97C4 $81:97CB $4C direct page, not absolute $004C (shortest)
// free bytes: $81:974A $81:975B $6C direct page, not absolute $006C (shortest)
// free bytes: $81:95F4 $81:960A $81:961B $81:9627 $81:967F $81:9695 BRA, not JMP (shortest)
// free bytes: $81:96A6 $81:96B2 BRA, not JMP (shortest)
// extent: $81:9489-$97DC, the routine's stated addresses, up to the next label CODE_8197DD
// stated at: $81:9489 block
// stated at: $81:9494 block
// stated at: $81:9497 block
// stated at: $81:9521 block
// stated at: $81:9526 block
// stated at: $81:9529 block
// stated at: $81:95B7 block
// stated at: $81:95C3 block
// stated at: $81:95C8 block
// stated at: $81:95D0 block
// stated at: $81:95D8 block
// stated at: $81:95F6 block
// stated at: $81:960C block
// stated at: $81:961D block
// stated at: $81:9629 block
// stated at: $81:962C block
// stated at: $81:963D block
// stated at: $81:9642 block
// stated at: $81:964E block
// stated at: $81:9653 block
// stated at: $81:965B block
// stated at: $81:9663 block
// stated at: $81:9681 block
// stated at: $81:9697 block
// stated at: $81:96A8 block
// stated at: $81:96B4 block
// stated at: $81:96B7 block
// stated at: $81:96C1 block
// stated at: $81:96C8 block
// stated at: $81:96CE block
// stated at: $81:973F block
// stated at: $81:9740 RTL
// stated at: $81:9741 block
// stated at: $81:975E block
// stated at: $81:97DB block
// stated at: $81:97DC RTL
//
// precision: reconstructed
//
//   $81:9489  F4 7F 81     PEA $817F               // cycles 18
//   $81:948C  AB           PLB
//   $81:948D  A5 28        LDA $28
//   $81:948F  29 01 00     AND #$0001
//   $81:9492  F0 03        BEQ $9497
//   $81:9494  A9 64 00     LDA #$0064              // cycles 3
//   $81:9497  AA           TAX                     // cycles 267
//   $81:9498  AF 8B 08 00  LDA $00:088B
//   $81:949C  9D 06 02     STA $0206,X
//   $81:949F  9D 10 02     STA $0210,X
//   $81:94A2  9D 1A 02     STA $021A,X
//   $81:94A5  9D 24 02     STA $0224,X
//   $81:94A8  9D 2E 02     STA $022E,X
//   $81:94AB  9D 38 02     STA $0238,X
//   $81:94AE  9D 42 02     STA $0242,X
//   $81:94B1  9D 4C 02     STA $024C,X
//   $81:94B4  9D 56 02     STA $0256,X
//   $81:94B7  9D 60 02     STA $0260,X
//   $81:94BA  1A           INC A
//   $81:94BB  9D 01 02     STA $0201,X
//   $81:94BE  9D 0B 02     STA $020B,X
//   $81:94C1  9D 15 02     STA $0215,X
//   $81:94C4  9D 1F 02     STA $021F,X
//   $81:94C7  9D 29 02     STA $0229,X
//   $81:94CA  9D 33 02     STA $0233,X
//   $81:94CD  9D 3D 02     STA $023D,X
//   $81:94D0  9D 47 02     STA $0247,X
//   $81:94D3  9D 51 02     STA $0251,X
//   $81:94D6  9D 5B 02     STA $025B,X
//   $81:94D9  AF 95 08 00  LDA $00:0895
//   $81:94DD  9D 08 02     STA $0208,X
//   $81:94E0  9D 12 02     STA $0212,X
//   $81:94E3  9D 1C 02     STA $021C,X
//   $81:94E6  9D 26 02     STA $0226,X
//   $81:94E9  9D 30 02     STA $0230,X
//   $81:94EC  9D 3A 02     STA $023A,X
//   $81:94EF  9D 44 02     STA $0244,X
//   $81:94F2  9D 4E 02     STA $024E,X
//   $81:94F5  9D 58 02     STA $0258,X
//   $81:94F8  9D 62 02     STA $0262,X
//   $81:94FB  1A           INC A
//   $81:94FC  9D 03 02     STA $0203,X
//   $81:94FF  9D 0D 02     STA $020D,X
//   $81:9502  9D 17 02     STA $0217,X
//   $81:9505  9D 21 02     STA $0221,X
//   $81:9508  9D 2B 02     STA $022B,X
//   $81:950B  9D 35 02     STA $0235,X
//   $81:950E  9D 3F 02     STA $023F,X
//   $81:9511  9D 49 02     STA $0249,X
//   $81:9514  9D 53 02     STA $0253,X
//   $81:9517  9D 5D 02     STA $025D,X
//   $81:951A  A5 3E        LDA $3E
//   $81:951C  C9 22 00     CMP #$0022
//   $81:951F  F0 08        BEQ $9529
//   $81:9521  C9 2A 00     CMP #$002A              // cycles 5
//   $81:9524  F0 03        BEQ $9529
//   $81:9526  4C B7 95     JMP $95B7               // cycles 3
//   $81:9529  A5 28        LDA $28                 // cycles 280
//   $81:952B  4A           LSR A
//   $81:952C  4A           LSR A
//   $81:952D  18           CLC
//   $81:952E  6F 8B 08 00  ADC $00:088B
//   $81:9532  9D C9 02     STA $02C9,X
//   $81:9535  9D DD 02     STA $02DD,X
//   $81:9538  9D F1 02     STA $02F1,X
//   $81:953B  9D 05 03     STA $0305,X
//   $81:953E  9D 19 03     STA $0319,X
//   $81:9541  1A           INC A
//   $81:9542  9D CE 02     STA $02CE,X
//   $81:9545  9D D8 02     STA $02D8,X
//   $81:9548  9D E2 02     STA $02E2,X
//   $81:954B  9D EC 02     STA $02EC,X
//   $81:954E  9D F6 02     STA $02F6,X
//   $81:9551  9D 00 03     STA $0300,X
//   $81:9554  9D 0A 03     STA $030A,X
//   $81:9557  9D 14 03     STA $0314,X
//   $81:955A  9D 1E 03     STA $031E,X
//   $81:955D  9D 28 03     STA $0328,X
//   $81:9560  1A           INC A
//   $81:9561  9D D3 02     STA $02D3,X
//   $81:9564  9D E7 02     STA $02E7,X
//   $81:9567  9D FB 02     STA $02FB,X
//   $81:956A  9D 0F 03     STA $030F,X
//   $81:956D  9D 23 03     STA $0323,X
//   $81:9570  A5 28        LDA $28
//   $81:9572  4A           LSR A
//   $81:9573  4A           LSR A
//   $81:9574  18           CLC
//   $81:9575  6F 95 08 00  ADC $00:0895
//   $81:9579  9D CB 02     STA $02CB,X
//   $81:957C  9D DF 02     STA $02DF,X
//   $81:957F  9D F3 02     STA $02F3,X
//   $81:9582  9D 07 03     STA $0307,X
//   $81:9585  9D 1B 03     STA $031B,X
//   $81:9588  1A           INC A
//   $81:9589  9D D0 02     STA $02D0,X
//   $81:958C  9D DA 02     STA $02DA,X
//   $81:958F  9D E4 02     STA $02E4,X
//   $81:9592  9D EE 02     STA $02EE,X
//   $81:9595  9D F8 02     STA $02F8,X
//   $81:9598  9D 02 03     STA $0302,X
//   $81:959B  9D 0C 03     STA $030C,X
//   $81:959E  9D 16 03     STA $0316,X
//   $81:95A1  9D 20 03     STA $0320,X
//   $81:95A4  9D 2A 03     STA $032A,X
//   $81:95A7  1A           INC A
//   $81:95A8  9D D5 02     STA $02D5,X
//   $81:95AB  9D E9 02     STA $02E9,X
//   $81:95AE  9D FD 02     STA $02FD,X
//   $81:95B1  9D 11 03     STA $0311,X
//   $81:95B4  9D 25 03     STA $0325,X
//   $81:95B7  A5 28        LDA $28                 // cycles 17
//   $81:95B9  38           SEC
//   $81:95BA  EF 95 08 00  SBC $00:0895
//   $81:95BE  29 3F 00     AND #$003F
//   $81:95C1  F0 66        BEQ $9629
//   $81:95C3  C9 16 00     CMP #$0016              // cycles 5
//   $81:95C6  90 55        BCC $961D
//   $81:95C8  E9 15 00     SBC #$0015              // cycles 8
//   $81:95CB  C9 0B 00     CMP #$000B
//   $81:95CE  90 3C        BCC $960C
//   $81:95D0  E9 0A 00     SBC #$000A              // cycles 8
//   $81:95D3  C9 0C 00     CMP #$000C
//   $81:95D6  90 1E        BCC $95F6
//   $81:95D8  E9 0B 00     SBC #$000B              // cycles 41
//   $81:95DB  E2 20        SEP #$20
//   $81:95DD  9D 00 02     STA $0200,X
//   $81:95E0  A9 0C        LDA #$0C
//   $81:95E2  9D 05 02     STA $0205,X
//   $81:95E5  A9 0A        LDA #$0A
//   $81:95E7  9D 0A 02     STA $020A,X
//   $81:95EA  A9 15        LDA #$15
//   $81:95EC  9D 0F 02     STA $020F,X
//   $81:95EF  C2 20        REP #$20
//   $81:95F1  A9 00 02     LDA #$0200
//   $81:95F4  80 36        BRA $962C
//   $81:95F6  E2 20        SEP #$20                // cycles 31
//   $81:95F8  9D 05 02     STA $0205,X
//   $81:95FB  A9 0A        LDA #$0A
//   $81:95FD  9D 0A 02     STA $020A,X
//   $81:9600  A9 15        LDA #$15
//   $81:9602  9D 0F 02     STA $020F,X
//   $81:9605  C2 20        REP #$20
//   $81:9607  A9 05 02     LDA #$0205
//   $81:960A  80 20        BRA $962C
//   $81:960C  E2 20        SEP #$20                // cycles 24
//   $81:960E  9D 0A 02     STA $020A,X
//   $81:9611  A9 15        LDA #$15
//   $81:9613  9D 0F 02     STA $020F,X
//   $81:9616  C2 20        REP #$20
//   $81:9618  A9 0A 02     LDA #$020A
//   $81:961B  80 0F        BRA $962C
//   $81:961D  E2 20        SEP #$20                // cycles 17
//   $81:961F  9D 0F 02     STA $020F,X
//   $81:9622  C2 20        REP #$20
//   $81:9624  A9 0F 02     LDA #$020F
//   $81:9627  80 03        BRA $962C
//   $81:9629  A9 14 02     LDA #$0214              // cycles 3
//   $81:962C  85 4C        STA $4C                 // cycles 27
//   $81:962E  8A           TXA
//   $81:962F  18           CLC
//   $81:9630  65 4C        ADC $4C
//   $81:9632  8F F5 1D 00  STA $00:1DF5
//   $81:9636  A5 3E        LDA $3E
//   $81:9638  C9 22 00     CMP #$0022
//   $81:963B  F0 05        BEQ $9642
//   $81:963D  C9 2A 00     CMP #$002A              // cycles 5
//   $81:9640  D0 7F        BNE $96C1
//   $81:9642  A5 28        LDA $28                 // cycles 17
//   $81:9644  38           SEC
//   $81:9645  EF 95 08 00  SBC $00:0895
//   $81:9649  29 3F 00     AND #$003F
//   $81:964C  F0 66        BEQ $96B4
//   $81:964E  C9 16 00     CMP #$0016              // cycles 5
//   $81:9651  90 55        BCC $96A8
//   $81:9653  E9 15 00     SBC #$0015              // cycles 8
//   $81:9656  C9 0B 00     CMP #$000B
//   $81:9659  90 3C        BCC $9697
//   $81:965B  E9 0A 00     SBC #$000A              // cycles 8
//   $81:965E  C9 0C 00     CMP #$000C
//   $81:9661  90 1E        BCC $9681
//   $81:9663  E9 0B 00     SBC #$000B              // cycles 41
//   $81:9666  E2 20        SEP #$20
//   $81:9668  9D C8 02     STA $02C8,X
//   $81:966B  A9 0C        LDA #$0C
//   $81:966D  9D CD 02     STA $02CD,X
//   $81:9670  A9 0A        LDA #$0A
//   $81:9672  9D D2 02     STA $02D2,X
//   $81:9675  A9 15        LDA #$15
//   $81:9677  9D D7 02     STA $02D7,X
//   $81:967A  C2 20        REP #$20
//   $81:967C  A9 C8 02     LDA #$02C8
//   $81:967F  80 36        BRA $96B7
//   $81:9681  E2 20        SEP #$20                // cycles 31
//   $81:9683  9D CD 02     STA $02CD,X
//   $81:9686  A9 0A        LDA #$0A
//   $81:9688  9D D2 02     STA $02D2,X
//   $81:968B  A9 15        LDA #$15
//   $81:968D  9D D7 02     STA $02D7,X
//   $81:9690  C2 20        REP #$20
//   $81:9692  A9 CD 02     LDA #$02CD
//   $81:9695  80 20        BRA $96B7
//   $81:9697  E2 20        SEP #$20                // cycles 24
//   $81:9699  9D D2 02     STA $02D2,X
//   $81:969C  A9 15        LDA #$15
//   $81:969E  9D D7 02     STA $02D7,X
//   $81:96A1  C2 20        REP #$20
//   $81:96A3  A9 D2 02     LDA #$02D2
//   $81:96A6  80 0F        BRA $96B7
//   $81:96A8  E2 20        SEP #$20                // cycles 17
//   $81:96AA  9D D7 02     STA $02D7,X
//   $81:96AD  C2 20        REP #$20
//   $81:96AF  A9 D7 02     LDA #$02D7
//   $81:96B2  80 03        BRA $96B7
//   $81:96B4  A9 DC 02     LDA #$02DC              // cycles 3
//   $81:96B7  85 4C        STA $4C                 // cycles 18
//   $81:96B9  8A           TXA
//   $81:96BA  18           CLC
//   $81:96BB  65 4C        ADC $4C
//   $81:96BD  8F F7 1D 00  STA $00:1DF7
//   $81:96C1  A9 01 00     LDA #$0001              // cycles 9
//   $81:96C4  24 28        BIT $28
//   $81:96C6  F0 79        BEQ $9741
//   $81:96C8  A2 9D 02     LDX #$029D              // cycles 6
//   $81:96CB  A0 00 00     LDY #$0000
//   $81:96CE  BD 91 03     LDA $0391,X             // cycles 199
//   $81:96D1  99 91 03     STA $0391,Y
//   $81:96D4  BD 8E 03     LDA $038E,X
//   $81:96D7  99 94 03     STA $0394,Y
//   $81:96DA  BD 8B 03     LDA $038B,X
//   $81:96DD  99 97 03     STA $0397,Y
//   $81:96E0  BD 88 03     LDA $0388,X
//   $81:96E3  99 9A 03     STA $039A,Y
//   $81:96E6  BD 85 03     LDA $0385,X
//   $81:96E9  99 9D 03     STA $039D,Y
//   $81:96EC  BD 82 03     LDA $0382,X
//   $81:96EF  99 A0 03     STA $03A0,Y
//   $81:96F2  BD 7F 03     LDA $037F,X
//   $81:96F5  99 A3 03     STA $03A3,Y
//   $81:96F8  BD 7C 03     LDA $037C,X
//   $81:96FB  99 A6 03     STA $03A6,Y
//   $81:96FE  BD 79 03     LDA $0379,X
//   $81:9701  99 A9 03     STA $03A9,Y
//   $81:9704  BD 76 03     LDA $0376,X
//   $81:9707  99 AC 03     STA $03AC,Y
//   $81:970A  BD 73 03     LDA $0373,X
//   $81:970D  99 AF 03     STA $03AF,Y
//   $81:9710  BD 70 03     LDA $0370,X
//   $81:9713  99 B2 03     STA $03B2,Y
//   $81:9716  BD 6D 03     LDA $036D,X
//   $81:9719  99 B5 03     STA $03B5,Y
//   $81:971C  BD 6A 03     LDA $036A,X
//   $81:971F  99 B8 03     STA $03B8,Y
//   $81:9722  BD 67 03     LDA $0367,X
//   $81:9725  99 BB 03     STA $03BB,Y
//   $81:9728  BD 64 03     LDA $0364,X
//   $81:972B  99 BE 03     STA $03BE,Y
//   $81:972E  8A           TXA
//   $81:972F  38           SEC
//   $81:9730  E9 30 00     SBC #$0030
//   $81:9733  AA           TAX
//   $81:9734  98           TYA
//   $81:9735  18           CLC
//   $81:9736  69 30 00     ADC #$0030
//   $81:9739  A8           TAY
//   $81:973A  E0 AD 01     CPX #$01AD
//   $81:973D  D0 8F        BNE $96CE
//   $81:973F  AB           PLB                     // cycles 10
//   $81:9740  6B           RTL
//   $81:9741  AF 8B 08 00  LDA $00:088B            // cycles 47
//   $81:9745  38           SEC
//   $81:9746  E9 80 02     SBC #$0280
//   $81:9749  4A           LSR A
//   $81:974A  85 6C        STA $6C
//   $81:974C  49 FF FF     EOR #$FFFF
//   $81:974F  1A           INC A
//   $81:9750  85 4C        STA $4C
//   $81:9752  4A           LSR A
//   $81:9753  18           CLC
//   $81:9754  65 4C        ADC $4C
//   $81:9756  85 4C        STA $4C
//   $81:9758  A2 9D 02     LDX #$029D
//   $81:975B  A5 6C        LDA $6C
//   $81:975D  18           CLC
//   $81:975E  9D 91 03     STA $0391,X             // cycles 274
//   $81:9761  EB           XBA
//   $81:9762  65 4C        ADC $4C
//   $81:9764  EB           XBA
//   $81:9765  9D 8E 03     STA $038E,X
//   $81:9768  EB           XBA
//   $81:9769  65 4C        ADC $4C
//   $81:976B  EB           XBA
//   $81:976C  9D 8B 03     STA $038B,X
//   $81:976F  EB           XBA
//   $81:9770  65 4C        ADC $4C
//   $81:9772  EB           XBA
//   $81:9773  9D 88 03     STA $0388,X
//   $81:9776  EB           XBA
//   $81:9777  65 4C        ADC $4C
//   $81:9779  EB           XBA
//   $81:977A  9D 85 03     STA $0385,X
//   $81:977D  EB           XBA
//   $81:977E  65 4C        ADC $4C
//   $81:9780  EB           XBA
//   $81:9781  9D 82 03     STA $0382,X
//   $81:9784  EB           XBA
//   $81:9785  65 4C        ADC $4C
//   $81:9787  EB           XBA
//   $81:9788  9D 7F 03     STA $037F,X
//   $81:978B  EB           XBA
//   $81:978C  65 4C        ADC $4C
//   $81:978E  EB           XBA
//   $81:978F  9D 7C 03     STA $037C,X
//   $81:9792  EB           XBA
//   $81:9793  65 4C        ADC $4C
//   $81:9795  EB           XBA
//   $81:9796  9D 79 03     STA $0379,X
//   $81:9799  EB           XBA
//   $81:979A  65 4C        ADC $4C
//   $81:979C  EB           XBA
//   $81:979D  9D 76 03     STA $0376,X
//   $81:97A0  EB           XBA
//   $81:97A1  65 4C        ADC $4C
//   $81:97A3  EB           XBA
//   $81:97A4  9D 73 03     STA $0373,X
//   $81:97A7  EB           XBA
//   $81:97A8  65 4C        ADC $4C
//   $81:97AA  EB           XBA
//   $81:97AB  9D 70 03     STA $0370,X
//   $81:97AE  EB           XBA
//   $81:97AF  65 4C        ADC $4C
//   $81:97B1  EB           XBA
//   $81:97B2  9D 6D 03     STA $036D,X
//   $81:97B5  EB           XBA
//   $81:97B6  65 4C        ADC $4C
//   $81:97B8  EB           XBA
//   $81:97B9  9D 6A 03     STA $036A,X
//   $81:97BC  EB           XBA
//   $81:97BD  65 4C        ADC $4C
//   $81:97BF  EB           XBA
//   $81:97C0  9D 67 03     STA $0367,X
//   $81:97C3  EB           XBA
//   $81:97C4  65 4C        ADC $4C
//   $81:97C6  EB           XBA
//   $81:97C7  9D 64 03     STA $0364,X
//   $81:97CA  EB           XBA
//   $81:97CB  65 4C        ADC $4C
//   $81:97CD  EB           XBA
//   $81:97CE  A8           TAY
//   $81:97CF  8A           TXA
//   $81:97D0  38           SEC
//   $81:97D1  E9 30 00     SBC #$0030
//   $81:97D4  AA           TAX
//   $81:97D5  98           TYA
//   $81:97D6  E0 AD 01     CPX #$01AD
//   $81:97D9  D0 83        BNE $975E
//   $81:97DB  AB           PLB                     // cycles 10
//   $81:97DC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int HDMA_BuildParallaxScrollTables_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("HDMA_BuildParallaxScrollTables_M0X0", 0x819489);

    KIT_BLOCK(0x819489, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA5, 0x29, 0xF0}));
    kit_pea(cpu, 0x817F);                                                // $81:9489  PEA $817F
    kit_plb<kNoFlags>(cpu);                                              // $81:948C  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819489, 0x28))); // $81:948D  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $81:948F  AND #$0001
    if (kit_branch(cpu, 0x819489, cpu->flag_z)) goto block_9497;         // $81:9492  BEQ $9497

    KIT_BLOCK(0x819494, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0064);                                    // $81:9494  LDA #$0064

block_9497:
    KIT_BLOCK(0x819497, kit_cycles(kW16, kW16, {0xAA, 0xAF, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x1A, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0xAF, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x1A, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0xA5, 0xC9, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $81:9497  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x00088B)));    // $81:9498  LDA $00:088B
    kit_wr16(cpu, kit_abs_x(cpu, 0x0206), cpu->a);                       // $81:949C  STA $0206,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0210), cpu->a);                       // $81:949F  STA $0210,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x021A), cpu->a);                       // $81:94A2  STA $021A,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0224), cpu->a);                       // $81:94A5  STA $0224,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x022E), cpu->a);                       // $81:94A8  STA $022E,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0238), cpu->a);                       // $81:94AB  STA $0238,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0242), cpu->a);                       // $81:94AE  STA $0242,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x024C), cpu->a);                       // $81:94B1  STA $024C,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0256), cpu->a);                       // $81:94B4  STA $0256,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0260), cpu->a);                       // $81:94B7  STA $0260,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:94BA  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0201), cpu->a);                       // $81:94BB  STA $0201,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x020B), cpu->a);                       // $81:94BE  STA $020B,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0215), cpu->a);                       // $81:94C1  STA $0215,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x021F), cpu->a);                       // $81:94C4  STA $021F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0229), cpu->a);                       // $81:94C7  STA $0229,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0233), cpu->a);                       // $81:94CA  STA $0233,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x023D), cpu->a);                       // $81:94CD  STA $023D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0247), cpu->a);                       // $81:94D0  STA $0247,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0251), cpu->a);                       // $81:94D3  STA $0251,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x025B), cpu->a);                       // $81:94D6  STA $025B,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x000895)));    // $81:94D9  LDA $00:0895
    kit_wr16(cpu, kit_abs_x(cpu, 0x0208), cpu->a);                       // $81:94DD  STA $0208,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0212), cpu->a);                       // $81:94E0  STA $0212,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x021C), cpu->a);                       // $81:94E3  STA $021C,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0226), cpu->a);                       // $81:94E6  STA $0226,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0230), cpu->a);                       // $81:94E9  STA $0230,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x023A), cpu->a);                       // $81:94EC  STA $023A,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0244), cpu->a);                       // $81:94EF  STA $0244,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x024E), cpu->a);                       // $81:94F2  STA $024E,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0258), cpu->a);                       // $81:94F5  STA $0258,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0262), cpu->a);                       // $81:94F8  STA $0262,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:94FB  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0203), cpu->a);                       // $81:94FC  STA $0203,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x020D), cpu->a);                       // $81:94FF  STA $020D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0217), cpu->a);                       // $81:9502  STA $0217,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0221), cpu->a);                       // $81:9505  STA $0221,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x022B), cpu->a);                       // $81:9508  STA $022B,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0235), cpu->a);                       // $81:950B  STA $0235,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x023F), cpu->a);                       // $81:950E  STA $023F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0249), cpu->a);                       // $81:9511  STA $0249,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0253), cpu->a);                       // $81:9514  STA $0253,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x025D), cpu->a);                       // $81:9517  STA $025D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819497, 0x3E))); // $81:951A  LDA $3E
    kit_cmp16<kFlagZ>(cpu, 0x0022);                                      // $81:951C  CMP #$0022
    if (kit_branch(cpu, 0x819497, cpu->flag_z)) goto block_9529;         // $81:951F  BEQ $9529

    KIT_BLOCK(0x819521, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x002A);                                              // $81:9521  CMP #$002A
    if (kit_branch(cpu, 0x819521, cpu->flag_z)) goto block_9529;         // $81:9524  BEQ $9529

    KIT_BLOCK(0x819526, kit_cycles(kW16, kW16, {0x4C}));
    goto block_95B7;                                                     // $81:9526  JMP $95B7

block_9529:
    KIT_BLOCK(0x819529, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x18, 0x6F, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x1A, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x1A, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0xA5, 0x4A, 0x4A, 0x18, 0x6F, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x1A, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D, 0x1A, 0x9D, 0x9D, 0x9D, 0x9D, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819529, 0x28))); // $81:9529  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:952B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:952C  LSR A
    kit_clc(cpu);                                                        // $81:952D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x00088B)));    // $81:952E  ADC $00:088B
    kit_wr16(cpu, kit_abs_x(cpu, 0x02C9), cpu->a);                       // $81:9532  STA $02C9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02DD), cpu->a);                       // $81:9535  STA $02DD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02F1), cpu->a);                       // $81:9538  STA $02F1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0305), cpu->a);                       // $81:953B  STA $0305,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0319), cpu->a);                       // $81:953E  STA $0319,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:9541  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x02CE), cpu->a);                       // $81:9542  STA $02CE,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02D8), cpu->a);                       // $81:9545  STA $02D8,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02E2), cpu->a);                       // $81:9548  STA $02E2,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02EC), cpu->a);                       // $81:954B  STA $02EC,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02F6), cpu->a);                       // $81:954E  STA $02F6,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0300), cpu->a);                       // $81:9551  STA $0300,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x030A), cpu->a);                       // $81:9554  STA $030A,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0314), cpu->a);                       // $81:9557  STA $0314,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x031E), cpu->a);                       // $81:955A  STA $031E,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0328), cpu->a);                       // $81:955D  STA $0328,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:9560  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x02D3), cpu->a);                       // $81:9561  STA $02D3,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02E7), cpu->a);                       // $81:9564  STA $02E7,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02FB), cpu->a);                       // $81:9567  STA $02FB,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x030F), cpu->a);                       // $81:956A  STA $030F,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0323), cpu->a);                       // $81:956D  STA $0323,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819529, 0x28))); // $81:9570  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9572  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9573  LSR A
    kit_clc(cpu);                                                        // $81:9574  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x000895)));    // $81:9575  ADC $00:0895
    kit_wr16(cpu, kit_abs_x(cpu, 0x02CB), cpu->a);                       // $81:9579  STA $02CB,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02DF), cpu->a);                       // $81:957C  STA $02DF,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02F3), cpu->a);                       // $81:957F  STA $02F3,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0307), cpu->a);                       // $81:9582  STA $0307,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x031B), cpu->a);                       // $81:9585  STA $031B,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:9588  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x02D0), cpu->a);                       // $81:9589  STA $02D0,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02DA), cpu->a);                       // $81:958C  STA $02DA,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02E4), cpu->a);                       // $81:958F  STA $02E4,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02EE), cpu->a);                       // $81:9592  STA $02EE,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02F8), cpu->a);                       // $81:9595  STA $02F8,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0302), cpu->a);                       // $81:9598  STA $0302,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x030C), cpu->a);                       // $81:959B  STA $030C,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0316), cpu->a);                       // $81:959E  STA $0316,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0320), cpu->a);                       // $81:95A1  STA $0320,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x032A), cpu->a);                       // $81:95A4  STA $032A,X
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:95A7  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x02D5), cpu->a);                       // $81:95A8  STA $02D5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02E9), cpu->a);                       // $81:95AB  STA $02E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x02FD), cpu->a);                       // $81:95AE  STA $02FD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0311), cpu->a);                       // $81:95B1  STA $0311,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0325), cpu->a);                       // $81:95B4  STA $0325,X

block_95B7:
    KIT_BLOCK(0x8195B7, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xEF, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8195B7, 0x28))); // $81:95B7  LDA $28
    kit_sec(cpu);                                                        // $81:95B9  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_long(cpu, 0x000895)));      // $81:95BA  SBC $00:0895
    kit_and16<kFlagZ>(cpu, 0x003F);                                      // $81:95BE  AND #$003F
    if (kit_branch(cpu, 0x8195B7, cpu->flag_z)) goto block_9629;         // $81:95C1  BEQ $9629

    KIT_BLOCK(0x8195C3, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0016);                                              // $81:95C3  CMP #$0016
    if (kit_branch(cpu, 0x8195C3, !cpu->flag_c)) goto block_961D;        // $81:95C6  BCC $961D

    KIT_BLOCK(0x8195C8, kit_cycles(kW16, kW16, {0xE9, 0xC9, 0x90}));
    kit_sbc16<kFlagV>(cpu, 0x0015);                                      // $81:95C8  SBC #$0015
    kit_cmp16(cpu, 0x000B);                                              // $81:95CB  CMP #$000B
    if (kit_branch(cpu, 0x8195C8, !cpu->flag_c)) goto block_960C;        // $81:95CE  BCC $960C

    KIT_BLOCK(0x8195D0, kit_cycles(kW16, kW16, {0xE9, 0xC9, 0x90}));
    kit_sbc16<kFlagV>(cpu, 0x000A);                                      // $81:95D0  SBC #$000A
    kit_cmp16(cpu, 0x000C);                                              // $81:95D3  CMP #$000C
    if (kit_branch(cpu, 0x8195D0, !cpu->flag_c)) goto block_95F6;        // $81:95D6  BCC $95F6

    KIT_BLOCK(0x8195D8, kit_cycles(kW16, kW16, {0xE9, 0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sbc16(cpu, 0x000B);                                              // $81:95D8  SBC #$000B
    kit_sep(cpu, 0x20);                                                  // $81:95DB  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x0200), cpu->a);                        // $81:95DD  STA $0200,X
    kit_lda8<kNoFlags>(cpu, 0x0C);                                       // $81:95E0  LDA #$0C
    kit_wr8(cpu, kit_abs_x(cpu, 0x0205), cpu->a);                        // $81:95E2  STA $0205,X
    kit_lda8<kNoFlags>(cpu, 0x0A);                                       // $81:95E5  LDA #$0A
    kit_wr8(cpu, kit_abs_x(cpu, 0x020A), cpu->a);                        // $81:95E7  STA $020A,X
    kit_lda8(cpu, 0x15);                                                 // $81:95EA  LDA #$15
    kit_wr8(cpu, kit_abs_x(cpu, 0x020F), cpu->a);                        // $81:95EC  STA $020F,X
    kit_rep(cpu, 0x20);                                                  // $81:95EF  REP #$20
    kit_lda16(cpu, 0x0200);                                              // $81:95F1  LDA #$0200
    goto block_962C;                                                     // $81:95F4  BRA $962C

block_95F6:
    KIT_BLOCK(0x8195F6, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sep(cpu, 0x20);                                                  // $81:95F6  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x0205), cpu->a);                        // $81:95F8  STA $0205,X
    kit_lda8<kNoFlags>(cpu, 0x0A);                                       // $81:95FB  LDA #$0A
    kit_wr8(cpu, kit_abs_x(cpu, 0x020A), cpu->a);                        // $81:95FD  STA $020A,X
    kit_lda8(cpu, 0x15);                                                 // $81:9600  LDA #$15
    kit_wr8(cpu, kit_abs_x(cpu, 0x020F), cpu->a);                        // $81:9602  STA $020F,X
    kit_rep(cpu, 0x20);                                                  // $81:9605  REP #$20
    kit_lda16(cpu, 0x0205);                                              // $81:9607  LDA #$0205
    goto block_962C;                                                     // $81:960A  BRA $962C

block_960C:
    KIT_BLOCK(0x81960C, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xA9, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sep(cpu, 0x20);                                                  // $81:960C  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x020A), cpu->a);                        // $81:960E  STA $020A,X
    kit_lda8(cpu, 0x15);                                                 // $81:9611  LDA #$15
    kit_wr8(cpu, kit_abs_x(cpu, 0x020F), cpu->a);                        // $81:9613  STA $020F,X
    kit_rep(cpu, 0x20);                                                  // $81:9616  REP #$20
    kit_lda16(cpu, 0x020A);                                              // $81:9618  LDA #$020A
    goto block_962C;                                                     // $81:961B  BRA $962C

block_961D:
    KIT_BLOCK(0x81961D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sep(cpu, 0x20);                                                  // $81:961D  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x020F), cpu->a);                        // $81:961F  STA $020F,X
    kit_rep(cpu, 0x20);                                                  // $81:9622  REP #$20
    kit_lda16(cpu, 0x020F);                                              // $81:9624  LDA #$020F
    goto block_962C;                                                     // $81:9627  BRA $962C

block_9629:
    KIT_BLOCK(0x819629, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0214);                                    // $81:9629  LDA #$0214

block_962C:
    KIT_BLOCK(0x81962C, kit_cycles(kW16, kW16, {0x85, 0x8A, 0x18, 0x65, 0x8F, 0xA5, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81962C, 0x4C), cpu->a);                // $81:962C  STA $4C
    kit_txa16<kNoFlags>(cpu);                                            // $81:962E  TXA
    kit_clc(cpu);                                                        // $81:962F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81962C, 0x4C))); // $81:9630  ADC $4C
    kit_wr16(cpu, kit_long(cpu, 0x001DF5), cpu->a);                      // $81:9632  STA $00:1DF5
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81962C, 0x3E))); // $81:9636  LDA $3E
    kit_cmp16<kFlagZ>(cpu, 0x0022);                                      // $81:9638  CMP #$0022
    if (kit_branch(cpu, 0x81962C, cpu->flag_z)) goto block_9642;         // $81:963B  BEQ $9642

    KIT_BLOCK(0x81963D, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, 0x002A);                                      // $81:963D  CMP #$002A
    if (kit_branch(cpu, 0x81963D, !cpu->flag_z)) goto block_96C1;        // $81:9640  BNE $96C1

block_9642:
    KIT_BLOCK(0x819642, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xEF, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819642, 0x28))); // $81:9642  LDA $28
    kit_sec(cpu);                                                        // $81:9644  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_long(cpu, 0x000895)));      // $81:9645  SBC $00:0895
    kit_and16<kFlagZ>(cpu, 0x003F);                                      // $81:9649  AND #$003F
    if (kit_branch(cpu, 0x819642, cpu->flag_z)) goto block_96B4;         // $81:964C  BEQ $96B4

    KIT_BLOCK(0x81964E, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0016);                                              // $81:964E  CMP #$0016
    if (kit_branch(cpu, 0x81964E, !cpu->flag_c)) goto block_96A8;        // $81:9651  BCC $96A8

    KIT_BLOCK(0x819653, kit_cycles(kW16, kW16, {0xE9, 0xC9, 0x90}));
    kit_sbc16<kFlagV>(cpu, 0x0015);                                      // $81:9653  SBC #$0015
    kit_cmp16(cpu, 0x000B);                                              // $81:9656  CMP #$000B
    if (kit_branch(cpu, 0x819653, !cpu->flag_c)) goto block_9697;        // $81:9659  BCC $9697

    KIT_BLOCK(0x81965B, kit_cycles(kW16, kW16, {0xE9, 0xC9, 0x90}));
    kit_sbc16<kFlagV>(cpu, 0x000A);                                      // $81:965B  SBC #$000A
    kit_cmp16(cpu, 0x000C);                                              // $81:965E  CMP #$000C
    if (kit_branch(cpu, 0x81965B, !cpu->flag_c)) goto block_9681;        // $81:9661  BCC $9681

    KIT_BLOCK(0x819663, kit_cycles(kW16, kW16, {0xE9, 0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sbc16(cpu, 0x000B);                                              // $81:9663  SBC #$000B
    kit_sep(cpu, 0x20);                                                  // $81:9666  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x02C8), cpu->a);                        // $81:9668  STA $02C8,X
    kit_lda8<kNoFlags>(cpu, 0x0C);                                       // $81:966B  LDA #$0C
    kit_wr8(cpu, kit_abs_x(cpu, 0x02CD), cpu->a);                        // $81:966D  STA $02CD,X
    kit_lda8<kNoFlags>(cpu, 0x0A);                                       // $81:9670  LDA #$0A
    kit_wr8(cpu, kit_abs_x(cpu, 0x02D2), cpu->a);                        // $81:9672  STA $02D2,X
    kit_lda8(cpu, 0x15);                                                 // $81:9675  LDA #$15
    kit_wr8(cpu, kit_abs_x(cpu, 0x02D7), cpu->a);                        // $81:9677  STA $02D7,X
    kit_rep(cpu, 0x20);                                                  // $81:967A  REP #$20
    kit_lda16(cpu, 0x02C8);                                              // $81:967C  LDA #$02C8
    goto block_96B7;                                                     // $81:967F  BRA $96B7

block_9681:
    KIT_BLOCK(0x819681, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sep(cpu, 0x20);                                                  // $81:9681  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x02CD), cpu->a);                        // $81:9683  STA $02CD,X
    kit_lda8<kNoFlags>(cpu, 0x0A);                                       // $81:9686  LDA #$0A
    kit_wr8(cpu, kit_abs_x(cpu, 0x02D2), cpu->a);                        // $81:9688  STA $02D2,X
    kit_lda8(cpu, 0x15);                                                 // $81:968B  LDA #$15
    kit_wr8(cpu, kit_abs_x(cpu, 0x02D7), cpu->a);                        // $81:968D  STA $02D7,X
    kit_rep(cpu, 0x20);                                                  // $81:9690  REP #$20
    kit_lda16(cpu, 0x02CD);                                              // $81:9692  LDA #$02CD
    goto block_96B7;                                                     // $81:9695  BRA $96B7

block_9697:
    KIT_BLOCK(0x819697, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xA9, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sep(cpu, 0x20);                                                  // $81:9697  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x02D2), cpu->a);                        // $81:9699  STA $02D2,X
    kit_lda8(cpu, 0x15);                                                 // $81:969C  LDA #$15
    kit_wr8(cpu, kit_abs_x(cpu, 0x02D7), cpu->a);                        // $81:969E  STA $02D7,X
    kit_rep(cpu, 0x20);                                                  // $81:96A1  REP #$20
    kit_lda16(cpu, 0x02D2);                                              // $81:96A3  LDA #$02D2
    goto block_96B7;                                                     // $81:96A6  BRA $96B7

block_96A8:
    KIT_BLOCK(0x8196A8, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_sep(cpu, 0x20);                                                  // $81:96A8  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x02D7), cpu->a);                        // $81:96AA  STA $02D7,X
    kit_rep(cpu, 0x20);                                                  // $81:96AD  REP #$20
    kit_lda16(cpu, 0x02D7);                                              // $81:96AF  LDA #$02D7
    goto block_96B7;                                                     // $81:96B2  BRA $96B7

block_96B4:
    KIT_BLOCK(0x8196B4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x02DC);                                    // $81:96B4  LDA #$02DC

block_96B7:
    KIT_BLOCK(0x8196B7, kit_cycles(kW16, kW16, {0x85, 0x8A, 0x18, 0x65, 0x8F}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x8196B7, 0x4C), cpu->a);                // $81:96B7  STA $4C
    kit_txa16<kNoFlags>(cpu);                                            // $81:96B9  TXA
    kit_clc(cpu);                                                        // $81:96BA  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8196B7, 0x4C))); // $81:96BB  ADC $4C
    kit_wr16(cpu, kit_long(cpu, 0x001DF7), cpu->a);                      // $81:96BD  STA $00:1DF7

block_96C1:
    KIT_BLOCK(0x8196C1, kit_cycles(kW16, kW16, {0xA9, 0x24, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $81:96C1  LDA #$0001
    kit_bit16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8196C1, 0x28))); // $81:96C4  BIT $28
    if (kit_branch(cpu, 0x8196C1, cpu->flag_z)) goto block_9741;         // $81:96C6  BEQ $9741

    KIT_BLOCK(0x8196C8, kit_cycles(kW16, kW16, {0xA2, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, 0x029D);                                    // $81:96C8  LDX #$029D
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $81:96CB  LDY #$0000

block_96CE:
    KIT_BLOCK(0x8196CE, kit_cycles(kW16, kW16, {0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0x8A, 0x38, 0xE9, 0xAA, 0x98, 0x18, 0x69, 0xA8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0391))); // $81:96CE  LDA $0391,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0391), cpu->a);                       // $81:96D1  STA $0391,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x038E))); // $81:96D4  LDA $038E,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0394), cpu->a);                       // $81:96D7  STA $0394,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x038B))); // $81:96DA  LDA $038B,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0397), cpu->a);                       // $81:96DD  STA $0397,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0388))); // $81:96E0  LDA $0388,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x039A), cpu->a);                       // $81:96E3  STA $039A,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0385))); // $81:96E6  LDA $0385,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x039D), cpu->a);                       // $81:96E9  STA $039D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0382))); // $81:96EC  LDA $0382,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03A0), cpu->a);                       // $81:96EF  STA $03A0,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x037F))); // $81:96F2  LDA $037F,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03A3), cpu->a);                       // $81:96F5  STA $03A3,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x037C))); // $81:96F8  LDA $037C,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03A6), cpu->a);                       // $81:96FB  STA $03A6,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0379))); // $81:96FE  LDA $0379,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03A9), cpu->a);                       // $81:9701  STA $03A9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0376))); // $81:9704  LDA $0376,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03AC), cpu->a);                       // $81:9707  STA $03AC,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0373))); // $81:970A  LDA $0373,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03AF), cpu->a);                       // $81:970D  STA $03AF,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0370))); // $81:9710  LDA $0370,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03B2), cpu->a);                       // $81:9713  STA $03B2,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x036D))); // $81:9716  LDA $036D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03B5), cpu->a);                       // $81:9719  STA $03B5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x036A))); // $81:971C  LDA $036A,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03B8), cpu->a);                       // $81:971F  STA $03B8,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0367))); // $81:9722  LDA $0367,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03BB), cpu->a);                       // $81:9725  STA $03BB,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x8196CE, 0x0364))); // $81:9728  LDA $0364,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x03BE), cpu->a);                       // $81:972B  STA $03BE,Y
    kit_txa16<kNoFlags>(cpu);                                            // $81:972E  TXA
    kit_sec(cpu);                                                        // $81:972F  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0030);                                    // $81:9730  SBC #$0030
    kit_tax16<kNoFlags>(cpu);                                            // $81:9733  TAX
    kit_tya16<kNoFlags>(cpu);                                            // $81:9734  TYA
    kit_clc(cpu);                                                        // $81:9735  CLC
    kit_adc16<kFlagV>(cpu, 0x0030);                                      // $81:9736  ADC #$0030
    kit_tay16<kNoFlags>(cpu);                                            // $81:9739  TAY
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x01AD);                             // $81:973A  CPX #$01AD
    if (kit_branch(cpu, 0x8196CE, !cpu->flag_z)) goto block_96CE;        // $81:973D  BNE $96CE

    KIT_BLOCK(0x81973F, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $81:973F  PLB
    KIT_RTL(0x819740);                                                   // $81:9740  RTL

block_9741:
    KIT_BLOCK(0x819741, kit_cycles(kW16, kW16, {0xAF, 0x38, 0xE9, 0x4A, 0x85, 0x49, 0x1A, 0x85, 0x4A, 0x18, 0x65, 0x85, 0xA2, 0xA5, 0x18}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x00088B)));    // $81:9741  LDA $00:088B
    kit_sec(cpu);                                                        // $81:9745  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0280);                                    // $81:9746  SBC #$0280
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9749  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819741, 0x6C), cpu->a);                // $81:974A  STA $6C
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $81:974C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $81:974F  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x819741, 0x4C), cpu->a);                // $81:9750  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:9752  LSR A
    kit_clc(cpu);                                                        // $81:9753  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819741, 0x4C))); // $81:9754  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x819741, 0x4C), cpu->a);                // $81:9756  STA $4C
    kit_ldx16<kNoFlags>(cpu, 0x029D);                                    // $81:9758  LDX #$029D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819741, 0x6C))); // $81:975B  LDA $6C
    kit_clc(cpu);                                                        // $81:975D  CLC

block_975E:
    KIT_BLOCK(0x81975E, kit_cycles(kW16, kW16, {0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0x9D, 0xEB, 0x65, 0xEB, 0xA8, 0x8A, 0x38, 0xE9, 0xAA, 0x98, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0391), cpu->a);                       // $81:975E  STA $0391,X
    kit_xba<kNoFlags>(cpu);                                              // $81:9761  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:9762  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:9764  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x038E), cpu->a);                       // $81:9765  STA $038E,X
    kit_xba<kNoFlags>(cpu);                                              // $81:9768  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:9769  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:976B  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x038B), cpu->a);                       // $81:976C  STA $038B,X
    kit_xba<kNoFlags>(cpu);                                              // $81:976F  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:9770  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:9772  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0388), cpu->a);                       // $81:9773  STA $0388,X
    kit_xba<kNoFlags>(cpu);                                              // $81:9776  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:9777  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:9779  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0385), cpu->a);                       // $81:977A  STA $0385,X
    kit_xba<kNoFlags>(cpu);                                              // $81:977D  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:977E  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:9780  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0382), cpu->a);                       // $81:9781  STA $0382,X
    kit_xba<kNoFlags>(cpu);                                              // $81:9784  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:9785  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:9787  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x037F), cpu->a);                       // $81:9788  STA $037F,X
    kit_xba<kNoFlags>(cpu);                                              // $81:978B  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:978C  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:978E  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x037C), cpu->a);                       // $81:978F  STA $037C,X
    kit_xba<kNoFlags>(cpu);                                              // $81:9792  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:9793  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:9795  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0379), cpu->a);                       // $81:9796  STA $0379,X
    kit_xba<kNoFlags>(cpu);                                              // $81:9799  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:979A  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:979C  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0376), cpu->a);                       // $81:979D  STA $0376,X
    kit_xba<kNoFlags>(cpu);                                              // $81:97A0  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:97A1  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:97A3  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0373), cpu->a);                       // $81:97A4  STA $0373,X
    kit_xba<kNoFlags>(cpu);                                              // $81:97A7  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:97A8  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:97AA  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0370), cpu->a);                       // $81:97AB  STA $0370,X
    kit_xba<kNoFlags>(cpu);                                              // $81:97AE  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:97AF  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:97B1  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x036D), cpu->a);                       // $81:97B2  STA $036D,X
    kit_xba<kNoFlags>(cpu);                                              // $81:97B5  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:97B6  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:97B8  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x036A), cpu->a);                       // $81:97B9  STA $036A,X
    kit_xba<kNoFlags>(cpu);                                              // $81:97BC  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:97BD  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:97BF  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0367), cpu->a);                       // $81:97C0  STA $0367,X
    kit_xba<kNoFlags>(cpu);                                              // $81:97C3  XBA
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:97C4  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:97C6  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0364), cpu->a);                       // $81:97C7  STA $0364,X
    kit_xba<kNoFlags>(cpu);                                              // $81:97CA  XBA
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81975E, 0x4C))); // $81:97CB  ADC $4C
    kit_xba<kNoFlags>(cpu);                                              // $81:97CD  XBA
    kit_tay16<kNoFlags>(cpu);                                            // $81:97CE  TAY
    kit_txa16<kNoFlags>(cpu);                                            // $81:97CF  TXA
    kit_sec(cpu);                                                        // $81:97D0  SEC
    kit_sbc16<kFlagV>(cpu, 0x0030);                                      // $81:97D1  SBC #$0030
    kit_tax16<kNoFlags>(cpu);                                            // $81:97D4  TAX
    kit_tya16<kNoFlags>(cpu);                                            // $81:97D5  TYA
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x01AD);                             // $81:97D6  CPX #$01AD
    if (kit_branch(cpu, 0x81975E, !cpu->flag_z)) goto block_975E;        // $81:97D9  BNE $975E

    KIT_BLOCK(0x8197DB, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $81:97DB  PLB
    KIT_RTL(0x8197DC);                                                   // $81:97DC  RTL
}
