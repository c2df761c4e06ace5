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
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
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
//   $BD:F591  69 20 01     ADC #$0120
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
//   $BD:F5AA  E9 20 00     SBC #$0020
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
//   $BD:F5EA  E9 20 00     SBC #$0020
//   $BD:F5ED  DD 19 0B     CMP $0B19,X
//   $BD:F5F0  B0 0D        BCS $F5FF
//   $BD:F5F2  18           CLC
//   $BD:F5F3  69 40 01     ADC #$0140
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
#include "wram_names.h"

namespace CODE_BDF502_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA5, 0xC9, 0xD0}));
    kit_phb(cpu);  // PHB
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x32)));  // LDA $32
    kit_cmp16(cpu, 0x0003);  // CMP #$0003
    if (!cpu->flag_z) {  // BNE $F514
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F514;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));  // LDA $1E0F
    kit_cmp16(cpu, 0x003E);  // CMP #$003E
    if (cpu->flag_z) {  // BEQ $F56C
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F56C;
    }
l_F514:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xBD, 0x10}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x3E)));  // LDA $3E
    kit_asl_a16(cpu);  // ASL A
    kit_tay16(cpu);  // TAY
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x8000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x8000)));  // LDA $8000,Y
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x76), cpu->a);  // STA $76
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x15FD, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x15FD)));  // LDA $15FD,X
    if (!cpu->flag_n) {  // BPL $F52E
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F52E;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x8000);  // CMP #$8000
    if (!cpu->flag_z) {  // BNE $F56C
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F56C;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x22}));
    kit_plb(cpu);  // PLB
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);  // JSL $BD:F476
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);  // CLC
    KIT_RTL(kf_.entry_addr);  // RTL
l_F52E:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_clc(cpu);  // CLC
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x76)));  // ADC $76
    kit_tay16(cpu);  // TAY
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));  // LDA $0000,Y
    kit_cmp16(cpu, 0x0005);  // CMP #$0005
    if (cpu->flag_z) {  // BEQ $F581
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F581;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xD9, 0xB0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xEF)));  // LDA $EF
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0002, cpu->y);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));  // CMP $0002,Y
    if (cpu->flag_c) {  // BCS $F56F
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F56F;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xD9, 0x90}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xF1)));  // LDA $F1
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0002, cpu->y);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));  // CMP $0002,Y
    if (!cpu->flag_c) {  // BCC $F56F
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F56F;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x32)));  // LDA $32
    kit_cmp16(cpu, 0x0003);  // CMP #$0003
    if (!cpu->flag_z) {  // BNE $F56C
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F56C;
    }
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xF9, 0x85, 0xAD, 0x38, 0xE5, 0x10}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4A)));  // LDA $4A
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0020);  // ADC #$0020
    kit_sec(cpu);  // SEC
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0004, cpu->y);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0004)));  // SBC $0004,Y
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x76), cpu->a);  // STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // LDA $0895
    kit_sec(cpu);  // SEC
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x76)));  // SBC $76
    if (!cpu->flag_n) {  // BPL $F56F
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F56F;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x69, 0x30}));
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0120);  // ADC #$0120
    if (cpu->flag_n) {  // BMI $F56F
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F56F;
    }
l_F56C:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x18, 0x6B}));
    kit_plb(cpu);  // PLB
    kit_clc(cpu);  // CLC
    KIT_RTL(kf_.entry_addr);  // RTL
l_F56F:
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0xBD, 0xAB, 0xAA, 0xE2}) +
        kit_cycles(kW8, kW16, {0x9E, 0xC2}) +
        kit_cycles(kW16, kW16, {0x22}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x15FD, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x15FD)));  // LDA $15FD,X
    kit_plb(cpu);  // PLB
    kit_tax16(cpu);  // TAX
    kit_sep(cpu, 0x20);  // SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), 0);  // STZ $192B,X
    kit_rep(cpu, 0x20);  // REP #$20
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);  // JSL $BD:F476
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);  // SEC
    KIT_RTL(kf_.entry_addr);  // RTL
l_F581:
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0x84, 0xB9, 0x18, 0x69, 0x85, 0xA8, 0xAD, 0x18, 0x69, 0xD9, 0x90}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x76), cpu->y);  // STY $76
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0006, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0006)));  // LDA $0006,Y
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0008);  // ADC #$0008
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x78), cpu->a);  // STA $78
    kit_tay16(cpu);  // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // LDA $088B
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0120));  // ADC #$0120
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0002, cpu->y);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));  // CMP $0002,Y
    if (!cpu->flag_c) {  // BCC $F5C1
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5C1;
    }
l_F599:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0008, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0008)));  // LDA $0008,Y
    if (cpu->flag_z) {  // BEQ $F5A6
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5A6;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0xA8, 0x80}));
    kit_tya16(cpu);  // TYA
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0008);  // ADC #$0008
    kit_tay16(cpu);  // TAY
    goto l_F599;  // BRA $F599
l_F5A6:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xC9, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // LDA $088B
    kit_sec(cpu);  // SEC
    kit_sbc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020));  // SBC #$0020
    kit_cmp16(cpu, 0xFC00);  // CMP #$FC00
    if (!cpu->flag_c) {  // BCC $F5B9
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5B9;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xD9, 0xB0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0002, cpu->y);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));  // CMP $0002,Y
    if (cpu->flag_c) {  // BCS $F5BE
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5BE;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x80}));
    goto l_F5C1;  // BRA $F5C1
l_F5B9:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xD9, 0xB0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0002, cpu->y);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0002)));  // CMP $0002,Y
    if (cpu->flag_c) {  // BCS $F5C1
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5C1;
    }
l_F5BE:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x18, 0x6B}));
    kit_plb(cpu);  // PLB
    kit_clc(cpu);  // CLC
    KIT_RTL(kf_.entry_addr);  // RTL
l_F5C1:
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0xA5, 0x85, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x18, 0x7D, 0x85, 0x85}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));  // LDA $78
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a);  // STA $4E
    kit_sec(cpu);  // SEC
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x76)));  // SBC $76
    kit_lsr_a16(cpu);  // LSR A
    kit_lsr_a16(cpu);  // LSR A
    kit_lsr_a16(cpu);  // LSR A
    kit_clc(cpu);  // CLC
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x15FD, cpu->x);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x15FD)));  // ADC $15FD,X
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0xA4), cpu->a);  // STA $A4
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);  // STA $4C
l_F5D3:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xAA, 0xBD, 0x10}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xA4)));  // LDX $A4
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x192B, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x192B)));  // LDA $192B,X
    kit_and16(cpu, 0x00FF);  // AND #$00FF
    kit_tax16(cpu);  // TAX
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x15FD, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x15FD)));  // LDA $15FD,X
    if (!cpu->flag_n) {  // BPL $F5FF
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5FF;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x65, 0xD0}));
    kit_clc(cpu);  // CLC
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xA4)));  // ADC $A4
    if (!cpu->flag_z) {  // BNE $F5FF
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5FF;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xDD, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // LDA $088B
    kit_sec(cpu);  // SEC
    kit_sbc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020));  // SBC #$0020
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0B19, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0B19)));  // CMP $0B19,X
    if (cpu->flag_c) {  // BCS $F5FF
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5FF;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140));  // ADC #$0140
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0B19, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0B19)));  // CMP $0B19,X
    if (!cpu->flag_c) {  // BCC $F5FF
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F5FF;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x80}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xA4)));  // LDX $A4
    goto l_F5BE;  // BRA $F5BE
l_F5FF:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4E)));  // LDY $4E
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0008, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0008)));  // LDA $0008,Y
    if (cpu->flag_z) {  // BEQ $F611
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F611;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0x85, 0xE6, 0x80}));
    kit_tya16(cpu);  // TYA
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0008);  // ADC #$0008
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a);  // STA $4E
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_inc16(cpu, kit_dp(cpu, 0xA4));  // INC $A4
    goto l_F5D3;  // BRA $F5D3
l_F611:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0xA5, 0x85, 0xA5, 0x85}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_phx16(cpu);  // PHX
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));  // LDA $78
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a);  // STA $4E
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4C)));  // LDA $4C
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0xA4), cpu->a);  // STA $A4
l_F61C:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x85, 0xA6, 0xBD, 0x29, 0x85, 0xAA, 0xBD, 0x10}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4E)));  // LDY $4E
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));  // LDA $0000,Y
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x50), cpu->a);  // STA $50
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xA4)));  // LDX $A4
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x192B, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x192B)));  // LDA $192B,X
    kit_and16(cpu, 0x00FF);  // AND #$00FF
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x82), cpu->a);  // STA $82
    kit_tax16(cpu);  // TAX
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x15FD, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x15FD)));  // LDA $15FD,X
    if (!cpu->flag_n) {  // BPL $F652
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F652;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x65, 0xD0}));
    kit_clc(cpu);  // CLC
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xA4)));  // ADC $A4
    if (!cpu->flag_z) {  // BNE $F652
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F652;
    }
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0xA6, 0xE2}) +
        kit_cycles(kW8, kW16, {0x9E, 0xC2}) +
        kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0xA4)));  // LDX $A4
    kit_sep(cpu, 0x20);  // SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), 0);  // STZ $192B,X
    kit_rep(cpu, 0x20);  // REP #$20
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x50)));  // LDA $50
    kit_cmp16(cpu, 0x000C);  // CMP #$000C
    if (!cpu->flag_z) {  // BNE $F64E
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F64E;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF488);  // JSL $BD:F488
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x80}));
    goto l_F652;  // BRA $F652
l_F64E:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Sprite_Despawn);  // JSL $BD:F476
l_F652:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4E)));  // LDY $4E
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0008, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0008)));  // LDA $0008,Y
    if (cpu->flag_z) {  // BEQ $F664
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F664;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x98, 0x18, 0x69, 0x85, 0xE6, 0x80}));
    kit_tya16(cpu);  // TYA
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0008);  // ADC #$0008
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a);  // STA $4E
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_inc16(cpu, kit_dp(cpu, 0xA4));  // INC $A4
    goto l_F61C;  // BRA $F61C
l_F664:
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0xFA, 0x86, 0xBD, 0xAA, 0xE2}) +
        kit_cycles(kW8, kW16, {0x9E, 0xC2}) +
        kit_cycles(kW16, kW16, {0xAB, 0x22}));
    kit_plx16(cpu);  // PLX
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x82), cpu->x);  // STX $82
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x15FD, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x15FD)));  // LDA $15FD,X
    kit_tax16(cpu);  // TAX
    kit_sep(cpu, 0x20);  // SEP #$20
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), 0);  // STZ $192B,X
    kit_rep(cpu, 0x20);  // REP #$20
    kit_plb(cpu);  // PLB
    KIT_EFFECT_JSL(lbl::CODE_BDF488);  // JSL $BD:F488
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);  // SEC
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF502_ns

int CODE_BDF502_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF502_M0X0", 0xBDF502, CODE_BDF502_ns::body);
}
