// The light switch: the frame and palette choice (its four rows, the whole
// entrance word, only the switch bit counting), the light-switch barrel's
// touch sequence, the light-gimmick controller's switched and blinking
// modes with its toggle lists and duplicate test, and the barrel and the
// controller together over frames in both slot orders. The hitbox, overlap,
// palette, sound, off-screen and slot-release services answer as stubs.
#include "small_objects_i_fixture.h"
#include "listing_check.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_i;
using namespace wram;

constexpr uint16_t kSwitchTimer = 0x1E21;
constexpr uint16_t kHold = 0x13E9;      // barrel: hold-off timer; controller: toggle countdown
constexpr uint16_t kDuration = 0x1375;  // barrel: duration; controller: toggle-list pointer
constexpr uint16_t kParam1 = 0x145D;
constexpr uint16_t kParam2 = 0x1491;
constexpr uint16_t kPhase = 0x14C5;
constexpr uint16_t kPose = 0x0AE5;
constexpr uint16_t kSwitch = 0x0100, kLight = 0x0200;
constexpr uint16_t kController = 0x10; // the controller's slot in the scenarios

class LightSwitchTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listings({lbl::CODE_B6C03F, lbl::CODE_B6BFC2, lbl::CODE_B6BFD2, lbl::CODE_B6C008, lbl::CODE_B6C02A,
                      lbl::CODE_B6BE28, lbl::CODE_B6BE4D, lbl::CODE_B6BE5C, lbl::CODE_B6BE7C, lbl::CODE_B6BEBE,
                      lbl::CODE_B6BEEF, lbl::CODE_B6BEFB, lbl::CODE_B6BF16, lbl::CODE_B6BF3E, lbl::CODE_B6BF66,
                      lbl::CODE_B6BF86});
        table(0xB6BFCC, {0xBFD2, 0xC008, 0xC02A});
        table(0xB6BE41, {0xBE5C, 0xBE7C, 0xBEBE, 0xBEFB, 0xBF16, 0xBF3E});
        rom(0xB6BFB2, {0x02, 0x03, 0x00, 0x04, 0x00, 0x00}); // lists $BFB2: 2, 3, end; $BFB5: 4, end
        stub(lbl::CODE_BDF23A, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x0006; });
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = touching_ ? 1 : 0; });
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        stub(lbl::CODE_BDF488, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = get(cpu, wram::CurrentSpriteSlot);
            put(cpu, SpriteType + s, 0);
            put(cpu, 0x15FD + s, 0);
        });
    }
    static uint16_t sound_of(const Outcome& o) {
        for (const auto& c : o.calls)
            if (c.target == lbl::Sound_QueueSFX_Alt2_Far.addr) return c.a;
        return 0;
    }
    bool touching_ = false;
};

TEST_F(LightSwitchTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_B6C03F", "CODE_B6BFC2", "CODE_B6BE28", "CODE_B6BF86"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(LightSwitchTest, FrameAndPaletteRows) {
    struct Case {
        uint16_t entrance, flags, frame, palette;
    };
    const Case cases[] = {{0x0031, 0x0100, 0x185C, 0x8D0A}, {0x0031, 0x0000, 0x1858, 0x8CEC},
                          {0x003C, 0x0100, 0x185C, 0x8D0A}, {0x0082, 0x0000, 0x1858, 0x8CEC},
                          {0x0083, 0x0100, 0x185C, 0x8D0A}, {0x00CD, 0xFEFF, 0x1858, 0x8CEC},
                          {0x0032, 0x0100, 0x1860, 0x8CCE}, {0x0032, 0x0000, 0x1864, 0x8CB0},
                          {0x0131, 0x0100, 0x1860, 0x8CCE}, {0x0032, 0xFEFF, 0x1864, 0x8CB0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entrance << " " << c.flags);
        wram_word(EntranceNumber, c.entrance);
        wram_word(GameStateFlags, c.flags);
        Entry e;
        e.x = 0x1234;
        Outcome o = run_differential(lbl::CODE_B6C03F, e);
        EXPECT_EQ(slot(o, SpriteFrame), c.frame);
        ASSERT_EQ(call_names(o), Names{"CODE_BDF23A"});
        EXPECT_EQ(o.calls[0].a, c.palette);
        EXPECT_EQ(o.calls[0].x, kSlot);
        EXPECT_EQ(o.cpu.x, 0x0006); // the palette entry's index, not the slot
        expect_every_yield_resumes(lbl::CODE_B6C03F, e);
    }
}

// A touch in frame T: state 2 with the switch bit clear, then the switch-on
// frame, 33 frames of hold-off, and state 0 once the hero has let go.
TEST_F(LightSwitchTest, BarrelTouchSequence) {
    wram_word(EntranceNumber, 0x0032);
    wram_word(GameStateFlags, kSwitch | kLight);
    slot_word(kDuration, 0x0123);
    touching_ = true;
    Outcome o = run_differential(lbl::CODE_B6BFC2, main_entry(0x63));
    EXPECT_EQ(slot(o, SpriteState), 2);
    EXPECT_EQ(slot(o, kHold), 0x0020);
    EXPECT_EQ(word(o, GameStateFlags), kLight);
    EXPECT_EQ(word(o, kSwitchTimer), 0x0123);
    EXPECT_EQ(slot(o, SpriteFrame), 0x1864);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF23A", "CODE_BDF4DF"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].a, 0x0041);
    expect_every_yield_resumes(lbl::CODE_B6BFC2, main_entry(0x63));

    Entry e = next_frame(o, 0x63);
    o = run_differential(lbl::CODE_B6BFC2, e);
    expect_every_yield_resumes(lbl::CODE_B6BFC2, e);
    EXPECT_EQ(slot(o, SpriteState), 1);
    EXPECT_EQ(word(o, GameStateFlags), kSwitch | kLight);
    EXPECT_EQ(slot(o, SpriteFrame), 0x1860);
    EXPECT_EQ(call_names(o), Names{"CODE_BDF23A"});
    for (int f = 0; f < 33; ++f) { // hold-off: no hit test while counting, touching or not
        e = next_frame(o, 0x63);
        if (f == 0) expect_every_yield_resumes(lbl::CODE_B6BFC2, e);
        o = run_differential(lbl::CODE_B6BFC2, e);
        EXPECT_EQ(call_names(o), Names{"CODE_BDF23A"}) << f;
    }
    EXPECT_EQ(slot(o, kHold), 0xFFFF);
    for (int f = 0; f < 3; ++f) { // a hero who stays keeps it in state 1
        e = next_frame(o, 0x63);
        if (f == 0) expect_every_yield_resumes(lbl::CODE_B6BFC2, e);
        o = run_differential(lbl::CODE_B6BFC2, e);
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(slot(o, kHold), 0xFFFF);
    }
    touching_ = false;
    e = next_frame(o, 0x63);
    o = run_differential(lbl::CODE_B6BFC2, e);
    expect_every_yield_resumes(lbl::CODE_B6BFC2, e);
    EXPECT_EQ(slot(o, SpriteState), 0);
    o = run_differential(lbl::CODE_B6BFC2, next_frame(o, 0x63)); // armed: no touch changes nothing
    EXPECT_EQ(slot(o, SpriteState), 0);
    EXPECT_EQ(word(o, GameStateFlags), kSwitch | kLight);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF23A", "CODE_BDF4DF"}));
}

TEST_F(LightSwitchTest, BarrelUnknownStateRunsInTheInterpreter) {
    slot_word(SpriteState, 3);
    unknown_target(0xB6BFCC + 6);
    Outcome o = run_differential(lbl::CODE_B6BFC2, main_entry(0x63));
    EXPECT_TRUE(ran_unknown_target(o));
}

// Switched mode: parameter 0 (timer never counted), 1 (ends in the set-up
// frame) and 3 (the switch bit clears in the third frame, state 2 there).
TEST_F(LightSwitchTest, SwitchedModeParameters) {
    for (const uint16_t p : {0, 1, 3}) {
        SCOPED_TRACE(p);
        slot_word(SpriteType, 0x0064);
        slot_word(SpriteState, 0);
        slot_word(kParam1, p);
        slot_word(kDuration, 0xBFB4); // a created pointer on the lists' end byte
        slot_word(kHold, 0);
        slot_word(SpriteXPos, 0x1111);
        wram_word(EntranceNumber, 0x0031);
        Entry e = main_entry(0x64);
        Outcome o = run_differential(lbl::CODE_B6BE28, e);
        expect_every_yield_resumes(lbl::CODE_B6BE28, e);
        EXPECT_EQ(slot(o, kParam1), 0);
        EXPECT_EQ(slot(o, SpriteXPos), 0);
        EXPECT_EQ(slot(o, SpriteFrame), 0);
        EXPECT_EQ(slot(o, kPose), 0);
        int frame = 1;
        for (; frame < 6 && slot(o, SpriteState) == 1; ++frame) {
            EXPECT_EQ(word(o, GameStateFlags), kSwitch | kLight);
            EXPECT_EQ(sound_of(o), 0);
            o = run_differential(lbl::CODE_B6BE28, next_frame(o, 0x64));
        }
        if (p == 0) {
            EXPECT_EQ(slot(o, SpriteState), 1);
            EXPECT_EQ(word(o, kSwitchTimer), 0);
            continue;
        }
        EXPECT_EQ(frame, p);
        EXPECT_EQ(slot(o, SpriteState), 2);
        EXPECT_EQ(word(o, GameStateFlags), 0);
        EXPECT_EQ(sound_of(o), 0x58);
        EXPECT_EQ(slot(o, kDuration), 0xBFB6); // list $BFB5 taken: its first byte read
        EXPECT_EQ(slot(o, kHold), 4);
        const Names names = call_names(o);
        ASSERT_FALSE(names.empty()) << "the routine made no call";
        EXPECT_EQ(names.back(), "CODE_BDF23A");
        o = run_differential(lbl::CODE_B6BE28, next_frame(o, 0x64)); // state 2 waits
        EXPECT_EQ(slot(o, SpriteState), 2);
        EXPECT_EQ(slot(o, kHold), 3);
    }
}

TEST_F(LightSwitchTest, SwitchOnFromStateTwo) {
    slot_word(SpriteState, 2);
    slot_word(kParam1, 0x0055);
    slot_word(kHold, 2);
    slot_word(kDuration, 0xBFB6);
    wram_word(kSwitchTimer, 0x0007);
    wram_word(GameStateFlags, kSwitch);
    Entry e = main_entry(0x64);
    Outcome o = run_differential(lbl::CODE_B6BE28, e);
    expect_every_yield_resumes(lbl::CODE_B6BE28, e);
    EXPECT_EQ(slot(o, SpriteState), 1);
    EXPECT_EQ(sound_of(o), 0x2D);
    EXPECT_EQ(word(o, GameStateFlags), kSwitch | kLight); // then the new list's first read
    EXPECT_EQ(slot(o, kDuration), 0xBFB3);
    EXPECT_EQ(slot(o, kHold), 2);
    EXPECT_EQ(slot(o, kParam1), 0);
    EXPECT_EQ(word(o, kSwitchTimer), 0x0007); // only state 1 counts it
}

// Blinking mode with phases 1 (lit) and 8 (dark): the set-up frame, then
// each phase ends in the (p + 1)-th run after its load; the dark phase
// starts the list $BFB2 (2, 3, end), which inverts the lighting bit 2 runs
// after the run that starts it and again 3 + 1 runs after that.
TEST_F(LightSwitchTest, BlinkingPhasesAndToggleList) {
    slot_word(SpriteType, 0x0064);
    slot_word(SpriteState, 3);
    slot_word(kParam1, 1);
    slot_word(kParam2, 8);
    slot_word(kDuration, 0xBFB4);
    Entry e = main_entry(0x64);
    Outcome o = run_differential(lbl::CODE_B6BE28, e);
    expect_every_yield_resumes(lbl::CODE_B6BE28, e);
    EXPECT_EQ(slot(o, SpriteState), 4);
    EXPECT_EQ(slot(o, kPhase), 1);
    EXPECT_EQ(word(o, GameStateFlags), kLight);
    EXPECT_EQ(call_names(o), Names{}); // no tail in the set-up frame
    std::vector<uint16_t> states, lights;
    for (int f = 0; f < 11; ++f) {
        e = next_frame(o, 0x64);
        if (f < 3) expect_every_yield_resumes(lbl::CODE_B6BE28, e);
        o = run_differential(lbl::CODE_B6BE28, e);
        states.push_back(slot(o, SpriteState));
        lights.push_back(word(o, GameStateFlags));
        EXPECT_EQ(slot(o, SpriteFrame), 0);
        EXPECT_FALSE(called(call_names(o), "CODE_BDF23A")) << f; // no frame and palette choice
    }
    EXPECT_EQ(states, (std::vector<uint16_t>{4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4}));
    EXPECT_EQ(lights, (std::vector<uint16_t>{kLight, 0, 0, kLight, kLight, kLight, kLight, 0, 0, 0, kLight}));
    EXPECT_EQ(slot(o, kPhase), 1);
}

TEST_F(LightSwitchTest, ToggleListStep) {
    struct Case {
        const char* what;
        uint16_t hold, pointer, flags;
        uint16_t hold_after, pointer_after, flags_after;
    };
    const Case cases[] = {
        {"counting", 3, 0xBFB2, kLight, 2, 0xBFB2, kLight},
        {"count ends: inverts", 1, 0xBFB2, kLight, 0, 0xBFB2, 0},
        {"takes a byte", 0, 0xBFB2, kLight, 2, 0xBFB3, kLight},
        {"end byte holds", 0, 0xBFB4, 0, 0, 0xBFB4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(kHold, c.hold);
        slot_word(kDuration, c.pointer);
        wram_word(GameStateFlags, c.flags);
        Entry e;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B6BF86, e);
        EXPECT_EQ(slot(o, kHold), c.hold_after);
        EXPECT_EQ(slot(o, kDuration), c.pointer_after);
        EXPECT_EQ(word(o, GameStateFlags), c.flags_after);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, c.hold == 0 ? 0xB6 : 0x80);
        expect_every_yield_resumes(lbl::CODE_B6BF86, e);
    }
}

TEST_F(LightSwitchTest, DuplicateTestSearchesSlotsSixToThirtyTwo) {
    struct Case {
        uint16_t other;
        bool duplicate;
    };
    for (const Case& c : {Case{0x0006, true}, Case{0x0032, true}, Case{0x0004, false}, Case{0x0034, false},
                          Case{kSlot, false}}) {
        SCOPED_TRACE(c.other);
        for (uint16_t s = 2; s < 0x40; s += 2) wram_word(SpriteType + s, 0);
        wram_word(SpriteType + kSlot, 0x0064);
        wram_word(SpriteType + c.other, 0x0064);
        for (uint16_t state : {0, 3}) {
            slot_word(SpriteState, state);
            Entry e = main_entry(0x64);
            Outcome o = run_differential(lbl::CODE_B6BE28, e);
            EXPECT_EQ(called(call_names(o), "CODE_BDF488"), c.duplicate);
            EXPECT_EQ(slot(o, SpriteType), c.duplicate ? 0 : 0x0064);
            EXPECT_EQ(word(o, GameStateFlags), c.duplicate ? 0 : (state == 0 ? kSwitch | kLight : kLight));
            if (c.other == 0x0032) expect_every_yield_resumes(lbl::CODE_B6BE28, e);
        }
    }
}

// The barrel (slot $0C) and a switched-mode controller (slot $10) over
// frames, the barrel run first or last in each frame.
TEST_F(LightSwitchTest, BarrelAndControllerScenario) {
    for (const bool barrel_first : {true, false}) {
        SCOPED_TRACE(barrel_first);
        wram_word(EntranceNumber, 0x0032);
        wram_word(GameStateFlags, 0);
        slot_word(SpriteType, 0x0063);
        slot_word(SpriteState, 0);
        slot_word(kDuration, 0x0010);
        wram_word(SpriteType + kController, 0x0064);
        wram_word(SpriteState + kController, 0);
        wram_word(kParam1 + kController, 0x0040);
        wram_word(kDuration + kController, 0xBFB4);
        touching_ = false;
        // The controller's set-up frame.
        wram_word(CurrentSpriteSlot, kController);
        Outcome o = run_differential(lbl::CODE_B6BE28, main_entry(0x64));
        EXPECT_EQ(word(o, GameStateFlags), kSwitch | kLight);
        auto run = [&](bool barrel) {
            set_word(o, CurrentSpriteSlot, barrel ? kSlot : kController);
            o = run_differential(barrel ? lbl::CODE_B6BFC2 : lbl::CODE_B6BE28, next_frame(o, barrel ? 0x63 : 0x64));
            set_word(o, CurrentSpriteSlot, kSlot);
        };
        std::vector<uint16_t> sounds;
        std::vector<uint16_t> lists;
        auto frame = [&] {
            for (int i = 0; i < 2; ++i) {
                const bool barrel = (i == 0) == barrel_first;
                run(barrel);
                if (!barrel && sound_of(o) != 0) {
                    sounds.push_back(sound_of(o));
                    lists.push_back(static_cast<uint16_t>(word(o, kDuration + kController) - 1));
                    EXPECT_EQ(word(o, GameStateFlags) & kLight, sound_of(o) == 0x58 ? 0 : kLight);
                }
            }
        };
        touching_ = true;
        frame(); // the touch
        touching_ = false;
        frame();
        frame();
        EXPECT_EQ(sounds, (std::vector<uint16_t>{0x58, 0x2D}));
        EXPECT_EQ(lists, (std::vector<uint16_t>{0xBFB5, 0xBFB2}));
        EXPECT_EQ(word(o, SpriteState + kController), 1);
        EXPECT_EQ(word(o, GameStateFlags) & kSwitch, kSwitch);
        // From the barrel's duration $10, less the decrement of the run that
        // saw the bit clear, one per frame since the controller went back to state 1.
        const uint16_t t = word(o, kSwitchTimer);
        EXPECT_EQ(t, barrel_first ? 0x10 - 2 : 0x10 - 1);
        frame();
        EXPECT_EQ(word(o, kSwitchTimer), t - 1);
    }
}

} // namespace
