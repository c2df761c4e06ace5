// The prefetch phase guard frame by frame on the game host's machine: a test
// sprite pass calls begin, a stand-in main routine (which writes WRAM) and
// end for each main slot, with the placement list of the entrance in the
// image at $BD:8000 and the scanner's window in the direct page.
#include "game_fixture.h"

#include "util/env.h"
#include "prefetch_guard.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "stream_state.h"
#include "ws_geometry.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_lines;

void on_context(uint16_t mode, uint16_t level, uint16_t entrance) {
    g_lines.push_back("context_reset " + std::to_string(mode) + "/" + std::to_string(level) + "/" +
                      std::to_string(entrance));
}
void on_event(const char* event, int actor, uint16_t, uint16_t source, uint16_t source_x, uint16_t, uint16_t,
              uint16_t stock_left, uint16_t stock_right, bool terrain) {
    g_lines.push_back(std::string(event) + " slot " + std::to_string(actor) + " source " + std::to_string(source) +
                      " x " + std::to_string(source_x) + " stock " + std::to_string(stock_left) + ".." +
                      std::to_string(stock_right) + (terrain ? " wide" : " narrow"));
}
constexpr PrefetchLogSink kSink = {on_context, on_event, nullptr};

constexpr uint16_t kEntrance = 100;

struct PrefetchGuardTest : GameHostTest {
    void SetUp() override {
        GameHostTest::SetUp();
        // The image: the entrance's list pointer at $BD:80C8 (file $00C8 of the
        // mirrored 32 KiB), the list at $BD:9000 (file $1000): record 3 at x
        // 900, record 4 at x 100, record 5 not a placement (first word 2).
        std::vector<uint8_t> rom = game_test_image({{0x8000, {0x18, 0xFB, 0xCB, 0x80, 0xFD}}});
        auto put = [&](uint32_t at, uint16_t v) {
            rom[at] = (uint8_t)v;
            rom[at + 1] = (uint8_t)(v >> 8);
        };
        put(0x00C8, 0x9000);
        put(0x1000 + 8 * 3, 1);
        put(0x1000 + 8 * 3 + 2, 900);
        put(0x1000 + 8 * 4, 1);
        put(0x1000 + 8 * 4 + 2, 100);
        put(0x1000 + 8 * 5, 2);
        boot(rom);
        g_lines.clear();
        prefetch_guard_reset();
        prefetch_set_log_sink(&kSink);
        env_set("QVR1_PREFETCH_PHASE_GUARD", "1");
        g_cpu.d = 0;
        set(0x003E, kEntrance);
        window(0, 400);
        ws_set_widescreen(true);  // margin 43
        ws_set_scene_wide(true);
    }
    void TearDown() override {
        env_set("QVR1_PREFETCH_PHASE_GUARD", nullptr);
        prefetch_set_log_sink(nullptr);
        prefetch_guard_reset();
        GameHostTest::TearDown();
    }
    static void set(uint32_t at, uint16_t v) {
        runtime_wram()[at] = (uint8_t)v;
        runtime_wram()[at + 1] = (uint8_t)(v >> 8);
    }
    static uint16_t get(uint32_t at) { return (uint16_t)(runtime_wram()[at] | runtime_wram()[at + 1] << 8); }
    static void window(uint16_t left, uint16_t right) {
        set(0x00EF, left);
        set(0x00F1, right);
    }
    static void spawn(uint16_t slot, uint16_t type, uint16_t source) {
        set(0x0D45 + slot, type);
        set(0x15FD + slot, source);
    }
    // One frame: the frame start, then the sprite pass; each main routine
    // adds 1 to its slot's word at $1029.
    static void frame() {
        stream_frame_begin(runtime_wram());
        for (uint16_t slot = 2; slot <= 50; slot += 2) {
            if (!get(0x0D45 + slot)) continue;
            set(0x0082, slot);
            const bool held = prefetch_transaction_begin(&g_cpu);
            set(0x1029 + slot, (uint16_t)(get(0x1029 + slot) + 1));
            (void)held;
            prefetch_transaction_end(&g_cpu);  // the main routine returned normally
        }
    }
};

TEST_F(PrefetchGuardTest, CandidatesAreHeldUntilTheyEnterTheStockWindow) {
    spawn(2, 0x10, 3);  // present when the table is primed: stock
    frame();
    ASSERT_EQ(g_lines.size(), 1u);  // actors present at priming are stock without a line
    EXPECT_EQ(g_lines[0], "context_reset 0/0/100");
    EXPECT_EQ(get(0x1029 + 2), 1);

    // Spawned in the margin of a wide frame: x 900 is outside 43..357.
    g_lines.clear();
    spawn(4, 0x20, 3);
    frame();
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_EQ(g_lines[0], "prefetch_candidate slot 4 source 3 x 900 stock 43..357 wide");
    EXPECT_EQ(g_lines[1], "prefetch_suppressed slot 4 source 3 x 900 stock 43..357 wide");
    EXPECT_EQ(get(0x1029 + 4), 0);  // rolled back
    EXPECT_EQ(get(0x1029 + 2), 2);
    g_lines.clear();
    frame();
    EXPECT_TRUE(g_lines.empty());  // held without further lines
    EXPECT_EQ(get(0x1029 + 4), 0);

    // The view narrows for a frame: held, said once as a soft fallback.
    ws_set_scene_wide(false);
    frame();
    frame();
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "soft_fallback_held slot 4 source 3 x 900 stock 0..400 narrow");
    ws_set_scene_wide(true);

    // The window reaches the actor: released, and it runs from then on.
    g_lines.clear();
    window(600, 1000);
    frame();
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "prefetch_released slot 4 source 3 x 900 stock 643..957 wide");
    EXPECT_EQ(get(0x1029 + 4), 1);

    // A new actor already inside the stock window: stock and released at once.
    g_lines.clear();
    window(0, 400);
    spawn(6, 0x30, 4);  // x 100
    frame();
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_EQ(g_lines[0], "stock_identity slot 6 source 4 x 100 stock 43..357 wide");
    EXPECT_EQ(g_lines[1], "prefetch_released slot 6 source 4 x 100 stock 43..357 wide");
    EXPECT_EQ(get(0x1029 + 6), 1);
}

TEST_F(PrefetchGuardTest, StockActorsAndSceneChanges) {
    frame();
    g_lines.clear();
    spawn(8, 0x40, 5);  // record 5 is not a placement
    spawn(10, 0x40, 300);  // not from the placement data
    frame();
    EXPECT_TRUE(g_lines.empty());
    EXPECT_EQ(get(0x1029 + 8), 1);
    EXPECT_EQ(get(0x1029 + 10), 1);
    // Spawned while the frame is not wide: stock for life.
    ws_set_scene_wide(false);
    spawn(12, 0x50, 3);
    frame();
    ws_set_scene_wide(true);
    frame();
    EXPECT_EQ(get(0x1029 + 12), 2);
    ASSERT_FALSE(g_lines.empty());
    EXPECT_EQ(g_lines[0], "stock_identity slot 12 source 3 x 900 stock 0..400 narrow");
    // Another entrance: one context_reset, and everything present is stock.
    g_lines.clear();
    spawn(14, 0x60, 3);
    set(0x003E, kEntrance + 1);
    frame();
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "context_reset 0/0/101");
    EXPECT_EQ(get(0x1029 + 14), 1);
    // Widescreen off: every actor runs, no transaction opens.
    ws_set_widescreen(false);
    spawn(16, 0x70, 3);
    set(0x0082, 16);
    EXPECT_EQ(prefetch_actor_state(&g_cpu), 1);
    EXPECT_FALSE(prefetch_transaction_begin(&g_cpu));
}

TEST_F(PrefetchGuardTest, AHeldRunLeavesWramAsItWasAndANonLocalReturnNothingOpen) {
    frame();
    spawn(4, 0x20, 3);
    stream_frame_begin(runtime_wram());
    set(0x0082, 4);
    const std::vector<uint8_t> before(runtime_wram(), runtime_wram() + kRuntimeWramSize);
    ASSERT_TRUE(prefetch_transaction_begin(&g_cpu));
    for (uint32_t i = 0x1000; i < 0x1100; ++i) runtime_wram()[i] ^= 0x5A;
    prefetch_transaction_end(&g_cpu);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), runtime_wram()));
    // The main routine returns non-locally: no end; the next begin closes it.
    ASSERT_TRUE(prefetch_transaction_begin(&g_cpu));
    runtime_wram()[0x1234] ^= 1;
    set(0x0082, 2);  // the next actor (stock)
    EXPECT_FALSE(prefetch_transaction_begin(&g_cpu));
    EXPECT_FALSE(prefetch_transaction_open());
    EXPECT_NE(runtime_wram()[0x1234], before[0x1234]);  // nothing was restored
}

TEST_F(PrefetchGuardTest, TheActorTableTravelsInTheStreamBlock) {
    spawn(2, 0x10, 3);
    frame();
    spawn(4, 0x20, 3);
    frame();  // slot 4 held and logged
    std::vector<uint8_t> block(stream_state_size());
    ASSERT_TRUE(stream_state_save(block.data(), block.size()));
    std::vector<PrefetchActorEntry> table(prefetch_actor_table(), prefetch_actor_table() + 26);
    EXPECT_EQ(table[1].identity, 0);
    EXPECT_EQ(table[1].suppressed_logged, 1);
    stream_state_reset();
    EXPECT_EQ(prefetch_actor_table()[0].id, 0);
    ASSERT_TRUE(stream_state_load(block.data(), block.size()));
    EXPECT_EQ(std::memcmp(prefetch_actor_table(), table.data(), 26 * sizeof(PrefetchActorEntry)), 0);
    EXPECT_FALSE(prefetch_transaction_open());
    // A version-1 block with 65 unique columns is refused and changes nothing.
    std::vector<uint8_t> v1(block.begin(), block.begin() + kStreamStateSizeV1);
    v1[4] = 1;
    v1[8] = (uint8_t)kStreamStateSizeV1;
    v1[9] = (uint8_t)(kStreamStateSizeV1 >> 8);
    v1[240 + 16] = 65;
    v1[20] = 0x77;  // a different table in the block
    EXPECT_FALSE(stream_state_load(v1.data(), v1.size()));
    EXPECT_EQ(std::memcmp(prefetch_actor_table(), table.data(), 26 * sizeof(PrefetchActorEntry)), 0);
    // The same with a valid count loads, table included.
    v1[240 + 16] = 5;
    ASSERT_TRUE(stream_state_load(v1.data(), v1.size()));
    EXPECT_EQ(prefetch_actor_table()[0].id & 0xFF, 0x77);
}

TEST_F(PrefetchGuardTest, TransactionDebugLines) {
    frame();
    spawn(4, 0x20, 3);
    stream_frame_begin(runtime_wram());
    set(0x0082, 4);
    set(0x1029 + 4, 0x0007);
    env_set("QVR1_PREFETCH_TRANSACTION_DEBUG", "1");
    std::string err;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(prefetch_transaction_begin(&g_cpu));
        set(0x1029 + 4, 0x0008);  // the state word
        runtime_wram()[0x1F000] = 0xAB;
        ::testing::internal::CaptureStderr();
        prefetch_transaction_end(&g_cpu);
        err += ::testing::internal::GetCapturedStderr();
    }
    env_set("QVR1_PREFETCH_TRANSACTION_DEBUG", nullptr);
    const std::string summary =
        "QVR1 prefetch transaction: actor=$0004 id=$0020 source=$0003 changed=2 pose=$0000->$0000 "
        "current=$0000->$0000 state=$0007->$0008 anim=$0000->$0000 gfx=$0000->$0000 oam=$0000->$0000\n";
    EXPECT_EQ(err, summary + "QVR1 prefetch changed offsets: 0102D:07>08 1F000:00>AB\n" + summary);
    EXPECT_EQ(get(0x1029 + 4), 0x0007);
}

TEST(PrefetchWindow, PlainAndWrappedWindows) {
    struct Case {
        uint16_t x, left, right;
        bool in;
    };
    const Case cases[] = {{5, 0, 10, true},        {11, 0, 10, false},       {0, 0, 0, true},
                          {0xFFF0, 0xFF00, 0x0100, true}, {0x0050, 0xFF00, 0x0100, true},
                          {0x0200, 0xFF00, 0x0100, false}, {0xFF00, 0xFF00, 0x0100, true},
                          {0x0101, 0xFF00, 0x0100, false}};
    for (const Case& c : cases) EXPECT_EQ(prefetch_window_contains(c.x, c.left, c.right), c.in) << c.x;
}

} // namespace
