// Wave line table and grey ramp of the wave level's frame side. Off while
// the ramp target ($1DF5) and level ($1DF7) are both 0: the start delay
// ($1DF1) is held at 56 and nothing else changes. Otherwise the delay
// counts down; once it is 0 each frame takes the camera's vertical step
// and sets the multiplicand $0421 (M7A), and on frames that are multiples
// of 32 the level moves one step toward the target and words 1-15 of
// PaletteStagingRow become greys $0421 x n_k (n_k from the level's slope,
// through the PPU multiplier). Every active frame two wave samples of
// RasterWaveTable (periods 64 and 128 frames) give the offset W, the top
// entry of the current buffer (the one at $7F:0200 on odd frames, the one
// at $7F:0320 on even ones) gets the camera plus W, and entries 1-56 of
// the other buffer get the current buffer's entries 0-55 moved by the
// frame's deltas (1.25 x the camera's horizontal step, its vertical step,
// a 0/1 drift), so a wave value travels down one 4-line band a frame.
// The propagation runs with DB = $7F (PEA $807F / PLB / PLB), unrolled as
// 7 passes of 8 entries from Y = $0113 down by $28.
// Bytes reconstructed from the routine's steps; its 29 block addresses and
// the RTS at $80:B748 fix the instruction lengths (the loops of the
// propagation go back by JMP, their distance being beyond a branch's).
//
// free bytes: $80:B54E BIT #$0040 for the bit test: A is read again (mnemonic)
// free bytes: $80:B568 AND #$0080 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $80:B57E BIT #$0040 for the bit test: A is read again (mnemonic)
// free bytes: $80:B597 AND #$0080 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $80:B501 $80:B547 $80:B564 $80:B578 $80:B594 $80:B5A6 $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:B5C2 $80:B5CF $80:B5EC $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:B520 $80:B52A $80:B5D8 $80:B61B $80:B62D $80:B63F $4C direct page, not absolute $004C (shortest)
// free bytes: $80:B651 $80:B663 $80:B675 $80:B687 $80:B699 $80:B6B9 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:B6CB $80:B6DD $80:B6EF $80:B701 $80:B713 $80:B725 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:B737 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:B522 $80:B527 $80:B52C $80:B5F8 $80:B612 $80:B624 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:B636 $80:B648 $80:B65A $80:B66C $80:B67E $80:B690 $4E direct page, not absolute $004E (shortest)
// free bytes: $80:B6B0 $80:B6C2 $80:B6D4 $80:B6E6 $80:B6F8 $80:B70A $4E direct page, not absolute $004E (shortest)
// free bytes: $80:B71C $80:B72E $4E direct page, not absolute $004E (shortest)
// free bytes: $80:B562 $80:B56D $80:B572 $80:B574 $80:B592 $80:B59C $6C direct page, not absolute $006C (shortest)
// free bytes: $80:B5A1 $80:B5B0 $80:B5E3 $80:B5F2 $80:B5FA $6C direct page, not absolute $006C (shortest)
// free bytes: $80:B576 $80:B5B3 $6E direct page, not absolute $006E (shortest)
// free bytes: $80:B5B5 $80:B5B9 $80:B5C5 $80:B5E6 $50 direct page, not absolute $0050 (shortest)
// free bytes: $80:B4E1 $80:B515 BRA, not JMP (shortest)
// stated at: $80:B4CA block
// stated at: $80:B4D2 block
// stated at: $80:B4D9 block
// stated at: $80:B4DE block
// stated at: $80:B4E3 block
// stated at: $80:B508 block
// stated at: $80:B510 block
// stated at: $80:B512 block
// stated at: $80:B517 block
// stated at: $80:B51A block
// stated at: $80:B527 block
// stated at: $80:B547 block
// stated at: $80:B553 block
// stated at: $80:B556 block
// stated at: $80:B56D block
// stated at: $80:B574 block
// stated at: $80:B583 block
// stated at: $80:B586 block
// stated at: $80:B59C block
// stated at: $80:B5A3 block
// stated at: $80:B5AD block
// stated at: $80:B5B0 block
// stated at: $80:B60B block
// stated at: $80:B60E block
// stated at: $80:B6A6 block
// stated at: $80:B6A9 block
// stated at: $80:B6AC block
// stated at: $80:B744 block
// stated at: $80:B747 block
// stated at: $80:B748 RTS
//
// precision: reconstructed
//
//   $80:B4CA  AD F7 1D     LDA $1DF7
//   $80:B4CD  0D F5 1D     ORA $1DF5
//   $80:B4D0  D0 07        BNE $B4D9
//   $80:B4D2  A9 38 00     LDA #$0038
//   $80:B4D5  8D F1 1D     STA $1DF1
//   $80:B4D8  60           RTS
//   $80:B4D9  AD F1 1D     LDA $1DF1
//   $80:B4DC  F0 05        BEQ $B4E3
//   $80:B4DE  CE F1 1D     DEC $1DF1
//   $80:B4E1  80 64        BRA $B547
//   $80:B4E3  AD 95 08     LDA $0895
//   $80:B4E6  38           SEC
//   $80:B4E7  ED A9 08     SBC $08A9
//   $80:B4EA  8D 79 0A     STA $0A79
//   $80:B4ED  AD 95 08     LDA $0895
//   $80:B4F0  8D A9 08     STA $08A9
//   $80:B4F3  E2 20        SEP #$20
//   $80:B4F5  A9 21        LDA #$21
//   $80:B4F7  8D 1B 21     STA $211B
//   $80:B4FA  A9 04        LDA #$04
//   $80:B4FC  8D 1B 21     STA $211B
//   $80:B4FF  C2 20        REP #$20
//   $80:B501  A5 28        LDA $28
//   $80:B503  29 1F 00     AND #$001F
//   $80:B506  D0 3F        BNE $B547
//   $80:B508  AD F5 1D     LDA $1DF5
//   $80:B50B  CD F7 1D     CMP $1DF7
//   $80:B50E  F0 37        BEQ $B547
//   $80:B510  90 05        BCC $B517
//   $80:B512  EE F7 1D     INC $1DF7
//   $80:B515  80 03        BRA $B51A
//   $80:B517  CE F7 1D     DEC $1DF7
//   $80:B51A  AD F7 1D     LDA $1DF7
//   $80:B51D  0A           ASL A
//   $80:B51E  0A           ASL A
//   $80:B51F  0A           ASL A
//   $80:B520  85 4C        STA $4C
//   $80:B522  64 4E        STZ $4E
//   $80:B524  A2 02 00     LDX #$0002
//   $80:B527  A5 4E        LDA $4E
//   $80:B529  18           CLC
//   $80:B52A  65 4C        ADC $4C
//   $80:B52C  85 4E        STA $4E
//   $80:B52E  EB           XBA
//   $80:B52F  29 1F 00     AND #$001F
//   $80:B532  E2 20        SEP #$20
//   $80:B534  8D 1C 21     STA $211C
//   $80:B537  C2 20        REP #$20
//   $80:B539  AD 34 21     LDA $2134
//   $80:B53C  9F 00 00 7F  STA $7F:0000,X
//   $80:B540  E8           INX
//   $80:B541  E8           INX
//   $80:B542  E0 20 00     CPX #$0020
//   $80:B545  D0 E0        BNE $B527
//   $80:B547  A5 28        LDA $28
//   $80:B549  0A           ASL A
//   $80:B54A  0A           ASL A
//   $80:B54B  29 7F 00     AND #$007F
//   $80:B54E  89 40 00     BIT #$0040
//   $80:B551  F0 03        BEQ $B556
//   $80:B553  49 7F 00     EOR #$007F
//   $80:B556  AA           TAX
//   $80:B557  BF A8 8B 80  LDA $80:8BA8,X
//   $80:B55B  29 FF 00     AND #$00FF
//   $80:B55E  18           CLC
//   $80:B55F  69 80 00     ADC #$0080
//   $80:B562  85 6C        STA $6C
//   $80:B564  A5 28        LDA $28
//   $80:B566  0A           ASL A
//   $80:B567  0A           ASL A
//   $80:B568  29 80 00     AND #$0080
//   $80:B56B  F0 07        BEQ $B574
//   $80:B56D  A5 6C        LDA $6C
//   $80:B56F  49 FF 00     EOR #$00FF
//   $80:B572  85 6C        STA $6C
//   $80:B574  A5 6C        LDA $6C
//   $80:B576  85 6E        STA $6E
//   $80:B578  A5 28        LDA $28
//   $80:B57A  0A           ASL A
//   $80:B57B  29 7F 00     AND #$007F
//   $80:B57E  89 40 00     BIT #$0040
//   $80:B581  F0 03        BEQ $B586
//   $80:B583  49 7F 00     EOR #$007F
//   $80:B586  AA           TAX
//   $80:B587  BF A8 8B 80  LDA $80:8BA8,X
//   $80:B58B  29 FF 00     AND #$00FF
//   $80:B58E  18           CLC
//   $80:B58F  69 80 00     ADC #$0080
//   $80:B592  85 6C        STA $6C
//   $80:B594  A5 28        LDA $28
//   $80:B596  0A           ASL A
//   $80:B597  29 80 00     AND #$0080
//   $80:B59A  F0 07        BEQ $B5A3
//   $80:B59C  A5 6C        LDA $6C
//   $80:B59E  49 FF 00     EOR #$00FF
//   $80:B5A1  85 6C        STA $6C
//   $80:B5A3  A2 00 00     LDX #$0000
//   $80:B5A6  A5 28        LDA $28
//   $80:B5A8  29 01 00     AND #$0001
//   $80:B5AB  D0 03        BNE $B5B0
//   $80:B5AD  A2 20 01     LDX #$0120
//   $80:B5B0  A5 6C        LDA $6C
//   $80:B5B2  18           CLC
//   $80:B5B3  65 6E        ADC $6E
//   $80:B5B5  85 50        STA $50
//   $80:B5B7  4A           LSR A
//   $80:B5B8  18           CLC
//   $80:B5B9  65 50        ADC $50
//   $80:B5BB  4A           LSR A
//   $80:B5BC  4A           LSR A
//   $80:B5BD  4A           LSR A
//   $80:B5BE  4A           LSR A
//   $80:B5BF  4A           LSR A
//   $80:B5C0  4A           LSR A
//   $80:B5C1  18           CLC
//   $80:B5C2  65 28        ADC $28
//   $80:B5C4  4A           LSR A
//   $80:B5C5  85 50        STA $50
//   $80:B5C7  18           CLC
//   $80:B5C8  6D 95 08     ADC $0895
//   $80:B5CB  9F 03 02 7F  STA $7F:0203,X
//   $80:B5CF  A5 28        LDA $28
//   $80:B5D1  29 01 00     AND #$0001
//   $80:B5D4  18           CLC
//   $80:B5D5  6D 79 0A     ADC $0A79
//   $80:B5D8  85 4C        STA $4C
//   $80:B5DA  AD 8B 08     LDA $088B
//   $80:B5DD  4A           LSR A
//   $80:B5DE  4A           LSR A
//   $80:B5DF  18           CLC
//   $80:B5E0  6D 8B 08     ADC $088B
//   $80:B5E3  85 6C        STA $6C
//   $80:B5E5  18           CLC
//   $80:B5E6  65 50        ADC $50
//   $80:B5E8  9F 01 02 7F  STA $7F:0201,X
//   $80:B5EC  A5 28        LDA $28
//   $80:B5EE  29 01 00     AND #$0001
//   $80:B5F1  18           CLC
//   $80:B5F2  65 6C        ADC $6C
//   $80:B5F4  38           SEC
//   $80:B5F5  ED 7B 0A     SBC $0A7B
//   $80:B5F8  85 4E        STA $4E
//   $80:B5FA  A5 6C        LDA $6C
//   $80:B5FC  8D 7B 0A     STA $0A7B
//   $80:B5FF  F4 7F 80     PEA $807F
//   $80:B602  AB           PLB
//   $80:B603  A0 13 01     LDY #$0113
//   $80:B606  E0 00 00     CPX #$0000
//   $80:B609  F0 03        BEQ $B60E
//   $80:B60B  4C AC B6     JMP $B6AC
//   $80:B60E  B9 01 02     LDA $0201,Y
//   $80:B611  18           CLC
//   $80:B612  65 4E        ADC $4E
//   $80:B614  99 26 03     STA $0326,Y
//   $80:B617  B9 03 02     LDA $0203,Y
//   $80:B61A  18           CLC
//   $80:B61B  65 4C        ADC $4C
//   $80:B61D  99 28 03     STA $0328,Y
//   $80:B620  B9 FC 01     LDA $01FC,Y
//   $80:B623  18           CLC
//   $80:B624  65 4E        ADC $4E
//   $80:B626  99 21 03     STA $0321,Y
//   $80:B629  B9 FE 01     LDA $01FE,Y
//   $80:B62C  18           CLC
//   $80:B62D  65 4C        ADC $4C
//   $80:B62F  99 23 03     STA $0323,Y
//   $80:B632  B9 F7 01     LDA $01F7,Y
//   $80:B635  18           CLC
//   $80:B636  65 4E        ADC $4E
//   $80:B638  99 1C 03     STA $031C,Y
//   $80:B63B  B9 F9 01     LDA $01F9,Y
//   $80:B63E  18           CLC
//   $80:B63F  65 4C        ADC $4C
//   $80:B641  99 1E 03     STA $031E,Y
//   $80:B644  B9 F2 01     LDA $01F2,Y
//   $80:B647  18           CLC
//   $80:B648  65 4E        ADC $4E
//   $80:B64A  99 17 03     STA $0317,Y
//   $80:B64D  B9 F4 01     LDA $01F4,Y
//   $80:B650  18           CLC
//   $80:B651  65 4C        ADC $4C
//   $80:B653  99 19 03     STA $0319,Y
//   $80:B656  B9 ED 01     LDA $01ED,Y
//   $80:B659  18           CLC
//   $80:B65A  65 4E        ADC $4E
//   $80:B65C  99 12 03     STA $0312,Y
//   $80:B65F  B9 EF 01     LDA $01EF,Y
//   $80:B662  18           CLC
//   $80:B663  65 4C        ADC $4C
//   $80:B665  99 14 03     STA $0314,Y
//   $80:B668  B9 E8 01     LDA $01E8,Y
//   $80:B66B  18           CLC
//   $80:B66C  65 4E        ADC $4E
//   $80:B66E  99 0D 03     STA $030D,Y
//   $80:B671  B9 EA 01     LDA $01EA,Y
//   $80:B674  18           CLC
//   $80:B675  65 4C        ADC $4C
//   $80:B677  99 0F 03     STA $030F,Y
//   $80:B67A  B9 E3 01     LDA $01E3,Y
//   $80:B67D  18           CLC
//   $80:B67E  65 4E        ADC $4E
//   $80:B680  99 08 03     STA $0308,Y
//   $80:B683  B9 E5 01     LDA $01E5,Y
//   $80:B686  18           CLC
//   $80:B687  65 4C        ADC $4C
//   $80:B689  99 0A 03     STA $030A,Y
//   $80:B68C  B9 DE 01     LDA $01DE,Y
//   $80:B68F  18           CLC
//   $80:B690  65 4E        ADC $4E
//   $80:B692  99 03 03     STA $0303,Y
//   $80:B695  B9 E0 01     LDA $01E0,Y
//   $80:B698  18           CLC
//   $80:B699  65 4C        ADC $4C
//   $80:B69B  99 05 03     STA $0305,Y
//   $80:B69E  98           TYA
//   $80:B69F  38           SEC
//   $80:B6A0  E9 28 00     SBC #$0028
//   $80:B6A3  A8           TAY
//   $80:B6A4  30 03        BMI $B6A9
//   $80:B6A6  4C 0E B6     JMP $B60E
//   $80:B6A9  4C 47 B7     JMP $B747
//   $80:B6AC  B9 21 03     LDA $0321,Y
//   $80:B6AF  18           CLC
//   $80:B6B0  65 4E        ADC $4E
//   $80:B6B2  99 06 02     STA $0206,Y
//   $80:B6B5  B9 23 03     LDA $0323,Y
//   $80:B6B8  18           CLC
//   $80:B6B9  65 4C        ADC $4C
//   $80:B6BB  99 08 02     STA $0208,Y
//   $80:B6BE  B9 1C 03     LDA $031C,Y
//   $80:B6C1  18           CLC
//   $80:B6C2  65 4E        ADC $4E
//   $80:B6C4  99 01 02     STA $0201,Y
//   $80:B6C7  B9 1E 03     LDA $031E,Y
//   $80:B6CA  18           CLC
//   $80:B6CB  65 4C        ADC $4C
//   $80:B6CD  99 03 02     STA $0203,Y
//   $80:B6D0  B9 17 03     LDA $0317,Y
//   $80:B6D3  18           CLC
//   $80:B6D4  65 4E        ADC $4E
//   $80:B6D6  99 FC 01     STA $01FC,Y
//   $80:B6D9  B9 19 03     LDA $0319,Y
//   $80:B6DC  18           CLC
//   $80:B6DD  65 4C        ADC $4C
//   $80:B6DF  99 FE 01     STA $01FE,Y
//   $80:B6E2  B9 12 03     LDA $0312,Y
//   $80:B6E5  18           CLC
//   $80:B6E6  65 4E        ADC $4E
//   $80:B6E8  99 F7 01     STA $01F7,Y
//   $80:B6EB  B9 14 03     LDA $0314,Y
//   $80:B6EE  18           CLC
//   $80:B6EF  65 4C        ADC $4C
//   $80:B6F1  99 F9 01     STA $01F9,Y
//   $80:B6F4  B9 0D 03     LDA $030D,Y
//   $80:B6F7  18           CLC
//   $80:B6F8  65 4E        ADC $4E
//   $80:B6FA  99 F2 01     STA $01F2,Y
//   $80:B6FD  B9 0F 03     LDA $030F,Y
//   $80:B700  18           CLC
//   $80:B701  65 4C        ADC $4C
//   $80:B703  99 F4 01     STA $01F4,Y
//   $80:B706  B9 08 03     LDA $0308,Y
//   $80:B709  18           CLC
//   $80:B70A  65 4E        ADC $4E
//   $80:B70C  99 ED 01     STA $01ED,Y
//   $80:B70F  B9 0A 03     LDA $030A,Y
//   $80:B712  18           CLC
//   $80:B713  65 4C        ADC $4C
//   $80:B715  99 EF 01     STA $01EF,Y
//   $80:B718  B9 03 03     LDA $0303,Y
//   $80:B71B  18           CLC
//   $80:B71C  65 4E        ADC $4E
//   $80:B71E  99 E8 01     STA $01E8,Y
//   $80:B721  B9 05 03     LDA $0305,Y
//   $80:B724  18           CLC
//   $80:B725  65 4C        ADC $4C
//   $80:B727  99 EA 01     STA $01EA,Y
//   $80:B72A  B9 FE 02     LDA $02FE,Y
//   $80:B72D  18           CLC
//   $80:B72E  65 4E        ADC $4E
//   $80:B730  99 E3 01     STA $01E3,Y
//   $80:B733  B9 00 03     LDA $0300,Y
//   $80:B736  18           CLC
//   $80:B737  65 4C        ADC $4C
//   $80:B739  99 E5 01     STA $01E5,Y
//   $80:B73C  98           TYA
//   $80:B73D  38           SEC
//   $80:B73E  E9 28 00     SBC #$0028
//   $80:B741  A8           TAY
//   $80:B742  30 03        BMI $B747
//   $80:B744  4C AC B6     JMP $B6AC
//   $80:B747  AB           PLB
//   $80:B748  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B4CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B4CA_M0X0", 0x80B4CA);

    KIT_BLOCK(0x80B4CA, kit_cycles(kW16, kW16, {0xAD, 0x0D, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));       // $80:B4CA  LDA $1DF7
    kit_ora16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));         // $80:B4CD  ORA $1DF5
    if (kit_branch(cpu, 0x80B4CA, !cpu->flag_z)) goto block_B4D9;        // $80:B4D0  BNE $B4D9

    KIT_BLOCK(0x80B4D2, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0038);                                              // $80:B4D2  LDA #$0038
    kit_wr16(cpu, kit_abs(cpu, 0x1DF1), cpu->a);                         // $80:B4D5  STA $1DF1
    KIT_RTS(0x80B4D8);                                                   // $80:B4D8  RTS

block_B4D9:
    KIT_BLOCK(0x80B4D9, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));         // $80:B4D9  LDA $1DF1
    if (kit_branch(cpu, 0x80B4D9, cpu->flag_z)) goto block_B4E3;         // $80:B4DC  BEQ $B4E3

    KIT_BLOCK(0x80B4DE, kit_cycles(kW16, kW16, {0xCE, 0x80}));
    kit_dec16(cpu, kit_abs(cpu, 0x1DF1));                                // $80:B4DE  DEC $1DF1
    goto block_B547;                                                     // $80:B4E1  BRA $B547

block_B4E3:
    KIT_BLOCK(0x80B4E3, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x8D, 0xAD, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:B4E3  LDA $0895
    kit_sec(cpu);                                                        // $80:B4E6  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A9))); // $80:B4E7  SBC $08A9
    kit_wr16(cpu, kit_abs(cpu, 0x0A79), cpu->a);                         // $80:B4EA  STA $0A79
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $80:B4ED  LDA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x08A9), cpu->a);                         // $80:B4F0  STA $08A9
    kit_sep(cpu, 0x20);                                                  // $80:B4F3  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x21);                                       // $80:B4F5  LDA #$21
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $80:B4F7  STA $211B
    kit_lda8(cpu, 0x04);                                                 // $80:B4FA  LDA #$04
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->a);                          // $80:B4FC  STA $211B
    kit_rep(cpu, 0x20);                                                  // $80:B4FF  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B4E3, 0x28))); // $80:B501  LDA $28
    kit_and16<kFlagZ>(cpu, 0x001F);                                      // $80:B503  AND #$001F
    if (kit_branch(cpu, 0x80B4E3, !cpu->flag_z)) goto block_B547;        // $80:B506  BNE $B547

    KIT_BLOCK(0x80B508, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF5)));       // $80:B508  LDA $1DF5
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7))); // $80:B50B  CMP $1DF7
    if (kit_branch(cpu, 0x80B508, cpu->flag_z)) goto block_B547;         // $80:B50E  BEQ $B547

    KIT_BLOCK(0x80B510, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0x80B510, !cpu->flag_c)) goto block_B517;        // $80:B510  BCC $B517

    KIT_BLOCK(0x80B512, kit_cycles(kW16, kW16, {0xEE, 0x80}));
    kit_inc16(cpu, kit_abs(cpu, 0x1DF7));                                // $80:B512  INC $1DF7
    goto block_B51A;                                                     // $80:B515  BRA $B51A

block_B517:
    KIT_BLOCK(0x80B517, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x1DF7));                      // $80:B517  DEC $1DF7

block_B51A:
    KIT_BLOCK(0x80B51A, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0x0A, 0x0A, 0x85, 0x64, 0xA2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF7)));       // $80:B51A  LDA $1DF7
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B51D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B51E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B51F  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B51A, 0x4C), cpu->a);                // $80:B520  STA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B51A, 0x4E), 0);                     // $80:B522  STZ $4E
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $80:B524  LDX #$0002

block_B527:
    KIT_BLOCK(0x80B527, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x85, 0xEB, 0x29, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B527, 0x4E))); // $80:B527  LDA $4E
    kit_clc(cpu);                                                        // $80:B529  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B527, 0x4C))); // $80:B52A  ADC $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B527, 0x4E), cpu->a);                // $80:B52C  STA $4E
    kit_xba<kNoFlags>(cpu);                                              // $80:B52E  XBA
    kit_and16(cpu, 0x001F);                                              // $80:B52F  AND #$001F
    kit_sep(cpu, 0x20);                                                  // $80:B532  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                          // $80:B534  STA $211C
    kit_rep(cpu, 0x20);                                                  // $80:B537  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2134)));       // $80:B539  LDA $2134
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                    // $80:B53C  STA $7F:0000,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:B540  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B541  INX
    kit_cpx16<kFlagZ>(cpu, 0x0020);                                      // $80:B542  CPX #$0020
    if (kit_branch(cpu, 0x80B527, !cpu->flag_z)) goto block_B527;        // $80:B545  BNE $B527

block_B547:
    KIT_BLOCK(0x80B547, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B547, 0x28))); // $80:B547  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B549  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B54A  ASL A
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:B54B  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $80:B54E  BIT #$0040
    if (kit_branch(cpu, 0x80B547, cpu->flag_z)) goto block_B556;         // $80:B551  BEQ $B556

    KIT_BLOCK(0x80B553, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $80:B553  EOR #$007F

block_B556:
    KIT_BLOCK(0x80B556, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x18, 0x69, 0x85, 0xA5, 0x0A, 0x0A, 0x29, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:B556  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x808BA8)));  // $80:B557  LDA $80:8BA8,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:B55B  AND #$00FF
    kit_clc(cpu);                                                        // $80:B55E  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $80:B55F  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B556, 0x6C), cpu->a);                // $80:B562  STA $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B556, 0x28))); // $80:B564  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B566  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B567  ASL A
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $80:B568  AND #$0080
    if (kit_branch(cpu, 0x80B556, cpu->flag_z)) goto block_B574;         // $80:B56B  BEQ $B574

    KIT_BLOCK(0x80B56D, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B56D, 0x6C))); // $80:B56D  LDA $6C
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $80:B56F  EOR #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B56D, 0x6C), cpu->a);                // $80:B572  STA $6C

block_B574:
    KIT_BLOCK(0x80B574, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA5, 0x0A, 0x29, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B574, 0x6C))); // $80:B574  LDA $6C
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B574, 0x6E), cpu->a);                // $80:B576  STA $6E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B574, 0x28))); // $80:B578  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B57A  ASL A
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $80:B57B  AND #$007F
    kit_bit_imm16(cpu, 0x0040);                                          // $80:B57E  BIT #$0040
    if (kit_branch(cpu, 0x80B574, cpu->flag_z)) goto block_B586;         // $80:B581  BEQ $B586

    KIT_BLOCK(0x80B583, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x007F);                                    // $80:B583  EOR #$007F

block_B586:
    KIT_BLOCK(0x80B586, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x18, 0x69, 0x85, 0xA5, 0x0A, 0x29, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:B586  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x808BA8)));  // $80:B587  LDA $80:8BA8,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:B58B  AND #$00FF
    kit_clc(cpu);                                                        // $80:B58E  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $80:B58F  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B586, 0x6C), cpu->a);                // $80:B592  STA $6C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B586, 0x28))); // $80:B594  LDA $28
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:B596  ASL A
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $80:B597  AND #$0080
    if (kit_branch(cpu, 0x80B586, cpu->flag_z)) goto block_B5A3;         // $80:B59A  BEQ $B5A3

    KIT_BLOCK(0x80B59C, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B59C, 0x6C))); // $80:B59C  LDA $6C
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $80:B59E  EOR #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B59C, 0x6C), cpu->a);                // $80:B5A1  STA $6C

block_B5A3:
    KIT_BLOCK(0x80B5A3, kit_cycles(kW16, kW16, {0xA2, 0xA5, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:B5A3  LDX #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5A3, 0x28))); // $80:B5A6  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $80:B5A8  AND #$0001
    if (kit_branch(cpu, 0x80B5A3, !cpu->flag_z)) goto block_B5B0;        // $80:B5AB  BNE $B5B0

    KIT_BLOCK(0x80B5AD, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0120);                                    // $80:B5AD  LDX #$0120

block_B5B0:
    KIT_BLOCK(0x80B5B0, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x65, 0x85, 0x4A, 0x18, 0x65, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x4A, 0x85, 0x18, 0x6D, 0x9F, 0xA5, 0x29, 0x18, 0x6D, 0x85, 0xAD, 0x4A, 0x4A, 0x18, 0x6D, 0x85, 0x18, 0x65, 0x9F, 0xA5, 0x29, 0x18, 0x65, 0x38, 0xED, 0x85, 0xA5, 0x8D, 0xF4, 0xAB, 0xA0, 0xE0, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x6C))); // $80:B5B0  LDA $6C
    kit_clc(cpu);                                                        // $80:B5B2  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x6E))); // $80:B5B3  ADC $6E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x50), cpu->a);                // $80:B5B5  STA $50
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5B7  LSR A
    kit_clc(cpu);                                                        // $80:B5B8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x50))); // $80:B5B9  ADC $50
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5BB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5BC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5BD  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5BE  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5BF  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5C0  LSR A
    kit_clc(cpu);                                                        // $80:B5C1  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x28))); // $80:B5C2  ADC $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5C4  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x50), cpu->a);                // $80:B5C5  STA $50
    kit_clc(cpu);                                                        // $80:B5C7  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:B5C8  ADC $0895
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0203), cpu->a);                    // $80:B5CB  STA $7F:0203,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x28))); // $80:B5CF  LDA $28
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $80:B5D1  AND #$0001
    kit_clc(cpu);                                                        // $80:B5D4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0A79)));       // $80:B5D5  ADC $0A79
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x4C), cpu->a);                // $80:B5D8  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:B5DA  LDA $088B
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5DD  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B5DE  LSR A
    kit_clc(cpu);                                                        // $80:B5DF  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:B5E0  ADC $088B
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x6C), cpu->a);                // $80:B5E3  STA $6C
    kit_clc(cpu);                                                        // $80:B5E5  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x50))); // $80:B5E6  ADC $50
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0201), cpu->a);                    // $80:B5E8  STA $7F:0201,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x28))); // $80:B5EC  LDA $28
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $80:B5EE  AND #$0001
    kit_clc(cpu);                                                        // $80:B5F1  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x6C))); // $80:B5F2  ADC $6C
    kit_sec(cpu);                                                        // $80:B5F4  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0A7B)));         // $80:B5F5  SBC $0A7B
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x4E), cpu->a);                // $80:B5F8  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B5B0, 0x6C))); // $80:B5FA  LDA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x0A7B), cpu->a);                         // $80:B5FC  STA $0A7B
    kit_pea(cpu, 0x807F);                                                // $80:B5FF  PEA $807F
    kit_plb<kNoFlags>(cpu);                                              // $80:B602  PLB
    kit_ldy16<kNoFlags>(cpu, 0x0113);                                    // $80:B603  LDY #$0113
    kit_cpx16(cpu, 0x0000);                                              // $80:B606  CPX #$0000
    if (kit_branch(cpu, 0x80B5B0, cpu->flag_z)) goto block_B60E;         // $80:B609  BEQ $B60E

    KIT_BLOCK(0x80B60B, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B6AC;                                                     // $80:B60B  JMP $B6AC

block_B60E:
    KIT_BLOCK(0x80B60E, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0x98, 0x38, 0xE9, 0xA8, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x0201))); // $80:B60E  LDA $0201,Y
    kit_clc(cpu);                                                        // $80:B611  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B612  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0326), cpu->a);                       // $80:B614  STA $0326,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x0203))); // $80:B617  LDA $0203,Y
    kit_clc(cpu);                                                        // $80:B61A  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B61B  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0328), cpu->a);                       // $80:B61D  STA $0328,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01FC))); // $80:B620  LDA $01FC,Y
    kit_clc(cpu);                                                        // $80:B623  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B624  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0321), cpu->a);                       // $80:B626  STA $0321,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01FE))); // $80:B629  LDA $01FE,Y
    kit_clc(cpu);                                                        // $80:B62C  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B62D  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0323), cpu->a);                       // $80:B62F  STA $0323,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01F7))); // $80:B632  LDA $01F7,Y
    kit_clc(cpu);                                                        // $80:B635  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B636  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x031C), cpu->a);                       // $80:B638  STA $031C,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01F9))); // $80:B63B  LDA $01F9,Y
    kit_clc(cpu);                                                        // $80:B63E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B63F  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x031E), cpu->a);                       // $80:B641  STA $031E,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01F2))); // $80:B644  LDA $01F2,Y
    kit_clc(cpu);                                                        // $80:B647  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B648  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0317), cpu->a);                       // $80:B64A  STA $0317,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01F4))); // $80:B64D  LDA $01F4,Y
    kit_clc(cpu);                                                        // $80:B650  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B651  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0319), cpu->a);                       // $80:B653  STA $0319,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01ED))); // $80:B656  LDA $01ED,Y
    kit_clc(cpu);                                                        // $80:B659  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B65A  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0312), cpu->a);                       // $80:B65C  STA $0312,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01EF))); // $80:B65F  LDA $01EF,Y
    kit_clc(cpu);                                                        // $80:B662  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B663  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0314), cpu->a);                       // $80:B665  STA $0314,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01E8))); // $80:B668  LDA $01E8,Y
    kit_clc(cpu);                                                        // $80:B66B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B66C  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x030D), cpu->a);                       // $80:B66E  STA $030D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01EA))); // $80:B671  LDA $01EA,Y
    kit_clc(cpu);                                                        // $80:B674  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B675  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x030F), cpu->a);                       // $80:B677  STA $030F,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01E3))); // $80:B67A  LDA $01E3,Y
    kit_clc(cpu);                                                        // $80:B67D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B67E  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0308), cpu->a);                       // $80:B680  STA $0308,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01E5))); // $80:B683  LDA $01E5,Y
    kit_clc(cpu);                                                        // $80:B686  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B687  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x030A), cpu->a);                       // $80:B689  STA $030A,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01DE))); // $80:B68C  LDA $01DE,Y
    kit_clc(cpu);                                                        // $80:B68F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4E))); // $80:B690  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0303), cpu->a);                       // $80:B692  STA $0303,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B60E, 0x01E0))); // $80:B695  LDA $01E0,Y
    kit_clc(cpu);                                                        // $80:B698  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B60E, 0x4C))); // $80:B699  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0305), cpu->a);                       // $80:B69B  STA $0305,Y
    kit_tya16<kNoFlags>(cpu);                                            // $80:B69E  TYA
    kit_sec(cpu);                                                        // $80:B69F  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0028);                             // $80:B6A0  SBC #$0028
    kit_tay16(cpu);                                                      // $80:B6A3  TAY
    if (kit_branch(cpu, 0x80B60E, cpu->flag_n)) goto block_B6A9;         // $80:B6A4  BMI $B6A9

    KIT_BLOCK(0x80B6A6, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B60E;                                                     // $80:B6A6  JMP $B60E

block_B6A9:
    KIT_BLOCK(0x80B6A9, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B747;                                                     // $80:B6A9  JMP $B747

block_B6AC:
    KIT_BLOCK(0x80B6AC, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0xB9, 0x18, 0x65, 0x99, 0x98, 0x38, 0xE9, 0xA8, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0321))); // $80:B6AC  LDA $0321,Y
    kit_clc(cpu);                                                        // $80:B6AF  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B6B0  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0206), cpu->a);                       // $80:B6B2  STA $0206,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0323))); // $80:B6B5  LDA $0323,Y
    kit_clc(cpu);                                                        // $80:B6B8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B6B9  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0208), cpu->a);                       // $80:B6BB  STA $0208,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x031C))); // $80:B6BE  LDA $031C,Y
    kit_clc(cpu);                                                        // $80:B6C1  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B6C2  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0201), cpu->a);                       // $80:B6C4  STA $0201,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x031E))); // $80:B6C7  LDA $031E,Y
    kit_clc(cpu);                                                        // $80:B6CA  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B6CB  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0203), cpu->a);                       // $80:B6CD  STA $0203,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0317))); // $80:B6D0  LDA $0317,Y
    kit_clc(cpu);                                                        // $80:B6D3  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B6D4  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x01FC), cpu->a);                       // $80:B6D6  STA $01FC,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0319))); // $80:B6D9  LDA $0319,Y
    kit_clc(cpu);                                                        // $80:B6DC  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B6DD  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x01FE), cpu->a);                       // $80:B6DF  STA $01FE,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0312))); // $80:B6E2  LDA $0312,Y
    kit_clc(cpu);                                                        // $80:B6E5  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B6E6  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x01F7), cpu->a);                       // $80:B6E8  STA $01F7,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0314))); // $80:B6EB  LDA $0314,Y
    kit_clc(cpu);                                                        // $80:B6EE  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B6EF  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x01F9), cpu->a);                       // $80:B6F1  STA $01F9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x030D))); // $80:B6F4  LDA $030D,Y
    kit_clc(cpu);                                                        // $80:B6F7  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B6F8  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x01F2), cpu->a);                       // $80:B6FA  STA $01F2,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x030F))); // $80:B6FD  LDA $030F,Y
    kit_clc(cpu);                                                        // $80:B700  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B701  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x01F4), cpu->a);                       // $80:B703  STA $01F4,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0308))); // $80:B706  LDA $0308,Y
    kit_clc(cpu);                                                        // $80:B709  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B70A  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x01ED), cpu->a);                       // $80:B70C  STA $01ED,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x030A))); // $80:B70F  LDA $030A,Y
    kit_clc(cpu);                                                        // $80:B712  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B713  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x01EF), cpu->a);                       // $80:B715  STA $01EF,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0303))); // $80:B718  LDA $0303,Y
    kit_clc(cpu);                                                        // $80:B71B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B71C  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x01E8), cpu->a);                       // $80:B71E  STA $01E8,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0305))); // $80:B721  LDA $0305,Y
    kit_clc(cpu);                                                        // $80:B724  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B725  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x01EA), cpu->a);                       // $80:B727  STA $01EA,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x02FE))); // $80:B72A  LDA $02FE,Y
    kit_clc(cpu);                                                        // $80:B72D  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4E))); // $80:B72E  ADC $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x01E3), cpu->a);                       // $80:B730  STA $01E3,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80B6AC, 0x0300))); // $80:B733  LDA $0300,Y
    kit_clc(cpu);                                                        // $80:B736  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B6AC, 0x4C))); // $80:B737  ADC $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x01E5), cpu->a);                       // $80:B739  STA $01E5,Y
    kit_tya16<kNoFlags>(cpu);                                            // $80:B73C  TYA
    kit_sec(cpu);                                                        // $80:B73D  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0028);                             // $80:B73E  SBC #$0028
    kit_tay16(cpu);                                                      // $80:B741  TAY
    if (kit_branch(cpu, 0x80B6AC, cpu->flag_n)) goto block_B747;         // $80:B742  BMI $B747

    KIT_BLOCK(0x80B744, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B6AC;                                                     // $80:B744  JMP $B6AC

block_B747:
    KIT_BLOCK(0x80B747, kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_plb(cpu);                                                        // $80:B747  PLB
    KIT_RTS(0x80B748);                                                   // $80:B748  RTS
}
