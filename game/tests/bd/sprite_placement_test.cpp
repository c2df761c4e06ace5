// Off-screen placement handling of bank $BD: release of a placed sprite's
// entry once it leaves the scanner window, group stay and tear-down, and the
// entry position writes that the bus drops.
#include "sprite_slot_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include "host_calls.h"
#include "interp/scheduler.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint32_t kList = 0xBDC000; // placement list of entrance 1

class SpritePlacementTest : public routine_test::SpriteSlotFixture {
protected:
    void SetUp() override {
        SpriteSlotFixture::SetUp();
        wram_word(wram::EntranceNumber, 1);
        rom_word(0xBD8002, kList & 0xFFFF);
        wram_word(ss::ScannerLeft, 0x0400);
        wram_word(ss::ScannerRight, 0x0540);
        wram_word(wram::CurrentSpriteSlot, 8);
    }
    void placement(uint16_t n, uint16_t kind, uint16_t x, uint16_t y = 0, uint16_t param = 0) {
        uint32_t a = kList + 8 * n;
        rom_word(a, kind);
        rom_word(a + 2, x);
        rom_word(a + 4, y);
        rom_word(a + 6, param);
    }
    static Entry from_slot(uint16_t x) {
        Entry e;
        e.jsl = true;
        e.x = x;
        e.db = 0xB6;
        return e;
    }
};

TEST_F(SpritePlacementTest, OrdinaryEntry) {
    struct Case {
        const char* what;
        uint16_t scene, e1e0f, placement, x, row;
        bool released, despawned, carry;
    };
    const Case cases[] = {
        {"x at the left edge", 0, 0, 3, 0x0400, 0, true, true, true},
        {"x one right of it", 0, 0, 3, 0x0401, 0, false, false, false},
        {"x at the right edge", 0, 0, 3, 0x0540, 0, false, false, false},
        {"x past the right edge", 0, 0, 3, 0x0541, 0, true, true, true},
        {"row -32", 3, 0, 3, 0x0480, static_cast<uint16_t>(-32), true, true, true},
        {"row -31", 3, 0, 3, 0x0480, static_cast<uint16_t>(-31), false, false, false},
        {"row 256", 3, 0, 3, 0x0480, 256, false, false, false},
        {"row 257", 3, 0, 3, 0x0480, 257, true, true, true},
        {"row ignored outside scene mode 3", 0, 0, 3, 0x0480, 400, false, false, false},
        {"scene mode 3 with $1E0F = 62 stays", 3, 62, 0x8000, 0x0480, 0, false, false, false},
        {"$1E0F = 62 outside scene mode 3: x past the right edge", 0, 62, 3, 0x0541, 0, true, true, true},
        {"$1E0F = 62 outside scene mode 3: no entry", 4, 62, 0x8000, 0x0480, 0, false, true, false},
        {"no entry: despawned, carry clear", 0, 0, 0x8000, 0x0480, 0, false, true, false},
        {"group member: stays", 0, 0, 0x8005, 0x0300, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SceneMode, c.scene);
        wram_word(0x1E0F, c.e1e0f);
        wram_word(ss::YReference, 0x0200);
        wram_word(ss::CameraY, 0x0100);
        // Screen row = YReference - y - camera y.
        placement(3, 1, c.x, static_cast<uint16_t>(0x0100 - c.row));
        sprite(8, 0x0051, 0, c.placement);
        wram_byte(ss::PlacementFlags + 3, 8);
        Outcome o = check(lbl::CODE_BDF502, from_slot(8));
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(o.wram[ss::PlacementFlags + 3], c.released ? 0 : 8);
        EXPECT_EQ(word(o, ss::Type + 8), c.despawned ? 0 : 0x0051);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(o.cpu.x, 8);
    }
}

class SpriteGroupTest : public SpritePlacementTest {
protected:
    // Group entry 3 (controller in slot 8) with members 5, 6 (kind 12) and
    // 7; entry 8 ends the run. Members 5 and 6 are alive in slots 10 and 32;
    // member 7's byte names slot 12, which holds another sprite (placement
    // index word `other`).
    void group(uint16_t first_x, uint16_t last_x, uint16_t member_x, uint16_t other = 0x0002) {
        placement(3, 5, 0x0000, 0, (kList + 8 * 4) & 0xFFFF);
        placement(4, 1, 0x0000);
        placement(5, 1, first_x);
        placement(6, 12, 0x1080);
        placement(7, 1, last_x);
        placement(8, 0, 0);
        sprite(8, 0x44, 0, 3);
        wram_byte(ss::PlacementFlags + 3, 0xFF);
        sprite(10, 0x60, 0, static_cast<uint16_t>(-5));
        wram_word(ss::PosX + 10, member_x);
        wram_byte(ss::PlacementFlags + 5, 10);
        sprite(32, 0x5B, 0, static_cast<uint16_t>(-6));
        wram_word(ss::PosX + 32, 0x1080);
        wram_byte(ss::PlacementFlags + 6, 32);
        sprite(12, 0x70, 0, other);
        wram_word(ss::PosX + 12, 0x0850);
        wram_byte(ss::PlacementFlags + 7, 12);
        // Palette entry 0 held twice, so the member despawns leave a count.
        wram_word(ss::PaletteIds, 0x9999);
        wram_word(ss::PaletteCounts, 2);
    }
};

TEST_F(SpriteGroupTest, StayOrTearDown) {
    struct Case {
        const char* what;
        uint16_t camera, first_x, last_x, member_x;
        bool torn, x_is_entry;
        uint16_t other = 0x0002; // placement index word of slot 12, member 7's
    };
    const Case cases[] = {
        // camera $0800: L = $07E0, L + 320 = $0920, camera + 288 = $0920.
        {"span and members outside", 0x0800, 0x1000, 0x1100, 0x1000, true, false},
        {"member at L + 320", 0x0800, 0x1000, 0x1100, 0x0920, false, true},
        {"member at L", 0x0800, 0x1000, 0x1100, 0x07E0, true, false},
        {"first member at camera + 288", 0x0800, 0x0920, 0x1100, 0x1000, false, false},
        {"last member left of L", 0x0800, 0x0920, 0x07E0, 0x1000, true, false},
        {"left edge wrapped below 0", 0x0010, 0x0100, 0x0200, 0x1000, false, false},
        // L = $FFF0: a last member beyond it ($FFF8) does not keep the group, nor members at $1000, $1080.
        {"left edge wrapped, last member beyond it", 0x0010, 0x0100, 0xFFF8, 0x1000, true, false},
        // Slot 12 holds another group's member (-9): alive by bit 15, but not member 7.
        {"member 7's slot holds another group's member", 0x0800, 0x1000, 0x1100, 0x1000, true, false,
         static_cast<uint16_t>(-9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(ss::CameraX, c.camera);
        group(c.first_x, c.last_x, c.member_x, c.other);
        Entry e = long_entry();
        e.db = 0xB6;
        Outcome o = check(lbl::CODE_BDF500, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.torn);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 8);
        if (c.torn) {
            EXPECT_EQ(o.wram[ss::PlacementFlags + 3], 0);
            EXPECT_EQ(o.wram[ss::PlacementFlags + 5], 0);
            EXPECT_EQ(o.wram[ss::PlacementFlags + 6], 0);
            EXPECT_EQ(o.wram[ss::PlacementFlags + 7], 12) << "not this member's sprite";
            EXPECT_EQ(word(o, ss::Type + 8), 0);
            EXPECT_EQ(word(o, ss::Type + 10), 0);
            EXPECT_EQ(word(o, ss::Type + 32), 0);
            EXPECT_EQ(word(o, ss::Type + 12), 0x70);
            // Only the kind-1 member released its palette entry: the
            // kind-12 member and the controller leave by the words only.
            EXPECT_EQ(word(o, ss::PaletteCounts), 1);
        } else {
            EXPECT_EQ(o.wram[ss::PlacementFlags + 3], 0xFF);
            EXPECT_EQ(o.wram[ss::PlacementFlags + 5], 10);
            EXPECT_EQ(word(o, ss::Type + 8), 0x44);
            EXPECT_EQ(word(o, ss::Type + 10), 0x60);
            EXPECT_EQ(word(o, ss::PaletteCounts), 2);
            EXPECT_EQ(o.cpu.x, c.x_is_entry ? 5 : 8);
        }
    }
}

// With the widescreen view widening the window (here 64 pixels a side: the
// margins 32 and 288 become 96 and 352, the width 320 becomes 448), the
// group test uses the host's values; the interpreter knows no hook, so
// the translated run alone is checked.
TEST_F(SpriteGroupTest, TheGroupWindowTakesTheHostsMargins) {
    host_value(host_call::screen_x_adjust, [](RecompCpu*, uint16_t x) { return static_cast<uint16_t>(x + 64); });
    host_value(host_call::screen_x_adjust_right, [](RecompCpu*, uint16_t x) { return static_cast<uint16_t>(x + 128); });
    struct Case {
        const char* what;
        uint16_t first_x, last_x, member_x;
        bool torn;
    };
    // camera $0800: L = $07A0, L + 448 = $0960, camera + 352 = $0960.
    const Case cases[] = {
        {"member at the wide right edge", 0x1000, 0x1100, 0x0960, false},
        {"member one past it", 0x1000, 0x1100, 0x0961, true},
        {"member at the wide L", 0x1000, 0x1100, 0x07A0, true},
        {"member inside the wide margin", 0x1000, 0x1100, 0x07A1, false},
        {"first member at camera + 352", 0x0960, 0x1100, 0x1000, false},
        {"last member right of the wide L", 0x0900, 0x07A1, 0x1000, false},
        {"last member at the wide L", 0x0900, 0x07A0, 0x1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(ss::CameraX, 0x0800);
        group(c.first_x, c.last_x, c.member_x);
        Outcome o = run_direct(CODE_BDF500_M0X0, lbl::CODE_BDF500, long_entry());
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.cpu.flag_c != 0, c.torn);
        EXPECT_EQ(o.wram[ss::PlacementFlags + 3], c.torn ? 0 : 0xFF);
    }
}

TEST_F(SpriteGroupTest, OneMemberRun) {
    wram_word(ss::CameraX, 0x0800);
    group(0x1000, 0x1000, 0x1000);
    placement(6, 0, 0); // the run ends after member 5
    Outcome o = check(lbl::CODE_BDF500, long_entry());
    EXPECT_TRUE(o.cpu.flag_c);
    EXPECT_EQ(o.wram[ss::PlacementFlags + 5], 0);
    EXPECT_EQ(o.wram[ss::PlacementFlags + 6], 32) << "not a member any more";
    EXPECT_EQ(word(o, ss::Type + 32), 0x5B);
    EXPECT_EQ(word(o, ss::Type + 10), 0);
}

TEST_F(SpritePlacementTest, EntryPositionWritesLeaveTheImageUnchanged) {
    placement(3, 1, 0x0480, 0x0090);
    sprite(8, 0x51, 0, 3);
    stub(lbl::CODE_BDF693, StubReturn::kRts, [](RecompCpu* cpu) {
        cpu->y = static_cast<uint16_t>((kList & 0xFFFF) + 8 * 3);
        cpu->wram[0x76] = kList & 0xFF;
        cpu->wram[0x77] = (kList >> 8) & 0xFF;
    });
    for (const KitLabel* l : {&lbl::CODE_BDF67D, &lbl::CODE_BDF688}) {
        SCOPED_TRACE(l->name);
        Entry e = from_slot(8);
        e.a = 0x1234;
        Outcome o = check(*l, e);
        EXPECT_EQ(o.cpu.a, 0x1234);
        EXPECT_EQ(o.cpu.y, (kList & 0xFFFF) + 24);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BDF693"});
        EXPECT_EQ(rom_byte(kList + 24 + 2), 0x80);
        EXPECT_EQ(rom_byte(kList + 24 + 4), 0x90);
    }
}

} // namespace

namespace {

// A frame abort (the frame watchdog's) ends a group walk at its next pass:
// the member after the one whose despawn raised it is never looked at.
TEST_F(SpriteGroupTest, AFrameAbortEndsTheWalk) {
    wram_word(ss::CameraX, 0x0800);
    group(0x1000, 0x1100, 0x1000);
    stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu*) { lle_abort_frame(); });
    Outcome o = run_translated(lbl::CODE_BDF500, long_entry());
    lle_abort_clear();
    EXPECT_EQ(call_names(o), std::vector<std::string>{"Sprite_Despawn"});
    EXPECT_EQ(o.wram[ss::PlacementFlags + 5], 0) << "the first member was torn down";
    EXPECT_EQ(o.wram[ss::PlacementFlags + 6], 32) << "the walk ended before the second";
    EXPECT_EQ(word(o, ss::Type + 32), 0x5B);
    EXPECT_EQ(o.wram[ss::PlacementFlags + 3], 0xFF);
}

} // namespace
