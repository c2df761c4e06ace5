/*
 * Checks that the host's own state survives a save state: processor, frame timing, the widescreen
 * scene and its tile cache. The first group boots a tiny program, saves to a file or memory,
 * disturbs the live state and loads, so that a value found afterwards must come from the image.
 * The second group works on the widescreen section alone, patching bytes of a saved copy to see
 * what the loader refuses or corrects. The scene and the cache are global, so the helpers mark,
 * clear and compare them through shared functions.
 */
#include "game_fixture.h"

#include "util/env.h"
#include "frame_decision.h"
#include "game_hooks.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "savestate.h"
#include "snapshot_hooks.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "util/state_stream.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>
#include "tests/support/scratch_folder.h"

namespace {

// A main loop counting in $0010 with NMI on; the NMI routine counts in $0012.
std::vector<uint8_t> looping_image() {
    // REP #$20 makes INC work on 16 bits, so the count fills $0010 and $0011. The branch offset
    // 0xFC is -4: counted from 0x8015, the address after BRA, it leads to 0x8011, the INC.
    const std::vector<uint8_t> reset = {
        0x18, 0xFB, 0xC2, 0x30, 0xA2, 0xFF, 0x01, 0x9A, // CLC XCE REP #$30 LDX #$01FF TXS
        0xE2, 0x20, 0xA9, 0x80, 0x8D, 0x00, 0x42,       // SEP #$20 LDA #$80 STA $4200
        0xC2, 0x20, 0xE6, 0x10, 0x80, 0xFC,             // REP #$20; INC $10; BRA
    };
    // The second block is the NMI routine at 0xA968: INC $12, then RTI.
    return game_test_image({{0x8000, reset}, {0xA968, {0xE6, 0x12, 0x40}}});
}

// Gives the scene nonzero values, some of them negative to show that signs survive. Tests pair it
// with expect_scene, so a value changed here has to be changed there too.
void mark_scene() {
    ws_set_widescreen(true);
    WsFrameState& s = *ws_frame_state();
    s.primed = 1;
    s.world_valid[1] = 1;
    s.origin_valid[0] = 1;
    s.signature_valid = 1;
    s.definitions_bank = 0x5A;
    s.tile_offset_x = -3;
    s.tile_offset_y = 4;
    s.layout = 1;
    s.grace = 2;
    s.world_x[1] = 1234;
    s.origin_y[0] = 77;
    s.signature.level = 0x2D;
    s.signature.terrain_layer = 1;
    ws_set_view_offset(-7);
    ws_set_scene_wide(true);
}

void expect_scene() {
    const WsFrameState& s = *ws_frame_state();
    EXPECT_EQ(s.primed, 1);
    EXPECT_EQ(s.world_valid[1], 1);
    EXPECT_EQ(s.origin_valid[0], 1);
    EXPECT_EQ(s.signature_valid, 1);
    EXPECT_EQ(s.definitions_bank, 0x5A);
    EXPECT_EQ(s.tile_offset_x, -3);
    EXPECT_EQ(s.tile_offset_y, 4);
    EXPECT_EQ(s.layout, 1);
    EXPECT_EQ(s.grace, 2);
    EXPECT_EQ(s.world_x[1], 1234u);
    EXPECT_EQ(s.origin_y[0], 77u);
    EXPECT_EQ(s.signature.level, 0x2D);
    EXPECT_EQ(ws_view_offset(), -7);
    EXPECT_TRUE(ws_active());
}

// The view offset and the scene-wide flag have setters of their own and are cleared beside the
// frame decision. Tests that need widescreen on afterwards switch it on again themselves.
void forget_scene() {
    ws_frame_decision_reset();
    ws_set_view_offset(0);
    ws_set_scene_wide(false);
}

struct SnapshotHooksTest : GameHostTest {
    std::string scratch, path;
    void SetUp() override {
        GameHostTest::SetUp();
        scratch = scratch_folder_make("qvr1_host_state_");
        ASSERT_FALSE(scratch.empty());
        path = scratch + "/state.sav";
    }
    void TearDown() override {
        // The file has to go first, since rmdir removes only an empty folder. For a test that
        // wrote no file, remove just fails and the result is ignored.
        std::remove(path.c_str());
        if (!scratch.empty()) ::rmdir(scratch.c_str());
        GameHostTest::TearDown();
    }
};

TEST_F(SnapshotHooksTest, HostSectionRoundTripsInsideAStateFile) {
    boot(looping_image());
    for (int i = 0; i < 3; ++i) runtime_run_frame(0);
    mark_scene();
    g_io.hdma_enable_shadow = 0x05;
    const RecompCpu cpu = g_cpu;
    const GameFrameState frame = *game_frame_state();
    const uint32_t counter = g_runtime_frame.frame_counter;
    // The counter is stored low byte first: bytes 0x34 and 0x12 would read as 0x1234.
    const uint16_t loops = static_cast<uint16_t>(runtime_wram()[0x10] | runtime_wram()[0x11] << 8);
    ASSERT_TRUE(savestate_write_file(path.c_str()));

    for (int i = 0; i < 2; ++i) runtime_run_frame(0);
    forget_scene();
    g_io.hdma_enable_shadow = 0;
    // Proves that the machine has moved on since the save; otherwise the comparisons after the
    // load could pass without any restoring.
    ASSERT_NE(g_cpu.master_clock, cpu.master_clock);

    ASSERT_TRUE(savestate_read_file(path.c_str()));
    // Compares the bytes in front of the wram pointer. The pointer is checked apart: after a load
    // it must lead to this process's RAM.
    EXPECT_EQ(std::memcmp(&g_cpu, &cpu, offsetof(RecompCpu, wram)), 0);
    EXPECT_EQ(g_cpu.wram, runtime_wram());
    EXPECT_EQ(g_cpu.master_clock, cpu.master_clock);
    EXPECT_EQ(game_frame_state()->resume_pc, frame.resume_pc);
    EXPECT_EQ(game_frame_state()->deadline, frame.deadline);
    EXPECT_EQ(game_frame_state()->started, 1);
    EXPECT_EQ(game_frame_state()->last_result, frame.last_result);
    EXPECT_EQ(g_runtime_frame.frame_counter, counter);
    EXPECT_EQ(g_io.hdma_enable_shadow, 0x05);
    EXPECT_EQ(g_io.pace_last_clock, cpu.master_clock) << "re-anchored after the load";
    EXPECT_EQ(runtime_console()->clock_anchor, cpu.master_clock);
    EXPECT_EQ(runtime_wram()[0x10] | runtime_wram()[0x11] << 8, loops);
    expect_scene();

    // The machine runs on from the restored state.
    runtime_run_frame(0);
    EXPECT_EQ(game_is_running(), 1u);
    // 0x01FF is what the reset code put in the stack pointer, so each interrupt's pushes have been
    // popped again.
    EXPECT_EQ(g_cpu.s, 0x01FF);
}

// A populated tile cache: layer 0 at world (800, 80) with two decoded tiles.
void fill_tile_cache() {
    // With 8-pixel tiles, 800 / 8 = 100 and 80 / 8 = 10, so the first tile lies at the layer's
    // position and the second 40 columns to the right and 2 rows below.
    ws_set_layer_world(0, 800, 80);
    ws_cache_decode_force(0, 100, 10, 0x1234);
    ws_cache_decode_force(0, 140, 12, 0x0567);
}

// Turns a miss into 0xFFFF, a value that no test here stores, so one comparison covers both
// presence and content.
uint16_t cached(int tx, int ty) {
    uint16_t e = 0;
    return ws_cache_lookup(0, tx, ty, &e) ? e : 0xFFFF;
}

TEST_F(SnapshotHooksTest, PopulatedTileCacheTravelsInAStateFile) {
    boot(looping_image());
    runtime_run_frame(0);
    fill_tile_cache();
    ASSERT_TRUE(savestate_write_file(path.c_str()));
    ws_reset();
    // Puts another entry at a saved position, so the load has to replace the live cache and cannot
    // merely fill its gaps.
    ws_cache_decode_force(0, 100, 10, 0x0001);
    ASSERT_TRUE(savestate_read_file(path.c_str()));
    EXPECT_EQ(cached(100, 10), 0x1234);
    EXPECT_EQ(cached(140, 12), 0x0567);
    EXPECT_EQ(ws_cache_lookup_kind(0, 100, 10, nullptr), 1);
    ws_cache_module_reset();
}

TEST_F(SnapshotHooksTest, RefusedStreamBlockLeavesNoLoadedTileVisible) {
    boot(looping_image());
    runtime_run_frame(0);
    fill_tile_cache();
    // A call without a buffer returns the size needed; the second call then fills exactly that
    // many bytes.
    std::vector<uint8_t> image(savestate_write_mem(nullptr, 0));
    ASSERT_EQ(savestate_write_mem(image.data(), image.size()), image.size());
    // Empties the live cache, so any tile found later could only have come from the refused image.
    ws_cache_module_reset();
    // Break the stream block that follows the tile cache blob, in an image
    // without its digest trailer (as written before trailers), which the
    // digest would refuse whole.
    image.resize(image.size() - kSnapshotTrailerBytes);
    // The image's size serves as "not found". The last match wins, because the same four bytes
    // might also occur in earlier data.
    size_t at = image.size();
    for (size_t i = 0; i + 4 <= image.size(); ++i)
        if (std::memcmp(image.data() + i, "ZVS1", 4) == 0) at = i;
    ASSERT_LT(at, image.size());
    image[at + 4] ^= 0xFF;  // its version
    // The load as a whole still succeeds: a bad stream block costs only the widescreen data. The
    // tile blob before it is intact, yet its tiles must not stay visible.
    ASSERT_TRUE(savestate_read_mem(image.data(), image.size()));
    EXPECT_EQ(cached(100, 10), 0xFFFF);
    EXPECT_EQ(cached(140, 12), 0xFFFF);
    ws_cache_module_reset();
}

TEST_F(SnapshotHooksTest, MemoryAndFileLoadsShareOneSizeLimit) {
    boot(looping_image());
    runtime_run_frame(0);
    std::vector<uint8_t> image(savestate_write_mem(nullptr, 0));
    ASSERT_EQ(savestate_write_mem(image.data(), image.size()), image.size());
    // Bytes after the last section are refused: within the limit as
    // trailing bytes, beyond it as too large, whether the image comes from
    // memory or from a file (which is refused before it is read).
    for (const size_t size : {kSnapshotMaxBytes, kSnapshotMaxBytes + 1}) {
        SCOPED_TRACE(size);
        // The limit itself is still allowed. At kSnapshotMaxBytes the complaint is about the
        // trailing bytes, and one byte more changes it to the size.
        const bool fits = size <= kSnapshotMaxBytes;
        image.resize(size, 0);
        const char* why = nullptr;
        EXPECT_FALSE(savestate_validate(image.data(), image.size(), &why));
        EXPECT_STREQ(why, fits ? "damaged: bytes follow its last section" : "too large for a state");
        EXPECT_FALSE(savestate_read_mem(image.data(), image.size()));
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(image.data(), 1, image.size(), f), image.size());
        std::fclose(f);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(savestate_read_file(path.c_str()));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(fits ? "Save read error: " + path + "\nState file " + path +
                                      " is damaged: bytes follow its last section; not loaded\n"
                                : "too large"),
                  std::string::npos)
            << out;
    }
}

TEST_F(SnapshotHooksTest, ColdStateLoadRebuildsTheWidescreenState) {
    boot(looping_image());
    runtime_run_frame(0);
    mark_scene();
    ASSERT_TRUE(savestate_write_file(path.c_str()));
    for (const char* value : {"0", "1"}) {
        // The variable takes effect at each load, so one file can be read both ways. With "1" the
        // saved scene is left out and the state stays unprimed.
        env_set("QVR1_WS_COLD_STATE_LOAD", value);
        forget_scene();
        ASSERT_TRUE(savestate_read_file(path.c_str()));
        if (value[0] == '0') {
            expect_scene();
        } else {
            EXPECT_EQ(ws_frame_state()->primed, 0);
            EXPECT_EQ(ws_frame_state()->signature_valid, 0);
            EXPECT_FALSE(ws_active());
        }
    }
}

TEST_F(SnapshotHooksTest, OlderImagesSkipTheWidescreenSectionAndResetIt) {
    boot(looping_image());
    runtime_run_frame(0);
    // Only the 120-byte block is read back: a version 7 image ends there.
    std::vector<uint8_t> image(kHostTimingBlockBytes + (2u << 20));
    StateStreamMem out;
    state_stream_mem_init(&out, image.data(), image.size(), true);
    game_snapshot_save_hook(&out.base);
    ASSERT_FALSE(out.base.failed);
    const uint64_t clock = g_cpu.master_clock;

    mark_scene();
    g_cpu.master_clock = 99;
    runtime_console()->ppu->vram_inc = 0x80;
    StateStreamMem in;
    // The stream ends right after the timing block, so an attempt to read a widescreen section
    // would set failed. The hook's false result is therefore not an error; the reset follows in
    // game_after_load_hook.
    state_stream_mem_init(&in, image.data(), kHostTimingBlockBytes, false);
    EXPECT_FALSE(game_snapshot_load_hook(&in.base, 7));
    EXPECT_FALSE(in.base.failed);
    EXPECT_EQ(g_cpu.master_clock, clock);
    game_after_load_hook(7);
    EXPECT_EQ(ws_frame_state()->primed, 0) << "widescreen caches reset";
    EXPECT_FALSE(ws_active());
    const PpuState* ppu = runtime_console()->ppu;
    EXPECT_EQ(ppu->vram_inc, 1);
    EXPECT_EQ(ppu->vram_inc_high, 1);
    EXPECT_EQ(ppu->vram_remap, 0);
}

// Saves a marked scene to memory before each test. The tests alter copies, so section itself stays
// a valid reference.
struct WsSectionTest : GameHostTest {
    std::vector<uint8_t> section;
    void SetUp() override {
        GameHostTest::SetUp();
        mark_scene();
        // Room for the header and two parts of 1 MiB: the tile limit of 64 MiB divided by 64, and
        // another 1u << 20. A section that did not fit would set failed; afterwards the vector is
        // cut to the bytes written.
        section.resize(kWsSnapshotHeaderBytes + kWsTileBlobLimit / 64 + (1u << 20));
        StateStreamMem out;
        state_stream_mem_init(&out, section.data(), section.size(), true);
        ws_snapshot_save(&out.base);
        ASSERT_FALSE(out.base.failed);
        section.resize(out.position);
    }
    bool load(const std::vector<uint8_t>& bytes) {
        StateStreamMem in;
        // The stream takes a writable pointer for both directions; with false as the last argument
        // it is opened for reading.
        state_stream_mem_init(&in, const_cast<uint8_t*>(bytes.data()), bytes.size(), false);
        return ws_snapshot_load(&in.base);
    }
    // Writes the value low byte first, as the header stores it: 100 becomes 64 00 00 00 in hex.
    static void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

TEST_F(WsSectionTest, HeaderAndBlobSizes) {
    ASSERT_GT(section.size(), kWsSnapshotHeaderBytes);
    // The header holds four 32-bit words at its start: magic at 0, version at 4, tile blob size at
    // 8 and stream blob size at 12.
    const uint32_t tile = section[8] | section[9] << 8 | section[10] << 16 | section[11] << 24;
    const uint32_t stream = section[12] | section[13] << 8 | section[14] << 16 | section[15] << 24;
    EXPECT_EQ(section[0] | section[1] << 8 | section[2] << 16 | section[3] << 24, kWsSnapshotMagic);
    EXPECT_GT(tile, 0u);
    EXPECT_EQ(stream, kWsStreamBlobBytes);
    EXPECT_EQ(section.size(), kWsSnapshotHeaderBytes + tile + stream);
    forget_scene();
    ws_set_widescreen(true);
    EXPECT_TRUE(load(section));
    expect_scene();
}

TEST_F(WsSectionTest, RefusedHeadersChangeNothing) {
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        bool byte;
    };
    // State words are 4 bytes each, with word 1 at 64 and word 2 at 68. The signature byte is read
    // as signed, so 0xFE is -2 and fails below the range, while 4 fails above it.
    const Case cases[] = {
        {"magic", 0, 0x38535745, false},
        {"version", 4, 2, false},
        {"tile size 0", 8, 0, false},
        {"tile size above 64 MiB", 8, kWsTileBlobLimit + 1, false},
        {"stream size 0", 12, 0, false},
        {"stream size above 1 MiB", 12, kWsStreamBlobLimit + 1, false},
        {"state word 1 = 3", 64, 3, false},
        {"state word 2 = -1", 68, 0xFFFFFFFF, false},
        {"signature byte 4", 96, 4, true},
        {"signature byte -2", 96, 0xFE, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = section;
        if (c.byte)
            bad[c.at] = static_cast<uint8_t>(c.value);
        else
            put32(bad, c.at, c.value);
        forget_scene();
        ws_set_widescreen(true);
        // A marker that the saved section does not hold. If the loader applied fields before
        // finishing its checks, 42 would be gone or primed would be 1.
        ws_frame_state()->world_x[0] = 42;
        EXPECT_FALSE(load(bad)) << c.what;
        EXPECT_EQ(ws_frame_state()->world_x[0], 42u) << c.what;
        EXPECT_EQ(ws_frame_state()->primed, 0) << c.what;
    }
    // A blob the extension rejects.
    std::vector<uint8_t> bad = section;
    // The section is shortened to match the claimed 100 bytes, so the sizes agree and the refusal
    // has to come from reading the blob itself.
    put32(bad, 12, 100);
    bad.resize(section.size() - kWsStreamBlobBytes + 100);
    EXPECT_FALSE(load(bad));
}

TEST_F(WsSectionTest, ALayoutWithoutCalibrationClearsTheSceneButKeepsSceneWide) {
    std::vector<uint8_t> b = section;
    // Word 1 accepts 2, unlike 3 in the refused headers. Together with a zero decision byte 0 the
    // load still succeeds, but the layout, tile offsets and grace are cleared instead of being
    // taken over.
    put32(b, 64, 2);   // state word 1
    b[24] = 0;         // decision byte 0
    b[23] = 1;         // scene-wide
    forget_scene();
    ws_set_widescreen(true);
    ASSERT_TRUE(load(b));
    const WsFrameState& s = *ws_frame_state();
    EXPECT_EQ(s.primed, 0);
    EXPECT_EQ(s.layout, 0);
    EXPECT_EQ(s.tile_offset_x, 0);
    EXPECT_EQ(s.tile_offset_y, 0);
    EXPECT_EQ(s.grace, 0);
    EXPECT_EQ(s.world_x[1], 1234u) << "positions stay";
    EXPECT_TRUE(ws_active()) << "the saved scene-wide flag is applied last";
}

} // namespace
