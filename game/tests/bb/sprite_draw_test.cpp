// The drawing pass's common exit and the two entries of the unflipped frame
// drawer, run translated against their assembled bytes interpreted.
#include "hitbox_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class SpriteDrawEntryTest : public routine_test::HitboxFixture {};

TEST_F(SpriteDrawEntryTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(routine_test::kSpriteDrawLabels,
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpriteDrawEntryTest, ExitSetsBank80AndEmptiesTheQueue) {
    wram_word(wram::SpriteGfxDmaQueue, 0x0028);
    Entry e = long_entry(0x1111, 0x3333);
    e.x = 0x2222;
    e.db = 0xBB;
    Outcome o = check(lbl::CODE_BBAA37, e);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), 0);
    EXPECT_EQ(o.cpu.a, 0x1111);
    EXPECT_EQ(o.cpu.x, 0x2222);
    EXPECT_EQ(o.cpu.y, 0x3333);
    EXPECT_TRUE(o.cpu.flag_n);
    EXPECT_FALSE(o.cpu.flag_z);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(SpriteDrawEntryTest, EntriesCopyTheHeaderAndEnterTheDrawer) {
    // Header 01 02 ... 08 at $C1:FFFC, so the reads carry into bank $C2.
    rom(0xC1FFFC, {0x01, 0x02, 0x03, 0x04});
    rom(0xC20000, {0x05, 0x06, 0x07, 0x08, 0x09});
    struct Case {
        const KitLabel* label;
        uint16_t y, a, w56;
    };
    for (const Case& c : {Case{&lbl::CODE_BBAAC4, 5, 0x0605, 0x7777}, Case{&lbl::CODE_BBAADF, 8, 0x0807, 0x0807}}) {
        SCOPED_TRACE(c.label->name);
        wram_word(0x5A, 0xFFFC);
        wram_word(0x5C, 0x00C1);
        wram_word(0x56, 0x7777);
        uint16_t seen_y = 0, seen_a = 0;
        stub(lbl::CODE_BBAAFE, StubReturn::kRts, [&](RecompCpu* cpu) {
            seen_y = cpu->y;
            seen_a = cpu->a;
        });
        Entry e;
        e.db = 0xBB;
        e.x = 0x0010;
        Outcome o = check(*c.label, e);
        EXPECT_EQ(routine_test::RoutineTest::call_names(o), std::vector<std::string>{"CODE_BBAAFE"});
        EXPECT_EQ(seen_y, c.y);
        EXPECT_EQ(seen_a, c.a);
        EXPECT_EQ(word(o, 0x50), 0x0201);
        EXPECT_EQ(word(o, 0x52), 0x0403);
        EXPECT_EQ(word(o, 0x54), 0x0605);
        EXPECT_EQ(word(o, 0x56), c.w56);
        EXPECT_EQ(o.cpu.x, 0x0010);
        EXPECT_EQ(o.cpu.s, 0x01FF);  // the drawer's RTS went to the entry's caller
    }
}

} // namespace

namespace {

constexpr uint16_t kSlot = 6;
constexpr uint16_t kQueue = wram::SpriteGfxDmaQueue + 2;  // $170F
constexpr uint16_t kLoaded = wram::sprite_slots::Pose;         // $0AE5
constexpr uint16_t kDrawn = 0x0CDD;

class SingleSpriteTest : public routine_test::HitboxFixture {
protected:
    void SetUp() override {
        HitboxFixture::SetUp();
        // The unflipped drawer stops after the piece records at offset $30.
        if (stub_drawer_) stub(lbl::CODE_BBAAFE, StubReturn::kRts, [](RecompCpu* cpu) { cpu->y = 0x0030; });
    }
    bool stub_drawer_ = true;
    // Frame `frame` defined at bank:addr with header bytes 5, 6 and 7.
    void frame_def(uint16_t frame, uint32_t def, uint8_t b5, uint8_t b6, uint8_t b7) {
        rom_word(0xBBCC9C + frame, static_cast<uint16_t>(def));
        rom_word(0xBBCC9E + frame, static_cast<uint16_t>(0x5500 | def >> 16));
        rom(def, {0x01, 0x02, 0x03, 0x04, 0x05, b5, b6, b7});
    }
    void slot(uint16_t frame, uint16_t loaded, uint16_t queue, uint16_t limit) {
        wram_word(wram::SpriteFrame + kSlot, frame);
        wram_word(kLoaded + kSlot, loaded);
        wram_word(kDrawn + kSlot, 0x7777);
        wram_word(wram::SpriteAttributes + kSlot, 0x4120);  // first tile $120, flipped
        wram_word(wram::SpriteGfxDmaQueue, queue);
        wram_word(0x3C, limit);
    }
    static Entry at(uint16_t x = 0x10A0, uint16_t a = 0x0E10) {
        Entry e = long_entry(a, kSlot);
        e.x = x;
        e.db = 0x7E;
        return e;
    }
};

TEST_F(SingleSpriteTest, NoFrameWritesOnlyTheOriginAndAttribute) {
    slot(0, 0x0090, 0, 0x2C);
    wram_word(0x5A, 0x1234);
    Outcome o = check(lbl::CODE_BBA772, at());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(word(o, 0x90), 0x000A);
    EXPECT_EQ(word(o, 0x92), 0xFFE1);
    EXPECT_EQ(word(o, 0x4C), 0x4120);
    EXPECT_EQ(word(o, 0x4E), 0x4120);
    EXPECT_EQ(word(o, 0x5A), 0x1234);
    EXPECT_EQ(word(o, kDrawn + kSlot), 0x7777);
    EXPECT_EQ(o.cpu.db, 0x7E);
}

TEST_F(SingleSpriteTest, QueueCases) {
    frame_def(0x0090, 0xC18000, 2, 4, 0x03);  // two chunks
    frame_def(0x0094, 0xC18100, 3, 0, 0xF0);  // one chunk: bits 4-7 ignored
    frame_def(0x008C, 0xC18200, 1, 0, 0x00);
    struct Case {
        const char* name;
        uint16_t frame, loaded, queue, limit;
        uint16_t drawn;       // 0: nothing drawn
        int entries;          // entries appended
        uint16_t queue_after;
    };
    const Case cases[] = {
        {"two chunks at $20", 0x0090, 0, 0x20, 0x2C, 0x0090, 2, 0x30},
        {"one chunk at $28, below the limit", 0x0094, 0, 0x28, 0x2C, 0x0094, 1, 0x30},
        {"limit reached", 0x0090, 0x0094, 0x30, 0x30, 0x0094, 0, 0x30},
        {"limit reached, low frame drawn as it is", 0x008C, 0x0094, 0x30, 0x30, 0x008C, 0, 0x30},
        {"limit reached, no loaded frame", 0x0090, 0, 0x30, 0x2C, 0, 0, 0x30},
        {"graphics already loaded", 0x0090, 0x0090, 0, 0x2C, 0x0090, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot(c.frame, c.loaded, c.queue, c.limit);
        for (uint16_t a = kQueue; a < kQueue + 0x48; a += 2) wram_word(a, 0xEEEE);
        Outcome o = check(lbl::CODE_BBA772, at());
        EXPECT_EQ(o.calls.size(), c.drawn ? 1u : 0u);
        EXPECT_EQ(word(o, kDrawn + kSlot), c.drawn);
        EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), c.queue_after);
        EXPECT_EQ(word(o, kLoaded + kSlot), c.entries ? c.frame : c.loaded);
        const uint16_t e = kQueue + c.queue;
        if (c.entries >= 1) {
            uint16_t count = c.frame == 0x0090 ? 0x40 : 0x60;
            uint16_t src = c.frame == 0x0090 ? 0x8030 : 0x8130;
            EXPECT_EQ(word(o, e + 0), count);
            EXPECT_EQ(word(o, e + 2), 0x1200);
            EXPECT_EQ(word(o, e + 4), src);
            EXPECT_EQ(word(o, e + 6), 0xFFC1);
            if (c.entries == 2) {
                EXPECT_EQ(word(o, e + 8), 0x60);
                EXPECT_EQ(word(o, e + 10), 0x1240);
                EXPECT_EQ(word(o, e + 12), 0x8070);
                EXPECT_EQ(word(o, e + 14), 0xFFC1);
                EXPECT_EQ(word(o, e + 22), 0);  // end mark at $170F + $36
            } else {
                EXPECT_EQ(word(o, e + 14), 0);  // end mark
            }
        } else {
            EXPECT_EQ(word(o, e + 6), 0xEEEE);
        }
        EXPECT_EQ(o.cpu.db, 0x7E);
    }
}

TEST_F(SingleSpriteTest, DefinitionAtFFFFWrapsTheSecondPointerInItsBank) {
    frame_def(0x0090, 0xC1FFFF, 1, 0, 0);
    slot(0x0090, 0x0090, 0, 0x2C);
    Outcome o = check(lbl::CODE_BBA772, at(0x1000, 0x1000));
    EXPECT_EQ(word(o, 0x90), 0);
    EXPECT_EQ(word(o, 0x92), 0);
    EXPECT_EQ(word(o, 0x5A), 0xFFFF);
    EXPECT_EQ(word(o, 0x5C), 0x55C1);
    EXPECT_EQ(word(o, 0x5E), 0x0000);
    EXPECT_EQ(word(o, 0x60), 0x55C1);
}

} // namespace

namespace {

// The real unflipped drawer finds no OAM room (the write pointer at the last
// entry, a frame of one piece): it pulls its own return address and jumps to
// the common exit, whose RTL goes back into CODE_BBA772 after its call of
// CODE_BBA845; the queue is empty then, so the frame's entry is written at
// offset 0 with Y (8, where the header entry left it) as the offset of
// chunk 1.
class OutOfRoomTest : public SingleSpriteTest {
protected:
    void SetUp() override {
        stub_drawer_ = false;
        SingleSpriteTest::SetUp();
    }
};

TEST_F(OutOfRoomTest, SingleSpriteResumesAfterItsCallWithTheQueueEmptied) {
    frame_def(0x0090, 0xC18000, 2, 0, 0);
    slot(0x0090, 0, 0x18, 0x2C);
    wram_word(wram::OamWritePointer, 0x03FC);
    Outcome o = check(lbl::CODE_BBA772, at());
    EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), 8);
    EXPECT_EQ(word(o, kQueue + 0), 0x40);
    EXPECT_EQ(word(o, kQueue + 2), 0x1200);
    EXPECT_EQ(word(o, kQueue + 4), 0x8008);
    EXPECT_EQ(word(o, kQueue + 6), 0xFFC1);
    EXPECT_EQ(word(o, kLoaded + kSlot), 0x0090);
    EXPECT_EQ(o.cpu.db, 0x7E);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x03FC);  // nothing written
}

} // namespace
