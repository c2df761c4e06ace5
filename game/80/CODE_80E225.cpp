// Entry of the map screen set-up; A is the map number, stored in MapNumber.
// With bit 2 of ScreenFlags set (re-entry, the slots kept): the bit
// cleared, slot offsets 4 and 6 freed, and $0F25, $0F27, $0B1B, $0B19 moved
// by $0100 (up when slot 0's x word is negative, else down), then the body.
// Otherwise the full build: the song ($001A with bit 4, else $000C) unless
// bit 1 is set, DB from the program bank, work RAM cleared (CODE_B88261),
// slot 0's record (type $10, $2C00, $0100); with bit 1 clear the second
// entry CODE_80E2E4 takes the frame over (it runs on into the shared body
// CODE_80E37B), with it set slot 0 gets $0046 and $6800 and the shared tail
// follows ($80:E338-$E37A, the last blocks of CODE_80E2E4: +4 on
// $1105/$1107 with bit 4, both heroes at the entrance's map position). Both
// roads then run this routine's own copy of the whole body $80:E37B-$E694
// (CODE_80E37B's bytes, its blocks and its two guards) in this frame, with
// no call and no second prologue.
//
// The guards of the copy are the body's: no marker slot at offset $34 or
// above (mend marker_slots_full_80E225 at $80:E554, on to $80:E5BE), and the
// search for the extra sprite gives up once its index has covered all 65,536
// positions (mend extra_search_exhausted_80E225 at $80:E62D, on to $80:E660).
//
// Bytes reconstructed from the routine's steps; its block addresses and
// block cycles fix the instruction lengths.
// gap: $80:E2B9-$E2BB covered by no block: the call at $80:E2B5 (JSL
//      CODE_B88261) returns to $80:E2B9, but the next stated block begins at
//      $80:E2BC; the interpreter runs the cartridge's three bytes there and
//      hands the frame back at $80:E2BC (interpret $E2BC)
// gap: $80:E2E4-$E337 not this routine's: CODE_80E2E4's own blocks, to which
//      the branch at $80:E2D4 hands the frame; the listing goes on with the
//      shared tail at $80:E338
// free bytes: $80:E225 $80:E354 STA $02 and LDX $3E direct page: the blocks' cycles count the
//             direct-page cycle (+D) (stated)
// free bytes: $80:E22A BIT #$0004, the bit test the steps name (stated)
// free bytes: $80:E235-$E23A STZ $0D49 and STZ $0D4B for the zero stores: the block's 28 cycles
//             and its 17 bytes leave 5 cycles and 3 bytes to each (stated)
// free bytes: $80:E268 $80:E293 JMP $E37B, the 3-byte jumps the blocks end with: no BRA
//             reaches $80:E37B (stated)
// free bytes: $80:E299 BIT #$0002 for the bit test: A is read again by the next block's test of
//             bit 4 before it is loaded (mnemonic)
// free bytes: $80:E29E AND #$0010 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $80:E2AA $80:E2E2 BRA for the blocks' branches of 3 cycles (shortest)
// free bytes: $80:E2D1 BIT #$0002: CODE_80E2E4 is entered with A = ScreenFlags (stated)
// free bytes: $80:E33B BIT #$0010, the bit test the steps of the shared tail name (stated)
// free bytes: $80:E3A1 $80:E3A3 BEQ over JMP $E41A, as the steps give them (a branch, then a
//             3-cycle jump in the block at $80:E3A3) (stated)
// free bytes: $80:E3BB $80:E425 BIT #$0001 and BIT #$0002, the mnemonic the steps name (stated)
// free bytes: $80:E53A PLY before the AND #$00FF, not after it: the pull sets Z from Y, and the
//             branch at $80:E53F must test the entrance number (stated)
// free bytes: $80:E5C0 JMP $E536 for the branch back to the list loop: no BRA reaches it, and the
//             block's 10 cycles and the next block at $80:E5C3 fix a 3-byte JMP (stated)
// stated at: $80:E225 block
// stated at: $80:E22F block
// stated at: $80:E240 block
// stated at: $80:E26B block
// stated at: $80:E296 block
// stated at: $80:E29E block
// stated at: $80:E2A3 block
// stated at: $80:E2A6 JSL CODE_B99049
// stated at: $80:E2AA block
// stated at: $80:E2AC block
// stated at: $80:E2AF JSL CODE_B99049
// stated at: $80:E2B3 block
// stated at: $80:E2B5 JSL CODE_B88261
// stated at: $80:E2BC block
// stated at: $80:E2D6 block
// stated at: $80:E338 block
// stated at: $80:E340 block
// stated at: $80:E354 block
// stated at: $80:E37B block
// stated at: $80:E382 block
// stated at: $80:E385 block
// stated at: $80:E38F JSL CODE_B89256
// stated at: $80:E393 block
// stated at: $80:E393 PLA
// stated at: $80:E3A3 block
// stated at: $80:E3A6 block
// stated at: $80:E3C0 block
// stated at: $80:E3D2 block
// stated at: $80:E3DA block
// stated at: $80:E3E8 block
// stated at: $80:E3F4 block
// stated at: $80:E41A block
// stated at: $80:E41A JSL CODE_B89256
// stated at: $80:E41E block
// stated at: $80:E422 block
// stated at: $80:E42A block
// stated at: $80:E45A block
// stated at: $80:E45C block
// stated at: $80:E462 block
// stated at: $80:E465 block
// stated at: $80:E475 block
// stated at: $80:E475 JSR CODE_80A8AD
// stated at: $80:E478 block
// stated at: $80:E478 JSR CODE_80A1F4
// stated at: $80:E47B block
// stated at: $80:E47B LDA
// stated at: $80:E4AA JSL DMA_UploadToVRAM_Far
// stated at: $80:E4AE block
// stated at: $80:E4C5 JSL DMA_UploadToVRAM_Far
// stated at: $80:E4C9 block
// stated at: $80:E4E0 JSL DMA_UploadToVRAM_Far
// stated at: $80:E4E4 block
// stated at: $80:E4F2 JSL Palette_DMAUploadFromBankB9
// stated at: $80:E4F6 block
// stated at: $80:E4FF JSL Palette_DMAUploadFromBankB9
// stated at: $80:E503 block
// stated at: $80:E512 JSL DMA_UploadToVRAM_Far
// stated at: $80:E516 block
// stated at: $80:E536 block
// stated at: $80:E540 block
// stated at: $80:E543 block
// stated at: $80:E554 block
// stated at: $80:E578 BEQ
// stated at: $80:E57A block
// stated at: $80:E57F block
// stated at: $80:E584 block
// stated at: $80:E589 block
// stated at: $80:E58E block
// stated at: $80:E593 block
// stated at: $80:E598 block
// stated at: $80:E59D block
// stated at: $80:E5A2 block
// stated at: $80:E5A7 block
// stated at: $80:E5AA block
// stated at: $80:E5BE block
// stated at: $80:E5C3 block
// stated at: $80:E5D2 JSL DMA_UploadToVRAM_Far
// stated at: $80:E5D6 block
// stated at: $80:E5E2 block
// stated at: $80:E5F1 block
// stated at: $80:E60C block
// stated at: $80:E610 block
// stated at: $80:E616 block
// stated at: $80:E61E block
// stated at: $80:E62D block
// stated at: $80:E638 block
// stated at: $80:E638 JSR CODE_80E695
// stated at: $80:E63B block
// stated at: $80:E63D block
// stated at: $80:E660 block
// stated at: $80:E676 block
// stated at: $80:E67B block
// stated at: $80:E67B SEP
// stated at: $80:E68C JSR CODE_80CC94
// stated at: $80:E68F block
// stated at: $80:E692 JMP CODE_80C1C9
//
// precision: reconstructed
//
//   $80:E225  85 02        STA $02  // cycles 14
//   $80:E227  AD 7D 05     LDA $057D
//   $80:E22A  89 04 00     BIT #$0004
//   $80:E22D  F0 67        BEQ $E296
//   $80:E22F  A9 04 00     LDA #$0004  // cycles 28
//   $80:E232  1C 7D 05     TRB $057D
//   $80:E235  9C 49 0D     STZ $0D49
//   $80:E238  9C 4B 0D     STZ $0D4B
//   $80:E23B  AD 19 0B     LDA $0B19
//   $80:E23E  10 2B        BPL $E26B
//   $80:E240  AD 25 0F     LDA $0F25  // cycles 63
//   $80:E243  18           CLC
//   $80:E244  69 00 01     ADC #$0100
//   $80:E247  8D 25 0F     STA $0F25
//   $80:E24A  AD 27 0F     LDA $0F27
//   $80:E24D  18           CLC
//   $80:E24E  69 00 01     ADC #$0100
//   $80:E251  8D 27 0F     STA $0F27
//   $80:E254  AD 1B 0B     LDA $0B1B
//   $80:E257  18           CLC
//   $80:E258  69 00 01     ADC #$0100
//   $80:E25B  8D 1B 0B     STA $0B1B
//   $80:E25E  AD 19 0B     LDA $0B19
//   $80:E261  18           CLC
//   $80:E262  69 00 01     ADC #$0100
//   $80:E265  8D 19 0B     STA $0B19
//   $80:E268  4C 7B E3     JMP $E37B
//   $80:E26B  AD 25 0F     LDA $0F25  // cycles 63
//   $80:E26E  38           SEC
//   $80:E26F  E9 00 01     SBC #$0100
//   $80:E272  8D 25 0F     STA $0F25
//   $80:E275  AD 27 0F     LDA $0F27
//   $80:E278  38           SEC
//   $80:E279  E9 00 01     SBC #$0100
//   $80:E27C  8D 27 0F     STA $0F27
//   $80:E27F  AD 1B 0B     LDA $0B1B
//   $80:E282  38           SEC
//   $80:E283  E9 00 01     SBC #$0100
//   $80:E286  8D 1B 0B     STA $0B1B
//   $80:E289  AD 19 0B     LDA $0B19
//   $80:E28C  38           SEC
//   $80:E28D  E9 00 01     SBC #$0100
//   $80:E290  8D 19 0B     STA $0B19
//   $80:E293  4C 7B E3     JMP $E37B
//   $80:E296  AD 7D 05     LDA $057D  // cycles 10
//   $80:E299  89 02 00     BIT #$0002
//   $80:E29C  D0 15        BNE $E2B3
//   $80:E29E  29 10 00     AND #$0010  // cycles 5
//   $80:E2A1  F0 09        BEQ $E2AC
//   $80:E2A3  A9 1A 00     LDA #$001A  // cycles 11
//   $80:E2A6  22 49 90 B9  JSL $B9:9049
//   $80:E2AA  80 07        BRA $E2B3  // cycles 3
//   $80:E2AC  A9 0C 00     LDA #$000C  // cycles 11
//   $80:E2AF  22 49 90 B9  JSL $B9:9049
//   $80:E2B3  4B           PHK  // cycles 15
//   $80:E2B4  AB           PLB
//   $80:E2B5  22 61 82 B8  JSL $B8:8261  // interpret $E2BC
//
//   $80:E2BC  A9 10 00     LDA #$0010  // cycles 34
//   $80:E2BF  8D 45 0D     STA $0D45
//   $80:E2C2  A9 00 2C     LDA #$2C00
//   $80:E2C5  8D 69 0C     STA $0C69
//   $80:E2C8  A9 00 01     LDA #$0100
//   $80:E2CB  8D 8D 0B     STA $0B8D
//   $80:E2CE  AD 7D 05     LDA $057D
//   $80:E2D1  89 02 00     BIT #$0002
//   $80:E2D4  F0 0E        BEQ $E2E4
//   $80:E2D6  A9 46 00     LDA #$0046  // cycles 19
//   $80:E2D9  8D 05 11     STA $1105
//   $80:E2DC  A9 00 68     LDA #$6800
//   $80:E2DF  8D 69 0C     STA $0C69
//   $80:E2E2  80 54        BRA $E338
//
//   $80:E338  AD 7D 05     LDA $057D  // cycles 10
//   $80:E33B  89 10 00     BIT #$0010
//   $80:E33E  F0 14        BEQ $E354
//   $80:E340  AD 05 11     LDA $1105  // cycles 30
//   $80:E343  18           CLC
//   $80:E344  69 04 00     ADC #$0004
//   $80:E347  8D 05 11     STA $1105
//   $80:E34A  AD 07 11     LDA $1107
//   $80:E34D  18           CLC
//   $80:E34E  69 04 00     ADC #$0004
//   $80:E351  8D 07 11     STA $1107
//   $80:E354  A6 3E        LDX $3E  // cycles 55
//   $80:E356  BF 4B F5 BC  LDA $BC:F54B,X
//   $80:E35A  29 FF 00     AND #$00FF
//   $80:E35D  38           SEC
//   $80:E35E  E9 08 00     SBC #$0008
//   $80:E361  8D 1B 0B     STA $0B1B
//   $80:E364  18           CLC
//   $80:E365  69 10 00     ADC #$0010
//   $80:E368  8D 19 0B     STA $0B19
//   $80:E36B  BF 4B F6 BC  LDA $BC:F64B,X
//   $80:E36F  29 FF 00     AND #$00FF
//   $80:E372  09 00 01     ORA #$0100
//   $80:E375  8D C1 0B     STA $0BC1
//   $80:E378  8D C3 0B     STA $0BC3
//   $80:E37B  A5 42        LDA $42  // cycles 9
//   $80:E37D  C9 02 00     CMP #$0002
//   $80:E380  F0 03        BEQ $E385
//   $80:E382  4C 5C E4     JMP $E45C  // cycles 3
//   $80:E385  A6 3E        LDX $3E  // cycles 25
//   $80:E387  BF 4B F4 BC  LDA $BC:F44B,X
//   $80:E38B  29 FF 00     AND #$00FF
//   $80:E38E  48           PHA
//   $80:E38F  22 56 92 B8  JSL $B8:9256
//   $80:E393  68           PLA  // cycles 28
//   $80:E394  85 4C        STA $4C
//   $80:E396  A6 3E        LDX $3E
//   $80:E398  BF 4B F4 BC  LDA $BC:F44B,X
//   $80:E39C  29 FF 00     AND #$00FF
//   $80:E39F  C5 4C        CMP $4C
//   $80:E3A1  F0 03        BEQ $E3A6
//   $80:E3A3  4C 1A E4     JMP $E41A  // cycles 3
//   $80:E3A6  A9 04 00     LDA #$0004  // cycles 34
//   $80:E3A9  8D 49 0D     STA $0D49
//   $80:E3AC  A9 08 22     LDA #$2208
//   $80:E3AF  8D 6D 0C     STA $0C6D
//   $80:E3B2  A9 00 01     LDA #$0100
//   $80:E3B5  8D 91 0B     STA $0B91
//   $80:E3B8  AD 79 05     LDA $0579
//   $80:E3BB  89 01 00     BIT #$0001
//   $80:E3BE  F0 12        BEQ $E3D2
//   $80:E3C0  A9 04 00     LDA #$0004  // cycles 24
//   $80:E3C3  8D 4B 0D     STA $0D4B
//   $80:E3C6  A9 28 22     LDA #$2228
//   $80:E3C9  8D 6F 0C     STA $0C6F
//   $80:E3CC  A9 00 01     LDA #$0100
//   $80:E3CF  8D 93 0B     STA $0B93
//   $80:E3D2  AD 6F 05     LDA $056F  // cycles 10
//   $80:E3D5  C9 01 00     CMP #$0001
//   $80:E3D8  F0 0E        BEQ $E3E8
//   $80:E3DA  A9 18 00     LDA #$0018  // cycles 19
//   $80:E3DD  8D 09 11     STA $1109
//   $80:E3E0  A9 1A 00     LDA #$001A
//   $80:E3E3  8D 0B 11     STA $110B
//   $80:E3E6  80 0C        BRA $E3F4
//   $80:E3E8  A9 1A 00     LDA #$001A  // cycles 16
//   $80:E3EB  8D 09 11     STA $1109
//   $80:E3EE  A9 18 00     LDA #$0018
//   $80:E3F1  8D 0B 11     STA $110B
//   $80:E3F4  BF 4B F5 BC  LDA $BC:F54B,X  // cycles 53
//   $80:E3F8  29 FF 00     AND #$00FF
//   $80:E3FB  38           SEC
//   $80:E3FC  E9 06 00     SBC #$0006
//   $80:E3FF  8D 1F 0B     STA $0B1F
//   $80:E402  18           CLC
//   $80:E403  69 0C 00     ADC #$000C
//   $80:E406  8D 1D 0B     STA $0B1D
//   $80:E409  BF 4B F6 BC  LDA $BC:F64B,X
//   $80:E40D  29 FF 00     AND #$00FF
//   $80:E410  18           CLC
//   $80:E411  69 0C 01     ADC #$010C
//   $80:E414  8D C5 0B     STA $0BC5
//   $80:E417  8D C7 0B     STA $0BC7
//   $80:E41A  22 56 92 B8  JSL $B8:9256  // cycles 8
//   $80:E41E  A5 44        LDA $44  // cycles 6
//   $80:E420  F0 38        BEQ $E45A
//   $80:E422  AD 7D 05     LDA $057D  // cycles 10
//   $80:E425  89 02 00     BIT #$0002
//   $80:E428  D0 30        BNE $E45A
//   $80:E42A  AD 69 0C     LDA $0C69  // cycles 64
//   $80:E42D  29 FF F1     AND #$F1FF
//   $80:E430  09 00 02     ORA #$0200
//   $80:E433  8D 69 0C     STA $0C69
//   $80:E436  AD 6B 0C     LDA $0C6B
//   $80:E439  29 FF F1     AND #$F1FF
//   $80:E43C  09 00 02     ORA #$0200
//   $80:E43F  8D 6B 0C     STA $0C6B
//   $80:E442  AD 6D 0C     LDA $0C6D
//   $80:E445  29 FF F1     AND #$F1FF
//   $80:E448  09 00 0C     ORA #$0C00
//   $80:E44B  8D 6D 0C     STA $0C6D
//   $80:E44E  AD 6F 0C     LDA $0C6F
//   $80:E451  29 FF F1     AND #$F1FF
//   $80:E454  09 00 0C     ORA #$0C00
//   $80:E457  8D 6F 0C     STA $0C6F
//   $80:E45A  80 06        BRA $E462  // cycles 3
//   $80:E45C  9C 49 0D     STZ $0D49  // cycles 10
//   $80:E45F  9C 4B 0D     STZ $0D4B
//   $80:E462  A2 08 00     LDX #$0008  // cycles 3
//   $80:E465  9E 45 0D     STZ $0D45,X  // cycles 27
//   $80:E468  9E E5 0A     STZ $0AE5,X
//   $80:E46B  9E 39 11     STZ $1139,X
//   $80:E46E  E8           INX
//   $80:E46F  E8           INX
//   $80:E470  E0 34 00     CPX #$0034
//   $80:E473  D0 F0        BNE $E465
//   $80:E475  20 AD A8     JSR $A8AD  // cycles 6
//   $80:E478  20 F4 A1     JSR $A1F4  // cycles 6
//   $80:E47B  A9 01 00     LDA #$0001  // cycles 76
//   $80:E47E  8D 05 21     STA $2105
//   $80:E481  A9 11 00     LDA #$0011
//   $80:E484  8D 2C 21     STA $212C
//   $80:E487  A9 01 00     LDA #$0001
//   $80:E48A  8D 0B 21     STA $210B
//   $80:E48D  A9 7C 78     LDA #$787C
//   $80:E490  8D 07 21     STA $2107
//   $80:E493  A9 00 7C     LDA #$7C00
//   $80:E496  8D 16 21     STA $2116
//   $80:E499  A5 02        LDA $02
//   $80:E49B  0A           ASL A
//   $80:E49C  0A           ASL A
//   $80:E49D  AA           TAX
//   $80:E49E  BC AA E1     LDY $E1AA,X
//   $80:E4A1  BF AC E1 80  LDA $80:E1AC,X
//   $80:E4A5  AA           TAX
//   $80:E4A6  98           TYA
//   $80:E4A7  A0 01 00     LDY #$0001
//   $80:E4AA  22 AD 99 B9  JSL $B9:99AD
//   $80:E4AE  A9 00 7C     LDA #$7C00  // cycles 44
//   $80:E4B1  8D 16 21     STA $2116
//   $80:E4B4  A5 02        LDA $02
//   $80:E4B6  0A           ASL A
//   $80:E4B7  0A           ASL A
//   $80:E4B8  AA           TAX
//   $80:E4B9  BC AA E1     LDY $E1AA,X
//   $80:E4BC  BF AC E1 80  LDA $80:E1AC,X
//   $80:E4C0  AA           TAX
//   $80:E4C1  98           TYA
//   $80:E4C2  A0 00 07     LDY #$0700
//   $80:E4C5  22 AD 99 B9  JSL $B9:99AD
//   $80:E4C9  A9 00 10     LDA #$1000  // cycles 44
//   $80:E4CC  8D 16 21     STA $2116
//   $80:E4CF  A5 02        LDA $02
//   $80:E4D1  0A           ASL A
//   $80:E4D2  0A           ASL A
//   $80:E4D3  AA           TAX
//   $80:E4D4  BC 76 E1     LDY $E176,X
//   $80:E4D7  BF 78 E1 80  LDA $80:E178,X
//   $80:E4DB  AA           TAX
//   $80:E4DC  98           TYA
//   $80:E4DD  A0 00 70     LDY #$7000
//   $80:E4E0  22 AD 99 B9  JSL $B9:99AD
//   $80:E4E4  A5 02        LDA $02  // cycles 28
//   $80:E4E6  0A           ASL A
//   $80:E4E7  AA           TAX
//   $80:E4E8  BF DE E1 80  LDA $80:E1DE,X
//   $80:E4EC  A0 00 00     LDY #$0000
//   $80:E4EF  A2 40 00     LDX #$0040
//   $80:E4F2  22 F1 99 B9  JSL $B9:99F1
//   $80:E4F6  A9 03 BF     LDA #$BF03  // cycles 17
//   $80:E4F9  A0 80 00     LDY #$0080
//   $80:E4FC  A2 20 00     LDX #$0020
//   $80:E4FF  22 F1 99 B9  JSL $B9:99F1
//   $80:E503  A9 00 04     LDA #$0400  // cycles 25
//   $80:E506  8D 16 21     STA $2116
//   $80:E509  A2 C2 00     LDX #$00C2
//   $80:E50C  A9 00 00     LDA #$0000
//   $80:E50F  A0 00 03     LDY #$0300
//   $80:E512  22 AD 99 B9  JSL $B9:99AD
//   $80:E516  64 4A        STZ $4A  // cycles 48
//   $80:E518  9C 95 08     STZ $0895
//   $80:E51B  A9 00 02     LDA #$0200
//   $80:E51E  8D 87 08     STA $0887
//   $80:E521  A5 02        LDA $02
//   $80:E523  0A           ASL A
//   $80:E524  AA           TAX
//   $80:E525  BF E2 F3 BC  LDA $BC:F3E2,X
//   $80:E529  85 4C        STA $4C
//   $80:E52B  A9 BC 00     LDA #$00BC
//   $80:E52E  85 4E        STA $4E
//   $80:E530  A0 08 00     LDY #$0008
//   $80:E533  A2 00 00     LDX #$0000
//   $80:E536  5A           PHY  // cycles 23
//   $80:E537  9B           TXY
//   $80:E538  B7 4C        LDA [$4C],Y
//   $80:E53A  7A           PLY
//   $80:E53B  29 FF 00     AND #$00FF
//   $80:E53E  D0 03        BNE $E543
//   $80:E540  4C C3 E5     JMP $E5C3  // cycles 3
//   $80:E543  DA           PHX  // cycles 29
//   $80:E544  85 50        STA $50
//   $80:E546  0A           ASL A
//   $80:E547  0A           ASL A
//   $80:E548  AA           TAX
//   $80:E549  BF 00 FC 7E  LDA $7E:FC00,X
//   $80:E54D  A6 50        LDX $50
//   $80:E54F  29 FF 00     AND #$00FF
//   $80:E552  F0 6A        BEQ $E5BE
//   $80:E554  BF 4B F5 BC  LDA $BC:F54B,X  // cycles 53  // mend marker_slots_full_80E225 $E5BE
//   $80:E558  29 FF 00     AND #$00FF
//   $80:E55B  99 19 0B     STA $0B19,Y
//   $80:E55E  BF 4B F6 BC  LDA $BC:F64B,X
//   $80:E562  29 FF 00     AND #$00FF
//   $80:E565  09 00 01     ORA #$0100
//   $80:E568  99 C1 0B     STA $0BC1,Y
//   $80:E56B  A9 01 00     LDA #$0001
//   $80:E56E  99 8D 0B     STA $0B8D,Y
//   $80:E571  BF FC FA 7E  LDA $7E:FAFC,X
//   $80:E575  29 FF 00     AND #$00FF
//   $80:E578  F0 2D        BEQ $E5A7
//   $80:E57A  C9 01 00     CMP #$0001  // cycles 5
//   $80:E57D  F0 23        BEQ $E5A2
//   $80:E57F  C9 02 00     CMP #$0002  // cycles 5
//   $80:E582  F0 19        BEQ $E59D
//   $80:E584  C9 03 00     CMP #$0003  // cycles 5
//   $80:E587  F0 0F        BEQ $E598
//   $80:E589  C9 04 00     CMP #$0004  // cycles 5
//   $80:E58C  F0 05        BEQ $E593
//   $80:E58E  A9 4A 26     LDA #$264A  // cycles 6
//   $80:E591  80 17        BRA $E5AA
//   $80:E593  A9 48 2A     LDA #$2A48  // cycles 6
//   $80:E596  80 12        BRA $E5AA
//   $80:E598  A9 44 2C     LDA #$2C44  // cycles 6
//   $80:E59B  80 0D        BRA $E5AA
//   $80:E59D  A9 42 2C     LDA #$2C42  // cycles 6
//   $80:E5A0  80 08        BRA $E5AA
//   $80:E5A2  A9 40 2C     LDA #$2C40  // cycles 6
//   $80:E5A5  80 03        BRA $E5AA
//   $80:E5A7  A9 46 2E     LDA #$2E46  // cycles 3
//   $80:E5AA  99 69 0C     STA $0C69,Y  // cycles 34
//   $80:E5AD  A9 02 00     LDA #$0002
//   $80:E5B0  99 45 0D     STA $0D45,Y
//   $80:E5B3  A9 88 00     LDA #$0088
//   $80:E5B6  99 11 0D     STA $0D11,Y
//   $80:E5B9  99 E5 0A     STA $0AE5,Y
//   $80:E5BC  C8           INY
//   $80:E5BD  C8           INY
//   $80:E5BE  FA           PLX  // cycles 10
//   $80:E5BF  E8           INX
//   $80:E5C0  4C 36 E5     JMP $E536
//   $80:E5C3  A9 00 06     LDA #$0600  // cycles 25
//   $80:E5C6  8D 16 21     STA $2116
//   $80:E5C9  A2 F8 00     LDX #$00F8
//   $80:E5CC  A9 74 0A     LDA #$0A74
//   $80:E5CF  A0 20 00     LDY #$0020
//   $80:E5D2  22 AD 99 B9  JSL $B9:99AD
//   $80:E5D6  A9 00 08     LDA #$0800  // cycles 14
//   $80:E5D9  8D 16 21     STA $2116
//   $80:E5DC  A0 60 00     LDY #$0060
//   $80:E5DF  A2 00 00     LDX #$0000
//   $80:E5E2  BF DC D6 E9  LDA $E9:D6DC,X  // cycles 22
//   $80:E5E6  8D 18 21     STA $2118
//   $80:E5E9  E8           INX
//   $80:E5EA  E8           INX
//   $80:E5EB  8A           TXA
//   $80:E5EC  29 0F 00     AND #$000F
//   $80:E5EF  D0 F1        BNE $E5E2
//   $80:E5F1  9C 18 21     STZ $2118  // cycles 44
//   $80:E5F4  9C 18 21     STZ $2118
//   $80:E5F7  9C 18 21     STZ $2118
//   $80:E5FA  9C 18 21     STZ $2118
//   $80:E5FD  9C 18 21     STZ $2118
//   $80:E600  9C 18 21     STZ $2118
//   $80:E603  9C 18 21     STZ $2118
//   $80:E606  9C 18 21     STZ $2118
//   $80:E609  88           DEY
//   $80:E60A  D0 D6        BNE $E5E2
//   $80:E60C  A5 02        LDA $02  // cycles 6
//   $80:E60E  D0 50        BNE $E660
//   $80:E610  AF B1 FF 7E  LDA $7E:FFB1  // cycles 8
//   $80:E614  F0 4A        BEQ $E660
//   $80:E616  A9 04 18     LDA #$1804  // cycles 10
//   $80:E619  85 4C        STA $4C
//   $80:E61B  A0 00 00     LDY #$0000
//   $80:E61E  B9 AA E6     LDA $E6AA,Y  // cycles 22
//   $80:E621  29 FF 00     AND #$00FF
//   $80:E624  0A           ASL A
//   $80:E625  0A           ASL A
//   $80:E626  AA           TAX
//   $80:E627  BF 00 FC 7E  LDA $7E:FC00,X
//   $80:E62B  D0 0B        BNE $E638
//   $80:E62D  C8           INY  // cycles 18  // mend extra_search_exhausted_80E225 $E660
//   $80:E62E  A5 4C        LDA $4C
//   $80:E630  18           CLC
//   $80:E631  69 04 00     ADC #$0004
//   $80:E634  85 4C        STA $4C
//   $80:E636  80 E6        BRA $E61E
//   $80:E638  20 95 E6     JSR $E695  // cycles 6
//   $80:E63B  D0 23        BNE $E660  // cycles 2
//   $80:E63D  A5 4C        LDA $4C  // cycles 55
//   $80:E63F  99 11 0D     STA $0D11,Y
//   $80:E642  A9 02 00     LDA #$0002
//   $80:E645  99 45 0D     STA $0D45,Y
//   $80:E648  A9 2C 00     LDA #$002C
//   $80:E64B  99 19 0B     STA $0B19,Y
//   $80:E64E  A9 74 01     LDA #$0174
//   $80:E651  99 C1 0B     STA $0BC1,Y
//   $80:E654  A9 00 00     LDA #$0000
//   $80:E657  99 8D 0B     STA $0B8D,Y
//   $80:E65A  A9 E0 20     LDA #$20E0
//   $80:E65D  99 69 0C     STA $0C69,Y
//   $80:E660  A9 00 02     LDA #$0200  // cycles 30
//   $80:E663  8D 1A 05     STA $051A
//   $80:E666  A9 02 00     LDA #$0002
//   $80:E669  8D 1B 05     STA $051B
//   $80:E66C  64 28        STZ $28
//   $80:E66E  AD 7D 05     LDA $057D
//   $80:E671  29 10 00     AND #$0010
//   $80:E674  D0 05        BNE $E67B
//   $80:E676  A9 80 00     LDA #$0080  // cycles 7
//   $80:E679  85 28        STA $28
//   $80:E67B  E2 20        SEP #$20  // cycles 28
//   $80:E67D  AD 11 42     LDA $4211
//   $80:E680  A9 80        LDA #$80
//   $80:E682  8D 03 21     STA $2103
//   $80:E685  A9 01        LDA #$01
//   $80:E687  8D 0D 42     STA $420D
//   $80:E68A  C2 20        REP #$20
//   $80:E68C  20 94 CC     JSR $CC94
//   $80:E68F  A9 B1 E6     LDA #$E6B1  // cycles 6
//   $80:E692  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"
#include "mends.h"

// The body's guards, asked in this routine's copy of it.
// The next marker slot offset is $34 or above: the arrays end at slot offset $32.
GAME_MEND(marker_slots_full_80E225) { return cpu->y >= 0x0034; }
// The search index is at its last position, $FFFF: all 65,536 have been tried.
GAME_MEND(extra_search_exhausted_80E225) { return cpu->y == 0xFFFF; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E225_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E225_M0X0", 0x80E225);

    KIT_BLOCK(0x80E225, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x89, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E225, 0x02), cpu->a);                // $80:E225  STA $02
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E227  LDA $057D
    kit_bit_imm16(cpu, 0x0004);                                          // $80:E22A  BIT #$0004
    if (kit_branch(cpu, 0x80E225, cpu->flag_z)) goto block_E296;         // $80:E22D  BEQ $E296

    KIT_BLOCK(0x80E22F, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0x9C, 0x9C, 0xAD, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:E22F  LDA #$0004
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:E232  TRB $057D
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), 0);                              // $80:E235  STZ $0D49
    kit_wr16(cpu, kit_abs(cpu, 0x0D4B), 0);                              // $80:E238  STZ $0D4B
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19)));         // $80:E23B  LDA $0B19
    if (kit_branch(cpu, 0x80E22F, !cpu->flag_n)) goto block_E26B;        // $80:E23E  BPL $E26B

    KIT_BLOCK(0x80E240, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D, 0xAD, 0x18, 0x69, 0x8D, 0xAD, 0x18, 0x69, 0x8D, 0xAD, 0x18, 0x69, 0x8D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:E240  LDA $0F25
    kit_clc(cpu);                                                        // $80:E243  CLC
    kit_adc16<kNoFlags>(cpu, 0x0100);                                    // $80:E244  ADC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0F25), cpu->a);                         // $80:E247  STA $0F25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F27)));       // $80:E24A  LDA $0F27
    kit_clc(cpu);                                                        // $80:E24D  CLC
    kit_adc16<kNoFlags>(cpu, 0x0100);                                    // $80:E24E  ADC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0F27), cpu->a);                         // $80:E251  STA $0F27
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B1B)));       // $80:E254  LDA $0B1B
    kit_clc(cpu);                                                        // $80:E257  CLC
    kit_adc16<kNoFlags>(cpu, 0x0100);                                    // $80:E258  ADC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $80:E25B  STA $0B1B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19)));       // $80:E25E  LDA $0B19
    kit_clc(cpu);                                                        // $80:E261  CLC
    kit_adc16(cpu, 0x0100);                                              // $80:E262  ADC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a);                         // $80:E265  STA $0B19
    goto block_E37B;                                                     // $80:E268  JMP $E37B

block_E26B:
    KIT_BLOCK(0x80E26B, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x8D, 0xAD, 0x38, 0xE9, 0x8D, 0xAD, 0x38, 0xE9, 0x8D, 0xAD, 0x38, 0xE9, 0x8D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F25)));       // $80:E26B  LDA $0F25
    kit_sec(cpu);                                                        // $80:E26E  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0100);                                    // $80:E26F  SBC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0F25), cpu->a);                         // $80:E272  STA $0F25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0F27)));       // $80:E275  LDA $0F27
    kit_sec(cpu);                                                        // $80:E278  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0100);                                    // $80:E279  SBC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0F27), cpu->a);                         // $80:E27C  STA $0F27
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B1B)));       // $80:E27F  LDA $0B1B
    kit_sec(cpu);                                                        // $80:E282  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0100);                                    // $80:E283  SBC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $80:E286  STA $0B1B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19)));       // $80:E289  LDA $0B19
    kit_sec(cpu);                                                        // $80:E28C  SEC
    kit_sbc16(cpu, 0x0100);                                              // $80:E28D  SBC #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a);                         // $80:E290  STA $0B19
    goto block_E37B;                                                     // $80:E293  JMP $E37B

block_E296:
    KIT_BLOCK(0x80E296, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E296  LDA $057D
    kit_bit_imm16(cpu, 0x0002);                                          // $80:E299  BIT #$0002
    if (kit_branch(cpu, 0x80E296, !cpu->flag_z)) goto block_E2B3;        // $80:E29C  BNE $E2B3

    KIT_BLOCK(0x80E29E, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $80:E29E  AND #$0010
    if (kit_branch(cpu, 0x80E29E, cpu->flag_z)) goto block_E2AC;         // $80:E2A1  BEQ $E2AC

    KIT_BLOCK(0x80E2A3, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x001A);                                              // $80:E2A3  LDA #$001A
    KIT_JSL(lbl::CODE_B99049, 0x80E2A6);                                 // $80:E2A6  JSL $B9:9049

    KIT_BLOCK(0x80E2AA, kit_cycles(kW16, kW16, {0x80}));
    goto block_E2B3;                                                     // $80:E2AA  BRA $E2B3

block_E2AC:
    KIT_BLOCK(0x80E2AC, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000C);                                              // $80:E2AC  LDA #$000C
    KIT_JSL(lbl::CODE_B99049, 0x80E2AF);                                 // $80:E2AF  JSL $B9:9049

block_E2B3:
    KIT_BLOCK(0x80E2B3, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x22}));
    kit_phk(cpu);                                                        // $80:E2B3  PHK
    kit_plb(cpu);                                                        // $80:E2B4  PLB
    KIT_JSL(lbl::CODE_B88261, 0x80E2B5);                                 // $80:E2B5  JSL $B8:8261
    KIT_INTERPRET_GAP(0x80E2B9, 0x80E2BC, 0, block_E2BC);                // the interpreter runs $80:E2B9 on and hands back at $80:E2BC

block_E2BC:
    KIT_BLOCK(0x80E2BC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $80:E2BC  LDA #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x0D45), cpu->a);                         // $80:E2BF  STA $0D45
    kit_lda16<kNoFlags>(cpu, 0x2C00);                                    // $80:E2C2  LDA #$2C00
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $80:E2C5  STA $0C69
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:E2C8  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B8D), cpu->a);                         // $80:E2CB  STA $0B8D
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));         // $80:E2CE  LDA $057D
    kit_bit_imm16(cpu, 0x0002);                                          // $80:E2D1  BIT #$0002
    if (kit_branch(cpu, 0x80E2BC, cpu->flag_z)) KIT_JMP(lbl::CODE_80E2E4, 0x80E2D4); // $80:E2D4  BEQ $E2E4

    KIT_BLOCK(0x80E2D6, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0046);                                    // $80:E2D6  LDA #$0046
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:E2D9  STA $1105
    kit_lda16(cpu, 0x6800);                                              // $80:E2DC  LDA #$6800
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $80:E2DF  STA $0C69
    goto block_E338;                                                     // $80:E2E2  BRA $E338

block_E338:
    KIT_BLOCK(0x80E338, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E338  LDA $057D
    kit_bit_imm16(cpu, 0x0010);                                          // $80:E33B  BIT #$0010
    if (kit_branch(cpu, 0x80E338, cpu->flag_z)) goto block_E354;         // $80:E33E  BEQ $E354

    KIT_BLOCK(0x80E340, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D, 0xAD, 0x18, 0x69, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1105)));       // $80:E340  LDA $1105
    kit_clc(cpu);                                                        // $80:E343  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $80:E344  ADC #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1105), cpu->a);                         // $80:E347  STA $1105
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1107)));       // $80:E34A  LDA $1107
    kit_clc(cpu);                                                        // $80:E34D  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $80:E34E  ADC #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:E351  STA $1107

block_E354:
    KIT_BLOCK(0x80E354, kit_cycles(kW16, kW16, {0xA6, 0xBF, 0x29, 0x38, 0xE9, 0x8D, 0x18, 0x69, 0x8D, 0xBF, 0x29, 0x09, 0x8D, 0x8D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E354, 0x3E))); // $80:E354  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));  // $80:E356  LDA $BC:F54B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E35A  AND #$00FF
    kit_sec(cpu);                                                        // $80:E35D  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0008);                                    // $80:E35E  SBC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0B1B), cpu->a);                         // $80:E361  STA $0B1B
    kit_clc(cpu);                                                        // $80:E364  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $80:E365  ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a);                         // $80:E368  STA $0B19
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF64B)));  // $80:E36B  LDA $BC:F64B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E36F  AND #$00FF
    kit_ora16<kNoFlags>(cpu, 0x0100);                                    // $80:E372  ORA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0BC1), cpu->a);                         // $80:E375  STA $0BC1
    kit_wr16(cpu, kit_abs(cpu, 0x0BC3), cpu->a);                         // $80:E378  STA $0BC3

block_E37B:
    KIT_BLOCK(0x80E37B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E37B, 0x42))); // $80:E37B  LDA $42
    kit_cmp16(cpu, 0x0002);                                              // $80:E37D  CMP #$0002
    if (kit_branch(cpu, 0x80E37B, cpu->flag_z)) goto block_E385;         // $80:E380  BEQ $E385

    KIT_BLOCK(0x80E382, kit_cycles(kW16, kW16, {0x4C}));
    goto block_E45C;                                                     // $80:E382  JMP $E45C

block_E385:
    KIT_BLOCK(0x80E385, kit_cycles(kW16, kW16, {0xA6, 0xBF, 0x29, 0x48, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E385, 0x3E))); // $80:E385  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF44B)));  // $80:E387  LDA $BC:F44B,X
    kit_and16(cpu, 0x00FF);                                              // $80:E38B  AND #$00FF
    kit_pha16(cpu);                                                      // $80:E38E  PHA
    KIT_JSL(lbl::CODE_B89256, 0x80E38F);                                 // $80:E38F  JSL $B8:9256

    KIT_BLOCK(0x80E393, kit_cycles(kW16, kW16, {0x68, 0x85, 0xA6, 0xBF, 0x29, 0xC5, 0xF0}));
    kit_pla16<kNoFlags>(cpu);                                            // $80:E393  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E393, 0x4C), cpu->a);                // $80:E394  STA $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E393, 0x3E))); // $80:E396  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF44B)));  // $80:E398  LDA $BC:F44B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E39C  AND #$00FF
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E393, 0x4C)));        // $80:E39F  CMP $4C
    if (kit_branch(cpu, 0x80E393, cpu->flag_z)) goto block_E3A6;         // $80:E3A1  BEQ $E3A6

    KIT_BLOCK(0x80E3A3, kit_cycles(kW16, kW16, {0x4C}));
    goto block_E41A;                                                     // $80:E3A3  JMP $E41A

block_E3A6:
    KIT_BLOCK(0x80E3A6, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xAD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:E3A6  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), cpu->a);                         // $80:E3A9  STA $0D49
    kit_lda16<kNoFlags>(cpu, 0x2208);                                    // $80:E3AC  LDA #$2208
    kit_wr16(cpu, kit_abs(cpu, 0x0C6D), cpu->a);                         // $80:E3AF  STA $0C6D
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:E3B2  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B91), cpu->a);                         // $80:E3B5  STA $0B91
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:E3B8  LDA $0579
    kit_bit_imm16(cpu, 0x0001);                                          // $80:E3BB  BIT #$0001
    if (kit_branch(cpu, 0x80E3A6, cpu->flag_z)) goto block_E3D2;         // $80:E3BE  BEQ $E3D2

    KIT_BLOCK(0x80E3C0, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:E3C0  LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x0D4B), cpu->a);                         // $80:E3C3  STA $0D4B
    kit_lda16<kNoFlags>(cpu, 0x2228);                                    // $80:E3C6  LDA #$2228
    kit_wr16(cpu, kit_abs(cpu, 0x0C6F), cpu->a);                         // $80:E3C9  STA $0C6F
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $80:E3CC  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0B93), cpu->a);                         // $80:E3CF  STA $0B93

block_E3D2:
    KIT_BLOCK(0x80E3D2, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $80:E3D2  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:E3D5  CMP #$0001
    if (kit_branch(cpu, 0x80E3D2, cpu->flag_z)) goto block_E3E8;         // $80:E3D8  BEQ $E3E8

    KIT_BLOCK(0x80E3DA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0018);                                    // $80:E3DA  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x1109), cpu->a);                         // $80:E3DD  STA $1109
    kit_lda16(cpu, 0x001A);                                              // $80:E3E0  LDA #$001A
    kit_wr16(cpu, kit_abs(cpu, 0x110B), cpu->a);                         // $80:E3E3  STA $110B
    goto block_E3F4;                                                     // $80:E3E6  BRA $E3F4

block_E3E8:
    KIT_BLOCK(0x80E3E8, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x001A);                                    // $80:E3E8  LDA #$001A
    kit_wr16(cpu, kit_abs(cpu, 0x1109), cpu->a);                         // $80:E3EB  STA $1109
    kit_lda16<kNoFlags>(cpu, 0x0018);                                    // $80:E3EE  LDA #$0018
    kit_wr16(cpu, kit_abs(cpu, 0x110B), cpu->a);                         // $80:E3F1  STA $110B

block_E3F4:
    KIT_BLOCK(0x80E3F4, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x38, 0xE9, 0x8D, 0x18, 0x69, 0x8D, 0xBF, 0x29, 0x18, 0x69, 0x8D, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));  // $80:E3F4  LDA $BC:F54B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E3F8  AND #$00FF
    kit_sec(cpu);                                                        // $80:E3FB  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0006);                                    // $80:E3FC  SBC #$0006
    kit_wr16(cpu, kit_abs(cpu, 0x0B1F), cpu->a);                         // $80:E3FF  STA $0B1F
    kit_clc(cpu);                                                        // $80:E402  CLC
    kit_adc16<kNoFlags>(cpu, 0x000C);                                    // $80:E403  ADC #$000C
    kit_wr16(cpu, kit_abs(cpu, 0x0B1D), cpu->a);                         // $80:E406  STA $0B1D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF64B)));  // $80:E409  LDA $BC:F64B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E40D  AND #$00FF
    kit_clc(cpu);                                                        // $80:E410  CLC
    kit_adc16(cpu, 0x010C);                                              // $80:E411  ADC #$010C
    kit_wr16(cpu, kit_abs(cpu, 0x0BC5), cpu->a);                         // $80:E414  STA $0BC5
    kit_wr16(cpu, kit_abs(cpu, 0x0BC7), cpu->a);                         // $80:E417  STA $0BC7

block_E41A:
    KIT_BLOCK(0x80E41A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B89256, 0x80E41A);                                 // $80:E41A  JSL $B8:9256

    KIT_BLOCK(0x80E41E, kit_cycles(kW16, kW16, {0xA5, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E41E, 0x44)));        // $80:E41E  LDA $44
    if (kit_branch(cpu, 0x80E41E, cpu->flag_z)) goto block_E45A;         // $80:E420  BEQ $E45A

    KIT_BLOCK(0x80E422, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));         // $80:E422  LDA $057D
    kit_bit_imm16(cpu, 0x0002);                                          // $80:E425  BIT #$0002
    if (kit_branch(cpu, 0x80E422, !cpu->flag_z)) goto block_E45A;        // $80:E428  BNE $E45A

    KIT_BLOCK(0x80E42A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x09, 0x8D, 0xAD, 0x29, 0x09, 0x8D, 0xAD, 0x29, 0x09, 0x8D, 0xAD, 0x29, 0x09, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $80:E42A  LDA $0C69
    kit_and16<kNoFlags>(cpu, 0xF1FF);                                    // $80:E42D  AND #$F1FF
    kit_ora16<kNoFlags>(cpu, 0x0200);                                    // $80:E430  ORA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $80:E433  STA $0C69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6B)));       // $80:E436  LDA $0C6B
    kit_and16<kNoFlags>(cpu, 0xF1FF);                                    // $80:E439  AND #$F1FF
    kit_ora16<kNoFlags>(cpu, 0x0200);                                    // $80:E43C  ORA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0C6B), cpu->a);                         // $80:E43F  STA $0C6B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6D)));       // $80:E442  LDA $0C6D
    kit_and16<kNoFlags>(cpu, 0xF1FF);                                    // $80:E445  AND #$F1FF
    kit_ora16<kNoFlags>(cpu, 0x0C00);                                    // $80:E448  ORA #$0C00
    kit_wr16(cpu, kit_abs(cpu, 0x0C6D), cpu->a);                         // $80:E44B  STA $0C6D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C6F)));       // $80:E44E  LDA $0C6F
    kit_and16<kNoFlags>(cpu, 0xF1FF);                                    // $80:E451  AND #$F1FF
    kit_ora16(cpu, 0x0C00);                                              // $80:E454  ORA #$0C00
    kit_wr16(cpu, kit_abs(cpu, 0x0C6F), cpu->a);                         // $80:E457  STA $0C6F

block_E45A:
    KIT_BLOCK(0x80E45A, kit_cycles(kW16, kW16, {0x80}));
    goto block_E462;                                                     // $80:E45A  BRA $E462

block_E45C:
    KIT_BLOCK(0x80E45C, kit_cycles(kW16, kW16, {0x9C, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, 0x0D49), 0);                              // $80:E45C  STZ $0D49
    kit_wr16(cpu, kit_abs(cpu, 0x0D4B), 0);                              // $80:E45F  STZ $0D4B

block_E462:
    KIT_BLOCK(0x80E462, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0008);                                    // $80:E462  LDX #$0008

block_E465:
    KIT_BLOCK(0x80E465, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                            // $80:E465  STZ $0D45,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $80:E468  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $80:E46B  STZ $1139,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:E46E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:E46F  INX
    kit_cpx16(cpu, 0x0034);                                              // $80:E470  CPX #$0034
    if (kit_branch(cpu, 0x80E465, !cpu->flag_z)) goto block_E465;        // $80:E473  BNE $E465

    KIT_BLOCK(0x80E475, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8AD, 0x80E475);                                 // $80:E475  JSR $A8AD

    KIT_BLOCK(0x80E478, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80E478);                                 // $80:E478  JSR $A1F4

    KIT_BLOCK(0x80E47B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA5, 0x0A, 0x0A, 0xAA, 0xBC, 0xBF, 0xAA, 0x98, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:E47B  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                         // $80:E47E  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0011);                                    // $80:E481  LDA #$0011
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                         // $80:E484  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:E487  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                         // $80:E48A  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x787C);                                    // $80:E48D  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                         // $80:E490  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $80:E493  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E496  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E47B, 0x02))); // $80:E499  LDA $02
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:E49B  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:E49C  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E49D  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80E47B, 0xE1AA))); // $80:E49E  LDY $E1AA,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80E1AC)));  // $80:E4A1  LDA $80:E1AC,X
    kit_tax16<kNoFlags>(cpu);                                            // $80:E4A5  TAX
    kit_tya16<kNoFlags>(cpu);                                            // $80:E4A6  TYA
    kit_ldy16(cpu, 0x0001);                                              // $80:E4A7  LDY #$0001
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E4AA);                        // $80:E4AA  JSL $B9:99AD

    KIT_BLOCK(0x80E4AE, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x0A, 0x0A, 0xAA, 0xBC, 0xBF, 0xAA, 0x98, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $80:E4AE  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E4B1  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E4AE, 0x02))); // $80:E4B4  LDA $02
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:E4B6  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:E4B7  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E4B8  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80E4AE, 0xE1AA))); // $80:E4B9  LDY $E1AA,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80E1AC)));  // $80:E4BC  LDA $80:E1AC,X
    kit_tax16<kNoFlags>(cpu);                                            // $80:E4C0  TAX
    kit_tya16<kNoFlags>(cpu);                                            // $80:E4C1  TYA
    kit_ldy16(cpu, 0x0700);                                              // $80:E4C2  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E4C5);                        // $80:E4C5  JSL $B9:99AD

    KIT_BLOCK(0x80E4C9, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x0A, 0x0A, 0xAA, 0xBC, 0xBF, 0xAA, 0x98, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x1000);                                    // $80:E4C9  LDA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E4CC  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E4C9, 0x02))); // $80:E4CF  LDA $02
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:E4D1  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:E4D2  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E4D3  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80E4C9, 0xE176))); // $80:E4D4  LDY $E176,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80E178)));  // $80:E4D7  LDA $80:E178,X
    kit_tax16<kNoFlags>(cpu);                                            // $80:E4DB  TAX
    kit_tya16<kNoFlags>(cpu);                                            // $80:E4DC  TYA
    kit_ldy16(cpu, 0x7000);                                              // $80:E4DD  LDY #$7000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E4E0);                        // $80:E4E0  JSL $B9:99AD

    KIT_BLOCK(0x80E4E4, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E4E4, 0x02))); // $80:E4E4  LDA $02
    kit_asl_a16<kFlagC>(cpu);                                            // $80:E4E6  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E4E7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80E1DE)));  // $80:E4E8  LDA $80:E1DE,X
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:E4EC  LDY #$0000
    kit_ldx16(cpu, 0x0040);                                              // $80:E4EF  LDX #$0040
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80E4F2);                 // $80:E4F2  JSL $B9:99F1

    KIT_BLOCK(0x80E4F6, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xBF03);                                    // $80:E4F6  LDA #$BF03
    kit_ldy16<kNoFlags>(cpu, 0x0080);                                    // $80:E4F9  LDY #$0080
    kit_ldx16(cpu, 0x0020);                                              // $80:E4FC  LDX #$0020
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80E4FF);                 // $80:E4FF  JSL $B9:99F1

    KIT_BLOCK(0x80E503, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $80:E503  LDA #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E506  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00C2);                                    // $80:E509  LDX #$00C2
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:E50C  LDA #$0000
    kit_ldy16(cpu, 0x0300);                                              // $80:E50F  LDY #$0300
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E512);                        // $80:E512  JSL $B9:99AD

    KIT_BLOCK(0x80E516, kit_cycles(kW16, kW16, {0x64, 0x9C, 0xA9, 0x8D, 0xA5, 0x0A, 0xAA, 0xBF, 0x85, 0xA9, 0x85, 0xA0, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E516, 0x4A), 0);                     // $80:E516  STZ $4A
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                              // $80:E518  STZ $0895
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:E51B  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0887), cpu->a);                         // $80:E51E  STA $0887
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E516, 0x02))); // $80:E521  LDA $02
    kit_asl_a16<kFlagC>(cpu);                                            // $80:E523  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E524  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF3E2)));  // $80:E525  LDA $BC:F3E2,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E516, 0x4C), cpu->a);                // $80:E529  STA $4C
    kit_lda16<kNoFlags>(cpu, 0x00BC);                                    // $80:E52B  LDA #$00BC
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E516, 0x4E), cpu->a);                // $80:E52E  STA $4E
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                    // $80:E530  LDY #$0008
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:E533  LDX #$0000

block_E536:
    KIT_BLOCK(0x80E536, kit_cycles(kW16, kW16, {0x5A, 0x9B, 0xB7, 0x7A, 0x29, 0xD0}));
    kit_phy16(cpu);                                                      // $80:E536  PHY
    kit_txy16<kNoFlags>(cpu);                                            // $80:E537  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0x80E536, 0x4C))); // $80:E538  LDA [$4C],Y
    kit_ply16<kNoFlags>(cpu);                                            // $80:E53A  PLY
    kit_and16(cpu, 0x00FF);                                              // $80:E53B  AND #$00FF
    if (kit_branch(cpu, 0x80E536, !cpu->flag_z)) goto block_E543;        // $80:E53E  BNE $E543

    KIT_BLOCK(0x80E540, kit_cycles(kW16, kW16, {0x4C}));
    goto block_E5C3;                                                     // $80:E540  JMP $E5C3

block_E543:
    KIT_BLOCK(0x80E543, kit_cycles(kW16, kW16, {0xDA, 0x85, 0x0A, 0x0A, 0xAA, 0xBF, 0xA6, 0x29, 0xF0}));
    kit_phx16(cpu);                                                      // $80:E543  PHX
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E543, 0x50), cpu->a);                // $80:E544  STA $50
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:E546  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:E547  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E548  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFC00)));  // $80:E549  LDA $7E:FC00,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E543, 0x50))); // $80:E54D  LDX $50
    kit_and16(cpu, 0x00FF);                                              // $80:E54F  AND #$00FF
    if (kit_branch(cpu, 0x80E543, cpu->flag_z)) goto block_E5BE;         // $80:E552  BEQ $E5BE

    if (mend::marker_slots_full_80E225(cpu)) goto block_E5BE;            // mend marker_slots_full_80E225
    KIT_BLOCK(0x80E554, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x99, 0xBF, 0x29, 0x09, 0x99, 0xA9, 0x99, 0xBF, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));  // $80:E554  LDA $BC:F54B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E558  AND #$00FF
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $80:E55B  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF64B)));  // $80:E55E  LDA $BC:F64B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E562  AND #$00FF
    kit_ora16<kNoFlags>(cpu, 0x0100);                                    // $80:E565  ORA #$0100
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $80:E568  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $80:E56B  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $80:E56E  STA $0B8D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFAFC)));  // $80:E571  LDA $7E:FAFC,X
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $80:E575  AND #$00FF
    if (kit_branch(cpu, 0x80E554, cpu->flag_z)) goto block_E5A7;         // $80:E578  BEQ $E5A7

    KIT_BLOCK(0x80E57A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $80:E57A  CMP #$0001
    if (kit_branch(cpu, 0x80E57A, cpu->flag_z)) goto block_E5A2;         // $80:E57D  BEQ $E5A2

    KIT_BLOCK(0x80E57F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $80:E57F  CMP #$0002
    if (kit_branch(cpu, 0x80E57F, cpu->flag_z)) goto block_E59D;         // $80:E582  BEQ $E59D

    KIT_BLOCK(0x80E584, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $80:E584  CMP #$0003
    if (kit_branch(cpu, 0x80E584, cpu->flag_z)) goto block_E598;         // $80:E587  BEQ $E598

    KIT_BLOCK(0x80E589, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $80:E589  CMP #$0004
    if (kit_branch(cpu, 0x80E589, cpu->flag_z)) goto block_E593;         // $80:E58C  BEQ $E593

    KIT_BLOCK(0x80E58E, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x264A);                                              // $80:E58E  LDA #$264A
    goto block_E5AA;                                                     // $80:E591  BRA $E5AA

block_E593:
    KIT_BLOCK(0x80E593, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x2A48);                                              // $80:E593  LDA #$2A48
    goto block_E5AA;                                                     // $80:E596  BRA $E5AA

block_E598:
    KIT_BLOCK(0x80E598, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x2C44);                                              // $80:E598  LDA #$2C44
    goto block_E5AA;                                                     // $80:E59B  BRA $E5AA

block_E59D:
    KIT_BLOCK(0x80E59D, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x2C42);                                              // $80:E59D  LDA #$2C42
    goto block_E5AA;                                                     // $80:E5A0  BRA $E5AA

block_E5A2:
    KIT_BLOCK(0x80E5A2, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x2C40);                                              // $80:E5A2  LDA #$2C40
    goto block_E5AA;                                                     // $80:E5A5  BRA $E5AA

block_E5A7:
    KIT_BLOCK(0x80E5A7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x2E46);                                    // $80:E5A7  LDA #$2E46

block_E5AA:
    KIT_BLOCK(0x80E5AA, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99, 0xA9, 0x99, 0x99, 0xC8, 0xC8}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $80:E5AA  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:E5AD  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D45), cpu->a);                       // $80:E5B0  STA $0D45,Y
    kit_lda16<kNoFlags>(cpu, 0x0088);                                    // $80:E5B3  LDA #$0088
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $80:E5B6  STA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AE5), cpu->a);                       // $80:E5B9  STA $0AE5,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:E5BC  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:E5BD  INY

block_E5BE:
    KIT_BLOCK(0x80E5BE, kit_cycles(kW16, kW16, {0xFA, 0xE8, 0x4C}));
    kit_plx16<kNoFlags>(cpu);                                            // $80:E5BE  PLX
    kit_inx16(cpu);                                                      // $80:E5BF  INX
    goto block_E536;                                                     // $80:E5C0  JMP $E536

block_E5C3:
    KIT_BLOCK(0x80E5C3, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $80:E5C3  LDA #$0600
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E5C6  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F8);                                    // $80:E5C9  LDX #$00F8
    kit_lda16<kNoFlags>(cpu, 0x0A74);                                    // $80:E5CC  LDA #$0A74
    kit_ldy16(cpu, 0x0020);                                              // $80:E5CF  LDY #$0020
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80E5D2);                        // $80:E5D2  JSL $B9:99AD

    KIT_BLOCK(0x80E5D6, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA0, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x0800);                                    // $80:E5D6  LDA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                         // $80:E5D9  STA $2116
    kit_ldy16<kNoFlags>(cpu, 0x0060);                                    // $80:E5DC  LDY #$0060
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:E5DF  LDX #$0000

block_E5E2:
    KIT_BLOCK(0x80E5E2, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0x8A, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xE9D6DC)));  // $80:E5E2  LDA $E9:D6DC,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                         // $80:E5E6  STA $2118
    kit_inx16<kNoFlags>(cpu);                                            // $80:E5E9  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:E5EA  INX
    kit_txa16<kNoFlags>(cpu);                                            // $80:E5EB  TXA
    kit_and16<kFlagZ>(cpu, 0x000F);                                      // $80:E5EC  AND #$000F
    if (kit_branch(cpu, 0x80E5E2, !cpu->flag_z)) goto block_E5E2;        // $80:E5EF  BNE $E5E2

    KIT_BLOCK(0x80E5F1, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x88, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E5F1  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E5F4  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E5F7  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E5FA  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E5FD  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E600  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E603  STZ $2118
    kit_wr16(cpu, kit_abs(cpu, 0x2118), 0);                              // $80:E606  STZ $2118
    kit_dey16<kFlagZ>(cpu);                                              // $80:E609  DEY
    if (kit_branch(cpu, 0x80E5F1, !cpu->flag_z)) goto block_E5E2;        // $80:E60A  BNE $E5E2

    KIT_BLOCK(0x80E60C, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E60C, 0x02))); // $80:E60C  LDA $02
    if (kit_branch(cpu, 0x80E60C, !cpu->flag_z)) goto block_E660;        // $80:E60E  BNE $E660

    KIT_BLOCK(0x80E610, kit_cycles(kW16, kW16, {0xAF, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7EFFB1)));      // $80:E610  LDA $7E:FFB1
    if (kit_branch(cpu, 0x80E610, cpu->flag_z)) goto block_E660;         // $80:E614  BEQ $E660

    KIT_BLOCK(0x80E616, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA0}));
    kit_lda16<kNoFlags>(cpu, 0x1804);                                    // $80:E616  LDA #$1804
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E616, 0x4C), cpu->a);                // $80:E619  STA $4C
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:E61B  LDY #$0000

block_E61E:
    KIT_BLOCK(0x80E61E, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x0A, 0x0A, 0xAA, 0xBF, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80E61E, 0xE6AA))); // $80:E61E  LDA $E6AA,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:E621  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:E624  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:E625  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:E626  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFC00)));            // $80:E627  LDA $7E:FC00,X
    if (kit_branch(cpu, 0x80E61E, !cpu->flag_z)) goto block_E638;        // $80:E62B  BNE $E638

    if (mend::extra_search_exhausted_80E225(cpu)) goto block_E660;       // mend extra_search_exhausted_80E225
    KIT_BLOCK(0x80E62D, kit_cycles(kW16, kW16, {0xC8, 0xA5, 0x18, 0x69, 0x85, 0x80}));
    kit_iny16<kNoFlags>(cpu);                                            // $80:E62D  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E62D, 0x4C))); // $80:E62E  LDA $4C
    kit_clc(cpu);                                                        // $80:E630  CLC
    kit_adc16(cpu, 0x0004);                                              // $80:E631  ADC #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E62D, 0x4C), cpu->a);                // $80:E634  STA $4C
    goto block_E61E;                                                     // $80:E636  BRA $E61E

block_E638:
    KIT_BLOCK(0x80E638, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80E695, 0x80E638);                                 // $80:E638  JSR $E695

    KIT_BLOCK(0x80E63B, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0x80E63B, !cpu->flag_z)) goto block_E660;        // $80:E63B  BNE $E660

    KIT_BLOCK(0x80E63D, kit_cycles(kW16, kW16, {0xA5, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80E63D, 0x4C))); // $80:E63D  LDA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $80:E63F  STA $0D11,Y
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:E642  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D45), cpu->a);                       // $80:E645  STA $0D45,Y
    kit_lda16<kNoFlags>(cpu, 0x002C);                                    // $80:E648  LDA #$002C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $80:E64B  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, 0x0174);                                    // $80:E64E  LDA #$0174
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $80:E651  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:E654  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $80:E657  STA $0B8D,Y
    kit_lda16<kNoFlags>(cpu, 0x20E0);                                    // $80:E65A  LDA #$20E0
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $80:E65D  STA $0C69,Y

block_E660:
    KIT_BLOCK(0x80E660, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x64, 0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $80:E660  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $80:E663  STA $051A
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:E666  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:E669  STA $051B
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E660, 0x28), 0);                     // $80:E66C  STZ $28
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057D)));       // $80:E66E  LDA $057D
    kit_and16(cpu, 0x0010);                                              // $80:E671  AND #$0010
    if (kit_branch(cpu, 0x80E660, !cpu->flag_z)) goto block_E67B;        // $80:E674  BNE $E67B

    KIT_BLOCK(0x80E676, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x0080);                                              // $80:E676  LDA #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E676, 0x28), cpu->a);                // $80:E679  STA $28

block_E67B:
    KIT_BLOCK(0x80E67B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_sep(cpu, 0x20);                                                  // $80:E67B  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));         // $80:E67D  LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                                       // $80:E680  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                          // $80:E682  STA $2103
    kit_lda8(cpu, 0x01);                                                 // $80:E685  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                          // $80:E687  STA $420D
    kit_rep(cpu, 0x20);                                                  // $80:E68A  REP #$20
    KIT_JSR(lbl::CODE_80CC94, 0x80E68C);                                 // $80:E68C  JSR $CC94

    KIT_BLOCK(0x80E68F, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0xE6B1);                                              // $80:E68F  LDA #$E6B1
    KIT_JMP(lbl::CODE_80C1C9, 0x80E692);                                 // $80:E692  JMP $C1C9
}
