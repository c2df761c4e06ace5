// Shared sprite palette entries of bank $BD: get or load, reload, load into
// the upload queue and release.
#include "sprite_slot_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <array>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
namespace ss = wram::sprite_slots;

// An entry is a pair of words, id and use count, at offset 2 * p in two parallel arrays. The tests
// fill the pairs, call one routine and check the pairs together with the upload queue, since a
// load must change both and a plain reuse only the count.
class SpritePaletteSlotTest : public routine_test::SpriteSlotFixture {
protected:
    // Entry p (0..7) holds id with count.
    void entry(int p, uint16_t id, uint16_t count) {
        wram_word(ss::PaletteIds + 2 * p, id);
        wram_word(ss::PaletteCounts + 2 * p, count);
    }
    void clear_entries() {
        for (int p = 0; p < 8; ++p) entry(p, 0, 0);
    }
    static uint16_t id_of(const Outcome& o, int p) { return word(o, ss::PaletteIds + 2 * p); }
    static uint16_t count_of(const Outcome& o, int p) { return word(o, ss::PaletteCounts + 2 * p); }
    // The record at queue index i: source word, bank, first colour.
    static std::array<uint16_t, 3> record(const Outcome& o, int i) {
        // Queue records are four bytes apart: the source word at +0, then one byte each for the
        // bank and the first colour.
        uint32_t a = ss::PaletteUploadQueue + 4 * i;
        return {word(o, a), o.wram[a + 2], o.wram[a + 3]};
    }
};

TEST_F(SpritePaletteSlotTest, GetOrLoad) {
    struct Case {
        const char* what;
        // The eight pairs are in entry order, which matters because the lowest free entry is the
        // one loaded.
        std::array<std::pair<uint16_t, uint16_t>, 8> entries; // id, count
        uint16_t a, x;
        // With -1 no index matches in the loop below, so all eight entries must come back
        // unchanged.
        int changed;        // entry whose count or id changed, -1 none
        uint16_t id_after, count_after;
        bool queued;
    };
    const uint16_t kId = 0x9000;
    // A returns the entry number in the palette bits, 5 << 9 = 0x0A00, and X its word offset, 10.
    // Reuse wins over a lower free entry, as entry 2 is free in the first case. With all eight
    // held, X is 0x10, past the last offset 14. A count of 0xFFFF hides a matching id, so the load
    // goes to entry 6.
    const Case cases[] = {
        {"reuse of entry 5",
         {{{0x8100, 1}, {0x8200, 1}, {0, 0}, {0x8300, 1}, {0x8400, 1}, {kId, 1}, {0, 0}, {0, 0}}},
         0x0A00, 10, 5, kId, 2, false},
        {"load into entry 3",
         {{{0x8100, 1}, {0x8200, 1}, {0x8300, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
         0x0600, 6, 3, kId, 1, true},
        {"all eight held",
         {{{0x8100, 1}, {0x8200, 1}, {0x8300, 1}, {0x8400, 1}, {0x8500, 1}, {0x8600, 1}, {0x8700, 1}, {0x8800, 1}}},
         0, 0x10, -1, 0, 0, false},
        {"negative count not reused",
         {{{0x8100, 1}, {kId, 0xFFFF}, {0x8300, 1}, {0x8400, 1}, {0x8500, 1}, {0x8600, 1}, {0, 0}, {0, 0}}},
         0x0C00, 12, 6, kId, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int p = 0; p < 8; ++p) entry(p, c.entries[p].first, c.entries[p].second);
        wram_word(ss::PaletteQueueWrite, 2);
        wram_word(ss::PaletteFailTimer, 0);
        wram_word(ss::PaletteFailId, 0);
        Entry e = long_entry();
        e.a = kId;
        Outcome o = check(lbl::CODE_BDF1F0, e);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.x, c.x);
        // Z is set and N clear in every case here, with A 0x0A00 as with A 0, so these flags do
        // not tell success from failure.
        EXPECT_TRUE(o.cpu.flag_z);
        EXPECT_FALSE(o.cpu.flag_n);
        EXPECT_EQ(word(o, 0x8C), kId);
        for (int p = 0; p < 8; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(id_of(o, p), p == c.changed ? c.id_after : c.entries[p].first);
            EXPECT_EQ(count_of(o, p), p == c.changed ? c.count_after : c.entries[p].second);
        }
        EXPECT_EQ(word(o, ss::PaletteQueueWrite), c.queued ? 3 : 2);
        if (c.queued) {
            // Sprite palettes start at colour 128 with 16 colours each, and colour 0 of each is
            // transparent, so uploads begin at 0x81: entry 3 gives 0xB1, entry 6 gives 0xE1.
            uint16_t colour = static_cast<uint16_t>(0x81 + 16 * c.changed);
            EXPECT_EQ(record(o, 2), (std::array<uint16_t, 3>{kId, 0xBC, colour}));
        } else {
            EXPECT_EQ(record(o, 2), (std::array<uint16_t, 3>{0, 0, 0}));
        }
        // A failed request starts the timer at 120 and records the id that found no place; a
        // successful one leaves both words at 0.
        EXPECT_EQ(word(o, ss::PaletteFailTimer), c.changed < 0 ? 120 : 0);
        EXPECT_EQ(word(o, ss::PaletteFailId), c.changed < 0 ? kId : 0);
        // Compares pointers, not text, which is enough to pick out the first case. The search left
        // the offset of free entry 2 in $76 although entry 5 was reused.
        if (c.what == cases[0].what) {
            EXPECT_EQ(word(o, 0x76), 4) << "lowest free entry";
        }
    }
}

TEST_F(SpritePaletteSlotTest, LoadSourceAndQueueWrap) {
    struct Case {
        const char* what;
        uint16_t flags, write_index, id;
        std::array<uint16_t, 3> rec;
        uint16_t write_after;
    };
    // Bit 0x0010 of LevelFlags moves the source from bank 0xBC to a copy in bank 0x7F, but the
    // stored id stays 0x81CC. The queue has 16 records, so the write index goes from 15 to 0.
    const Case cases[] = {
        {"cartridge source", 0x0000, 0, 0x81CC, {0x81CC, 0xBC, 0x81}, 1},
        {"WRAM copy", 0x0010, 0, 0x81CC, {0x2779, 0x7F, 0x81}, 1},
        {"index 15 wraps", 0x0000, 15, 0x8ABC, {0x8ABC, 0xBC, 0x81}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_entries();
        wram_word(wram::LevelFlags, c.flags);
        wram_word(ss::PaletteQueueWrite, c.write_index);
        Entry e = long_entry();
        e.a = c.id;
        Outcome o = check(lbl::CODE_BDF1F0, e);
        EXPECT_EQ(record(o, c.write_index), c.rec);
        EXPECT_EQ(word(o, ss::PaletteQueueWrite), c.write_after);
        EXPECT_EQ(id_of(o, 0), c.id);
        EXPECT_EQ(count_of(o, 0), 1);
    }
}

TEST_F(SpritePaletteSlotTest, Reload) {
    struct Case {
        const char* what;
        const KitLabel* label;
        uint16_t id_before, count;
        bool queued;
    };
    const uint16_t kId = 0x9100;
    const Case cases[] = {
        {"unless loaded: already held", &lbl::CODE_BDF23A, kId, 2, false},
        {"unless loaded: another id", &lbl::CODE_BDF23A, 0x9200, 2, true},
        {"always: already held", &lbl::CODE_BDF254, kId, 2, true},
        {"always: free entry", &lbl::CODE_BDF254, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_entries();
        entry(4, c.id_before, c.count);
        // The word is 0x6923; bits 9-11 give 4, and the other set bits must be masked away. X goes
        // in as slot offset 12 and comes out as palette offset 8.
        wram_word(ss::Attr + 12, 0x6800 | 0x0123); // palette 4
        wram_word(ss::PaletteQueueWrite, 5);
        Entry e = long_entry();
        e.a = kId;
        e.x = 12;
        Outcome o = check(*c.label, e);
        EXPECT_EQ(word(o, 0x76), 8);
        EXPECT_EQ(o.cpu.x, 8);
        EXPECT_EQ(id_of(o, 4), c.queued ? kId : c.id_before);
        // A reload swaps the colours for the sprites already using the entry, so the count stays
        // as it was, even 0 on a free entry.
        EXPECT_EQ(count_of(o, 4), c.count);
        EXPECT_EQ(word(o, ss::PaletteQueueWrite), c.queued ? 6 : 5);
        if (c.queued) {
            EXPECT_EQ(record(o, 5), (std::array<uint16_t, 3>{kId, 0xBC, 0xC1}));
        }
    }
}

TEST_F(SpritePaletteSlotTest, Release) {
    struct Case {
        uint16_t count;
        uint16_t count_after, id_after;
    };
    // The id survives only while the count stays above 0. Releasing at 0 wraps the count to
    // 0xFFFF, the negative value that GetOrLoad shows is not reused.
    const Case cases[] = {{2, 1, 0x9300}, {1, 0, 0}, {0, 0xFFFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        clear_entries();
        entry(7, 0x9300, c.count);
        Entry e = long_entry();
        // Bits 12-15 are set as well, so X and A come out as 14 only if the routine masks them
        // off.
        e.a = 0xFE45; // palette 7 in bits 9-11
        Outcome o = check(lbl::CODE_BDF2D6, e);
        EXPECT_EQ(count_of(o, 7), c.count_after);
        EXPECT_EQ(id_of(o, 7), c.id_after);
        EXPECT_EQ(o.cpu.x, 14);
        EXPECT_EQ(o.cpu.a, 14);
    }
}

} // namespace
