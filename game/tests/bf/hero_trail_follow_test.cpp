// The trail-following hero state and its distance and animation
// subroutines: the partner rows (states $26, $25, $29, $2F, $40 and one with
// bit 15 set, at distances around each limit, wrapped distances included),
// the follow step's order and its words, the animation copied from the
// trail point, animation 7 from the point's flag word, and the forced
// yields. The path step, turn step, placement, refill and hold check are
// recording stubs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs the state at CODE_BF8984 from seeded WRAM and checks the words it leaves and the ordered
// list of stub calls against each row. The first fixture replaces the subroutines around the state
// with stubs that write nothing, so a changed word comes from the listed code itself. The second
// fixture runs the dispatcher, the turn step and the hold check for real, gives the path step a
// body, and passes the memory of one run to the next to play whole frames. Both lean on the seeds
// of SetUp, and a row overwrites just the words it varies.
constexpr uint16_t kFollower = 0x0004, kPartner = 0x0002;
constexpr uint16_t kFollowFlags = 0x1917, kRate = 0x1139, kScratch = 0x4C;

// The path step has to come first, because it loads the trail point's animation and flag word,
// which the state looks at after the turn step. The hold check closes the list.
const std::vector<std::string> kFollowStep = {"CODE_BFC42D", "CODE_BF8CB0", "Anim_Advance", "CODE_BFA8B5",
                                              "CODE_BF8AA8"};

class HeroTrailFollowTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8984, lbl::CODE_BF8A5D, lbl::CODE_BF8A6B, lbl::CODE_BF8A79});
        // The return kind must match the call: RTS pulls two bytes and RTL three, so a mismatch
        // would leave the stack off the 0x01FF that the rows check.
        for (const KitLabel* l : {&lbl::CODE_BFC42D, &lbl::CODE_BF8CB0, &lbl::CODE_BFA8B5, &lbl::CODE_BFA9B3})
            stub(*l, StubReturn::kRts);
        // CODE_BF8AA8 lies in the state's own bank yet returns with RTL: it is entered by a jump
        // at the end of the state and returns to the long caller in its place.
        for (const KitLabel* l : {&lbl::Player_SetAnimation, &lbl::Anim_Advance, &lbl::CODE_BCB872,
                                  &lbl::CODE_BF8AA8})
            stub(*l, StubReturn::kRtl);
        // Sprite words are indexed by the slot, 4 here, and per-hero words such as HeroFollowEvent
        // by the hero index, 2 here.
        wram_word(wram::CurrentSpriteSlot, kFollower);
        wram_word(wram::HeroIndex, 2);
        wram_word(wram::SpriteState + kFollower, 0x0003);
        wram_word(wram::SpriteControl + kFollower, 0x0101);
        wram_word(wram::SpriteXPos + kFollower, 0x0400);
        wram_word(wram::SpriteYPos + kFollower, 0x0200);
        wram_word(wram::SpriteXPos + kPartner, 0x0400);
        wram_word(wram::SpriteYPos + kPartner, 0x0200);
        // Seeded away from $0100, the rate a follow step sets, so that a handover, which leaves
        // $0180 alone, can be told from a step.
        wram_word(kRate + kFollower, 0x0180);
        // A follow step clears the low two bits and keeps the others: $00C3 becomes $00C0, or
        // $00E0 when it also raises bit 5.
        wram_word(kFollowFlags, 0x00C3);
        // Animation 3 is one that starts nothing, so the partner rows see no animation call among
        // the steps.
        wram_word(wram::FollowTrailAnim, 0x0003);
    }
    // The state is jumped to from a dispatcher that was itself long-called, so its return goes
    // past the dispatcher; the slot arrives in Y.
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kFollower;
        return e;
    }
};

TEST_F(HeroTrailFollowTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8984", "CODE_BF8A5D", "CODE_BF8A6B", "CODE_BF8A79"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroTrailFollowTest, PartnerRows) {
    // kState hands over to a new state without a step, kDouble takes one more path step ahead of
    // the usual calls, kForced takes a single step and raises bit 5 of the follow flags, and
    // kPlain takes a single step and raises nothing.
    enum Way { kState, kDouble, kForced, kPlain };
    const struct {
        const char* name;
        uint16_t partner_state, partner_x, partner_y;
        Way way;
        uint16_t state;
    } rows[] = {
        {"$26 at $17", 0x26, 0x0417, 0x0200, kState, 0x33},
        {"$26 at $18", 0x26, 0x03E8, 0x0200, kDouble, 0x03},
        {"$25 at $0B", 0x25, 0x03F5, 0x0200, kState, 0x34},
        {"$25 at $0C", 0x25, 0x040C, 0x0200, kDouble, 0x03},
        {"$29 at $1F, $0F", 0x29, 0x041F, 0x01F1, kState, 0x35},
        {"$29 at $20 across", 0x29, 0x0420, 0x0200, kForced, 0x03},
        {"$29 at $10 up", 0x29, 0x0400, 0x0210, kForced, 0x03},
        {"$2F", 0x2F, 0x0400, 0x0200, kForced, 0x03},
        {"$40", 0x40, 0x0400, 0x0200, kForced, 0x03},
        {"$8026 matches none", 0x8026, 0x0400, 0x0200, kPlain, 0x03},
        {"$26, wrapped distance $7000", 0x26, 0x9400, 0x0200, kDouble, 0x03},
        {"$26, distance $8000", 0x26, 0x8400, 0x0200, kDouble, 0x03},
        {"$27", 0x27, 0x0400, 0x0200, kPlain, 0x03},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteState + kPartner, r.partner_state);
        wram_word(wram::SpriteXPos + kPartner, r.partner_x);
        wram_word(wram::SpriteYPos + kPartner, r.partner_y);
        // Each run starts from the seeded memory, not from the previous outcome: the second row
        // expects state 3 again although the first ended in $33.
        Outcome o = run_differential(lbl::CODE_BF8984, from_dispatcher());
        EXPECT_EQ(word(o, wram::SpriteState + kFollower), r.state);
        // Bit 15 is raised on the handover ways too, so a row that takes no step still expects it.
        EXPECT_EQ(word(o, wram::SpriteControl + kFollower), 0x8101);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        std::vector<std::string> calls;
        if (r.way == kState) {
            if (r.state == 0x35) calls = {"CODE_BCB872"};
            EXPECT_EQ(word(o, kFollowFlags), 0x00C3); // no follow step
            EXPECT_EQ(word(o, kRate + kFollower), 0x0180);
        } else {
            // The additional path step goes in front, so the turn step and the animation work with
            // the second of the two points.
            if (r.way == kDouble) calls = {"CODE_BFC42D"};
            calls.insert(calls.end(), kFollowStep.begin(), kFollowStep.end());
            EXPECT_EQ(word(o, kFollowFlags), r.way == kForced ? 0x00E0 : 0x00C0);
            EXPECT_EQ(word(o, kRate + kFollower), 0x0100);
        }
        EXPECT_EQ(call_names(o), calls);
        // The handover to $35 also puts the follower on the partner, at $041F and $01F1 in its
        // row. The stub for CODE_BCB872 writes nothing, so the state copies both words itself.
        const bool placed = r.state == 0x35;
        EXPECT_EQ(word(o, wram::SpriteXPos + kFollower), placed ? r.partner_x : 0x0400);
        EXPECT_EQ(word(o, wram::SpriteYPos + kFollower), placed ? r.partner_y : 0x0200);
    }
    // The partner's y is still $0200 from the last row, so $1F across takes the handover and $20
    // across the forced step; the yields are tried on both ways.
    wram_word(wram::SpriteState + kPartner, 0x29);
    wram_word(wram::SpriteXPos + kPartner, 0x041F);
    expect_every_yield_resumes(lbl::CODE_BF8984, from_dispatcher());
    wram_word(wram::SpriteXPos + kPartner, 0x0420);
    expect_every_yield_resumes(lbl::CODE_BF8984, from_dispatcher());
}

TEST_F(HeroTrailFollowTest, AnimationOfTheTrailPoint) {
    // A started value of 0 means that no call is made. Point $08 is replaced by $17, while $17,
    // $56, $57 and $5A start under their own number. $16 lies right beside $17 and starts nothing,
    // so a range test would fail here.
    const struct {
        uint16_t point, started;
    } rows[] = {{0x17, 0x17}, {0x08, 0x17}, {0x57, 0x57}, {0x56, 0x56}, {0x5A, 0x5A}, {0x03, 0}, {0x16, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.point);
        wram_word(wram::FollowTrailAnim, r.point);
        Outcome o = run_differential(lbl::CODE_BF8A79, Entry{});
        // The scratch word keeps the point's number before any replacement: it holds $08 while the
        // call gets $17.
        EXPECT_EQ(word(o, kScratch), r.point);
        // An assertion, not an expectation, because calls[0] is read below and must exist.
        ASSERT_EQ(o.calls.size(), r.started ? 1u : 0u);
        if (r.started) {
            EXPECT_EQ(o.calls[0].a, r.started);
        }
        expect_every_yield_resumes(lbl::CODE_BF8A79, Entry{});
    }
}

TEST_F(HeroTrailFollowTest, PointFlagStartsAnimation7AfterThePointsAnimation) {
    // State 1 matches no handover, so the follower takes the plain step whatever the distance.
    wram_word(wram::SpriteState + kPartner, 0x0001);
    wram_word(wram::FollowTrailAnim, 0x0057);
    // Bit 0 asks for animation 7 and is cleared when taken, $8005 to $8004; the other set bits
    // show that the rest of the word survives. The path step's stub loads nothing, so this seed is
    // what the state reads.
    wram_word(wram::HeroFollowEvent + 2, 0x8005);
    wram_word(wram::HeroFollowEvent, 0x0001); // the partner's word is not the follower's
    Outcome o = run_differential(lbl::CODE_BF8984, from_dispatcher());
    // Both starts fall between the turn step and Anim_Advance, with animation 7 the later one, so
    // the tick comes after the final choice.
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFC42D", "CODE_BF8CB0", "CODE_BFA9B3",
                                                       "Player_SetAnimation", "Anim_Advance", "CODE_BFA8B5",
                                                       "CODE_BF8AA8"}));
    EXPECT_EQ(o.calls[2].a, 0x57);
    EXPECT_EQ(o.calls[3].a, 7);
    EXPECT_EQ(word(o, wram::HeroFollowEvent + 2), 0x8004);
    EXPECT_EQ(word(o, wram::HeroFollowEvent), 0x0001);
    EXPECT_EQ(o.calls[4].x, kFollower); // the animation tick runs on the follower's slot
    expect_every_yield_resumes(lbl::CODE_BF8984, from_dispatcher());
}

TEST_F(HeroTrailFollowTest, DistancesAreMagnitudesOfTheWrappedDifference) {
    // The y words get the pair swapped, so each row tries both signs: 0 - $9000 gives $7000
    // directly, and $9000 - 0 gives $9000, which negates to $7000.
    const struct {
        uint16_t follower, partner, distance;
    } rows[] = {{0x0400, 0x0417, 0x17}, {0x0417, 0x0400, 0x17}, {0x0000, 0x9000, 0x7000}, {0x0000, 0x8000, 0x8000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.follower << " " << r.partner);
        Entry e;
        e.x = kFollower;
        e.y = kPartner;
        wram_word(wram::SpriteXPos + kFollower, r.follower);
        wram_word(wram::SpriteXPos + kPartner, r.partner);
        wram_word(wram::SpriteYPos + kFollower, r.partner);
        wram_word(wram::SpriteYPos + kPartner, r.follower);
        Outcome x = run_differential(lbl::CODE_BF8A5D, e);
        Outcome y = run_differential(lbl::CODE_BF8A6B, e);
        EXPECT_EQ(x.cpu.a, r.distance);
        EXPECT_EQ(y.cpu.a, r.distance);
        // Both slots survive the call, so a caller can ask for the other axis without loading them
        // again.
        EXPECT_EQ(x.cpu.x, kFollower);
        EXPECT_EQ(x.cpu.y, kPartner);
    }
}

// A follower walking the trail over frames through the hero state
// dispatcher. The partner's state (a stand-in at the first table entry)
// walks right two pixels a frame and records each position into the
// trail, as the recorder does, until it reaches x $0308 and enters state
// $26, where it stops; the path step (a stand-in) puts the follower on
// the point at the read offset and advances it. Far from the partner in
// state $26 the follower takes two steps a frame, and at less than $18
// pixels it switches to state $33.
class HeroTrailFollowScenarioTest : public routine_test::RoutineTest {
protected:
    static constexpr uint32_t kStateTable = 0xBF84C5;
    // Parallel arrays $40 bytes apart, 32 words each, so one even offset selects the same point in
    // all of them. Masking with $3E makes them rings: $3E + 2 = $40 wraps to 0.
    static constexpr uint16_t kTrailX = 0x1815, kTrailY = 0x1855, kTrailFlags = 0x1895, kTrailAnim = 0x18D5;

    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr02_PipSimia_Main, lbl::QVR1_NorSpr01_BurlySimia_Main, lbl::CODE_BF84A8,
                      lbl::CODE_BF8984, lbl::CODE_BF8A5D, lbl::CODE_BF8A6B, lbl::CODE_BF8A79, lbl::CODE_BF8CB0,
                      lbl::CODE_BF8AA8});
        // Entries are addresses within bank $BF at twice the state number. States 1 and $26 both
        // lead to the partner's stub, which tells them apart by the state word; state 2 is the
        // real follow state.
        rom_word(kStateTable + 2 * 1, 0x874A);
        rom_word(kStateTable + 2 * 2, 0x8984);
        rom_word(kStateTable + 2 * 0x26, 0x874A);
        stub(lbl::CODE_BF874A, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t slot = rd(cpu, wram::CurrentSpriteSlot);
            // A standing partner records nothing, so the write offset stops with it.
            if (rd(cpu, wram::SpriteState + slot) == 0x26) return;
            const uint16_t x = static_cast<uint16_t>(rd(cpu, wram::SpriteXPos + slot) + 2);
            wr(cpu, wram::SpriteXPos + slot, x);
            const uint16_t at = rd(cpu, wram::FollowPathWriteIndex);
            wr(cpu, kTrailX + at, x);
            wr(cpu, kTrailY + at, rd(cpu, wram::SpriteYPos + slot));
            wr(cpu, kTrailFlags + at, 0);
            wr(cpu, kTrailAnim + at, 0x0003);
            wr(cpu, wram::FollowPathWriteIndex, static_cast<uint16_t>((at + 2) & 0x3E));
            // From $0300 at two pixels a frame, $0308 comes in the fourth frame.
            if (x == 0x0308) wr(cpu, wram::SpriteState + slot, 0x26);
        });
        stub(lbl::CODE_BFC42D, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t slot = rd(cpu, wram::CurrentSpriteSlot), hero = rd(cpu, wram::HeroIndex);
            // The read offset is not compared with the write offset, so the seeds must keep enough
            // recorded points ahead of the follower.
            const uint16_t at = rd(cpu, wram::FollowPathReadIndex);
            wr(cpu, wram::SpriteXPos + slot, rd(cpu, kTrailX + at));
            wr(cpu, wram::SpriteYPos + slot, rd(cpu, kTrailY + at));
            wr(cpu, wram::HeroFollowEvent + hero, rd(cpu, kTrailFlags + at));
            wr(cpu, wram::FollowTrailAnim, rd(cpu, kTrailAnim + at));
            wr(cpu, wram::FollowPathReadIndex, static_cast<uint16_t>((at + 2) & 0x3E));
        });
        stub(lbl::CODE_BFA9B3, StubReturn::kRts);
        stub(lbl::CODE_BFA8B5, StubReturn::kRts);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        wram_word(wram::SpriteState + kPartner, 1);
        wram_word(wram::SpriteState + kFollower, 2);
        wram_word(wram::SpriteXPos + kPartner, 0x0300);
        wram_word(wram::SpriteXPos + kFollower, 0x02E0);
        for (uint16_t slot : {kPartner, kFollower}) {
            wram_word(wram::SpriteYPos + slot, 0x0100);
            wram_word(wram::SpriteSurfaceDistance + slot, 0x0004); // in the air: never held
        }
        // The points run from $02E2 to $0300, from one step ahead of the follower to the partner's
        // own start. The write offset $20 below is the first free place after them.
        for (uint16_t i = 0; i < 16; ++i) {
            wram_word(kTrailX + 2 * i, static_cast<uint16_t>(0x02E2 + 2 * i));
            wram_word(kTrailY + 2 * i, 0x0100);
            wram_word(kTrailAnim + 2 * i, 0x0003);
        }
        wram_word(wram::FollowPathReadIndex, 0);
        wram_word(wram::FollowPathWriteIndex, 0x0020);
    }
    static uint16_t rd(RecompCpu* cpu, uint32_t a) { return static_cast<uint16_t>(kit_rd16(cpu, 0x7E0000u + a)); }
    static void wr(RecompCpu* cpu, uint32_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
    // Plays the sprite pass moving on to another slot. The slot is written into the previous
    // outcome itself, hence the non-const reference; the low byte is enough, as both slots fit in
    // it and the high byte is already 0.
    static Entry next_hero(Outcome& previous, uint16_t slot) {
        previous.wram[wram::CurrentSpriteSlot] = static_cast<uint8_t>(slot);
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
};

TEST_F(HeroTrailFollowScenarioTest, FollowerClosesInAndSwitchesWhenThePartnerEntersState26) {
    // Follower x after each frame: one step a frame, two while the partner
    // is in state $26 farther than $18 pixels, none once it switches.
    const uint16_t follower_x[] = {0x02E2, 0x02E4, 0x02E6, 0x02EA, 0x02EE, 0x02F2, 0x02F2};
    std::vector<Outcome> runs;
    // Seven frames store fourteen outcomes, so no push moves the stored ones and references into
    // the vector stay valid.
    runs.reserve(16);
    wram_word(wram::CurrentSpriteSlot, kPartner);
    // The partner runs before the follower in each frame, so the follower already meets state $26
    // in the frame that enters it.
    runs.push_back(run_differential(lbl::QVR1_NorSpr01_BurlySimia_Main, from_sprite_pass()));
    for (size_t frame = 0; frame < std::size(follower_x); ++frame) {
        SCOPED_TRACE(frame + 1);
        if (frame > 0) runs.push_back(run_differential(lbl::QVR1_NorSpr01_BurlySimia_Main, next_hero(runs.back(), kPartner)));
        runs.push_back(run_differential(lbl::QVR1_NorSpr02_PipSimia_Main, next_hero(runs.back(), kFollower)));
        const Outcome& o = runs.back();
        // With the partner at $0308 from the fourth frame on, the distances before the follower
        // moves are $22, $1E and $1A, each worth two steps. The seventh frame finds $16, below
        // $18, and x stays at $02F2.
        EXPECT_EQ(word(o, wram::SpriteXPos + kFollower), follower_x[frame]);
        EXPECT_EQ(word(o, wram::SpriteState + kFollower), frame == 6 ? 0x33 : 0x02);
        EXPECT_EQ(word(o, wram::SpriteState + kPartner), frame >= 3 ? 0x26 : 0x01);
        EXPECT_EQ(word(o, wram::SpriteControl + kFollower) & 0x8000, 0x8000);
    }
    const Outcome& end = runs.back();
    // Three frames of one step and three of two make 3 + 6 = 9 points, at two bytes each.
    EXPECT_EQ(word(end, wram::FollowPathReadIndex), 0x0012); // nine points taken
    EXPECT_EQ(word(end, wram::FollowPathWriteIndex), 0x0028); // four recorded
    EXPECT_TRUE(end.calls.empty());                          // the switching frame runs no step
    // The walks of the sixth frame (two path steps) and the seventh (the switch).
    expect_every_yield_resumes(lbl::QVR1_NorSpr02_PipSimia_Main, next_hero(runs[runs.size() - 4], kFollower));
    // Outcomes are stored partner first, then follower, so size - 4 is the partner's run of the
    // sixth frame and size - 2 that of the seventh.
    expect_every_yield_resumes(lbl::QVR1_NorSpr02_PipSimia_Main, next_hero(runs[runs.size() - 2], kFollower));
}

} // namespace
