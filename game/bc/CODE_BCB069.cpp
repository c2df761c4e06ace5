// Vertical camera target limits (A = the target, kept in ScratchPosition, dp
// $76). While bit 4 of GameStateFlags is set the target is only capped at
// $011F. Otherwise, with the data bank at $BC: the span lookup and the
// tracking walk bring CameraSpanIndex to the tracked sprite's span; the target
// is raised to the record's lower limit (+2) unless that lies below it, then
// lowered to its upper limit (+4) when that lies below it (both by the sign of
// the 16-bit difference); bit 0 of the flags (+6) picks the pair of follow
// counts at $BC:B0B1 + 4 x bit (ROM data) copied to $1B1D and $1B1F. A = the
// result. RTL.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 1 byte before the follow shift table at $BC:B0B1 (ROM data, unlisted).
//
// precision: effect
//
//   $BC:B069  85 76        STA $76
//   $BC:B06B  AD 79 05     LDA $0579
//   $BC:B06E  29 10 00     AND #$0010
//   $BC:B071  D0 31        BNE $B0A4
//   $BC:B073  4B           PHK
//   $BC:B074  AB           PLB
//   $BC:B075  20 41 B0     JSR $B041
//   $BC:B078  20 B9 B0     JSR $B0B9
//   $BC:B07B  BD 02 00     LDA $0002,X
//   $BC:B07E  C5 76        CMP $76
//   $BC:B080  30 02        BMI $B084
//   $BC:B082  85 76        STA $76
//   $BC:B084  BD 04 00     LDA $0004,X
//   $BC:B087  C5 76        CMP $76
//   $BC:B089  10 02        BPL $B08D
//   $BC:B08B  85 76        STA $76
//   $BC:B08D  BD 06 00     LDA $0006,X
//   $BC:B090  29 01 00     AND #$0001
//   $BC:B093  0A           ASL A
//   $BC:B094  0A           ASL A
//   $BC:B095  AA           TAX
//   $BC:B096  BD B1 B0     LDA $B0B1,X
//   $BC:B099  8D 1D 1B     STA $1B1D
//   $BC:B09C  BD B3 B0     LDA $B0B3,X
//   $BC:B09F  8D 1F 1B     STA $1B1F
//   $BC:B0A2  80 09        BRA $B0AD
//   $BC:B0A4  A9 1F 01     LDA #$011F
//   $BC:B0A7  C5 76        CMP $76
//   $BC:B0A9  10 02        BPL $B0AD
//   $BC:B0AB  85 76        STA $76
//   $BC:B0AD  A5 76        LDA $76
//   $BC:B0AF  6B           RTL
#include "recomp_labels.h"

namespace CODE_BCB069_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));  // LDA $0579
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0010);  // AND #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_simple;  // BNE $B0A4
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4B)); kit_phk(cpu);  // PHK
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB041);  // JSR $B041
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB0B9);  // JSR $B0B9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0002)));  // LDA $0002,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // CMP $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_upper;  // BMI $B084
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
L_upper:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0004)));  // LDA $0004,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // CMP $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_follow;  // BPL $B08D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
L_follow:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0006)));  // LDA $0006,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0001);  // AND #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0xB0B1)));  // LDA $B0B1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1B1D), cpu->a);  // STA $1B1D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0xB0B3)));  // LDA $B0B3,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1B1F), cpu->a);  // STA $1B1F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_done;  // BRA $B0AD
L_simple:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x011F);  // LDA #$011F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC5)); kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // CMP $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_done;  // BPL $B0AD
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // LDA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_BCB069_ns

int CODE_BCB069_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB069_M0X0", 0xBCB069, CODE_BCB069_ns::body); }
