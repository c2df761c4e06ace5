// The barrel-throwing ape (CODE_B69B3E and its state routines CODE_B69B4F,
// CODE_B69B5C, CODE_B69B65, CODE_B69B79, CODE_B69B89, CODE_B69B91 with
// CODE_B69BB3) and the throw-list step CODE_B69BDB: the countdown, the hit
// order, the barrel's release, the list's entries and markers, and an ape
// that waits, throws through a callback that takes the next list entry, and
// is knocked out while holding a barrel.
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam1491;
using sprite_states::TypeParam14C5;
using Names = std::vector<std::string>;

constexpr uint16_t kApe = 0x0012;
constexpr uint16_t kBarrel = 0x0016;
constexpr uint16_t kList = 0xED00; // the throw list in bank $B6, in ROM no listing holds

uint16_t wram16(RecompCpu* cpu, uint32_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void set_wram16(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class BarrelApeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_word(0xB69B49, 0x9B4F); // the state table
        rom_word(0xB69B4B, 0x9B79);
        rom_word(0xB69B4D, 0x9B89);
        // The hit test as the game has it, for the event word of the slot.
        stub(lbl::CODE_BFC6C9, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t slot = wram16(cpu, CurrentSpriteSlot);
            const uint16_t ev = wram16(cpu, SpriteEvent + slot);
            set_wram16(cpu, SpriteEvent + slot, 0);
            cpu->flag_c = ev == 1 || ev == 0x20;
            if (ev == 0) set_wram16(cpu, SpriteEvent + slot, 0);
        });
        stub(lbl::CODE_BFC703, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBE; });
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        wram_word(CurrentSpriteSlot, kApe);
        wram_word(SpriteType + kApe, 0x0050);
        wram_word(hitbox::CollisionClass + kApe, 0x0003);
        wram_word(SpriteAttributes + kBarrel, 0x4000);
    }
    void advance_stub() { stub(lbl::Anim_Advance, StubReturn::kRtl); }
    void ape(uint16_t state, uint16_t countdown, uint16_t held = 0, uint16_t event = 0) {
        wram_word(SpriteState + kApe, state);
        wram_word(TypeParam14C5 + kApe, countdown);
        wram_word(TypeParam1375 + kApe, held);
        wram_word(SpriteEvent + kApe, event);
    }
    static Entry main_entry() {
        Entry e;
        e.jsl = true;
        e.x = 4 * 0x50;
        e.db = 0x80;
        e.dead_stack = true;
        return e;
    }
    static Entry next_frame(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        e.x = 4 * 0x50;
        e.dead_stack = true;
        return e;
    }
};

TEST_F(BarrelApeTest, WaitingCountdown) {
    advance_stub();
    const struct {
        uint16_t countdown;
        bool throws;
    } cases[] = {{0x0000, true}, {0x0001, false}, {0x7FFF, false}, {0x8000, false}, {0x8001, true}, {0xFFFF, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countdown);
        ape(0, c.countdown);
        Outcome o = run_translated(lbl::CODE_B69B3E, main_entry());
        EXPECT_EQ(word(o, TypeParam14C5 + kApe), static_cast<uint16_t>(c.countdown - 1));
        if (c.throws) {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Anim_Start"})); // no tick, no contact test
            ASSERT_GE(o.calls.size(), 2u);
            EXPECT_EQ(o.calls[1].a, 0x0167);
            EXPECT_EQ(word(o, SpriteState + kApe), 2);
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Anim_Advance", "CODE_BFC703"}));
            EXPECT_EQ(word(o, SpriteState + kApe), 0);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BarrelApeTest, HitComesFirstAndReleasesAHeldBarrel) {
    advance_stub();
    const struct {
        const char* what;
        uint16_t state, event, held, barrel_attr;
        uint16_t speed;
    } cases[] = {
        {"waiting, expiring countdown, no barrel", 0, 0x0020, 0, 0x0000, 0},
        {"waiting, barrel facing right", 0, 0x0001, kBarrel, 0x0000, 0x0200},
        {"throwing, barrel facing left", 2, 0x0020, kBarrel, 0x4000, 0xFE00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ape(c.state, 0, c.held, c.event);
        wram_word(SpriteAttributes + kBarrel, c.barrel_attr);
        wram_word(SpriteEvent + kBarrel, 0);
        Outcome o = run_translated(lbl::CODE_B69B3E, main_entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Anim_Start"}));
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[1].a, 0x0168);
        EXPECT_EQ(word(o, TypeParam14C5 + kApe), 0); // not decremented
        EXPECT_EQ(word(o, SpriteState + kApe), 1);
        EXPECT_EQ(word(o, hitbox::CollisionClass + kApe), 0);
        EXPECT_EQ(word(o, SpriteYSpeed + kApe), 0x0600);
        EXPECT_EQ(word(o, SpriteSlideWord + kApe), 0x00F4);
        EXPECT_EQ(word(o, TypeParam1375 + kApe), c.held); // still names it
        EXPECT_EQ(word(o, SpriteEvent + kBarrel), c.held ? 0x0080 : 0);
        EXPECT_EQ(word(o, SpriteXSpeed + kBarrel), c.speed);
        EXPECT_EQ(word(o, SpriteXTargetSpeed + kBarrel), c.speed);
        EXPECT_EQ(word(o, SpriteYSpeed + kBarrel), c.held ? 0xFF00 : 0);
    }
}

TEST_F(BarrelApeTest, ThrowingAndKnockedOutStates) {
    advance_stub();
    ape(2, 0x0005);
    Outcome t = run_translated(lbl::CODE_B69B3E, main_entry());
    EXPECT_EQ(call_names(t), (Names{"CODE_BFC6C9", "Anim_Advance", "CODE_BFC703"}));
    EXPECT_EQ(word(t, TypeParam14C5 + kApe), 5);
    ape(1, 0x0005, 0, 0x0020);
    Outcome k = run_translated(lbl::CODE_B69B3E, main_entry());
    EXPECT_EQ(call_names(k), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(k.calls.size(), 1u);
    EXPECT_EQ(k.calls[0].a, 0x006B);
    EXPECT_EQ(word(k, SpriteEvent + kApe), 0x0020); // not looked at
}

TEST_F(BarrelApeTest, StateOutsideTheTableRunsInTheInterpreter) {
    // State 3 reads the word at $9B4F, the first bytes of CODE_B69B4F's code
    // as this image holds them; a stand-in there returns.
    rom_word(0xB69B4F, 0xFD00);
    rom(0xB6FD00, {0xA9, 0x34, 0x12, 0x6B}); // LDA #$1234; RTL, in ROM no listing holds
    ape(3, 0);
    Outcome o = run_translated(lbl::CODE_B69B3E, main_entry());
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(BarrelApeTest, ResumesFromEveryBlock) {
    advance_stub();
    for (uint16_t s : {0, 1, 2}) {
        SCOPED_TRACE(s);
        ape(s, 0, kBarrel, s == 2 ? 0x20 : 0);
        const auto points = yield_points(lbl::CODE_B69B3E, main_entry());
        ASSERT_GT(points.size(), 1u); // the state routines stop at their blocks too
        EXPECT_EQ(points[0].block, 0xB69B3Eu);
        expect_every_yield_resumes(lbl::CODE_B69B3E, main_entry());
    }
}

// ---- Throw-list step ------------------------------------------------------------

class ThrowListTest : public BarrelApeTest {
protected:
    void SetUp() override {
        BarrelApeTest::SetUp();
        // +0: data ($0180, 30); +4: data ($7FFF, 0); +8: marker to +0;
        // +12: marker to +8 (marker to marker).
        const uint16_t list[] = {0x0180, 30, 0x7FFF, 0, 0x8000, kList, 0xFFFF, kList + 8};
        for (int i = 0; i < 8; ++i) rom_word(0xB60000u | static_cast<uint16_t>(kList + 2 * i), list[i]);
    }
    Entry step_entry(uint16_t pointer) {
        wram_word(TypeParam13E9 + kApe, pointer);
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.flags = 0x01; // carry set before
        return e;
    }
};

TEST_F(ThrowListTest, EntriesAndMarkers) {
    const struct {
        const char* what;
        uint16_t pointer, first, second, next;
    } cases[] = {
        {"plain entry", kList, 0x0180, 30, kList + 4},
        {"second entry", kList + 4, 0x7FFF, 0, kList + 8},
        {"marker", kList + 8, 0x0180, 30, kList + 4},
        {"marker to a marker", kList + 12, 0x8000, kList, kList + 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = run_translated(lbl::CODE_B69BDB, step_entry(c.pointer));
        EXPECT_EQ(word(o, TypeParam1491 + kApe), c.first);
        EXPECT_EQ(word(o, TypeParam14C5 + kApe), c.second);
        EXPECT_EQ(word(o, TypeParam13E9 + kApe), c.next);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.x, kApe);
        EXPECT_EQ(o.cpu.y, c.next);
        EXPECT_EQ(o.cpu.a, c.next);
    }
    const auto points = yield_points(lbl::CODE_B69BDB, step_entry(kList + 8));
    ASSERT_GT(points.size(), 1u); // every block is a stop
    expect_every_yield_resumes(lbl::CODE_B69BDB, step_entry(kList + 8));
}

// An ape over frames: it waits out its countdown and throws; the throw
// animation's end callback (the real bank_BE_DE15, run as the animation
// engine's long-call command enters it: X = the slot) puts it back in state
// 0 and takes the next entry through the real list step; the ape waits that
// entry's countdown and, hit while holding a barrel, lets it go.
TEST_F(ThrowListTest, WaitsThrowsAndIsKnockedOutHoldingABarrel) {
    advance_stub();
    ape(0, 2);
    wram_word(TypeParam13E9 + kApe, kList + 8); // the marker: next entry is the first
    Outcome o = run_translated(lbl::CODE_B69B3E, main_entry());
    int frame = 1;
    for (; frame < 3; ++frame) o = run_translated(lbl::CODE_B69B3E, next_frame(o));
    EXPECT_EQ(word(o, SpriteState + kApe), 2); // the throw started on frame 3
    // The throw animation's callback.
    Entry cb = routine_test::continuing(o);
    cb.jsl = true;
    cb.x = kApe;
    Outcome step = run_translated(lbl::bank_BE_DE15, cb);
    EXPECT_EQ(word(step, SpriteState + kApe), 0);
    EXPECT_EQ(step.cpu.db, 0xB6);
    EXPECT_EQ(word(step, TypeParam1491 + kApe), 0x0180);
    EXPECT_EQ(word(step, TypeParam14C5 + kApe), 30);
    Outcome w = run_translated(lbl::CODE_B69B3E, next_frame(step));
    EXPECT_EQ(word(w, TypeParam14C5 + kApe), 29);
    EXPECT_EQ(word(w, SpriteState + kApe), 0);
    // Holding a barrel when hit.
    w.wram[TypeParam1375 + kApe] = kBarrel;
    w.wram[SpriteEvent + kApe] = 0x20;
    Outcome hit = run_translated(lbl::CODE_B69B3E, next_frame(w));
    EXPECT_EQ(word(hit, SpriteState + kApe), 1);
    EXPECT_EQ(word(hit, SpriteEvent + kBarrel), 0x0080);
    EXPECT_EQ(word(hit, SpriteXSpeed + kBarrel), 0xFE00);
    Outcome gone = run_translated(lbl::CODE_B69B3E, next_frame(hit));
    EXPECT_EQ(call_names(gone), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
}

} // namespace
