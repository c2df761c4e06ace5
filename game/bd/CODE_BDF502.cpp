// Off-screen placement handling of the sprite in slot X. A sprite without a
// placement entry ($8000) is despawned (carry clear); a group member's sprite
// (other negative index) stays. An ordinary entry stays while its x lies in
// the scanner window ($EF, $F1] (and, in scene mode 3, its screen row in
// -31..256); otherwise its PlacementFlags byte is cleared and the sprite
// despawned (carry set). A group entry (kind 5) stays while its span meets
// the view or a live member sprite lies inside it; otherwise every live
// member is freed with its flag byte cleared (kind 12 by CODE_BDF488, others
// by Sprite_Despawn), then the group's own byte, and the controller is freed
// by CODE_BDF488 (carry set). After a stay made by a live member X holds
// that member's entry number, else the slot offset. The group test's
// horizontal margins 32 and 288 and its width 320 go through the host's
// screen-x hooks, which the widescreen view widens (stock: unchanged).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F502-$F678 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F502  8B           PHB
//   $BD:F503  4B           PHK
//   $BD:F504  AB           PLB
//   $BD:F505  A5 32        LDA $32
//   $BD:F507  C9 03 00     CMP #$0003
//   $BD:F50A  D0 08        BNE $F514
//   $BD:F50C  AD 0F 1E     LDA $1E0F
//   $BD:F50F  C9 3E 00     CMP #$003E
//   $BD:F512  F0 58        BEQ $F56C
//   $BD:F514  A5 3E        LDA $3E
//   $BD:F516  0A           ASL A
//   $BD:F517  A8           TAY
//   $BD:F518  B9 00 80     LDA $8000,Y
//   $BD:F51B  85 76        STA $76
//   $BD:F51D  BD FD 15     LDA $15FD,X
//   $BD:F520  10 0C        BPL $F52E
//   $BD:F522  C9 00 80     CMP #$8000
//   $BD:F525  D0 45        BNE $F56C
//   $BD:F527  AB           PLB
//   $BD:F528  22 76 F4 BD  JSL $BD:F476
//   $BD:F52C  18           CLC
//   $BD:F52D  6B           RTL
//   $BD:F52E  0A           ASL A
//   $BD:F52F  0A           ASL A
//   $BD:F530  0A           ASL A
//   $BD:F531  18           CLC
//   $BD:F532  65 76        ADC $76
//   $BD:F534  A8           TAY
//   $BD:F535  B9 00 00     LDA $0000,Y
//   $BD:F538  C9 05 00     CMP #$0005
//   $BD:F53B  F0 44        BEQ $F581
//   $BD:F53D  A5 EF        LDA $EF
//   $BD:F53F  D9 02 00     CMP $0002,Y
//   $BD:F542  B0 2B        BCS $F56F
//   $BD:F544  A5 F1        LDA $F1
//   $BD:F546  D9 02 00     CMP $0002,Y
//   $BD:F549  90 24        BCC $F56F
//   $BD:F54B  A5 32        LDA $32
//   $BD:F54D  C9 03 00     CMP #$0003
//   $BD:F550  D0 1A        BNE $F56C
//   $BD:F552  A5 4A        LDA $4A
//   $BD:F554  18           CLC
//   $BD:F555  69 20 00     ADC #$0020
//   $BD:F558  38           SEC
//   $BD:F559  F9 04 00     SBC $0004,Y
//   $BD:F55C  85 76        STA $76
//   $BD:F55E  AD 95 08     LDA $0895
//   $BD:F561  38           SEC
//   $BD:F562  E5 76        SBC $76
//   $BD:F564  10 09        BPL $F56F
//   $BD:F566  18           CLC
//   $BD:F567  69 20 01     ADC #$0120
//   $BD:F56A  30 03        BMI $F56F
//   $BD:F56C  AB           PLB
//   $BD:F56D  18           CLC
//   $BD:F56E  6B           RTL
//   $BD:F56F  BD FD 15     LDA $15FD,X
//   $BD:F572  AB           PLB
//   $BD:F573  AA           TAX
//   $BD:F574  E2 20        SEP #$20
//   $BD:F576  9E 2B 19     STZ $192B,X
//   $BD:F579  C2 20        REP #$20
//   $BD:F57B  22 76 F4 BD  JSL $BD:F476
//   $BD:F57F  38           SEC
//   $BD:F580  6B           RTL
//   $BD:F581  84 76        STY $76
//   $BD:F583  B9 06 00     LDA $0006,Y
//   $BD:F586  18           CLC
//   $BD:F587  69 08 00     ADC #$0008
//   $BD:F58A  85 78        STA $78
//   $BD:F58C  A8           TAY
//   $BD:F58D  AD 8B 08     LDA $088B
//   $BD:F590  18           CLC
//   $BD:F591  69 20 01     ADC #$0120  // host_value screen_x_adjust
//   $BD:F594  D9 02 00     CMP $0002,Y
//   $BD:F597  90 28        BCC $F5C1
//   $BD:F599  B9 08 00     LDA $0008,Y
//   $BD:F59C  F0 08        BEQ $F5A6
//   $BD:F59E  98           TYA
//   $BD:F59F  18           CLC
//   $BD:F5A0  69 08 00     ADC #$0008
//   $BD:F5A3  A8           TAY
//   $BD:F5A4  80 F3        BRA $F599
//   $BD:F5A6  AD 8B 08     LDA $088B
//   $BD:F5A9  38           SEC
//   $BD:F5AA  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F5AD  C9 00 FC     CMP #$FC00
//   $BD:F5B0  90 07        BCC $F5B9
//   $BD:F5B2  D9 02 00     CMP $0002,Y
//   $BD:F5B5  B0 07        BCS $F5BE
//   $BD:F5B7  80 08        BRA $F5C1
//   $BD:F5B9  D9 02 00     CMP $0002,Y
//   $BD:F5BC  B0 03        BCS $F5C1
//   $BD:F5BE  AB           PLB
//   $BD:F5BF  18           CLC
//   $BD:F5C0  6B           RTL
//   $BD:F5C1  A5 78        LDA $78
//   $BD:F5C3  85 4E        STA $4E
//   $BD:F5C5  38           SEC
//   $BD:F5C6  E5 76        SBC $76
//   $BD:F5C8  4A           LSR A
//   $BD:F5C9  4A           LSR A
//   $BD:F5CA  4A           LSR A
//   $BD:F5CB  18           CLC
//   $BD:F5CC  7D FD 15     ADC $15FD,X
//   $BD:F5CF  85 A4        STA $A4
//   $BD:F5D1  85 4C        STA $4C
//   $BD:F5D3  A6 A4        LDX $A4
//   $BD:F5D5  BD 2B 19     LDA $192B,X
//   $BD:F5D8  29 FF 00     AND #$00FF
//   $BD:F5DB  AA           TAX
//   $BD:F5DC  BD FD 15     LDA $15FD,X
//   $BD:F5DF  10 1E        BPL $F5FF
//   $BD:F5E1  18           CLC
//   $BD:F5E2  65 A4        ADC $A4
//   $BD:F5E4  D0 19        BNE $F5FF
//   $BD:F5E6  AD 8B 08     LDA $088B
//   $BD:F5E9  38           SEC
//   $BD:F5EA  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F5ED  DD 19 0B     CMP $0B19,X
//   $BD:F5F0  B0 0D        BCS $F5FF
//   $BD:F5F2  18           CLC
//   $BD:F5F3  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:F5F6  DD 19 0B     CMP $0B19,X
//   $BD:F5F9  90 04        BCC $F5FF
//   $BD:F5FB  A6 A4        LDX $A4
//   $BD:F5FD  80 BF        BRA $F5BE
//   $BD:F5FF  A4 4E        LDY $4E
//   $BD:F601  B9 08 00     LDA $0008,Y
//   $BD:F604  F0 0B        BEQ $F611
//   $BD:F606  98           TYA
//   $BD:F607  18           CLC
//   $BD:F608  69 08 00     ADC #$0008
//   $BD:F60B  85 4E        STA $4E
//   $BD:F60D  E6 A4        INC $A4
//   $BD:F60F  80 C2        BRA $F5D3
//   $BD:F611  A6 82        LDX $82
//   $BD:F613  DA           PHX
//   $BD:F614  A5 78        LDA $78
//   $BD:F616  85 4E        STA $4E
//   $BD:F618  A5 4C        LDA $4C
//   $BD:F61A  85 A4        STA $A4
//   $BD:F61C  A4 4E        LDY $4E
//   $BD:F61E  B9 00 00     LDA $0000,Y
//   $BD:F621  85 50        STA $50
//   $BD:F623  A6 A4        LDX $A4
//   $BD:F625  BD 2B 19     LDA $192B,X
//   $BD:F628  29 FF 00     AND #$00FF
//   $BD:F62B  85 82        STA $82
//   $BD:F62D  AA           TAX
//   $BD:F62E  BD FD 15     LDA $15FD,X
//   $BD:F631  10 1F        BPL $F652
//   $BD:F633  18           CLC
//   $BD:F634  65 A4        ADC $A4
//   $BD:F636  D0 1A        BNE $F652
//   $BD:F638  A6 A4        LDX $A4
//   $BD:F63A  E2 20        SEP #$20
//   $BD:F63C  9E 2B 19     STZ $192B,X
//   $BD:F63F  C2 20        REP #$20
//   $BD:F641  A5 50        LDA $50
//   $BD:F643  C9 0C 00     CMP #$000C
//   $BD:F646  D0 06        BNE $F64E
//   $BD:F648  22 88 F4 BD  JSL $BD:F488
//   $BD:F64C  80 04        BRA $F652
//   $BD:F64E  22 76 F4 BD  JSL $BD:F476
//   $BD:F652  A4 4E        LDY $4E
//   $BD:F654  B9 08 00     LDA $0008,Y
//   $BD:F657  F0 0B        BEQ $F664
//   $BD:F659  98           TYA
//   $BD:F65A  18           CLC
//   $BD:F65B  69 08 00     ADC #$0008
//   $BD:F65E  85 4E        STA $4E
//   $BD:F660  E6 A4        INC $A4
//   $BD:F662  80 B8        BRA $F61C
//   $BD:F664  FA           PLX
//   $BD:F665  86 82        STX $82
//   $BD:F667  BD FD 15     LDA $15FD,X
//   $BD:F66A  AA           TAX
//   $BD:F66B  E2 20        SEP #$20
//   $BD:F66D  9E 2B 19     STZ $192B,X
//   $BD:F670  C2 20        REP #$20
//   $BD:F672  AB           PLB
//   $BD:F673  22 88 F4 BD  JSL $BD:F488
//   $BD:F677  38           SEC
//   $BD:F678  6B           RTL
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF502_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF502_M0X0", 0xBDF502);

    KIT_BLOCK(0xBDF502, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA5, 0xC9, 0xD0}));
    kit_phb(cpu);                                                        // $BD:F502  PHB
    kit_phk(cpu);                                                        // $BD:F503  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BD:F504  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF502, 0x32))); // $BD:F505  LDA $32
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $BD:F507  CMP #$0003
    if (kit_branch(cpu, 0xBDF502, !cpu->flag_z)) goto block_F514;        // $BD:F50A  BNE $F514

    KIT_BLOCK(0xBDF50C, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));       // $BD:F50C  LDA $1E0F
    kit_cmp16<kFlagZ>(cpu, 0x003E);                                      // $BD:F50F  CMP #$003E
    if (kit_branch(cpu, 0xBDF50C, cpu->flag_z)) goto block_F56C;         // $BD:F512  BEQ $F56C

block_F514:
    KIT_BLOCK(0xBDF514, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xBD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF514, 0x3E))); // $BD:F514  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F516  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F517  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF514, 0x8000))); // $BD:F518  LDA $8000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF514, 0x76), cpu->a);                // $BD:F51B  STA $76
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF514, 0x15FD))); // $BD:F51D  LDA $15FD,X
    if (kit_branch(cpu, 0xBDF514, !cpu->flag_n)) goto block_F52E;        // $BD:F520  BPL $F52E

    KIT_BLOCK(0xBDF522, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x8000);                             // $BD:F522  CMP #$8000
    if (kit_branch(cpu, 0xBDF522, !cpu->flag_z)) goto block_F56C;        // $BD:F525  BNE $F56C

    KIT_BLOCK(0xBDF527, kit_cycles(kW16, kW16, {0xAB, 0x22}));
    kit_plb(cpu);                                                        // $BD:F527  PLB
    KIT_JSL(lbl::Sprite_Despawn, 0xBDF528);                              // $BD:F528  JSL $BD:F476

    KIT_BLOCK(0xBDF52C, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BD:F52C  CLC
    KIT_RTL(0xBDF52D);                                                   // $BD:F52D  RTL

block_F52E:
    KIT_BLOCK(0xBDF52E, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F52E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F52F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F530  ASL A
    kit_clc(cpu);                                                        // $BD:F531  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF52E, 0x76))); // $BD:F532  ADC $76
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F534  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF52E, 0x0000))); // $BD:F535  LDA $0000,Y
    kit_cmp16<kFlagZ>(cpu, 0x0005);                                      // $BD:F538  CMP #$0005
    if (kit_branch(cpu, 0xBDF52E, cpu->flag_z)) goto block_F581;         // $BD:F53B  BEQ $F581

    KIT_BLOCK(0xBDF53D, kit_cycles(kW16, kW16, {0xA5, 0xD9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF53D, 0xEF))); // $BD:F53D  LDA $EF
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF53D, 0x0002))); // $BD:F53F  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF53D, cpu->flag_c)) goto block_F56F;         // $BD:F542  BCS $F56F

    KIT_BLOCK(0xBDF544, kit_cycles(kW16, kW16, {0xA5, 0xD9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF544, 0xF1))); // $BD:F544  LDA $F1
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF544, 0x0002))); // $BD:F546  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF544, !cpu->flag_c)) goto block_F56F;        // $BD:F549  BCC $F56F

    KIT_BLOCK(0xBDF54B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF54B, 0x32))); // $BD:F54B  LDA $32
    kit_cmp16<kFlagZ>(cpu, 0x0003);                                      // $BD:F54D  CMP #$0003
    if (kit_branch(cpu, 0xBDF54B, !cpu->flag_z)) goto block_F56C;        // $BD:F550  BNE $F56C

    KIT_BLOCK(0xBDF552, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xF9, 0x85, 0xAD, 0x38, 0xE5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF552, 0x4A))); // $BD:F552  LDA $4A
    kit_clc(cpu);                                                        // $BD:F554  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BD:F555  ADC #$0020
    kit_sec(cpu);                                                        // $BD:F558  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF552, 0x0004))); // $BD:F559  SBC $0004,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF552, 0x76), cpu->a);                // $BD:F55C  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F55E  LDA $0895
    kit_sec(cpu);                                                        // $BD:F561  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF552, 0x76))); // $BD:F562  SBC $76
    if (kit_branch(cpu, 0xBDF552, !cpu->flag_n)) goto block_F56F;        // $BD:F564  BPL $F56F

    KIT_BLOCK(0xBDF566, kit_cycles(kW16, kW16, {0x18, 0x69, 0x30}));
    kit_clc(cpu);                                                        // $BD:F566  CLC
    kit_adc16<kFlagN | kFlagV | kFlagC>(cpu, 0x0120);                    // $BD:F567  ADC #$0120
    if (kit_branch(cpu, 0xBDF566, cpu->flag_n)) goto block_F56F;         // $BD:F56A  BMI $F56F

block_F56C:
    KIT_BLOCK(0xBDF56C, kit_cycles(kW16, kW16, {0xAB, 0x18, 0x6B}));
    kit_plb(cpu);                                                        // $BD:F56C  PLB
    kit_clc(cpu);                                                        // $BD:F56D  CLC
    KIT_RTL(0xBDF56E);                                                   // $BD:F56E  RTL

block_F56F:
    KIT_BLOCK(0xBDF56F, kit_cycles(kW16, kW16, {0xBD, 0xAB, 0xAA, 0xE2}) + kit_cycles(kW8, kW16, {0x9E, 0xC2}) + kit_cycles(kW16, kW16, {0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF56F, 0x15FD))); // $BD:F56F  LDA $15FD,X
    kit_plb<kNoFlags>(cpu);                                              // $BD:F572  PLB
    kit_tax16(cpu);                                                      // $BD:F573  TAX
    kit_sep(cpu, 0x20);                                                  // $BD:F574  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), 0);                             // $BD:F576  STZ $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:F579  REP #$20
    KIT_JSL(lbl::Sprite_Despawn, 0xBDF57B);                              // $BD:F57B  JSL $BD:F476

    KIT_BLOCK(0xBDF57F, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BD:F57F  SEC
    KIT_RTL(0xBDF580);                                                   // $BD:F580  RTL

block_F581:
    KIT_BLOCK(0xBDF581, kit_cycles(kW16, kW16, {0x84, 0xB9, 0x18, 0x69, 0x85, 0xA8, 0xAD, 0x18, 0x69, 0xD9, 0x90}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF581, 0x76), cpu->y);                // $BD:F581  STY $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF581, 0x0006))); // $BD:F583  LDA $0006,Y
    kit_clc(cpu);                                                        // $BD:F586  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                      // $BD:F587  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF581, 0x78), cpu->a);                // $BD:F58A  STA $78
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F58C  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F58D  LDA $088B
    kit_clc(cpu);                                                        // $BD:F590  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0120)); // $BD:F591  ADC #$0120
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF581, 0x0002))); // $BD:F594  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF581, !cpu->flag_c)) goto block_F5C1;        // $BD:F597  BCC $F5C1

block_F599:
    KIT_BLOCK(0xBDF599, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF599, 0x0008))); // $BD:F599  LDA $0008,Y
    if (kit_branch(cpu, 0xBDF599, cpu->flag_z)) goto block_F5A6;         // $BD:F59C  BEQ $F5A6

    KIT_BLOCK(0xBDF59E, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x80}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:F59E  TYA
    kit_clc(cpu);                                                        // $BD:F59F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BD:F5A0  ADC #$0008
    kit_tay16(cpu);                                                      // $BD:F5A3  TAY
    goto block_F599;                                                     // $BD:F5A4  BRA $F599

block_F5A6:
    KIT_BLOCK(0xBDF5A6, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xC9, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F5A6  LDA $088B
    kit_sec(cpu);                                                        // $BD:F5A9  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F5AA  SBC #$0020
    kit_cmp16<kFlagC>(cpu, 0xFC00);                                      // $BD:F5AD  CMP #$FC00
    if (kit_branch(cpu, 0xBDF5A6, !cpu->flag_c)) goto block_F5B9;        // $BD:F5B0  BCC $F5B9

    KIT_BLOCK(0xBDF5B2, kit_cycles(kW16, kW16, {0xD9, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF5B2, 0x0002)));  // $BD:F5B2  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF5B2, cpu->flag_c)) goto block_F5BE;         // $BD:F5B5  BCS $F5BE

    KIT_BLOCK(0xBDF5B7, kit_cycles(kW16, kW16, {0x80}));
    goto block_F5C1;                                                     // $BD:F5B7  BRA $F5C1

block_F5B9:
    KIT_BLOCK(0xBDF5B9, kit_cycles(kW16, kW16, {0xD9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF5B9, 0x0002))); // $BD:F5B9  CMP $0002,Y
    if (kit_branch(cpu, 0xBDF5B9, cpu->flag_c)) goto block_F5C1;         // $BD:F5BC  BCS $F5C1

block_F5BE:
    KIT_BLOCK(0xBDF5BE, kit_cycles(kW16, kW16, {0xAB, 0x18, 0x6B}));
    kit_plb(cpu);                                                        // $BD:F5BE  PLB
    kit_clc(cpu);                                                        // $BD:F5BF  CLC
    KIT_RTL(0xBDF5C0);                                                   // $BD:F5C0  RTL

block_F5C1:
    KIT_BLOCK(0xBDF5C1, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x18, 0x7D, 0x85, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF5C1, 0x78))); // $BD:F5C1  LDA $78
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF5C1, 0x4E), cpu->a);                // $BD:F5C3  STA $4E
    kit_sec(cpu);                                                        // $BD:F5C5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF5C1, 0x76))); // $BD:F5C6  SBC $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:F5C8  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:F5C9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:F5CA  LSR A
    kit_clc(cpu);                                                        // $BD:F5CB  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF5C1, 0x15FD))); // $BD:F5CC  ADC $15FD,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF5C1, 0xA4), cpu->a);                // $BD:F5CF  STA $A4
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF5C1, 0x4C), cpu->a);                // $BD:F5D1  STA $4C

block_F5D3:
    KIT_BLOCK(0xBDF5D3, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xAA, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF5D3, 0xA4))); // $BD:F5D3  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF5D3, 0x192B))); // $BD:F5D5  LDA $192B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BD:F5D8  AND #$00FF
    kit_tax16<kNoFlags>(cpu);                                            // $BD:F5DB  TAX
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF5D3, 0x15FD))); // $BD:F5DC  LDA $15FD,X
    if (kit_branch(cpu, 0xBDF5D3, !cpu->flag_n)) goto block_F5FF;        // $BD:F5DF  BPL $F5FF

    KIT_BLOCK(0xBDF5E1, kit_cycles(kW16, kW16, {0x18, 0x65, 0xD0}));
    kit_clc(cpu);                                                        // $BD:F5E1  CLC
    kit_adc16<kFlagV | kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF5E1, 0xA4))); // $BD:F5E2  ADC $A4
    if (kit_branch(cpu, 0xBDF5E1, !cpu->flag_z)) goto block_F5FF;        // $BD:F5E4  BNE $F5FF

    KIT_BLOCK(0xBDF5E6, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xDD, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F5E6  LDA $088B
    kit_sec(cpu);                                                        // $BD:F5E9  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F5EA  SBC #$0020
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF5E6, 0x0B19)));  // $BD:F5ED  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF5E6, cpu->flag_c)) goto block_F5FF;         // $BD:F5F0  BCS $F5FF

    KIT_BLOCK(0xBDF5F2, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);                                                        // $BD:F5F2  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:F5F3  ADC #$0140
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF5F2, 0x0B19))); // $BD:F5F6  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF5F2, !cpu->flag_c)) goto block_F5FF;        // $BD:F5F9  BCC $F5FF

    KIT_BLOCK(0xBDF5FB, kit_cycles(kW16, kW16, {0xA6, 0x80}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF5FB, 0xA4)));        // $BD:F5FB  LDX $A4
    goto block_F5BE;                                                     // $BD:F5FD  BRA $F5BE

block_F5FF:
    KIT_BLOCK(0xBDF5FF, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF5FF, 0x4E))); // $BD:F5FF  LDY $4E
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF5FF, 0x0008))); // $BD:F601  LDA $0008,Y
    if (kit_branch(cpu, 0xBDF5FF, cpu->flag_z)) goto block_F611;         // $BD:F604  BEQ $F611

    KIT_BLOCK(0xBDF606, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0x85, 0xE6, 0x80}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:F606  TYA
    kit_clc(cpu);                                                        // $BD:F607  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BD:F608  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF606, 0x4E), cpu->a);                // $BD:F60B  STA $4E
    kit_inc16(cpu, kit_dp_c(cpu, 0xBDF606, 0xA4));                       // $BD:F60D  INC $A4
    goto block_F5D3;                                                     // $BD:F60F  BRA $F5D3

block_F611:
    KIT_BLOCK(0xBDF611, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0xA5, 0x85, 0xA5, 0x85}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF611, 0x82))); // $BD:F611  LDX $82
    kit_phx16(cpu);                                                      // $BD:F613  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF611, 0x78))); // $BD:F614  LDA $78
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF611, 0x4E), cpu->a);                // $BD:F616  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF611, 0x4C))); // $BD:F618  LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF611, 0xA4), cpu->a);                // $BD:F61A  STA $A4

block_F61C:
    KIT_BLOCK(0xBDF61C, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x85, 0xA6, 0xBD, 0x29, 0x85, 0xAA, 0xBD, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF61C, 0x4E))); // $BD:F61C  LDY $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF61C, 0x0000))); // $BD:F61E  LDA $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF61C, 0x50), cpu->a);                // $BD:F621  STA $50
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF61C, 0xA4))); // $BD:F623  LDX $A4
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF61C, 0x192B))); // $BD:F625  LDA $192B,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BD:F628  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF61C, 0x82), cpu->a);                // $BD:F62B  STA $82
    kit_tax16<kNoFlags>(cpu);                                            // $BD:F62D  TAX
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF61C, 0x15FD))); // $BD:F62E  LDA $15FD,X
    if (kit_branch(cpu, 0xBDF61C, !cpu->flag_n)) goto block_F652;        // $BD:F631  BPL $F652

    KIT_BLOCK(0xBDF633, kit_cycles(kW16, kW16, {0x18, 0x65, 0xD0}));
    kit_clc(cpu);                                                        // $BD:F633  CLC
    kit_adc16<kFlagV | kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF633, 0xA4))); // $BD:F634  ADC $A4
    if (kit_branch(cpu, 0xBDF633, !cpu->flag_z)) goto block_F652;        // $BD:F636  BNE $F652

    KIT_BLOCK(0xBDF638, kit_cycles(kW16, kW16, {0xA6, 0xE2}) + kit_cycles(kW8, kW16, {0x9E, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF638, 0xA4)));        // $BD:F638  LDX $A4
    kit_sep(cpu, 0x20);                                                  // $BD:F63A  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), 0);                             // $BD:F63C  STZ $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:F63F  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF638, 0x50))); // $BD:F641  LDA $50
    kit_cmp16(cpu, 0x000C);                                              // $BD:F643  CMP #$000C
    if (kit_branch(cpu, 0xBDF638, !cpu->flag_z)) goto block_F64E;        // $BD:F646  BNE $F64E

    KIT_BLOCK(0xBDF648, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF488, 0xBDF648);                                 // $BD:F648  JSL $BD:F488

    KIT_BLOCK(0xBDF64C, kit_cycles(kW16, kW16, {0x80}));
    goto block_F652;                                                     // $BD:F64C  BRA $F652

block_F64E:
    KIT_BLOCK(0xBDF64E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBDF64E);                              // $BD:F64E  JSL $BD:F476

block_F652:
    KIT_BLOCK(0xBDF652, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF652, 0x4E))); // $BD:F652  LDY $4E
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF652, 0x0008))); // $BD:F654  LDA $0008,Y
    if (kit_branch(cpu, 0xBDF652, cpu->flag_z)) goto block_F664;         // $BD:F657  BEQ $F664

    KIT_BLOCK(0xBDF659, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0x85, 0xE6, 0x80}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:F659  TYA
    kit_clc(cpu);                                                        // $BD:F65A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BD:F65B  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF659, 0x4E), cpu->a);                // $BD:F65E  STA $4E
    kit_inc16(cpu, kit_dp_c(cpu, 0xBDF659, 0xA4));                       // $BD:F660  INC $A4
    goto block_F61C;                                                     // $BD:F662  BRA $F61C

block_F664:
    KIT_BLOCK(0xBDF664, kit_cycles(kW16, kW16, {0xFA, 0x86, 0xBD, 0xAA, 0xE2}) + kit_cycles(kW8, kW16, {0x9E, 0xC2}) + kit_cycles(kW16, kW16, {0xAB, 0x22}));
    kit_plx16<kNoFlags>(cpu);                                            // $BD:F664  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF664, 0x82), cpu->x);                // $BD:F665  STX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF664, 0x15FD))); // $BD:F667  LDA $15FD,X
    kit_tax16(cpu);                                                      // $BD:F66A  TAX
    kit_sep(cpu, 0x20);                                                  // $BD:F66B  SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), 0);                             // $BD:F66D  STZ $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:F670  REP #$20
    kit_plb(cpu);                                                        // $BD:F672  PLB
    KIT_JSL(lbl::CODE_BDF488, 0xBDF673);                                 // $BD:F673  JSL $BD:F488

    KIT_BLOCK(0xBDF677, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $BD:F677  SEC
    KIT_RTL(0xBDF678);                                                   // $BD:F678  RTL
}
