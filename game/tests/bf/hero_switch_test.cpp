// The hero switch: the Select dispatch through its action table (known
// targets, other words and indices past the table to the interpreter), the
// switch's conditions and effects (table of cases), its yield policy, and a
// scenario over frames of Select held, released and pressed again and of
// A presses.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kHeroInputSet = 0x180F; // the input set the hero state passed to Player_ProcessInput
constexpr uint16_t kFollowFlags = 0x1917;  // bit 6: the switch latch
constexpr uint16_t kSwitchLatch = 0x0040;
constexpr uint16_t kInputResult = 0x1E19;
constexpr uint16_t kHeld = 0x7E, kNew = 0x80;
constexpr uint16_t kSelect = 0x2000, kA = 0x0080;
constexpr uint32_t kOtherAction = 0xBFFD90; // an action the dispatcher does not know, in ROM no listing holds

class HeroSwitchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFBF86, lbl::CODE_BFBF8E});
        rom_word(0xBFC2CF, 0xBA39);
        rom_word(0xBFC2D1, 0xBF8E);
        rom_word(0xBFC2D3, 0xFD90);
        rom_word(0xBFC2F5, 0xBA39); // the next table's first word, read by input set 19
        rom_word(0xBFC2CD, 0xFD90); // read by input set $7FFF: the address wraps in the bank
        rom(kOtherAction, {0xA9, 0x34, 0x12, 0x60}); // LDA #$1234; RTS
        stub(lbl::CODE_BFBA39, StubReturn::kRts);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BFC102, StubReturn::kRts);
        // The first hero runs with its partner beside it on the ground.
        wram_word(wram::CurrentSpriteSlot, 2);
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::GameStateFlags, 0x0001);
        wram_word(wram::ActiveHeroSelector, 1);
        wram_word(wram::SpriteState + 2, 0x0003);
        wram_word(wram::SpriteState + 4, 0x0029);
        wram_word(wram::SpriteCollisionFlags + 2, 0x0101);
        wram_word(wram::SpriteYPos + 2, 0x0080);
        wram_word(wram::SpriteYPos + 4, 0x0087);
        wram_word(kHeld, kSelect | kA);
        wram_word(kNew, kSelect);
        wram_word(kHeroInputSet, 1);
    }
    static Entry jumped_to() {
        Entry e;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(HeroSwitchTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFBF86", "CODE_BFBF8E"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroSwitchTest, SelectDispatch) {
    stub(lbl::CODE_BFBF8E, StubReturn::kRts);
    const struct {
        uint16_t input_set;
        const char* reached; // stub name, or nullptr for the interpreted action
    } rows[] = {{0, "CODE_BFBA39"}, {1, "CODE_BFBF8E"}, {2, nullptr}, {19, "CODE_BFBA39"}, {0x7FFF, nullptr}, {0x8000, "CODE_BFBA39"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.input_set);
        wram_word(kHeroInputSet, r.input_set);
        Outcome o = run_differential(lbl::CODE_BFBF86, Entry{});
        if (r.reached) {
            EXPECT_EQ(call_names(o), std::vector<std::string>{r.reached});
            EXPECT_EQ(o.calls[0].s, 0x01FD); // the input step's return address is the only one
        } else {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(o.cpu.a, 0x1234);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFBF86, Entry{});
    }
}

TEST_F(HeroSwitchTest, SwitchConditionsAndEffects) {
    enum Result { kNothing, kLatchOnly, kSwitched, kSwap, kSelectorOther };
    const struct {
        const char* name;
        uint16_t slot, state, flags, mount, held, latch, scene, collision, y_other, selector;
        Result result;
    } rows[] = {
        {"switch from the first hero", 2, 3, 1, 0, 0, 0, 0, 0x0101, 0x0087, 1, kSwitched},
        {"partner 7 below", 2, 3, 1, 0, 0, 0, 0, 0x0101, 0x0079, 1, kSwitched},
        {"switch from the second hero", 4, 3, 1, 0, 0, 0, 0, 0x0101, 0x0087, 2, kSwitched},
        {"partner 8 above", 2, 3, 1, 0, 0, 0, 0, 0x0101, 0x0088, 1, kLatchOnly},
        {"partner 8 below", 2, 3, 1, 0, 0, 0, 0, 0x0101, 0x0078, 1, kLatchOnly},
        {"state $53", 2, 0x53, 1, 0, 0, 0, 0, 0x0101, 0x0087, 1, kNothing},
        {"state $19", 2, 0x19, 1, 0, 0, 0, 0, 0x0101, 0x0087, 1, kNothing},
        {"no partner", 2, 3, 0x0FFE, 0, 0, 0, 0, 0x0101, 0x0087, 1, kNothing},
        {"riding", 2, 3, 1, 0x0010, 0, 0, 0, 0x0101, 0x0087, 1, kNothing},
        {"holding a sprite", 2, 3, 1, 0, 0x0012, 0, 0, 0x0101, 0x0087, 1, kNothing},
        {"latch already set", 2, 3, 1, 0, 0, kSwitchLatch, 0, 0x0101, 0x0087, 1, kNothing},
        {"in the air", 2, 3, 1, 0, 0, 0, 0, 0x0100, 0x0087, 1, kLatchOnly},
        {"landed this frame", 2, 3, 1, 0, 0, 0, 0, 0x0001, 0x0087, 1, kLatchOnly},
        {"bit 12 of the collision flags", 2, 3, 1, 0, 0, 0, 0, 0x1101, 0x0087, 1, kLatchOnly},
        {"scene mode 3 in the air and far", 2, 3, 1, 0, 0, 0, 3, 0x0000, 0x0200, 1, kSwap},
        {"a selector other than 1 or 2", 2, 3, 1, 0, 0, 0, 0, 0x0101, 0x0087, 0, kSelectorOther},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const uint16_t other = r.slot ^ 6;
        wram_word(wram::CurrentSpriteSlot, r.slot);
        wram_word(wram::HeroIndex, r.slot - 2);
        wram_word(wram::SpriteState + r.slot, r.state);
        wram_word(wram::SpriteState + other, 0x0029);
        wram_word(wram::GameStateFlags, r.flags);
        wram_word(wram::HeroInputWords + r.slot - 2, r.mount);
        wram_word(wram::HeroLinkedSlot + r.slot - 2, r.held);
        wram_word(kFollowFlags, static_cast<uint16_t>(0x0005 | r.latch));
        wram_word(wram::SceneMode, r.scene);
        wram_word(wram::SpriteCollisionFlags + r.slot, r.collision);
        wram_word(wram::SpriteYPos + r.slot, 0x0080);
        wram_word(wram::SpriteYPos + other, r.y_other);
        wram_word(wram::ActiveHeroSelector, r.selector);
        Outcome o = run_translated(lbl::CODE_BFBF8E, jumped_to());
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, kFollowFlags), r.result == kNothing ? 0x0005 | r.latch : 0x0045);
        const bool consumed = r.result == kSwitched || r.result == kSelectorOther;
        EXPECT_EQ(word(o, kHeld), consumed ? 0 : kSelect | kA);
        EXPECT_EQ(word(o, kNew), consumed ? 0 : kSelect);
        EXPECT_EQ(word(o, wram::SpritePassFlags), consumed ? 3 : 0);
        EXPECT_EQ(word(o, kInputResult), consumed ? 1 : 0);
        const bool switched = r.result == kSwitched;
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), switched ? 3 - r.selector : r.selector);
        EXPECT_EQ(word(o, wram::SpriteState + r.slot), switched ? 0x11 : r.state);
        EXPECT_EQ(word(o, wram::SpriteState + other), switched ? 0x11 : 0x29);
        std::vector<std::string> calls;
        if (switched) calls = {"Player_SetAnimation", "Player_SetAnimation"};
        if (r.result == kSwap) calls = {"CODE_BFC102"};
        EXPECT_EQ(call_names(o), calls);
        if (r.result == kSwap) {
            EXPECT_EQ(o.calls[0].a, 3);
            EXPECT_EQ(o.calls[0].x, r.slot);
            EXPECT_EQ(o.calls[0].y, r.slot - 2);
            EXPECT_EQ(o.calls[0].s, 0x01FD); // the tail jump keeps the caller's frame
        }
        if (switched) {
            // The newly active hero plays $4F, the other $50.
            const uint16_t first = word(o, wram::ActiveHeroSelector) == 1 ? 0x4F : 0x50;
            EXPECT_EQ(o.calls[0].a, first);
            EXPECT_EQ(o.calls[1].a, first ^ 0x4F ^ 0x50);
        }
    }
}

TEST_F(HeroSwitchTest, HeightDifferenceFollowsTheDecimalFlag) {
    // y $10 against $08: 8 apart in binary (no switch), 2 in decimal (switch).
    wram_word(wram::SpriteYPos + 2, 0x0010);
    wram_word(wram::SpriteYPos + 4, 0x0008);
    for (bool decimal : {false, true}) {
        SCOPED_TRACE(decimal);
        Entry e = jumped_to();
        if (decimal) e.flags = 0x08;
        Outcome o = run_translated(lbl::CODE_BFBF8E, e);
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), decimal ? 2 : 1);
        EXPECT_EQ(word(o, kFollowFlags), kSwitchLatch);
    }
}

// The switch against the interpreter on its listed bytes, and resumed from
// every block, on each of its roads (the animation chain, whose entry bytes
// are not known, answers as a stub).
TEST_F(HeroSwitchTest, MatchesTheInterpreterAndResumesFromEveryBlock) {
    stub(lbl::CODE_BFC03A, StubReturn::kRts);
    const struct {
        const char* name;
        uint16_t state, selector, scene, collision, y_other;
        const char* call; // the one call, or nullptr
    } rows[] = {
        {"switch to the second hero", 3, 1, 0, 0x0101, 0x0087, "CODE_BFC03A"},
        {"switch to the first hero", 3, 2, 0, 0x0101, 0x0087, "CODE_BFC03A"},
        {"too far apart", 3, 1, 0, 0x0101, 0x0090, nullptr},
        {"in the air", 3, 1, 0, 0x0100, 0x0087, nullptr},
        {"scene mode 3", 3, 1, 3, 0x0101, 0x0087, "CODE_BFC102"},
        {"a selector other than 1 or 2", 3, 0, 0, 0x0101, 0x0087, nullptr},
        {"state $53", 0x53, 1, 0, 0x0101, 0x0087, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteState + 2, r.state);
        wram_word(wram::ActiveHeroSelector, r.selector);
        wram_word(wram::SceneMode, r.scene);
        wram_word(wram::SpriteCollisionFlags + 2, r.collision);
        wram_word(wram::SpriteYPos + 4, r.y_other);
        Outcome o = run_differential(lbl::CODE_BFBF8E, jumped_to());
        EXPECT_EQ(call_names(o), r.call ? std::vector<std::string>{r.call} : std::vector<std::string>{});
        if (r.call && std::string(r.call) == "CODE_BFC03A") {
            // Called from $BF:C023 when the selector became 2, from $C036 when it became 1.
            EXPECT_EQ(word(o, o.calls[0].s + 1), r.selector == 1 ? 0xC025 : 0xC038);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFBF8E, jumped_to());
    }
}

TEST_F(HeroSwitchTest, ScenarioOverFrames) {
    // Each frame plays the input step's part: the pad words, the Select
    // dispatch while Select is held, the A action's jump on a new A press
    // without Select, and the latch cleared on a frame without Select.
    struct Frame {
        uint16_t held, pressed;
        uint16_t selector_after;
        size_t animations;
    };
    const Frame frames[] = {
        {kSelect, kSelect, 2, 2}, // the first press switches
        {kSelect, 0, 2, 0},       // held: no second attempt
        {kSelect, 0, 2, 0},
        {0, 0, 2, 0},             // released
        {kSelect, kSelect, 1, 2}, // the next press switches back
        {0, 0, 1, 0},
        {kA, kA, 2, 2},           // A pressed anew without Select: an attempt each press
        {kA, 0, 2, 0},
        {kA, kA, 1, 2},
    };
    Outcome prev = run_translated(lbl::CODE_BFBEE8, Entry{}); // a neutral first run for the chain
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        const Frame& f = frames[i];
        Outcome before = prev;
        auto put = [&](uint32_t a, uint16_t v) {
            before.wram[a] = static_cast<uint8_t>(v);
            before.wram[a + 1] = static_cast<uint8_t>(v >> 8);
        };
        put(kHeld, f.held);
        put(kNew, f.pressed);
        put(kInputResult, 0);
        // The switched heroes stand again by the next frame.
        put(wram::SpriteState + 2, 0x0003);
        put(wram::SpriteState + 4, 0x0029);
        Entry e = routine_test::continuing(before);
        Outcome o;
        if (f.held & kSelect) {
            o = run_translated(lbl::CODE_BFBF86, e);
        } else if (f.pressed & kA) {
            e.tail_jump = true;
            o = run_translated(lbl::CODE_BFBF8E, e);
        } else {
            o = run_translated(lbl::CODE_BFBEE8, e);
        }
        if (!(f.held & kSelect)) {
            const uint16_t latch = static_cast<uint16_t>(word(o, kFollowFlags) & ~kSwitchLatch);
            o.wram[kFollowFlags] = static_cast<uint8_t>(latch);
            o.wram[kFollowFlags + 1] = static_cast<uint8_t>(latch >> 8);
        }
        EXPECT_EQ(word(o, wram::ActiveHeroSelector), f.selector_after);
        EXPECT_EQ(o.calls.size(), f.animations);
        prev = o;
    }
}

} // namespace
