// Placement command 5, a group: when the entry's PlacementUsedFlags byte is
// clear, the first member's x (the record at operand + 8) has reached R =
// camera x + the host's 288 and the last member's x still lies beyond B =
// camera x - the host's 32 (for B at $FC00 or above, camera x below the
// margin, the test is x <= B), a tracker sprite (type $0044, the entry's
// placement index) takes a slot among offsets 2 to 28 (CODE_BDF3A2), the
// entry's byte becomes $FF and every member is created under its own
// placement index (CODE_BDFC59), its $15FD then negated. Carry set after
// the members and for a placed entry (CODE_BDFB72); clear when the list is
// out of range or no slot was free (CODE_BDFB74). dp $76/$78 keep the
// entry's and the first member's addresses.
//
// First the host's wide-view fix-up (host_call::stream_wide_spawn_fixup, the
// host_branch at $BD:FB76): when it answers non-zero it has pushed
// EntryIndex and set EntryIndex, Y and dp $76/$78 for the first member, and
// the command runs its member loop from $BD:FBF5, which pulls that word
// again; the stock host answers 0. The call is made for translated code
// only.
//
// Bad data is bounded: the walk to the last member ends once Y stands 255
// records past the first member (mend group_walk_bound_FB98 at $BD:FB98), and
// the member loop leaves at the first member whose placement index is 256 or
// more, which would address past PlacementUsedFlags (mend
// member_past_flags_FBF5 at $BD:FBF5); indices rise by one from the entry's,
// so that is also the 256-member bound. SpawnedSpriteSlot then keeps the
// last created member's value.
//
// The bytes are reconstructed from the routine's steps; the member loop at
// $BD:FBF5, where the host's fix-up goes on, and the next label at $BD:FC1A
// fix their lengths. The first step begins as the other commands do
// (CODE_BDFB26, CODE_BDFC59).
//
// free bytes: $BD:FB76 $BD:FBCA $BD:FBD8 $BD:FBE3 $BD:FBEF $BD:FBF1 $BD:FC08 $BD:FC16 $A4 direct page, not
//             absolute $00A4 (shortest)
// free bytes: $BD:FB80 $BD:FBE9 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:FB96 $BD:FBE6 $BD:FBF3 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BD:FBF9 $86 direct page, not absolute $0086 (shortest)
// free bytes: $BD:FBA3 $BD:FBB3 BRA, not JMP (shortest)
// free bytes: $BD:FBAC-$FBBE the left test as the stated blocks of the window test CODE_BDF78C make
//             it, a sign test and then CMP #$FC00 in a block of its own that goes back to the unsigned
//             test below that bound: two bytes more than one CMP #$FC00 before the test, which the
//             member loop at $BD:FBF5 needs (stated)
// free bytes: $BD:FBE3-$FBE5 LDA $A4, PHA for the push, not PEI ($A4): $BD:FBF5 needs its byte (stated)
// free bytes: $BD:FC03 INC A for "add 1": $BD:FC1A leaves no room for CLC, ADC #$0001 (stated)
// free bytes: $BD:FC18-$FC19 SEC, RTS as the last step spells it, not BRA $FB72 of the same length (shortest)
// stated at: $BD:FBF5 block
//
// precision: reconstructed
//
//   $BD:FB76  A6 A4        LDX $A4  // host_branch stream_wide_spawn_fixup $FBF5
//   $BD:FB78  BD 2B 19     LDA $192B,X
//   $BD:FB7B  29 FF 00     AND #$00FF
//   $BD:FB7E  D0 F2        BNE $FB72
//   $BD:FB80  84 76        STY $76
//   $BD:FB82  B9 06 00     LDA $0006,Y
//   $BD:FB85  18           CLC
//   $BD:FB86  69 08 00     ADC #$0008
//   $BD:FB89  A8           TAY
//   $BD:FB8A  AD 8B 08     LDA $088B
//   $BD:FB8D  18           CLC
//   $BD:FB8E  69 20 01     ADC #$0120  // host_value screen_x_adjust
//   $BD:FB91  D9 02 00     CMP $0002,Y
//   $BD:FB94  90 DE        BCC $FB74
//   $BD:FB96  84 78        STY $78
//   $BD:FB98  B9 08 00     LDA $0008,Y  // mend group_walk_bound_FB98 $FBA5
//   $BD:FB9B  F0 08        BEQ $FBA5
//   $BD:FB9D  98           TYA
//   $BD:FB9E  18           CLC
//   $BD:FB9F  69 08 00     ADC #$0008
//   $BD:FBA2  A8           TAY
//   $BD:FBA3  80 F3        BRA $FB98
//   $BD:FBA5  AD 8B 08     LDA $088B
//   $BD:FBA8  38           SEC
//   $BD:FBA9  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FBAC  30 07        BMI $FBB5
//   $BD:FBAE  D9 02 00     CMP $0002,Y
//   $BD:FBB1  B0 C1        BCS $FB74
//   $BD:FBB3  80 0A        BRA $FBBF
//   $BD:FBB5  C9 00 FC     CMP #$FC00
//   $BD:FBB8  90 F4        BCC $FBAE
//   $BD:FBBA  D9 02 00     CMP $0002,Y
//   $BD:FBBD  90 B5        BCC $FB74
//   $BD:FBBF  20 A2 F3     JSR $F3A2
//   $BD:FBC2  B0 B0        BCS $FB74
//   $BD:FBC4  A9 44 00     LDA #$0044
//   $BD:FBC7  9D 45 0D     STA $0D45,X
//   $BD:FBCA  A5 A4        LDA $A4
//   $BD:FBCC  9D FD 15     STA $15FD,X
//   $BD:FBCF  9E A1 11     STZ $11A1,X
//   $BD:FBD2  9E 11 0D     STZ $0D11,X
//   $BD:FBD5  9E E5 0A     STZ $0AE5,X
//   $BD:FBD8  A6 A4        LDX $A4
//   $BD:FBDA  E2 20        SEP #$20
//   $BD:FBDC  A9 FF        LDA #$FF
//   $BD:FBDE  9D 2B 19     STA $192B,X
//   $BD:FBE1  C2 20        REP #$20
//   $BD:FBE3  A5 A4        LDA $A4
//   $BD:FBE5  48           PHA
//   $BD:FBE6  A5 78        LDA $78
//   $BD:FBE8  38           SEC
//   $BD:FBE9  E5 76        SBC $76
//   $BD:FBEB  4A           LSR A
//   $BD:FBEC  4A           LSR A
//   $BD:FBED  4A           LSR A
//   $BD:FBEE  18           CLC
//   $BD:FBEF  65 A4        ADC $A4
//   $BD:FBF1  85 A4        STA $A4
//   $BD:FBF3  A4 78        LDY $78
//   $BD:FBF5  5A           PHY  // mend member_past_flags_FBF5 $FC15
//   $BD:FBF6  20 59 FC     JSR $FC59
//   $BD:FBF9  A4 86        LDY $86
//   $BD:FBFB  F0 0A        BEQ $FC07
//   $BD:FBFD  B9 FD 15     LDA $15FD,Y
//   $BD:FC00  49 FF FF     EOR #$FFFF
//   $BD:FC03  1A           INC A
//   $BD:FC04  99 FD 15     STA $15FD,Y
//   $BD:FC07  7A           PLY
//   $BD:FC08  E6 A4        INC $A4
//   $BD:FC0A  98           TYA
//   $BD:FC0B  18           CLC
//   $BD:FC0C  69 08 00     ADC #$0008
//   $BD:FC0F  A8           TAY
//   $BD:FC10  B9 00 00     LDA $0000,Y
//   $BD:FC13  D0 E0        BNE $FBF5
//   $BD:FC15  68           PLA
//   $BD:FC16  85 A4        STA $A4
//   $BD:FC18  38           SEC
//   $BD:FC19  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"
#include "mends.h"

// The walk to the group's last member has gone 255 records past the first.
GAME_MEND(group_walk_bound_FB98) { return static_cast<uint16_t>(cpu->y - mend_ram16(cpu, static_cast<uint16_t>(cpu->d + 0x78))) >= 0x07F8; }
// The member's placement index would address past PlacementUsedFlags.
GAME_MEND(member_past_flags_FBF5) { return mend_ram16(cpu, static_cast<uint16_t>(cpu->d + 0xA4)) >= 0x0100; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFB76_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFB76_M0X0", 0xBDFB76);

    if (kit_host_value(cpu, host_call::stream_wide_spawn_fixup, 0) != 0) goto block_FBF5; // host_branch stream_wide_spawn_fixup
    KIT_BLOCK(0xBDFB76, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFB76, 0xA4))); // $BD:FB76  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDFB76, 0x192B))); // $BD:FB78  LDA $192B,X
    kit_and16(cpu, 0x00FF);                                              // $BD:FB7B  AND #$00FF
    if (kit_branch(cpu, 0xBDFB76, !cpu->flag_z)) KIT_JMP(lbl::CODE_BDFB72, 0xBDFB7E); // $BD:FB7E  BNE $FB72

    KIT_BLOCK(0xBDFB80, kit_cycles(kW16, kW16, {0x84, 0xB9, 0x18, 0x69, 0xA8, 0xAD, 0x18, 0x69, 0xD9, 0x90}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFB80, 0x76), cpu->y);                // $BD:FB80  STY $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB80, 0x0006))); // $BD:FB82  LDA $0006,Y
    kit_clc(cpu);                                                        // $BD:FB85  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $BD:FB86  ADC #$0008
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FB89  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FB8A  LDA $088B
    kit_clc(cpu);                                                        // $BD:FB8D  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0120)); // $BD:FB8E  ADC #$0120
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB80, 0x0002)));  // $BD:FB91  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFB80, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFB74, 0xBDFB94); // $BD:FB94  BCC $FB74

    KIT_BLOCK(0xBDFB96, kit_cycles(kW16, kW16, {0x84}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFB96, 0x78), cpu->y);                // $BD:FB96  STY $78

block_FB98:
    if (mend::group_walk_bound_FB98(cpu)) goto block_FBA5;               // mend group_walk_bound_FB98
    KIT_BLOCK(0xBDFB98, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB98, 0x0008))); // $BD:FB98  LDA $0008,Y
    if (kit_branch(cpu, 0xBDFB98, cpu->flag_z)) goto block_FBA5;         // $BD:FB9B  BEQ $FBA5

    KIT_BLOCK(0xBDFB9D, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x80}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:FB9D  TYA
    kit_clc(cpu);                                                        // $BD:FB9E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BD:FB9F  ADC #$0008
    kit_tay16(cpu);                                                      // $BD:FBA2  TAY
    goto block_FB98;                                                     // $BD:FBA3  BRA $FB98

block_FBA5:
    KIT_BLOCK(0xBDFBA5, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FBA5  LDA $088B
    kit_sec(cpu);                                                        // $BD:FBA8  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FBA9  SBC #$0020
    if (kit_branch(cpu, 0xBDFBA5, cpu->flag_n)) goto block_FBB5;         // $BD:FBAC  BMI $FBB5

block_FBAE:
    KIT_BLOCK(0xBDFBAE, kit_cycles(kW16, kW16, {0xD9, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFBAE, 0x0002)));  // $BD:FBAE  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFBAE, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFB74, 0xBDFBB1); // $BD:FBB1  BCS $FB74

    KIT_BLOCK(0xBDFBB3, kit_cycles(kW16, kW16, {0x80}));
    goto block_FBBF;                                                     // $BD:FBB3  BRA $FBBF

block_FBB5:
    KIT_BLOCK(0xBDFBB5, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xFC00);                                      // $BD:FBB5  CMP #$FC00
    if (kit_branch(cpu, 0xBDFBB5, !cpu->flag_c)) goto block_FBAE;        // $BD:FBB8  BCC $FBAE

    KIT_BLOCK(0xBDFBBA, kit_cycles(kW16, kW16, {0xD9, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFBBA, 0x0002)));  // $BD:FBBA  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFBBA, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFB74, 0xBDFBBD); // $BD:FBBD  BCC $FB74

block_FBBF:
    KIT_BLOCK(0xBDFBBF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF3A2, 0xBDFBBF);                                 // $BD:FBBF  JSR $F3A2

    KIT_BLOCK(0xBDFBC2, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDFBC2, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFB74, 0xBDFBC2); // $BD:FBC2  BCS $FB74

    KIT_BLOCK(0xBDFBC4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA5, 0x9D, 0x9E, 0x9E, 0x9E, 0xA6, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x48, 0xA5, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x85, 0xA4}));
    kit_lda16<kNoFlags>(cpu, 0x0044);                                    // $BD:FBC4  LDA #$0044
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $BD:FBC7  STA $0D45,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0xA4))); // $BD:FBCA  LDA $A4
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:FBCC  STA $15FD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:FBCF  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BD:FBD2  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BD:FBD5  STZ $0AE5,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0xA4)));        // $BD:FBD8  LDX $A4
    kit_sep(cpu, 0x20);                                                  // $BD:FBDA  SEP #$20
    kit_lda8(cpu, 0xFF);                                                 // $BD:FBDC  LDA #$FF
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:FBDE  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:FBE1  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0xA4))); // $BD:FBE3  LDA $A4
    kit_pha16(cpu);                                                      // $BD:FBE5  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0x78))); // $BD:FBE6  LDA $78
    kit_sec(cpu);                                                        // $BD:FBE8  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0x76))); // $BD:FBE9  SBC $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:FBEB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:FBEC  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:FBED  LSR A
    kit_clc(cpu);                                                        // $BD:FBEE  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0xA4))); // $BD:FBEF  ADC $A4
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0xA4), cpu->a);                // $BD:FBF1  STA $A4
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBC4, 0x78)));        // $BD:FBF3  LDY $78

block_FBF5:
    if (mend::member_past_flags_FBF5(cpu)) goto block_FC15;              // mend member_past_flags_FBF5
    KIT_BLOCK(0xBDFBF5, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                                                      // $BD:FBF5  PHY
    KIT_JSR(lbl::CODE_BDFC59, 0xBDFBF6);                                 // $BD:FBF6  JSR $FC59

    KIT_BLOCK(0xBDFBF9, kit_cycles(kW16, kW16, {0xA4, 0xF0}));
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFBF9, 0x86))); // $BD:FBF9  LDY $86
    if (kit_branch(cpu, 0xBDFBF9, cpu->flag_z)) goto block_FC07;         // $BD:FBFB  BEQ $FC07

    KIT_BLOCK(0xBDFBFD, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFBFD, 0x15FD))); // $BD:FBFD  LDA $15FD,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BD:FC00  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BD:FC03  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x15FD), cpu->a);                       // $BD:FC04  STA $15FD,Y

block_FC07:
    KIT_BLOCK(0xBDFC07, kit_cycles(kW16, kW16, {0x7A, 0xE6, 0x98, 0x18, 0x69, 0xA8, 0xB9, 0xD0}));
    kit_ply16<kNoFlags>(cpu);                                            // $BD:FC07  PLY
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xBDFC07, 0xA4));             // $BD:FC08  INC $A4
    kit_tya16<kNoFlags>(cpu);                                            // $BD:FC0A  TYA
    kit_clc(cpu);                                                        // $BD:FC0B  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BD:FC0C  ADC #$0008
    kit_tay16<kNoFlags>(cpu);                                            // $BD:FC0F  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFC07, 0x0000)));  // $BD:FC10  LDA $0000,Y
    if (kit_branch(cpu, 0xBDFC07, !cpu->flag_z)) goto block_FBF5;        // $BD:FC13  BNE $FBF5

block_FC15:
    KIT_BLOCK(0xBDFC15, kit_cycles(kW16, kW16, {0x68, 0x85, 0x38, 0x60}));
    kit_pla16(cpu);                                                      // $BD:FC15  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDFC15, 0xA4), cpu->a);                // $BD:FC16  STA $A4
    kit_sec(cpu);                                                        // $BD:FC18  SEC
    KIT_RTS(0xBDFC19);                                                   // $BD:FC19  RTS
}
