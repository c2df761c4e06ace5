// Steps shared by the sprite hitbox routines of bank $BB: the two extents of
// a box (built from a slot's position, its two flip bits and a hitbox record
// addressed by Y in the data bank) and the candidate walk of the overlap
// searches. Each runs the same instructions as the routines' bytes, listed in
// CODE_BBA4E5.cpp, CODE_BBA594.cpp and CODE_BBA66A.cpp, inside an effect body;
// a walk pass starts with a block at the routine's entry, so the frame
// watchdog ends a walk that never reaches slot 0.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace hitbox_steps {

inline constexpr uint32_t kFrameHitboxTable = 0xBB8000;

// A direct-page operand, charging the cycle of a D whose low byte is not 0.
inline uint32_t dp(RecompCpu* cpu, const KitFrame& kf_, uint8_t off) {
    kit_charge_dp(cpu, kf_.entry_addr);
    return kit_dp(cpu, off);
}
inline uint16_t rd_dp(RecompCpu* cpu, const KitFrame& kf_, uint8_t off) { return kit_rd16(cpu, dp(cpu, kf_, off)); }
inline uint16_t rd_abs_x(RecompCpu* cpu, const KitFrame& kf_, uint16_t base) {
    kit_charge_page_cross(cpu, kf_.entry_addr, base, cpu->x);
    return kit_rd16(cpu, kit_abs_x(cpu, base));
}
inline uint16_t rd_abs_y(RecompCpu* cpu, const KitFrame& kf_, uint16_t base) {
    kit_charge_page_cross(cpu, kf_.entry_addr, base, cpu->y);
    return kit_rd16(cpu, kit_abs_y(cpu, base));
}

// BIT $0C69,X; BVS: unflipped, lo = x + w0 and hi = lo + w4 (then BRA when
// `bra` says the code branches over the flipped form); flipped (bit 14),
// hi = x - w0 and lo = hi - w4.
inline void x_extent(RecompCpu* cpu, KitFrame& kf_, uint8_t lo, uint8_t hi) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x3C, 0x70, 0xBD, 0x18, 0x79, 0x85, 0x18, 0x79, 0x85}));
    kit_bit16(cpu, rd_abs_x(cpu, kf_, 0x0C69));  // BIT $0C69,X
    if (!cpu->flag_v) {                          // BVS (not taken)
        kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0B19));  // LDA $0B19,X
        kit_clc(cpu);                                // CLC
        kit_adc16(cpu, rd_abs_y(cpu, kf_, 0x0000));  // ADC $0000,Y
        kit_wr16(cpu, dp(cpu, kf_, lo), cpu->a);     // STA lo
        kit_clc(cpu);                                // CLC
        kit_adc16(cpu, rd_abs_y(cpu, kf_, 0x0004));  // ADC $0004,Y
        kit_wr16(cpu, dp(cpu, kf_, hi), cpu->a);     // STA hi
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x80}));  // BRA
        return;
    }
    kit_charge_branch(cpu, kf_.entry_addr);
    kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0B19));  // LDA $0B19,X
    kit_sec(cpu);                                // SEC
    kit_sbc16(cpu, rd_abs_y(cpu, kf_, 0x0000));  // SBC $0000,Y
    kit_wr16(cpu, dp(cpu, kf_, hi), cpu->a);     // STA hi
    kit_sec(cpu);                                // SEC
    kit_sbc16(cpu, rd_abs_y(cpu, kf_, 0x0004));  // SBC $0004,Y
    kit_wr16(cpu, dp(cpu, kf_, lo), cpu->a);     // STA lo
}

// BIT $0C69,X; BMI: unflipped, hi = y - w2 and lo = hi - w6 (then BRA in the
// walks, `bra`); flipped (bit 15), lo = y + w2 and hi = lo + w6.
inline void y_extent(RecompCpu* cpu, KitFrame& kf_, uint8_t hi, uint8_t lo, bool bra) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x3C, 0x30, 0xBD, 0x38, 0xF9, 0x85, 0x38, 0xF9, 0x85}));
    kit_bit16(cpu, rd_abs_x(cpu, kf_, 0x0C69));  // BIT $0C69,X
    if (!cpu->flag_n) {                          // BMI (not taken)
        kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0BC1));  // LDA $0BC1,X
        kit_sec(cpu);                                // SEC
        kit_sbc16(cpu, rd_abs_y(cpu, kf_, 0x0002));  // SBC $0002,Y
        kit_wr16(cpu, dp(cpu, kf_, hi), cpu->a);     // STA hi
        kit_sec(cpu);                                // SEC
        kit_sbc16(cpu, rd_abs_y(cpu, kf_, 0x0006));  // SBC $0006,Y
        kit_wr16(cpu, dp(cpu, kf_, lo), cpu->a);     // STA lo
        if (bra) kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x80}));  // BRA
        return;
    }
    kit_charge_branch(cpu, kf_.entry_addr);
    kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0BC1));  // LDA $0BC1,X
    kit_clc(cpu);                                // CLC
    kit_adc16(cpu, rd_abs_y(cpu, kf_, 0x0002));  // ADC $0002,Y
    kit_wr16(cpu, dp(cpu, kf_, lo), cpu->a);     // STA lo
    kit_clc(cpu);                                // CLC
    kit_adc16(cpu, rd_abs_y(cpu, kf_, 0x0006));  // ADC $0006,Y
    kit_wr16(cpu, dp(cpu, kf_, hi), cpu->a);     // STA hi
}

// The candidate walk: from the slot before $88 down to 2, skipping free
// slots, the owner ($B6) and classes outside the mask ($B8); each candidate's
// box goes to $AE-$B4 and is compared with the caller box $A6-$AC. With
// `lookup` each candidate's record comes from its frame (FrameHitboxTable),
// otherwise Y stays the caller's record. Carry set and $88 = the slot on a
// hit; carry clear and $88 = 0 when the walk runs out.
inline int walk(RecompCpu* cpu, KitFrame& kf_, bool lookup) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x80}));
    kit_phb(cpu);  // PHB
    kit_phk(cpu);  // PHK
    kit_plb(cpu);  // PLB
    for (;;) {     // BRA to the loop head
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xC6, 0xC6, 0xF0}));
        kit_dec16(cpu, dp(cpu, kf_, 0x88));  // DEC $88
        kit_dec16(cpu, dp(cpu, kf_, 0x88));  // DEC $88
        if (cpu->flag_z) {                   // BEQ to the no-hit exit
            kit_charge_branch(cpu, kf_.entry_addr);
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x18, 0x6B}));
            kit_plb(cpu);  // PLB
            kit_clc(cpu);  // CLC
            KIT_RTL(kf_.entry_addr);
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
        kit_ldx16(cpu, rd_dp(cpu, kf_, 0x88));          // LDX $88
        kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0D45));     // LDA $0D45,X
        if (cpu->flag_z) {                              // BEQ: free slot
            kit_charge_branch(cpu, kf_.entry_addr);
            continue;
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE4, 0xF0}));
        kit_cpx16(cpu, rd_dp(cpu, kf_, 0xB6));  // CPX $B6
        if (cpu->flag_z) {                      // BEQ: the owner
            kit_charge_branch(cpu, kf_.entry_addr);
            continue;
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0x3D, 0xF0}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0xB8));       // LDA $B8
        kit_and16(cpu, rd_abs_x(cpu, kf_, 0x11A1));  // AND $11A1,X
        if (cpu->flag_z) {                           // BEQ: another class
            kit_charge_branch(cpu, kf_.entry_addr);
            continue;
        }
        if (lookup) {
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0xAA, 0xBF, 0xA8, 0xA6}));
            kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0D11));                   // LDA $0D11,X
            kit_lsr_a16(cpu);                                             // LSR A
            kit_tax16(cpu);                                               // TAX
            kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameHitboxTable)));  // LDA $BB:8000,X
            kit_tay16(cpu);                                               // TAY
            kit_ldx16(cpu, rd_dp(cpu, kf_, 0x88));                        // LDX $88
        }
        x_extent(cpu, kf_, 0xAE, 0xB2);
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0xB2));  // LDA $B2
        kit_cmp16(cpu, rd_dp(cpu, kf_, 0xA6));  // CMP $A6
        if (cpu->flag_n) {                      // BMI: test 1 fails
            kit_charge_branch(cpu, kf_.entry_addr);
            continue;
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0xAA));  // LDA $AA
        kit_cmp16(cpu, rd_dp(cpu, kf_, 0xAE));  // CMP $AE
        if (cpu->flag_n) {                      // BMI: test 2 fails
            kit_charge_branch(cpu, kf_.entry_addr);
            continue;
        }
        y_extent(cpu, kf_, 0xB0, 0xB4, true);
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0xB0));  // LDA $B0
        kit_cmp16(cpu, rd_dp(cpu, kf_, 0xAC));  // CMP $AC
        if (cpu->flag_n) {                      // BMI: test 3 fails
            kit_charge_branch(cpu, kf_.entry_addr);
            continue;
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x30}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0xA8));  // LDA $A8
        kit_cmp16(cpu, rd_dp(cpu, kf_, 0xB4));  // CMP $B4
        if (cpu->flag_n) {  // BMI to test 2's BMI, taken again with N still set
            kit_charge_branch(cpu, kf_.entry_addr);
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x30}));
            kit_charge_branch(cpu, kf_.entry_addr);
            continue;
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAB, 0x38, 0x6B}));
        kit_plb(cpu);  // PLB
        kit_sec(cpu);  // SEC
        KIT_RTL(kf_.entry_addr);
    }
}

// The active-hero test: $B8 = mask, A = the hero's slot h (CODE_BBA564), the
// walk from h, then carry set only when the walk's hit is h itself.
template <const KitLabel& Walk>
inline int hero_test(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, dp(cpu, kf_, 0xB8), cpu->a);  // STA $B8
    KIT_EFFECT_JSR(lbl::CODE_BBA564);           // JSR $A564
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x48, 0x1A, 0x1A, 0x85, 0x22}));
    kit_pha16(cpu);                             // PHA
    kit_inc_a16(cpu);                           // INC A
    kit_inc_a16(cpu);                           // INC A
    kit_wr16(cpu, dp(cpu, kf_, 0x88), cpu->a);  // STA $88
    KIT_EFFECT_JSL(Walk);                       // JSL walk
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x68, 0x90}));
    kit_pla16(cpu);                             // PLA
    if (cpu->flag_c) {                          // BCC (not taken)
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
        kit_cmp16(cpu, rd_dp(cpu, kf_, 0x88));  // CMP $88
        if (cpu->flag_z) {                      // BNE (not taken)
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x38, 0x6B}));
            kit_sec(cpu);  // SEC
            KIT_RTL(kf_.entry_addr);
        }
    }
    kit_charge_branch(cpu, kf_.entry_addr);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);  // CLC
    KIT_RTL(kf_.entry_addr);
}

} // namespace hitbox_steps
