// The spawn entries of bank $B5 with the real slot services of bank $BD:
// which slot each takes, which of its words each clears, the spawn result on
// success and failure, and a whole spawn through a synthetic init script.
#include "init_script_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <algorithm>

namespace {

using routine_test::Entry;
using routine_test::InitScriptFixture;
using routine_test::kScript;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::YieldPoint;
using namespace routine_test; // command words
namespace ss = wram::sprite_slots;

// The slot words the entries clear, in the order of the table of entries.
constexpr uint16_t kWords[] = {0x1595, 0x11A1, 0x109D, 0x0D11, 0x0AE5, 0x123D, 0x11D5};

class SpawnEntriesTest : public InitScriptFixture {
protected:
    void fill_words(uint16_t slot) {
        for (uint16_t w : kWords) wram_word(w + slot, 0xFFFF);
    }
    // Every stop of the translated run, continued in the interpreter, ends
    // as the uninterrupted run, the whole stack included (the slot services
    // push their real return addresses); returns the stops.
    std::vector<uint32_t> expect_stops_resume(const KitLabel& l, const Entry& e) {
        Outcome full = run_translated(l, e);
        std::vector<uint32_t> stops;
        for (const YieldPoint& p : yield_points(l, e)) {
            stops.push_back(p.block);
            Outcome o = run_with_yield(l, e, p);
            expect_same_state(full, o, l.name);
        }
        return stops;
    }
};

TEST_F(SpawnEntriesTest, EachEntryTakesItsSlotAndClearsItsWords) {
    struct Case {
        const char* what;
        const KitLabel* label;
        uint16_t slot;
        const char* cleared; // one letter per word of kWords: c cleared, k kept
    };
    const Case cases[] = {
        {"$02-$1C, no VRAM", &lbl::CODE_B58000, 0x02, "ccccckk"},
        {"$1E-$32, no VRAM", &lbl::CODE_B5801C, 0x1E, "cckkkck"},
        {"$1E-$32, one block", &lbl::CODE_B5802F, 0x1E, "cckkccc"},
        {"extra slot", &lbl::CODE_B58037, 0x34, "kkkkkkk"},
        {"$02-$1C, three blocks", &lbl::CODE_B58041, 0x02, "cckkccc"},
        {"$02-$1C, one block", &lbl::CODE_B5804C, 0x02, "cckkccc"},
        {"claimed slot", &lbl::CODE_B58052, 0x10, "cckkkcc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_words(c.slot);
        if (c.label == &lbl::CODE_B58052) wram_word(wram::SpawnedSpriteSlot, c.slot);
        script(kScript, {ss::Type, 0x0033, kEnd});
        Outcome o = differential(*c.label, spawn(kScript, 0x7E));
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.d, 0);
        EXPECT_EQ(o.cpu.db, 0xB5);
        EXPECT_EQ(o.cpu.y, 0x9004);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), c.slot);
        EXPECT_EQ(word(o, ss::Type + c.slot), 0x0033);
        for (int i = 0; i < 7; ++i) {
            // The VRAM-reserving services clear the pose word themselves.
            uint16_t want = c.cleared[i] == 'c' ? 0 : 0xFFFF;
            EXPECT_EQ(word(o, kWords[i] + c.slot), want) << std::hex << kWords[i];
        }
        expect_stops_resume(*c.label, spawn(kScript, 0x7E));
    }
}

TEST_F(SpawnEntriesTest, NoFreeSlotSetsTheCarryAndKeepsTheCallersBank) {
    for (uint16_t s = 0x02; s <= 0x1C; s += 2) sprite(s, 0x0001);
    script(kScript, {ss::Type, 0x0033, kEnd});
    for (const KitLabel* l : {&lbl::CODE_B58000, &lbl::CODE_B58041, &lbl::CODE_B5804C}) {
        SCOPED_TRACE(l->name);
        Outcome o = differential(*l, spawn(kScript, 0x7E));
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.d, 0);
        EXPECT_EQ(o.cpu.db, 0x7E);
        EXPECT_EQ(o.cpu.y, 0x9000);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0);
    }
    // The upper range is still free.
    for (const KitLabel* l : {&lbl::CODE_B5801C, &lbl::CODE_B5802F}) {
        SCOPED_TRACE(l->name);
        Outcome o = differential(*l, spawn(kScript, 0x7E));
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0x1E);
    }
    for (uint16_t s = 0x1E; s <= 0x32; s += 2) sprite(s, 0x0001);
    Outcome o = differential(lbl::CODE_B5801C, spawn(kScript, 0x7E));
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(o.cpu.db, 0x7E);
    std::vector<uint32_t> stops = expect_stops_resume(lbl::CODE_B5801C, spawn(kScript, 0x7E));
    for (uint32_t want : {0xB58020u, 0xB58019u, 0xB580B0u})
        EXPECT_NE(std::find(stops.begin(), stops.end(), want), stops.end()) << std::hex << want;
}

TEST_F(SpawnEntriesTest, WholeSpawnThroughAScript) {
    stub(lbl::CODE_BE802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0x7E; });
    script(0xB59100, {kPrio1, ss::PosY, 0x0080, kEnd});
    script(kScript, {ss::Type, 0x0031, ss::PosX, 0x0120, kHFlip, kPalette, 0x0005, kSub, 0x9100, kAnim,
                     0x0012, kEnd});
    Outcome o = differential(lbl::CODE_B5804C, spawn(kScript, 0x80));
    const uint16_t slot = 2;
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(o.cpu.d, 0);
    EXPECT_EQ(o.cpu.db, 0xB5);
    EXPECT_EQ(o.cpu.y, 0x9016);
    EXPECT_EQ(o.cpu.x, 0);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), slot);
    EXPECT_EQ(word(o, ss::Type + slot), 0x0031);
    EXPECT_EQ(word(o, ss::PosX + slot), 0x0120);
    EXPECT_EQ(word(o, ss::PosY + slot), 0x0080);
    uint16_t attr = word(o, ss::Attr + slot);
    EXPECT_EQ(attr & 0xF000, 0x5000); // horizontal flip, priority 1
    // The palette entry taken for id 5 holds the id; bits 11-9 name it.
    uint16_t entry = (attr >> 9) & 7;
    EXPECT_EQ(word(o, ss::PaletteIds + 2 * entry), 0x0005);
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0012);
    expect_stops_resume(lbl::CODE_B5804C, spawn(kScript, 0x80));
}

} // namespace
