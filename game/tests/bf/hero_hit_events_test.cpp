// The hero's hit-event handlers: Player_HandleHitEvents with the event-$80
// reaction CODE_BFA13B it runs on into, and the reduced CODE_BFA38F. The
// reactions of the family are stubs in the tables of cases and run for
// real in the scenario; the animation starts and the position record of
// the hero pair are stubs throughout.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kEvent = 0x1595;
constexpr uint16_t kState = 0x1029;

class HitEventTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::Player_HandleHitEvents, lbl::CODE_BFA13B, lbl::CODE_BFA38F, lbl::CODE_BFA17E,
                      lbl::CODE_BFA3AE, lbl::CODE_BFA2A0, lbl::CODE_BFA321, lbl::CODE_BFA260, lbl::CODE_BFA441,
                      lbl::CODE_BFA49A});
        // The animation starts may change X and Y; they record the hero's
        // state word when they are called.
        for (const KitLabel* anim : {&lbl::Player_SetAnimation, &lbl::CODE_BE8092})
            stub(*anim, StubReturn::kRtl, [this](RecompCpu* cpu) {
                state_at_animation = static_cast<uint16_t>(cpu->wram[kState + 2] | cpu->wram[kState + 3] << 8);
                cpu->x = 0x0F0F;
                cpu->y = 0x0E0E;
            });
        // The position record of the hero pair: each hero's $16B9/$16BD
        // (by HeroIndex) takes the other hero's x and y.
        stub(lbl::CODE_BFC0D0, StubReturn::kRts, [](RecompCpu* cpu) {
            auto rd = [cpu](uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); };
            auto wr = [cpu](uint16_t a, uint16_t v) {
                cpu->wram[a] = static_cast<uint8_t>(v);
                cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
            };
            for (uint16_t slot : {2, 4}) {
                wr(0x16B9 + slot - 2, rd(0x0B19 + (slot ^ 6)));
                wr(0x16BD + slot - 2, rd(0x0BC1 + (slot ^ 6)));
            }
        });
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, 2);
        wram_word(wram::HeroIndex, 0);
        wram_word(kState + 2, 0x0003);
        wram_word(0x11A1 + 2, 0x00C1);
        wram_word(wram::HeroAction, 0x0004);
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    void reactions_stubbed() {
        for (const KitLabel* r : {&lbl::CODE_BFA17E, &lbl::CODE_BFA3AE, &lbl::CODE_BFA260})
            stub(*r, StubReturn::kRts);
    }
    uint16_t state_at_animation = 0;
    Entry entry;
};

TEST_F(HitEventTest, BothHandlersTakeTheirCodesAndAnswerInTheCarry) {
    reactions_stubbed();
    struct Case {
        uint16_t event;
        Names full_calls;
        bool full_taken;
        uint16_t full_event_after;
        Names reduced_calls;
        bool reduced_taken;
    };
    const Case cases[] = {
        {0x0001, {"CODE_BFA17E"}, true, 0, {"CODE_BFA3AE"}, true},
        {0x0020, {"CODE_BFA17E"}, true, 0, {"CODE_BFA3AE"}, true},
        {0x8001, {"CODE_BFA17E"}, true, 0, {"CODE_BFA3AE"}, true},
        {0x0040, {"Player_SetAnimation", "CODE_BFA260"}, true, 0, {}, false},
        {0x0080, {"Player_SetAnimation"}, true, 0, {}, false},
        {0x8000, {}, false, 0x8000, {}, false},
        {0x0021, {}, false, 0x0021, {}, false},
        {0x00C0, {}, false, 0x00C0, {}, false},
        {0x0000, {}, false, 0x0000, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event);
        wram_word(kEvent + 2, c.event);
        Outcome full = run_differential(lbl::Player_HandleHitEvents, entry);
        EXPECT_EQ(call_names(full), c.full_calls);
        EXPECT_EQ(full.cpu.flag_c, c.full_taken ? 1 : 0);
        EXPECT_EQ(word(full, kEvent + 2), c.full_event_after);
        if (!c.full_taken) {
            EXPECT_EQ(full.cpu.x, 2);
            EXPECT_EQ(full.cpu.a, c.event & 0x7FFF);
            EXPECT_EQ(full.cpu.y, 0x0E0E);
            EXPECT_EQ(word(full, kState + 2), 0x0003);
        }
        expect_every_yield_resumes(lbl::Player_HandleHitEvents, entry);

        Outcome reduced = run_differential(lbl::CODE_BFA38F, entry);
        EXPECT_EQ(call_names(reduced), c.reduced_calls);
        EXPECT_EQ(reduced.cpu.flag_c, c.reduced_taken ? 1 : 0);
        EXPECT_EQ(word(reduced, kEvent + 2), 0); // every code is cleared
        EXPECT_EQ(word(reduced, kState + 2), 0x0003);
        EXPECT_EQ(word(reduced, 0x11A1 + 2), 0x00C1);
        expect_every_yield_resumes(lbl::CODE_BFA38F, entry);
    }
}

TEST_F(HitEventTest, Event40SetsClassAndStateBeforeTheAnimationAndReleasesLast) {
    reactions_stubbed();
    wram_word(kEvent + 2, 0x0040);
    Outcome o = run_differential(lbl::Player_HandleHitEvents, entry);
    EXPECT_EQ(call_names(o), (Names{"Player_SetAnimation", "CODE_BFA260"}));
    EXPECT_EQ(o.calls[0].a, 0x004E);
    EXPECT_EQ(state_at_animation, 0x0019);
    EXPECT_EQ(word(o, 0x11A1 + 2), 0x00C0);
    EXPECT_EQ(word(o, kState + 2), 0x0019);
}

TEST_F(HitEventTest, Event80PicksTheReactionByRideAndHeldSprite) {
    struct Case {
        uint16_t ride, held;
        const char* animation;
        uint16_t anim_number, state, state_at_call;
    };
    const Case cases[] = {
        {0x000A, 0x0010, "CODE_BE8092", 0x0036, 0x0015, 0x0003}, // the ride comes first
        {0x000A, 0x0000, "CODE_BE8092", 0x0036, 0x0015, 0x0003},
        {0x0000, 0x0010, "Player_SetAnimation", 0x0053, 0x001A, 0x0003},
        {0x0000, 0x0000, "Player_SetAnimation", 0x0052, 0x0001, 0x0001}, // stored before the call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ride " << c.ride << " held " << c.held);
        wram_word(kEvent + 2, 0x0080);
        wram_word(wram::HeroInputWords, c.ride);
        wram_word(wram::HeroLinkedSlot, c.held);
        Outcome o = run_differential(lbl::Player_HandleHitEvents, entry);
        EXPECT_EQ(call_names(o), Names{c.animation});
        EXPECT_EQ(o.calls[0].a, c.anim_number);
        EXPECT_EQ(state_at_animation, c.state_at_call);
        EXPECT_EQ(word(o, kState + 2), c.state);
        EXPECT_EQ(word(o, wram::HeroAction), 0);
        EXPECT_EQ(word(o, kEvent + 2), 0);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot), c.held); // nothing released
        EXPECT_EQ(o.cpu.flag_c, 1);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::Player_HandleHitEvents, entry);
        // The direct entry, as the B-button action calls it with X = the slot.
        Entry direct = entry;
        direct.x = 2;
        Outcome d = run_differential(lbl::CODE_BFA13B, direct);
        EXPECT_EQ(word(d, kState + 2), c.state);
        EXPECT_EQ(d.cpu.flag_c, 1);
    }
}

// Frame after frame, with the reactions running for real: the first hero
// is hit with its partner present; the hit hero drops out into state $0D,
// the partner takes over in state $0E with the count $0024, and each
// hero's position is recorded for the other. On the next frames the
// partner's and the hero's handlers find no event.
TEST_F(HitEventTest, HitWithPartnerPresentHandsOverToThePartner) {
    wram_word(wram::GameStateFlags, 0x0001);
    wram_word(kEvent + 2, 0x0001);
    wram_word(kState + 4, 0x0002);
    wram_word(0x0B19 + 2, 0x0140);
    wram_word(0x0BC1 + 2, 0x0060);
    wram_word(0x0B19 + 4, 0x0120);
    wram_word(0x0BC1 + 4, 0x0058);
    wram_word(0x0E89 + 2, 0x0180);
    wram_word(0x0EF1 + 2, 0xFC00);
    Outcome hit = run_differential(lbl::Player_HandleHitEvents, entry);
    EXPECT_EQ(hit.cpu.flag_c, 1);
    EXPECT_EQ(call_names(hit), (Names{"Player_SetAnimation", "CODE_BFC0D0"}));
    EXPECT_EQ(word(hit, kState + 2), 0x000D);
    EXPECT_EQ(word(hit, kState + 4), 0x000E);
    EXPECT_EQ(word(hit, 0x1375 + 4), 0x0024);
    EXPECT_EQ(word(hit, wram::HeroSavedXSpeed), 0x0180);
    EXPECT_EQ(word(hit, wram::HeroSavedYSpeed), 0xFC00);
    EXPECT_EQ(word(hit, 0x16B9), 0x0120); // the first hero records the second's position
    EXPECT_EQ(word(hit, 0x16BD), 0x0058);
    EXPECT_EQ(word(hit, 0x16BB), 0x0140); // and the second the first's
    EXPECT_EQ(word(hit, 0x16BF), 0x0060);

    Outcome partner_frame = hit;
    partner_frame.wram[wram::CurrentSpriteSlot] = 4;
    partner_frame.wram[wram::HeroIndex] = 2;
    Entry next = routine_test::continuing(partner_frame);
    Outcome partner = run_translated(lbl::Player_HandleHitEvents, next);
    EXPECT_EQ(partner.cpu.flag_c, 0);
    EXPECT_TRUE(partner.calls.empty());
    EXPECT_EQ(word(partner, kState + 4), 0x000E);

    Outcome hero_frame = partner;
    hero_frame.wram[wram::CurrentSpriteSlot] = 2;
    hero_frame.wram[wram::HeroIndex] = 0;
    Outcome again = run_translated(lbl::Player_HandleHitEvents, routine_test::continuing(hero_frame));
    EXPECT_EQ(again.cpu.flag_c, 0);
    EXPECT_EQ(word(again, kState + 2), 0x000D);
}

} // namespace
