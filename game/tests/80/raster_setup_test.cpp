// The anchored raster-effect set-up CODE_80B1BA: colour 0 black, the layers
// by the anchor's distance from the camera, and in the near case channel
// 1's table address and the hand-over to CODE_80B3D7.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

class RasterSetupTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_80B1BA);
        // Stubbed so that the recorded register writes are the set-up's own.
        stub(lbl::CODE_80B3D7, StubReturn::kRts);
    }
};

TEST_F(RasterSetupTest, LayersByDistanceAndTheNearCasesTableAddress) {
    // The near case needs d = anchor - camera + 64, taken as an unsigned 16-bit number, to be
    // below $0180. An anchor 65 left of the camera wraps to $FFFF and so counts as far, and $FE00
    // against $FCC0 gives exactly $0180.
    struct Case {
        uint16_t anchor, camera, frame, flags;
        bool near;
        // The low byte goes to the main screen, the high byte to the sub screen: $0013 puts BG1,
        // BG2 and sprites on the main screen, $1300 puts them on the sub screen instead, and $1304
        // adds BG3 alone on the main screen.
        uint16_t layers;
    };
    const Case cases[] = {
        {0x0100 - 64, 0x0100, 0, 0, true, 0x0013},  // d = 0
        {0x0100 + 319, 0x0100, 1, 0, true, 0x0013}, // d = $017F
        {0x0100 + 320, 0x0100, 0, 0, false, 0x1300},       // d = $0180
        {0x0100 - 65, 0x0100, 0, 0x0200, false, 0x1300},  // d = $FFFF, bit 9 does not matter
        {0xFE00, 0xFCC0, 0, 0, false, 0x1300},
        {0x0120, 0x0100, 2, 0x0200, true, 0x1304},
        {0x0120, 0x0100, 3, 0xFDFF, true, 0x0013},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor << " " << c.camera);
        wram_word(wram::RasterAnchorX, c.anchor);
        wram_word(wram::sprite_slots::CameraX, c.camera);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(wram::GameStateFlags, c.flags);
        Outcome o = run_differential(lbl::CODE_80B1BA, Entry{});
        // A colour takes two byte writes after its address write. Order counts, because the whole
        // list is compared.
        std::vector<IoWrite> want = {{0x2121, 0x00}, {0x2122, 0x00}, {0x2122, 0x00}};
        if (c.near) {
            // Odd frames use the table at $0200, even ones that at $0500.
            const uint16_t table = (c.frame & 1) ? 0x0200 : 0x0500;
            want.push_back({0x4312, static_cast<uint8_t>(table)});
            want.push_back({0x4313, static_cast<uint8_t>(table >> 8)});
        }
        want.push_back({0x212C, static_cast<uint8_t>(c.layers)});
        want.push_back({0x212D, static_cast<uint8_t>(c.layers >> 8)});
        EXPECT_EQ(o.io, want);
        EXPECT_EQ(call_names(o), c.near ? std::vector<std::string>{"CODE_80B3D7"} : std::vector<std::string>{});
        EXPECT_EQ(o.cpu.flag_m, 0);
        expect_every_yield_resumes(lbl::CODE_80B1BA, Entry{});
    }
}

} // namespace
