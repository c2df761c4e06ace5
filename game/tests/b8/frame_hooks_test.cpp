// The per-frame and new-game steps of bank $B8 described by their effect:
// the pending extra life and the element window inputs, the draw-order
// exchange pass, the game-state reset's lives options, the timer and token
// displays' call sequences, the slot-type restore and the hero start
// position, and the yield policy of each.
#include "tests/80/level_flow_fixture.h"
#include "wram/camera_zones.h"
#include "wram/element_array.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"
#include "wram/vblank_hud.h"

#include <array>

namespace {

using namespace level_flow;
using namespace wram;
using routine_test::word;

// Called routines are replaced through callee(), and the tests compare the recorded calls, in
// order, with the expected ones. Each comparison covers the calls of a single run.
class FrameHooksTest : public LevelFlowTest {};

// ---- CODE_B8B503

TEST_F(FrameHooksTest, PendingLifeAndElementWindow) {
    // A start value the routine would not produce, so a later 0 proves that the stub ran and found
    // the slot cleared.
    uint16_t slot_at_call = 0xAAAA;
    // Acts as the life display does for this test: it takes a slot only when LivesDisplaySlot is
    // 0. The routine therefore has to clear the pending mark before the call, or the slot would
    // keep $FFFF or $FFFE and the life would be granted again next frame.
    callee(lbl::CODE_B6A84B, StubReturn::kRtl, [&slot_at_call](RecompCpu* cpu) {
        slot_at_call = wram16(cpu, LivesDisplaySlot);
        if (slot_at_call == 0) set_wram16(cpu, LivesDisplaySlot, 0x0030); // the display spawned
        set_wram16(cpu, LivesCounter, static_cast<uint16_t>(wram16(cpu, LivesCounter) + 1));
    });
    callee(lbl::CODE_B8B7CF, StubReturn::kRtl);
    callee(lbl::CODE_B8B89F, StubReturn::kRtl);
    // Both $FFFF and $FFFE count as a pending life, while 0 and a real slot such as $0030 do not.
    // The window's x is the camera less its lower bound in 16 bits, so 0 - $0010 wraps to $FFF0;
    // its y keeps the low 14 bits of the camera, so $C123 becomes $0123 and $4000 becomes 0.
    const struct {
        uint16_t slot, camera_x, bound, camera_y;
        bool grant;
        uint16_t window_x, window_y;
    } cases[] = {
        {0xFFFF, 0x0100, 0x0040, 0xC123, true, 0x00C0, 0x0123},
        {0xFFFE, 0x0000, 0x0010, 0x0123, true, 0xFFF0, 0x0123},
        {0x0000, 0x0100, 0x0040, 0x4000, false, 0x00C0, 0x0000},
        {0x0030, 0x0100, 0x0040, 0x3FFF, false, 0x00C0, 0x3FFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        wram_word(LivesDisplaySlot, c.slot);
        wram_word(LivesCounter, 4);
        wram_word(CameraX, c.camera_x);
        wram_word(CameraLowerBoundX, c.bound);
        wram_word(CameraY, c.camera_y);
        Outcome o = run(lbl::CODE_B8B503, far_entry());
        // The cursor step has to precede the output pass, and a granted life comes before both.
        Names calls{"CODE_B8B7CF", "CODE_B8B89F"};
        if (c.grant) calls.insert(calls.begin(), "CODE_B6A84B");
        EXPECT_EQ(seen_names(), calls);
        EXPECT_EQ(word(o, LivesCounter), c.grant ? 5 : 4);
        EXPECT_EQ(word(o, LivesDisplaySlot), c.grant ? 0x0030 : c.slot);
        if (c.grant) {
            EXPECT_EQ(slot_at_call, 0);
        }
        EXPECT_EQ(word(o, ElementWindowX), c.window_x);
        EXPECT_EQ(word(o, ElementWindowY), c.window_y);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
}

// Scenario: a life pending ($FFFE) is granted once, with the window inputs set in both frames.
TEST_F(FrameHooksTest, APendingLifeIsGrantedOnce) {
    callee(lbl::CODE_B6A84B, StubReturn::kRtl, [](RecompCpu* cpu) {
        if (wram16(cpu, LivesDisplaySlot) == 0) set_wram16(cpu, LivesDisplaySlot, 0x0030);
        set_wram16(cpu, LivesCounter, static_cast<uint16_t>(wram16(cpu, LivesCounter) + 1));
    });
    uint16_t window_at_walk = 0;
    // Reads the window word from inside the call, which shows that it is already stored when the
    // cursor step runs; checking after the return could not tell the order.
    callee(lbl::CODE_B8B7CF, StubReturn::kRtl,
           [&window_at_walk](RecompCpu* cpu) { window_at_walk = wram16(cpu, ElementWindowX); });
    callee(lbl::CODE_B8B89F, StubReturn::kRtl);
    wram_word(LivesDisplaySlot, 0xFFFE);
    wram_word(LivesCounter, 7);
    wram_word(CameraX, 0x0300);
    wram_word(CameraLowerBoundX, 0x0100);
    Outcome first = run(lbl::CODE_B8B503, far_entry());
    EXPECT_EQ(window_at_walk, 0x0200);
    // Carries the first run's memory into the second, so the slot $0030 left by the display is
    // what stops another grant.
    Entry e = routine_test::continuing(first);
    e.jsl = true;
    Outcome second = run(lbl::CODE_B8B503, e);
    EXPECT_EQ(seen_names(), (Names{"CODE_B8B7CF", "CODE_B8B89F"}));
    // One more than the initial 7 after two frames; a repeated grant would give 9.
    EXPECT_EQ(word(second, LivesCounter), 8);
    EXPECT_EQ(word(second, LivesDisplaySlot), 0x0030);
}

// ---- CODE_B88344

class ExchangePassTest : public FrameHooksTest {
protected:
    // Runs one pass over 26 entries that start in slot order and returns the resulting list. The
    // keys are given per entry, not per list position, and `out` hands back the whole outcome for
    // checks on registers and scratch memory.
    std::array<uint16_t, 26> run_pass(const std::array<uint16_t, 26>& keys, Outcome* out = nullptr) {
        for (int i = 0; i < 26; ++i) {
            // List entries are byte offsets, so entry 2 * i finds its key at DrawOrderKey + 2 * i
            // wherever it stands in the list.
            wram_word(DrawOrderList + 2 * i, static_cast<uint16_t>(2 * i));
            wram_word(DrawOrderKey + 2 * i, keys[i]);
        }
        Outcome o = run(lbl::CODE_B88344, far_entry());
        std::array<uint16_t, 26> list{};
        for (int i = 0; i < 26; ++i) list[i] = word(o, DrawOrderList + 2 * i);
        EXPECT_EQ(o.cpu.x, 0x0AAF);
        if (out) *out = o;
        return list;
    }
};

// The pass goes once forward and once backward over neighbouring pairs, exchanging two when the
// later key is larger. That brings the largest key to the front and the smallest to the end, but
// it is not a full sort: the entries between may need further passes.
TEST_F(ExchangePassTest, Examples) {
    std::array<uint16_t, 26> identity{};
    for (int i = 0; i < 26; ++i) identity[i] = static_cast<uint16_t>(2 * i);
    {
        SCOPED_TRACE("rising keys");
        std::array<uint16_t, 26> keys{};
        for (int i = 0; i < 26; ++i) keys[i] = static_cast<uint16_t>(i + 1);
        Outcome o;
        std::array<uint16_t, 26> want = identity;
        // Forward, entry 0 with key 1 loses every comparison and sinks to the end. Backward, entry
        // 50 with key 26 rises from position 24 to the front, which shifts the others back to
        // their old places.
        want[0] = 50;
        want[25] = 0;
        EXPECT_EQ(run_pass(keys, &o), want);
        EXPECT_EQ(word(o, DrawOrderKeyScratch), 2);
    }
    {
        SCOPED_TRACE("A, B, C, D with keys 1, 2, 3, 0");
        // Entries from D on share key 0 and never move. Forward, A passes B and C, giving B, C, A;
        // backward, C passes B, giving C, B, A.
        std::array<uint16_t, 26> keys{};
        keys[0] = 1;
        keys[1] = 2;
        keys[2] = 3;
        Outcome o;
        std::array<uint16_t, 26> want = identity;
        want[0] = 4;
        want[1] = 2;
        want[2] = 0;
        EXPECT_EQ(run_pass(keys, &o), want);
        EXPECT_EQ(word(o, DrawOrderKeyScratch), 2);
        EXPECT_EQ(o.cpu.y, 2); // B, examined last (at position 0 after the forward pass)
        EXPECT_EQ(o.cpu.a, 4); // the entry the last exchange moved down, loaded to move it
    }
    {
        SCOPED_TRACE("non-increasing and equal keys stay");
        std::array<uint16_t, 26> keys{};
        // Keys fall by 2 after every third entry, so the list holds both equal and falling
        // neighbours. An exchange on equal keys would reorder each group of three.
        for (int i = 0; i < 26; ++i) keys[i] = static_cast<uint16_t>(100 - 2 * (i / 3));
        EXPECT_EQ(run_pass(keys), identity);
    }
    {
        SCOPED_TRACE("unsigned: $8000 moves in front of $7FFF");
        std::array<uint16_t, 26> keys{};
        // A signed comparison would take $8000 as negative and leave the two in place.
        keys[0] = 0x7FFF;
        keys[1] = 0x8000;
        std::array<uint16_t, 26> want = identity;
        want[0] = 2;
        want[1] = 0;
        EXPECT_EQ(run_pass(keys), want);
    }
}

// ---- CODE_B88288

TEST_F(FrameHooksTest, GameStateResetAndTheLivesOptions) {
    callee(lbl::CODE_B899DA, StubReturn::kRtl);
    // Bit 2 alone decides the lives: 4 and 13 (8 + 4 + 1) give 50, while 0 and 9 (8 + 1) give 5.
    for (uint16_t options : {uint16_t{0}, uint16_t{4}, uint16_t{13}, uint16_t{9}}) {
        SCOPED_TRACE(options);
        const uint16_t lives = (options & 4) ? 50 : 5;
        wram_word(PadHelpOptions, options);
        // Every word starts non-zero, so a cleared word differs from an untouched one. The last
        // three, $057D, $057F and $0581, are seeded to show that the reset leaves them alone.
        for (uint16_t a : {0x0512, 0x0514, 0x0516, 0x0518, 0x057B, 0x0529, 0x052B, 0x052D, 0x0571, 0x0579, 0x0683,
                           0x057D, 0x057F, 0x0581})
            wram_word(a, 0x1234);
        wram_word(0x46, 0x1234);
        wram_word(0x48, 0x1234);
        wram_word(EntranceNumber, 3);
        wram_word(ReturnEntranceNumber, 4);
        Entry e = far_entry();
        e.y = 0x5678;
        e.db = 0x80;
        Outcome o = run(lbl::CODE_B88288, e);
        EXPECT_EQ(seen_names(), Names{"CODE_B899DA"});
        for (uint16_t a :
             {0x0512, 0x0514, 0x0516, 0x0518, 0x057B, 0x0529, 0x052B, 0x052D, 0x0571, 0x0579, 0x0683, 0x46, 0x48})
            EXPECT_EQ(word(o, a), 0) << std::hex << a;
        for (uint16_t a : {0x057D, 0x057F, 0x0581}) EXPECT_EQ(word(o, a), 0x1234) << std::hex << a;
        EXPECT_EQ(word(o, ActiveHeroSelector), 1);
        EXPECT_EQ(word(o, LivesCounter), lives);
        EXPECT_EQ(word(o, LivesShown), lives);
        EXPECT_EQ(word(o, PadHelpOptions), options);
        EXPECT_EQ(word(o, EntranceNumber), 235);
        EXPECT_EQ(word(o, ReturnEntranceNumber), 236);
        // A still holds the last entrance number stored, 236, and X the lives count.
        EXPECT_EQ(o.cpu.a, 0x00EC);
        EXPECT_EQ(o.cpu.x, lives);
        EXPECT_EQ(o.cpu.y, 0x5678);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
}

// ---- CODE_B8B529

TEST_F(FrameHooksTest, TimerAndTokenDisplayCalls) {
    callee(lbl::CODE_BBA772, StubReturn::kRtl);
    const uint16_t timer = 0x10, companion = 0x12, token = 0x20;
    // Slot 0 is seeded too, because a companion word of 0 is drawn as that slot and not skipped.
    for (uint16_t s : {timer, companion, token, uint16_t{0}}) {
        // Each value carries its slot and its source table, so a wrong index or a swapped register
        // shows up in the recorded call.
        wram_word(SpriteXPos + s, static_cast<uint16_t>(0x1000 + s));
        wram_word(0x145D + s, static_cast<uint16_t>(0x2000 + s));
    }
    wram_word(0x14C5 + timer, companion);
    // The token's first icon takes its A from $0B8D and its X from the sprite position; the second
    // and third take both X and A from the word pairs at $0E89/$0EBD and $0F25/$0F59.
    wram_word(0x0B8D + token, 0x3001);
    wram_word(0x0E89 + token, 0x3002);
    wram_word(0x0EBD + token, 0x3003);
    wram_word(0x0F25 + token, 0x3004);
    wram_word(0x0F59 + token, 0x3005);
    using Call = std::array<uint16_t, 3>; // Y, X, A
    const Call t{timer, 0x1010, 0x2010}, c1{companion, 0x1012, 0x2012}, i1{token, 0x1020, 0x3001},
        i2{token, 0x3002, 0x3003}, i3{token, 0x3004, 0x3005};
    // A display slot of 0 means not shown. Token icons are drawn from the highest down to the
    // first, and a count above 3 acts as 3, $FFFF included, so the count is not read as negative.
    const struct {
        const char* what;
        uint16_t timer_slot, token_slot, count, companion_slot;
        std::vector<Call> calls;
    } cases[] = {
        {"nothing shown", 0, 0, 3, companion, {}},
        {"the timer and its companion", timer, 0, 3, companion, {t, c1}},
        {"the companion word 0 is drawn as slot 0", timer, 0, 3, 0, {t, {0, 0x1000, 0x2000}}},
        {"count 0", 0, token, 0, companion, {}},
        {"count 1", 0, token, 1, companion, {i1}},
        {"count 2", 0, token, 2, companion, {i2, i1}},
        {"count 3", 0, token, 3, companion, {i3, i2, i1}},
        {"count 4", 0, token, 4, companion, {i3, i2, i1}},
        {"count $FFFF", 0, token, 0xFFFF, companion, {i3, i2, i1}},
        {"both, count 3", timer, token, 3, companion, {t, c1, i3, i2, i1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(TimerDisplaySlot, c.timer_slot);
        wram_word(BuddyTokenDisplaySlot, c.token_slot);
        wram_word(0x14F9 + token, c.count);
        // Set anew for each case, since one of them changes it to 0.
        wram_word(0x14C5 + timer, c.companion_slot);
        Outcome o = run(lbl::CODE_B8B529, far_entry());
        std::vector<Call> calls;
        for (const Seen& s : seen_) calls.push_back({s.y, s.x, s.a});
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(o.cpu.db, 0x80);
    }
}

// ---- CODE_B882D9 and CODE_B882F2

TEST_F(FrameHooksTest, SlotTypeRestore) {
    // Saved types are distinct and the live ones zero, so each slot shows whether it was copied
    // and from where.
    for (uint16_t s = 0; s < 0x40; s += 2) {
        wram_word(SavedSpriteType + s, static_cast<uint16_t>(0x100 + s));
        wram_word(SpriteType + s, 0);
    }
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        // The two values are complements: $0200 has just the flag that holds the restore back,
        // $FDFF every other bit. This shows that no other flag has a say.
        wram_word(GameStateFlags, held ? 0x0200 : 0xFDFF);
        Entry e = far_entry();
        Outcome o = run(lbl::CODE_B882D9, e);
        // Only offsets 6 to $32 are restored; the first three slots and those from $34 on keep
        // their 0. After a copy X stands at the end offset $34 and A holds the last type copied,
        // $100 + $32 = $0132.
        for (uint16_t s = 0; s < 0x40; s += 2)
            EXPECT_EQ(word(o, SpriteType + s), !held && s >= 6 && s < 0x34 ? 0x100 + s : 0) << s;
        EXPECT_EQ(o.cpu.x, held ? 0x0F0F : 0x0034);
        EXPECT_EQ(o.cpu.a, held ? 0x0200 : 0x0132);
    }
}

// Start positions are four-byte entries, x then y, indexed by entrance number: 236 * 4 = $3B0, the
// offset left in X. Both words go to the position and the home position of the spawned slot.
TEST_F(FrameHooksTest, HeroStartPosition) {
    rom_word(0xBCC2A0, 0x0123);
    rom_word(0xBCC2A2, 0x0456);
    wram_word(EntranceNumber, 236);
    wram_word(SpawnedSpriteSlot, 4);
    // A marker in the next slot, which would be overwritten if the store used a wrong index.
    wram_word(SpriteXPos + 6, 0x7777);
    Outcome o = run(lbl::CODE_B882F2, far_entry());
    EXPECT_EQ(word(o, SpriteXPos + 4), 0x0123);
    EXPECT_EQ(word(o, SpriteHomeX + 4), 0x0123);
    EXPECT_EQ(word(o, SpriteYPos + 4), 0x0456);
    EXPECT_EQ(word(o, SpriteHomeY + 4), 0x0456);
    EXPECT_EQ(word(o, SpriteXPos + 6), 0x7777);
    EXPECT_EQ(o.cpu.a, 0x0456);
    EXPECT_EQ(o.cpu.x, 236 * 4);
    EXPECT_EQ(o.cpu.y, 4);
}

// The seeded state opens the longer paths: a pending life for CODE_B8B503, and a timer and three
// tokens for CODE_B8B529. With the slots at 0 the calls on those paths, and any yields around
// them, would go untested.
TEST_F(FrameHooksTest, YieldPolicies) {
    callee(lbl::CODE_B6A84B, StubReturn::kRtl);
    callee(lbl::CODE_B8B7CF, StubReturn::kRtl);
    callee(lbl::CODE_B8B89F, StubReturn::kRtl);
    callee(lbl::CODE_B899DA, StubReturn::kRtl);
    callee(lbl::CODE_BBA772, StubReturn::kRtl);
    wram_word(LivesDisplaySlot, 0xFFFF);
    wram_word(TimerDisplaySlot, 0x10);
    wram_word(BuddyTokenDisplaySlot, 0x20);
    wram_word(0x14F9 + 0x20, 3);
    for (const KitLabel* r : {&lbl::CODE_B88344, &lbl::CODE_B8B503, &lbl::CODE_B88288, &lbl::CODE_B8B529, &lbl::CODE_B882D9,
                              &lbl::CODE_B882F2}) {
        SCOPED_TRACE(r->name);
        expect_every_yield_resumes(*r, far_entry());
    }
}

} // namespace
