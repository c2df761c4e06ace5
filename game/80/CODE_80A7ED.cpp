// Draws the rope column above one rope sprite (X = its slot): segments of
// the tile word (attribute AND $BE00) OR $0060, 16 lines apart, from the
// screen height YReference - y - 1 - camera y - 40 up to the top edge, at
// the screen x less 3, as many as the OAM shadow has room for; each entry's
// high-table bits through OamHighBitTable. Nothing is drawn outside the
// window (x 0-255) or for a foot 16 or more lines above the top. The
// widescreen host values and combines widen the window and set the ninth x
// bit in the margins; without them (stock) the console code's results stand:
// before the BMI at $80:A807 the wide picture's screen x in A (x_rebase), the
// window's right edge in place of CMP #$0100, and at the ORA of the
// high-table word the entry's size mask (ws_oam_high_merge, with the flag
// word at $76) and then the word's bits (ws_oam_high_merge2, with the native
// screen x the SBC at $80:A803 left in A).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A7F9 $80:A87B $4C direct page, not absolute $004C (shortest)
// free bytes: $80:A803 $50 direct page, not absolute $0050 (shortest)
// free bytes: $80:A805 $80:A823 $80:A82E $80:A842 $80:A84D $80:A873 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:A89F $80:A8A5 $76 direct page, not absolute $0076 (shortest)
// free bytes: $80:A80E $4A direct page, not absolute $004A (shortest)
// free bytes: $80:A818 $52 direct page, not absolute $0052 (shortest)
// free bytes: $80:A821 $80:A826 $80:A82B $80:A840 $80:A845 $80:A84A $78 direct page, not absolute $0078 (shortest)
// free bytes: $80:A85F $80:A865 $80:A881 $80:A898 $80:A8AA $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A86B $80:A86D $80:A871 $56 direct page, not absolute $0056 (shortest)
// free bytes: $80:A833 $80:A875 BRA, not JMP (shortest)
// stated at: $80:A809 block
// stated at: $80:A80E block
// stated at: $80:A81C block
// stated at: $80:A821 block
// stated at: $80:A835 CMP
// stated at: $80:A83A AND
// stated at: $80:A840 block
// stated at: $80:A85D TAX
// stated at: $80:A869 LSR
// stated at: $80:A871 LDX
// stated at: $80:A873 block
// stated at: $80:A877 RTS
// stated at: $80:A878 block
// stated at: $80:A8A7 block
// stated at: $80:A8AA STY
//
// precision: reconstructed
//
//   $80:A7ED  A9 60 00     LDA #$0060
//   $80:A7F0  5D 69 0C     EOR $0C69,X
//   $80:A7F3  29 FF 41     AND #$41FF
//   $80:A7F6  5D 69 0C     EOR $0C69,X
//   $80:A7F9  85 4C        STA $4C
//   $80:A7FB  BD 19 0B     LDA $0B19,X
//   $80:A7FE  38           SEC
//   $80:A7FF  ED 8B 08     SBC $088B
//   $80:A802  38           SEC
//   $80:A803  E5 50        SBC $50
//   $80:A805  85 76        STA $76
//   $80:A807  30 6E        BMI $A877  // host_load x_rebase
//   $80:A809  C9 00 01     CMP #$0100  // host_value x_right_edge
//   $80:A80C  10 69        BPL $A877
//   $80:A80E  A5 4A        LDA $4A
//   $80:A810  FD C1 0B     SBC $0BC1,X
//   $80:A813  38           SEC
//   $80:A814  ED 95 08     SBC $0895
//   $80:A817  38           SEC
//   $80:A818  E5 52        SBC $52
//   $80:A81A  10 19        BPL $A835
//   $80:A81C  C9 F1 FF     CMP #$FFF1
//   $80:A81F  30 56        BMI $A877
//   $80:A821  85 78        STA $78
//   $80:A823  A5 76        LDA $76
//   $80:A825  EB           XBA
//   $80:A826  45 78        EOR $78
//   $80:A828  29 00 FF     AND #$FF00
//   $80:A82B  45 78        EOR $78
//   $80:A82D  EB           XBA
//   $80:A82E  85 76        STA $76
//   $80:A830  A9 01 00     LDA #$0001
//   $80:A833  80 28        BRA $A85D
//   $80:A835  C9 E0 00     CMP #$00E0
//   $80:A838  30 06        BMI $A840
//   $80:A83A  29 0F 00     AND #$000F
//   $80:A83D  09 E0 00     ORA #$00E0
//   $80:A840  85 78        STA $78
//   $80:A842  A5 76        LDA $76
//   $80:A844  EB           XBA
//   $80:A845  45 78        EOR $78
//   $80:A847  29 00 FF     AND #$FF00
//   $80:A84A  45 78        EOR $78
//   $80:A84C  EB           XBA
//   $80:A84D  85 76        STA $76
//   $80:A84F  EB           XBA
//   $80:A850  18           CLC
//   $80:A851  69 0F 00     ADC #$000F
//   $80:A854  4A           LSR A
//   $80:A855  4A           LSR A
//   $80:A856  4A           LSR A
//   $80:A857  4A           LSR A
//   $80:A858  29 0F 00     AND #$000F
//   $80:A85B  F0 1A        BEQ $A877
//   $80:A85D  AA           TAX
//   $80:A85E  E8           INX
//   $80:A85F  A4 8E        LDY $8E
//   $80:A861  A9 00 04     LDA #$0400
//   $80:A864  38           SEC
//   $80:A865  E5 8E        SBC $8E
//   $80:A867  30 0E        BMI $A877
//   $80:A869  4A           LSR A
//   $80:A86A  4A           LSR A
//   $80:A86B  85 56        STA $56
//   $80:A86D  E4 56        CPX $56
//   $80:A86F  30 02        BMI $A873
//   $80:A871  A6 56        LDX $56
//   $80:A873  A5 76        LDA $76
//   $80:A875  80 30        BRA $A8A7
//   $80:A877  60           RTS
//   $80:A878  99 00 00     STA $0000,Y
//   $80:A87B  A5 4C        LDA $4C
//   $80:A87D  99 02 00     STA $0002,Y
//   $80:A880  DA           PHX
//   $80:A881  84 8E        STY $8E
//   $80:A883  98           TYA
//   $80:A884  38           SEC
//   $80:A885  E9 00 02     SBC #$0200
//   $80:A888  AA           TAX
//   $80:A889  BF 43 A5 80  LDA $80:A543,X
//   $80:A88D  A8           TAY
//   $80:A88E  BF 45 A5 80  LDA $80:A545,X
//   $80:A892  19 00 00     ORA $0000,Y  // host_combine ws_oam_high_merge $76 #$0000  // host_combine_after ws_oam_high_merge2 A@$A805
//   $80:A895  99 00 00     STA $0000,Y
//   $80:A898  A4 8E        LDY $8E
//   $80:A89A  FA           PLX
//   $80:A89B  C8           INY
//   $80:A89C  C8           INY
//   $80:A89D  C8           INY
//   $80:A89E  C8           INY
//   $80:A89F  A5 76        LDA $76
//   $80:A8A1  38           SEC
//   $80:A8A2  E9 00 10     SBC #$1000
//   $80:A8A5  85 76        STA $76
//   $80:A8A7  CA           DEX
//   $80:A8A8  10 CE        BPL $A878
//   $80:A8AA  84 8E        STY $8E
//   $80:A8AC  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A7ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A7ED_M0X0", 0x80A7ED);
    uint16_t host_a_A805 = 0;                                            // A after $80:A805, for a host combine

    KIT_BLOCK(0x80A7ED, kit_cycles(kW16, kW16, {0xA9, 0x5D, 0x29, 0x5D, 0x85, 0xBD, 0x38, 0xED, 0x38, 0xE5, 0x85, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $80:A7ED  LDA #$0060
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A7ED, 0x0C69))); // $80:A7F0  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x41FF);                                    // $80:A7F3  AND #$41FF
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A7ED, 0x0C69))); // $80:A7F6  EOR $0C69,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A7ED, 0x4C), cpu->a);                // $80:A7F9  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A7ED, 0x0B19))); // $80:A7FB  LDA $0B19,X
    kit_sec(cpu);                                                        // $80:A7FE  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:A7FF  SBC $088B
    kit_sec(cpu);                                                        // $80:A802  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A7ED, 0x50)));        // $80:A803  SBC $50
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A7ED, 0x76), cpu->a);                // $80:A805  STA $76
    host_a_A805 = static_cast<uint16_t>(cpu->a);
    if (const uint16_t v_ = static_cast<uint16_t>(kit_host_value(cpu, host_call::x_rebase, static_cast<uint16_t>(cpu->a))); v_ != static_cast<uint16_t>(cpu->a)) kit_lda16(cpu, v_); // host_load x_rebase
    if (kit_branch(cpu, 0x80A7ED, cpu->flag_n)) goto block_A877;         // $80:A807  BMI $A877

    KIT_BLOCK(0x80A809, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, kit_host_value(cpu, host_call::x_right_edge, 0x0100)); // $80:A809  CMP #$0100
    if (kit_branch(cpu, 0x80A809, !cpu->flag_n)) goto block_A877;        // $80:A80C  BPL $A877

    KIT_BLOCK(0x80A80E, kit_cycles(kW16, kW16, {0xA5, 0xFD, 0x38, 0xED, 0x38, 0xE5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A80E, 0x4A))); // $80:A80E  LDA $4A
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A80E, 0x0BC1))); // $80:A810  SBC $0BC1,X
    kit_sec(cpu);                                                        // $80:A813  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:A814  SBC $0895
    kit_sec(cpu);                                                        // $80:A817  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A80E, 0x52))); // $80:A818  SBC $52
    if (kit_branch(cpu, 0x80A80E, !cpu->flag_n)) goto block_A835;        // $80:A81A  BPL $A835

    KIT_BLOCK(0x80A81C, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xFFF1);                                              // $80:A81C  CMP #$FFF1
    if (kit_branch(cpu, 0x80A81C, cpu->flag_n)) goto block_A877;         // $80:A81F  BMI $A877

    KIT_BLOCK(0x80A821, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xEB, 0x45, 0x29, 0x45, 0xEB, 0x85, 0xA9, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A821, 0x78), cpu->a);                // $80:A821  STA $78
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A821, 0x76))); // $80:A823  LDA $76
    kit_xba<kNoFlags>(cpu);                                              // $80:A825  XBA
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A821, 0x78))); // $80:A826  EOR $78
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $80:A828  AND #$FF00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A821, 0x78))); // $80:A82B  EOR $78
    kit_xba<kNoFlags>(cpu);                                              // $80:A82D  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A821, 0x76), cpu->a);                // $80:A82E  STA $76
    kit_lda16(cpu, 0x0001);                                              // $80:A830  LDA #$0001
    goto block_A85D;                                                     // $80:A833  BRA $A85D

block_A835:
    KIT_BLOCK(0x80A835, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN>(cpu, 0x00E0);                                      // $80:A835  CMP #$00E0
    if (kit_branch(cpu, 0x80A835, cpu->flag_n)) goto block_A840;         // $80:A838  BMI $A840

    KIT_BLOCK(0x80A83A, kit_cycles(kW16, kW16, {0x29, 0x09}));
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $80:A83A  AND #$000F
    kit_ora16<kNoFlags>(cpu, 0x00E0);                                    // $80:A83D  ORA #$00E0

block_A840:
    KIT_BLOCK(0x80A840, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xEB, 0x45, 0x29, 0x45, 0xEB, 0x85, 0xEB, 0x18, 0x69, 0x4A, 0x4A, 0x4A, 0x4A, 0x29, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A840, 0x78), cpu->a);                // $80:A840  STA $78
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A840, 0x76))); // $80:A842  LDA $76
    kit_xba<kNoFlags>(cpu);                                              // $80:A844  XBA
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A840, 0x78))); // $80:A845  EOR $78
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $80:A847  AND #$FF00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A840, 0x78))); // $80:A84A  EOR $78
    kit_xba<kNoFlags>(cpu);                                              // $80:A84C  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A840, 0x76), cpu->a);                // $80:A84D  STA $76
    kit_xba<kNoFlags>(cpu);                                              // $80:A84F  XBA
    kit_clc(cpu);                                                        // $80:A850  CLC
    kit_adc16<kFlagV>(cpu, 0x000F);                                      // $80:A851  ADC #$000F
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A854  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A855  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A856  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:A857  LSR A
    kit_and16(cpu, 0x000F);                                              // $80:A858  AND #$000F
    if (kit_branch(cpu, 0x80A840, cpu->flag_z)) goto block_A877;         // $80:A85B  BEQ $A877

block_A85D:
    KIT_BLOCK(0x80A85D, kit_cycles(kW16, kW16, {0xAA, 0xE8, 0xA4, 0xA9, 0x38, 0xE5, 0x30}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:A85D  TAX
    kit_inx16<kNoFlags>(cpu);                                            // $80:A85E  INX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A85D, 0x8E))); // $80:A85F  LDY $8E
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $80:A861  LDA #$0400
    kit_sec(cpu);                                                        // $80:A864  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A85D, 0x8E)));        // $80:A865  SBC $8E
    if (kit_branch(cpu, 0x80A85D, cpu->flag_n)) goto block_A877;         // $80:A867  BMI $A877

    KIT_BLOCK(0x80A869, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x85, 0xE4, 0x30}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A869  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A86A  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A869, 0x56), cpu->a);                // $80:A86B  STA $56
    kit_cpx16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A869, 0x56))); // $80:A86D  CPX $56
    if (kit_branch(cpu, 0x80A869, cpu->flag_n)) goto block_A873;         // $80:A86F  BMI $A873

    KIT_BLOCK(0x80A871, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A871, 0x56))); // $80:A871  LDX $56

block_A873:
    KIT_BLOCK(0x80A873, kit_cycles(kW16, kW16, {0xA5, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A873, 0x76)));        // $80:A873  LDA $76
    goto block_A8A7;                                                     // $80:A875  BRA $A8A7

block_A877:
    KIT_BLOCK(0x80A877, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A877);                                                   // $80:A877  RTS

block_A878:
    KIT_BLOCK(0x80A878, kit_cycles(kW16, kW16, {0x99, 0xA5, 0x99, 0xDA, 0x84, 0x98, 0x38, 0xE9, 0xAA, 0xBF, 0xA8, 0xBF, 0x19, 0x99, 0xA4, 0xFA, 0xC8, 0xC8, 0xC8, 0xC8, 0xA5, 0x38, 0xE9, 0x85}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A878  STA $0000,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A878, 0x4C))); // $80:A87B  LDA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $80:A87D  STA $0002,Y
    kit_phx16(cpu);                                                      // $80:A880  PHX
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A878, 0x8E), cpu->y);                // $80:A881  STY $8E
    kit_tya16<kNoFlags>(cpu);                                            // $80:A883  TYA
    kit_sec(cpu);                                                        // $80:A884  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0200);                             // $80:A885  SBC #$0200
    kit_tax16<kNoFlags>(cpu);                                            // $80:A888  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A543)));  // $80:A889  LDA $80:A543,X
    kit_tay16<kNoFlags>(cpu);                                            // $80:A88D  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x80A545)));            // $80:A88E  LDA $80:A545,X
    if (kit_host_combine_set_up(host_call::ws_oam_high_merge)) cpu->a = kit_host_combine(cpu, host_call::ws_oam_high_merge, static_cast<uint16_t>(cpu->a), kit_rd16(cpu, kit_dp(cpu, 0x76)), 0x0000, static_cast<uint16_t>(cpu->a)); // host_combine ws_oam_high_merge
    {
        const uint16_t a_ = static_cast<uint16_t>(cpu->a);
        const uint16_t m_ = kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80A878, 0x0000));
        kit_ora16<kNoFlags>(cpu, m_);                                    // $80:A892  ORA $0000,Y
        if (kit_host_combine_set_up(host_call::ws_oam_high_merge2)) cpu->a = kit_host_combine(cpu, host_call::ws_oam_high_merge2, a_, m_, host_a_A805, static_cast<uint16_t>(cpu->a)); // host_combine_after ws_oam_high_merge2
    }
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A895  STA $0000,Y
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A878, 0x8E))); // $80:A898  LDY $8E
    kit_plx16<kNoFlags>(cpu);                                            // $80:A89A  PLX
    kit_iny16<kNoFlags>(cpu);                                            // $80:A89B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A89C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A89D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A89E  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A878, 0x76))); // $80:A89F  LDA $76
    kit_sec(cpu);                                                        // $80:A8A1  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x1000);                             // $80:A8A2  SBC #$1000
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A878, 0x76), cpu->a);                // $80:A8A5  STA $76

block_A8A7:
    KIT_BLOCK(0x80A8A7, kit_cycles(kW16, kW16, {0xCA, 0x10}));
    kit_dex16(cpu);                                                      // $80:A8A7  DEX
    if (kit_branch(cpu, 0x80A8A7, !cpu->flag_n)) goto block_A878;        // $80:A8A8  BPL $A878

    KIT_BLOCK(0x80A8AA, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A8AA, 0x8E), cpu->y);                // $80:A8AA  STY $8E
    KIT_RTS(0x80A8AC);                                                   // $80:A8AC  RTS
}
