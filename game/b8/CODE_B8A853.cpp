// Camera-zone step, every frame from CODE_80C246 (JSL): DB = $B8 (PHK, PLB;
// not restored). The zone table T (dp $58) is $B8:AB8C in scene mode 3,
// else $B8:B35F. The current zone's record (index word at T +
// CameraZoneOffset) gives the box dp $50-$56 (x min, x min + 4 x extent,
// y min, y min + 4 x extent, 16-bit sums); its links run from the record +
// 6 (cursor dp $5A) up to the next zone's index word (dp $5C). Each link's
// high nibble is its kind: the JSR (abs,X) at $B8:A8A8 (it pushes $A8AA)
// calls the kind's entry point with Y = the cursor, A = X = 2 x kind and
// carry clear; carry set on return ends the walk. Then CameraTargetX and
// CameraTargetY are clamped into the box, minimum first (unsigned).
//
// A kind of 12-15 has no entry point: nothing is called and the walk ends
// there (mend link_kind_unlisted_A853 at $B8:A8A8, on to the clamp at
// $B8:A8AD), which is also what keeps a link that does not move the cursor
// from being run forever. The console's bytes would take the words after
// the jump table as the entry point.
//
// Bytes reconstructed from the routine's steps; the link call at $B8:A8A8
// and the next label ($B8:A8E8) fix their length: the twelve-word jump
// table ($B8:A8D0-$A8E7) fills the extent's last 24 bytes after the RTL.
// free bytes: $B8:A87F $B8:A891 ADC with no CLC before it: the two ASLs of a byte leave the carry
//             clear (stated)
// free bytes: $B8:A8A7 CLC for the carry clear at the link call (stated)
// free bytes: $B8:A855 $B8:A862 LDX and STX for the table base (shortest)
// free bytes: $B8:A85D BNE over the second LDX (shortest)
// free bytes: $B8:A8B2 $B8:A8C3 a minimum at or above the target branches to the one store of its
//             clamp (shortest)
// stated at: $B8:A8A8 JSR
//
// precision: reconstructed
//
//   $B8:A853  4B           PHK
//   $B8:A854  AB           PLB
//   $B8:A855  A2 5F B3     LDX #$B35F
//   $B8:A858  A5 32        LDA $32
//   $B8:A85A  C9 03 00     CMP #$0003
//   $B8:A85D  D0 03        BNE $A862
//   $B8:A85F  A2 8C AB     LDX #$AB8C
//   $B8:A862  86 58        STX $58
//   $B8:A864  AC 0F 1E     LDY $1E0F
//   $B8:A867  C8           INY
//   $B8:A868  C8           INY
//   $B8:A869  B1 58        LDA ($58),Y
//   $B8:A86B  85 5C        STA $5C
//   $B8:A86D  88           DEY
//   $B8:A86E  88           DEY
//   $B8:A86F  B1 58        LDA ($58),Y
//   $B8:A871  A8           TAY
//   $B8:A872  B1 58        LDA ($58),Y
//   $B8:A874  85 50        STA $50
//   $B8:A876  C8           INY
//   $B8:A877  C8           INY
//   $B8:A878  B1 58        LDA ($58),Y
//   $B8:A87A  29 FF 00     AND #$00FF
//   $B8:A87D  0A           ASL A
//   $B8:A87E  0A           ASL A
//   $B8:A87F  65 50        ADC $50
//   $B8:A881  85 52        STA $52
//   $B8:A883  C8           INY
//   $B8:A884  B1 58        LDA ($58),Y
//   $B8:A886  85 54        STA $54
//   $B8:A888  C8           INY
//   $B8:A889  C8           INY
//   $B8:A88A  B1 58        LDA ($58),Y
//   $B8:A88C  29 FF 00     AND #$00FF
//   $B8:A88F  0A           ASL A
//   $B8:A890  0A           ASL A
//   $B8:A891  65 54        ADC $54
//   $B8:A893  85 56        STA $56
//   $B8:A895  C8           INY
//   $B8:A896  84 5A        STY $5A
//   $B8:A898  A4 5A        LDY $5A
//   $B8:A89A  C4 5C        CPY $5C
//   $B8:A89C  B0 0F        BCS $A8AD
//   $B8:A89E  B1 58        LDA ($58),Y
//   $B8:A8A0  29 F0 00     AND #$00F0
//   $B8:A8A3  4A           LSR A
//   $B8:A8A4  4A           LSR A
//   $B8:A8A5  4A           LSR A
//   $B8:A8A6  AA           TAX
//   $B8:A8A7  18           CLC
//   $B8:A8A8  FC D0 A8     JSR ($A8D0,X)  // mend link_kind_unlisted_A853 $A8AD
//                          // targets CODE_B8A8E8 CODE_B8A8EF CODE_B8A8FB CODE_B8A907 CODE_B8A90E CODE_B8A91A
//                          // targets CODE_B8A926 CODE_B8A92D CODE_B8A939 CODE_B8A945 CODE_B8A94C CODE_B8A958
//   $B8:A8AB  90 EB        BCC $A898
//   $B8:A8AD  A5 50        LDA $50
//   $B8:A8AF  CD 5E 1A     CMP $1A5E
//   $B8:A8B2  B0 07        BCS $A8BB
//   $B8:A8B4  A5 52        LDA $52
//   $B8:A8B6  CD 5E 1A     CMP $1A5E
//   $B8:A8B9  B0 03        BCS $A8BE
//   $B8:A8BB  8D 5E 1A     STA $1A5E
//   $B8:A8BE  A5 54        LDA $54
//   $B8:A8C0  CD 50 1A     CMP $1A50
//   $B8:A8C3  B0 07        BCS $A8CC
//   $B8:A8C5  A5 56        LDA $56
//   $B8:A8C7  CD 50 1A     CMP $1A50
//   $B8:A8CA  B0 03        BCS $A8CF
//   $B8:A8CC  8D 50 1A     STA $1A50
//   $B8:A8CF  6B           RTL
//   $B8:A8D0  E8 A8 EF A8 FB A8 07 A9 0E A9 1A A9 26 A9 2D A9  .db
//   $B8:A8E0  39 A9 45 A9 4C A9 58 A9  .db
#include "recomp_labels.h"
#include "mends.h"

// The link's kind is 12-15 (X = 2 x kind): no entry point, the walk ends.
GAME_MEND(link_kind_unlisted_A853) { return cpu->x >= 2 * 12; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A853_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A853_M0X0", 0xB8A853);

    KIT_BLOCK(0xB8A853, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA2, 0xA5, 0xC9, 0xD0}));
    kit_phk(cpu);                                                        // $B8:A853  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B8:A854  PLB
    kit_ldx16<kNoFlags>(cpu, 0xB35F);                                    // $B8:A855  LDX #$B35F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A853, 0x32))); // $B8:A858  LDA $32
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $B8:A85A  CMP #$0003
    if (kit_branch(cpu, 0xB8A853, !cpu->flag_z)) goto block_A862;        // $B8:A85D  BNE $A862

    KIT_BLOCK(0xB8A85F, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0xAB8C);                                    // $B8:A85F  LDX #$AB8C

block_A862:
    KIT_BLOCK(0xB8A862, kit_cycles(kW16, kW16, {0x86, 0xAC, 0xC8, 0xC8, 0xB1, 0x85, 0x88, 0x88, 0xB1, 0xA8, 0xB1, 0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x65, 0x85, 0xC8, 0xB1, 0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x65, 0x85, 0xC8, 0x84}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A862, 0x58), cpu->x);                // $B8:A862  STX $58
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));       // $B8:A864  LDY $1E0F
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A867  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A868  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A862, 0x58))); // $B8:A869  LDA ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A862, 0x5C), cpu->a);                // $B8:A86B  STA $5C
    kit_dey16<kNoFlags>(cpu);                                            // $B8:A86D  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B8:A86E  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A862, 0x58))); // $B8:A86F  LDA ($58),Y
    kit_tay16<kNoFlags>(cpu);                                            // $B8:A871  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A862, 0x58))); // $B8:A872  LDA ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A862, 0x50), cpu->a);                // $B8:A874  STA $50
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A876  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A877  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A862, 0x58))); // $B8:A878  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A87A  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:A87D  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:A87E  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A862, 0x50))); // $B8:A87F  ADC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A862, 0x52), cpu->a);                // $B8:A881  STA $52
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A883  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A862, 0x58))); // $B8:A884  LDA ($58),Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A862, 0x54), cpu->a);                // $B8:A886  STA $54
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A888  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A889  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A862, 0x58))); // $B8:A88A  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A88C  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:A88F  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:A890  ASL A
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A862, 0x54))); // $B8:A891  ADC $54
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A862, 0x56), cpu->a);                // $B8:A893  STA $56
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A895  INY
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A862, 0x5A), cpu->y);                // $B8:A896  STY $5A

block_A898:
    KIT_BLOCK(0xB8A898, kit_cycles(kW16, kW16, {0xA4, 0xC4, 0xB0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A898, 0x5A))); // $B8:A898  LDY $5A
    kit_cpy16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A898, 0x5C))); // $B8:A89A  CPY $5C
    if (kit_branch(cpu, 0xB8A898, cpu->flag_c)) goto block_A8AD;         // $B8:A89C  BCS $A8AD

    KIT_BLOCK(0xB8A89E, kit_cycles(kW16, kW16, {0xB1, 0x29, 0x4A, 0x4A, 0x4A, 0xAA, 0x18}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A89E, 0x58))); // $B8:A89E  LDA ($58),Y
    kit_and16<kNoFlags>(cpu, 0x00F0);                                    // $B8:A8A0  AND #$00F0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:A8A3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:A8A4  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:A8A5  LSR A
    kit_tax16(cpu);                                                      // $B8:A8A6  TAX
    kit_clc(cpu);                                                        // $B8:A8A7  CLC
    if (mend::link_kind_unlisted_A853(cpu)) goto block_A8AD;             // mend link_kind_unlisted_A853
    kit_charge(cpu, 0xB8A89E, kit_cycles(kW16, kW16, {0xFC}));
    KIT_JSR_TABLE(0xB8A8A8, 0xA8D0, lbl::CODE_B8A8E8, lbl::CODE_B8A8EF, lbl::CODE_B8A8FB, lbl::CODE_B8A907, lbl::CODE_B8A90E, lbl::CODE_B8A91A, lbl::CODE_B8A926, lbl::CODE_B8A92D, lbl::CODE_B8A939, lbl::CODE_B8A945, lbl::CODE_B8A94C, lbl::CODE_B8A958); // $B8:A8A8  JSR ($A8D0,X)

    KIT_BLOCK(0xB8A8AB, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB8A8AB, !cpu->flag_c)) goto block_A898;        // $B8:A8AB  BCC $A898

block_A8AD:
    KIT_BLOCK(0xB8A8AD, kit_cycles(kW16, kW16, {0xA5, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A8AD, 0x50))); // $B8:A8AD  LDA $50
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));         // $B8:A8AF  CMP $1A5E
    if (kit_branch(cpu, 0xB8A8AD, cpu->flag_c)) goto block_A8BB;         // $B8:A8B2  BCS $A8BB

    KIT_BLOCK(0xB8A8B4, kit_cycles(kW16, kW16, {0xA5, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A8B4, 0x52))); // $B8:A8B4  LDA $52
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));         // $B8:A8B6  CMP $1A5E
    if (kit_branch(cpu, 0xB8A8B4, cpu->flag_c)) goto block_A8BE;         // $B8:A8B9  BCS $A8BE

block_A8BB:
    KIT_BLOCK(0xB8A8BB, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A5E), cpu->a);                         // $B8:A8BB  STA $1A5E

block_A8BE:
    KIT_BLOCK(0xB8A8BE, kit_cycles(kW16, kW16, {0xA5, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A8BE, 0x54))); // $B8:A8BE  LDA $54
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));                 // $B8:A8C0  CMP $1A50
    if (kit_branch(cpu, 0xB8A8BE, cpu->flag_c)) goto block_A8CC;         // $B8:A8C3  BCS $A8CC

    KIT_BLOCK(0xB8A8C5, kit_cycles(kW16, kW16, {0xA5, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A8C5, 0x56))); // $B8:A8C5  LDA $56
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));                 // $B8:A8C7  CMP $1A50
    if (kit_branch(cpu, 0xB8A8C5, cpu->flag_c)) goto block_A8CF;         // $B8:A8CA  BCS $A8CF

block_A8CC:
    KIT_BLOCK(0xB8A8CC, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A50), cpu->a);                         // $B8:A8CC  STA $1A50

block_A8CF:
    KIT_BLOCK(0xB8A8CF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8A8CF);                                                   // $B8:A8CF  RTL
}
