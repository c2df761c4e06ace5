// Placement groups: one member's sprite (CODE_BDFC59, its fixed-type branch
// CODE_BDFC1A) and the group command (command 5, CODE_BDFB76): the range
// tests, the tracker, the members under their own placement indices, the
// bounds on bad data and the host's wide-view fix-up. The slot searches
// and the init script answer as stubs that hand out slots in order.
#include "host_calls.h"
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kList = 0xA000;
constexpr uint16_t kEntry = 4;                                    // the group entry's placement index
constexpr uint16_t kEntryAddr = kList + 8 * kEntry;
constexpr uint16_t kFirst = kEntry + 3;                           // the first member's index
constexpr uint16_t kScript = 0x8C40;

uint16_t wram16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void put16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class GroupTest : public routine_test::RoutineTest {
protected:
    // The searches take the first slot whose type word is 0 (offsets 2 to
    // 28, or 30 to 50 for the fixed-type search), as the real ones do; a
    // spawn with a block fails for want of a block while g_blocks is false.
    static inline bool g_blocks = true;

    static void search(RecompCpu* cpu, uint16_t from, uint16_t to, bool block) {
        uint16_t slot = 0;
        for (uint16_t x = from; x <= to && !slot; x += 2)
            if (wram16(cpu, static_cast<uint16_t>(ss::Type + x)) == 0) slot = x;
        put16(cpu, wram::SpawnedSpriteSlot, slot);
        if (slot) put16(cpu, static_cast<uint16_t>(ss::PlacementIndex + slot), 0x8000);
        cpu->x = slot;
        cpu->flag_c = slot && (!block || g_blocks) ? 0 : 1;
    }
    // Slots from..to taken by other sprites.
    void occupy(uint16_t from, uint16_t to) {
        for (uint16_t x = from; x <= to; x += 2) wram_word(static_cast<uint16_t>(ss::Type + x), 0x0001);
    }

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BDFC59, lbl::CODE_BDFC1A, lbl::CODE_BDFCCB, lbl::CODE_BDFB72, lbl::CODE_BDFB74});
        g_blocks = true;
        stub(lbl::Sprite_SpawnFromTemplate_A, StubReturn::kRtl, [](RecompCpu* cpu) { search(cpu, 2, 28, true); });
        stub(lbl::CODE_BDF3A2, StubReturn::kRts, [](RecompCpu* cpu) { search(cpu, 2, 28, false); });
        stub(lbl::CODE_BDF3C3, StubReturn::kRts, [](RecompCpu* cpu) { search(cpu, 30, 50, false); });
        stub(lbl::CODE_B58052, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t x = wram16(cpu, wram::SpawnedSpriteSlot);
            put16(cpu, static_cast<uint16_t>(ss::Type + x), 0x0021);
            put16(cpu, static_cast<uint16_t>(0x0D11 + x), 0x0042);
            cpu->db = 0xB5;
        });
        wram_word(ss::EntryIndex, kEntry);
        wram_word(ss::CameraX, 1000);
        group({1, 1, 1}, 1100, 1200);
    }
    static uint16_t member_addr(int m) { return static_cast<uint16_t>(kList + 8 * (kFirst + m)); }
    // The group entry and its members (their command words), the first
    // member's x and the last one's, a terminator after them.
    void group(const std::vector<uint16_t>& kinds, uint16_t first_x, uint16_t last_x) {
        rom_word(0xBD0000u | kEntryAddr, 5);
        rom_word(0xBD0000u | (kEntryAddr + 6), static_cast<uint16_t>(member_addr(0) - 8));
        for (size_t m = 0; m < kinds.size(); ++m) {
            const uint32_t at = 0xBD0000u | member_addr(static_cast<int>(m));
            rom_word(at, kinds[m]);
            rom_word(at + 2, m == 0 ? first_x : m + 1 == kinds.size() ? last_x : 1150);
            rom_word(at + 4, static_cast<uint16_t>(300 + m));
            rom_word(at + 6, kScript);
        }
        rom_word(0xBD0000u | member_addr(static_cast<int>(kinds.size())), 0);
    }
    static Entry command_entry() {
        Entry e;
        e.db = 0xBD;
        e.y = kEntryAddr;
        return e;
    }
    Entry member_entry(int m) {
        wram_word(ss::EntryIndex, static_cast<uint16_t>(kFirst + m));
        Entry e;
        e.db = 0xBD;
        e.y = member_addr(m);
        return e;
    }
};

TEST_F(GroupTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDFC59", "CODE_BDFC1A", "CODE_BDFCCB", "CODE_BDFB72", "CODE_BDFB74"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// One member: present, no slot, a slot without a block, fixed type, scripted
// while the sprite pass counts down.
TEST_F(GroupTest, MemberSpawnsOnceWhileItLives) {
    struct Case {
        const char* name;
        uint16_t kind;
        uint8_t flag_in;
        bool low_full, high_full, blocks;
        uint16_t countdown;
        uint16_t slot;       // SpawnedSpriteSlot after
        uint8_t flag;        // the member's byte after
        uint16_t type;       // the slot's type after
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"present", 1, 0x08, false, false, true, 0, 0, 0x08, 0, {}},
        {"scripted, no slot", 1, 0, true, false, true, 0, 0, 0, 0, {"Sprite_SpawnFromTemplate_A"}},
        {"scripted, a slot but no block", 1, 0, false, false, false, 0, 2, 0, 0, {"Sprite_SpawnFromTemplate_A"}},
        {"scripted", 1, 0, false, false, true, 0, 2, 2, 0x0021, {"Sprite_SpawnFromTemplate_A", "CODE_B58052"}},
        {"command word 0 is scripted too", 0, 0, false, false, true, 0, 2, 2, 0x0021,
         {"Sprite_SpawnFromTemplate_A", "CODE_B58052"}},
        {"scripted while the pass counts down: type 3", 1, 0, false, false, true, 4, 2, 2, 0x0003,
         {"Sprite_SpawnFromTemplate_A", "CODE_B58052"}},
        {"fixed type", 0x000C, 0, false, false, true, 4, 30, 30, 0x005B, {"CODE_BDF3C3"}},
        {"fixed type, no slot", 0x000C, 0, false, true, true, 0, 0, 0, 0, {"CODE_BDF3C3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group({c.kind, 1}, 1100, 1200);
        for (uint16_t x = 2; x <= 50; x += 2) wram_word(static_cast<uint16_t>(ss::Type + x), 0);
        if (c.low_full) occupy(2, 28);
        if (c.high_full) occupy(30, 50);
        g_blocks = c.blocks;
        wram_byte(ss::PlacementFlags + kFirst, c.flag_in);
        wram_byte(ss::PlacementFlags + kFirst + 1, 0x99);
        wram_word(ss::SpritePassCountdown, c.countdown);
        wram_word(wram::SpawnedSpriteSlot, 0x0E);
        Entry e = member_entry(0);
        Outcome o = run_differential(lbl::CODE_BDFC59, e);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), c.slot);
        EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst], c.flag);
        EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst + 1], 0x99);
        EXPECT_EQ(o.cpu.db, 0xBD);
        if (c.flag && !c.flag_in) {
            EXPECT_EQ(word(o, ss::Type + c.slot), c.type);
            EXPECT_EQ(word(o, ss::PlacementIndex + c.slot), kFirst);
            EXPECT_EQ(word(o, ss::PosX + c.slot), 1100);
            EXPECT_EQ(word(o, ss::PosY + c.slot), 300);
            EXPECT_EQ(word(o, 0x0B8D + c.slot), 0x00EC);
            if (c.type == 0x0003) {
                EXPECT_EQ(word(o, 0x1375 + c.slot), 0x0042);
            }
        }
        expect_every_yield_resumes(lbl::CODE_BDFC59, e);
    }
}

// The command's range tests and what it places.
TEST_F(GroupTest, GroupPlacesItsTrackerAndMembers) {
    struct Case {
        const char* name;
        uint16_t camera, first_x, last_x;
        uint8_t flag_in;
        bool placed, carry;
    };
    const Case cases[] = {
        {"placed already", 1000, 1100, 1200, 0xFF, false, true},
        {"first member at R = camera + 288", 1000, 1288, 1300, 0, true, true},
        {"first member at R + 1", 1000, 1289, 1300, 0, false, false},
        {"last member at B = camera - 32", 1000, 900, 968, 0, false, false},
        {"last member at B + 1", 1000, 900, 969, 0, true, true},
        {"camera below the margin: the last member at or left of B passes", 10, 100, 200, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group({1, 1, 1}, c.first_x, c.last_x);
        wram_word(ss::CameraX, c.camera);
        wram_byte(ss::PlacementFlags + kEntry, c.flag_in);
        wram_word(wram::SpawnedSpriteSlot, 0x0E);
        Outcome o = run_differential(lbl::CODE_BDFB76, command_entry());
        EXPECT_EQ(o.cpu.flag_c, c.carry ? 1 : 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, ss::EntryIndex), kEntry);
        if (!c.placed) {
            EXPECT_EQ(o.wram[ss::PlacementFlags + kEntry], c.flag_in);
            EXPECT_EQ(call_names(o), (std::vector<std::string>{}));
            continue;
        }
        EXPECT_EQ(o.wram[ss::PlacementFlags + kEntry], 0xFF);
        // The tracker in the first slot, the members after it.
        EXPECT_EQ(word(o, ss::Type + 2), 0x0044);
        EXPECT_EQ(word(o, ss::PlacementIndex + 2), kEntry);
        for (int m = 0; m < 3; ++m) {
            const uint16_t slot = static_cast<uint16_t>(4 + 2 * m);
            EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst + m], slot);
            EXPECT_EQ(word(o, ss::PlacementIndex + slot), static_cast<uint16_t>(-(kFirst + m)));
        }
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 8);
        EXPECT_EQ(word(o, 0x76), kEntryAddr);
        EXPECT_EQ(word(o, 0x78), member_addr(0));
    }
}

// No slot for the tracker: nothing placed, the pass ends.
TEST_F(GroupTest, NoSlotForTheTracker) {
    occupy(2, 28);
    Outcome o = run_differential(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(o.wram[ss::PlacementFlags + kEntry], 0);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF3A2"}));
}

// One slot in the lower range: the tracker takes it, the scripted members
// fail and the fixed-type one takes an upper slot; a list of one member; the
// last member present leaves SpawnedSpriteSlot 0.
TEST_F(GroupTest, MembersThatCannotBeCreated) {
    occupy(4, 28);
    group({1, 0x000C, 1}, 1100, 1200);
    Outcome o = run_differential(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst], 0);
    EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst + 1], 30);
    EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst + 2], 0);
    EXPECT_EQ(word(o, ss::Type + 30), 0x005B);
    EXPECT_EQ(word(o, ss::PlacementIndex + 30), static_cast<uint16_t>(-(kFirst + 1)));

    for (uint16_t x = 4; x <= 28; x += 2) wram_word(static_cast<uint16_t>(ss::Type + x), 0);
    group({0}, 1100, 1100); // one member, its own command word 0
    o = run_differential(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF3A2", "Sprite_SpawnFromTemplate_A", "CODE_B58052"}));
    EXPECT_EQ(word(o, ss::EntryIndex), kEntry);

    group({1, 1}, 1100, 1200);
    wram_byte(ss::PlacementFlags + kFirst + 1, 0x20);
    o = run_differential(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst], 4);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), 0);
}

// A member list without its end: at most 256 members, and none whose index
// would lie past PlacementUsedFlags is read or written.
TEST_F(GroupTest, BadListIsBounded) {
    std::vector<uint16_t> kinds(300, 0x000C);
    group(kinds, 1100, 1150);
    rom_word(0xBD0000u | member_addr(300), 0x000C); // no terminator at all
    g_blocks = true;
    wram_byte(ss::PlacementFlags + 0x100, 0x00); // the byte after the table
    step_cap(5'000'000);
    Outcome o = run_differential(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(word(o, ss::EntryIndex), kEntry);
    // Members 0 to 255 have the indices 7 to 262; those of 256 and more are skipped.
    EXPECT_EQ(o.calls.size(), 1u + (256 - kFirst)); // the tracker's search, then one per member below 256
    EXPECT_EQ(o.wram[ss::PlacementFlags + 0x100], 0x00);
}

// The host's wide view: R and B with its margin; a fix-up that answers
// true creates only the missing members of a placed group.
TEST_F(GroupTest, HostsMarginAndFixUp) {
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t v) { return static_cast<uint16_t>(v + 43); });
    group({1, 1, 1}, 1331, 1400); // R = 1000 + 331
    Outcome o = run_translated(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(o.wram[ss::PlacementFlags + kEntry], 0xFF);
    group({1, 1, 1}, 900, 926); // B = 1000 - 75 = 925
    o = run_translated(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(o.wram[ss::PlacementFlags + kEntry], 0xFF);

    // The fix-up: a placed group whose second member is missing.
    host_value(host_call::stream_wide_spawn_fixup, [](RecompCpu* cpu, uint16_t) -> uint16_t {
        put16(cpu, 0x76, kEntryAddr);
        put16(cpu, 0x78, member_addr(0));
        const uint16_t index = wram16(cpu, ss::EntryIndex);
        cpu->wram[cpu->s] = static_cast<uint8_t>(index >> 8);
        cpu->wram[static_cast<uint16_t>(cpu->s - 1)] = static_cast<uint8_t>(index);
        cpu->s = static_cast<uint16_t>(cpu->s - 2);
        put16(cpu, ss::EntryIndex, kFirst);
        cpu->y = member_addr(0);
        return 1;
    });
    group({1, 1, 1}, 1100, 1200);
    wram_byte(ss::PlacementFlags + kEntry, 0xFF);
    wram_byte(ss::PlacementFlags + kFirst, 0x10);
    wram_byte(ss::PlacementFlags + kFirst + 2, 0x12);
    o = run_translated(lbl::CODE_BDFB76, command_entry());
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sprite_SpawnFromTemplate_A", "CODE_B58052"}));
    EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst + 1], 2);
    EXPECT_EQ(o.wram[ss::PlacementFlags + kFirst], 0x10);
    EXPECT_EQ(o.wram[ss::PlacementFlags + kEntry], 0xFF);
    EXPECT_EQ(word(o, ss::EntryIndex), kEntry);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.flag_c, 1);
}

// The range tests at their edges (B below $FC00 among them), the tracker and
// the members, no slot for the tracker, members that cannot be created: the
// translation against the interpreter, every yield resumed.
TEST_F(GroupTest, RangeEdgesAndSlotsMatchTheInterpreter) {
    rom_listings({lbl::CODE_BDFB76, lbl::CODE_BDF3A2});
    struct Case {
        const char* name;
        uint16_t camera, first_x, last_x;
        uint8_t flag_in;
        std::vector<uint16_t> kinds;
        uint16_t busy_from; // slots from here to 28 taken (0: none)
    };
    const Case cases[] = {
        {"placed already", 1000, 1100, 1200, 0xFF, {1, 1, 1}, 0},
        {"first member at R", 1000, 1288, 1300, 0, {1, 1, 1}, 0},
        {"first member at R + 1", 1000, 1289, 1300, 0, {1, 1, 1}, 0},
        {"last member at B", 1000, 900, 968, 0, {1, 1, 1}, 0},
        {"last member at B + 1", 1000, 900, 969, 0, {1, 1, 1}, 0},
        {"camera below the margin, last member at B", 10, 100, 0xFFEA, 0, {1, 1, 1}, 0},
        {"camera below the margin, last member past B", 10, 100, 0xFFEB, 0, {1, 1, 1}, 0},
        {"B negative but below $FC00, last member at B", 0xFC10, 0xFB00, 0xFBF0, 0, {1, 1, 1}, 0},
        {"B negative but below $FC00, last member at B + 1", 0xFC10, 0xFB00, 0xFBF1, 0, {1, 1, 1}, 0},
        {"one member, its command word 0", 1000, 1100, 1100, 0, {0}, 0},
        {"no slot for the tracker", 1000, 1100, 1200, 0, {1, 1, 1}, 2},
        {"one slot: the tracker takes it, a fixed-type member an upper one", 1000, 1100, 1200, 0, {1, 0x000C, 1}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint16_t x = 2; x <= 50; x += 2) wram_word(static_cast<uint16_t>(ss::Type + x), 0);
        if (c.busy_from) occupy(c.busy_from, 28);
        group(c.kinds, c.first_x, c.last_x);
        wram_word(ss::CameraX, c.camera);
        wram_byte(ss::PlacementFlags + kEntry, c.flag_in);
        wram_word(wram::SpawnedSpriteSlot, 0x0E);
        run_differential(lbl::CODE_BDFB76, command_entry());
        expect_every_yield_resumes(lbl::CODE_BDFB76, command_entry());
    }
}

// A deadline stops the command at any of its blocks, in the walk to the last
// member and in the member loop, and the interpreter goes on from there.
TEST_F(GroupTest, EveryYieldResumes) {
    group({1, 1, 1}, 1100, 1200);
    const auto points = yield_points(lbl::CODE_BDFB76, command_entry());
    EXPECT_GT(points.size(), 5u);
    expect_every_yield_resumes(lbl::CODE_BDFB76, command_entry());
}

} // namespace
