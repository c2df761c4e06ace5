// Fade tables of one sprite palette slot: for colours k = 1 to 15 (offset
// X + 2(k - 1) from $BC:81CC in ROM and from $7F:2779 in the level's colour
// variant) writes the variant colour's channel words (red << 8, green and
// blue in place) through the long pointer dp $4C and the per-step words
// through dp $50, both at Y = dp $8C + 6(k - 1) onward, then adds $60 to
// dp $8C. Deltas: red -8d, green -d, blue -32d for d = ROM channel - variant
// channel >= 0; for d < 0 red $F800 + 8|d|, green $F800 + |d| (the byte swap
// and the logical shift drop the sign) and blue 32|d|. dp $54 is scratch;
// X, DB and dp $76 are left alone. Colours are written out 15 times, the
// blue sign test the only branch of each.
//
// Bytes reconstructed from the routine's steps; the block addresses of all
// 15 colour units and the RTS at $B6:BA35 fix every instruction length, the
// block cycle counts fix the forms.
//
// free bytes: $B6:B37D $B6:BA2D $B6:BA33 $8C direct page, not absolute $008C (shortest)
// free bytes: $B6:B389 $B6:B394 $B6:B3AB $B6:B3B5 $B6:B3CD $B6:B3D7 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B3FB $B6:B406 $B6:B41D $B6:B427 $B6:B43F $B6:B449 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B46D $B6:B478 $B6:B48F $B6:B499 $B6:B4B1 $B6:B4BB $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B4DF $B6:B4EA $B6:B501 $B6:B50B $B6:B523 $B6:B52D $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B551 $B6:B55C $B6:B573 $B6:B57D $B6:B595 $B6:B59F $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B5C3 $B6:B5CE $B6:B5E5 $B6:B5EF $B6:B607 $B6:B611 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B635 $B6:B640 $B6:B657 $B6:B661 $B6:B679 $B6:B683 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B6A7 $B6:B6B2 $B6:B6C9 $B6:B6D3 $B6:B6EB $B6:B6F5 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B719 $B6:B724 $B6:B73B $B6:B745 $B6:B75D $B6:B767 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B78B $B6:B796 $B6:B7AD $B6:B7B7 $B6:B7CF $B6:B7D9 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B7FD $B6:B808 $B6:B81F $B6:B829 $B6:B841 $B6:B84B $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B86F $B6:B87A $B6:B891 $B6:B89B $B6:B8B3 $B6:B8BD $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B8E1 $B6:B8EC $B6:B903 $B6:B90D $B6:B925 $B6:B92F $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B953 $B6:B95E $B6:B975 $B6:B97F $B6:B997 $B6:B9A1 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B9C5 $B6:B9D0 $B6:B9E7 $B6:B9F1 $B6:BA09 $B6:BA13 $54 direct page, not absolute $0054 (shortest)
// free bytes: $B6:B3E3 $B6:B455 $B6:B4C7 $B6:B539 $B6:B5AB $B6:B61D BRA, not JMP (shortest)
// free bytes: $B6:B68F $B6:B701 $B6:B773 $B6:B7E5 $B6:B857 $B6:B8C9 BRA, not JMP (shortest)
// free bytes: $B6:B93B $B6:B9AD $B6:BA1F BRA, not JMP (shortest)
// stated at: $B6:B37D LDY
// stated at: $B6:B37F LDA
// stated at: $B6:B3DB block
// stated at: $B6:B3E5 block
// stated at: $B6:B3ED block
// stated at: $B6:BA29 block
// stated at: $B6:BA35 RTS
//
// precision: reconstructed
//
//   $B6:B37D  A4 8C        LDY $8C  // cycles 168
//   $B6:B37F  BF 79 27 7F  LDA $7F:2779,X
//   $B6:B383  29 1F 00     AND #$001F
//   $B6:B386  EB           XBA
//   $B6:B387  97 4C        STA [$4C],Y
//   $B6:B389  85 54        STA $54
//   $B6:B38B  BF CC 81 BC  LDA $BC:81CC,X
//   $B6:B38F  29 1F 00     AND #$001F
//   $B6:B392  EB           XBA
//   $B6:B393  38           SEC
//   $B6:B394  E5 54        SBC $54
//   $B6:B396  EB           XBA
//   $B6:B397  0A           ASL A
//   $B6:B398  0A           ASL A
//   $B6:B399  0A           ASL A
//   $B6:B39A  49 FF FF     EOR #$FFFF
//   $B6:B39D  1A           INC A
//   $B6:B39E  97 50        STA [$50],Y
//   $B6:B3A0  C8           INY
//   $B6:B3A1  C8           INY
//   $B6:B3A2  BF 79 27 7F  LDA $7F:2779,X
//   $B6:B3A6  29 E0 03     AND #$03E0
//   $B6:B3A9  97 4C        STA [$4C],Y
//   $B6:B3AB  85 54        STA $54
//   $B6:B3AD  BF CC 81 BC  LDA $BC:81CC,X
//   $B6:B3B1  29 E0 03     AND #$03E0
//   $B6:B3B4  38           SEC
//   $B6:B3B5  E5 54        SBC $54
//   $B6:B3B7  4A           LSR A
//   $B6:B3B8  4A           LSR A
//   $B6:B3B9  4A           LSR A
//   $B6:B3BA  4A           LSR A
//   $B6:B3BB  4A           LSR A
//   $B6:B3BC  49 FF FF     EOR #$FFFF
//   $B6:B3BF  1A           INC A
//   $B6:B3C0  97 50        STA [$50],Y
//   $B6:B3C2  C8           INY
//   $B6:B3C3  C8           INY
//   $B6:B3C4  BF 79 27 7F  LDA $7F:2779,X
//   $B6:B3C8  29 00 7C     AND #$7C00
//   $B6:B3CB  97 4C        STA [$4C],Y
//   $B6:B3CD  85 54        STA $54
//   $B6:B3CF  BF CC 81 BC  LDA $BC:81CC,X
//   $B6:B3D3  29 00 7C     AND #$7C00
//   $B6:B3D6  38           SEC
//   $B6:B3D7  E5 54        SBC $54
//   $B6:B3D9  30 0A        BMI $B3E5
//   $B6:B3DB  EB           XBA  // cycles 17
//   $B6:B3DC  0A           ASL A
//   $B6:B3DD  0A           ASL A
//   $B6:B3DE  0A           ASL A
//   $B6:B3DF  49 FF FF     EOR #$FFFF
//   $B6:B3E2  1A           INC A
//   $B6:B3E3  80 08        BRA $B3ED
//   $B6:B3E5  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B3E8  1A           INC A
//   $B6:B3E9  EB           XBA
//   $B6:B3EA  0A           ASL A
//   $B6:B3EB  0A           ASL A
//   $B6:B3EC  0A           ASL A
//   $B6:B3ED  97 50        STA [$50],Y  // cycles 175
//   $B6:B3EF  C8           INY
//   $B6:B3F0  C8           INY
//   $B6:B3F1  BF 7B 27 7F  LDA $7F:277B,X
//   $B6:B3F5  29 1F 00     AND #$001F
//   $B6:B3F8  EB           XBA
//   $B6:B3F9  97 4C        STA [$4C],Y
//   $B6:B3FB  85 54        STA $54
//   $B6:B3FD  BF CE 81 BC  LDA $BC:81CE,X
//   $B6:B401  29 1F 00     AND #$001F
//   $B6:B404  EB           XBA
//   $B6:B405  38           SEC
//   $B6:B406  E5 54        SBC $54
//   $B6:B408  EB           XBA
//   $B6:B409  0A           ASL A
//   $B6:B40A  0A           ASL A
//   $B6:B40B  0A           ASL A
//   $B6:B40C  49 FF FF     EOR #$FFFF
//   $B6:B40F  1A           INC A
//   $B6:B410  97 50        STA [$50],Y
//   $B6:B412  C8           INY
//   $B6:B413  C8           INY
//   $B6:B414  BF 7B 27 7F  LDA $7F:277B,X
//   $B6:B418  29 E0 03     AND #$03E0
//   $B6:B41B  97 4C        STA [$4C],Y
//   $B6:B41D  85 54        STA $54
//   $B6:B41F  BF CE 81 BC  LDA $BC:81CE,X
//   $B6:B423  29 E0 03     AND #$03E0
//   $B6:B426  38           SEC
//   $B6:B427  E5 54        SBC $54
//   $B6:B429  4A           LSR A
//   $B6:B42A  4A           LSR A
//   $B6:B42B  4A           LSR A
//   $B6:B42C  4A           LSR A
//   $B6:B42D  4A           LSR A
//   $B6:B42E  49 FF FF     EOR #$FFFF
//   $B6:B431  1A           INC A
//   $B6:B432  97 50        STA [$50],Y
//   $B6:B434  C8           INY
//   $B6:B435  C8           INY
//   $B6:B436  BF 7B 27 7F  LDA $7F:277B,X
//   $B6:B43A  29 00 7C     AND #$7C00
//   $B6:B43D  97 4C        STA [$4C],Y
//   $B6:B43F  85 54        STA $54
//   $B6:B441  BF CE 81 BC  LDA $BC:81CE,X
//   $B6:B445  29 00 7C     AND #$7C00
//   $B6:B448  38           SEC
//   $B6:B449  E5 54        SBC $54
//   $B6:B44B  30 0A        BMI $B457
//   $B6:B44D  EB           XBA  // cycles 17
//   $B6:B44E  0A           ASL A
//   $B6:B44F  0A           ASL A
//   $B6:B450  0A           ASL A
//   $B6:B451  49 FF FF     EOR #$FFFF
//   $B6:B454  1A           INC A
//   $B6:B455  80 08        BRA $B45F
//   $B6:B457  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B45A  1A           INC A
//   $B6:B45B  EB           XBA
//   $B6:B45C  0A           ASL A
//   $B6:B45D  0A           ASL A
//   $B6:B45E  0A           ASL A
//   $B6:B45F  97 50        STA [$50],Y  // cycles 175
//   $B6:B461  C8           INY
//   $B6:B462  C8           INY
//   $B6:B463  BF 7D 27 7F  LDA $7F:277D,X
//   $B6:B467  29 1F 00     AND #$001F
//   $B6:B46A  EB           XBA
//   $B6:B46B  97 4C        STA [$4C],Y
//   $B6:B46D  85 54        STA $54
//   $B6:B46F  BF D0 81 BC  LDA $BC:81D0,X
//   $B6:B473  29 1F 00     AND #$001F
//   $B6:B476  EB           XBA
//   $B6:B477  38           SEC
//   $B6:B478  E5 54        SBC $54
//   $B6:B47A  EB           XBA
//   $B6:B47B  0A           ASL A
//   $B6:B47C  0A           ASL A
//   $B6:B47D  0A           ASL A
//   $B6:B47E  49 FF FF     EOR #$FFFF
//   $B6:B481  1A           INC A
//   $B6:B482  97 50        STA [$50],Y
//   $B6:B484  C8           INY
//   $B6:B485  C8           INY
//   $B6:B486  BF 7D 27 7F  LDA $7F:277D,X
//   $B6:B48A  29 E0 03     AND #$03E0
//   $B6:B48D  97 4C        STA [$4C],Y
//   $B6:B48F  85 54        STA $54
//   $B6:B491  BF D0 81 BC  LDA $BC:81D0,X
//   $B6:B495  29 E0 03     AND #$03E0
//   $B6:B498  38           SEC
//   $B6:B499  E5 54        SBC $54
//   $B6:B49B  4A           LSR A
//   $B6:B49C  4A           LSR A
//   $B6:B49D  4A           LSR A
//   $B6:B49E  4A           LSR A
//   $B6:B49F  4A           LSR A
//   $B6:B4A0  49 FF FF     EOR #$FFFF
//   $B6:B4A3  1A           INC A
//   $B6:B4A4  97 50        STA [$50],Y
//   $B6:B4A6  C8           INY
//   $B6:B4A7  C8           INY
//   $B6:B4A8  BF 7D 27 7F  LDA $7F:277D,X
//   $B6:B4AC  29 00 7C     AND #$7C00
//   $B6:B4AF  97 4C        STA [$4C],Y
//   $B6:B4B1  85 54        STA $54
//   $B6:B4B3  BF D0 81 BC  LDA $BC:81D0,X
//   $B6:B4B7  29 00 7C     AND #$7C00
//   $B6:B4BA  38           SEC
//   $B6:B4BB  E5 54        SBC $54
//   $B6:B4BD  30 0A        BMI $B4C9
//   $B6:B4BF  EB           XBA  // cycles 17
//   $B6:B4C0  0A           ASL A
//   $B6:B4C1  0A           ASL A
//   $B6:B4C2  0A           ASL A
//   $B6:B4C3  49 FF FF     EOR #$FFFF
//   $B6:B4C6  1A           INC A
//   $B6:B4C7  80 08        BRA $B4D1
//   $B6:B4C9  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B4CC  1A           INC A
//   $B6:B4CD  EB           XBA
//   $B6:B4CE  0A           ASL A
//   $B6:B4CF  0A           ASL A
//   $B6:B4D0  0A           ASL A
//   $B6:B4D1  97 50        STA [$50],Y  // cycles 175
//   $B6:B4D3  C8           INY
//   $B6:B4D4  C8           INY
//   $B6:B4D5  BF 7F 27 7F  LDA $7F:277F,X
//   $B6:B4D9  29 1F 00     AND #$001F
//   $B6:B4DC  EB           XBA
//   $B6:B4DD  97 4C        STA [$4C],Y
//   $B6:B4DF  85 54        STA $54
//   $B6:B4E1  BF D2 81 BC  LDA $BC:81D2,X
//   $B6:B4E5  29 1F 00     AND #$001F
//   $B6:B4E8  EB           XBA
//   $B6:B4E9  38           SEC
//   $B6:B4EA  E5 54        SBC $54
//   $B6:B4EC  EB           XBA
//   $B6:B4ED  0A           ASL A
//   $B6:B4EE  0A           ASL A
//   $B6:B4EF  0A           ASL A
//   $B6:B4F0  49 FF FF     EOR #$FFFF
//   $B6:B4F3  1A           INC A
//   $B6:B4F4  97 50        STA [$50],Y
//   $B6:B4F6  C8           INY
//   $B6:B4F7  C8           INY
//   $B6:B4F8  BF 7F 27 7F  LDA $7F:277F,X
//   $B6:B4FC  29 E0 03     AND #$03E0
//   $B6:B4FF  97 4C        STA [$4C],Y
//   $B6:B501  85 54        STA $54
//   $B6:B503  BF D2 81 BC  LDA $BC:81D2,X
//   $B6:B507  29 E0 03     AND #$03E0
//   $B6:B50A  38           SEC
//   $B6:B50B  E5 54        SBC $54
//   $B6:B50D  4A           LSR A
//   $B6:B50E  4A           LSR A
//   $B6:B50F  4A           LSR A
//   $B6:B510  4A           LSR A
//   $B6:B511  4A           LSR A
//   $B6:B512  49 FF FF     EOR #$FFFF
//   $B6:B515  1A           INC A
//   $B6:B516  97 50        STA [$50],Y
//   $B6:B518  C8           INY
//   $B6:B519  C8           INY
//   $B6:B51A  BF 7F 27 7F  LDA $7F:277F,X
//   $B6:B51E  29 00 7C     AND #$7C00
//   $B6:B521  97 4C        STA [$4C],Y
//   $B6:B523  85 54        STA $54
//   $B6:B525  BF D2 81 BC  LDA $BC:81D2,X
//   $B6:B529  29 00 7C     AND #$7C00
//   $B6:B52C  38           SEC
//   $B6:B52D  E5 54        SBC $54
//   $B6:B52F  30 0A        BMI $B53B
//   $B6:B531  EB           XBA  // cycles 17
//   $B6:B532  0A           ASL A
//   $B6:B533  0A           ASL A
//   $B6:B534  0A           ASL A
//   $B6:B535  49 FF FF     EOR #$FFFF
//   $B6:B538  1A           INC A
//   $B6:B539  80 08        BRA $B543
//   $B6:B53B  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B53E  1A           INC A
//   $B6:B53F  EB           XBA
//   $B6:B540  0A           ASL A
//   $B6:B541  0A           ASL A
//   $B6:B542  0A           ASL A
//   $B6:B543  97 50        STA [$50],Y  // cycles 175
//   $B6:B545  C8           INY
//   $B6:B546  C8           INY
//   $B6:B547  BF 81 27 7F  LDA $7F:2781,X
//   $B6:B54B  29 1F 00     AND #$001F
//   $B6:B54E  EB           XBA
//   $B6:B54F  97 4C        STA [$4C],Y
//   $B6:B551  85 54        STA $54
//   $B6:B553  BF D4 81 BC  LDA $BC:81D4,X
//   $B6:B557  29 1F 00     AND #$001F
//   $B6:B55A  EB           XBA
//   $B6:B55B  38           SEC
//   $B6:B55C  E5 54        SBC $54
//   $B6:B55E  EB           XBA
//   $B6:B55F  0A           ASL A
//   $B6:B560  0A           ASL A
//   $B6:B561  0A           ASL A
//   $B6:B562  49 FF FF     EOR #$FFFF
//   $B6:B565  1A           INC A
//   $B6:B566  97 50        STA [$50],Y
//   $B6:B568  C8           INY
//   $B6:B569  C8           INY
//   $B6:B56A  BF 81 27 7F  LDA $7F:2781,X
//   $B6:B56E  29 E0 03     AND #$03E0
//   $B6:B571  97 4C        STA [$4C],Y
//   $B6:B573  85 54        STA $54
//   $B6:B575  BF D4 81 BC  LDA $BC:81D4,X
//   $B6:B579  29 E0 03     AND #$03E0
//   $B6:B57C  38           SEC
//   $B6:B57D  E5 54        SBC $54
//   $B6:B57F  4A           LSR A
//   $B6:B580  4A           LSR A
//   $B6:B581  4A           LSR A
//   $B6:B582  4A           LSR A
//   $B6:B583  4A           LSR A
//   $B6:B584  49 FF FF     EOR #$FFFF
//   $B6:B587  1A           INC A
//   $B6:B588  97 50        STA [$50],Y
//   $B6:B58A  C8           INY
//   $B6:B58B  C8           INY
//   $B6:B58C  BF 81 27 7F  LDA $7F:2781,X
//   $B6:B590  29 00 7C     AND #$7C00
//   $B6:B593  97 4C        STA [$4C],Y
//   $B6:B595  85 54        STA $54
//   $B6:B597  BF D4 81 BC  LDA $BC:81D4,X
//   $B6:B59B  29 00 7C     AND #$7C00
//   $B6:B59E  38           SEC
//   $B6:B59F  E5 54        SBC $54
//   $B6:B5A1  30 0A        BMI $B5AD
//   $B6:B5A3  EB           XBA  // cycles 17
//   $B6:B5A4  0A           ASL A
//   $B6:B5A5  0A           ASL A
//   $B6:B5A6  0A           ASL A
//   $B6:B5A7  49 FF FF     EOR #$FFFF
//   $B6:B5AA  1A           INC A
//   $B6:B5AB  80 08        BRA $B5B5
//   $B6:B5AD  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B5B0  1A           INC A
//   $B6:B5B1  EB           XBA
//   $B6:B5B2  0A           ASL A
//   $B6:B5B3  0A           ASL A
//   $B6:B5B4  0A           ASL A
//   $B6:B5B5  97 50        STA [$50],Y  // cycles 175
//   $B6:B5B7  C8           INY
//   $B6:B5B8  C8           INY
//   $B6:B5B9  BF 83 27 7F  LDA $7F:2783,X
//   $B6:B5BD  29 1F 00     AND #$001F
//   $B6:B5C0  EB           XBA
//   $B6:B5C1  97 4C        STA [$4C],Y
//   $B6:B5C3  85 54        STA $54
//   $B6:B5C5  BF D6 81 BC  LDA $BC:81D6,X
//   $B6:B5C9  29 1F 00     AND #$001F
//   $B6:B5CC  EB           XBA
//   $B6:B5CD  38           SEC
//   $B6:B5CE  E5 54        SBC $54
//   $B6:B5D0  EB           XBA
//   $B6:B5D1  0A           ASL A
//   $B6:B5D2  0A           ASL A
//   $B6:B5D3  0A           ASL A
//   $B6:B5D4  49 FF FF     EOR #$FFFF
//   $B6:B5D7  1A           INC A
//   $B6:B5D8  97 50        STA [$50],Y
//   $B6:B5DA  C8           INY
//   $B6:B5DB  C8           INY
//   $B6:B5DC  BF 83 27 7F  LDA $7F:2783,X
//   $B6:B5E0  29 E0 03     AND #$03E0
//   $B6:B5E3  97 4C        STA [$4C],Y
//   $B6:B5E5  85 54        STA $54
//   $B6:B5E7  BF D6 81 BC  LDA $BC:81D6,X
//   $B6:B5EB  29 E0 03     AND #$03E0
//   $B6:B5EE  38           SEC
//   $B6:B5EF  E5 54        SBC $54
//   $B6:B5F1  4A           LSR A
//   $B6:B5F2  4A           LSR A
//   $B6:B5F3  4A           LSR A
//   $B6:B5F4  4A           LSR A
//   $B6:B5F5  4A           LSR A
//   $B6:B5F6  49 FF FF     EOR #$FFFF
//   $B6:B5F9  1A           INC A
//   $B6:B5FA  97 50        STA [$50],Y
//   $B6:B5FC  C8           INY
//   $B6:B5FD  C8           INY
//   $B6:B5FE  BF 83 27 7F  LDA $7F:2783,X
//   $B6:B602  29 00 7C     AND #$7C00
//   $B6:B605  97 4C        STA [$4C],Y
//   $B6:B607  85 54        STA $54
//   $B6:B609  BF D6 81 BC  LDA $BC:81D6,X
//   $B6:B60D  29 00 7C     AND #$7C00
//   $B6:B610  38           SEC
//   $B6:B611  E5 54        SBC $54
//   $B6:B613  30 0A        BMI $B61F
//   $B6:B615  EB           XBA  // cycles 17
//   $B6:B616  0A           ASL A
//   $B6:B617  0A           ASL A
//   $B6:B618  0A           ASL A
//   $B6:B619  49 FF FF     EOR #$FFFF
//   $B6:B61C  1A           INC A
//   $B6:B61D  80 08        BRA $B627
//   $B6:B61F  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B622  1A           INC A
//   $B6:B623  EB           XBA
//   $B6:B624  0A           ASL A
//   $B6:B625  0A           ASL A
//   $B6:B626  0A           ASL A
//   $B6:B627  97 50        STA [$50],Y  // cycles 175
//   $B6:B629  C8           INY
//   $B6:B62A  C8           INY
//   $B6:B62B  BF 85 27 7F  LDA $7F:2785,X
//   $B6:B62F  29 1F 00     AND #$001F
//   $B6:B632  EB           XBA
//   $B6:B633  97 4C        STA [$4C],Y
//   $B6:B635  85 54        STA $54
//   $B6:B637  BF D8 81 BC  LDA $BC:81D8,X
//   $B6:B63B  29 1F 00     AND #$001F
//   $B6:B63E  EB           XBA
//   $B6:B63F  38           SEC
//   $B6:B640  E5 54        SBC $54
//   $B6:B642  EB           XBA
//   $B6:B643  0A           ASL A
//   $B6:B644  0A           ASL A
//   $B6:B645  0A           ASL A
//   $B6:B646  49 FF FF     EOR #$FFFF
//   $B6:B649  1A           INC A
//   $B6:B64A  97 50        STA [$50],Y
//   $B6:B64C  C8           INY
//   $B6:B64D  C8           INY
//   $B6:B64E  BF 85 27 7F  LDA $7F:2785,X
//   $B6:B652  29 E0 03     AND #$03E0
//   $B6:B655  97 4C        STA [$4C],Y
//   $B6:B657  85 54        STA $54
//   $B6:B659  BF D8 81 BC  LDA $BC:81D8,X
//   $B6:B65D  29 E0 03     AND #$03E0
//   $B6:B660  38           SEC
//   $B6:B661  E5 54        SBC $54
//   $B6:B663  4A           LSR A
//   $B6:B664  4A           LSR A
//   $B6:B665  4A           LSR A
//   $B6:B666  4A           LSR A
//   $B6:B667  4A           LSR A
//   $B6:B668  49 FF FF     EOR #$FFFF
//   $B6:B66B  1A           INC A
//   $B6:B66C  97 50        STA [$50],Y
//   $B6:B66E  C8           INY
//   $B6:B66F  C8           INY
//   $B6:B670  BF 85 27 7F  LDA $7F:2785,X
//   $B6:B674  29 00 7C     AND #$7C00
//   $B6:B677  97 4C        STA [$4C],Y
//   $B6:B679  85 54        STA $54
//   $B6:B67B  BF D8 81 BC  LDA $BC:81D8,X
//   $B6:B67F  29 00 7C     AND #$7C00
//   $B6:B682  38           SEC
//   $B6:B683  E5 54        SBC $54
//   $B6:B685  30 0A        BMI $B691
//   $B6:B687  EB           XBA  // cycles 17
//   $B6:B688  0A           ASL A
//   $B6:B689  0A           ASL A
//   $B6:B68A  0A           ASL A
//   $B6:B68B  49 FF FF     EOR #$FFFF
//   $B6:B68E  1A           INC A
//   $B6:B68F  80 08        BRA $B699
//   $B6:B691  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B694  1A           INC A
//   $B6:B695  EB           XBA
//   $B6:B696  0A           ASL A
//   $B6:B697  0A           ASL A
//   $B6:B698  0A           ASL A
//   $B6:B699  97 50        STA [$50],Y  // cycles 175
//   $B6:B69B  C8           INY
//   $B6:B69C  C8           INY
//   $B6:B69D  BF 87 27 7F  LDA $7F:2787,X
//   $B6:B6A1  29 1F 00     AND #$001F
//   $B6:B6A4  EB           XBA
//   $B6:B6A5  97 4C        STA [$4C],Y
//   $B6:B6A7  85 54        STA $54
//   $B6:B6A9  BF DA 81 BC  LDA $BC:81DA,X
//   $B6:B6AD  29 1F 00     AND #$001F
//   $B6:B6B0  EB           XBA
//   $B6:B6B1  38           SEC
//   $B6:B6B2  E5 54        SBC $54
//   $B6:B6B4  EB           XBA
//   $B6:B6B5  0A           ASL A
//   $B6:B6B6  0A           ASL A
//   $B6:B6B7  0A           ASL A
//   $B6:B6B8  49 FF FF     EOR #$FFFF
//   $B6:B6BB  1A           INC A
//   $B6:B6BC  97 50        STA [$50],Y
//   $B6:B6BE  C8           INY
//   $B6:B6BF  C8           INY
//   $B6:B6C0  BF 87 27 7F  LDA $7F:2787,X
//   $B6:B6C4  29 E0 03     AND #$03E0
//   $B6:B6C7  97 4C        STA [$4C],Y
//   $B6:B6C9  85 54        STA $54
//   $B6:B6CB  BF DA 81 BC  LDA $BC:81DA,X
//   $B6:B6CF  29 E0 03     AND #$03E0
//   $B6:B6D2  38           SEC
//   $B6:B6D3  E5 54        SBC $54
//   $B6:B6D5  4A           LSR A
//   $B6:B6D6  4A           LSR A
//   $B6:B6D7  4A           LSR A
//   $B6:B6D8  4A           LSR A
//   $B6:B6D9  4A           LSR A
//   $B6:B6DA  49 FF FF     EOR #$FFFF
//   $B6:B6DD  1A           INC A
//   $B6:B6DE  97 50        STA [$50],Y
//   $B6:B6E0  C8           INY
//   $B6:B6E1  C8           INY
//   $B6:B6E2  BF 87 27 7F  LDA $7F:2787,X
//   $B6:B6E6  29 00 7C     AND #$7C00
//   $B6:B6E9  97 4C        STA [$4C],Y
//   $B6:B6EB  85 54        STA $54
//   $B6:B6ED  BF DA 81 BC  LDA $BC:81DA,X
//   $B6:B6F1  29 00 7C     AND #$7C00
//   $B6:B6F4  38           SEC
//   $B6:B6F5  E5 54        SBC $54
//   $B6:B6F7  30 0A        BMI $B703
//   $B6:B6F9  EB           XBA  // cycles 17
//   $B6:B6FA  0A           ASL A
//   $B6:B6FB  0A           ASL A
//   $B6:B6FC  0A           ASL A
//   $B6:B6FD  49 FF FF     EOR #$FFFF
//   $B6:B700  1A           INC A
//   $B6:B701  80 08        BRA $B70B
//   $B6:B703  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B706  1A           INC A
//   $B6:B707  EB           XBA
//   $B6:B708  0A           ASL A
//   $B6:B709  0A           ASL A
//   $B6:B70A  0A           ASL A
//   $B6:B70B  97 50        STA [$50],Y  // cycles 175
//   $B6:B70D  C8           INY
//   $B6:B70E  C8           INY
//   $B6:B70F  BF 89 27 7F  LDA $7F:2789,X
//   $B6:B713  29 1F 00     AND #$001F
//   $B6:B716  EB           XBA
//   $B6:B717  97 4C        STA [$4C],Y
//   $B6:B719  85 54        STA $54
//   $B6:B71B  BF DC 81 BC  LDA $BC:81DC,X
//   $B6:B71F  29 1F 00     AND #$001F
//   $B6:B722  EB           XBA
//   $B6:B723  38           SEC
//   $B6:B724  E5 54        SBC $54
//   $B6:B726  EB           XBA
//   $B6:B727  0A           ASL A
//   $B6:B728  0A           ASL A
//   $B6:B729  0A           ASL A
//   $B6:B72A  49 FF FF     EOR #$FFFF
//   $B6:B72D  1A           INC A
//   $B6:B72E  97 50        STA [$50],Y
//   $B6:B730  C8           INY
//   $B6:B731  C8           INY
//   $B6:B732  BF 89 27 7F  LDA $7F:2789,X
//   $B6:B736  29 E0 03     AND #$03E0
//   $B6:B739  97 4C        STA [$4C],Y
//   $B6:B73B  85 54        STA $54
//   $B6:B73D  BF DC 81 BC  LDA $BC:81DC,X
//   $B6:B741  29 E0 03     AND #$03E0
//   $B6:B744  38           SEC
//   $B6:B745  E5 54        SBC $54
//   $B6:B747  4A           LSR A
//   $B6:B748  4A           LSR A
//   $B6:B749  4A           LSR A
//   $B6:B74A  4A           LSR A
//   $B6:B74B  4A           LSR A
//   $B6:B74C  49 FF FF     EOR #$FFFF
//   $B6:B74F  1A           INC A
//   $B6:B750  97 50        STA [$50],Y
//   $B6:B752  C8           INY
//   $B6:B753  C8           INY
//   $B6:B754  BF 89 27 7F  LDA $7F:2789,X
//   $B6:B758  29 00 7C     AND #$7C00
//   $B6:B75B  97 4C        STA [$4C],Y
//   $B6:B75D  85 54        STA $54
//   $B6:B75F  BF DC 81 BC  LDA $BC:81DC,X
//   $B6:B763  29 00 7C     AND #$7C00
//   $B6:B766  38           SEC
//   $B6:B767  E5 54        SBC $54
//   $B6:B769  30 0A        BMI $B775
//   $B6:B76B  EB           XBA  // cycles 17
//   $B6:B76C  0A           ASL A
//   $B6:B76D  0A           ASL A
//   $B6:B76E  0A           ASL A
//   $B6:B76F  49 FF FF     EOR #$FFFF
//   $B6:B772  1A           INC A
//   $B6:B773  80 08        BRA $B77D
//   $B6:B775  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B778  1A           INC A
//   $B6:B779  EB           XBA
//   $B6:B77A  0A           ASL A
//   $B6:B77B  0A           ASL A
//   $B6:B77C  0A           ASL A
//   $B6:B77D  97 50        STA [$50],Y  // cycles 175
//   $B6:B77F  C8           INY
//   $B6:B780  C8           INY
//   $B6:B781  BF 8B 27 7F  LDA $7F:278B,X
//   $B6:B785  29 1F 00     AND #$001F
//   $B6:B788  EB           XBA
//   $B6:B789  97 4C        STA [$4C],Y
//   $B6:B78B  85 54        STA $54
//   $B6:B78D  BF DE 81 BC  LDA $BC:81DE,X
//   $B6:B791  29 1F 00     AND #$001F
//   $B6:B794  EB           XBA
//   $B6:B795  38           SEC
//   $B6:B796  E5 54        SBC $54
//   $B6:B798  EB           XBA
//   $B6:B799  0A           ASL A
//   $B6:B79A  0A           ASL A
//   $B6:B79B  0A           ASL A
//   $B6:B79C  49 FF FF     EOR #$FFFF
//   $B6:B79F  1A           INC A
//   $B6:B7A0  97 50        STA [$50],Y
//   $B6:B7A2  C8           INY
//   $B6:B7A3  C8           INY
//   $B6:B7A4  BF 8B 27 7F  LDA $7F:278B,X
//   $B6:B7A8  29 E0 03     AND #$03E0
//   $B6:B7AB  97 4C        STA [$4C],Y
//   $B6:B7AD  85 54        STA $54
//   $B6:B7AF  BF DE 81 BC  LDA $BC:81DE,X
//   $B6:B7B3  29 E0 03     AND #$03E0
//   $B6:B7B6  38           SEC
//   $B6:B7B7  E5 54        SBC $54
//   $B6:B7B9  4A           LSR A
//   $B6:B7BA  4A           LSR A
//   $B6:B7BB  4A           LSR A
//   $B6:B7BC  4A           LSR A
//   $B6:B7BD  4A           LSR A
//   $B6:B7BE  49 FF FF     EOR #$FFFF
//   $B6:B7C1  1A           INC A
//   $B6:B7C2  97 50        STA [$50],Y
//   $B6:B7C4  C8           INY
//   $B6:B7C5  C8           INY
//   $B6:B7C6  BF 8B 27 7F  LDA $7F:278B,X
//   $B6:B7CA  29 00 7C     AND #$7C00
//   $B6:B7CD  97 4C        STA [$4C],Y
//   $B6:B7CF  85 54        STA $54
//   $B6:B7D1  BF DE 81 BC  LDA $BC:81DE,X
//   $B6:B7D5  29 00 7C     AND #$7C00
//   $B6:B7D8  38           SEC
//   $B6:B7D9  E5 54        SBC $54
//   $B6:B7DB  30 0A        BMI $B7E7
//   $B6:B7DD  EB           XBA  // cycles 17
//   $B6:B7DE  0A           ASL A
//   $B6:B7DF  0A           ASL A
//   $B6:B7E0  0A           ASL A
//   $B6:B7E1  49 FF FF     EOR #$FFFF
//   $B6:B7E4  1A           INC A
//   $B6:B7E5  80 08        BRA $B7EF
//   $B6:B7E7  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B7EA  1A           INC A
//   $B6:B7EB  EB           XBA
//   $B6:B7EC  0A           ASL A
//   $B6:B7ED  0A           ASL A
//   $B6:B7EE  0A           ASL A
//   $B6:B7EF  97 50        STA [$50],Y  // cycles 175
//   $B6:B7F1  C8           INY
//   $B6:B7F2  C8           INY
//   $B6:B7F3  BF 8D 27 7F  LDA $7F:278D,X
//   $B6:B7F7  29 1F 00     AND #$001F
//   $B6:B7FA  EB           XBA
//   $B6:B7FB  97 4C        STA [$4C],Y
//   $B6:B7FD  85 54        STA $54
//   $B6:B7FF  BF E0 81 BC  LDA $BC:81E0,X
//   $B6:B803  29 1F 00     AND #$001F
//   $B6:B806  EB           XBA
//   $B6:B807  38           SEC
//   $B6:B808  E5 54        SBC $54
//   $B6:B80A  EB           XBA
//   $B6:B80B  0A           ASL A
//   $B6:B80C  0A           ASL A
//   $B6:B80D  0A           ASL A
//   $B6:B80E  49 FF FF     EOR #$FFFF
//   $B6:B811  1A           INC A
//   $B6:B812  97 50        STA [$50],Y
//   $B6:B814  C8           INY
//   $B6:B815  C8           INY
//   $B6:B816  BF 8D 27 7F  LDA $7F:278D,X
//   $B6:B81A  29 E0 03     AND #$03E0
//   $B6:B81D  97 4C        STA [$4C],Y
//   $B6:B81F  85 54        STA $54
//   $B6:B821  BF E0 81 BC  LDA $BC:81E0,X
//   $B6:B825  29 E0 03     AND #$03E0
//   $B6:B828  38           SEC
//   $B6:B829  E5 54        SBC $54
//   $B6:B82B  4A           LSR A
//   $B6:B82C  4A           LSR A
//   $B6:B82D  4A           LSR A
//   $B6:B82E  4A           LSR A
//   $B6:B82F  4A           LSR A
//   $B6:B830  49 FF FF     EOR #$FFFF
//   $B6:B833  1A           INC A
//   $B6:B834  97 50        STA [$50],Y
//   $B6:B836  C8           INY
//   $B6:B837  C8           INY
//   $B6:B838  BF 8D 27 7F  LDA $7F:278D,X
//   $B6:B83C  29 00 7C     AND #$7C00
//   $B6:B83F  97 4C        STA [$4C],Y
//   $B6:B841  85 54        STA $54
//   $B6:B843  BF E0 81 BC  LDA $BC:81E0,X
//   $B6:B847  29 00 7C     AND #$7C00
//   $B6:B84A  38           SEC
//   $B6:B84B  E5 54        SBC $54
//   $B6:B84D  30 0A        BMI $B859
//   $B6:B84F  EB           XBA  // cycles 17
//   $B6:B850  0A           ASL A
//   $B6:B851  0A           ASL A
//   $B6:B852  0A           ASL A
//   $B6:B853  49 FF FF     EOR #$FFFF
//   $B6:B856  1A           INC A
//   $B6:B857  80 08        BRA $B861
//   $B6:B859  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B85C  1A           INC A
//   $B6:B85D  EB           XBA
//   $B6:B85E  0A           ASL A
//   $B6:B85F  0A           ASL A
//   $B6:B860  0A           ASL A
//   $B6:B861  97 50        STA [$50],Y  // cycles 175
//   $B6:B863  C8           INY
//   $B6:B864  C8           INY
//   $B6:B865  BF 8F 27 7F  LDA $7F:278F,X
//   $B6:B869  29 1F 00     AND #$001F
//   $B6:B86C  EB           XBA
//   $B6:B86D  97 4C        STA [$4C],Y
//   $B6:B86F  85 54        STA $54
//   $B6:B871  BF E2 81 BC  LDA $BC:81E2,X
//   $B6:B875  29 1F 00     AND #$001F
//   $B6:B878  EB           XBA
//   $B6:B879  38           SEC
//   $B6:B87A  E5 54        SBC $54
//   $B6:B87C  EB           XBA
//   $B6:B87D  0A           ASL A
//   $B6:B87E  0A           ASL A
//   $B6:B87F  0A           ASL A
//   $B6:B880  49 FF FF     EOR #$FFFF
//   $B6:B883  1A           INC A
//   $B6:B884  97 50        STA [$50],Y
//   $B6:B886  C8           INY
//   $B6:B887  C8           INY
//   $B6:B888  BF 8F 27 7F  LDA $7F:278F,X
//   $B6:B88C  29 E0 03     AND #$03E0
//   $B6:B88F  97 4C        STA [$4C],Y
//   $B6:B891  85 54        STA $54
//   $B6:B893  BF E2 81 BC  LDA $BC:81E2,X
//   $B6:B897  29 E0 03     AND #$03E0
//   $B6:B89A  38           SEC
//   $B6:B89B  E5 54        SBC $54
//   $B6:B89D  4A           LSR A
//   $B6:B89E  4A           LSR A
//   $B6:B89F  4A           LSR A
//   $B6:B8A0  4A           LSR A
//   $B6:B8A1  4A           LSR A
//   $B6:B8A2  49 FF FF     EOR #$FFFF
//   $B6:B8A5  1A           INC A
//   $B6:B8A6  97 50        STA [$50],Y
//   $B6:B8A8  C8           INY
//   $B6:B8A9  C8           INY
//   $B6:B8AA  BF 8F 27 7F  LDA $7F:278F,X
//   $B6:B8AE  29 00 7C     AND #$7C00
//   $B6:B8B1  97 4C        STA [$4C],Y
//   $B6:B8B3  85 54        STA $54
//   $B6:B8B5  BF E2 81 BC  LDA $BC:81E2,X
//   $B6:B8B9  29 00 7C     AND #$7C00
//   $B6:B8BC  38           SEC
//   $B6:B8BD  E5 54        SBC $54
//   $B6:B8BF  30 0A        BMI $B8CB
//   $B6:B8C1  EB           XBA  // cycles 17
//   $B6:B8C2  0A           ASL A
//   $B6:B8C3  0A           ASL A
//   $B6:B8C4  0A           ASL A
//   $B6:B8C5  49 FF FF     EOR #$FFFF
//   $B6:B8C8  1A           INC A
//   $B6:B8C9  80 08        BRA $B8D3
//   $B6:B8CB  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B8CE  1A           INC A
//   $B6:B8CF  EB           XBA
//   $B6:B8D0  0A           ASL A
//   $B6:B8D1  0A           ASL A
//   $B6:B8D2  0A           ASL A
//   $B6:B8D3  97 50        STA [$50],Y  // cycles 175
//   $B6:B8D5  C8           INY
//   $B6:B8D6  C8           INY
//   $B6:B8D7  BF 91 27 7F  LDA $7F:2791,X
//   $B6:B8DB  29 1F 00     AND #$001F
//   $B6:B8DE  EB           XBA
//   $B6:B8DF  97 4C        STA [$4C],Y
//   $B6:B8E1  85 54        STA $54
//   $B6:B8E3  BF E4 81 BC  LDA $BC:81E4,X
//   $B6:B8E7  29 1F 00     AND #$001F
//   $B6:B8EA  EB           XBA
//   $B6:B8EB  38           SEC
//   $B6:B8EC  E5 54        SBC $54
//   $B6:B8EE  EB           XBA
//   $B6:B8EF  0A           ASL A
//   $B6:B8F0  0A           ASL A
//   $B6:B8F1  0A           ASL A
//   $B6:B8F2  49 FF FF     EOR #$FFFF
//   $B6:B8F5  1A           INC A
//   $B6:B8F6  97 50        STA [$50],Y
//   $B6:B8F8  C8           INY
//   $B6:B8F9  C8           INY
//   $B6:B8FA  BF 91 27 7F  LDA $7F:2791,X
//   $B6:B8FE  29 E0 03     AND #$03E0
//   $B6:B901  97 4C        STA [$4C],Y
//   $B6:B903  85 54        STA $54
//   $B6:B905  BF E4 81 BC  LDA $BC:81E4,X
//   $B6:B909  29 E0 03     AND #$03E0
//   $B6:B90C  38           SEC
//   $B6:B90D  E5 54        SBC $54
//   $B6:B90F  4A           LSR A
//   $B6:B910  4A           LSR A
//   $B6:B911  4A           LSR A
//   $B6:B912  4A           LSR A
//   $B6:B913  4A           LSR A
//   $B6:B914  49 FF FF     EOR #$FFFF
//   $B6:B917  1A           INC A
//   $B6:B918  97 50        STA [$50],Y
//   $B6:B91A  C8           INY
//   $B6:B91B  C8           INY
//   $B6:B91C  BF 91 27 7F  LDA $7F:2791,X
//   $B6:B920  29 00 7C     AND #$7C00
//   $B6:B923  97 4C        STA [$4C],Y
//   $B6:B925  85 54        STA $54
//   $B6:B927  BF E4 81 BC  LDA $BC:81E4,X
//   $B6:B92B  29 00 7C     AND #$7C00
//   $B6:B92E  38           SEC
//   $B6:B92F  E5 54        SBC $54
//   $B6:B931  30 0A        BMI $B93D
//   $B6:B933  EB           XBA  // cycles 17
//   $B6:B934  0A           ASL A
//   $B6:B935  0A           ASL A
//   $B6:B936  0A           ASL A
//   $B6:B937  49 FF FF     EOR #$FFFF
//   $B6:B93A  1A           INC A
//   $B6:B93B  80 08        BRA $B945
//   $B6:B93D  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B940  1A           INC A
//   $B6:B941  EB           XBA
//   $B6:B942  0A           ASL A
//   $B6:B943  0A           ASL A
//   $B6:B944  0A           ASL A
//   $B6:B945  97 50        STA [$50],Y  // cycles 175
//   $B6:B947  C8           INY
//   $B6:B948  C8           INY
//   $B6:B949  BF 93 27 7F  LDA $7F:2793,X
//   $B6:B94D  29 1F 00     AND #$001F
//   $B6:B950  EB           XBA
//   $B6:B951  97 4C        STA [$4C],Y
//   $B6:B953  85 54        STA $54
//   $B6:B955  BF E6 81 BC  LDA $BC:81E6,X
//   $B6:B959  29 1F 00     AND #$001F
//   $B6:B95C  EB           XBA
//   $B6:B95D  38           SEC
//   $B6:B95E  E5 54        SBC $54
//   $B6:B960  EB           XBA
//   $B6:B961  0A           ASL A
//   $B6:B962  0A           ASL A
//   $B6:B963  0A           ASL A
//   $B6:B964  49 FF FF     EOR #$FFFF
//   $B6:B967  1A           INC A
//   $B6:B968  97 50        STA [$50],Y
//   $B6:B96A  C8           INY
//   $B6:B96B  C8           INY
//   $B6:B96C  BF 93 27 7F  LDA $7F:2793,X
//   $B6:B970  29 E0 03     AND #$03E0
//   $B6:B973  97 4C        STA [$4C],Y
//   $B6:B975  85 54        STA $54
//   $B6:B977  BF E6 81 BC  LDA $BC:81E6,X
//   $B6:B97B  29 E0 03     AND #$03E0
//   $B6:B97E  38           SEC
//   $B6:B97F  E5 54        SBC $54
//   $B6:B981  4A           LSR A
//   $B6:B982  4A           LSR A
//   $B6:B983  4A           LSR A
//   $B6:B984  4A           LSR A
//   $B6:B985  4A           LSR A
//   $B6:B986  49 FF FF     EOR #$FFFF
//   $B6:B989  1A           INC A
//   $B6:B98A  97 50        STA [$50],Y
//   $B6:B98C  C8           INY
//   $B6:B98D  C8           INY
//   $B6:B98E  BF 93 27 7F  LDA $7F:2793,X
//   $B6:B992  29 00 7C     AND #$7C00
//   $B6:B995  97 4C        STA [$4C],Y
//   $B6:B997  85 54        STA $54
//   $B6:B999  BF E6 81 BC  LDA $BC:81E6,X
//   $B6:B99D  29 00 7C     AND #$7C00
//   $B6:B9A0  38           SEC
//   $B6:B9A1  E5 54        SBC $54
//   $B6:B9A3  30 0A        BMI $B9AF
//   $B6:B9A5  EB           XBA  // cycles 17
//   $B6:B9A6  0A           ASL A
//   $B6:B9A7  0A           ASL A
//   $B6:B9A8  0A           ASL A
//   $B6:B9A9  49 FF FF     EOR #$FFFF
//   $B6:B9AC  1A           INC A
//   $B6:B9AD  80 08        BRA $B9B7
//   $B6:B9AF  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:B9B2  1A           INC A
//   $B6:B9B3  EB           XBA
//   $B6:B9B4  0A           ASL A
//   $B6:B9B5  0A           ASL A
//   $B6:B9B6  0A           ASL A
//   $B6:B9B7  97 50        STA [$50],Y  // cycles 175
//   $B6:B9B9  C8           INY
//   $B6:B9BA  C8           INY
//   $B6:B9BB  BF 95 27 7F  LDA $7F:2795,X
//   $B6:B9BF  29 1F 00     AND #$001F
//   $B6:B9C2  EB           XBA
//   $B6:B9C3  97 4C        STA [$4C],Y
//   $B6:B9C5  85 54        STA $54
//   $B6:B9C7  BF E8 81 BC  LDA $BC:81E8,X
//   $B6:B9CB  29 1F 00     AND #$001F
//   $B6:B9CE  EB           XBA
//   $B6:B9CF  38           SEC
//   $B6:B9D0  E5 54        SBC $54
//   $B6:B9D2  EB           XBA
//   $B6:B9D3  0A           ASL A
//   $B6:B9D4  0A           ASL A
//   $B6:B9D5  0A           ASL A
//   $B6:B9D6  49 FF FF     EOR #$FFFF
//   $B6:B9D9  1A           INC A
//   $B6:B9DA  97 50        STA [$50],Y
//   $B6:B9DC  C8           INY
//   $B6:B9DD  C8           INY
//   $B6:B9DE  BF 95 27 7F  LDA $7F:2795,X
//   $B6:B9E2  29 E0 03     AND #$03E0
//   $B6:B9E5  97 4C        STA [$4C],Y
//   $B6:B9E7  85 54        STA $54
//   $B6:B9E9  BF E8 81 BC  LDA $BC:81E8,X
//   $B6:B9ED  29 E0 03     AND #$03E0
//   $B6:B9F0  38           SEC
//   $B6:B9F1  E5 54        SBC $54
//   $B6:B9F3  4A           LSR A
//   $B6:B9F4  4A           LSR A
//   $B6:B9F5  4A           LSR A
//   $B6:B9F6  4A           LSR A
//   $B6:B9F7  4A           LSR A
//   $B6:B9F8  49 FF FF     EOR #$FFFF
//   $B6:B9FB  1A           INC A
//   $B6:B9FC  97 50        STA [$50],Y
//   $B6:B9FE  C8           INY
//   $B6:B9FF  C8           INY
//   $B6:BA00  BF 95 27 7F  LDA $7F:2795,X
//   $B6:BA04  29 00 7C     AND #$7C00
//   $B6:BA07  97 4C        STA [$4C],Y
//   $B6:BA09  85 54        STA $54
//   $B6:BA0B  BF E8 81 BC  LDA $BC:81E8,X
//   $B6:BA0F  29 00 7C     AND #$7C00
//   $B6:BA12  38           SEC
//   $B6:BA13  E5 54        SBC $54
//   $B6:BA15  30 0A        BMI $BA21
//   $B6:BA17  EB           XBA  // cycles 17
//   $B6:BA18  0A           ASL A
//   $B6:BA19  0A           ASL A
//   $B6:BA1A  0A           ASL A
//   $B6:BA1B  49 FF FF     EOR #$FFFF
//   $B6:BA1E  1A           INC A
//   $B6:BA1F  80 08        BRA $BA29
//   $B6:BA21  49 FF FF     EOR #$FFFF  // cycles 14
//   $B6:BA24  1A           INC A
//   $B6:BA25  EB           XBA
//   $B6:BA26  0A           ASL A
//   $B6:BA27  0A           ASL A
//   $B6:BA28  0A           ASL A
//   $B6:BA29  97 50        STA [$50],Y  // cycles 30
//   $B6:BA2B  C8           INY
//   $B6:BA2C  C8           INY
//   $B6:BA2D  A5 8C        LDA $8C
//   $B6:BA2F  18           CLC
//   $B6:BA30  69 60 00     ADC #$0060
//   $B6:BA33  85 8C        STA $8C
//   $B6:BA35  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Palette_BuildFadeDeltaTable_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Palette_BuildFadeDeltaTable_M0X0", 0xB6B37D);

    KIT_BLOCK(0xB6B37D, kit_cycles(kW16, kW16, {0xA4, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B37D, 0x8C))); // $B6:B37D  LDY $8C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2779)));  // $B6:B37F  LDA $7F:2779,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B383  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B386  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B37D, 0x4C), cpu->a);     // $B6:B387  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B37D, 0x54), cpu->a);                // $B6:B389  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $B6:B38B  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B38F  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B392  XBA
    kit_sec(cpu);                                                        // $B6:B393  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B37D, 0x54))); // $B6:B394  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B396  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B397  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B398  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B399  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B39A  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B39D  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B37D, 0x50), cpu->a);     // $B6:B39E  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B3A0  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B3A1  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2779)));  // $B6:B3A2  LDA $7F:2779,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B3A6  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B37D, 0x4C), cpu->a);     // $B6:B3A9  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B37D, 0x54), cpu->a);                // $B6:B3AB  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $B6:B3AD  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B3B1  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B3B4  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B37D, 0x54))); // $B6:B3B5  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B3B7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B3B8  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B3B9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B3BA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B3BB  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B3BC  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B3BF  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B37D, 0x50), cpu->a);     // $B6:B3C0  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B3C2  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B3C3  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2779)));  // $B6:B3C4  LDA $7F:2779,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B3C8  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B37D, 0x4C), cpu->a);     // $B6:B3CB  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B37D, 0x54), cpu->a);                // $B6:B3CD  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CC)));  // $B6:B3CF  LDA $BC:81CC,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B3D3  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B3D6  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B37D, 0x54))); // $B6:B3D7  SBC $54
    if (kit_branch(cpu, 0xB6B37D, cpu->flag_n)) goto block_B3E5;         // $B6:B3D9  BMI $B3E5

    KIT_BLOCK(0xB6B3DB, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B3DB  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B3DC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B3DD  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B3DE  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B3DF  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B3E2  INC A
    goto block_B3ED;                                                     // $B6:B3E3  BRA $B3ED

block_B3E5:
    KIT_BLOCK(0xB6B3E5, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B3E5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B3E8  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B3E9  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B3EA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B3EB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B3EC  ASL A

block_B3ED:
    KIT_BLOCK(0xB6B3ED, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B3ED, 0x50), cpu->a);     // $B6:B3ED  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B3EF  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B3F0  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277B)));  // $B6:B3F1  LDA $7F:277B,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B3F5  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B3F8  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B3ED, 0x4C), cpu->a);     // $B6:B3F9  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B3ED, 0x54), cpu->a);                // $B6:B3FB  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CE)));  // $B6:B3FD  LDA $BC:81CE,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B401  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B404  XBA
    kit_sec(cpu);                                                        // $B6:B405  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B3ED, 0x54))); // $B6:B406  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B408  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B409  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B40A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B40B  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B40C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B40F  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B3ED, 0x50), cpu->a);     // $B6:B410  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B412  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B413  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277B)));  // $B6:B414  LDA $7F:277B,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B418  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B3ED, 0x4C), cpu->a);     // $B6:B41B  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B3ED, 0x54), cpu->a);                // $B6:B41D  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CE)));  // $B6:B41F  LDA $BC:81CE,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B423  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B426  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B3ED, 0x54))); // $B6:B427  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B429  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B42A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B42B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B42C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B42D  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B42E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B431  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B3ED, 0x50), cpu->a);     // $B6:B432  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B434  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B435  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277B)));  // $B6:B436  LDA $7F:277B,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B43A  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B3ED, 0x4C), cpu->a);     // $B6:B43D  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B3ED, 0x54), cpu->a);                // $B6:B43F  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81CE)));  // $B6:B441  LDA $BC:81CE,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B445  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B448  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B3ED, 0x54))); // $B6:B449  SBC $54
    if (kit_branch(cpu, 0xB6B3ED, cpu->flag_n)) goto block_B457;         // $B6:B44B  BMI $B457

    KIT_BLOCK(0xB6B44D, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B44D  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B44E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B44F  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B450  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B451  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B454  INC A
    goto block_B45F;                                                     // $B6:B455  BRA $B45F

block_B457:
    KIT_BLOCK(0xB6B457, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B457  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B45A  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B45B  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B45C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B45D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B45E  ASL A

block_B45F:
    KIT_BLOCK(0xB6B45F, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B45F, 0x50), cpu->a);     // $B6:B45F  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B461  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B462  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277D)));  // $B6:B463  LDA $7F:277D,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B467  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B46A  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B45F, 0x4C), cpu->a);     // $B6:B46B  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B45F, 0x54), cpu->a);                // $B6:B46D  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D0)));  // $B6:B46F  LDA $BC:81D0,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B473  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B476  XBA
    kit_sec(cpu);                                                        // $B6:B477  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B45F, 0x54))); // $B6:B478  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B47A  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B47B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B47C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B47D  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B47E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B481  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B45F, 0x50), cpu->a);     // $B6:B482  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B484  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B485  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277D)));  // $B6:B486  LDA $7F:277D,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B48A  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B45F, 0x4C), cpu->a);     // $B6:B48D  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B45F, 0x54), cpu->a);                // $B6:B48F  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D0)));  // $B6:B491  LDA $BC:81D0,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B495  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B498  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B45F, 0x54))); // $B6:B499  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B49B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B49C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B49D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B49E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B49F  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B4A0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B4A3  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B45F, 0x50), cpu->a);     // $B6:B4A4  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B4A6  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B4A7  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277D)));  // $B6:B4A8  LDA $7F:277D,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B4AC  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B45F, 0x4C), cpu->a);     // $B6:B4AF  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B45F, 0x54), cpu->a);                // $B6:B4B1  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D0)));  // $B6:B4B3  LDA $BC:81D0,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B4B7  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B4BA  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B45F, 0x54))); // $B6:B4BB  SBC $54
    if (kit_branch(cpu, 0xB6B45F, cpu->flag_n)) goto block_B4C9;         // $B6:B4BD  BMI $B4C9

    KIT_BLOCK(0xB6B4BF, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B4BF  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4C0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4C1  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B4C2  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B4C3  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B4C6  INC A
    goto block_B4D1;                                                     // $B6:B4C7  BRA $B4D1

block_B4C9:
    KIT_BLOCK(0xB6B4C9, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B4C9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B4CC  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B4CD  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4CE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4CF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4D0  ASL A

block_B4D1:
    KIT_BLOCK(0xB6B4D1, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B4D1, 0x50), cpu->a);     // $B6:B4D1  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B4D3  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B4D4  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277F)));  // $B6:B4D5  LDA $7F:277F,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B4D9  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B4DC  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B4D1, 0x4C), cpu->a);     // $B6:B4DD  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B4D1, 0x54), cpu->a);                // $B6:B4DF  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D2)));  // $B6:B4E1  LDA $BC:81D2,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B4E5  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B4E8  XBA
    kit_sec(cpu);                                                        // $B6:B4E9  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B4D1, 0x54))); // $B6:B4EA  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B4EC  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4ED  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4EE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B4EF  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B4F0  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B4F3  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B4D1, 0x50), cpu->a);     // $B6:B4F4  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B4F6  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B4F7  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277F)));  // $B6:B4F8  LDA $7F:277F,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B4FC  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B4D1, 0x4C), cpu->a);     // $B6:B4FF  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B4D1, 0x54), cpu->a);                // $B6:B501  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D2)));  // $B6:B503  LDA $BC:81D2,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B507  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B50A  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B4D1, 0x54))); // $B6:B50B  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B50D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B50E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B50F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B510  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B511  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B512  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B515  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B4D1, 0x50), cpu->a);     // $B6:B516  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B518  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B519  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F277F)));  // $B6:B51A  LDA $7F:277F,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B51E  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B4D1, 0x4C), cpu->a);     // $B6:B521  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B4D1, 0x54), cpu->a);                // $B6:B523  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D2)));  // $B6:B525  LDA $BC:81D2,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B529  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B52C  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B4D1, 0x54))); // $B6:B52D  SBC $54
    if (kit_branch(cpu, 0xB6B4D1, cpu->flag_n)) goto block_B53B;         // $B6:B52F  BMI $B53B

    KIT_BLOCK(0xB6B531, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B531  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B532  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B533  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B534  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B535  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B538  INC A
    goto block_B543;                                                     // $B6:B539  BRA $B543

block_B53B:
    KIT_BLOCK(0xB6B53B, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B53B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B53E  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B53F  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B540  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B541  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B542  ASL A

block_B543:
    KIT_BLOCK(0xB6B543, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B543, 0x50), cpu->a);     // $B6:B543  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B545  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B546  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2781)));  // $B6:B547  LDA $7F:2781,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B54B  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B54E  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B543, 0x4C), cpu->a);     // $B6:B54F  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B543, 0x54), cpu->a);                // $B6:B551  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D4)));  // $B6:B553  LDA $BC:81D4,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B557  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B55A  XBA
    kit_sec(cpu);                                                        // $B6:B55B  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B543, 0x54))); // $B6:B55C  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B55E  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B55F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B560  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B561  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B562  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B565  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B543, 0x50), cpu->a);     // $B6:B566  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B568  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B569  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2781)));  // $B6:B56A  LDA $7F:2781,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B56E  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B543, 0x4C), cpu->a);     // $B6:B571  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B543, 0x54), cpu->a);                // $B6:B573  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D4)));  // $B6:B575  LDA $BC:81D4,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B579  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B57C  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B543, 0x54))); // $B6:B57D  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B57F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B580  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B581  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B582  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B583  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B584  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B587  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B543, 0x50), cpu->a);     // $B6:B588  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B58A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B58B  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2781)));  // $B6:B58C  LDA $7F:2781,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B590  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B543, 0x4C), cpu->a);     // $B6:B593  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B543, 0x54), cpu->a);                // $B6:B595  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D4)));  // $B6:B597  LDA $BC:81D4,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B59B  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B59E  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B543, 0x54))); // $B6:B59F  SBC $54
    if (kit_branch(cpu, 0xB6B543, cpu->flag_n)) goto block_B5AD;         // $B6:B5A1  BMI $B5AD

    KIT_BLOCK(0xB6B5A3, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B5A3  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5A4  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5A5  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B5A6  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B5A7  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B5AA  INC A
    goto block_B5B5;                                                     // $B6:B5AB  BRA $B5B5

block_B5AD:
    KIT_BLOCK(0xB6B5AD, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B5AD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B5B0  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B5B1  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5B2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5B3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5B4  ASL A

block_B5B5:
    KIT_BLOCK(0xB6B5B5, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B5B5, 0x50), cpu->a);     // $B6:B5B5  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B5B7  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B5B8  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2783)));  // $B6:B5B9  LDA $7F:2783,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B5BD  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B5C0  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B5B5, 0x4C), cpu->a);     // $B6:B5C1  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B5B5, 0x54), cpu->a);                // $B6:B5C3  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D6)));  // $B6:B5C5  LDA $BC:81D6,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B5C9  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B5CC  XBA
    kit_sec(cpu);                                                        // $B6:B5CD  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B5B5, 0x54))); // $B6:B5CE  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B5D0  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5D1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5D2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B5D3  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B5D4  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B5D7  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B5B5, 0x50), cpu->a);     // $B6:B5D8  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B5DA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B5DB  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2783)));  // $B6:B5DC  LDA $7F:2783,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B5E0  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B5B5, 0x4C), cpu->a);     // $B6:B5E3  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B5B5, 0x54), cpu->a);                // $B6:B5E5  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D6)));  // $B6:B5E7  LDA $BC:81D6,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B5EB  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B5EE  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B5B5, 0x54))); // $B6:B5EF  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B5F1  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B5F2  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B5F3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B5F4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B5F5  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B5F6  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B5F9  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B5B5, 0x50), cpu->a);     // $B6:B5FA  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B5FC  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B5FD  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2783)));  // $B6:B5FE  LDA $7F:2783,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B602  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B5B5, 0x4C), cpu->a);     // $B6:B605  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B5B5, 0x54), cpu->a);                // $B6:B607  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D6)));  // $B6:B609  LDA $BC:81D6,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B60D  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B610  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B5B5, 0x54))); // $B6:B611  SBC $54
    if (kit_branch(cpu, 0xB6B5B5, cpu->flag_n)) goto block_B61F;         // $B6:B613  BMI $B61F

    KIT_BLOCK(0xB6B615, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B615  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B616  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B617  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B618  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B619  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B61C  INC A
    goto block_B627;                                                     // $B6:B61D  BRA $B627

block_B61F:
    KIT_BLOCK(0xB6B61F, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B61F  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B622  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B623  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B624  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B625  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B626  ASL A

block_B627:
    KIT_BLOCK(0xB6B627, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B627, 0x50), cpu->a);     // $B6:B627  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B629  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B62A  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2785)));  // $B6:B62B  LDA $7F:2785,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B62F  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B632  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B627, 0x4C), cpu->a);     // $B6:B633  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B627, 0x54), cpu->a);                // $B6:B635  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D8)));  // $B6:B637  LDA $BC:81D8,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B63B  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B63E  XBA
    kit_sec(cpu);                                                        // $B6:B63F  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B627, 0x54))); // $B6:B640  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B642  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B643  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B644  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B645  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B646  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B649  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B627, 0x50), cpu->a);     // $B6:B64A  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B64C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B64D  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2785)));  // $B6:B64E  LDA $7F:2785,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B652  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B627, 0x4C), cpu->a);     // $B6:B655  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B627, 0x54), cpu->a);                // $B6:B657  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D8)));  // $B6:B659  LDA $BC:81D8,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B65D  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B660  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B627, 0x54))); // $B6:B661  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B663  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B664  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B665  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B666  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B667  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B668  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B66B  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B627, 0x50), cpu->a);     // $B6:B66C  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B66E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B66F  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2785)));  // $B6:B670  LDA $7F:2785,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B674  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B627, 0x4C), cpu->a);     // $B6:B677  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B627, 0x54), cpu->a);                // $B6:B679  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81D8)));  // $B6:B67B  LDA $BC:81D8,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B67F  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B682  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B627, 0x54))); // $B6:B683  SBC $54
    if (kit_branch(cpu, 0xB6B627, cpu->flag_n)) goto block_B691;         // $B6:B685  BMI $B691

    KIT_BLOCK(0xB6B687, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B687  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B688  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B689  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B68A  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B68B  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B68E  INC A
    goto block_B699;                                                     // $B6:B68F  BRA $B699

block_B691:
    KIT_BLOCK(0xB6B691, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B691  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B694  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B695  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B696  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B697  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B698  ASL A

block_B699:
    KIT_BLOCK(0xB6B699, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B699, 0x50), cpu->a);     // $B6:B699  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B69B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B69C  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2787)));  // $B6:B69D  LDA $7F:2787,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B6A1  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B6A4  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B699, 0x4C), cpu->a);     // $B6:B6A5  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B699, 0x54), cpu->a);                // $B6:B6A7  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DA)));  // $B6:B6A9  LDA $BC:81DA,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B6AD  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B6B0  XBA
    kit_sec(cpu);                                                        // $B6:B6B1  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B699, 0x54))); // $B6:B6B2  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B6B4  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B6B5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B6B6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B6B7  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B6B8  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B6BB  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B699, 0x50), cpu->a);     // $B6:B6BC  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B6BE  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B6BF  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2787)));  // $B6:B6C0  LDA $7F:2787,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B6C4  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B699, 0x4C), cpu->a);     // $B6:B6C7  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B699, 0x54), cpu->a);                // $B6:B6C9  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DA)));  // $B6:B6CB  LDA $BC:81DA,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B6CF  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B6D2  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B699, 0x54))); // $B6:B6D3  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B6D5  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B6D6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B6D7  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B6D8  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B6D9  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B6DA  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B6DD  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B699, 0x50), cpu->a);     // $B6:B6DE  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B6E0  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B6E1  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2787)));  // $B6:B6E2  LDA $7F:2787,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B6E6  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B699, 0x4C), cpu->a);     // $B6:B6E9  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B699, 0x54), cpu->a);                // $B6:B6EB  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DA)));  // $B6:B6ED  LDA $BC:81DA,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B6F1  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B6F4  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B699, 0x54))); // $B6:B6F5  SBC $54
    if (kit_branch(cpu, 0xB6B699, cpu->flag_n)) goto block_B703;         // $B6:B6F7  BMI $B703

    KIT_BLOCK(0xB6B6F9, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B6F9  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B6FA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B6FB  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B6FC  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B6FD  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B700  INC A
    goto block_B70B;                                                     // $B6:B701  BRA $B70B

block_B703:
    KIT_BLOCK(0xB6B703, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B703  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B706  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B707  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B708  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B709  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B70A  ASL A

block_B70B:
    KIT_BLOCK(0xB6B70B, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B70B, 0x50), cpu->a);     // $B6:B70B  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B70D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B70E  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2789)));  // $B6:B70F  LDA $7F:2789,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B713  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B716  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B70B, 0x4C), cpu->a);     // $B6:B717  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B70B, 0x54), cpu->a);                // $B6:B719  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DC)));  // $B6:B71B  LDA $BC:81DC,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B71F  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B722  XBA
    kit_sec(cpu);                                                        // $B6:B723  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B70B, 0x54))); // $B6:B724  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B726  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B727  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B728  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B729  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B72A  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B72D  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B70B, 0x50), cpu->a);     // $B6:B72E  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B730  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B731  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2789)));  // $B6:B732  LDA $7F:2789,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B736  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B70B, 0x4C), cpu->a);     // $B6:B739  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B70B, 0x54), cpu->a);                // $B6:B73B  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DC)));  // $B6:B73D  LDA $BC:81DC,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B741  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B744  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B70B, 0x54))); // $B6:B745  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B747  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B748  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B749  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B74A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B74B  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B74C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B74F  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B70B, 0x50), cpu->a);     // $B6:B750  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B752  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B753  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2789)));  // $B6:B754  LDA $7F:2789,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B758  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B70B, 0x4C), cpu->a);     // $B6:B75B  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B70B, 0x54), cpu->a);                // $B6:B75D  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DC)));  // $B6:B75F  LDA $BC:81DC,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B763  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B766  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B70B, 0x54))); // $B6:B767  SBC $54
    if (kit_branch(cpu, 0xB6B70B, cpu->flag_n)) goto block_B775;         // $B6:B769  BMI $B775

    KIT_BLOCK(0xB6B76B, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B76B  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B76C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B76D  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B76E  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B76F  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B772  INC A
    goto block_B77D;                                                     // $B6:B773  BRA $B77D

block_B775:
    KIT_BLOCK(0xB6B775, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B775  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B778  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B779  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B77A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B77B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B77C  ASL A

block_B77D:
    KIT_BLOCK(0xB6B77D, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B77D, 0x50), cpu->a);     // $B6:B77D  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B77F  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B780  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278B)));  // $B6:B781  LDA $7F:278B,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B785  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B788  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B77D, 0x4C), cpu->a);     // $B6:B789  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B77D, 0x54), cpu->a);                // $B6:B78B  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DE)));  // $B6:B78D  LDA $BC:81DE,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B791  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B794  XBA
    kit_sec(cpu);                                                        // $B6:B795  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B77D, 0x54))); // $B6:B796  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B798  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B799  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B79A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B79B  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B79C  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B79F  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B77D, 0x50), cpu->a);     // $B6:B7A0  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B7A2  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B7A3  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278B)));  // $B6:B7A4  LDA $7F:278B,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B7A8  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B77D, 0x4C), cpu->a);     // $B6:B7AB  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B77D, 0x54), cpu->a);                // $B6:B7AD  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DE)));  // $B6:B7AF  LDA $BC:81DE,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B7B3  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B7B6  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B77D, 0x54))); // $B6:B7B7  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B7B9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B7BA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B7BB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B7BC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B7BD  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B7BE  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B7C1  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B77D, 0x50), cpu->a);     // $B6:B7C2  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B7C4  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B7C5  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278B)));  // $B6:B7C6  LDA $7F:278B,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B7CA  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B77D, 0x4C), cpu->a);     // $B6:B7CD  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B77D, 0x54), cpu->a);                // $B6:B7CF  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81DE)));  // $B6:B7D1  LDA $BC:81DE,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B7D5  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B7D8  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B77D, 0x54))); // $B6:B7D9  SBC $54
    if (kit_branch(cpu, 0xB6B77D, cpu->flag_n)) goto block_B7E7;         // $B6:B7DB  BMI $B7E7

    KIT_BLOCK(0xB6B7DD, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B7DD  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B7DE  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B7DF  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B7E0  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B7E1  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B7E4  INC A
    goto block_B7EF;                                                     // $B6:B7E5  BRA $B7EF

block_B7E7:
    KIT_BLOCK(0xB6B7E7, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B7E7  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B7EA  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B7EB  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B7EC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B7ED  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B7EE  ASL A

block_B7EF:
    KIT_BLOCK(0xB6B7EF, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B7EF, 0x50), cpu->a);     // $B6:B7EF  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B7F1  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B7F2  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278D)));  // $B6:B7F3  LDA $7F:278D,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B7F7  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B7FA  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B7EF, 0x4C), cpu->a);     // $B6:B7FB  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B7EF, 0x54), cpu->a);                // $B6:B7FD  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E0)));  // $B6:B7FF  LDA $BC:81E0,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B803  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B806  XBA
    kit_sec(cpu);                                                        // $B6:B807  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B7EF, 0x54))); // $B6:B808  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B80A  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B80B  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B80C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B80D  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B80E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B811  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B7EF, 0x50), cpu->a);     // $B6:B812  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B814  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B815  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278D)));  // $B6:B816  LDA $7F:278D,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B81A  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B7EF, 0x4C), cpu->a);     // $B6:B81D  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B7EF, 0x54), cpu->a);                // $B6:B81F  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E0)));  // $B6:B821  LDA $BC:81E0,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B825  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B828  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B7EF, 0x54))); // $B6:B829  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B82B  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B82C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B82D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B82E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B82F  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B830  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B833  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B7EF, 0x50), cpu->a);     // $B6:B834  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B836  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B837  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278D)));  // $B6:B838  LDA $7F:278D,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B83C  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B7EF, 0x4C), cpu->a);     // $B6:B83F  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B7EF, 0x54), cpu->a);                // $B6:B841  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E0)));  // $B6:B843  LDA $BC:81E0,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B847  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B84A  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B7EF, 0x54))); // $B6:B84B  SBC $54
    if (kit_branch(cpu, 0xB6B7EF, cpu->flag_n)) goto block_B859;         // $B6:B84D  BMI $B859

    KIT_BLOCK(0xB6B84F, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B84F  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B850  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B851  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B852  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B853  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B856  INC A
    goto block_B861;                                                     // $B6:B857  BRA $B861

block_B859:
    KIT_BLOCK(0xB6B859, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B859  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B85C  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B85D  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B85E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B85F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B860  ASL A

block_B861:
    KIT_BLOCK(0xB6B861, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B861, 0x50), cpu->a);     // $B6:B861  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B863  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B864  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278F)));  // $B6:B865  LDA $7F:278F,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B869  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B86C  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B861, 0x4C), cpu->a);     // $B6:B86D  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B861, 0x54), cpu->a);                // $B6:B86F  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E2)));  // $B6:B871  LDA $BC:81E2,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B875  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B878  XBA
    kit_sec(cpu);                                                        // $B6:B879  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B861, 0x54))); // $B6:B87A  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B87C  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B87D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B87E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B87F  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B880  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B883  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B861, 0x50), cpu->a);     // $B6:B884  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B886  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B887  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278F)));  // $B6:B888  LDA $7F:278F,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B88C  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B861, 0x4C), cpu->a);     // $B6:B88F  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B861, 0x54), cpu->a);                // $B6:B891  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E2)));  // $B6:B893  LDA $BC:81E2,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B897  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B89A  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B861, 0x54))); // $B6:B89B  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B89D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B89E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B89F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B8A0  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B8A1  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B8A2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B8A5  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B861, 0x50), cpu->a);     // $B6:B8A6  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B8A8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B8A9  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F278F)));  // $B6:B8AA  LDA $7F:278F,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B8AE  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B861, 0x4C), cpu->a);     // $B6:B8B1  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B861, 0x54), cpu->a);                // $B6:B8B3  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E2)));  // $B6:B8B5  LDA $BC:81E2,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B8B9  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B8BC  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B861, 0x54))); // $B6:B8BD  SBC $54
    if (kit_branch(cpu, 0xB6B861, cpu->flag_n)) goto block_B8CB;         // $B6:B8BF  BMI $B8CB

    KIT_BLOCK(0xB6B8C1, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B8C1  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8C2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8C3  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B8C4  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B8C5  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B8C8  INC A
    goto block_B8D3;                                                     // $B6:B8C9  BRA $B8D3

block_B8CB:
    KIT_BLOCK(0xB6B8CB, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B8CB  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B8CE  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B8CF  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8D0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8D1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8D2  ASL A

block_B8D3:
    KIT_BLOCK(0xB6B8D3, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B8D3, 0x50), cpu->a);     // $B6:B8D3  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B8D5  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B8D6  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2791)));  // $B6:B8D7  LDA $7F:2791,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B8DB  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B8DE  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B8D3, 0x4C), cpu->a);     // $B6:B8DF  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B8D3, 0x54), cpu->a);                // $B6:B8E1  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E4)));  // $B6:B8E3  LDA $BC:81E4,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B8E7  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B8EA  XBA
    kit_sec(cpu);                                                        // $B6:B8EB  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B8D3, 0x54))); // $B6:B8EC  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B8EE  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8EF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8F0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B8F1  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B8F2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B8F5  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B8D3, 0x50), cpu->a);     // $B6:B8F6  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B8F8  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B8F9  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2791)));  // $B6:B8FA  LDA $7F:2791,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B8FE  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B8D3, 0x4C), cpu->a);     // $B6:B901  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B8D3, 0x54), cpu->a);                // $B6:B903  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E4)));  // $B6:B905  LDA $BC:81E4,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B909  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B90C  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B8D3, 0x54))); // $B6:B90D  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B90F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B910  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B911  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B912  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B913  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B914  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B917  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B8D3, 0x50), cpu->a);     // $B6:B918  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B91A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B91B  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2791)));  // $B6:B91C  LDA $7F:2791,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B920  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B8D3, 0x4C), cpu->a);     // $B6:B923  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B8D3, 0x54), cpu->a);                // $B6:B925  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E4)));  // $B6:B927  LDA $BC:81E4,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B92B  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B92E  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B8D3, 0x54))); // $B6:B92F  SBC $54
    if (kit_branch(cpu, 0xB6B8D3, cpu->flag_n)) goto block_B93D;         // $B6:B931  BMI $B93D

    KIT_BLOCK(0xB6B933, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B933  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B934  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B935  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B936  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B937  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B93A  INC A
    goto block_B945;                                                     // $B6:B93B  BRA $B945

block_B93D:
    KIT_BLOCK(0xB6B93D, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B93D  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B940  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B941  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B942  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B943  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B944  ASL A

block_B945:
    KIT_BLOCK(0xB6B945, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B945, 0x50), cpu->a);     // $B6:B945  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B947  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B948  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2793)));  // $B6:B949  LDA $7F:2793,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B94D  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B950  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B945, 0x4C), cpu->a);     // $B6:B951  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B945, 0x54), cpu->a);                // $B6:B953  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E6)));  // $B6:B955  LDA $BC:81E6,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B959  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B95C  XBA
    kit_sec(cpu);                                                        // $B6:B95D  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B945, 0x54))); // $B6:B95E  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B960  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B961  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B962  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B963  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B964  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B967  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B945, 0x50), cpu->a);     // $B6:B968  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B96A  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B96B  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2793)));  // $B6:B96C  LDA $7F:2793,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B970  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B945, 0x4C), cpu->a);     // $B6:B973  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B945, 0x54), cpu->a);                // $B6:B975  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E6)));  // $B6:B977  LDA $BC:81E6,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B97B  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B97E  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B945, 0x54))); // $B6:B97F  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B981  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B982  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B983  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B984  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B985  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B986  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B989  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B945, 0x50), cpu->a);     // $B6:B98A  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B98C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B98D  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2793)));  // $B6:B98E  LDA $7F:2793,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B992  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B945, 0x4C), cpu->a);     // $B6:B995  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B945, 0x54), cpu->a);                // $B6:B997  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E6)));  // $B6:B999  LDA $BC:81E6,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:B99D  AND #$7C00
    kit_sec(cpu);                                                        // $B6:B9A0  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B945, 0x54))); // $B6:B9A1  SBC $54
    if (kit_branch(cpu, 0xB6B945, cpu->flag_n)) goto block_B9AF;         // $B6:B9A3  BMI $B9AF

    KIT_BLOCK(0xB6B9A5, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:B9A5  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9A6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9A7  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B9A8  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B9A9  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:B9AC  INC A
    goto block_B9B7;                                                     // $B6:B9AD  BRA $B9B7

block_B9AF:
    KIT_BLOCK(0xB6B9AF, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B9AF  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B9B2  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:B9B3  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9B4  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9B5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9B6  ASL A

block_B9B7:
    KIT_BLOCK(0xB6B9B7, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xBF, 0x29, 0xEB, 0x97, 0x85, 0xBF, 0x29, 0xEB, 0x38, 0xE5, 0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x97, 0xC8, 0xC8, 0xBF, 0x29, 0x97, 0x85, 0xBF, 0x29, 0x38, 0xE5, 0x30}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B9B7, 0x50), cpu->a);     // $B6:B9B7  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B9B9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B9BA  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2795)));  // $B6:B9BB  LDA $7F:2795,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B9BF  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B9C2  XBA
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B9B7, 0x4C), cpu->a);     // $B6:B9C3  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B9B7, 0x54), cpu->a);                // $B6:B9C5  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E8)));  // $B6:B9C7  LDA $BC:81E8,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B6:B9CB  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $B6:B9CE  XBA
    kit_sec(cpu);                                                        // $B6:B9CF  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B9B7, 0x54))); // $B6:B9D0  SBC $54
    kit_xba<kNoFlags>(cpu);                                              // $B6:B9D2  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9D3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9D4  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:B9D5  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B9D6  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B9D9  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B9B7, 0x50), cpu->a);     // $B6:B9DA  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B9DC  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B9DD  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2795)));  // $B6:B9DE  LDA $7F:2795,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B9E2  AND #$03E0
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B9B7, 0x4C), cpu->a);     // $B6:B9E5  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B9B7, 0x54), cpu->a);                // $B6:B9E7  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E8)));  // $B6:B9E9  LDA $BC:81E8,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $B6:B9ED  AND #$03E0
    kit_sec(cpu);                                                        // $B6:B9F0  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B9B7, 0x54))); // $B6:B9F1  SBC $54
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B9F3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B9F4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B9F5  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B9F6  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:B9F7  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:B9F8  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:B9FB  INC A
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B9B7, 0x50), cpu->a);     // $B6:B9FC  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B9FE  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:B9FF  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F2795)));  // $B6:BA00  LDA $7F:2795,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:BA04  AND #$7C00
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6B9B7, 0x4C), cpu->a);     // $B6:BA07  STA [$4C],Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6B9B7, 0x54), cpu->a);                // $B6:BA09  STA $54
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC81E8)));  // $B6:BA0B  LDA $BC:81E8,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $B6:BA0F  AND #$7C00
    kit_sec(cpu);                                                        // $B6:BA12  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B9B7, 0x54))); // $B6:BA13  SBC $54
    if (kit_branch(cpu, 0xB6B9B7, cpu->flag_n)) goto block_BA21;         // $B6:BA15  BMI $BA21

    KIT_BLOCK(0xB6BA17, kit_cycles(kW16, kW16, {0xEB, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x80}));
    kit_xba<kNoFlags>(cpu);                                              // $B6:BA17  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:BA18  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:BA19  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BA1A  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:BA1B  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $B6:BA1E  INC A
    goto block_BA29;                                                     // $B6:BA1F  BRA $BA29

block_BA21:
    KIT_BLOCK(0xB6BA21, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xEB, 0x0A, 0x0A, 0x0A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:BA21  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:BA24  INC A
    kit_xba<kNoFlags>(cpu);                                              // $B6:BA25  XBA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:BA26  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:BA27  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:BA28  ASL A

block_BA29:
    KIT_BLOCK(0xB6BA29, kit_cycles(kW16, kW16, {0x97, 0xC8, 0xC8, 0xA5, 0x18, 0x69, 0x85, 0x60}));
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6BA29, 0x50), cpu->a);     // $B6:BA29  STA [$50],Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BA2B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BA2C  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BA29, 0x8C))); // $B6:BA2D  LDA $8C
    kit_clc(cpu);                                                        // $B6:BA2F  CLC
    kit_adc16(cpu, 0x0060);                                              // $B6:BA30  ADC #$0060
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6BA29, 0x8C), cpu->a);                // $B6:BA33  STA $8C
    KIT_RTS(0xB6BA35);                                                   // $B6:BA35  RTS
}
