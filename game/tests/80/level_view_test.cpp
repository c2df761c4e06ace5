// The level-view initialisation and its first-screen fill: the diversions,
// the camera placed on the active hero, the column passes and the row, the
// builders chosen for the area's map, and the refill from the origin. The
// builders and uploads are stubs here (their own tests cover them); the
// approach and the limits run with their bytes.
#include "tilemap_fixture.h"

#include "host_calls.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The CODE_BCBAAD stub hands this back in A as the map's progress. Being a global it outlives a
// fixture, so SetUp puts it back to 0.
uint16_t g_progress = 0;
// The stubs append here on each simulated run, whichever side of a differential run calls them, so
// a test that checks sizes must clear the lists first or go through run().
std::vector<uint16_t> g_columns; // camera x at each column build
std::vector<uint16_t> g_uploads; // camera x at each main-layer upload

// Stands in for the host's wide view: just the value 256 (32 columns of 8 pixels) is replaced, by
// 368 (46 columns of 8). The back-step and the count must widen together, or the passes would not
// end at the camera.
uint16_t wide_backstep(RecompCpu*, uint16_t v) { return v == 256 ? 368 : v; }
uint16_t wide_count(RecompCpu*, uint16_t v) { return v == 32 ? 46 : v; }

// Each test sets entrance, scene mode and progress, runs a routine and then looks at three things:
// the WRAM words left behind, the order of stub calls, and the camera x that the column and upload
// stubs noted as they were called.
class LevelViewTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_809E1E", "CODE_809E11", "CODE_809E1B", "CODE_809E32", "CODE_809F22", "CODE_809F41",
                        "CODE_809F61", "CODE_809F70", "CODE_809CD0", "CODE_809C8F"});
        // A and Y become the horizontal limits, $0100 in $1B23 and $0900 in $1B25. The camera
        // target is clamped between them.
        stub(lbl::CODE_BCB052, StubReturn::kRtl, [](RecompCpu* cpu) {
            kit_ldy16(cpu, 0x0900);
            kit_lda16(cpu, 0x0100);
        });
        // Y = 4 makes slot 4 the active hero, which is why the hero's words below are set at a
        // base address plus 4.
        stub(lbl::Player_GetIndexOffset, StubReturn::kRts, [](RecompCpu* cpu) { kit_ldy16(cpu, 0x0004); });
        // The write lands one byte above $1A4F, so the integer part sits over a fraction byte:
        // with $80 in that byte, $1A4F reads $5080 and $1A51 reads $0001.
        stub(lbl::CODE_809F9A, StubReturn::kRts, [](RecompCpu* cpu) {
            kit_wr16(cpu, 0x7E1A50, 0x0150); // the hero's vertical camera value
        });
        // The global is read when the stub is called, so a test may change the progress after
        // SetUp.
        stub(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda16(cpu, g_progress); });
        stub(lbl::CODE_80C501, StubReturn::kRts);
        // One recorder serves the three column builders, so g_columns keeps the order of builds
        // whichever builder the map selects.
        auto column = [](RecompCpu* cpu) { g_columns.push_back(kit_rd16(cpu, 0x7E088B)); };
        auto upload = [](RecompCpu* cpu) { g_uploads.push_back(kit_rd16(cpu, 0x7E088B)); };
        stub(lbl::Level_BuildTilemapColumn_TypeA, StubReturn::kRtl, column);
        stub(lbl::Level_BuildTilemapColumn_TypeB, StubReturn::kRtl, column);
        stub(lbl::CODE_818B6B, StubReturn::kRtl, column);
        stub(lbl::Level_DMATilemapColumnToVRAM, StubReturn::kRtl, upload);
        // These three record no camera position; tests find their calls by name in the outcome.
        for (const KitLabel* l : {&lbl::CODE_81890E, &lbl::CODE_818CEF, &lbl::CODE_8188A8})
            stub(*l, StubReturn::kRtl);
        g_progress = 0;
        // The hero in slot 4 at x $0400, moving; the other hero's word.
        wram_word(0x0B19 + 4, 0x0400);
        // A speed other than zero lets a test tell that the target is worked out as for a hero at
        // rest and that the speed is put back afterwards.
        wram_word(0x0E89 + 4, 0x0300);
        // Neither of these two words may keep $1234: the routine is expected to leave $0000 in
        // $1635 and $FFFF in $1633, so a missed write shows up.
        wram_word(0x1635, 0x1234);
        wram_word(0x1633, 0x1234);
        // The host hooks live outside the fixture. They are kept here so that TearDown can undo
        // what the wide-view test installs, and later tests see the usual 32 passes.
        saved_[0] = kit_host_value_get(host_call::stream_backstep);
        saved_[1] = kit_host_value_get(host_call::stream_column_count);
    }
    void TearDown() override {
        kit_host_value_set(host_call::stream_backstep, saved_[0]);
        kit_host_value_set(host_call::stream_column_count, saved_[1]);
        TilemapTest::TearDown();
    }
    static Entry entry() {
        Entry e;
        e.db = 0x80;
        return e;
    }
    static size_t count(const Names& names, const char* name) { return std::count(names.begin(), names.end(), name); }
    // Runs the routine differentially first, then once more in translation alone, with the lists
    // emptied between the two. The lists and the returned outcome therefore describe a single run:
    // a standard start leaves 32 uploads, not a multiple of that. The differential outcome itself
    // is dropped.
    Outcome run(const KitLabel& l) {
        g_columns.clear();
        g_uploads.clear();
        Outcome o = run_differential(l, entry());
        g_columns.clear(); // the translated run's calls come second: keep those
        g_uploads.clear();
        Outcome t = run_translated(l, entry());
        return t;
    }
    KitHostValueFn saved_[2] = {};
};

// Reads the placed bytes back through rom_byte and compares them with the listings. If this fails,
// the other results of this fixture say little, because the reference side would be running
// different bytes.
TEST_F(LevelViewTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_809E1E", "CODE_809E11", "CODE_809E1B", "CODE_809E32",
                                             "CODE_809F22", "CODE_809F41", "CODE_809F61", "CODE_809F70"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// The routine takes one of three ways, told apart by a marker call: CODE_80C501 for tracking,
// CODE_BCB052 for the standard set-up, or no call at all. Entrance 92 is paired with scene mode 3,
// which would otherwise track, so the case also proves that the entrance is tested before the
// scene mode.
TEST_F(LevelViewTest, DiversionsByEntranceAndSceneMode) {
    struct Case {
        const char* what;
        uint16_t entrance, scene, level_flags;
        bool tracking, standard;
    };
    const Case cases[] = {
        {"entrance 92 changes nothing", 92, 3, 0x0020, false, false},
        {"scene mode 3", 5, 3, 0x0020, true, false},
        {"scene mode 9 without bit 5", 5, 9, 0x0000, true, false},
        {"scene mode 9 with bit 5", 5, 9, 0x0020, false, true},
        {"another scene mode", 5, 1, 0x0000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::LevelFlags, c.level_flags);
        Outcome o = run_differential(lbl::CODE_809E1E, entry());
        Names names = call_names(o);
        EXPECT_EQ(count(names, "CODE_80C501"), c.tracking ? 1u : 0u);
        EXPECT_EQ(count(names, "CODE_BCB052"), c.standard ? 1u : 0u);
        if (!c.tracking && !c.standard) {
            EXPECT_TRUE(names.empty());
        }
        // The stack pointer must end at the same place on each of the three ways, so an early exit
        // cannot leave a pushed value behind.
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The camera results must be the same for both progress values; only the builders differ. Progress
// 46 picks CODE_818B6B and CODE_818CEF and adds a CODE_8188A8 call to each pass.
TEST_F(LevelViewTest, PlacesTheCameraAndFillsTheFirstScreen) {
    for (uint16_t progress : {45, 46}) {
        SCOPED_TRACE(progress);
        g_progress = progress;
        wram_word(wram::EntranceNumber, 5);
        Outcome o = run(lbl::CODE_809E1E);
        Names names = call_names(o);
        // The target of a hero at rest at x $0400 is $0400 - $80 + $30
        // (the offset) + 1 (the carry of the look-ahead) = $03B1, inside the
        // limits $0100..$0900.
        EXPECT_EQ(word(o, wram::CameraX), 0x03B1);
        // The vertical position comes straight from the CODE_809F9A stub, $0150; StreamedRowY then
        // ends 8 above it in value, at $0158.
        EXPECT_EQ(word(o, wram::CameraY), 0x0150);
        EXPECT_EQ(word(o, 0x1B23), 0x0100);
        EXPECT_EQ(word(o, 0x1B25), 0x0900);
        EXPECT_EQ(word(o, 0x0E89 + 4), 0x0300); // the speed restored
        EXPECT_EQ(word(o, 0x1635), 0x0000);
        EXPECT_EQ(word(o, 0x1633), 0xFFFF);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 4);
        EXPECT_EQ(word(o, 0x1A69), 0x0030);
        EXPECT_EQ(word(o, wram::StreamDirectionX), 8);
        EXPECT_EQ(word(o, wram::StreamDirectionY), 1);
        EXPECT_EQ(word(o, wram::StreamedRowY), 0x0158);
        // The follow state rests on the camera: fraction bytes $80, sign 0.
        EXPECT_EQ(word(o, 0x1A5D), 0xB180);
        // Position and fraction straddle two words: $03B1 over a fraction of $80 is $03B180, so
        // the low word is $B180 and the high word $0003. The vertical pair works alike, $0150
        // giving $5080 and $0001.
        EXPECT_EQ(word(o, 0x1A5F), 0x0003);
        EXPECT_EQ(word(o, 0x1A61), 0xB180);
        EXPECT_EQ(word(o, 0x1A63), 0x0003);
        EXPECT_EQ(word(o, 0x1A4B), 0x5080);
        EXPECT_EQ(word(o, 0x1A4D), 0x0001);
        EXPECT_EQ(word(o, 0x1A4F), 0x5080);
        EXPECT_EQ(word(o, 0x1A51), 0x0001);
        EXPECT_EQ(word(o, 0x1A65), 0);
        EXPECT_EQ(word(o, 0x1A67), 0);
        EXPECT_EQ(word(o, 0x1B17), 1);
        EXPECT_EQ(word(o, 0x1B19), 1);
        // 32 passes from one back-step left, then the row and one more column.
        ASSERT_EQ(g_uploads.size(), 32u);
        // The passes start 256 pixels left of the camera, $03B1 - $0100 = $02B1, and step by 8.
        // The last upload is at $02B1 + 8 * 31 = $03A9, one column short of the camera, and the
        // step after it brings the camera back to $03B1.
        for (int i = 0; i < 32; ++i) EXPECT_EQ(g_uploads[i], 0x02B1 + 8 * i) << i;
        // (With progress 46 the row routine runs the two sections' step as well.)
        ASSERT_EQ(g_columns.size(), progress == 46 ? 34u : 33u);
        // The extra column is built once the camera has returned to its start, so the last entry
        // must be the final camera x and not a position from the passes.
        EXPECT_EQ(g_columns.back(), 0x03B1);
        EXPECT_EQ(count(names, "CODE_8188A8"), progress == 46 ? 32u : 0u);
        // With progress 46 the same builder is called 32 times by the passes, once inside the row
        // routine and once for the extra column, 34 in all; otherwise the row routine adds no
        // column call and the count is 33.
        EXPECT_EQ(count(names, progress == 46 ? "CODE_818B6B" : "Level_BuildTilemapColumn_TypeA"),
                  progress == 46 ? 34u : 33u);
        EXPECT_EQ(count(names, progress == 46 ? "CODE_818CEF" : "CODE_81890E"), 1u);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Only the translated routine runs here, since the host hooks make it leave the listing's fixed 32
// passes. The first upload is at $0100 - 368, which wraps to $FF90; 45 steps of 8 later the last
// is at $00F8, one column before the camera.
TEST_F(LevelViewTest, WideViewMakesFortySixPasses) {
    kit_host_value_set(host_call::stream_backstep, wide_backstep);
    kit_host_value_set(host_call::stream_column_count, wide_count);
    wram_word(wram::EntranceNumber, 5);
    // A start below the back-step wraps below 0 and comes back.
    wram_word(0x0B19 + 4, 0x0100);
    // This test bypasses run(), so it has to empty the upload list itself before counting.
    g_uploads.clear();
    Outcome o = run_translated(lbl::CODE_809E1E, entry());
    EXPECT_EQ(word(o, wram::CameraX), 0x0100); // clamped to the lower limit
    ASSERT_EQ(g_uploads.size(), 46u);
    EXPECT_EQ(g_uploads.front(), static_cast<uint16_t>(0x0100 - 368));
    EXPECT_EQ(g_uploads.back(), static_cast<uint16_t>(0x0100 - 8));
}

// Entrance 104 first does the standard 32 passes and then the 65 of the refill, 97 uploads
// together. The refill starts at $FEF8, 264 below zero, and passes 0 at its 34th column, hence the
// 16-bit cast. The camera placed earlier does not survive: both axes end at 0.
TEST_F(LevelViewTest, EntranceOneHundredFourRefillsFromTheOrigin) {
    wram_word(wram::EntranceNumber, 104);
    Outcome o = run(lbl::CODE_809E1E);
    Names names = call_names(o);
    EXPECT_EQ(count(names, "Level_DMATilemapColumnToVRAM"), 32u + 65u);
    ASSERT_EQ(g_uploads.size(), 97u);
    for (int i = 0; i < 65; ++i) EXPECT_EQ(g_uploads[32 + i], static_cast<uint16_t>(0xFEF8 + 8 * i)) << i;
    EXPECT_EQ(word(o, wram::CameraX), 0);
    EXPECT_EQ(word(o, wram::CameraY), 0);
    EXPECT_EQ(word(o, 0x0897), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// The expected lists are exact call sequences for the column chooser CODE_809F41 and the row
// chooser CODE_809F22. Progress 45 and 47 on either side of 46 show a test for equality, not a
// threshold. In scene mode 9 the progress is not even asked for, and $0103 shows that the whole
// 16-bit mode is compared, not its low byte.
TEST_F(LevelViewTest, BuildersChosenForTheMap) {
    struct Case {
        const char* what;
        uint16_t scene, progress;
        Names column, row;
    };
    const Case cases[] = {
        {"progress 45", 0, 45, {"CODE_BCBAAD", "Level_BuildTilemapColumn_TypeA"}, {"CODE_BCBAAD", "CODE_81890E"}},
        {"progress 46", 0, 46, {"CODE_BCBAAD", "CODE_818B6B"}, {"CODE_BCBAAD", "CODE_818B6B", "CODE_818CEF"}},
        {"progress 47", 0, 47, {"CODE_BCBAAD", "Level_BuildTilemapColumn_TypeA"}, {"CODE_BCBAAD", "CODE_81890E"}},
        {"scene mode 9 first", 9, 46, {"Level_BuildTilemapColumn_TypeB"}, {"CODE_818CEF"}},
        {"scene mode 3", 3, 0, {"Level_BuildTilemapColumn_TypeB"}, {"CODE_818CEF"}},
        {"scene mode $0103 is neither", 0x0103, 0, {"CODE_BCBAAD", "Level_BuildTilemapColumn_TypeA"},
         {"CODE_BCBAAD", "CODE_81890E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SceneMode, c.scene);
        g_progress = c.progress;
        EXPECT_EQ(call_names(run_differential(lbl::CODE_809F41, entry())), c.column);
        EXPECT_EQ(call_names(run_differential(lbl::CODE_809F22, entry())), c.row);
        Outcome p = run_differential(lbl::CODE_809F61, entry());
        // CODE_809F61 answers in the carry, set for progress 46. The answer is checked just for
        // the cases with scene mode 0.
        if (c.scene == 0) {
            EXPECT_EQ(p.cpu.flag_c, c.progress == 46);
        }
    }
}

// Runs the refill on its own. Its 130 calls are 65 pairs of build and upload, and CODE_BCBAAD is
// not among them: the refill goes directly to the type A builder without consulting the progress.
TEST_F(LevelViewTest, RefillFromTheOrigin) {
    // The old camera x is given up, as the refill ends with 0 there, while the word at $0889 must
    // come out with the value it had.
    wram_word(wram::CameraX, 0x0333);
    wram_word(0x0889, 0x4444);
    Outcome o = run(lbl::CODE_809F70);
    Names names = call_names(o);
    ASSERT_EQ(names.size(), 130u);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], i % 2 ? "Level_DMATilemapColumnToVRAM" : "Level_BuildTilemapColumn_TypeA") << i;
    EXPECT_EQ(g_columns.front(), 0xFEF8);
    EXPECT_EQ(g_columns.back(), 0x00F8);
    EXPECT_EQ(word(o, wram::CameraX), 0);
    EXPECT_EQ(word(o, 0x0889), 0x4444);
    EXPECT_EQ(word(o, wram::StreamDirectionX), 8);
}

// A run may be suspended at its yield points and must then continue to the same result. The counts
// come first to establish that the loops yield on each pass, 32 times at both blocks of the fill
// and 65 times in the refill; otherwise the resume check could pass without ever stopping inside a
// loop.
TEST_F(LevelViewTest, EveryYieldResumes) {
    wram_word(wram::EntranceNumber, 5);
    g_progress = 46;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809E1E, entry())) stops.push_back(p.block);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 0x809ED9u), 32);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 0x809EE2u), 32);
    expect_every_yield_resumes(lbl::CODE_809E1E, entry());
    std::vector<uint32_t> refill;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809F70, entry())) refill.push_back(p.block);
    EXPECT_EQ(std::count(refill.begin(), refill.end(), 0x809F7Fu), 65);
    expect_every_yield_resumes(lbl::CODE_809F70, entry());
}

} // namespace

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// The blocks' cycle counts of the level view's set-up, with every callee a
// stub whose own cost is measured through the progress test.
class LevelViewCyclesTest : public tilemap_test::TilemapTest {
protected:
    // Just CODE_809E32 is under measurement. CODE_809F61 and CODE_809BEC are placed because their
    // known block counts let the test work out what a stub call costs.
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_809E32", "CODE_809F61", "CODE_809BEC"});
        // The return kind has to match the call: these are reached by JSR and come back with RTS,
        // while the next group is reached by JSL and comes back with RTL. The wrong kind would
        // unbalance the stack.
        for (const KitLabel* l : {&lbl::CODE_809BB0, &lbl::Player_GetIndexOffset, &lbl::CODE_809CD0, &lbl::CODE_809F9A,
                                  &lbl::CODE_809C8F, &lbl::CODE_809F41, &lbl::CODE_809F22})
            stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_BCB052, &lbl::CODE_BCBAAD, &lbl::Level_DMATilemapColumnToVRAM})
            stub(*l, StubReturn::kRtl);
        wram_word(wram::EntranceNumber, 7);
    }
    static Entry entry() {
        Entry e;
        e.db = 0x80;
        return e;
    }
};

// The cost of a stub is found by subtraction: run a small routine that calls one stub and take off
// its own blocks at 6 clocks a cycle, for example 6 * 25 = 150 for CODE_809F61. This has to happen
// before CODE_809F61 is itself replaced by a stub further down.
TEST_F(LevelViewCyclesTest, BlockCounts) {
    // A stub reached by JSL: CODE_809F61 with a progress index of 0, its
    // blocks 12 + 5 + 8. A stub reached by JSR: the camera update held by
    // $1929, its blocks 6 + 7 + 1 + 6.
    const uint64_t jsl_stub = run_direct(CODE_809F61_M0X0, lbl::CODE_809F61, entry()).clocks - 6 * (12 + 5 + 8);
    wram_word(wram::SpritePassFlags, 0x8000);
    const uint64_t jsr_stub = run_direct(CODE_809BEC_M0X0, lbl::CODE_809BEC, entry()).clocks - 6 * (6 + 7 + 1 + 6);
    // The fill's progress test is a stub that leaves the carry clear.
    stub(lbl::CODE_809F61, StubReturn::kRts, [](RecompCpu* cpu) { kit_clc(cpu); });
    // Six blocks before the loop make 280 cycles, the loop 32 * 57 - 1 = 1823 and the blocks after
    // it 67, so 2170 in all.
    const uint64_t blocks = 8 + 57 + 46 + 61 + 16 + 92 + 32 * (10 + 6 + 2 + 1 + 8 + 29 + 1) - 1 + 21 + 6 + 34 + 6;
    // JSL stubs are called once before the loop and once in each pass; JSR stubs 70 times, among
    // them the 33 column builds and the 32 progress tests.
    const uint64_t stubs = 1 * jsl_stub + 32 * jsl_stub + (4 + 33 + 32 + 1) * jsr_stub;
    for (uint16_t slot : {0x0002, 0x0077}) { // $0E89 + $77 crosses into page $0F
        SCOPED_TRACE(slot);
        stub(lbl::Player_GetIndexOffset, StubReturn::kRts, [slot](RecompCpu* cpu) { kit_ldy16(cpu, slot); });
        Outcome o = run_direct(CODE_809E32_M0X0, lbl::CODE_809E32, entry());
        // Slot $77 costs one cycle more, because an indexed access from $0E89 then reaches $0F00
        // in the next page; slot 2 stays within page $0E.
        EXPECT_EQ(o.clocks, 6 * (blocks + (slot == 0x0077 ? 1 : 0)) + stubs);
    }
}

} // namespace
