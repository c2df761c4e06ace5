// The shared run of CODE_B8979B (x) and CODE_B897BA (y): the overlap of the
// two hitboxes at $A6-$B4 along one axis. It leaves the larger near edge in
// $76 and the smaller far edge in A (each chosen by the sign of the
// comparison); each routine's own block at start + $12 then stores the
// centre of the two.
//
// The listings are in the routine files.
// block values: start = $B8:979B $B8:97BA
// block values: cand_near = $B8:97A1 $B8:97C0
// block values: far = $B8:97A3 $B8:97C2
// block values: cand_far = $B8:97AB $B8:97CA
//
// precision: instruction
#pragma once

#include "recomp_labels.h"
#include "wram/sprite_physics.h"

namespace overlap_centre {

// A result where the routine goes on after the shared run.
inline constexpr int kContinue = -1;

// The run at `start`, over the direct-page words near_dp and far_dp (the
// tested box) and cand_near_dp and cand_far_dp (the candidate box).
inline int edges(RecompCpu* cpu, uint32_t start, uint16_t near_dp, uint16_t cand_near_dp, uint16_t far_dp,
                 uint16_t cand_far_dp) {
    const uint32_t cand_near = start + 0x06, far = start + 0x08, cand_far = start + 0x10;
    KIT_BLOCK(start, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0x10}));
    kit_charge_dp(cpu, start);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, near_dp)));      // LDA near
    kit_charge_dp(cpu, start);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, cand_near_dp))); // CMP cand_near
    if (!cpu->flag_n) { kit_charge_branch(cpu, start); goto block_far; } // BPL start + $08

    KIT_BLOCK(cand_near, kit_cycles(kW16, kW16, {0xA5}));
    kit_charge_dp(cpu, cand_near);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, cand_near_dp))); // LDA cand_near

block_far:
    KIT_BLOCK(far, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC5, 0x30}));
    kit_charge_dp(cpu, far);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a); // STA $76
    kit_charge_dp(cpu, far);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, far_dp)));        // LDA far
    kit_charge_dp(cpu, far);
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp(cpu, cand_far_dp)));   // CMP cand_far
    if (cpu->flag_n) { kit_charge_branch(cpu, far); return kContinue; } // BMI start + $12

    KIT_BLOCK(cand_far, kit_cycles(kW16, kW16, {0xA5}));
    kit_charge_dp(cpu, cand_far);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, cand_far_dp)));   // LDA cand_far
    return kContinue;
}

} // namespace overlap_centre
