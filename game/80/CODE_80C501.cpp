// Tracking camera reset on level entry: x bounds 0 and $0700, both targets
// cleared, the active hero's slot into DP $82, the targets of the level's
// frame camera (SceneMode 3: CODE_80C43B with the compare's carry set, and
// CODE_80C458; otherwise the look-ahead steps CODE_80C4A4 and CODE_80C4CA),
// the camera-section search CODE_B8A7E7 on the unlimited targets, the limits
// CODE_80C246; then the positions equal the targets, the velocities are 0
// and the camera x steps back B pixels and walks to the target in N passes
// of 8 pixels, each building and uploading the column at its right edge
// (B and N from the stream hooks: natively 264 and 33). Afterwards the next
// row and column are built into their buffers, FrameCounter is cleared and
// the parallax tables are built; $08A5 ends at camera x + 2. Described by
// its effect: it yields only at its entry.
//
// precision: effect
#include "host_calls.h"
#include "recomp_labels.h"

namespace CODE_80C501_ns {

inline uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_abs(cpu, a)); }
inline void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, kit_abs(cpu, a), v); }

KIT_EFFECT_BODY(reset) {
    kit_charge(cpu, kf_.entry_addr, 60);
    wr(cpu, 0x1B23, 0x0000);
    wr(cpu, 0x1B25, 0x0700);
    wr(cpu, 0x1A5D, 0);
    wr(cpu, 0x1A5F, 0);
    wr(cpu, 0x1A4F, 0);
    wr(cpu, 0x1A51, 0);
    KIT_EFFECT_JSR(lbl::Player_GetIndexOffset);
    kit_charge(cpu, kf_.entry_addr, 14);
    kit_wr16(cpu, kit_dp(cpu, 0x82), cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x32)));
    kit_cmp16(cpu, 0x0003); // the carry this leaves goes into CODE_80C43B's addition
    if (cpu->a == 0x0003) {
        KIT_EFFECT_JSR(lbl::CODE_80C43B);
        KIT_EFFECT_JSR(lbl::CODE_80C458);
    } else {
        KIT_EFFECT_JSR(lbl::CODE_80C4A4);
        KIT_EFFECT_JSR(lbl::CODE_80C4CA);
    }
    KIT_EFFECT_JSL(lbl::CODE_B8A7E7);
    KIT_EFFECT_JSR(lbl::CODE_80C246);
    // At rest on the targets.
    kit_charge(cpu, kf_.entry_addr, 80);
    wr(cpu, 0x1A4B, rd(cpu, 0x1A4F));
    wr(cpu, 0x1A4D, rd(cpu, 0x1A51));
    wr(cpu, 0x1A61, rd(cpu, 0x1A5D));
    wr(cpu, 0x1A63, rd(cpu, 0x1A5F));
    wr(cpu, 0x0895, rd(cpu, 0x1A50));
    wr(cpu, 0x088B, rd(cpu, 0x1A5E));
    wr(cpu, 0x1A65, 0);
    wr(cpu, 0x1A67, 0);
    wr(cpu, 0x1A57, 0);
    wr(cpu, 0x1A59, 0);
    // The first screen: back B pixels, then N columns of 8 pixels.
    uint16_t backstep = kit_host_value(cpu, host_call::stream_backstep, 264);
    wr(cpu, 0x088B, static_cast<uint16_t>(rd(cpu, 0x088B) - backstep));
    wr(cpu, 0x0A75, 8);
    wr(cpu, 0x1A5B, 0);
    uint16_t passes = kit_host_value(cpu, host_call::stream_column_count, 33);
    do {
        KIT_BLOCK(kf_.entry_addr, 60);
        kit_push16(cpu, passes);
        KIT_EFFECT_JSL(lbl::Level_BuildTilemapColumn_TypeB);
        KIT_EFFECT_JSL(lbl::Level_DMATilemapColumnToVRAM);
        wr(cpu, 0x0A75, 8);
        wr(cpu, 0x088B, static_cast<uint16_t>(rd(cpu, 0x088B) + 8));
        passes = static_cast<uint16_t>(kit_pull16(cpu) - 1);
    } while (passes != 0);
    kit_charge(cpu, kf_.entry_addr, 20);
    wr(cpu, 0x08A7, static_cast<uint16_t>(rd(cpu, 0x0895) + 8));
    KIT_EFFECT_JSL(lbl::CODE_818CEF);
    KIT_EFFECT_JSL(lbl::Level_BuildTilemapColumn_TypeB);
    kit_charge(cpu, kf_.entry_addr, 20);
    wr(cpu, 0x08A5, static_cast<uint16_t>(rd(cpu, 0x088B) + 1));
    kit_wr16(cpu, kit_dp(cpu, 0x28), 0);
    KIT_EFFECT_JSL(lbl::HDMA_BuildParallaxScrollTables);
    kit_charge(cpu, kf_.entry_addr, 8);
    wr(cpu, 0x08A5, static_cast<uint16_t>(rd(cpu, 0x08A5) + 1));
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C501_ns

int CODE_80C501_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C501_M0X0", 0x80C501, CODE_80C501_ns::reset); }
