// Block sender: sends UploadByteCount bytes, from ScratchPointer + 4 on, to
// consecutive sound-CPU addresses, one data-byte message per byte (port 1 the
// byte, ports 2 and 3 its address, then port 0 the new stamp). Each byte
// first waits for the echo of the message before it. The accumulator holds
// the destination with its two bytes swapped. The header skip adds 4 to the
// address word of ScratchPointer and never carries into its bank. A count of
// 0 sends 65,536 bytes. One body for both accumulator widths.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $8A:B505 $8A:B509 $4C direct page, not absolute $004C (shortest)
// free bytes: $8A:B50D $4D direct page, not absolute $004D (shortest)
// free bytes: $8A:B515 $8A:B521 $8A:B527 $00 direct page, not absolute $0000 (shortest)
// free bytes: $8A:B52E $4F direct page, not absolute $004F (shortest)
// stated at: $8A:B50D block
// stated at: $8A:B50F block
// stated at: $8A:B512 block
// stated at: $8A:B519 block
// stated at: $8A:B532 block
//
// precision: reconstructed
//
//   $8A:B4FF  08           PHP
//   $8A:B500  E2 20        SEP #$20
//   $8A:B502  EB           XBA
//   $8A:B503  AA           TAX
//   $8A:B504  18           CLC
//   $8A:B505  A5 4C        LDA $4C
//   $8A:B507  69 04        ADC #$04
//   $8A:B509  85 4C        STA $4C
//   $8A:B50B  90 02        BCC $B50F
//   $8A:B50D  E6 4D        INC $4D
//   $8A:B50F  A0 00 00     LDY #$0000
//   $8A:B512  AD 40 21     LDA $2140
//   $8A:B515  C5 00        CMP $00
//   $8A:B517  D0 F9        BNE $B512
//   $8A:B519  B7 4C        LDA [$4C],Y
//   $8A:B51B  8D 41 21     STA $2141
//   $8A:B51E  8E 42 21     STX $2142
//   $8A:B521  A5 00        LDA $00
//   $8A:B523  49 80        EOR #$80
//   $8A:B525  09 01        ORA #$01
//   $8A:B527  85 00        STA $00
//   $8A:B529  8D 40 21     STA $2140
//   $8A:B52C  E8           INX
//   $8A:B52D  C8           INY
//   $8A:B52E  C4 4F        CPY $4F
//   $8A:B530  D0 E0        BNE $B512
//   $8A:B532  28           PLP
//   $8A:B533  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB4FF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB4FF_M0X0", 0x8AB4FF);

    KIT_BLOCK(0x8AB4FF, kit_cycles(kW16, kW16, {0x08, 0xE2}) + kit_cycles(kW8, kW16, {0xEB, 0xAA, 0x18, 0xA5, 0x69, 0x85, 0x90}));
    kit_php(cpu);                                                        // $8A:B4FF  PHP
    kit_sep(cpu, 0x20);                                                  // $8A:B500  SEP #$20
    kit_xba<kNoFlags>(cpu);                                              // $8A:B502  XBA
    kit_tax16<kNoFlags>(cpu);                                            // $8A:B503  TAX
    kit_clc(cpu);                                                        // $8A:B504  CLC
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB4FF, 0x4C))); // $8A:B505  LDA $4C
    kit_adc8<kFlagV | kFlagC>(cpu, 0x04);                                // $8A:B507  ADC #$04
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB4FF, 0x4C), cpu->a);                 // $8A:B509  STA $4C
    if (kit_branch(cpu, 0x8AB4FF, !cpu->flag_c)) goto block_B50F;        // $8A:B50B  BCC $B50F

    KIT_BLOCK(0x8AB50D, kit_cycles(kW8, kW16, {0xE6}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0x8AB50D, 0x4D));              // $8A:B50D  INC $4D

block_B50F:
    KIT_BLOCK(0x8AB50F, kit_cycles(kW8, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $8A:B50F  LDY #$0000

block_B512:
    KIT_BLOCK(0x8AB512, kit_cycles(kW8, kW16, {0xAD, 0xC5, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));         // $8A:B512  LDA $2140
    kit_cmp8<kFlagZ>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB512, 0x00)));  // $8A:B515  CMP $00
    if (kit_branch(cpu, 0x8AB512, !cpu->flag_z)) goto block_B512;        // $8A:B517  BNE $B512

    KIT_BLOCK(0x8AB519, kit_cycles(kW8, kW16, {0xB7, 0x8D, 0x8E, 0xA5, 0x49, 0x09, 0x85, 0x8D, 0xE8, 0xC8, 0xC4, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB519, 0x4C))); // $8A:B519  LDA [$4C],Y
    kit_wr8(cpu, kit_abs(cpu, 0x2141), cpu->a);                          // $8A:B51B  STA $2141
    kit_wr16(cpu, kit_abs(cpu, 0x2142), cpu->x);                         // $8A:B51E  STX $2142
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB519, 0x00))); // $8A:B521  LDA $00
    kit_eor8<kNoFlags>(cpu, 0x80);                                       // $8A:B523  EOR #$80
    kit_ora8<kNoFlags>(cpu, 0x01);                                       // $8A:B525  ORA #$01
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB519, 0x00), cpu->a);                 // $8A:B527  STA $00
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->a);                          // $8A:B529  STA $2140
    kit_inx16<kNoFlags>(cpu);                                            // $8A:B52C  INX
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B52D  INY
    kit_cpy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB519, 0x4F)));        // $8A:B52E  CPY $4F
    if (kit_branch(cpu, 0x8AB519, !cpu->flag_z)) goto block_B512;        // $8A:B530  BNE $B512

    KIT_BLOCK(0x8AB532, kit_cycles(kW8, kW16, {0x28}) + kit_cycles(kW16, kW16, {0x60}));
    kit_plp(cpu);                                                        // $8A:B532  PLP
    KIT_RTS(0x8AB533);                                                   // $8A:B533  RTS
}

int CODE_8AB4FF_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB4FF_M1X0", 0x8AB4FF);

    KIT_BLOCK(0x8AB4FF, kit_cycles(kW8, kW16, {0x08, 0xE2, 0xEB, 0xAA, 0x18, 0xA5, 0x69, 0x85, 0x90}));
    kit_php(cpu);                                                        // $8A:B4FF  PHP
    kit_sep(cpu, 0x20);                                                  // $8A:B500  SEP #$20
    kit_xba<kNoFlags>(cpu);                                              // $8A:B502  XBA
    kit_tax16<kNoFlags>(cpu);                                            // $8A:B503  TAX
    kit_clc(cpu);                                                        // $8A:B504  CLC
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB4FF, 0x4C))); // $8A:B505  LDA $4C
    kit_adc8<kFlagV | kFlagC>(cpu, 0x04);                                // $8A:B507  ADC #$04
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB4FF, 0x4C), cpu->a);                 // $8A:B509  STA $4C
    if (kit_branch(cpu, 0x8AB4FF, !cpu->flag_c)) goto block_B50F;        // $8A:B50B  BCC $B50F

    KIT_BLOCK(0x8AB50D, kit_cycles(kW8, kW16, {0xE6}));
    kit_inc8<kNoFlags>(cpu, kit_dp_c(cpu, 0x8AB50D, 0x4D));              // $8A:B50D  INC $4D

block_B50F:
    KIT_BLOCK(0x8AB50F, kit_cycles(kW8, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $8A:B50F  LDY #$0000

block_B512:
    KIT_BLOCK(0x8AB512, kit_cycles(kW8, kW16, {0xAD, 0xC5, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2140)));         // $8A:B512  LDA $2140
    kit_cmp8<kFlagZ>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB512, 0x00)));  // $8A:B515  CMP $00
    if (kit_branch(cpu, 0x8AB512, !cpu->flag_z)) goto block_B512;        // $8A:B517  BNE $B512

    KIT_BLOCK(0x8AB519, kit_cycles(kW8, kW16, {0xB7, 0x8D, 0x8E, 0xA5, 0x49, 0x09, 0x85, 0x8D, 0xE8, 0xC8, 0xC4, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_ind_long_y_c(cpu, 0x8AB519, 0x4C))); // $8A:B519  LDA [$4C],Y
    kit_wr8(cpu, kit_abs(cpu, 0x2141), cpu->a);                          // $8A:B51B  STA $2141
    kit_wr16(cpu, kit_abs(cpu, 0x2142), cpu->x);                         // $8A:B51E  STX $2142
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0x8AB519, 0x00))); // $8A:B521  LDA $00
    kit_eor8<kNoFlags>(cpu, 0x80);                                       // $8A:B523  EOR #$80
    kit_ora8<kNoFlags>(cpu, 0x01);                                       // $8A:B525  ORA #$01
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB519, 0x00), cpu->a);                 // $8A:B527  STA $00
    kit_wr8(cpu, kit_abs(cpu, 0x2140), cpu->a);                          // $8A:B529  STA $2140
    kit_inx16<kNoFlags>(cpu);                                            // $8A:B52C  INX
    kit_iny16<kNoFlags>(cpu);                                            // $8A:B52D  INY
    kit_cpy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB519, 0x4F)));        // $8A:B52E  CPY $4F
    if (kit_branch(cpu, 0x8AB519, !cpu->flag_z)) goto block_B512;        // $8A:B530  BNE $B512

    KIT_BLOCK(0x8AB532, kit_cycles(kW8, kW16, {0x28, 0x60}));
    kit_plp(cpu);                                                        // $8A:B532  PLP
    KIT_RTS(0x8AB533);                                                   // $8A:B533  RTS
}
