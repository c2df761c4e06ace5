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
// there, which is also what keeps a link that does not move the cursor
// from being run forever.
//
// Kept by hand: the link call's refusal of kinds 12-15 is a mend that no
// listing of the console's bytes can say (their table call would take the
// words after the table), so the body stays. It yields only at its entry,
// and its one documented call site is the link call at $B8:A8A8.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"

namespace CODE_B8A853_ns {

using namespace wram;

// The link jump table, in order of kind.
constexpr uint16_t kLinkEntry[12] = {0xA8E8, 0xA8EF, 0xA8FB, 0xA907, 0xA90E, 0xA91A,
                                     0xA926, 0xA92D, 0xA939, 0xA945, 0xA94C, 0xA958};
constexpr uint32_t kLinkCallSite = 0xB8A8A8;

uint16_t rd_dp(RecompCpu* cpu, uint32_t at, uint8_t off) { return kit_rd16(cpu, kit_dp_c(cpu, at, off)); }
void wr_dp(RecompCpu* cpu, uint32_t at, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp_c(cpu, at, off), v); }

// min/max clamp of one target word: the minimum is tested first.
void clamp(RecompCpu* cpu, uint32_t at, uint16_t target, uint8_t lo_dp, uint8_t hi_dp) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xCD, 0x90}));
    kit_lda16(cpu, rd_dp(cpu, at, lo_dp));                        // LDA min
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, target)));          // CMP target
    if (cpu->flag_c) {                                            // min >= target
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D}));
        kit_wr16(cpu, kit_abs(cpu, target), cpu->a);              // STA target
        return;
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xCD, 0xB0}));
    kit_lda16(cpu, rd_dp(cpu, at, hi_dp));                        // LDA max
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, target)));          // CMP target
    if (!cpu->flag_c) {                                           // max < target
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D}));
        kit_wr16(cpu, kit_abs(cpu, target), cpu->a);              // STA target
        return;
    }
    kit_charge_branch(cpu, at);
}

KIT_EFFECT_BODY(zone_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA2, 0xA5, 0xC9, 0xD0, 0xA2, 0x86}));
    kit_phk(cpu);                                                 // PHK
    kit_plb(cpu);                                                 // PLB
    const uint16_t table = rd_dp(cpu, at, SceneMode) == 3 ? static_cast<uint16_t>(kCameraZoneTableScene3)
                                                           : static_cast<uint16_t>(kCameraZoneTableOther);
    kit_ldx16(cpu, table);
    wr_dp(cpu, at, CameraZoneTableBase, cpu->x);                  // STX $58

    // The zone's record and the end of its links.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC, 0xC8, 0xC8, 0xB1, 0x85, 0x88, 0x88, 0xB1, 0xA8}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraZoneOffset)));           // LDY $1E0F
    kit_iny16(cpu);
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, CameraZoneTableBase))); // LDA ($58),Y
    wr_dp(cpu, at, CameraZoneListEnd, cpu->a);                               // STA $5C
    kit_dey16(cpu);
    kit_dey16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, CameraZoneTableBase))); // LDA ($58),Y: R
    kit_tay16(cpu);

    // The box from the record's header.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB1, 0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x18, 0x65, 0x85,
                                                0xC8, 0xB1, 0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x18, 0x65,
                                                0x85, 0xC8, 0x84}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, CameraZoneTableBase)));
    wr_dp(cpu, at, CameraZoneBox + 0, cpu->a);                               // x min
    kit_iny16(cpu);
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, CameraZoneTableBase)));
    kit_and16(cpu, 0x00FF);
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, rd_dp(cpu, at, CameraZoneBox + 0));
    wr_dp(cpu, at, CameraZoneBox + 2, cpu->a);                               // x max
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, CameraZoneTableBase)));
    wr_dp(cpu, at, CameraZoneBox + 4, cpu->a);                               // y min
    kit_iny16(cpu);
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, CameraZoneTableBase)));
    kit_and16(cpu, 0x00FF);
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, rd_dp(cpu, at, CameraZoneBox + 4));
    wr_dp(cpu, at, CameraZoneBox + 6, cpu->a);                               // y max
    kit_iny16(cpu);
    wr_dp(cpu, at, CameraZoneCursor, cpu->y);                                // STY $5A: R + 6

    // The link walk.
    for (;;) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xA4, 0xC4, 0xB0, 0xB1, 0x29, 0x4A, 0x4A, 0x4A, 0xAA, 0x18}));
        kit_ldy16(cpu, rd_dp(cpu, at, CameraZoneCursor));                    // LDY $5A
        kit_cpy16(cpu, rd_dp(cpu, at, CameraZoneListEnd));                   // CPY $5C
        if (cpu->flag_c) break;                                              // BCS: the list's end
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, CameraZoneTableBase))); // LDA ($58),Y
        kit_and16(cpu, 0x00F0);
        kit_lsr_a16(cpu);
        kit_lsr_a16(cpu);
        kit_lsr_a16(cpu);                                                    // 2 x kind
        kit_tax16(cpu);
        if (cpu->a >= 2 * 12) break;                                         // kinds 12-15: no entry point
        kit_clc(cpu);
        KIT_JSR_DISPATCH(0xB80000u | kLinkEntry[cpu->x >> 1], kLinkCallSite); // JSR ($xxxx,X) at $B8:A8A8
        if (cpu->flag_c) break;                                              // applied: the walk ends
        kit_charge_branch(cpu, at);
    }

    clamp(cpu, at, CameraTargetX, CameraZoneBox + 0, CameraZoneBox + 2);
    clamp(cpu, at, CameraTargetY, CameraZoneBox + 4, CameraZoneBox + 6);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                             // RTL
}

} // namespace CODE_B8A853_ns

int CODE_B8A853_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8A853_M0X0", 0xB8A853, CODE_B8A853_ns::zone_step);
}
