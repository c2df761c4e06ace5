// Draws the current frame of one sprite slot (Y = slot offset) at an origin
// given in registers: origin x = X / 16 - $100 into $90, origin y = A / 16 -
// $100 into $92. The attribute word goes to $4C/$4E; a slot without a frame
// draws nothing. With the upload queue at its limit (dp $3C), frames from
// $008D up are drawn as the frame the slot's VRAM block holds. The frame is
// drawn through CODE_BBA845; then, while the queue has room and the frame
// word differs from the loaded frame, its tile graphics (one or two chunks)
// are queued in SpriteGfxDmaQueue for the slot's VRAM block with an end
// mark after them. A drawer that runs out of OAM room leaves through
// CODE_BBAA37, whose RTL comes back here after the call with the queue
// emptied and the data bank $80.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A772-$A844 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A772  8B           PHB
//   $BB:A773  4B           PHK
//   $BB:A774  AB           PLB
//   $BB:A775  4A           LSR A
//   $BB:A776  4A           LSR A
//   $BB:A777  4A           LSR A
//   $BB:A778  4A           LSR A
//   $BB:A779  38           SEC
//   $BB:A77A  E9 00 01     SBC #$0100
//   $BB:A77D  85 92        STA $92
//   $BB:A77F  8A           TXA
//   $BB:A780  4A           LSR A
//   $BB:A781  4A           LSR A
//   $BB:A782  4A           LSR A
//   $BB:A783  4A           LSR A
//   $BB:A784  38           SEC
//   $BB:A785  E9 00 01     SBC #$0100
//   $BB:A788  85 90        STA $90
//   $BB:A78A  B9 69 0C     LDA $0C69,Y
//   $BB:A78D  85 4C        STA $4C
//   $BB:A78F  85 4E        STA $4E
//   $BB:A791  BE 11 0D     LDX $0D11,Y
//   $BB:A794  D0 02        BNE $A798
//   $BB:A796  AB           PLB
//   $BB:A797  6B           RTL
//   $BB:A798  AD 0D 17     LDA $170D
//   $BB:A79B  C5 3C        CMP $3C
//   $BB:A79D  90 08        BCC $A7A7
//   $BB:A79F  E0 8D 00     CPX #$008D
//   $BB:A7A2  90 03        BCC $A7A7
//   $BB:A7A4  BE E5 0A     LDX $0AE5,Y
//   $BB:A7A7  8A           TXA
//   $BB:A7A8  99 DD 0C     STA $0CDD,Y
//   $BB:A7AB  F0 E9        BEQ $A796
//   $BB:A7AD  BF 9C CC BB  LDA $BB:CC9C,X
//   $BB:A7B1  85 5A        STA $5A
//   $BB:A7B3  1A           INC A
//   $BB:A7B4  85 5E        STA $5E
//   $BB:A7B6  BF 9E CC BB  LDA $BB:CC9E,X
//   $BB:A7BA  85 5C        STA $5C
//   $BB:A7BC  85 60        STA $60
//   $BB:A7BE  5A           PHY
//   $BB:A7BF  22 45 A8 BB  JSL $BB:A845
//   $BB:A7C3  FA           PLX
//   $BB:A7C4  AD 0D 17     LDA $170D
//   $BB:A7C7  C5 3C        CMP $3C
//   $BB:A7C9  B0 CB        BCS $A796
//   $BB:A7CB  BD 11 0D     LDA $0D11,X
//   $BB:A7CE  DD E5 0A     CMP $0AE5,X
//   $BB:A7D1  F0 C3        BEQ $A796
//   $BB:A7D3  9D E5 0A     STA $0AE5,X
//   $BB:A7D6  AE 0D 17     LDX $170D
//   $BB:A7D9  98           TYA
//   $BB:A7DA  18           CLC
//   $BB:A7DB  65 5A        ADC $5A
//   $BB:A7DD  9D 13 17     STA $1713,X
//   $BB:A7E0  A5 55        LDA $55
//   $BB:A7E2  29 FF 00     AND #$00FF
//   $BB:A7E5  0A           ASL A
//   $BB:A7E6  0A           ASL A
//   $BB:A7E7  0A           ASL A
//   $BB:A7E8  0A           ASL A
//   $BB:A7E9  0A           ASL A
//   $BB:A7EA  9D 0F 17     STA $170F,X
//   $BB:A7ED  7D 13 17     ADC $1713,X
//   $BB:A7F0  A8           TAY
//   $BB:A7F1  A5 4C        LDA $4C
//   $BB:A7F3  29 FF 01     AND #$01FF
//   $BB:A7F6  0A           ASL A
//   $BB:A7F7  0A           ASL A
//   $BB:A7F8  0A           ASL A
//   $BB:A7F9  0A           ASL A
//   $BB:A7FA  9D 11 17     STA $1711,X
//   $BB:A7FD  A5 5C        LDA $5C
//   $BB:A7FF  09 00 FF     ORA #$FF00
//   $BB:A802  9D 15 17     STA $1715,X
//   $BB:A805  A5 57        LDA $57
//   $BB:A807  29 0F 00     AND #$000F
//   $BB:A80A  D0 0C        BNE $A818
//   $BB:A80C  8A           TXA
//   $BB:A80D  69 08 00     ADC #$0008
//   $BB:A810  8D 0D 17     STA $170D
//   $BB:A813  9E 1D 17     STZ $171D,X
//   $BB:A816  AB           PLB
//   $BB:A817  6B           RTL
//   $BB:A818  0A           ASL A
//   $BB:A819  0A           ASL A
//   $BB:A81A  0A           ASL A
//   $BB:A81B  0A           ASL A
//   $BB:A81C  0A           ASL A
//   $BB:A81D  9D 17 17     STA $1717,X
//   $BB:A820  8A           TXA
//   $BB:A821  69 10 00     ADC #$0010
//   $BB:A824  8D 0D 17     STA $170D
//   $BB:A827  9E 25 17     STZ $1725,X
//   $BB:A82A  A5 56        LDA $56
//   $BB:A82C  29 FF 00     AND #$00FF
//   $BB:A82F  0A           ASL A
//   $BB:A830  0A           ASL A
//   $BB:A831  0A           ASL A
//   $BB:A832  0A           ASL A
//   $BB:A833  7D 11 17     ADC $1711,X
//   $BB:A836  9D 19 17     STA $1719,X
//   $BB:A839  98           TYA
//   $BB:A83A  9D 1B 17     STA $171B,X
//   $BB:A83D  BD 15 17     LDA $1715,X
//   $BB:A840  9D 1D 17     STA $171D,X
//   $BB:A843  AB           PLB
//   $BB:A844  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA772_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA772_M0X0", 0xBBA772);

    KIT_BLOCK(0xBBA772, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x4A, 0x4A, 0x4A, 0x4A, 0x38, 0xE9, 0x85, 0x8A, 0x4A, 0x4A, 0x4A, 0x4A, 0x38, 0xE9, 0x85, 0xB9, 0x85, 0x85, 0xBE, 0xD0}));
    kit_phb(cpu);                                                        // $BB:A772  PHB
    kit_phk(cpu);                                                        // $BB:A773  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BB:A774  PLB
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A775  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A776  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A777  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A778  LSR A
    kit_sec(cpu);                                                        // $BB:A779  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0100);                                    // $BB:A77A  SBC #$0100
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA772, 0x92), cpu->a);                // $BB:A77D  STA $92
    kit_txa16<kNoFlags>(cpu);                                            // $BB:A77F  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A780  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A781  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A782  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BB:A783  LSR A
    kit_sec(cpu);                                                        // $BB:A784  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0100);                             // $BB:A785  SBC #$0100
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA772, 0x90), cpu->a);                // $BB:A788  STA $90
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA772, 0x0C69))); // $BB:A78A  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA772, 0x4C), cpu->a);                // $BB:A78D  STA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA772, 0x4E), cpu->a);                // $BB:A78F  STA $4E
    kit_ldx16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA772, 0x0D11))); // $BB:A791  LDX $0D11,Y
    if (kit_branch(cpu, 0xBBA772, !cpu->flag_z)) goto block_A798;        // $BB:A794  BNE $A798

block_A796:
    KIT_BLOCK(0xBBA796, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $BB:A796  PLB
    KIT_RTL(0xBBA797);                                                   // $BB:A797  RTL

block_A798:
    KIT_BLOCK(0xBBA798, kit_cycles(kW16, kW16, {0xAD, 0xC5, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A798  LDA $170D
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA798, 0x3C))); // $BB:A79B  CMP $3C
    if (kit_branch(cpu, 0xBBA798, !cpu->flag_c)) goto block_A7A7;        // $BB:A79D  BCC $A7A7

    KIT_BLOCK(0xBBA79F, kit_cycles(kW16, kW16, {0xE0, 0x90}));
    kit_cpx16<kFlagC>(cpu, 0x008D);                                      // $BB:A79F  CPX #$008D
    if (kit_branch(cpu, 0xBBA79F, !cpu->flag_c)) goto block_A7A7;        // $BB:A7A2  BCC $A7A7

    KIT_BLOCK(0xBBA7A4, kit_cycles(kW16, kW16, {0xBE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBBA7A4, 0x0AE5))); // $BB:A7A4  LDX $0AE5,Y

block_A7A7:
    KIT_BLOCK(0xBBA7A7, kit_cycles(kW16, kW16, {0x8A, 0x99, 0xF0}));
    kit_txa16<kFlagZ>(cpu);                                              // $BB:A7A7  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x0CDD), cpu->a);                       // $BB:A7A8  STA $0CDD,Y
    if (kit_branch(cpu, 0xBBA7A7, cpu->flag_z)) goto block_A796;         // $BB:A7AB  BEQ $A796

    KIT_BLOCK(0xBBA7AD, kit_cycles(kW16, kW16, {0xBF, 0x85, 0x1A, 0x85, 0xBF, 0x85, 0x85, 0x5A, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9C)));  // $BB:A7AD  LDA $BB:CC9C,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA7AD, 0x5A), cpu->a);                // $BB:A7B1  STA $5A
    kit_inc_a16<kNoFlags>(cpu);                                          // $BB:A7B3  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA7AD, 0x5E), cpu->a);                // $BB:A7B4  STA $5E
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBBCC9E)));            // $BB:A7B6  LDA $BB:CC9E,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA7AD, 0x5C), cpu->a);                // $BB:A7BA  STA $5C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA7AD, 0x60), cpu->a);                // $BB:A7BC  STA $60
    kit_phy16(cpu);                                                      // $BB:A7BE  PHY
    KIT_JSL(lbl::CODE_BBA845, 0xBBA7BF);                                 // $BB:A7BF  JSL $BB:A845

    KIT_BLOCK(0xBBA7C3, kit_cycles(kW16, kW16, {0xFA, 0xAD, 0xC5, 0xB0}));
    kit_plx16<kNoFlags>(cpu);                                            // $BB:A7C3  PLX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A7C4  LDA $170D
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA7C3, 0x3C))); // $BB:A7C7  CMP $3C
    if (kit_branch(cpu, 0xBBA7C3, cpu->flag_c)) goto block_A796;         // $BB:A7C9  BCS $A796

    KIT_BLOCK(0xBBA7CB, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA7CB, 0x0D11))); // $BB:A7CB  LDA $0D11,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA7CB, 0x0AE5))); // $BB:A7CE  CMP $0AE5,X
    if (kit_branch(cpu, 0xBBA7CB, cpu->flag_z)) goto block_A796;         // $BB:A7D1  BEQ $A796

    KIT_BLOCK(0xBBA7D3, kit_cycles(kW16, kW16, {0x9D, 0xAE, 0x98, 0x18, 0x65, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x7D, 0xA8, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x09, 0x9D, 0xA5, 0x29, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), cpu->a);                       // $BB:A7D3  STA $0AE5,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $BB:A7D6  LDX $170D
    kit_tya16<kNoFlags>(cpu);                                            // $BB:A7D9  TYA
    kit_clc(cpu);                                                        // $BB:A7DA  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA7D3, 0x5A))); // $BB:A7DB  ADC $5A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1713), cpu->a);                       // $BB:A7DD  STA $1713,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA7D3, 0x55))); // $BB:A7E0  LDA $55
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:A7E2  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A7E5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A7E6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A7E7  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A7E8  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BB:A7E9  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x170F), cpu->a);                       // $BB:A7EA  STA $170F,X
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA7D3, 0x1713))); // $BB:A7ED  ADC $1713,X
    kit_tay16<kNoFlags>(cpu);                                            // $BB:A7F0  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA7D3, 0x4C))); // $BB:A7F1  LDA $4C
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BB:A7F3  AND #$01FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A7F6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A7F7  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A7F8  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BB:A7F9  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1711), cpu->a);                       // $BB:A7FA  STA $1711,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA7D3, 0x5C))); // $BB:A7FD  LDA $5C
    kit_ora16<kNoFlags>(cpu, 0xFF00);                                    // $BB:A7FF  ORA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), cpu->a);                       // $BB:A802  STA $1715,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA7D3, 0x57))); // $BB:A805  LDA $57
    kit_and16<kFlagZ>(cpu, 0x000F);                                      // $BB:A807  AND #$000F
    if (kit_branch(cpu, 0xBBA7D3, !cpu->flag_z)) goto block_A818;        // $BB:A80A  BNE $A818

    KIT_BLOCK(0xBBA80C, kit_cycles(kW16, kW16, {0x8A, 0x69, 0x8D, 0x9E, 0xAB, 0x6B}));
    kit_txa16<kNoFlags>(cpu);                                            // $BB:A80C  TXA
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BB:A80D  ADC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x170D), cpu->a);                         // $BB:A810  STA $170D
    kit_wr16(cpu, kit_abs_x(cpu, 0x171D), 0);                            // $BB:A813  STZ $171D,X
    kit_plb(cpu);                                                        // $BB:A816  PLB
    KIT_RTL(0xBBA817);                                                   // $BB:A817  RTL

block_A818:
    KIT_BLOCK(0xBBA818, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x8A, 0x69, 0x8D, 0x9E, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x7D, 0x9D, 0x98, 0x9D, 0xBD, 0x9D, 0xAB, 0x6B}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A818  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A819  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A81A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A81B  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BB:A81C  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1717), cpu->a);                       // $BB:A81D  STA $1717,X
    kit_txa16<kNoFlags>(cpu);                                            // $BB:A820  TXA
    kit_adc16<kNoFlags>(cpu, 0x0010);                                    // $BB:A821  ADC #$0010
    kit_wr16(cpu, kit_abs(cpu, 0x170D), cpu->a);                         // $BB:A824  STA $170D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1725), 0);                            // $BB:A827  STZ $1725,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA818, 0x56))); // $BB:A82A  LDA $56
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BB:A82C  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A82F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A830  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A831  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BB:A832  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA818, 0x1711))); // $BB:A833  ADC $1711,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1719), cpu->a);                       // $BB:A836  STA $1719,X
    kit_tya16<kNoFlags>(cpu);                                            // $BB:A839  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x171B), cpu->a);                       // $BB:A83A  STA $171B,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBBA818, 0x1715))); // $BB:A83D  LDA $1715,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x171D), cpu->a);                       // $BB:A840  STA $171D,X
    kit_plb(cpu);                                                        // $BB:A843  PLB
    KIT_RTL(0xBBA844);                                                   // $BB:A844  RTL
}
