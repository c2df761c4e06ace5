// The window tests of bank $BD: the camera activation windows (with the
// host's widened margin and width), the fixed-margin windows, the one-sided
// band test and the despawn entries built on it.
#include "host_calls.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kSlot = 6;

class WindowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(ss::YReference, 512);
        wram_word(ss::CameraY, 256);
        wram_word(wram::ScratchPosition, 0xBEEF);
    }
    void TearDown() override {
        kit_host_value_set(host_call::screen_x_adjust, saved_left_);
        kit_host_value_set(host_call::screen_x_adjust_right, saved_right_);
        RoutineTest::TearDown();
    }
    void at(uint16_t camera_x, uint16_t x, uint16_t y) {
        wram_word(ss::CameraX, camera_x);
        wram_word(ss::PosX + kSlot, x);
        wram_word(ss::PosY + kSlot, y);
    }
    // The host's answers to the two window values (0: the value passed).
    static inline uint16_t g_left = 0, g_right = 0;
    void widen(uint16_t left, uint16_t right) {
        g_left = left;
        g_right = right;
        kit_host_value_set(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return g_left ? g_left : v; });
        kit_host_value_set(host_call::screen_x_adjust_right, [](RecompCpu*, uint16_t v) { return g_right ? g_right : v; });
    }

    struct Row {
        uint16_t camera_x, x, y;
        bool outside;
    };
    void table(const KitLabel& l, const std::vector<Row>& rows, bool jsl = false) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << l.name << " camera x $" << std::hex << r.camera_x << " x $" << r.x
                                            << " y $" << r.y);
            at(r.camera_x, r.x, r.y);
            Entry e;
            e.jsl = jsl;
            e.flags = r.outside ? 0 : 1; // the carry comes in the other way
            Outcome o = run_differential(l, e);
            EXPECT_EQ(o.cpu.flag_c != 0, r.outside);
            EXPECT_EQ(o.cpu.x, kSlot);
        }
    }

private:
    KitHostValueFn saved_left_ = kit_host_value_get(host_call::screen_x_adjust);
    KitHostValueFn saved_right_ = kit_host_value_get(host_call::screen_x_adjust_right);
};

TEST_F(WindowTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDF78C", "CODE_BDF6FF", "CODE_BDF751", "CODE_BDF7D0", "CODE_BDF7D4",
                                             "CODE_BDF81C", "CODE_BDF845", "CODE_BDF849", "CODE_BDF852",
                                             "CODE_BDF85B"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(WindowTest, CameraWindowEdges) {
    const uint16_t y = 100; // inside the band
    table(lbl::CODE_BDF78C, {{256, 224, y, true},    {256, 225, y, false},   {256, 544, y, false},
                             {256, 545, y, true},    {16, 0, y, false},      {16, 304, y, false},
                             {16, 305, y, true},     {16, 0xFFF8, y, true},  {16, 0xFFF0, y, true},
                             {0, 0xFFF0, y, true},   {0xFC1F, 0xFC00, y, false}, {0xFC1F, 0xFD3F, y, false},
                             {0xFC1F, 0, y, true},   {0xFC20, 0, y, false},  {0xFC20, 0xFC00, y, false},
                             {0x8010, 0x7FF0, y, true}, {0x8010, 0x7FF1, y, false}, {0x8010, 0x7FF0 + 320, y, false},
                             {0x8010, 0x7FF0 + 321, y, true}});
    // Camera x 16: L = $FFF0 wraps, outside when x > L.
    table(lbl::CODE_BDF6FF, {{16, 0, y, false}, {16, 304, y, false}, {16, 305, y, true}, {16, 0xFFF8, y, true}});
    table(lbl::CODE_BDF751, {{256, 224, 200, true}, {256, 545, 200, false}, {256, 0xFFFF, 200, false},
                             {16, 0, 200, false}, {16, 0xFFF8, 200, true}, {16, 0xFFF0, 200, false}});
    table(lbl::CODE_BDF7D0, {{256, 225, y, false}, {256, 545, y, true}}, true);
}

TEST_F(WindowTest, CameraWindowBands) {
    // YReference 512, camera y 256, x inside.
    table(lbl::CODE_BDF78C, {{256, 300, 287, false}, {256, 300, 288, true}, {256, 300, 0, false},
                             {256, 300, 0xFFFF, true}, {256, 300, 511, true}});
    table(lbl::CODE_BDF6FF, {{256, 300, 287, false}, {256, 300, 288, false}, {256, 300, 384, false},
                             {256, 300, 511, false}, {256, 300, 512, true}, {256, 300, 768, true},
                             {256, 300, 0x8000, true}, {256, 300, 0xFFFF, true}, {256, 224, 300, true}});
    table(lbl::CODE_BDF751, {{256, 300, 383, false}, {256, 300, 384, true}, {256, 300, 0, false},
                             {256, 300, 0xFFFF, true}});
    // d is kept in dp $76; CODE_BDF6FF stores it only when it is not negative.
    at(256, 300, 287);
    EXPECT_EQ(word(run_differential(lbl::CODE_BDF78C, Entry{}), wram::ScratchPosition), 257);
    at(256, 300, 768);
    EXPECT_EQ(word(run_differential(lbl::CODE_BDF6FF, Entry{}), wram::ScratchPosition), 0xBEEF);
}

TEST_F(WindowTest, WidescreenValues) {
    // Margin 43, view offset 0: 75 and 406; view offset +10: 65 and 406;
    // margin 26: 58 and 372. Camera x 256.
    struct Case {
        uint16_t left, right, first_in, last_in;
    };
    for (const Case& c : {Case{75, 406, 182, 587}, Case{65, 406, 192, 597}, Case{58, 372, 199, 570}}) {
        SCOPED_TRACE(c.left);
        widen(c.left, c.right);
        for (const KitLabel* l : {&lbl::CODE_BDF78C, &lbl::CODE_BDF6FF}) {
            for (auto [x, outside] : {std::pair<uint16_t, bool>{c.first_in - 1, true}, {c.first_in, false},
                                      {c.last_in, false}, {c.last_in + 1, true}}) {
                at(256, x, 100);
                Entry e;
                Outcome o = run_translated(*l, e);
                EXPECT_EQ(o.cpu.flag_c != 0, outside) << l->name << " x " << x;
            }
        }
        at(256, c.first_in - 1, 200);
        EXPECT_TRUE(run_translated(lbl::CODE_BDF751, Entry{}).cpu.flag_c);
        at(256, c.first_in, 200);
        EXPECT_FALSE(run_translated(lbl::CODE_BDF751, Entry{}).cpu.flag_c);
    }
}

TEST_F(WindowTest, FixedMarginWindows) {
    const uint16_t y = 100;
    table(lbl::CODE_BDF7D4, {{256, 128, y, true},  {256, 129, y, false},   {256, 640, y, false}, {256, 641, y, true},
                             {0, 0, y, false},     {0, 384, y, false},     {0, 385, y, true},    {0, 0xFFC0, y, true},
                             {0, 0xFF80, y, true}, {127, 511, y, false},   {127, 512, y, true},  {128, 0, y, true},
                             {128, 512, y, false}, {256, 300, 287, false}, {256, 300, 288, true}, {256, 300, 0, false},
                             {256, 300, 0xFFFF, true}});
    table(lbl::CODE_BDF81C, {{256, 64, y, true},  {256, 65, y, false},  {256, 704, y, false}, {256, 705, y, true},
                             {100, 0, y, false},  {100, 548, y, false}, {100, 549, y, true},  {100, 0xFFC0, y, true}});
    table(lbl::CODE_BDF845, {{256, 64, y, true}, {256, 65, y, false}}, true);
    // The horizontal tests failing leave dp $76 as it was.
    at(256, 128, 287);
    EXPECT_EQ(word(run_differential(lbl::CODE_BDF7D4, Entry{}), wram::ScratchPosition), 0xBEEF);
}

TEST_F(WindowTest, OneSidedBand) {
    struct Case {
        uint16_t y, speed;
        bool outside;
    };
    const Case cases[] = {{0xFFE0, 0xFF00, false}, {0xFFDF, 0xFF00, true}, {320, 0xFF00, false},
                          {319, 0x0000, false},    {320, 0x0100, true},    {0xFFFF, 0x0000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        at(0, 0, c.y);
        wram_word(wram::SpriteYSpeed + kSlot, c.speed);
        Outcome o = run_differential(lbl::CODE_BDF85B, Entry{});
        EXPECT_EQ(o.cpu.flag_c != 0, c.outside);
        EXPECT_EQ(word(o, wram::ScratchPosition), static_cast<uint16_t>(576 - c.y));
    }
}

TEST_F(WindowTest, DespawnEntriesHandTheFrameOn) {
    // The lift's and the rope sprite's last step: inside returns by RTL with
    // the carry clear; outside the release routine takes the frame and its
    // RTL returns to the same caller.
    for (const KitLabel* l : {&lbl::CODE_BDF849, &lbl::CODE_BDF852}) {
        for (bool outside : {false, true}) {
            SCOPED_TRACE(testing::Message() << l->name << (outside ? " outside" : " inside"));
            stub(lbl::CODE_BDF44B, StubReturn::kRtl);
            stub(lbl::Sprite_Despawn, StubReturn::kRtl);
            at(0, 0, outside ? 320 : 319);
            wram_word(wram::SpriteYSpeed + kSlot, 0);
            Entry e;
            e.jsl = true;
            e.tail_jump = true;
            Outcome o = run_differential(*l, e);
            std::vector<std::string> calls;
            if (outside) calls.push_back(l == &lbl::CODE_BDF849 ? "CODE_BDF44B" : "Sprite_Despawn");
            EXPECT_EQ(call_names(o), calls);
            if (!outside) {
                EXPECT_FALSE(o.cpu.flag_c);
            }
            expect_every_yield_resumes(*l, e);
        }
    }
}

TEST_F(WindowTest, ClocksAndYields) {
    // Inside through the whole camera test: $F78C (16), $F797 (7), $F79C
    // (12), $F7A5 (31, the band test), $F7B8 (11), $F7C0 (8); slot 6 crosses
    // no page.
    at(256, 300, 100);
    EXPECT_EQ(run_direct(CODE_BDF78C_M0X0, lbl::CODE_BDF78C, Entry{}).clocks, (16u + 7 + 12 + 31 + 11 + 8) * 6u);
    // Wrapped bound: $F78C (taken), $F7C2 (5), $F7C7 (7), $F7CC (3) back to
    // $F79C, then the band and inside.
    at(16, 100, 100);
    EXPECT_EQ(run_direct(CODE_BDF78C_M0X0, lbl::CODE_BDF78C, Entry{}).clocks,
              (16u + 1 + 5 + 7 + 3 + 12 + 31 + 11 + 8) * 6u);
    // D's low byte non-zero: one more cycle per direct-page operand (4 on
    // this path).
    Entry d;
    d.d = 0x0002;
    wram_word(0x82 + 2, kSlot);
    wram_word(ss::YReference + 2, 512);
    at(256, 300, 100);
    EXPECT_EQ(run_direct(CODE_BDF78C_M0X0, lbl::CODE_BDF78C, d).clocks, (16u + 7 + 12 + 31 + 11 + 8 + 1 + 3 + 1) * 6u);
    // The one-sided band, negative speed, inside: $F85B (31), $F86E (16), $F879 (8).
    at(0, 0, 300);
    wram_word(wram::SpriteYSpeed + kSlot, 0xFF00);
    EXPECT_EQ(run_direct(CODE_BDF85B_M0X0, lbl::CODE_BDF85B, Entry{}).clocks, (31u + 16 + 8) * 6u);

    // The yield walk stops at the band test's block, and at every block of
    // the wrapped path.
    at(16, 100, 100);
    std::vector<uint32_t> stops;
    for (const auto& p : yield_points(lbl::CODE_BDF78C, Entry{})) stops.push_back(p.block);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBDF7A5u), stops.end());
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBDF7C2u), stops.end());
    expect_every_yield_resumes(lbl::CODE_BDF78C, Entry{});
    at(256, 300, 512);
    expect_every_yield_resumes(lbl::CODE_BDF6FF, Entry{});
    at(16, 300, 100);
    expect_every_yield_resumes(lbl::CODE_BDF751, Entry{});
    at(0, 300, 100);
    expect_every_yield_resumes(lbl::CODE_BDF7D4, Entry{});
    Entry far;
    far.jsl = true;
    expect_every_yield_resumes(lbl::CODE_BDF845, far);
    expect_every_yield_resumes(lbl::CODE_BDF7D0, far);
}

} // namespace
