// The hero's jumps: the jump action with its 11-frame buffer and held-jump
// gravity, the directional jump-off and the jump out of a carrying sprite.
// The animation starts, the bit-4 helper, the hit reaction, the sound
// request, the mid-air lift, the speed target and the follow-path rebuild
// are stubs; each jump is entered as its caller enters it.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The pad words use the SNES layout: bit 15 is B, bit 14 Y, 0x0800 up, 0x0400 down, 0x0200 left
// and 0x0100 right. The tests set the held word and the newly pressed word separately, so B can be
// down without a new press.
constexpr uint16_t kHeld = 0x7E;
constexpr uint16_t kPressed = 0x80;
constexpr uint16_t kPending = 0xBA;        // the hero's pending word of this frame (bit 0: on a tyre)
constexpr uint16_t kBPressStamp = 0x16A5;  // HeroRecord: FrameCounter at the last new B press
constexpr uint16_t kJumpMark = 0x16CD;     // HeroRecord: bit 0 set at a jump start
// Both slot words are added to a sprite slot offset. The link is read from the carrier's slot,
// while the word below is written in the rider's.
constexpr uint16_t kLink = 0x1375;         // slot word: the rider a carrier holds
constexpr uint16_t kRiddenFrom = 0x13E9;   // slot word: the sprite the hero left

// Little-endian read from the running CPU's WRAM, for use inside stubs; finished runs are read
// through word() instead.
uint16_t rd16(RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }

// Fixture for one hero at a time. hero() writes that hero's starting WRAM and remembers its two
// offsets, which at() and rec() then use to read results. A run works on its own memory: rows that
// follow a jump still find the values set here, so a test changes just the words its rows vary.
class HeroJumpActionsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // These routines run from their listed bytes; what they call is stubbed below, so the call
        // lists show each jump's own decisions.
        rom_listings({lbl::CODE_BFB8F7, lbl::CODE_BFBA6F, lbl::CODE_BFBB05, lbl::CODE_BFBB0F, lbl::CODE_BFB8E5});
        // The stub's return kind must match the call: RTL pops three bytes and RTS two, so the
        // wrong kind would leave the stack pointer off by one.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        stub(lbl::CODE_BFA13B, StubReturn::kRts);
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        stub(lbl::CODE_BFBA3A, StubReturn::kRts);
        stub(lbl::CODE_BFB3C4, StubReturn::kRts);
        // Clears bit 4 of the hero's flag word, as CODE_BFBEC5 does.
        stub(lbl::CODE_BFBEC5, StubReturn::kRts, [](RecompCpu* cpu) {
            // The hero is found through HeroIndex, as offset 0 or 2, so a wrong index during the
            // call would clear the bit in the other record. The flags 0x0303 expected after a jump
            // count on this.
            const uint16_t a = static_cast<uint16_t>(wram::HeroFlags + rd16(cpu, wram::HeroIndex));
            cpu->wram[a] &= 0xEF;
        });
        hero(2);
        wram_word(wram::FrameCounter, 0x1234);
        wram_word(wram::SlopeClassLimit, 6);
        wram_word(wram::HeroInputSet, 0);
        // Nonzero on purpose: the ordinary jump resets the count to 0, while a refused jump and
        // the jump-off leave 5.
        wram_word(wram::HitChainCount, 5);
        wram_word(kPressed, 0x8000);
        wram_word(kHeld, 0x8000);
        // The dispatcher jumps to an action instead of calling it, so no return address of its own
        // is on the stack. A and X arrive as twice the action index, 0 for index 0.
        action.tail_jump = true;
        action.a = action.x = 0;
    }
    // Takes slot 2 or 4. Sprite tables are indexed by the slot and hero records by slot - 2, so
    // slot 4 uses record offset 2. Call it before writing any word addressed through s or y, or
    // the write lands in the previous hero's data.
    void hero(uint16_t slot) {
        s = slot;
        y = static_cast<uint16_t>(slot - 2);
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, y);
        wram_word(static_cast<uint16_t>(wram::HeroFlags + y), 0x0390); // bits 4 and 7 set, 8 and 9 too
        wram_word(static_cast<uint16_t>(wram::HeroAction + y), 3);
        // State 3 has to pass the ground tests before it may jump, unlike states 0x12, 0x13 and
        // 0x19.
        wram_word(static_cast<uint16_t>(wram::SpriteState + slot), 0x0003);
        wram_word(static_cast<uint16_t>(wram::SpriteYSpeed + slot), 0x0040);
    }
    // Reads a sprite table word of the current hero's slot; rec() does the same for a hero record
    // word.
    uint16_t at(const Outcome& o, uint16_t base) const { return word(o, static_cast<uint16_t>(base + s)); }
    uint16_t rec(const Outcome& o, uint16_t base) const { return word(o, static_cast<uint16_t>(base + y)); }
    // The bookkeeping every jump start makes.
    void expect_jump_start(const Outcome& o, uint16_t gravity) const {
        // Holds for a hero that started with 0x0390: bits 4 and 7 are cleared, bits 0 and 1 set,
        // and bits 8 and 9 survive, giving 0x0303.
        EXPECT_EQ(rec(o, wram::HeroFlags), 0x0303);
        EXPECT_EQ(rec(o, kJumpMark) & 1, 1);
        EXPECT_EQ(rec(o, wram::HeroGravity), gravity);
        EXPECT_EQ(rec(o, wram::HeroAction), 0);
        EXPECT_EQ(at(o, wram::hitbox::CollisionClass), 0x00C1);
    }
    uint16_t s = 2, y = 0;
    Entry action;
};

// ---- The jump action (CODE_BFB8F7) ----

TEST_F(HeroJumpActionsTest, JumpBufferCountsAPressUpToElevenFramesOld) {
    struct Case {
        uint16_t frame, stamp;
        bool jumps;
    };
    // The age is frame - stamp in 16 bits, so it survives the counter's wrap: 0x0005 - 0xFFFA is
    // 11 and jumps, 0x0005 - 0xFFF9 is 12 and does not. A stamp one frame ahead gives 0xFFFF,
    // which counts as far too old.
    const Case cases[] = {
        {0x1234, 0x1234 - 11, true}, {0x1234, 0x1234 - 12, false}, {0x1234, 0x1234, true},
        {0x0005, 0xFFFA, true},      {0x0005, 0xFFF9, false},      {0x1234, 0x1235, false},
    };
    // Without a new press the stamp from the row stays in place; a press would replace it with the
    // current frame and make every row age 0.
    wram_word(kPressed, 0x0000);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " stamp " << c.stamp);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(kBPressStamp, c.stamp);
        Outcome o = run_differential(lbl::CODE_BFB8F7, action);
        EXPECT_EQ(word(o, kBPressStamp), c.stamp);
        if (c.jumps) {
            expect_jump_start(o, 0xFFB8);
            EXPECT_EQ(call_names(o), (Names{"CODE_BFBEC5", "Player_SetAnimation"}));
        } else {
            EXPECT_EQ(word(o, wram::HeroFlags), 0x0391); // only the B-held bit
            EXPECT_TRUE(o.calls.empty());
        }
    }
}

TEST_F(HeroJumpActionsTest, ANewPressIsStampedAndIndexOneKeepsOnlyTheStamp) {
    // Index 1 stops right after the stamp: even bit 0, which a refused jump at index 0 still sets
    // for held B, stays clear, so the flags remain 0x0390 and not 0x0391.
    wram_word(wram::HeroInputSet, 1);
    Outcome o = run_differential(lbl::CODE_BFB8F7, action);
    EXPECT_EQ(word(o, kBPressStamp), 0x1234);
    EXPECT_EQ(word(o, wram::HeroFlags), 0x0390);
    EXPECT_TRUE(o.calls.empty());
    expect_every_yield_resumes(lbl::CODE_BFB8F7, action);
}

TEST_F(HeroJumpActionsTest, JumpFromTheGroundOrFromThreeStatesWithoutTheGroundTests) {
    struct Case {
        uint16_t state, distance, cls;
        bool jumps;
    };
    // State 3 needs distance 0 and a surface class below SlopeClassLimit, here 6: class 5 jumps, 6
    // does not, and 0x86 is refused too. Distance 1 fails even with class 0. The last three states
    // jump with a distance and a class that would each fail.
    const Case cases[] = {
        {0x0003, 0, 5, true},  {0x0003, 1, 0, false}, {0x0003, 0, 6, false}, {0x0003, 0, 0x86, false},
        {0x0012, 9, 7, true},  {0x0013, 9, 7, true},  {0x0019, 0xFFFF, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " distance " << c.distance << " class " << c.cls);
        wram_word(wram::SpriteState + 2, c.state);
        wram_word(wram::SpriteSurfaceDistance + 2, c.distance);
        wram_word(wram::SpriteSurface + 2, c.cls);
        Outcome o = run_differential(lbl::CODE_BFB8F7, action);
        EXPECT_EQ(at(o, wram::SpriteState), c.jumps ? 1 : c.state);
        EXPECT_EQ(word(o, wram::HitChainCount), c.jumps ? 0 : 5);
        if (c.jumps) {
            expect_jump_start(o, 0xFFB8);
            ASSERT_EQ(o.calls.size(), 2u);
            // The second call is Player_SetAnimation, after the bit-4 helper; A carries the
            // animation number.
            EXPECT_EQ(o.calls[1].a, 5);
        }
    }
}

TEST_F(HeroJumpActionsTest, KindsOfJumpAndTheirGravity) {
    struct Case {
        uint16_t slot, pending, mount, carried;
        Names calls;
        uint16_t gravity, state, call_a;
    };
    // Gravity is a signed word: 0xFFB8 is -72, 0xFFA6 is -90 and 0xFFB0 is -80. The -90 belongs to
    // slot 4's plain jump; with a mount or a carried sprite slot 4 gets -72 as well. In the last
    // row the tyre bit wins although a mount is set too.
    const Case cases[] = {
        {2, 0, 0, 0, {"CODE_BFBEC5", "Player_SetAnimation"}, 0xFFB8, 0x0001, 0x0005},
        {4, 0, 0, 0, {"CODE_BFBEC5", "Player_SetAnimation"}, 0xFFA6, 0x0001, 0x0005},
        {4, 0, 0x0A, 0, {"CODE_BFBEC5", "CODE_BE8092"}, 0xFFB8, 0x0015, 0x002E},
        {4, 0, 0, 0x10, {"CODE_BFBEC5", "Player_SetAnimation"}, 0xFFB8, 0x001A, 0x004D},
        {2, 0x0003, 0x0A, 0, {"CODE_BFBEC5", "CODE_BFA13B", "CODE_BFFB2B"}, 0xFFB0, 0x0003, 0x0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " pending " << c.pending << " mount " << c.mount
                                        << " carried " << c.carried);
        hero(c.slot);
        wram_word(kPending, c.pending);
        wram_word(static_cast<uint16_t>(wram::HeroInputWords + y), c.mount);
        wram_word(static_cast<uint16_t>(wram::HeroLinkedSlot + y), c.carried);
        wram_word(wram::GameStateFlags, 0x0001);
        Outcome o = run_differential(lbl::CODE_BFB8F7, action);
        expect_jump_start(o, c.gravity);
        EXPECT_EQ(call_names(o), c.calls);
        // call_a is A at the last call of the row, whichever routine that is.
        EXPECT_EQ(o.calls.back().a, c.call_a);
        EXPECT_EQ(at(o, wram::SpriteState), c.state);
        const bool tyre = c.pending & 1;
        // The plain, mounted and carrying jumps leave the Y speed alone at this point; the tyre
        // jump sets it at once and keeps state 3.
        EXPECT_EQ(at(o, wram::SpriteYSpeed), tyre ? 0x0A00 : 0x0040);
        // The tyre jump adds bits 3 and 12 to the flags: 0x0001 | 0x1008 = 0x1009.
        EXPECT_EQ(word(o, wram::GameStateFlags), tyre ? 0x1009 : 0x0001);
        expect_every_yield_resumes(lbl::CODE_BFB8F7, action);
    }
}

TEST_F(HeroJumpActionsTest, IndexTwelveHandsAFreshMidAirPressToTheRiddenSprite) {
    struct Case {
        uint16_t pressed, flags, type, speed;
        bool hands_over;
    };
    // The speed limit is a signed test: 0x01FF passes, 0x0200 fails, and 0x8000 passes as a
    // negative speed. Each remaining refusal breaks one other condition: no new press, collision
    // flags bit 0 set, or a type other than 0x0A.
    const Case cases[] = {
        {0x8000, 0, 0x0A, 0x01FF, true}, {0x8000, 0, 0x0A, 0x0000, true},  {0x8000, 0, 0x0A, 0x8000, true},
        {0x8000, 0, 0x0A, 0x0200, false}, {0x0000, 0, 0x0A, 0x0000, false}, {0x8000, 1, 0x0A, 0x0000, false},
        {0x8000, 0, 0x0B, 0x0000, false},
    };
    wram_word(wram::HeroInputSet, 12);
    // The ridden sprite sits in slot 0x10, which is why the rows write their type at SpriteType +
    // 0x10.
    wram_word(wram::HeroInputWords, 0x0010);
    // The stamp is 4 frames old and would pass the 11-frame buffer, so the row without a press
    // shows that index 12 wants a new one.
    wram_word(kBPressStamp, 0x1230); // a buffered press does not count here
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " flags " << c.flags << " type " << c.type
                                        << " speed " << c.speed);
        wram_word(kPressed, c.pressed);
        wram_word(wram::SpriteCollisionFlags + 2, c.flags);
        wram_word(wram::SpriteType + 0x10, c.type);
        wram_word(wram::SpriteYSpeed + 2, c.speed);
        Outcome o = run_differential(lbl::CODE_BFB8F7, action);
        EXPECT_EQ(call_names(o), c.hands_over ? Names{"CODE_BFBA3A"} : Names{});
        if (c.hands_over) {
            // The helper receives the hero's slot in X and the record offset in Y.
            EXPECT_EQ(o.calls[0].x, 2);
            EXPECT_EQ(o.calls[0].y, 0);
        }
        EXPECT_EQ(at(o, wram::SpriteState), 0x0003); // never the ordinary jump
    }
    wram_word(kPressed, 0x8000);
    wram_word(wram::SpriteYSpeed + 2, 0x0100);
    expect_every_yield_resumes(lbl::CODE_BFB8F7, action);
}

TEST_F(HeroJumpActionsTest, ARecordedBPressStartsTheJumpOnceTheHeroMayJump) {
    // Frame 0: the hero is in a state whose B action only records the press
    // (CODE_BFB8E5). On the next frames it is in a jumping state but still in
    // the air; B stays held without a new press. The jump starts on the
    // first frame on the ground within 11 frames of the press, not later.
    for (int land : {11, 12}) {
        SCOPED_TRACE(land);
        Outcome o = run_differential(lbl::CODE_BFB8E5, action);
        EXPECT_EQ(word(o, kBPressStamp), 0x1234);
        std::vector<Outcome> frames{o};
        // Frame 0 plus one outcome per later frame makes land + 1 entries, so push_back does not
        // reallocate and references into the vector stay valid.
        frames.reserve(land + 1);
        for (int f = 1; f <= land; ++f) {
            Outcome& prev = frames.back();
            const uint16_t frame = static_cast<uint16_t>(0x1234 + f);
            // The next frame starts from the previous outcome's memory, so its inputs are patched
            // there byte by byte, low byte first; wram_word would change the fixture's memory
            // instead.
            prev.wram[wram::FrameCounter] = static_cast<uint8_t>(frame);
            prev.wram[wram::FrameCounter + 1] = static_cast<uint8_t>(frame >> 8);
            // B is bit 15 of the word, so clearing the high byte removes the press while the held
            // word keeps B down.
            prev.wram[kPressed + 1] = 0;
            prev.wram[wram::SpriteSurfaceDistance + 2] = f == land ? 0 : 4;
            Entry next = routine_test::continuing(prev);
            next.tail_jump = true;
            frames.push_back(run_differential(lbl::CODE_BFB8F7, next));
            const Outcome& now = frames.back();
            // Landing 11 frames on means frame 0x123F against stamp 0x1234, age 11, and the jump
            // starts. At 12 the press has expired and the hero stays in state 3.
            const bool jumps = f == land && land <= 11;
            EXPECT_EQ(at(now, wram::SpriteState), jumps ? 1 : 3) << "frame " << f;
            EXPECT_EQ(word(now, wram::HeroFlags) & 1, 1) << "frame " << f;
        }
    }
}

// ---- The directional jump-off (CODE_BFBA6F) ----

TEST_F(HeroJumpActionsTest, JumpOffFacesTheHeldSideOrSetsTheVerticalTarget) {
    struct Case {
        uint16_t held, pressed;
        // Any nonzero value means a jump; 0x0001 stands for a jump that leaves bit 14 clear, since
        // 0 is taken by "no jump".
        int jumps;   // 0 no, else the facing bit 14 after it
        bool target; // CODE_BFB3C4 runs
    };
    // With left and right both held, right wins. A side without a new press does nothing, and up
    // or down blocks both outcomes. The vertical target is set when no direction is held, with or
    // without a new press.
    const Case cases[] = {
        {0x8200, 0x8000, 0x4000, false}, {0x8100, 0x8000, 0x0001, false}, {0x8300, 0x8000, 0x0001, false},
        {0x8200, 0x0000, 0, false},      {0x8800, 0x8000, 0, false},      {0x8400, 0x0000, 0, false},
        {0x8000, 0x0000, 0, true},       {0xC000, 0x8000, 0, true},
    };
    for (uint16_t slot : {2, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " held " << c.held << " pressed " << c.pressed);
            hero(slot);
            wram_word(kHeld, c.held);
            wram_word(kPressed, c.pressed);
            // Bit 14 starts clear, so a jump to the left must turn 0x3000 into 0x7000 and one to
            // the right must leave it.
            wram_word(static_cast<uint16_t>(wram::SpriteAttributes + slot), 0x3000);
            Outcome o = run_differential(lbl::CODE_BFBA6F, action);
            EXPECT_EQ(word(o, wram::HitChainCount), 5);
            if (c.jumps) {
                EXPECT_EQ(rec(o, wram::HeroFlags), 0x0303);
                // Both slots get -72 here, unlike the plain jump, where slot 4 gets -90.
                EXPECT_EQ(rec(o, wram::HeroGravity), 0xFFB8);
                EXPECT_EQ(rec(o, wram::HeroAction), 0);
                EXPECT_EQ(at(o, wram::SpriteYSpeed), 0x0700);
                EXPECT_EQ(at(o, wram::SpriteState), 1);
                EXPECT_EQ(at(o, wram::hitbox::CollisionClass), 0x00C1);
                EXPECT_EQ(at(o, wram::SpriteAttributes), c.jumps == 0x4000 ? 0x7000 : 0x3000);
                EXPECT_EQ(call_names(o), (Names{"CODE_BFBEC5", "Player_SetAnimation"}));
                EXPECT_EQ(o.calls[1].a, 0x0052);
            } else {
                EXPECT_EQ(call_names(o), c.target ? Names{"CODE_BFB3C4"} : Names{});
                EXPECT_EQ(at(o, wram::SpriteState), 3);
            }
            expect_every_yield_resumes(lbl::CODE_BFBA6F, action);
        }
    }
}

// ---- The jump out of a carrying sprite (CODE_BFBB05, CODE_BFBB0F) ----

TEST_F(HeroJumpActionsTest, RiderLeapsOutOfTheCarrierAndThePartnerFollows) {
    constexpr uint16_t kCarrier = 0x20;
    // Moves the write index from 0x000A to 0x0020, so the expected read index of 0x0020 proves
    // that it is copied after the rebuild and not before.
    stub(lbl::CODE_BCB872, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->wram[wram::FollowPathWriteIndex] = 0x20;
        cpu->wram[wram::FollowPathWriteIndex + 1] = 0;
    });
    // The animation start sets the rate of the slot in CurrentSpriteSlot.
    stub(lbl::Player_SetAnimation, StubReturn::kRtl, [](RecompCpu* cpu) {
        // Depending on CurrentSpriteSlot makes the stub reveal which hero the routine had
        // selected. It also fixes an order: the rider's final rate of 0x0200 must be written after
        // the animation start, or this 0x0100 would replace it.
        const uint16_t a = static_cast<uint16_t>(wram::AnimRate + rd16(cpu, wram::CurrentSpriteSlot));
        cpu->wram[a] = 0x00;
        cpu->wram[a + 1] = 0x01;
    });
    Entry e;
    e.jsl = true;
    struct Case {
        uint16_t rider;
        bool partner;
    };
    for (const Case c : {Case{2, false}, Case{2, true}, Case{4, true}, Case{4, false}}) {
        SCOPED_TRACE(testing::Message() << "rider " << c.rider << " partner " << c.partner);
        // 2 ^ 6 is 4 and 4 ^ 6 is 2, which swaps the two hero slots.
        const uint16_t other = c.rider ^ 6;
        wram_word(wram::CurrentSpriteSlot, kCarrier);
        // A junk index: the routine has to derive the record from the rider in the carrier's link
        // word, not from what was left here.
        wram_word(wram::HeroIndex, 0x7777);
        wram_word(kLink + kCarrier, c.rider);
        // Bit 0 tells the routine that the second hero is present.
        wram_word(wram::GameStateFlags, c.partner ? 0x0001 : 0x0000);
        wram_word(wram::FollowPathReadIndex, 0x0006);
        wram_word(wram::FollowPathWriteIndex, 0x000A);
        wram_word(static_cast<uint16_t>(wram::HeroFlags + c.rider - 2), 0x0090);
        wram_word(static_cast<uint16_t>(wram::SpriteState + other), 0x0009);
        wram_word(static_cast<uint16_t>(wram::SpriteSurfaceDistance + other), 0x0000);
        Outcome o = run_differential(lbl::CODE_BFBB05, e);
        // Set directly rather than through hero(), which would also overwrite the WRAM prepared
        // for the rows.
        s = c.rider;
        y = static_cast<uint16_t>(c.rider - 2);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kCarrier);
        // CurrentSpriteSlot is put back to the carrier but HeroIndex is not: it keeps the record
        // of the hero handled last, so rider 2 with a partner leaves 2, and without one leaves 0.
        EXPECT_EQ(word(o, wram::HeroIndex), c.partner ? other - 2 : c.rider - 2);
        EXPECT_EQ(at(o, kRiddenFrom), kCarrier);
        EXPECT_EQ(rec(o, wram::HeroFlags), 0x0003);
        EXPECT_EQ(rec(o, wram::HeroGravity), 0xFFB8);
        EXPECT_EQ(at(o, wram::SpriteState), 0x002F);
        EXPECT_EQ(at(o, wram::SpriteYSpeed), 0x0800);
        EXPECT_EQ(at(o, wram::AnimRate), 0x0200);
        EXPECT_EQ(at(o, wram::SpriteSurfaceDistance), 1);
        // A partner is put in state 2 and off the ground at distance 1; without one, the other
        // slot keeps state 9, distance 0 and rate 0.
        EXPECT_EQ(word(o, static_cast<uint16_t>(wram::SpriteState + other)), c.partner ? 2 : 9);
        EXPECT_EQ(word(o, static_cast<uint16_t>(wram::SpriteSurfaceDistance + other)), c.partner ? 1 : 0);
        EXPECT_EQ(word(o, static_cast<uint16_t>(wram::AnimRate + other)), c.partner ? 0x0100 : 0);
        EXPECT_EQ(word(o, wram::FollowPathReadIndex), c.partner ? 0x0020 : 0x0006);
        Names calls{"CODE_BFBEC5", "Player_SetAnimation"};
        if (c.partner) {
            calls.push_back("Player_SetAnimation");
            calls.push_back("CODE_BCB872");
        }
        // An assertion, because the indexed reads below need these calls to exist.
        ASSERT_EQ(call_names(o), calls);
        EXPECT_EQ(o.calls[1].a, 0x0052);
        if (c.partner) {
            EXPECT_EQ(o.calls[2].a, 0x0007);
        }
        // X must hold the carrier's slot again on return, matching the restored CurrentSpriteSlot.
        EXPECT_EQ(o.cpu.x, kCarrier);
        expect_every_yield_resumes(lbl::CODE_BFBB05, e);
    }
}

} // namespace
