// The letter item and the letter sound step: a letter whose bit (or the
// completed set's bit 4) is recorded frees itself at once; a lying letter
// tests the active hero and sometimes moves an effect sprite by -8..+23 on
// each axis; a pick-up asks for the letter show, spawns its display, plays
// the display's sound, marks the placement and frees the slot.
#include "collectibles_fixture.h"
#include "listing_check.h"
#include "wram/animation.h"
#include "wram/vblank_hud.h"

#include <string>
#include <vector>

namespace {

using namespace collectibles_test;

constexpr uint16_t kSlot = 0x24;    // the letter (a main slot)
constexpr uint16_t kEffect = 0x2E;  // the effect sprite
constexpr uint16_t kDisplay = 0x5A; // the letter display (an extra slot)

class LetterItemTest : public CollectiblesTest {
protected:
    void SetUp() override {
        CollectiblesTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr16_SimiaLetter_Main, lbl::CODE_BFD717});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteType + kSlot, 0x0016);
        wram_word(wram::FrameCounter, 0x0011);
        wram_word(0x34, 0x0000); // the generator state: 0, then $FFFF (offsets -8 and +23)
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = touched_; });
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = effect_fails_;
            wr(cpu, wram::SpawnedSpriteSlot, effect_fails_ ? 0 : kEffect);
        });
        stub(lbl::CODE_BFFA51, StubReturn::kRts, [](RecompCpu* cpu) {
            cpu->a = rd(cpu, 0x34);
            wr(cpu, 0x34, 0xFFFF);
        });
        // The display's template sets its tile: $B5:872F $28 ... $B5:8771 $2E.
        stub(lbl::CODE_B58037, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = display_fails_;
            wr(cpu, wram::SpawnedSpriteSlot, display_fails_ ? 0 : kDisplay);
            if (!display_fails_)
                wr(cpu, wram::SpriteAttributes + kDisplay, static_cast<uint16_t>(0x3028 + (cpu->y - 0x872F) / 0x16 * 2));
        });
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl,
             [](RecompCpu* cpu) { wr(cpu, wram::SpriteType + rd(cpu, wram::CurrentSpriteSlot), 0); });
        stub(lbl::CODE_BFFB3A, StubReturn::kRtl);
    }
    void letter(uint16_t anim, uint16_t letters, uint16_t state = 0) {
        slot_word(wram::AnimNumber, kSlot, anim);
        wram_word(wram::LetterFlags, letters);
        slot_word(wram::SpriteState, kSlot, state);
    }
    bool touched_ = false, effect_fails_ = false, display_fails_ = false;
};

const std::vector<std::string> kLying = {"CODE_BBA4C8", "CODE_BBA574", "CODE_BDF4DF"};
const std::vector<std::string> kPickUp = {"CODE_B58037", "CODE_BFFB3A", "CODE_BCBC37", "Sprite_Despawn"};

TEST_F(LetterItemTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"QVR1_NorSpr16_SimiaLetter_Main", "CODE_BFD717"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// Recorded letters free themselves through the long jump (the pass's frame
// handed on); the masks cover bits 0-4 only.
TEST_F(LetterItemTest, RecordedLettersFreeThemselves) {
    struct Case {
        uint16_t anim, letters;
        bool freed;
    };
    const Case cases[] = {
        {0x0105, 0x0010, true},  {0x0106, 0x0010, true},  {0x0107, 0x0010, true},  {0x0108, 0x0010, true},
        {0x0106, 0x0004, true},  {0x0105, 0x0004, false}, {0x0107, 0x0004, false}, {0x0108, 0x0004, false},
        {0x0105, 0x0F00, false}, {0x0108, 0x0F00, false}, {0x0108, 0x0001, true},  {0x0109, 0x0001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << " " << c.letters);
        letter(c.anim, c.letters);
        wram_word(wram::LetterDisplayTimer, 0x0033);
        Outcome o = run_differential(lbl::QVR1_NorSpr16_SimiaLetter_Main, from_sprite_pass());
        EXPECT_EQ(call_names(o), c.freed ? std::vector<std::string>{"Sprite_Despawn"} : kLying);
        if (c.freed) {
            EXPECT_EQ(o.calls[0].s, 0x01FC);
            EXPECT_EQ(o.calls[0].pb, 0xBD);
        }
        EXPECT_EQ(word(o, wram::LetterDisplayTimer), 0x0033);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The effect sprite: only in frames with FrameCounter AND $F = $F and while
// SpritePassFlags has no bit but bit 0; moved by -8 (x, random 0) and +23
// (y, random $1F).
TEST_F(LetterItemTest, EffectSpriteWhileLying) {
    struct Case {
        uint16_t frame, pass_flags;
        bool fails, spawned;
    };
    for (const Case& c : {Case{0x000F, 0, false, true}, Case{0x001F, 1, false, true}, Case{0x000F, 2, false, false},
                          Case{0x000E, 0, false, false}, Case{0x0010, 0, false, false}, Case{0x000F, 0, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.pass_flags << " " << c.fails);
        letter(0x0107, 0x0009);
        wram_word(wram::FrameCounter, c.frame);
        wram_word(wram::SpritePassFlags, c.pass_flags);
        wram_word(wram::SpriteXPos + kEffect, 0x0200);
        wram_word(wram::SpriteYPos + kEffect, 0x0300);
        effect_fails_ = c.fails;
        Outcome o = run_differential(lbl::QVR1_NorSpr16_SimiaLetter_Main, from_sprite_pass());
        std::vector<std::string> want = kLying;
        const bool tries = (c.frame & 0xF) == 0xF && (c.pass_flags & 0xFFFE) == 0;
        if (tries) want.insert(want.begin() + 2, "CODE_B5801C");
        if (c.spawned) want.insert(want.begin() + 3, {"CODE_BFFA51", "CODE_BFFA51"});
        EXPECT_EQ(call_names(o), want);
        if (tries) {
            EXPECT_EQ(o.calls[2].y, 0x8C5F);
        }
        EXPECT_EQ(o.calls[0].a, 8);
        EXPECT_EQ(o.calls[1].a, 0x43);
        EXPECT_EQ(word(o, wram::SpriteXPos + kEffect), c.spawned ? 0x0200 - 8 : 0x0200);
        EXPECT_EQ(word(o, wram::SpriteYPos + kEffect), c.spawned ? 0x0300 + 23 : 0x0300);
        if (c.spawned) expect_every_yield_resumes(lbl::QVR1_NorSpr16_SimiaLetter_Main, from_sprite_pass());
    }
}

// A pick-up (touched, or a non-zero state without a contact test): the show
// requested, the display of the letter's template spawned and its sound
// ($4F-$52 from its tile), the placement marked and the slot freed.
TEST_F(LetterItemTest, PickUpSpawnsTheDisplayAndItsSound) {
    const uint16_t templates[] = {0x872F, 0x8745, 0x875B, 0x8771};
    for (uint16_t n = 0; n < 4; ++n) {
        for (bool by_state : {false, true}) {
            SCOPED_TRACE(testing::Message() << "letter " << n << (by_state ? " by state" : " touched"));
            letter(static_cast<uint16_t>(0x0105 + n), 0x0100, by_state ? 1 : 0);
            touched_ = !by_state;
            Outcome o = run_differential(lbl::QVR1_NorSpr16_SimiaLetter_Main, from_sprite_pass());
            std::vector<std::string> want = kPickUp;
            if (!by_state) want.insert(want.begin(), {"CODE_BBA4C8", "CODE_BBA574"});
            EXPECT_EQ(call_names(o), want);
            const size_t spawn = by_state ? 0 : 2;
            EXPECT_EQ(o.calls[spawn].y, templates[n]);
            EXPECT_EQ(o.calls[spawn + 1].a, 0x4F + n);
            EXPECT_EQ(o.calls[spawn + 1].x, kDisplay);
            EXPECT_EQ(word(o, wram::LetterDisplayTimer), 0xFFFF);
            EXPECT_EQ(word(o, wram::LetterFlags), 0x0100); // the display records the letter, not the item
            EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
    touched_ = true;
    letter(0x0106, 0);
    expect_every_yield_resumes(lbl::QVR1_NorSpr16_SimiaLetter_Main, from_sprite_pass());
}

// No free extra slot for the display: the spawn's carry is not tested, so
// the sound step reads the tile of slot offset 0 (here $2C: effect $51), and
// the letter is still marked used and freed: it is lost for the player, as
// on the console. An unknown animation number only writes the show timer.
TEST_F(LetterItemTest, FailedDisplaySpawnAndUnknownLetter) {
    display_fails_ = true;
    touched_ = true;
    wram_word(wram::SpriteAttributes + 0, 0x002C);
    letter(0x0108, 0);
    Outcome lost = run_differential(lbl::QVR1_NorSpr16_SimiaLetter_Main, from_sprite_pass());
    EXPECT_EQ(call_names(lost), (std::vector<std::string>{"CODE_BBA4C8", "CODE_BBA574", "CODE_B58037", "CODE_BFFB3A",
                                                          "CODE_BCBC37", "Sprite_Despawn"}));
    EXPECT_EQ(lost.calls[3].x, 0);
    EXPECT_EQ(lost.calls[3].a, 0x51);
    EXPECT_EQ(word(lost, wram::SpriteType + kSlot), 0);
    EXPECT_EQ(word(lost, wram::LetterFlags), 0);

    letter(0x0109, 0x0000, 1);
    Outcome unknown = run_differential(lbl::QVR1_NorSpr16_SimiaLetter_Main, from_sprite_pass());
    EXPECT_TRUE(unknown.calls.empty());
    EXPECT_EQ(word(unknown, wram::LetterDisplayTimer), 0xFFFF);
    EXPECT_EQ(word(unknown, wram::SpriteType + kSlot), 0x16);
    EXPECT_EQ(unknown.cpu.s, 0x01FF);
}

// The sound step by the tile in the attribute word: even tiles $28-$2E give
// $4F-$52, an odd tile the effect of the even one below, tile 0 wraps.
TEST_F(LetterItemTest, SoundStep) {
    struct Case {
        uint16_t attr, effect;
    };
    for (const Case& c : {Case{0x0028, 0x4F}, Case{0x302A, 0x50}, Case{0xC02C, 0x51}, Case{0x002E, 0x52},
                          Case{0x002F, 0x52}, Case{0x0000, 0x803B}}) {
        SCOPED_TRACE(c.attr);
        wram_word(wram::SpriteAttributes + kDisplay, c.attr);
        Entry e;
        e.db = 0x7E;
        e.x = kDisplay;
        e.y = 0x4444;
        Outcome o = run_differential(lbl::CODE_BFD717, e);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, c.effect);
        EXPECT_EQ(o.cpu.x, kDisplay);
        EXPECT_EQ(o.cpu.y, 0x4444);
        expect_every_yield_resumes(lbl::CODE_BFD717, e);
    }
}

} // namespace
