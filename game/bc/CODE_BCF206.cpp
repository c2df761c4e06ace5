// World-map path dots: draws one straight path piece from location X towards
// location Y as a row of small dot sprites (tile $60, attributes $2C) into
// OamShadowBuffer from OamWritePointer on. A piece listed in NewPathRecord
// under the pair DP $5A/$56 is revealed one dot per 8 frames once
// FrameCounter / 8 passes the start delay in A; any other piece is drawn in
// full. 2, 4, 8 or 16 dots by the sum of the distances, each step the
// distance shifted right by 1-4; the x distance corrected by one page when
// the page bytes differ; a dot that would cross the left or right screen
// edge ends the piece; y wraps.
//
// Mend: the dots stop at the end of OamShadowBuffer ($0400). Before each
// dot (mend oam_buffer_full_BCF206 at $BC:F2F9, on to the REP #$20 at
// $BC:F325), when the write address in X leaves no room for a 4-byte entry
// below $0400, the loop ends as at a screen edge: OamWritePointer keeps the
// address and nothing is written past the buffer. Identical to the game
// whenever the buffer has room.
//
// Bytes reconstructed from the routine's steps; its 35 block addresses fix
// the instruction lengths.
// free bytes: $BC:F249 $BC:F255 STA $0050 and STA $004C absolute: the block at $BC:F264 needs their
//             third bytes (stated)
// free bytes: $BC:F23C JMP $F329 for the early return, to the RTS's block (stated)
// free bytes: $BC:F2B6 $BC:F2B9 the count 16 and the shift 4 loaded before the first compare (stated)
// free bytes: $BC:F2E1-$F2EA each word loaded, shifted and stored for the block at $BC:F2EE (stated)
// free bytes: $BC:F2EE TYA and CMP $58 for the cap test (stated)
// free bytes: $BC:F279 $BC:F287 the to-location's height kept in $4E and the from-location's in $52
//             for the difference and the origin (stated)
// free bytes: $BC:F22E $BC:F26F $BC:F2D1 $BC:F2D9 $BC:F302 BRA, not JMP (shortest)
// stated at: $BC:F206 block
// stated at: $BC:F212 block
// stated at: $BC:F21D block
// stated at: $BC:F228 block
// stated at: $BC:F22E block
// stated at: $BC:F230 block
// stated at: $BC:F23A block
// stated at: $BC:F23C block
// stated at: $BC:F23F block
// stated at: $BC:F241 block
// stated at: $BC:F264 block
// stated at: $BC:F269 block
// stated at: $BC:F271 block
// stated at: $BC:F277 block
// stated at: $BC:F279 block
// stated at: $BC:F2A5 block
// stated at: $BC:F2A9 block
// stated at: $BC:F2AF block
// stated at: $BC:F2B3 block
// stated at: $BC:F2C1 block
// stated at: $BC:F2C6 block
// stated at: $BC:F2CB block
// stated at: $BC:F2D3 block
// stated at: $BC:F2DB block
// stated at: $BC:F2E1 block
// stated at: $BC:F2EE block
// stated at: $BC:F2F3 block
// stated at: $BC:F2F5 block
// stated at: $BC:F2F9 block
// stated at: $BC:F2FD block
// stated at: $BC:F302 block
// stated at: $BC:F304 block
// stated at: $BC:F309 block
// stated at: $BC:F325 block
// stated at: $BC:F329 block
//
// precision: reconstructed
//
//   $BC:F206  85 5C        STA $5C
//   $BC:F208  A9 FF 00     LDA #$00FF
//   $BC:F20B  85 58        STA $58
//   $BC:F20D  86 52        STX $52
//   $BC:F20F  A2 00 00     LDX #$0000
//   $BC:F212  BF FC FB 7E  LDA $7E:FBFC,X
//   $BC:F216  29 FF 00     AND #$00FF
//   $BC:F219  C5 5A        CMP $5A
//   $BC:F21B  D0 0B        BNE $F228
//   $BC:F21D  BF 00 FC 7E  LDA $7E:FC00,X
//   $BC:F221  29 FF 00     AND #$00FF
//   $BC:F224  C5 56        CMP $56
//   $BC:F226  F0 08        BEQ $F230
//   $BC:F228  E8           INX
//   $BC:F229  E0 04 00     CPX #$0004
//   $BC:F22C  D0 E4        BNE $F212
//   $BC:F22E  80 11        BRA $F241
//   $BC:F230  A5 28        LDA $28
//   $BC:F232  4A           LSR A
//   $BC:F233  4A           LSR A
//   $BC:F234  4A           LSR A
//   $BC:F235  38           SEC
//   $BC:F236  E5 5C        SBC $5C
//   $BC:F238  F0 02        BEQ $F23C
//   $BC:F23A  10 03        BPL $F23F
//   $BC:F23C  4C 29 F3     JMP $F329
//   $BC:F23F  85 58        STA $58
//   $BC:F241  A6 52        LDX $52
//   $BC:F243  BD 4B F5     LDA $F54B,X
//   $BC:F246  29 FF 00     AND #$00FF
//   $BC:F249  8D 50 00     STA $0050
//   $BC:F24C  B9 4B F5     LDA $F54B,Y
//   $BC:F24F  29 FF 00     AND #$00FF
//   $BC:F252  38           SEC
//   $BC:F253  E5 50        SBC $50
//   $BC:F255  8D 4C 00     STA $004C
//   $BC:F258  BD 4B F4     LDA $F44B,X
//   $BC:F25B  38           SEC
//   $BC:F25C  F9 4B F4     SBC $F44B,Y
//   $BC:F25F  29 FF 00     AND #$00FF
//   $BC:F262  F0 15        BEQ $F279
//   $BC:F264  C9 80 00     CMP #$0080
//   $BC:F267  90 08        BCC $F271
//   $BC:F269  A5 4C        LDA $4C
//   $BC:F26B  18           CLC
//   $BC:F26C  69 00 01     ADC #$0100
//   $BC:F26F  80 06        BRA $F277
//   $BC:F271  A5 4C        LDA $4C
//   $BC:F273  38           SEC
//   $BC:F274  E9 00 01     SBC #$0100
//   $BC:F277  85 4C        STA $4C
//   $BC:F279  B9 4B F6     LDA $F64B,Y
//   $BC:F27C  29 FF 00     AND #$00FF
//   $BC:F27F  85 4E        STA $4E
//   $BC:F281  BD 4B F6     LDA $F64B,X
//   $BC:F284  29 FF 00     AND #$00FF
//   $BC:F287  85 52        STA $52
//   $BC:F289  38           SEC
//   $BC:F28A  E5 4E        SBC $4E
//   $BC:F28C  85 4E        STA $4E
//   $BC:F28E  A5 52        LDA $52
//   $BC:F290  49 FF 00     EOR #$00FF
//   $BC:F293  38           SEC
//   $BC:F294  E9 0C 00     SBC #$000C
//   $BC:F297  85 52        STA $52
//   $BC:F299  A5 50        LDA $50
//   $BC:F29B  38           SEC
//   $BC:F29C  E9 04 00     SBC #$0004
//   $BC:F29F  85 50        STA $50
//   $BC:F2A1  A5 4C        LDA $4C
//   $BC:F2A3  10 04        BPL $F2A9
//   $BC:F2A5  49 FF FF     EOR #$FFFF
//   $BC:F2A8  1A           INC A
//   $BC:F2A9  85 54        STA $54
//   $BC:F2AB  A5 4E        LDA $4E
//   $BC:F2AD  10 04        BPL $F2B3
//   $BC:F2AF  49 FF FF     EOR #$FFFF
//   $BC:F2B2  1A           INC A
//   $BC:F2B3  18           CLC
//   $BC:F2B4  65 54        ADC $54
//   $BC:F2B6  A0 10 00     LDY #$0010
//   $BC:F2B9  A2 04 00     LDX #$0004
//   $BC:F2BC  C9 A0 00     CMP #$00A0
//   $BC:F2BF  B0 20        BCS $F2E1
//   $BC:F2C1  C9 58 00     CMP #$0058
//   $BC:F2C4  B0 15        BCS $F2DB
//   $BC:F2C6  C9 20 00     CMP #$0020
//   $BC:F2C9  B0 08        BCS $F2D3
//   $BC:F2CB  A0 02 00     LDY #$0002
//   $BC:F2CE  A2 01 00     LDX #$0001
//   $BC:F2D1  80 0E        BRA $F2E1
//   $BC:F2D3  A0 04 00     LDY #$0004
//   $BC:F2D6  A2 02 00     LDX #$0002
//   $BC:F2D9  80 06        BRA $F2E1
//   $BC:F2DB  A0 08 00     LDY #$0008
//   $BC:F2DE  A2 03 00     LDX #$0003
//   $BC:F2E1  A5 4C        LDA $4C
//   $BC:F2E3  4A           LSR A
//   $BC:F2E4  85 4C        STA $4C
//   $BC:F2E6  A5 4E        LDA $4E
//   $BC:F2E8  4A           LSR A
//   $BC:F2E9  85 4E        STA $4E
//   $BC:F2EB  CA           DEX
//   $BC:F2EC  D0 F3        BNE $F2E1
//   $BC:F2EE  98           TYA
//   $BC:F2EF  C5 58        CMP $58
//   $BC:F2F1  90 02        BCC $F2F5
//   $BC:F2F3  A4 58        LDY $58
//   $BC:F2F5  A6 8E        LDX $8E
//   $BC:F2F7  E2 20        SEP #$20
//   $BC:F2F9  A5 4C        LDA $4C  // mend oam_buffer_full_BCF206 $F325
//   $BC:F2FB  30 07        BMI $F304
//   $BC:F2FD  18           CLC
//   $BC:F2FE  65 50        ADC $50
//   $BC:F300  B0 23        BCS $F325
//   $BC:F302  80 05        BRA $F309
//   $BC:F304  18           CLC
//   $BC:F305  65 50        ADC $50
//   $BC:F307  90 1C        BCC $F325
//   $BC:F309  85 50        STA $50
//   $BC:F30B  95 00        STA $00,X
//   $BC:F30D  A5 52        LDA $52
//   $BC:F30F  18           CLC
//   $BC:F310  65 4E        ADC $4E
//   $BC:F312  85 52        STA $52
//   $BC:F314  95 01        STA $01,X
//   $BC:F316  A9 60        LDA #$60
//   $BC:F318  95 02        STA $02,X
//   $BC:F31A  A9 2C        LDA #$2C
//   $BC:F31C  95 03        STA $03,X
//   $BC:F31E  E8           INX
//   $BC:F31F  E8           INX
//   $BC:F320  E8           INX
//   $BC:F321  E8           INX
//   $BC:F322  88           DEY
//   $BC:F323  D0 D4        BNE $F2F9
//   $BC:F325  C2 20        REP #$20
//   $BC:F327  86 8E        STX $8E
//   $BC:F329  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// The dot loop's write address leaves no room for one more 4-byte entry below $0400.
GAME_MEND(oam_buffer_full_BCF206) { return cpu->x > 0x03FC; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCF206_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCF206_M0X0", 0xBCF206);

    KIT_BLOCK(0xBCF206, kit_cycles(kW16, kW16, {0x85, 0xA9, 0x85, 0x86, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF206, 0x5C), cpu->a);                // $BC:F206  STA $5C
    kit_lda16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F208  LDA #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF206, 0x58), cpu->a);                // $BC:F20B  STA $58
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF206, 0x52), cpu->x);                // $BC:F20D  STX $52
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $BC:F20F  LDX #$0000

block_F212:
    KIT_BLOCK(0xBCF212, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC5, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFBFC)));  // $BC:F212  LDA $7E:FBFC,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F216  AND #$00FF
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF212, 0x5A))); // $BC:F219  CMP $5A
    if (kit_branch(cpu, 0xBCF212, !cpu->flag_z)) goto block_F228;        // $BC:F21B  BNE $F228

    KIT_BLOCK(0xBCF21D, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFC00)));  // $BC:F21D  LDA $7E:FC00,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F221  AND #$00FF
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF21D, 0x56))); // $BC:F224  CMP $56
    if (kit_branch(cpu, 0xBCF21D, cpu->flag_z)) goto block_F230;         // $BC:F226  BEQ $F230

block_F228:
    KIT_BLOCK(0xBCF228, kit_cycles(kW16, kW16, {0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F228  INX
    kit_cpx16(cpu, 0x0004);                                              // $BC:F229  CPX #$0004
    if (kit_branch(cpu, 0xBCF228, !cpu->flag_z)) goto block_F212;        // $BC:F22C  BNE $F212

    KIT_BLOCK(0xBCF22E, kit_cycles(kW16, kW16, {0x80}));
    goto block_F241;                                                     // $BC:F22E  BRA $F241

block_F230:
    KIT_BLOCK(0xBCF230, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x4A, 0x38, 0xE5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF230, 0x28))); // $BC:F230  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BC:F232  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BC:F233  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BC:F234  LSR A
    kit_sec(cpu);                                                        // $BC:F235  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF230, 0x5C)));        // $BC:F236  SBC $5C
    if (kit_branch(cpu, 0xBCF230, cpu->flag_z)) goto block_F23C;         // $BC:F238  BEQ $F23C

    KIT_BLOCK(0xBCF23A, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBCF23A, !cpu->flag_n)) goto block_F23F;        // $BC:F23A  BPL $F23F

block_F23C:
    KIT_BLOCK(0xBCF23C, kit_cycles(kW16, kW16, {0x4C}));
    goto block_F329;                                                     // $BC:F23C  JMP $F329

block_F23F:
    KIT_BLOCK(0xBCF23F, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF23F, 0x58), cpu->a);                // $BC:F23F  STA $58

block_F241:
    KIT_BLOCK(0xBCF241, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x8D, 0xB9, 0x29, 0x38, 0xE5, 0x8D, 0xBD, 0x38, 0xF9, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF241, 0x52))); // $BC:F241  LDX $52
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCF241, 0xF54B))); // $BC:F243  LDA $F54B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F246  AND #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x0050), cpu->a);                         // $BC:F249  STA $0050
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCF241, 0xF54B))); // $BC:F24C  LDA $F54B,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F24F  AND #$00FF
    kit_sec(cpu);                                                        // $BC:F252  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF241, 0x50))); // $BC:F253  SBC $50
    kit_wr16(cpu, kit_abs(cpu, 0x004C), cpu->a);                         // $BC:F255  STA $004C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCF241, 0xF44B))); // $BC:F258  LDA $F44B,X
    kit_sec(cpu);                                                        // $BC:F25B  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCF241, 0xF44B))); // $BC:F25C  SBC $F44B,Y
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $BC:F25F  AND #$00FF
    if (kit_branch(cpu, 0xBCF241, cpu->flag_z)) goto block_F279;         // $BC:F262  BEQ $F279

    KIT_BLOCK(0xBCF264, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0080);                                      // $BC:F264  CMP #$0080
    if (kit_branch(cpu, 0xBCF264, !cpu->flag_c)) goto block_F271;        // $BC:F267  BCC $F271

    KIT_BLOCK(0xBCF269, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF269, 0x4C))); // $BC:F269  LDA $4C
    kit_clc(cpu);                                                        // $BC:F26B  CLC
    kit_adc16(cpu, 0x0100);                                              // $BC:F26C  ADC #$0100
    goto block_F277;                                                     // $BC:F26F  BRA $F277

block_F271:
    KIT_BLOCK(0xBCF271, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF271, 0x4C))); // $BC:F271  LDA $4C
    kit_sec(cpu);                                                        // $BC:F273  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0100);                                    // $BC:F274  SBC #$0100

block_F277:
    KIT_BLOCK(0xBCF277, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF277, 0x4C), cpu->a);                // $BC:F277  STA $4C

block_F279:
    KIT_BLOCK(0xBCF279, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x85, 0xBD, 0x29, 0x85, 0x38, 0xE5, 0x85, 0xA5, 0x49, 0x38, 0xE9, 0x85, 0xA5, 0x38, 0xE9, 0x85, 0xA5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCF279, 0xF64B))); // $BC:F279  LDA $F64B,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F27C  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF279, 0x4E), cpu->a);                // $BC:F27F  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCF279, 0xF64B))); // $BC:F281  LDA $F64B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F284  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF279, 0x52), cpu->a);                // $BC:F287  STA $52
    kit_sec(cpu);                                                        // $BC:F289  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF279, 0x4E))); // $BC:F28A  SBC $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF279, 0x4E), cpu->a);                // $BC:F28C  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF279, 0x52))); // $BC:F28E  LDA $52
    kit_eor16<kNoFlags>(cpu, 0x00FF);                                    // $BC:F290  EOR #$00FF
    kit_sec(cpu);                                                        // $BC:F293  SEC
    kit_sbc16<kNoFlags>(cpu, 0x000C);                                    // $BC:F294  SBC #$000C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF279, 0x52), cpu->a);                // $BC:F297  STA $52
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF279, 0x50))); // $BC:F299  LDA $50
    kit_sec(cpu);                                                        // $BC:F29B  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0004);                                    // $BC:F29C  SBC #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF279, 0x50), cpu->a);                // $BC:F29F  STA $50
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF279, 0x4C))); // $BC:F2A1  LDA $4C
    if (kit_branch(cpu, 0xBCF279, !cpu->flag_n)) goto block_F2A9;        // $BC:F2A3  BPL $F2A9

    KIT_BLOCK(0xBCF2A5, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BC:F2A5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:F2A8  INC A

block_F2A9:
    KIT_BLOCK(0xBCF2A9, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF2A9, 0x54), cpu->a);                // $BC:F2A9  STA $54
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF2A9, 0x4E))); // $BC:F2AB  LDA $4E
    if (kit_branch(cpu, 0xBCF2A9, !cpu->flag_n)) goto block_F2B3;        // $BC:F2AD  BPL $F2B3

    KIT_BLOCK(0xBCF2AF, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BC:F2AF  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:F2B2  INC A

block_F2B3:
    KIT_BLOCK(0xBCF2B3, kit_cycles(kW16, kW16, {0x18, 0x65, 0xA0, 0xA2, 0xC9, 0xB0}));
    kit_clc(cpu);                                                        // $BC:F2B3  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF2B3, 0x54))); // $BC:F2B4  ADC $54
    kit_ldy16<kNoFlags>(cpu, 0x0010);                                    // $BC:F2B6  LDY #$0010
    kit_ldx16<kNoFlags>(cpu, 0x0004);                                    // $BC:F2B9  LDX #$0004
    kit_cmp16<kFlagC>(cpu, 0x00A0);                                      // $BC:F2BC  CMP #$00A0
    if (kit_branch(cpu, 0xBCF2B3, cpu->flag_c)) goto block_F2E1;         // $BC:F2BF  BCS $F2E1

    KIT_BLOCK(0xBCF2C1, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0058);                                      // $BC:F2C1  CMP #$0058
    if (kit_branch(cpu, 0xBCF2C1, cpu->flag_c)) goto block_F2DB;         // $BC:F2C4  BCS $F2DB

    KIT_BLOCK(0xBCF2C6, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0020);                                      // $BC:F2C6  CMP #$0020
    if (kit_branch(cpu, 0xBCF2C6, cpu->flag_c)) goto block_F2D3;         // $BC:F2C9  BCS $F2D3

    KIT_BLOCK(0xBCF2CB, kit_cycles(kW16, kW16, {0xA0, 0xA2, 0x80}));
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BC:F2CB  LDY #$0002
    kit_ldx16(cpu, 0x0001);                                              // $BC:F2CE  LDX #$0001
    goto block_F2E1;                                                     // $BC:F2D1  BRA $F2E1

block_F2D3:
    KIT_BLOCK(0xBCF2D3, kit_cycles(kW16, kW16, {0xA0, 0xA2, 0x80}));
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BC:F2D3  LDY #$0004
    kit_ldx16(cpu, 0x0002);                                              // $BC:F2D6  LDX #$0002
    goto block_F2E1;                                                     // $BC:F2D9  BRA $F2E1

block_F2DB:
    KIT_BLOCK(0xBCF2DB, kit_cycles(kW16, kW16, {0xA0, 0xA2}));
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                    // $BC:F2DB  LDY #$0008
    kit_ldx16<kNoFlags>(cpu, 0x0003);                                    // $BC:F2DE  LDX #$0003

block_F2E1:
    KIT_BLOCK(0xBCF2E1, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x85, 0xA5, 0x4A, 0x85, 0xCA, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF2E1, 0x4C))); // $BC:F2E1  LDA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BC:F2E3  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF2E1, 0x4C), cpu->a);                // $BC:F2E4  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF2E1, 0x4E))); // $BC:F2E6  LDA $4E
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BC:F2E8  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF2E1, 0x4E), cpu->a);                // $BC:F2E9  STA $4E
    kit_dex16<kFlagZ>(cpu);                                              // $BC:F2EB  DEX
    if (kit_branch(cpu, 0xBCF2E1, !cpu->flag_z)) goto block_F2E1;        // $BC:F2EC  BNE $F2E1

    KIT_BLOCK(0xBCF2EE, kit_cycles(kW16, kW16, {0x98, 0xC5, 0x90}));
    kit_tya16<kNoFlags>(cpu);                                            // $BC:F2EE  TYA
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF2EE, 0x58))); // $BC:F2EF  CMP $58
    if (kit_branch(cpu, 0xBCF2EE, !cpu->flag_c)) goto block_F2F5;        // $BC:F2F1  BCC $F2F5

    KIT_BLOCK(0xBCF2F3, kit_cycles(kW16, kW16, {0xA4}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF2F3, 0x58))); // $BC:F2F3  LDY $58

block_F2F5:
    KIT_BLOCK(0xBCF2F5, kit_cycles(kW16, kW16, {0xA6, 0xE2}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCF2F5, 0x8E)));        // $BC:F2F5  LDX $8E
    kit_sep(cpu, 0x20);                                                  // $BC:F2F7  SEP #$20

block_F2F9:
    if (mend::oam_buffer_full_BCF206(cpu)) goto block_F325;              // mend oam_buffer_full_BCF206
    KIT_BLOCK(0xBCF2F9, kit_cycles(kW8, kW16, {0xA5, 0x30}));
    kit_lda8<kFlagN>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBCF2F9, 0x4C)));  // $BC:F2F9  LDA $4C
    if (kit_branch(cpu, 0xBCF2F9, cpu->flag_n)) goto block_F304;         // $BC:F2FB  BMI $F304

    KIT_BLOCK(0xBCF2FD, kit_cycles(kW8, kW16, {0x18, 0x65, 0xB0}));
    kit_clc(cpu);                                                        // $BC:F2FD  CLC
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBCF2FD, 0x50)));          // $BC:F2FE  ADC $50
    if (kit_branch(cpu, 0xBCF2FD, cpu->flag_c)) goto block_F325;         // $BC:F300  BCS $F325

    KIT_BLOCK(0xBCF302, kit_cycles(kW8, kW16, {0x80}));
    goto block_F309;                                                     // $BC:F302  BRA $F309

block_F304:
    KIT_BLOCK(0xBCF304, kit_cycles(kW8, kW16, {0x18, 0x65, 0x90}));
    kit_clc(cpu);                                                        // $BC:F304  CLC
    kit_adc8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBCF304, 0x50)));          // $BC:F305  ADC $50
    if (kit_branch(cpu, 0xBCF304, !cpu->flag_c)) goto block_F325;        // $BC:F307  BCC $F325

block_F309:
    KIT_BLOCK(0xBCF309, kit_cycles(kW8, kW16, {0x85, 0x95, 0xA5, 0x18, 0x65, 0x85, 0x95, 0xA9, 0x95, 0xA9, 0x95, 0xE8, 0xE8, 0xE8, 0xE8, 0x88, 0xD0}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xBCF309, 0x50), cpu->a);                 // $BC:F309  STA $50
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBCF309, 0x00), cpu->a);               // $BC:F30B  STA $00,X
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBCF309, 0x52))); // $BC:F30D  LDA $52
    kit_clc(cpu);                                                        // $BC:F30F  CLC
    kit_adc8<kFlagV | kFlagC>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBCF309, 0x4E))); // $BC:F310  ADC $4E
    kit_wr8(cpu, kit_dp_c(cpu, 0xBCF309, 0x52), cpu->a);                 // $BC:F312  STA $52
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBCF309, 0x01), cpu->a);               // $BC:F314  STA $01,X
    kit_lda8<kNoFlags>(cpu, 0x60);                                       // $BC:F316  LDA #$60
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBCF309, 0x02), cpu->a);               // $BC:F318  STA $02,X
    kit_lda8<kNoFlags>(cpu, 0x2C);                                       // $BC:F31A  LDA #$2C
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xBCF309, 0x03), cpu->a);               // $BC:F31C  STA $03,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F31E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F31F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F320  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:F321  INX
    kit_dey16(cpu);                                                      // $BC:F322  DEY
    if (kit_branch(cpu, 0xBCF309, !cpu->flag_z)) goto block_F2F9;        // $BC:F323  BNE $F2F9

block_F325:
    KIT_BLOCK(0xBCF325, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x86}));
    kit_rep(cpu, 0x20);                                                  // $BC:F325  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCF325, 0x8E), cpu->x);                // $BC:F327  STX $8E

block_F329:
    KIT_BLOCK(0xBCF329, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCF329);                                                   // $BC:F329  RTS
}
