// The spawn-and-link helpers of the minigame sprites (the five linking members, the recording
// one and the spawn at the top of the view) and the sprite palette change, against their
// reconstructed bytes, with the spawn entries and the palette entry service as stubs that
// behave as their descriptions say.
#include "routine_harness.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram::minigame;
namespace slots = wram::sprite_slots;

// Lies inside the range the spawn stub searches, so SetUp gives this slot a type. Otherwise a
// parent could be handed its own slot as a child.
constexpr uint16_t kParent = 0x10;

// Words lie low byte first, as the 65816 stores them. The overload with a third argument writes.
uint16_t w16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void w16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// A spawn entry: the first free main slot among 2-28 gets type $0077; carry set, A = 0 and
// SpawnedSpriteSlot = 0 when none is free.
void spawn_behaviour(RecompCpu* cpu) {
    // A is 0 and the data bank is 0xB5 on both paths, so the members cannot rely on either being
    // kept across the call. Success or failure shows in carry and SpawnedSpriteSlot.
    cpu->a = 0;
    cpu->db = 0xB5;
    for (uint16_t s = 2; s <= 28; s += 2) {
        if (w16(cpu, wram::SpriteType + s) != 0) continue;
        w16(cpu, wram::SpawnedSpriteSlot, s);
        w16(cpu, wram::SpriteType + s, 0x0077);
        cpu->flag_c = 0;
        return;
    }
    w16(cpu, wram::SpawnedSpriteSlot, 0);
    cpu->flag_c = 1;
}

// Both spawn entries get the same behaviour, so any difference between the members' results comes
// from the members themselves. The parent is given through CurrentSpriteSlot, not through a
// register.
class SpawnLinkTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6D22D, lbl::CODE_B6D23B, lbl::CODE_B6D24E, lbl::CODE_B6D261, lbl::CODE_B6D274,
                      lbl::CODE_B6D287, lbl::CODE_B6E7B6, lbl::CODE_B6D1FA});
        wram_word(wram::CurrentSpriteSlot, kParent);
        wram_word(wram::SpriteType + kParent, 0x006C);
        stub(lbl::CODE_B5804C, StubReturn::kRtl, spawn_behaviour);
        stub(lbl::CODE_B58041, StubReturn::kRtl, spawn_behaviour);
    }
    void occupy_all() {
        for (uint16_t s = 2; s <= 28; s += 2) wram_word(wram::SpriteType + s, 0x0050);
    }
    // A and X hold marker values that no result should contain. Finding kParent in them afterwards
    // shows that the member read it from CurrentSpriteSlot.
    static Entry jsr(uint16_t y) {
        Entry e;
        e.y = y;
        e.a = 0x5A5A;
        e.x = 0x3C3C;
        e.dead_stack = true;
        return e;
    }
};

// Each of the five members writes its own link word in the parent and the parent's slot in the
// child. On success it returns with carry clear, the parent in A and X, and the child in Y.
TEST_F(SpawnLinkTest, FiveMembersLinkFiveChildrenInCallOrder) {
    const KitLabel* members[5] = {&lbl::CODE_B6D23B, &lbl::CODE_B6D24E, &lbl::CODE_B6D261, &lbl::CODE_B6D274,
                                  &lbl::CODE_B6D287};
    const uint16_t words[5] = {ChildLink1, ChildLink2, ChildLink3, ChildLink4, ChildLink5};
    wram_word(wram::SpriteType + 2, 0x0050);  // the first child lands in slot 4
    Outcome prev;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(members[i]->name);
        // From the second member on, the run continues from the memory of the one before. The
        // earlier children stay in their slots, and the new ones take 4, 6, 8, 10 and 12 in turn.
        Entry e = i == 0 ? jsr(0xF100) : routine_test::continuing(prev);
        // A different script address for each member shows that Y reaches the spawn entry
        // unchanged.
        e.y = static_cast<uint16_t>(0xF100 + i);
        e.dead_stack = true;
        Outcome o = run_differential(*members[i], e);
        const uint16_t child = static_cast<uint16_t>(4 + 2 * i + (4 + 2 * i >= kParent ? 2 : 0));
        EXPECT_EQ(o.cpu.flag_c, 0);
        EXPECT_EQ(o.cpu.x, kParent);
        EXPECT_EQ(o.cpu.a, kParent);
        EXPECT_EQ(o.cpu.y, child);
        EXPECT_EQ(word(o, words[i] + kParent), child);
        EXPECT_EQ(word(o, ParentLink + child), kParent);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B5804C"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].y, 0xF100 + i);
        prev = o;
    }
    // Checked once more at the end, because a later member that wrote to the wrong word could have
    // cleared an earlier link.
    for (int i = 0; i < 5; ++i) EXPECT_NE(word(prev, words[i] + kParent), 0);
}

// The markers 0x1234 tell a link left alone from a link set to 0. A linking member tests carry and
// returns early, with Y still holding the script address. The recording member stores the result
// regardless, so a failed spawn wipes the old link, and the caller has to look at carry or test Y
// for 0.
TEST_F(SpawnLinkTest, WithEveryMainSlotTakenNothingIsLinked) {
    occupy_all();
    wram_word(ChildLink2 + kParent, 0x1234);
    wram_word(ChildLink1 + kParent, 0x1234);
    Outcome o = run_differential(lbl::CODE_B6D24E, jsr(0xF463));
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(o.cpu.x, kParent);
    EXPECT_EQ(o.cpu.y, 0xF463);
    EXPECT_EQ(word(o, ChildLink2 + kParent), 0x1234);
    // The recording member has no guard: 0 goes into ChildLink1 and Y.
    o = run_differential(lbl::CODE_B6D22D, jsr(0xF463));
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(o.cpu.y, 0);
    EXPECT_EQ(o.cpu.x, kParent);
    EXPECT_EQ(o.cpu.a, kParent);
    EXPECT_EQ(word(o, ChildLink1 + kParent), 0);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B58041"}));
}

// The recording member fills ChildLink1 in the parent but leaves the child's ParentLink at 0, so a
// child made this way cannot find its parent through that word.
TEST_F(SpawnLinkTest, RecordingMemberLinksNoParentIntoTheChild) {
    Outcome o = run_differential(lbl::CODE_B6D22D, jsr(0xF4AF));
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(o.cpu.y, 2);
    EXPECT_EQ(word(o, ChildLink1 + kParent), 2);
    EXPECT_EQ(word(o, ParentLink + 2), 0);
}

// X is the camera's X plus 0x80, and Y is the reference plus 0x10 minus the camera's Y, both with
// 16-bit wrap: 0xFFA0 gives 0x0020, and 0x0200 with camera 0x0300 gives 0xFF10. On success carry
// is left by the subtraction, set when there was no borrow, so it does not tell success from
// failure. A does not either, as the third case returns 0. SpawnedSpriteSlot does.
TEST_F(SpawnLinkTest, SpawnAtTheTopOfTheView) {
    struct Case {
        uint16_t camera_x, y_reference, camera_y, x, y;
        uint8_t carry;
    };
    const Case cases[] = {
        {0xFFA0, 0x0200, 0x0100, 0x0020, 0x0110, 1},
        {0x0100, 0x0200, 0x0300, 0x0180, 0xFF10, 0},
        {0x0000, 0x00F0, 0x0100, 0x0080, 0x0000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera_x);
        wram_word(slots::CameraX, c.camera_x);
        wram_word(slots::YReference, c.y_reference);
        wram_word(slots::CameraY, c.camera_y);
        Outcome o = run_differential(lbl::CODE_B6E7B6, jsr(0));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].y, 0x9013);
        EXPECT_EQ(o.cpu.x, 2);
        EXPECT_EQ(word(o, wram::SpriteXPos + 2), c.x);
        EXPECT_EQ(word(o, wram::SpriteYPos + 2), c.y);
        EXPECT_EQ(o.cpu.a, c.y);
        EXPECT_EQ(o.cpu.flag_c, c.carry);
    }
    occupy_all();
    // A failed spawn reports slot 0, so a position stored without a check would land in slot 0.
    // The marker shows that nothing was written there.
    wram_word(wram::SpriteXPos, 0x7777);
    Outcome o = run_differential(lbl::CODE_B6E7B6, jsr(0));
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_EQ(o.cpu.y, 0x9013);
    EXPECT_EQ(word(o, wram::SpriteXPos), 0x7777);
}

TEST_F(SpawnLinkTest, RoutinesResumeFromEveryBlock) {
    for (const KitLabel* l : {&lbl::CODE_B6D24E, &lbl::CODE_B6D22D, &lbl::CODE_B6E7B6}) {
        SCOPED_TRACE(l->name);
        // Slots are free here, so the runs take the path that goes on to use the new child after
        // the spawn returns.
        const auto points = yield_points(*l, jsr(0xF100));
        ASSERT_GT(points.size(), 1u); // every block is a stop
        EXPECT_EQ(points[0].block, l->addr);
        expect_every_yield_resumes(*l, jsr(0xF100));
    }
}

// ---- The palette change ------------------------------------------------------------------

class PaletteChangeTest : public SpawnLinkTest {
protected:
    // Chosen to differ from kParent in CurrentSpriteSlot, which shows that the palette change
    // works on the sprite passed in X and not on the current one.
    static constexpr uint16_t kSprite = 0x0C;
    void SetUp() override {
        SpawnLinkTest::SetUp();
        // Release by attribute word: the entry's count drops, its id is cleared at 0 or below.
        stub(lbl::CODE_BDF2D6, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The palette number is in bits 9 to 11 of the attribute word. Shifting by 8 and
            // masking with 0x0E gives it already doubled, as an offset into the word tables:
            // 0x7A45 gives 0x0A, which is entry 5.
            const uint16_t e = (cpu->a >> 8) & 0x0E;
            const uint16_t n = static_cast<uint16_t>(w16(cpu, slots::PaletteCounts + e) - 1);
            w16(cpu, slots::PaletteCounts + e, n);
            // The count is signed. Releasing an entry whose count is 0 gives 0xFFFF, which is
            // below 0, so the id is cleared in that case as well.
            if (static_cast<int16_t>(n) <= 0) w16(cpu, slots::PaletteIds + e, 0);
            cpu->x = e;
        });
        // Obtain by id: share an entry that holds it, else load the first free one, else fail.
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t id = cpu->a;
            w16(cpu, 0x8C, id);
            int free_entry = -1;
            // The whole table is searched for an entry with the same id before a free one is used,
            // so sharing wins even if a free entry comes first. An entry with a negative count is
            // not shared.
            for (uint16_t e = 0; e < 16; e += 2) {
                const uint16_t have = w16(cpu, slots::PaletteIds + e);
                const auto count = static_cast<int16_t>(w16(cpu, slots::PaletteCounts + e));
                if (have == id && count >= 0) {
                    w16(cpu, slots::PaletteCounts + e, static_cast<uint16_t>(count + 1));
                    cpu->a = static_cast<uint16_t>(e << 8);
                    cpu->x = e;
                    return;
                }
                if (have == 0 && free_entry < 0) free_entry = e;
            }
            if (free_entry >= 0) {
                const auto e = static_cast<uint16_t>(free_entry);
                // Adds 1 to the stored count and does not set it to 1, so an entry left at 0xFFFF
                // comes to 0 when it is taken.
                w16(cpu, slots::PaletteCounts + e, static_cast<uint16_t>(w16(cpu, slots::PaletteCounts + e) + 1));
                w16(cpu, slots::PaletteIds + e, id);
                // Moves the doubled entry number back to bits 9 to 11, ready to be merged into an
                // attribute word: offset 4 becomes 0x0400.
                cpu->a = static_cast<uint16_t>(e << 8);
                cpu->x = e;
                return;
            }
            // Failure leaves a timer and the id that found no room. A is 0, which also means entry
            // 0, so X = 16, just past the last offset of 14, is what marks the failure.
            w16(cpu, slots::PaletteFailTimer, 120);
            w16(cpu, slots::PaletteFailId, id);
            cpu->a = 0;
            cpu->x = 16;
        });
    }
    // Takes an entry number from 0 to 7 and doubles it for the word tables, whereas the stubs
    // above work with doubled offsets.
    void entry(int n, uint16_t id, uint16_t count) {
        wram_word(slots::PaletteIds + 2 * n, id);
        wram_word(slots::PaletteCounts + 2 * n, count);
    }
    static Entry change(uint16_t id) {
        Entry e;
        e.a = id;
        e.x = kSprite;
        e.y = 0x7777;
        e.dead_stack = true;
        return e;
    }
};

// The old entry is released before the new one is asked for, so its place could be used again at
// once. Here entry 2 comes before the freed entry 5 and is taken. Clearing bits 9 to 11 of 0x7A45
// gives 0x7045, and adding 0x0400 gives 0x7445.
TEST_F(PaletteChangeTest, MovesTheSpriteAndKeepsItsOtherAttributeBits) {
    entry(0, 0x86F2, 4);
    entry(1, 0x8E72, 1);
    entry(5, 0x836E, 1);  // the sprite's present entry: freed by the release
    wram_word(wram::SpriteAttributes + kSprite, 0x7A45);
    Outcome o = run_differential(lbl::CODE_B6D1FA, change(0x838C));
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BDF2D6", "CODE_BDF1F0"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[0].a, 0x7A45);
    EXPECT_EQ(o.calls[1].a, 0x838C);
    EXPECT_EQ(word(o, wram::SpriteAttributes + kSprite), 0x7445);  // entry 2, the first free one
    EXPECT_EQ(o.cpu.a, 0x7445);
    EXPECT_EQ(o.cpu.x, kSprite);
    EXPECT_EQ(o.cpu.y, kSprite);
    EXPECT_EQ(word(o, 0x8C), 0x838C);
    EXPECT_EQ(word(o, slots::PaletteIds + 2 * 5), 0);
    EXPECT_EQ(word(o, slots::PaletteIds + 2 * 2), 0x838C);
}

TEST_F(PaletteChangeTest, SharedEntriesLoseOneCount) {
    struct Case {
        const char* name;
        uint16_t id, count, after_id, after_count;
        bool released;
    };
    const Case cases[] = {
        {"three users", 0x8E72, 3, 0x8E72, 2, true},
        {"the level's palette is never freed", 0x86F2, 1, 0x86F2, 0, false},
        {"an empty entry goes negative", 0x0000, 0, 0x0000, 0xFFFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entry(3, c.id, c.count);
        entry(0, 0x9034, 1);  // the new palette is already loaded: shared
        // Palette bits 0x0600 point to entry 3. The remaining 0x0123 includes bit 8, right beside
        // them, and must come through unchanged. Entry 0 adds no bits, so the result is exactly
        // 0x0123.
        wram_word(wram::SpriteAttributes + kSprite, 0x0600 | 0x0123);
        Outcome o = run_differential(lbl::CODE_B6D1FA, change(0x9034));
        EXPECT_EQ(word(o, slots::PaletteIds + 6), c.after_id);
        EXPECT_EQ(word(o, slots::PaletteCounts + 6), c.after_count);
        // For id 0x86F2 the release service is not called, yet the count still falls from 1 to 0.
        // The routine lowers it itself and keeps the id, where the service would have cleared it.
        EXPECT_EQ(o.calls.size(), c.released ? 2u : 1u);
        EXPECT_EQ(word(o, slots::PaletteCounts), 2);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSprite), 0x0123);
    }
}

// All eight entries hold other ids. The sprite's own entry 6 has two users, so its release lowers
// the count to 1 and frees nothing. The request then fails and returns 0, which turns 0x3C10 into
// 0x3010: the sprite has given up its old entry and shows entry 0 without being counted there.
TEST_F(PaletteChangeTest, NoEntryLeftGivesPaletteBitsZero) {
    for (int n = 0; n < 8; ++n) entry(n, static_cast<uint16_t>(0x8000 + 0x40 * n), 1);
    entry(6, 0x8180, 2);  // the sprite's entry, shared with another sprite
    wram_word(wram::SpriteAttributes + kSprite, 0x3C10);
    Outcome o = run_differential(lbl::CODE_B6D1FA, change(0x838C));
    EXPECT_EQ(word(o, slots::PaletteCounts + 12), 1);
    EXPECT_EQ(word(o, wram::SpriteAttributes + kSprite), 0x3010);
    EXPECT_EQ(word(o, slots::PaletteFailTimer), 120);
    EXPECT_EQ(word(o, slots::PaletteFailId), 0x838C);
    // The resume check runs on this same full table, so it covers stopping and resuming around a
    // request that fails.
    const auto points = yield_points(lbl::CODE_B6D1FA, change(0x838C));
    ASSERT_GT(points.size(), 1u); // every block is a stop
    expect_every_yield_resumes(lbl::CODE_B6D1FA, change(0x838C));
}

} // namespace
