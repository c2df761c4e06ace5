// Sprite palette get-or-load (A = palette id). Scans the eight shared sprite
// palette entries upward: an entry that already holds the id with a count of
// bit 15 clear gains a holder; otherwise the lowest free entry is loaded by
// branching into CODE_BDF266. With no entry available it stores 120 in $1E3D
// and the id in $1E35 and returns A = 0 (X = $0010). A = entry offset << 8 on
// success, so the caller can merge it into an attribute word.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F1F4  85 8C        STA $8C
//   $BD:F1F6  A2 00 00     LDX #$0000
//   $BD:F1F9  BD D3 1A     LDA $1AD3,X
//   $BD:F1FC  F0 1F        BEQ $F21D
//   $BD:F1FE  C5 8C        CMP $8C
//   $BD:F200  D0 05        BNE $F207
//   $BD:F202  BD E3 1A     LDA $1AE3,X
//   $BD:F205  10 2B        BPL $F232
//   $BD:F207  E8           INX
//   $BD:F208  E8           INX
//   $BD:F209  E0 10 00     CPX #$0010
//   $BD:F20C  D0 EB        BNE $F1F9
//   $BD:F20E  A9 78 00     LDA #$0078
//   $BD:F211  8D 3D 1E     STA $1E3D
//   $BD:F214  A5 8C        LDA $8C
//   $BD:F216  8D 35 1E     STA $1E35
//   $BD:F219  A9 00 00     LDA #$0000
//   $BD:F21C  60           RTS
//   $BD:F21D  86 76        STX $76
//   $BD:F21F  E8           INX
//   $BD:F220  E8           INX
//   $BD:F221  E0 10 00     CPX #$0010
//   $BD:F224  F0 40        BEQ $F266
//   $BD:F226  BD D3 1A     LDA $1AD3,X
//   $BD:F229  C5 8C        CMP $8C
//   $BD:F22B  D0 F2        BNE $F21F
//   $BD:F22D  BD E3 1A     LDA $1AE3,X
//   $BD:F230  30 ED        BMI $F21F
//   $BD:F232  FE E3 1A     INC $1AE3,X
//   $BD:F235  8A           TXA
//   $BD:F236  EB           XBA
//   $BD:F237  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF1F4_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0xA2}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x8C), cpu->a);  // STA $8C
    kit_ldx16(cpu, 0x0000);  // LDX #$0000
l_F1F9:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1AD3, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1AD3)));  // LDA $1AD3,X
    if (cpu->flag_z) {  // BEQ $F21D
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F21D;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x8C)));  // CMP $8C
    if (!cpu->flag_z) {  // BNE $F207
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F207;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1AE3, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1AE3)));  // LDA $1AE3,X
    if (!cpu->flag_n) {  // BPL $F232
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F232;
    }
l_F207:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0010);  // CPX #$0010
    if (!cpu->flag_z) {  // BNE $F1F9
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F1F9;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x8D, 0xA9, 0x60}));
    kit_lda16(cpu, 0x0078);  // LDA #$0078
    kit_wr16(cpu, kit_abs(cpu, 0x1E3D), cpu->a);  // STA $1E3D
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x8C)));  // LDA $8C
    kit_wr16(cpu, kit_abs(cpu, 0x1E35), cpu->a);  // STA $1E35
    kit_lda16(cpu, 0x0000);  // LDA #$0000
    KIT_RTS(kf_.entry_addr);  // RTS
l_F21D:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x86}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x76), cpu->x);  // STX $76
l_F21F:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xF0}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0010);  // CPX #$0010
    if (cpu->flag_z) {  // BEQ $F266
        kit_charge_branch(cpu, kf_.entry_addr);
        KIT_JMP(lbl::CODE_BDF266, kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0xC5, 0xD0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1AD3, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1AD3)));  // LDA $1AD3,X
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x8C)));  // CMP $8C
    if (!cpu->flag_z) {  // BNE $F21F
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F21F;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1AE3, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1AE3)));  // LDA $1AE3,X
    if (cpu->flag_n) {  // BMI $F21F
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F21F;
    }
l_F232:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xFE, 0x8A, 0xEB, 0x60}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1AE3));  // INC $1AE3,X
    kit_txa16(cpu);  // TXA
    kit_xba(cpu);  // XBA
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF1F4_ns

int CODE_BDF1F4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF1F4_M0X0", 0xBDF1F4, CODE_BDF1F4_ns::body);
}
