// The level object scanner over frames: the tick run frame after frame as
// the camera moves, with the real commands, spawns, cursor advance and
// section stepping; the slot searches and the init script answer as stubs
// that take the first free slot.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/save_files.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kEntrance = 2;
constexpr uint16_t kList = 0xA000;
constexpr uint16_t kTable = 0xB000;

uint16_t wram16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void put16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class ScannerScenarioTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDF886, lbl::CODE_BDF88A, lbl::CODE_BDF8A2, lbl::CODE_BDFE39, lbl::CODE_BDFE70,
                      lbl::CODE_BDFE68, lbl::CODE_BDFE7F, lbl::CODE_BDFE37, lbl::CODE_BDFEE6, lbl::CODE_BDFF9B,
                      lbl::CODE_BDFDBD, lbl::CODE_BDF8D2, lbl::CODE_BDF8D4, lbl::CODE_BDFA61, lbl::CODE_BDFB0D,
                      lbl::CODE_BDFA6F, lbl::CODE_BDFB26, lbl::CODE_BDFAD7, lbl::CODE_BDFAD9, lbl::CODE_BDFCCC});
        static const uint16_t kCommands[17] = {0xF8D2, 0xFA61, 0xFB0D, 0xF9E8, 0xFA14, 0xFB76, 0xFA31, 0xF972, 0xFD00,
                                               0xFE37, 0xFCCC, 0xF98D, 0xF8D4, 0xF902, 0xF8D5, 0xF9A2, 0xFADB};
        for (int i = 0; i < 17; ++i) rom_word(0xBDF8B0u + 2u * i, kCommands[i]);
        wram_word(wram::EntranceNumber, kEntrance);
        rom_word(0xBD8000u + 2 * kEntrance, kList);
        wram_word(ss::SectionLimit, 0xFFFF);
        auto search = [](RecompCpu* cpu) {
            uint16_t slot = 0;
            for (uint16_t x = 2; x <= 28 && !slot; x += 2)
                if (wram16(cpu, static_cast<uint16_t>(ss::Type + x)) == 0) slot = x;
            put16(cpu, wram::SpawnedSpriteSlot, slot);
            if (slot) put16(cpu, static_cast<uint16_t>(ss::PlacementIndex + slot), 0x8000);
            cpu->x = slot;
            cpu->flag_c = slot ? 0 : 1;
        };
        stub(lbl::Sprite_SpawnFromTemplate_A, StubReturn::kRtl, search);
        stub(lbl::CODE_BDF3A2, StubReturn::kRts, search);
        stub(lbl::CODE_B58052, StubReturn::kRtl, [](RecompCpu* cpu) {
            put16(cpu, static_cast<uint16_t>(ss::Type + wram16(cpu, wram::SpawnedSpriteSlot)), 0x0021);
            cpu->db = 0xB5;
        });
    }
    void entry(int n, uint16_t command, uint16_t x, uint16_t operand = 0x8C40) {
        const uint32_t at = 0xBD0000u | static_cast<uint16_t>(kList + 8 * n);
        rom_word(at, command);
        rom_word(at + 2, x);
        rom_word(at + 4, 0x0100);
        rom_word(at + 6, operand);
    }
    static Entry tick() {
        Entry e;
        e.jsl = true;
        return e;
    }
};

TEST_F(ScannerScenarioTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings(
        {"CODE_BDF8A2", "CODE_BDFE39", "CODE_BDFE70", "CODE_BDFE68", "CODE_BDFE7F", "CODE_BDFA61", "CODE_BDFA6F",
         "CODE_BDFB0D", "CODE_BDFB26", "CODE_BDFCCC", "CODE_BDFEE6", "CODE_BDFDBD"},
        [this](uint32_t a) { return rom_byte(a); });
}

// The camera moves right 100 pixels a frame over four entries: each spawns
// once while its sprite lives (and again once it is gone), the cursor
// follows the window and command 10's delay counts down once a tick.
TEST_F(ScannerScenarioTest, CameraMovingRightSpawnsEachEntryOnce) {
    entry(0, 1, 300);
    entry(1, 10, 400, 5);
    entry(2, 2, 600);
    entry(3, 1, 900);
    entry(4, 0, 0);
    struct Frame {
        uint16_t camera;
        std::vector<std::string> spawns; // the slot searches this frame
        uint16_t cursor, delay;
    };
    const Frame frames[] = {
        {0, {"Sprite_SpawnFromTemplate_A"}, 0, 0},
        {100, {}, 0, 0},
        {200, {}, 0, 5},
        {300, {}, 0, 4},
        {400, {"CODE_BDF3A2"}, 1, 3},
        {500, {}, 2, 2},
        {600, {"CODE_BDF3A2"}, 2, 1}, // entry 2's sprite was removed after the last frame
        {700, {"Sprite_SpawnFromTemplate_A"}, 3, 0},
        {800, {}, 3, 0},
    };
    std::deque<Outcome> runs;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.camera);
        Entry e = tick();
        if (!runs.empty()) {
            Outcome& prev = runs.back();
            prev.wram[ss::CameraX] = static_cast<uint8_t>(f.camera);
            prev.wram[ss::CameraX + 1] = static_cast<uint8_t>(f.camera >> 8);
            if (f.camera == 600) { // entry 2's sprite goes, and its placement with it
                const uint8_t slot = prev.wram[ss::PlacementFlags + 2];
                prev.wram[ss::PlacementFlags + 2] = 0;
                prev.wram[ss::Type + slot] = 0;
            }
            e = routine_test::continuing(prev);
            e.jsl = true;
        } else {
            wram_word(ss::CameraX, f.camera);
        }
        runs.push_back(run_translated(lbl::CODE_BDF8A2, e));
        const Outcome& o = runs.back();
        std::vector<std::string> searches;
        for (const std::string& n : call_names(o))
            if (n != "CODE_B58052") searches.push_back(n);
        EXPECT_EQ(searches, f.spawns);
        EXPECT_EQ(word(o, ss::CurrentCursor), f.cursor);
        EXPECT_EQ(word(o, wram::ScannerDelay), f.delay);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.db, 0xBD);
    }
    const Outcome& last = runs.back();
    EXPECT_EQ(last.wram[ss::PlacementFlags + 0], 2);
    EXPECT_EQ(last.wram[ss::PlacementFlags + 1], 1);
    EXPECT_EQ(last.wram[ss::PlacementFlags + 2], 4);
    EXPECT_EQ(last.wram[ss::PlacementFlags + 3], 6);
    EXPECT_EQ(word(last, ss::PlacementIndex + 6), 3);
}

// One frame's tick against the interpreter, with a yield at each of its
// blocks resumed by the interpreter (an entrance without sections).
TEST_F(ScannerScenarioTest, TickMatchesTheInterpreterAndResumes) {
    entry(0, 1, 300);
    entry(1, 10, 400, 5);
    entry(2, 2, 450);
    entry(3, 0, 0);
    wram_word(ss::CameraX, 200);
    Outcome o = run_differential(lbl::CODE_BDF8A2, tick());
    EXPECT_EQ(o.wram[ss::PlacementFlags + 0], 2);
    EXPECT_EQ(o.wram[ss::PlacementFlags + 1], 1);
    EXPECT_EQ(o.wram[ss::PlacementFlags + 2], 4);
    EXPECT_EQ(word(o, wram::ScannerDelay), 5);
    expect_every_yield_resumes(lbl::CODE_BDF8A2, tick());
}

// A sectioned entrance: the boundary over the starting section becomes
// pending near the screen, its section's entries are scanned alongside,
// and when the camera has crossed it the section above becomes current.
TEST_F(ScannerScenarioTest, SectionedEntranceSwitchesSections) {
    entry(0, 9, 0, kTable); // the header
    for (int i = 1; i <= 6; ++i) entry(i, 0x000C, static_cast<uint16_t>(100 * i));
    entry(7, 0, 0);
    rom_word(0xBD0000u | kTable, 0x0301);  // below: 1 to 3
    rom_word(0xBD0000u | (kTable + 2), 600);
    rom_word(0xBD0000u | (kTable + 4), 300);
    rom_word(0xBD0000u | (kTable + 6), 0x0604); // above: 4 to 6
    rom_word(0xBD0000u | (kTable + 8), 0);
    wram_word(ss::YReference, 1000);
    wram_word(ss::CameraX, 400);
    wram_word(ss::CameraY, 800);
    Entry set_up = tick();
    Outcome start = run_translated(lbl::CODE_BDFDBD, set_up);
    EXPECT_EQ(word(start, ss::SectionStateWord), 0x0100);
    EXPECT_EQ(word(start, ss::CurrentCursor), 1);

    struct Frame {
        uint16_t camera_y;
        uint16_t state, pointer, pending_cursor, current;
    };
    const Frame frames[] = {
        {800, 0x0100, 0, 0, 1},           // the boundary's row lies above the screen
        {720, 0x0100, kTable, 4, 1},      // near: pending, its section scanned too
        {500, 0x0100, kTable, 4, 1},      // still near
        {400, 0x0201, 0, 0, 4},           // crossed: out through the bottom edge
    };
    std::deque<Outcome> runs;
    runs.push_back(start);
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.camera_y);
        Outcome& prev = runs.back();
        prev.wram[ss::CameraY] = static_cast<uint8_t>(f.camera_y);
        prev.wram[ss::CameraY + 1] = static_cast<uint8_t>(f.camera_y >> 8);
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        runs.push_back(run_translated(lbl::CODE_BDF8A2, e));
        const Outcome& o = runs.back();
        EXPECT_EQ(word(o, ss::SectionStateWord), f.state);
        EXPECT_EQ(word(o, ss::SectionPointer), f.pointer);
        EXPECT_EQ(word(o, ss::PendingCursor), f.pending_cursor);
        EXPECT_EQ(word(o, ss::SectionCurrent), f.current);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    EXPECT_EQ(word(runs.back(), ss::SectionLimit), 6);
    EXPECT_EQ(word(runs.back(), ss::CurrentCursor), 4);
}

} // namespace
