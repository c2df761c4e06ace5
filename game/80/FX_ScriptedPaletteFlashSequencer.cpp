// Scripted palette flash sequencer, one step per level frame (run on from
// CODE_80AFCF) and 256 steps in a row from the flash starts. PHK, PLB: data
// bank $80, not restored. Nothing at all while SceneMode (dp $32) is not 0.
//
// Bit 2 of $1DF1 set, the flash script: on odd FrameCounter values the sound
// schedule word at $81:907E + (((F >> 1) - 32) AND $FF) (LSR leaves the
// carry set, the SEC makes it explicit) queues the effects $3C and $3D while
// PlayingSongNumber ($0523) is $0000 or $0010. A frame whose flash schedule
// word at $81:917E + (F AND $FF) is not zero is a flash frame: colours 1-111
// of FadeColourBuffer become the level palette at $B9:A1FC with red and
// green halved ((c >> 1) AND $01EF) and blue doubled and held at 31, $1E01
// goes up by one, an MVN copies the 321 bytes at $B9:946A to $1B44-$1C84,
// and bit 9 of $1DF3 is set. Otherwise, when the word of the frame before is
// not zero, the restore: the 71 words at $B9:9658 back to $1B44 + 5k and a
// colour rebuild (CODE_81CF9F); then, with bit 2 of $1DF3 clear, bit 2 of
// $1DF1 is cleared (TRB). Both schedules are read as words at a byte index,
// so index 255 reads one byte past its table, through the bus.
//
// Bit 2 of $1DF1 clear, the flash fade, while $1DFD - $1DFF is not 0: by
// FrameCounter AND 7, phase 0 steps entries 0-185 and phase 1 entries
// 186-371 (two words per pass, X in steps of 4), adding the steps when bit
// 15 of $1DFD - $1DFF is set and subtracting them otherwise, each with a
// fresh carry and 16-bit wrap; phase 2 rebuilds the colours (CODE_81CF9F),
// phase 3 runs the palette flash step (CODE_81CFDF); phases 4-7 return.
//
// The block move stops inside itself at the frame deadline; the
// interpreter resumes it at $80:B0C9 with A the remaining count less one
// and X, Y the next source and destination.
//
// Block addresses as documented. Bytes assembled from the routine's steps
// at those addresses; not fixed by them: X = Y = 0 of the restore as LDX,
// TXY; the order of the add and subtract loops of each phase; the reload of
// FrameCounter AND 7 before the phase 2 and 3 tests ($80:B196); the order
// of the three loads before the MVN.
//
// free bytes: $80:B01A AND #$0004 for the bit test: A is loaded again before it is read (mnemonic)
// free bytes: $80:B021 BIT #$0001 for the bit test: A is read again (mnemonic)
// free bytes: $80:B013 $32 direct page, not absolute $0032 (shortest)
// free bytes: $80:B01F $80:B050 $80:B05C $80:B0D9 $80:B196 $28 direct page, not absolute $0028 (shortest)
// free bytes: $80:B0A1 $80:B0B0 $4C direct page, not absolute $004C (shortest)
// free bytes: $80:B094 BRA, not JMP (shortest)
// extent: $80:B011-$B1B9, the routine's stated addresses, up to the next label CODE_80B1BA
// stated at: $80:B01F block
// stated at: $80:B026 block
// stated at: $80:B02F block
// stated at: $80:B035 block
// stated at: $80:B03D block
// stated at: $80:B042 block
// stated at: $80:B049 block
// stated at: $80:B050 block
// stated at: $80:B05C block
// stated at: $80:B069 block
// stated at: $80:B081 JSL CODE_81CF9F
// stated at: $80:B085 block
// stated at: $80:B08D block
// stated at: $80:B093 RTS
// stated at: $80:B094 block
// stated at: $80:B096 block
// stated at: $80:B0BD block
// stated at: $80:B0C9 block
// stated at: $80:B0CF block
// stated at: $80:B0E8 block
// stated at: $80:B13F block
// stated at: $80:B1A5 block
// stated at: $80:B1A6 block
// stated at: $80:B1AB block
// stated at: $80:B1B0 block
// stated at: $80:B1B9 RTS
//
// precision: reconstructed
//
//   $80:B011  4B           PHK
//   $80:B012  AB           PLB
//   $80:B013  A5 32        LDA $32
//   $80:B015  D0 7C        BNE $B093
//   $80:B017  AD F1 1D     LDA $1DF1
//   $80:B01A  29 04 00     AND #$0004
//   $80:B01D  F0 75        BEQ $B094
//   $80:B01F  A5 28        LDA $28
//   $80:B021  89 01 00     BIT #$0001
//   $80:B024  F0 2A        BEQ $B050
//   $80:B026  4A           LSR A
//   $80:B027  38           SEC
//   $80:B028  E9 20 00     SBC #$0020
//   $80:B02B  29 FF 00     AND #$00FF
//   $80:B02E  AA           TAX
//   $80:B02F  BF 7E 90 81  LDA $81:907E,X  // block
//   $80:B033  F0 1B        BEQ $B050
//   $80:B035  AD 23 05     LDA $0523
//   $80:B038  C9 00 00     CMP #$0000
//   $80:B03B  F0 05        BEQ $B042
//   $80:B03D  C9 10 00     CMP #$0010
//   $80:B040  D0 0E        BNE $B050
//   $80:B042  A9 3C 00     LDA #$003C
//   $80:B045  22 F6 FA BF  JSL $BF:FAF6
//   $80:B049  A9 3D 00     LDA #$003D
//   $80:B04C  22 27 FB BF  JSL $BF:FB27
//   $80:B050  A5 28        LDA $28
//   $80:B052  29 FF 00     AND #$00FF
//   $80:B055  AA           TAX
//   $80:B056  BF 7E 91 81  LDA $81:917E,X
//   $80:B05A  D0 3A        BNE $B096
//   $80:B05C  A5 28        LDA $28
//   $80:B05E  3A           DEC A
//   $80:B05F  29 FF 00     AND #$00FF
//   $80:B062  AA           TAX
//   $80:B063  BF 7E 91 81  LDA $81:917E,X
//   $80:B067  F0 1C        BEQ $B085
//   $80:B069  A2 00 00     LDX #$0000
//   $80:B06C  9B           TXY
//   $80:B06D  BF 58 96 B9  LDA $B9:9658,X
//   $80:B071  99 44 1B     STA $1B44,Y
//   $80:B074  98           TYA
//   $80:B075  18           CLC
//   $80:B076  69 05 00     ADC #$0005
//   $80:B079  A8           TAY
//   $80:B07A  E8           INX
//   $80:B07B  E8           INX
//   $80:B07C  E0 8E 00     CPX #$008E
//   $80:B07F  D0 EC        BNE $B06D
//   $80:B081  22 9F CF 81  JSL $81:CF9F
//   $80:B085  AD F3 1D     LDA $1DF3
//   $80:B088  29 04 00     AND #$0004
//   $80:B08B  D0 06        BNE $B093
//   $80:B08D  A9 04 00     LDA #$0004
//   $80:B090  1C F1 1D     TRB $1DF1
//   $80:B093  60           RTS
//   $80:B094  80 39        BRA $B0CF
//   $80:B096  A2 02 00     LDX #$0002
//   $80:B099  BF FC A1 B9  LDA $B9:A1FC,X
//   $80:B09D  4A           LSR A
//   $80:B09E  29 EF 01     AND #$01EF
//   $80:B0A1  85 4C        STA $4C
//   $80:B0A3  BF FC A1 B9  LDA $B9:A1FC,X
//   $80:B0A7  29 00 7C     AND #$7C00
//   $80:B0AA  0A           ASL A
//   $80:B0AB  10 03        BPL $B0B0
//   $80:B0AD  A9 00 7C     LDA #$7C00
//   $80:B0B0  05 4C        ORA $4C
//   $80:B0B2  9F 00 00 7F  STA $7F:0000,X
//   $80:B0B6  E8           INX
//   $80:B0B7  E8           INX
//   $80:B0B8  E0 E0 00     CPX #$00E0
//   $80:B0BB  D0 DC        BNE $B099
//   $80:B0BD  EE 01 1E     INC $1E01
//   $80:B0C0  A0 44 1B     LDY #$1B44
//   $80:B0C3  A2 6A 94     LDX #$946A
//   $80:B0C6  A9 40 01     LDA #$0140
//   $80:B0C9  54 80 B9     MVN $B9,$80  // block
//   $80:B0CC  4C B0 B1     JMP $B1B0
//   $80:B0CF  AD FD 1D     LDA $1DFD
//   $80:B0D2  38           SEC
//   $80:B0D3  ED FF 1D     SBC $1DFF
//   $80:B0D6  D0 01        BNE $B0D9
//   $80:B0D8  60           RTS
//   $80:B0D9  A5 28        LDA $28
//   $80:B0DB  29 07 00     AND #$0007
//   $80:B0DE  F0 5F        BEQ $B13F
//   $80:B0E0  C9 01 00     CMP #$0001
//   $80:B0E3  F0 03        BEQ $B0E8
//   $80:B0E5  4C 96 B1     JMP $B196
//   $80:B0E8  AD FD 1D     LDA $1DFD
//   $80:B0EB  38           SEC
//   $80:B0EC  ED FF 1D     SBC $1DFF
//   $80:B0EF  10 27        BPL $B118
//   $80:B0F1  A2 5C 04     LDX #$045C
//   $80:B0F4  BF 00 02 7F  LDA $7F:0200,X
//   $80:B0F8  18           CLC
//   $80:B0F9  7F B8 0A 7F  ADC $7F:0AB8,X
//   $80:B0FD  9F 00 02 7F  STA $7F:0200,X
//   $80:B101  BF 02 02 7F  LDA $7F:0202,X
//   $80:B105  18           CLC
//   $80:B106  7F BA 0A 7F  ADC $7F:0ABA,X
//   $80:B10A  9F 02 02 7F  STA $7F:0202,X
//   $80:B10E  E8           INX
//   $80:B10F  E8           INX
//   $80:B110  E8           INX
//   $80:B111  E8           INX
//   $80:B112  E0 B8 08     CPX #$08B8
//   $80:B115  D0 DD        BNE $B0F4
//   $80:B117  60           RTS
//   $80:B118  A2 5C 04     LDX #$045C
//   $80:B11B  BF 00 02 7F  LDA $7F:0200,X
//   $80:B11F  38           SEC
//   $80:B120  FF B8 0A 7F  SBC $7F:0AB8,X
//   $80:B124  9F 00 02 7F  STA $7F:0200,X
//   $80:B128  BF 02 02 7F  LDA $7F:0202,X
//   $80:B12C  38           SEC
//   $80:B12D  FF BA 0A 7F  SBC $7F:0ABA,X
//   $80:B131  9F 02 02 7F  STA $7F:0202,X
//   $80:B135  E8           INX
//   $80:B136  E8           INX
//   $80:B137  E8           INX
//   $80:B138  E8           INX
//   $80:B139  E0 B8 08     CPX #$08B8
//   $80:B13C  D0 DD        BNE $B11B
//   $80:B13E  60           RTS
//   $80:B13F  AD FD 1D     LDA $1DFD
//   $80:B142  38           SEC
//   $80:B143  ED FF 1D     SBC $1DFF
//   $80:B146  10 27        BPL $B16F
//   $80:B148  A2 00 00     LDX #$0000
//   $80:B14B  BF 00 02 7F  LDA $7F:0200,X
//   $80:B14F  18           CLC
//   $80:B150  7F B8 0A 7F  ADC $7F:0AB8,X
//   $80:B154  9F 00 02 7F  STA $7F:0200,X
//   $80:B158  BF 02 02 7F  LDA $7F:0202,X
//   $80:B15C  18           CLC
//   $80:B15D  7F BA 0A 7F  ADC $7F:0ABA,X
//   $80:B161  9F 02 02 7F  STA $7F:0202,X
//   $80:B165  E8           INX
//   $80:B166  E8           INX
//   $80:B167  E8           INX
//   $80:B168  E8           INX
//   $80:B169  E0 5C 04     CPX #$045C
//   $80:B16C  D0 DD        BNE $B14B
//   $80:B16E  60           RTS
//   $80:B16F  A2 00 00     LDX #$0000
//   $80:B172  BF 00 02 7F  LDA $7F:0200,X
//   $80:B176  38           SEC
//   $80:B177  FF B8 0A 7F  SBC $7F:0AB8,X
//   $80:B17B  9F 00 02 7F  STA $7F:0200,X
//   $80:B17F  BF 02 02 7F  LDA $7F:0202,X
//   $80:B183  38           SEC
//   $80:B184  FF BA 0A 7F  SBC $7F:0ABA,X
//   $80:B188  9F 02 02 7F  STA $7F:0202,X
//   $80:B18C  E8           INX
//   $80:B18D  E8           INX
//   $80:B18E  E8           INX
//   $80:B18F  E8           INX
//   $80:B190  E0 5C 04     CPX #$045C
//   $80:B193  D0 DD        BNE $B172
//   $80:B195  60           RTS
//   $80:B196  A5 28        LDA $28
//   $80:B198  29 07 00     AND #$0007
//   $80:B19B  C9 02 00     CMP #$0002
//   $80:B19E  F0 06        BEQ $B1A6
//   $80:B1A0  C9 03 00     CMP #$0003
//   $80:B1A3  F0 06        BEQ $B1AB
//   $80:B1A5  60           RTS
//   $80:B1A6  22 9F CF 81  JSL $81:CF9F
//   $80:B1AA  60           RTS
//   $80:B1AB  22 DF CF 81  JSL $81:CFDF
//   $80:B1AF  60           RTS
//   $80:B1B0  AD F3 1D     LDA $1DF3
//   $80:B1B3  09 00 02     ORA #$0200
//   $80:B1B6  8D F3 1D     STA $1DF3
//   $80:B1B9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int FX_ScriptedPaletteFlashSequencer_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("FX_ScriptedPaletteFlashSequencer_M0X0", 0x80B011);

    KIT_BLOCK(0x80B011, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA5, 0xD0}));
    kit_phk(cpu);                                                        // $80:B011  PHK
    kit_plb<kNoFlags>(cpu);                                              // $80:B012  PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B011, 0x32)));        // $80:B013  LDA $32
    if (kit_branch(cpu, 0x80B011, !cpu->flag_z)) goto block_B093;        // $80:B015  BNE $B093

    KIT_BLOCK(0x80B017, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:B017  LDA $1DF1
    kit_and16(cpu, 0x0004);                                              // $80:B01A  AND #$0004
    if (kit_branch(cpu, 0x80B017, cpu->flag_z)) goto block_B094;         // $80:B01D  BEQ $B094

    KIT_BLOCK(0x80B01F, kit_cycles(kW16, kW16, {0xA5, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B01F, 0x28))); // $80:B01F  LDA $28
    kit_bit_imm16(cpu, 0x0001);                                          // $80:B021  BIT #$0001
    if (kit_branch(cpu, 0x80B01F, cpu->flag_z)) goto block_B050;         // $80:B024  BEQ $B050

    KIT_BLOCK(0x80B026, kit_cycles(kW16, kW16, {0x4A, 0x38, 0xE9, 0x29, 0xAA}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B026  LSR A
    kit_sec(cpu);                                                        // $80:B027  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0020);                             // $80:B028  SBC #$0020
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:B02B  AND #$00FF
    kit_tax16<kNoFlags>(cpu);                                            // $80:B02E  TAX

    KIT_BLOCK(0x80B02F, kit_cycles(kW16, kW16, {0xBF, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81907E)));    // $80:B02F  LDA $81:907E,X
    if (kit_branch(cpu, 0x80B02F, cpu->flag_z)) goto block_B050;         // $80:B033  BEQ $B050

    KIT_BLOCK(0x80B035, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0523)));       // $80:B035  LDA $0523
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0000);                             // $80:B038  CMP #$0000
    if (kit_branch(cpu, 0x80B035, cpu->flag_z)) goto block_B042;         // $80:B03B  BEQ $B042

    KIT_BLOCK(0x80B03D, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0010);                             // $80:B03D  CMP #$0010
    if (kit_branch(cpu, 0x80B03D, !cpu->flag_z)) goto block_B050;        // $80:B040  BNE $B050

block_B042:
    KIT_BLOCK(0x80B042, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x003C);                                              // $80:B042  LDA #$003C
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0x80B045);                      // $80:B045  JSL $BF:FAF6

    KIT_BLOCK(0x80B049, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x003D);                                              // $80:B049  LDA #$003D
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0x80B04C);                     // $80:B04C  JSL $BF:FB27

block_B050:
    KIT_BLOCK(0x80B050, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xBF, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B050, 0x28))); // $80:B050  LDA $28
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:B052  AND #$00FF
    kit_tax16<kNoFlags>(cpu);                                            // $80:B055  TAX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81917E)));    // $80:B056  LDA $81:917E,X
    if (kit_branch(cpu, 0x80B050, !cpu->flag_z)) goto block_B096;        // $80:B05A  BNE $B096

    KIT_BLOCK(0x80B05C, kit_cycles(kW16, kW16, {0xA5, 0x3A, 0x29, 0xAA, 0xBF, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B05C, 0x28))); // $80:B05C  LDA $28
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:B05E  DEC A
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:B05F  AND #$00FF
    kit_tax16<kNoFlags>(cpu);                                            // $80:B062  TAX
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81917E)));    // $80:B063  LDA $81:917E,X
    if (kit_branch(cpu, 0x80B05C, cpu->flag_z)) goto block_B085;         // $80:B067  BEQ $B085

    KIT_BLOCK(0x80B069, kit_cycles(kW16, kW16, {0xA2, 0x9B}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:B069  LDX #$0000
    kit_txy16<kNoFlags>(cpu);                                            // $80:B06C  TXY

block_B06D:
    KIT_BLOCK(0x80B06D, kit_cycles(kW16, kW16, {0xBF, 0x99, 0x98, 0x18, 0x69, 0xA8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB99658)));  // $80:B06D  LDA $B9:9658,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1B44), cpu->a);                       // $80:B071  STA $1B44,Y
    kit_tya16<kNoFlags>(cpu);                                            // $80:B074  TYA
    kit_clc(cpu);                                                        // $80:B075  CLC
    kit_adc16<kFlagV>(cpu, 0x0005);                                      // $80:B076  ADC #$0005
    kit_tay16<kNoFlags>(cpu);                                            // $80:B079  TAY
    kit_inx16<kNoFlags>(cpu);                                            // $80:B07A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B07B  INX
    kit_cpx16(cpu, 0x008E);                                              // $80:B07C  CPX #$008E
    if (kit_branch(cpu, 0x80B06D, !cpu->flag_z)) goto block_B06D;        // $80:B07F  BNE $B06D

    KIT_BLOCK(0x80B081, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CF9F, 0x80B081);                                 // $80:B081  JSL $81:CF9F

block_B085:
    KIT_BLOCK(0x80B085, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $80:B085  LDA $1DF3
    kit_and16(cpu, 0x0004);                                              // $80:B088  AND #$0004
    if (kit_branch(cpu, 0x80B085, !cpu->flag_z)) goto block_B093;        // $80:B08B  BNE $B093

    KIT_BLOCK(0x80B08D, kit_cycles(kW16, kW16, {0xA9, 0x1C}));
    kit_lda16<kFlagN>(cpu, 0x0004);                                      // $80:B08D  LDA #$0004
    kit_trb16(cpu, kit_abs(cpu, 0x1DF1));                                // $80:B090  TRB $1DF1

block_B093:
    KIT_BLOCK(0x80B093, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B093);                                                   // $80:B093  RTS

block_B094:
    KIT_BLOCK(0x80B094, kit_cycles(kW16, kW16, {0x80}));
    goto block_B0CF;                                                     // $80:B094  BRA $B0CF

block_B096:
    KIT_BLOCK(0x80B096, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $80:B096  LDX #$0002

block_B099:
    KIT_BLOCK(0x80B099, kit_cycles(kW16, kW16, {0xBF, 0x4A, 0x29, 0x85, 0xBF, 0x29, 0x0A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB9A1FC)));  // $80:B099  LDA $B9:A1FC,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:B09D  LSR A
    kit_and16<kNoFlags>(cpu, 0x01EF);                                    // $80:B09E  AND #$01EF
    kit_wr16(cpu, kit_dp_c(cpu, 0x80B099, 0x4C), cpu->a);                // $80:B0A1  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB9A1FC)));  // $80:B0A3  LDA $B9:A1FC,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:B0A7  AND #$7C00
    kit_asl_a16<kFlagN>(cpu);                                            // $80:B0AA  ASL A
    if (kit_branch(cpu, 0x80B099, !cpu->flag_n)) goto block_B0B0;        // $80:B0AB  BPL $B0B0

    KIT_BLOCK(0x80B0AD, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                                    // $80:B0AD  LDA #$7C00

block_B0B0:
    KIT_BLOCK(0x80B0B0, kit_cycles(kW16, kW16, {0x05, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B0B0, 0x4C))); // $80:B0B0  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0000), cpu->a);                    // $80:B0B2  STA $7F:0000,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:B0B6  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B0B7  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x00E0);                             // $80:B0B8  CPX #$00E0
    if (kit_branch(cpu, 0x80B0B0, !cpu->flag_z)) goto block_B099;        // $80:B0BB  BNE $B099

    KIT_BLOCK(0x80B0BD, kit_cycles(kW16, kW16, {0xEE, 0xA0, 0xA2, 0xA9}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E01));                      // $80:B0BD  INC $1E01
    kit_ldy16<kNoFlags>(cpu, 0x1B44);                                    // $80:B0C0  LDY #$1B44
    kit_ldx16<kNoFlags>(cpu, 0x946A);                                    // $80:B0C3  LDX #$946A
    kit_lda16(cpu, 0x0140);                                              // $80:B0C6  LDA #$0140

    KIT_BLOCK(0x80B0C9, kit_cycles(kW16, kW16, {0x54, 0x4C}));
    KIT_MVN(0x80B0C9, 0x80B0C9, 0x80, 0xB9);                             // $80:B0C9  MVN $B9,$80
    goto block_B1B0;                                                     // $80:B0CC  JMP $B1B0

block_B0CF:
    KIT_BLOCK(0x80B0CF, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFD)));       // $80:B0CF  LDA $1DFD
    kit_sec(cpu);                                                        // $80:B0D2  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFF)));                 // $80:B0D3  SBC $1DFF
    if (kit_branch(cpu, 0x80B0CF, !cpu->flag_z)) goto block_B0D9;        // $80:B0D6  BNE $B0D9

    KIT_BLOCK(0x80B0D8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B0D8);                                                   // $80:B0D8  RTS

block_B0D9:
    KIT_BLOCK(0x80B0D9, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B0D9, 0x28))); // $80:B0D9  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0007);                                      // $80:B0DB  AND #$0007
    if (kit_branch(cpu, 0x80B0D9, cpu->flag_z)) goto block_B13F;         // $80:B0DE  BEQ $B13F

    KIT_BLOCK(0x80B0E0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0001);                                              // $80:B0E0  CMP #$0001
    if (kit_branch(cpu, 0x80B0E0, cpu->flag_z)) goto block_B0E8;         // $80:B0E3  BEQ $B0E8

    KIT_BLOCK(0x80B0E5, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B196;                                                     // $80:B0E5  JMP $B196

block_B0E8:
    KIT_BLOCK(0x80B0E8, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFD)));       // $80:B0E8  LDA $1DFD
    kit_sec(cpu);                                                        // $80:B0EB  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFF)));         // $80:B0EC  SBC $1DFF
    if (kit_branch(cpu, 0x80B0E8, !cpu->flag_n)) goto block_B118;        // $80:B0EF  BPL $B118

    KIT_BLOCK(0x80B0F1, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x045C);                                    // $80:B0F1  LDX #$045C

block_B0F4:
    KIT_BLOCK(0x80B0F4, kit_cycles(kW16, kW16, {0xBF, 0x18, 0x7F, 0x9F, 0xBF, 0x18, 0x7F, 0x9F, 0xE8, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $80:B0F4  LDA $7F:0200,X
    kit_clc(cpu);                                                        // $80:B0F8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0AB8)));  // $80:B0F9  ADC $7F:0AB8,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:B0FD  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $80:B101  LDA $7F:0202,X
    kit_clc(cpu);                                                        // $80:B105  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABA)));    // $80:B106  ADC $7F:0ABA,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:B10A  STA $7F:0202,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:B10E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B10F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B110  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B111  INX
    kit_cpx16(cpu, 0x08B8);                                              // $80:B112  CPX #$08B8
    if (kit_branch(cpu, 0x80B0F4, !cpu->flag_z)) goto block_B0F4;        // $80:B115  BNE $B0F4

    KIT_BLOCK(0x80B117, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B117);                                                   // $80:B117  RTS

block_B118:
    KIT_BLOCK(0x80B118, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x045C);                                    // $80:B118  LDX #$045C

block_B11B:
    KIT_BLOCK(0x80B11B, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xFF, 0x9F, 0xBF, 0x38, 0xFF, 0x9F, 0xE8, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $80:B11B  LDA $7F:0200,X
    kit_sec(cpu);                                                        // $80:B11F  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0AB8)));  // $80:B120  SBC $7F:0AB8,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:B124  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $80:B128  LDA $7F:0202,X
    kit_sec(cpu);                                                        // $80:B12C  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABA)));    // $80:B12D  SBC $7F:0ABA,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:B131  STA $7F:0202,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:B135  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B136  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B137  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B138  INX
    kit_cpx16(cpu, 0x08B8);                                              // $80:B139  CPX #$08B8
    if (kit_branch(cpu, 0x80B11B, !cpu->flag_z)) goto block_B11B;        // $80:B13C  BNE $B11B

    KIT_BLOCK(0x80B13E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B13E);                                                   // $80:B13E  RTS

block_B13F:
    KIT_BLOCK(0x80B13F, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFD)));       // $80:B13F  LDA $1DFD
    kit_sec(cpu);                                                        // $80:B142  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DFF)));         // $80:B143  SBC $1DFF
    if (kit_branch(cpu, 0x80B13F, !cpu->flag_n)) goto block_B16F;        // $80:B146  BPL $B16F

    KIT_BLOCK(0x80B148, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:B148  LDX #$0000

block_B14B:
    KIT_BLOCK(0x80B14B, kit_cycles(kW16, kW16, {0xBF, 0x18, 0x7F, 0x9F, 0xBF, 0x18, 0x7F, 0x9F, 0xE8, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $80:B14B  LDA $7F:0200,X
    kit_clc(cpu);                                                        // $80:B14F  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0AB8)));  // $80:B150  ADC $7F:0AB8,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:B154  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $80:B158  LDA $7F:0202,X
    kit_clc(cpu);                                                        // $80:B15C  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABA)));    // $80:B15D  ADC $7F:0ABA,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:B161  STA $7F:0202,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:B165  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B166  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B167  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B168  INX
    kit_cpx16(cpu, 0x045C);                                              // $80:B169  CPX #$045C
    if (kit_branch(cpu, 0x80B14B, !cpu->flag_z)) goto block_B14B;        // $80:B16C  BNE $B14B

    KIT_BLOCK(0x80B16E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B16E);                                                   // $80:B16E  RTS

block_B16F:
    KIT_BLOCK(0x80B16F, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:B16F  LDX #$0000

block_B172:
    KIT_BLOCK(0x80B172, kit_cycles(kW16, kW16, {0xBF, 0x38, 0xFF, 0x9F, 0xBF, 0x38, 0xFF, 0x9F, 0xE8, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0200)));  // $80:B172  LDA $7F:0200,X
    kit_sec(cpu);                                                        // $80:B176  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0AB8)));  // $80:B177  SBC $7F:0AB8,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0200), cpu->a);                    // $80:B17B  STA $7F:0200,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $80:B17F  LDA $7F:0202,X
    kit_sec(cpu);                                                        // $80:B183  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0ABA)));    // $80:B184  SBC $7F:0ABA,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7F0202), cpu->a);                    // $80:B188  STA $7F:0202,X
    kit_inx16<kNoFlags>(cpu);                                            // $80:B18C  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B18D  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B18E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:B18F  INX
    kit_cpx16(cpu, 0x045C);                                              // $80:B190  CPX #$045C
    if (kit_branch(cpu, 0x80B172, !cpu->flag_z)) goto block_B172;        // $80:B193  BNE $B172

    KIT_BLOCK(0x80B195, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B195);                                                   // $80:B195  RTS

block_B196:
    KIT_BLOCK(0x80B196, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B196, 0x28))); // $80:B196  LDA $28
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $80:B198  AND #$0007
    kit_cmp16(cpu, 0x0002);                                              // $80:B19B  CMP #$0002
    if (kit_branch(cpu, 0x80B196, cpu->flag_z)) goto block_B1A6;         // $80:B19E  BEQ $B1A6

    KIT_BLOCK(0x80B1A0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0003);                                              // $80:B1A0  CMP #$0003
    if (kit_branch(cpu, 0x80B1A0, cpu->flag_z)) goto block_B1AB;         // $80:B1A3  BEQ $B1AB

    KIT_BLOCK(0x80B1A5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B1A5);                                                   // $80:B1A5  RTS

block_B1A6:
    KIT_BLOCK(0x80B1A6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CF9F, 0x80B1A6);                                 // $80:B1A6  JSL $81:CF9F

    KIT_BLOCK(0x80B1AA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B1AA);                                                   // $80:B1AA  RTS

block_B1AB:
    KIT_BLOCK(0x80B1AB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81CFDF, 0x80B1AB);                                 // $80:B1AB  JSL $81:CFDF

    KIT_BLOCK(0x80B1AF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B1AF);                                                   // $80:B1AF  RTS

block_B1B0:
    KIT_BLOCK(0x80B1B0, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF3)));       // $80:B1B0  LDA $1DF3
    kit_ora16(cpu, 0x0200);                                              // $80:B1B3  ORA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a);                         // $80:B1B6  STA $1DF3
    KIT_RTS(0x80B1B9);                                                   // $80:B1B9  RTS
}
