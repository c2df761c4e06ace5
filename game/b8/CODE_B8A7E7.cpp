// Camera zone search at a camera reset, from CODE_80C501 (JSL): DB = $B8
// (PHK, PLB; not restored). The search point is Px = CameraTargetX + 128
// (dp $4E) and Py = CameraTargetY + 120 (dp $50), T (dp $4C) the zone table
// of the scene mode ($B8:AB8C for 3, else $B8:B35F). CameraZoneOffset steps
// 0, 2, 4, ... to the first zone whose box has x min < Px <= x max + 256 and
// y min < Py <= y max + 224 (without wrapping: the far-edge tests are two
// additions to the negative difference min - P in dp $52, passing when
// either carries). The targets are only read.
//
// The console's search has no end of its own. Here it is bounded by the
// zone index: its entries run from T up to the lowest record offset, the
// last of them closing the last zone's links, so the zones are those
// before it. When none contains the point, zone 0 is taken.
//
// Kept by hand: the bound on the search is a mend that no listing of the
// console's bytes can say (their search has no end), so the body stays.
// It yields only at its entry; each zone tried is a pass with a block at
// the entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"

namespace CODE_B8A7E7_ns {

using namespace wram;

constexpr uint8_t kTable = 0x4C, kPointX = 0x4E, kPointY = 0x50, kScratch = 0x52;

uint16_t rd_dp(RecompCpu* cpu, uint32_t at, uint8_t off) { return kit_rd16(cpu, kit_dp_c(cpu, at, off)); }
void wr_dp(RecompCpu* cpu, uint32_t at, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp_c(cpu, at, off), v); }
uint16_t rd_table(RecompCpu* cpu, uint32_t at, uint16_t offset) {
    kit_ldy16(cpu, offset);
    return kit_rd16(cpu, kit_dp_ind_y_rd(cpu, at, kTable));
}

// One axis of the containment test: min < P and P - min <= 4 x extent + margin.
bool axis_holds(RecompCpu* cpu, uint32_t at, uint16_t min, uint16_t extent_word, uint8_t point_dp,
                uint16_t margin) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB1, 0xC5, 0xB0, 0x38, 0xE5, 0x85, 0xB1, 0x29, 0x0A, 0x0A,
                                                0x18, 0x65, 0x85, 0xB0}));
    kit_lda16(cpu, min);
    kit_cmp16(cpu, rd_dp(cpu, at, point_dp));
    if (cpu->flag_c) return false;                                   // min >= P
    kit_sec(cpu);
    kit_sbc16(cpu, rd_dp(cpu, at, point_dp));
    wr_dp(cpu, at, kScratch, cpu->a);                                // min - P (negative)
    kit_lda16(cpu, extent_word);
    kit_and16(cpu, 0x00FF);
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, rd_dp(cpu, at, kScratch));
    wr_dp(cpu, at, kScratch, cpu->a);
    if (cpu->flag_c) return true;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x69, 0x85, 0xB0}));
    kit_adc16(cpu, margin);                                          // carry clear here
    wr_dp(cpu, at, kScratch, cpu->a);
    return cpu->flag_c;
}

KIT_EFFECT_BODY(zone_search) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAD, 0x18, 0x69, 0x85, 0xAD, 0x18, 0x69, 0x85,
                                                0xA2, 0xA5, 0xC9, 0xD0, 0xA2, 0x86, 0x9C}));
    kit_phk(cpu);                                                    // PHK
    kit_plb(cpu);                                                    // PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraTargetX)));
    kit_clc(cpu);
    kit_adc16(cpu, 0x0080);
    wr_dp(cpu, at, kPointX, cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraTargetY)));
    kit_clc(cpu);
    kit_adc16(cpu, 0x0078);
    wr_dp(cpu, at, kPointY, cpu->a);
    const uint16_t table = rd_dp(cpu, at, SceneMode) == 3 ? static_cast<uint16_t>(kCameraZoneTableScene3)
                                                           : static_cast<uint16_t>(kCameraZoneTableOther);
    kit_ldx16(cpu, table);
    wr_dp(cpu, at, kTable, cpu->x);
    kit_wr16(cpu, kit_abs(cpu, CameraZoneOffset), 0);                // STZ $1E0F

    // The bound: the index entries end at the lowest record offset.
    uint32_t lowest = rd_table(cpu, at, 0);
    for (uint32_t k = 2; k < lowest && k < 0x10000; k += 2) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xB1, 0xC5, 0xB0}));
        const uint16_t r = rd_table(cpu, at, static_cast<uint16_t>(k));
        if (r < lowest) lowest = r;
    }
    const uint32_t zones = lowest / 2 >= 1 ? lowest / 2 - 1 : 0;

    for (uint32_t zone = 0; zone < zones; ++zone) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xAC, 0xB1, 0xA8}));
        const uint16_t offset = static_cast<uint16_t>(2 * zone);
        kit_wr16(cpu, kit_abs(cpu, CameraZoneOffset), offset);
        const uint16_t r = rd_table(cpu, at, offset);
        const uint16_t x_min = rd_table(cpu, at, r);
        const uint16_t x_ext = rd_table(cpu, at, static_cast<uint16_t>(r + 2));
        if (!axis_holds(cpu, at, x_min, x_ext, kPointX, 0x0100)) continue;
        const uint16_t y_min = rd_table(cpu, at, static_cast<uint16_t>(r + 3));
        const uint16_t y_ext = rd_table(cpu, at, static_cast<uint16_t>(r + 5));
        if (!axis_holds(cpu, at, y_min, y_ext, kPointY, 0x00E0)) continue;
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                 // found
    }
    kit_wr16(cpu, kit_abs(cpu, CameraZoneOffset), 0);                // no zone holds the point: zone 0
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    KIT_RTL(at);
}

} // namespace CODE_B8A7E7_ns

int CODE_B8A7E7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8A7E7_M0X0", 0xB8A7E7, CODE_B8A7E7_ns::zone_search);
}
