// Margin proxies on a booted console: a 4 MiB HiROM image carries the level
// placement record of manifest row 0 (or not), and two stand-in routines at
// the initialiser's and the main dispatcher's addresses play the game's part,
// each told what to do (succeed, leave the wrong type, write outside the
// allowed WRAM, touch an I/O register, unwind past its entry, delete itself).
#include "margin_proxy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bus.h"
#include "dispatch.h"
#include "util/env.h"
#include "tests/support/scratch_folder.h"
#include "io_state.h"
#include "margin_proxy_internal.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "snes/apu/apu.h"
#include "snes/apu/apu_sync.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"
#include "synthetic_image.h"
#include "ws_geometry.h"

namespace {

enum class Act {
    kOk, kWrongType, kStrayWrite, kIoWrite, kIoRead, kNested, kPpu, kDma, kCycles, kPace, kApuCycles, kApuTouch,
    kHdmaen, kUnwind, kDelete
};

struct StandIns {
    Act init = Act::kOk;
    Act update = Act::kOk;
    int init_calls = 0, update_calls = 0;
    uint16_t init_x = 0, init_y = 0, init_slot_x = 0, update_a = 0;
} g_stand;

// Little-endian word read from a byte buffer. It serves both WRAM and the saved block, so a caller
// may pass a pointer into the middle of a buffer with offset 0.
uint16_t rd(const uint8_t* w, uint16_t at) { return (uint16_t)(w[at] | w[at + 1] << 8); }
void wr(uint8_t* w, uint16_t at, uint16_t v) {
    w[at] = (uint8_t)v;
    w[at + 1] = (uint8_t)(v >> 8);
}

int act(RecompCpu* cpu, Act a, uint16_t slot) {
    uint8_t* w = cpu->wram;
    switch (a) {
    // 99 is not the id of manifest row 0, which is 38, so the type check after the initialiser
    // must fail.
    case Act::kWrongType: wr(w, (uint16_t)(0x0D45 + slot), 99); break;
    // The XOR changes the byte whatever it held, so a comparison with the earlier WRAM cannot miss
    // it. $0300 is 768, the offset the tests look for in the log.
    case Act::kStrayWrite: w[0x0300] ^= 0x5A; break;
    case Act::kIoWrite: bus_write8(cpu, 0x00, 0x2100, 0x0F); break;
    case Act::kIoRead: (void)bus_read8(cpu, 0x00, 0x4212); break;
    // Opens a second speculation inside the running one and closes it again. The run must still be
    // refused, and the depth must be back at 0 afterwards.
    case Act::kNested:
        speculation_enter();
        speculation_leave();
        break;
    case Act::kPpu: runtime_console()->ppu->inidisp ^= 0x80; break;
    case Act::kDma: runtime_console()->dma->wait_counter += 8; break;
    case Act::kCycles: g_cpu.cycles += 6; break;
    case Act::kPace: g_io.pace_last_clock += 6; break;
    case Act::kApuCycles: runtime_console()->apu->total_cycles += 6; break;
    case Act::kApuTouch: g_bus.apu_touch += 256; break;
    case Act::kHdmaen: g_io.hdma_enable_shadow ^= 0x01; break;
    // Returns before the stack adjustment below, so the nonzero result reports a nonlocal return
    // and S stays where the routine was entered.
    case Act::kUnwind: return 1;
    case Act::kDelete: wr(w, (uint16_t)(0x0D45 + slot), 0); break;
    case Act::kOk: break;
    }
    cpu->s = (uint16_t)(cpu->s + 3); // the routine's long return
    return 0;
}

// Plays the initialiser: X holds the actor slot and Y the script address. It records what the
// caller prepared before changing anything, including the x position already stored in the slot,
// so a test can check that the position was written before the call.
int stand_in_init(RecompCpu* cpu) {
    ++g_stand.init_calls;
    g_stand.init_x = cpu->x;
    g_stand.init_y = cpu->y;
    g_stand.init_slot_x = rd(cpu->wram, (uint16_t)(0x0B19 + cpu->x));
    // Writes the type a real initialiser would leave. For Y = $9349 this is id 38, so a kOk run
    // passes the id check. No row matching Y leaves the type word as it was.
    for (const MarginProxyManifestRow& row : kMarginProxyManifest) // the row's id, found by its script
        if (row.parameter == cpu->y) wr(cpu->wram, (uint16_t)(0x0D45 + cpu->x), row.id);
    // A marker in a second actor field. The simulation test finds it again as word 13 of the proxy
    // record, which shows that more than position and type is carried over.
    wr(cpu->wram, (uint16_t)(0x0E21 + cpu->x), 0x1234);
    return act(cpu, g_stand.init, cpu->x);
}

// Plays the main dispatcher: the actor's type arrives in A and its slot in the word at $0082, not
// in X.
int stand_in_main(RecompCpu* cpu) {
    ++g_stand.update_calls;
    g_stand.update_a = cpu->a;
    const uint16_t slot = rd(cpu->wram, 0x0082);
    // Moves the actor two pixels per update, so x tells how many updates ran: 1520 after the
    // initialiser, 1522 after one update, 1524 had a second one slipped through.
    wr(cpu->wram, (uint16_t)(0x0B19 + slot), (uint16_t)(rd(cpu->wram, (uint16_t)(0x0B19 + slot)) + 2));
    wr(cpu->wram, (uint16_t)(0x0AB1 + slot), 0x7777); // word 1 never reaches a shown slot
    cpu->wram[0x1800] ^= 1;                           // inside the allowed scratch area
    return act(cpu, g_stand.update, slot);
}

const RecompTableEntry kTable[] = {
    {0xB58052, 0, {stand_in_init, stand_in_init, stand_in_init, stand_in_init}, 0},
    {0xBF8087, 0, {stand_in_main, stand_in_main, stand_in_main, stand_in_main}, 0},
};

// Carries just a name; the callbacks are null, so no game-specific hook runs during these tests.
const GameHooks kHooks = {"proxytest", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}};

// A 4 MiB HiROM image with the level placement records of the given manifest
// rows at $BD (each entrance's list at $A000 + $40 x entrance).
std::vector<uint8_t> image_with_rows(std::initializer_list<int> rows) {
    SyntheticImage spec;
    spec.map = SyntheticMap::kHirom;
    spec.size = 0x400000;
    spec.title = "PROXY TEST CART";
    const uint32_t bank = 0x3D0000; // $BD:xxxx in the file
    for (int r : rows) {
        const MarginProxyManifestRow& row = kMarginProxyManifest[r];
        // Lists are $40 bytes apart and a record takes 8, so sources 0 to 7 fit before the next
        // entrance's list. Row 0 has entrance 10 and source 4: its list is at $A280, the pointer
        // to it at $8014 and its record at $A2A0.
        const uint16_t list = (uint16_t)(0xA000 + 0x40 * row.entrance);
        spec.bytes.push_back({bank + 0x8000 + 2u * row.entrance, {(uint8_t)list, (uint8_t)(list >> 8)}});
        std::vector<uint8_t> rec;
        // The record is four little-endian words in this order. Rows that share an entrance write
        // the same list pointer again, which does no harm.
        for (uint16_t w : {row.kind, row.x, row.y, row.parameter}) {
            rec.push_back((uint8_t)w);
            rec.push_back((uint8_t)(w >> 8));
        }
        spec.bytes.push_back({bank + list + 8u * row.source, rec});
    }
    return synthetic_image(spec);
}

// Row 0: mode 2, level 3, entrance 10, source 4, x 1520, y 175, script $9349.
std::vector<uint8_t> image(bool with_record) { return with_record ? image_with_rows({0}) : image_with_rows({}); }

// An image that ends with bank $BD, its record in the last six bytes: the
// fourth word would lie past the end.
std::vector<uint8_t> image_ending_in_the_record() {
    SyntheticImage spec;
    spec.map = SyntheticMap::kHirom;
    spec.size = 0x3E0000;
    spec.title = "PROXY TEST CART";
    // The list address is chosen backwards from the end of the bank: source 4 lies 4 x 8 = $20
    // bytes into the list, and $FFDA + $20 = $FFFA leaves room for three words.
    spec.bytes.push_back({0x3D8000 + 2 * 10, {0xDA, 0xFF}}); // list $FFDA, record at $FFFA
    // $05F0 is 1520 and the third word is 175, so x and y agree with row 0. The mismatch has to
    // come from the absent fourth word, not from an earlier difference.
    spec.bytes.push_back({0x3DFFFA, {1, 0, 0xF0, 0x05, 175, 0}});
    return synthetic_image(spec);
}

// Fixture that separates settings from booting: SetUp prepares the environment and clears the
// module's state, and a test then boots the image it needs. Tests with a table of cases call SetUp
// and TearDown themselves around each case.
class MarginProxyTest : public ::testing::Test {
protected:
    // Kept as a member because the runtime is handed a pointer into it; the bytes have to stay in
    // place until TearDown shuts the runtime down.
    std::vector<uint8_t> rom;
    const ScratchFolder scratch{"margin_proxy_"}; // the log's, of the test's own
    std::string log_path;
    uint8_t* wram = nullptr;

    void boot(bool with_record = true) { boot_image(image(with_record)); }

    // Boots the image and lays out WRAM so that row 0 is due: its scene is current, it lies in the
    // right margin and one actor slot is free. Tests then spoil a single condition. It returns
    // void because ASSERT macros need that.
    void boot_image(std::vector<uint8_t> bytes) {
        rom = std::move(bytes);
        runtime_set_game_hooks(&kHooks);
        runtime_set_dispatch_table(kTable, 2);
        ASSERT_NE(recomp_runtime_init(rom.data(), (uint32_t)rom.size()), nullptr);
        wram = runtime_wram();
        g_cpu.wram = wram;
        g_cpu.s = 0x01F0;
        // The scene words: mode at $0032, level at $0030 and entrance at $003E. They must equal
        // row 0's 2, 3 and 10 or the row is not considered.
        wr(wram, 0x0032, 2);
        wr(wram, 0x0030, 3);
        wr(wram, 0x003E, 10);
        // Row 0's x of 1520 minus camera 1200 is 320, past the 256 pixels of a stock screen.
        wr(wram, 0x088B, 1200); // row 0 lies right of the stock window, inside the wide one
        // Type 1 marks slots 2 to 50 as taken. This includes slot 50, where the simulation runs,
        // so a test notices if the actor living there is not put back.
        for (uint16_t slot = 2; slot <= 50; slot = (uint16_t)(slot + 2)) wr(wram, (uint16_t)(0x0D45 + slot), 1);
        wr(wram, 0x0D45 + 20, 0); // one free slot
    }

    // The environment is set first and the cache of its values dropped after that, since a value
    // cached by an earlier case would otherwise still apply. The module resets come last and start
    // from the new settings.
    void SetUp() override {
        g_stand = StandIns{};
        // One log per test, in its own folder: CTest runs the tests of this
        // file side by side.
        ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
        log_path = scratch.path + "/margin_proxy.jsonl";
        env_set("QVR1_MARGIN_PROXY_LOG", log_path.c_str());
        // The hooks table arms the tier-two manifest written at exit: it and
        // the journal go nowhere, so no run leaves one behind.
        env_set("KESTRUN_TIER2_MANIFEST", "/dev/null");
        env_set("KESTRUN_TIER2_JOURNAL", "/dev/null");
        env_set("QVR1_MARGIN_PROXIES", "1");
        env_set("QVR1_MARGIN_PROXY_RENDER", nullptr);
        env_cache_reset();
        ws_geometry_reset();
        ws_set_widescreen(true);
        ws_set_scene_wide(true);
        margin_proxies_reset();
        margin_proxy_sim_reset();
    }

    // Shuts the runtime down while its table and hooks are still set, then removes them and the
    // switches. The looping tests call this per case and the framework calls it once more at the
    // end, so it also has to work with nothing booted.
    void TearDown() override {
        runtime_shutdown();
        runtime_set_dispatch_table(nullptr, 0);
        runtime_set_game_hooks(nullptr);
        margin_proxies_reset();
        margin_proxy_sim_reset();
        ws_geometry_reset();
        env_set("QVR1_MARGIN_PROXY_LOG", nullptr);
        env_set("QVR1_MARGIN_PROXIES", nullptr);
        env_set("QVR1_MARGIN_PROXY_RENDER", nullptr);
        env_cache_reset();
    }

    // Rereads the whole log on each call. A log that was never created gives an empty list, which
    // the line-count assertions then report.
    std::vector<std::string> log_lines() {
        std::ifstream in(log_path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Plain substring search. Expected numbers are often given with the comma that follows them,
    // so that 768 does not also match 7680.
    static bool has(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }
};

TEST_F(MarginProxyTest, ManifestMismatchRejectsWithoutRunningGameCode) {
    boot(false);
    EXPECT_FALSE(proxy_manifest_matches_rom(0));
    EXPECT_FALSE(proxy_spec_initialise(&g_cpu, 0));
    // The second attempt must fail without a second log line; the count of one below depends on
    // the rejection being remembered.
    EXPECT_FALSE(proxy_spec_initialise(&g_cpu, 0)); // final for the scene
    EXPECT_EQ(0, g_stand.init_calls);
    const auto lines = log_lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_TRUE(has(lines[0], "\"event\":\"reject\""));
    EXPECT_TRUE(has(lines[0], "\"reason\":\"manifest_record_mismatch\""));
    EXPECT_TRUE(has(lines[0], "{\"schema\":\"qvr1.margin-proxy.v1\",\"frame\":"));
}

// The fourth word would start at file offset $3E0000, exactly the size of the image. The row must
// count as a mismatch without that word being read, and no game code may run.
TEST_F(MarginProxyTest, ARecordAtTheEndOfTheImageIsReadNoFurther) {
    boot_image(image_ending_in_the_record());
    ASSERT_EQ(0x3E0000u, rom.size());
    EXPECT_FALSE(proxy_manifest_matches_rom(0));
    EXPECT_FALSE(proxy_spec_initialise(&g_cpu, 0));
    EXPECT_EQ(0, g_stand.init_calls);
}

TEST_F(MarginProxyTest, SimulationKeepsTheActorAndLeavesTheConsoleAsItWas) {
    boot();
    ASSERT_TRUE(proxy_manifest_matches_rom(0));
    std::vector<uint8_t> before(wram, wram + kWramSize);
    // The PPU state is compared as raw bytes, so a changed field shows up without being named
    // here.
    const std::vector<uint8_t> ppu_before((uint8_t*)runtime_console()->ppu,
                                          (uint8_t*)runtime_console()->ppu + sizeof(PpuState));
    const RecompCpu cpu_before = g_cpu;

    ASSERT_TRUE(proxy_spec_initialise(&g_cpu, 0));
    // The simulation uses slot 50, although boot_image marked it as taken, and borrows it for the
    // length of the run.
    EXPECT_EQ(50, g_stand.init_x);
    EXPECT_EQ(0x9349, g_stand.init_y);
    EXPECT_EQ(1520, g_stand.init_slot_x);
    ASSERT_TRUE(proxy_spec_update(&g_cpu, 0));
    EXPECT_EQ(38, g_stand.update_a);
    // The frame counter has not moved since the first update, so this call reports success from
    // the stored record. A second run would raise update_calls to 2 and x to 1524.
    EXPECT_TRUE(proxy_spec_update(&g_cpu, 0)); // same frame: no second run
    EXPECT_EQ(1, g_stand.update_calls);

    const MarginProxyRecord& rec = g_proxy_records[0];
    EXPECT_EQ(1522, rec.words[kProxyWordX]);
    EXPECT_EQ(175, rec.words[kProxyWordY]);
    EXPECT_EQ(38, rec.words[kProxyWordType]);
    EXPECT_EQ(0x1234, rec.words[13]);
    EXPECT_EQ((int32_t)runtime_frame_counter(), rec.last_update_frame);

    EXPECT_EQ(0, std::memcmp(before.data(), wram, kWramSize));
    EXPECT_EQ(0, std::memcmp(ppu_before.data(), runtime_console()->ppu, sizeof(PpuState)));
    EXPECT_EQ(0, std::memcmp(&cpu_before, &g_cpu, sizeof g_cpu));
    const auto lines = log_lines();
    // One line although an update ran as well: a successful update is not logged. 4294967295 is
    // $FFFFFFFF, the value logged when there is no stray offset.
    ASSERT_EQ(1u, lines.size());
    EXPECT_TRUE(has(lines[0], "\"event\":\"initialize\",\"mode\":2,\"level\":3,\"entrance\":10,\"source\":4,\"id\":38,"
                              "\"actor_index\":50,\"reason\":\"\",\"unexpected_wram_offset\":4294967295"));
}

// The console state a run must leave as it found it, besides WRAM.
struct Snapshot {
    std::vector<uint8_t> ppu, dma;
    ApuSyncCounters counters;
    uint8_t hdmaen;
    bool operator==(const Snapshot& o) const {
        return ppu == o.ppu && dma == o.dma && std::memcmp(&counters, &o.counters, sizeof counters) == 0 &&
               hdmaen == o.hdmaen;
    }
};

// Copies the state out instead of keeping pointers, so a later snapshot can be compared with it
// after the console has run.
Snapshot snapshot() {
    Snapshot s;
    const uint8_t* ppu = (const uint8_t*)runtime_console()->ppu;
    const uint8_t* dma = (const uint8_t*)runtime_console()->dma;
    s.ppu.assign(ppu, ppu + sizeof(PpuState));
    s.dma.assign(dma, dma + sizeof(DmaState));
    apu_sync_counters(&s.counters);
    s.hdmaen = g_io.hdma_enable_shadow;
    return s;
}

struct Failure {
    bool in_init;
    Act act;
    const char* event;
    const char* reason;
};

TEST_F(MarginProxyTest, FailedRunsRejectOrRetireTheKindWithTheirReason) {
    const Failure cases[] = {
        {true, Act::kWrongType, "reject", "initializer_id_mismatch"},
        {true, Act::kUnwind, "reject", "initializer_nonlocal_return"},
        {true, Act::kStrayWrite, "reject", "initializer_wram_side_effect"},
        {true, Act::kIoWrite, "reject", "speculative_mmio_write"},
        {true, Act::kIoRead, "reject", "speculative_mmio_read"},
        {true, Act::kNested, "reject", "speculative_nested"},
        {true, Act::kPpu, "reject", "ppu"},
        {true, Act::kDma, "reject", "dma"},
        {true, Act::kCycles, "reject", "main_cpu_cycles"},
        {true, Act::kPace, "reject", "apu_pace_cycles"},
        {true, Act::kApuCycles, "reject", "apu_sync_cycles"},
        {true, Act::kApuTouch, "reject", "apu_sync_master"},
        {true, Act::kHdmaen, "reject", "hdmaen"},
        {false, Act::kUnwind, "reject", "update_nonlocal_return"},
        {false, Act::kStrayWrite, "reject", "update_wram_side_effect"},
        {false, Act::kIoWrite, "reject", "speculative_mmio_write"},
        {false, Act::kPpu, "reject", "ppu"},
        {false, Act::kDelete, "retire", "actor_deleted_itself"},
    };
    // The framework has already called SetUp once; calling it again per case gives each one fresh
    // records. The log folder belongs to the fixture and stays the same, so the checks look at the
    // newest line rather than at a line count.
    for (const Failure& f : cases) {
        SCOPED_TRACE(f.reason);
        SetUp();
        boot();
        g_stand.init = f.in_init ? f.act : Act::kOk;
        g_stand.update = f.in_init ? Act::kOk : f.act;
        std::vector<uint8_t> before(wram, wram + kWramSize);
        const Snapshot console_before = snapshot();
        const bool init = proxy_spec_initialise(&g_cpu, 0);
        EXPECT_EQ(!f.in_init, init);
        // Asked twice, because a failure has to last. After a failed initialiser no update may
        // run, and after a failed update the second call must be refused without entering game
        // code, which leaves update_calls at 1.
        EXPECT_FALSE(proxy_spec_update(&g_cpu, 0));
        EXPECT_FALSE(proxy_spec_update(&g_cpu, 0));
        EXPECT_EQ(f.in_init ? 0 : 1, g_stand.update_calls);
        EXPECT_EQ(0, std::memcmp(before.data(), wram, kWramSize));
        EXPECT_TRUE(console_before == snapshot());
        // Speculation must be closed on the failing paths too, including the nested one and the
        // unwinding one that skips the normal return.
        EXPECT_EQ(0, g_io.spec_depth);
        const auto lines = log_lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(has(lines.back(), std::string("\"event\":\"") + f.event + "\""));
        EXPECT_TRUE(has(lines.back(), std::string("\"reason\":\"") + f.reason + "\""));
        const bool stray = f.act == Act::kStrayWrite;
        // Checks both directions: the offset 768 appears for a stray write and is absent for the
        // other failures.
        EXPECT_EQ(stray, has(lines.back(), "\"unexpected_wram_offset\":768,"));
        TearDown();
    }
}

TEST_F(MarginProxyTest, TheOffsetOfAStrayWriteIsLoggedOnce) {
    boot();
    g_stand.update = Act::kStrayWrite;
    ASSERT_TRUE(proxy_spec_initialise(&g_cpu, 0));
    EXPECT_FALSE(proxy_spec_update(&g_cpu, 0));
    // Logs an unrelated event directly. The lines are then initialize, reject and this one, and
    // the third must show $FFFFFFFF again, so logging the offset also clears it.
    margin_proxy_log("inject", 0, 20, "");
    const auto lines = log_lines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_TRUE(has(lines[1], "\"unexpected_wram_offset\":768,"));
    EXPECT_TRUE(has(lines[2], "\"unexpected_wram_offset\":4294967295,"));
}

// Follows one frame: inject simulates the actor and copies it into free slot 20, the drawing pass
// may change it there, and restore saves those changes to the record before putting the slot's own
// words back.
TEST_F(MarginProxyTest, InjectionShowsTheProxyOnlyAroundTheDrawingPass) {
    boot();
    std::vector<uint8_t> before(wram, wram + kWramSize);
    margin_proxies_inject(&g_cpu);
    EXPECT_EQ(1, g_stand.init_calls);
    EXPECT_EQ(38, rd(wram, 0x0D45 + 20));
    EXPECT_EQ(1522, rd(wram, 0x0B19 + 20));
    EXPECT_EQ(rd(before.data(), 0x0AB1 + 20), rd(wram, 0x0AB1 + 20)); // word 1 stays the slot's own
    std::vector<uint8_t> probe(margin_proxy_block_size());
    // While a proxy is in WRAM the save is refused.
    EXPECT_FALSE(margin_proxy_block_save(probe.data(), probe.size())); // not while injected

    wr(wram, 0x0B19 + 20, 1600); // the drawing pass moves the proxy
    // The order inside restore matters: if the slot were put back first, the 1600 written by the
    // drawing pass would be lost to the record.
    margin_proxies_restore(&g_cpu);
    EXPECT_EQ(0, std::memcmp(before.data(), wram, kWramSize));
    EXPECT_EQ(1600, g_proxy_records[0].words[kProxyWordX]);
    margin_proxies_restore(&g_cpu); // nothing injected: nothing happens
    EXPECT_EQ(0, std::memcmp(before.data(), wram, kWramSize));
    const auto lines = log_lines();
    // The three lines are initialize, inject and restore. The second restore adds none.
    ASSERT_EQ(3u, lines.size());
    EXPECT_TRUE(has(lines[1], "\"event\":\"inject\""));
    EXPECT_TRUE(has(lines[1], "\"actor_index\":20,"));
    EXPECT_TRUE(has(lines[2], "\"event\":\"restore\""));
}

TEST_F(MarginProxyTest, LowerKindsWinTheFreeSlots) {
    // Kinds 2 and 3 (x 480) are due with the camera at 160; kind 1 (x 384)
    // lies in the stock window.
    for (int free : {1, 2}) {
        // With one free slot, kind 2 takes slot 20 and kind 3 is not even initialised; with two,
        // kind 3 goes to slot 30. With the camera at 160, kinds 2 and 3 are at screen x 320 and
        // kind 1 is at 224, inside the stock 256.
        SCOPED_TRACE(free);
        SetUp();
        boot_image(image_with_rows({1, 2, 3}));
        wr(wram, 0x0032, 10);
        wr(wram, 0x0030, 88);
        wr(wram, 0x003E, 164);
        wr(wram, 0x088B, 160);
        if (free == 2) wr(wram, 0x0D45 + 30, 0);
        std::vector<uint8_t> before(wram, wram + kWramSize);
        margin_proxies_inject(&g_cpu);
        EXPECT_EQ(free, g_stand.init_calls);
        EXPECT_EQ(31, rd(wram, 0x0D45 + 20)); // kind 2's id
        EXPECT_EQ(free == 2 ? 56 : 1, rd(wram, 0x0D45 + 30)); // kind 3, or the slot's own actor
        EXPECT_FALSE(g_proxy_records[1].attempted);
        margin_proxies_restore(&g_cpu);
        EXPECT_EQ(0, std::memcmp(before.data(), wram, kWramSize));
        TearDown();
    }
}

TEST_F(MarginProxyTest, NothingIsInjectedWhereTheProxyIsNotDue) {
    struct Case {
        const char* what;
        void (*arrange)(uint8_t* wram);
    };
    // Each entry breaks one condition of the layout made by boot_image. Row 0 is at x 1520, so
    // camera 1300 puts it at screen x 220, inside the stock window, and camera 1600 at -80. The
    // flag byte at $192B is indexed by the row's source, 4.
    const Case cases[] = {
        {"proxies off", [](uint8_t*) { env_set("QVR1_MARGIN_PROXIES", nullptr); }},
        {"rendering off", [](uint8_t*) { env_set("QVR1_MARGIN_PROXY_RENDER", "0"); }},
        {"widescreen off", [](uint8_t*) { ws_set_widescreen(false); }},
        {"frame not wide", [](uint8_t*) { ws_set_scene_wide(false); }},
        {"inside the stock window", [](uint8_t* w) { wr(w, 0x088B, 1300); }},
        {"left of the wide window", [](uint8_t* w) { wr(w, 0x088B, 1600); }},
        {"placed by the game", [](uint8_t* w) { w[0x192B + 4] = 1; }},
        {"no free slot", [](uint8_t* w) { wr(w, 0x0D45 + 20, 5); }},
        {"another scene", [](uint8_t* w) { wr(w, 0x003E, 11); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        boot();
        c.arrange(wram);
        // SetUp already dropped the cache before booting, so the switches changed by a case need
        // another reset to take effect.
        env_cache_reset();
        // Taken after arrange, so the case's own writes belong to the expected state and only
        // changes made by inject or restore can fail the comparison.
        std::vector<uint8_t> before(wram, wram + kWramSize);
        margin_proxies_inject(&g_cpu);
        EXPECT_EQ(0, std::memcmp(before.data(), wram, kWramSize));
        EXPECT_EQ(0, g_stand.init_calls);
        margin_proxies_restore(&g_cpu);
        EXPECT_EQ(0, std::memcmp(before.data(), wram, kWramSize));
        TearDown();
    }
}

// Needs no booted console. The first check runs with the switch set by SetUp; after it is cleared,
// the same x must be adjusted, whatever the amount.
TEST_F(MarginProxyTest, ProxiesKeepTheStockActivationWindow) {
    EXPECT_EQ(300, ws_screen_x_adjust(300)); // margin proxies on: stock screen x
    env_set("QVR1_MARGIN_PROXIES", nullptr);
    env_cache_reset();
    EXPECT_NE(300, ws_screen_x_adjust(300));
}

TEST_F(MarginProxyTest, AnotherSceneAndBackSimulatesAfresh) {
    boot();
    margin_proxies_inject(&g_cpu);
    margin_proxies_restore(&g_cpu);
    EXPECT_EQ(1, g_stand.init_calls);
    margin_proxies_inject(&g_cpu); // same scene, same frame: the records are reused
    margin_proxies_restore(&g_cpu);
    EXPECT_EQ(1, g_stand.init_calls);
    EXPECT_EQ(1, g_stand.update_calls);
    wr(wram, 0x003E, 11);
    // With entrance 11 current nothing is injected, but the call still notices the new scene and
    // clears the records. Going back to entrance 10 therefore runs the initialiser a second time,
    // even within the same frame.
    margin_proxies_inject(&g_cpu);
    EXPECT_FALSE(g_proxy_records[0].attempted);
    wr(wram, 0x003E, 10);
    margin_proxies_inject(&g_cpu);
    margin_proxies_restore(&g_cpu);
    EXPECT_EQ(2, g_stand.init_calls);
}

// Checks the saved layout byte by byte: the tag, the scene words from offset 16, a flag word at
// 22, then records of 112 bytes from offset 24, each starting with the actor's words and holding
// its attempted flag at byte 108.
TEST_F(MarginProxyTest, TheBlockCarriesSceneAndRecords) {
    boot();
    margin_proxies_inject(&g_cpu);
    margin_proxies_restore(&g_cpu);
    // Filled with $CC while the second buffer below starts as zeros. The two can be equal only if
    // the save writes every byte, gaps included.
    std::vector<uint8_t> block(margin_proxy_block_size(), 0xCC);
    ASSERT_TRUE(margin_proxy_block_save(block.data(), block.size()));
    EXPECT_EQ(0, std::memcmp(block.data(), "MPX1", 4));
    EXPECT_EQ(2, rd(&block[16], 0));
    EXPECT_EQ(10, rd(&block[20], 0));
    EXPECT_EQ(1, rd(&block[22], 0));
    EXPECT_EQ(1522, rd(&block[24 + 2 * kProxyWordX], 0));
    EXPECT_EQ(1, block[24 + 108]);
    EXPECT_EQ(0, block[24 + 112 + 108]); // kind 1 never attempted

    const MarginProxyRecord kept = g_proxy_records[0];
    // Clears the records first, so the comparison after loading cannot pass on values that were
    // simply still there.
    margin_proxies_reset();
    ASSERT_TRUE(margin_proxy_block_load(block.data(), block.size()));
    EXPECT_EQ(0, std::memcmp(&kept, &g_proxy_records[0], sizeof kept));
    std::vector<uint8_t> again(block.size());
    ASSERT_TRUE(margin_proxy_block_save(again.data(), again.size()));
    EXPECT_EQ(block, again);

    // The word at 22 was saved as 1, and 2 is not accepted. The load has to find this out before
    // it touches the records, which still hold the state loaded above.
    block[22] = 2;
    EXPECT_FALSE(margin_proxy_block_load(block.data(), block.size()));
    EXPECT_TRUE(g_proxy_records[0].attempted); // a refused block changes nothing
}

} // namespace
