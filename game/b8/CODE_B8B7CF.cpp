// Element window test, once per gameplay frame (RTL): moves ElementCursor (dp
// $C2) by at most one column and one row toward the top-left corner of the
// window around the view. Window: left = dp $BE - $0107 and top = dp $C0 -
// $008F, each 0 when negative (kept in dp $5E and $60). A cursor record left
// of the window moves to its right link while that lies left of it too;
// otherwise it stays in its column and steps one record toward the top edge
// (down while its y is above the top and the next record of its column is too;
// up while the previous record of its column is at or below the top). A record
// at or right of the left edge that is not the end record ($FFFF) moves to its
// left link (bit 15 clear) and stops there when that lies at or right of the
// left edge; otherwise the row step follows from the left neighbour, in the
// direction the starting record's y chose. Records are read long indexed in
// bank $7E ($7E:C000 + offset; the previous record's y as $7E:BFF2 + offset).
// All comparisons are unsigned.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 59 bytes before the next label ($B8:B89F), which stay unlisted.
//
// precision: effect
//
//   $B8:B7CF  A5 BE        LDA $BE
//   $B8:B7D1  38           SEC
//   $B8:B7D2  E9 07 01     SBC #$0107
//   $B8:B7D5  10 03        BPL $B7DA
//   $B8:B7D7  A9 00 00     LDA #$0000
//   $B8:B7DA  85 5E        STA $5E
//   $B8:B7DC  A5 C0        LDA $C0
//   $B8:B7DE  38           SEC
//   $B8:B7DF  E9 8F 00     SBC #$008F
//   $B8:B7E2  10 03        BPL $B7E7
//   $B8:B7E4  A9 00 00     LDA #$0000
//   $B8:B7E7  85 60        STA $60
//   $B8:B7E9  A6 C2        LDX $C2
//   $B8:B7EB  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:B7EF  C5 5E        CMP $5E
//   $B8:B7F1  B0 4D        BCS $B840
//   $B8:B7F3  BF 0E C0 7E  LDA $7E:C00E,X
//   $B8:B7F7  AA           TAX
//   $B8:B7F8  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:B7FC  C5 5E        CMP $5E
//   $B8:B7FE  B0 03        BCS $B803
//   $B8:B800  86 C2        STX $C2
//   $B8:B802  6B           RTL
//   $B8:B803  A6 C2        LDX $C2
//   $B8:B805  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B809  C5 60        CMP $60
//   $B8:B80B  B0 16        BCS $B823
//   $B8:B80D  BF 12 C0 7E  LDA $7E:C012,X
//   $B8:B811  DF 02 C0 7E  CMP $7E:C002,X
//   $B8:B815  90 0B        BCC $B822
//   $B8:B817  C5 60        CMP $60
//   $B8:B819  B0 07        BCS $B822
//   $B8:B81B  8A           TXA
//   $B8:B81C  18           CLC
//   $B8:B81D  69 10 00     ADC #$0010
//   $B8:B820  85 C2        STA $C2
//   $B8:B822  6B           RTL
//   $B8:B823  8A           TXA
//   $B8:B824  38           SEC
//   $B8:B825  E9 10 00     SBC #$0010
//   $B8:B828  30 F8        BMI $B822
//   $B8:B82A  BF F2 BF 7E  LDA $7E:BFF2,X
//   $B8:B82E  DF 02 C0 7E  CMP $7E:C002,X
//   $B8:B832  B0 EE        BCS $B822
//   $B8:B834  C5 60        CMP $60
//   $B8:B836  90 EA        BCC $B822
//   $B8:B838  8A           TXA
//   $B8:B839  38           SEC
//   $B8:B83A  E9 10 00     SBC #$0010
//   $B8:B83D  85 C2        STA $C2
//   $B8:B83F  6B           RTL
//   $B8:B840  C9 FF FF     CMP #$FFFF
//   $B8:B843  F0 DD        BEQ $B822
//   $B8:B845  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B849  C5 60        CMP $60
//   $B8:B84B  08           PHP
//   $B8:B84C  BF 0C C0 7E  LDA $7E:C00C,X
//   $B8:B850  30 0D        BMI $B85F
//   $B8:B852  AA           TAX
//   $B8:B853  86 C2        STX $C2
//   $B8:B855  BF 00 C0 7E  LDA $7E:C000,X
//   $B8:B859  C5 5E        CMP $5E
//   $B8:B85B  90 02        BCC $B85F
//   $B8:B85D  28           PLP
//   $B8:B85E  6B           RTL
//   $B8:B85F  28           PLP
//   $B8:B860  B0 C1        BCS $B823
//   $B8:B862  80 A9        BRA $B80D
#include "recomp_labels.h"

namespace CODE_B8B7CF_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xBE)));  // LDA $BE
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0107);  // SBC #$0107
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_left;  // BPL $B7DA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0000);  // LDA #$0000
L_left:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x5E), cpu->a);  // STA $5E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xC0)));  // LDA $C0
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x008F);  // SBC #$008F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_top;  // BPL $B7E7
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0000);  // LDA #$0000
L_top:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x60), cpu->a);  // STA $60
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xC2)));  // LDX $C2
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // LDA $7E:C000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x5E)));  // CMP $5E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_inside;  // BCS $B840
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00E)));  // LDA $7E:C00E,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // LDA $7E:C000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x5E)));  // CMP $5E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_column;  // BCS $B803
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x86)); kit_wr16(cpu, kit_dp_c(cpu, e, 0xC2), cpu->x);  // STX $C2
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
L_column:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0xC2)));  // LDX $C2
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // LDA $7E:C002,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x60)));  // CMP $60
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_upward;  // BCS $B823
L_downward:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC012)));  // LDA $7E:C012,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDF)); kit_cmp16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // CMP $7E:C002,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_done;  // BCC $B822
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x60)));  // CMP $60
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_done;  // BCS $B822
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0010);  // ADC #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0xC2), cpu->a);  // STA $C2
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
L_upward:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0010);  // SBC #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_done;  // BMI $B822
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFF2)));  // LDA $7E:BFF2,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDF)); kit_cmp16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // CMP $7E:C002,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_done;  // BCS $B822
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x60)));  // CMP $60
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_done;  // BCC $B822
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0010);  // SBC #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0xC2), cpu->a);  // STA $C2
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
L_inside:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0xFFFF);  // CMP #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $B822
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // LDA $7E:C002,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x60)));  // CMP $60
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x08)); kit_php(cpu);  // PHP
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00C)));  // LDA $7E:C00C,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_row;  // BMI $B85F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x86)); kit_wr16(cpu, kit_dp_c(cpu, e, 0xC2), cpu->x);  // STX $C2
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC000)));  // LDA $7E:C000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x5E)));  // CMP $5E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_row;  // BCC $B85F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x28)); kit_plp(cpu);  // PLP
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
L_row:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x28)); kit_plp(cpu);  // PLP
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_upward;  // BCS $B823
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_downward;  // BRA $B80D
}

} // namespace CODE_B8B7CF_ns

int CODE_B8B7CF_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8B7CF_M0X0", 0xB8B7CF, CODE_B8B7CF_ns::body); }
