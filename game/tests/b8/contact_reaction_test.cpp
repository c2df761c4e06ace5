// The contact reaction of a hero's attack: the exits (no overlap, a hero,
// the excluded entrances, effects off), a strike on a listed and an
// unlisted enemy type, a failed effect spawn, the type test, and a stop at
// every block. The overlap search, the spawns and the animation start are
// stand-ins; the hit chain runs for real up to the sound CPU interface.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Slots are even because they index tables of words directly. The heroes hold 2 and 4.
constexpr uint16_t kHero = 2;       // the attacking hero's slot
constexpr uint16_t kEnemy = 0x10;   // the struck sprite's slot
constexpr uint16_t kEffect = 0x0C;  // the second effect sprite's slot
constexpr uint16_t kImpact = 0x20;  // the impact effect's slot
constexpr uint16_t kSpawnSeen = 0x1F00; // the stand-in records CurrentSpriteSlot at the spawn here

class ContactReactionTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B88001, lbl::CODE_B8808E, lbl::CODE_B880D2});
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            kit_wr16(cpu, kit_dp(cpu, wram::hitbox::ClassMask), cpu->a);
            kit_wr16(cpu, kit_dp(cpu, wram::hitbox::OtherSpriteSlot), found_);
            if (found_) kit_sec(cpu); else kit_clc(cpu);
        });
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            // Notes which sprite is current during the spawn, since the reaction has put its own
            // slot back by the time a test can look.
            kit_wr16(cpu, 0x7E0000 + kSpawnSeen, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
            kit_lda16(cpu, 0);
            // A failed spawn reports through carry and leaves SpawnedSpriteSlot unwritten.
            if (!effect_free_) {
                kit_sec(cpu);
                return;
            }
            kit_wr16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot), kEffect);
            // The data bank is left changed on purpose of the model: the reaction cannot rely on
            // the bank it had before the call.
            cpu->db = 0xB5;
            kit_clc(cpu);
        });
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            kit_wr16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot), kImpact);
            cpu->db = 0xB5;
            kit_lda16(cpu, 0);
            kit_clc(cpu);
        });
        stub(lbl::CODE_BE802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->db = 0xBE; });
        stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kHero);
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::SpriteXPos + kHero, 0x0123);
        wram_word(wram::SpriteYPos + kHero, 0x0045);
        wram_word(wram::EntranceNumber, 0x10);
        // Neither 0 nor 1, so the tests can tell a new chain (1) from a count that was not touched
        // (5).
        wram_word(wram::HitChainCount, 5);
        wram_word(wram::SpriteType + kEnemy, 0x05);
    }
    static Entry attack(uint16_t mask = 2) {
        Entry e;
        e.jsl = true;
        e.a = mask;
        return e;
    }
    // A strike shows as event 1 in the struck sprite's own slot; the exits are recognised by its
    // absence.
    static bool struck(const Outcome& o) { return word(o, wram::SpriteEvent + kEnemy) == 1; }
    uint16_t found_ = kEnemy;
    bool effect_free_ = true;
};

TEST_F(ContactReactionTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B88000"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ContactReactionTest, StrikeOnAListedTypeSpawnsTheSecondEffect) {
    Outcome o = run_differential(lbl::CODE_B88001, attack());
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BBA58D", "CODE_B5804C", "CODE_BE802F", "CODE_B5802F",
                                                        "APU_SubmitCommand"}));
    EXPECT_EQ(o.calls[1].y, 0xF463);
    // The reaction makes the struck sprite current for this spawn and must restore the hero's slot
    // afterwards, which the check on CurrentSpriteSlot below confirms.
    EXPECT_EQ(word(o, kSpawnSeen), kEnemy); // spawned as the struck sprite
    EXPECT_EQ(o.calls[2].a, 0x0190);
    EXPECT_EQ(o.calls[3].y, 0x884B);
    EXPECT_EQ(o.calls[4].x, 0x0608); // effect 8 of a new chain
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kHero);
    // The constant is a full address in bank 0x7E, while word() takes an offset into WRAM, hence
    // the subtraction.
    EXPECT_EQ(word(o, wram::ContactEffectCount - 0x7E0000), 1);
    EXPECT_EQ(word(o, wram::SpriteYSpeed + kEffect), 0x0900);
    EXPECT_EQ(word(o, wram::SpriteState + kEffect), 12);
    // The second effect's home is the hero's position from SetUp, not that of the enemy it was
    // spawned from.
    EXPECT_EQ(word(o, wram::SpriteHomeX + kEffect), 0x0123);
    EXPECT_EQ(word(o, wram::SpriteHomeY + kEffect), 0x0045);
    EXPECT_TRUE(struck(o));
    EXPECT_EQ(word(o, wram::SpriteEventSource + kEnemy), kHero);
    EXPECT_EQ(word(o, wram::HeroAction), 2);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0xFFFE);
    // The count of 5 from SetUp is replaced by 1 and not raised to 6: the strike starts a new
    // chain.
    EXPECT_EQ(word(o, wram::HitChainCount), 1);
    EXPECT_EQ(word(o, wram::hitbox::ClassMask), 2);
}

TEST_F(ContactReactionTest, StrikeOnAnUnlistedTypeSkipsTheSecondEffect) {
    wram_word(wram::SpriteType + kEnemy, 0x04);
    Entry e = attack(1);
    e.tail_jump = true; // the callbacks enter by a jump
    Outcome o = run_differential(lbl::CODE_B88001, e);
    // Without the second effect the animation start drops out too, while the impact effect and the
    // sound command remain.
    EXPECT_EQ(call_names(o),
              (std::vector<std::string>{"CODE_BBA58D", "CODE_B5802F", "APU_SubmitCommand"}));
    EXPECT_EQ(word(o, wram::ContactEffectCount - 0x7E0000), 0);
    EXPECT_TRUE(struck(o));
    EXPECT_EQ(word(o, wram::HitChainCount), 1);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0xFFFE);
}

TEST_F(ContactReactionTest, FailedEffectSpawnEndsTheReaction) {
    effect_free_ = false;
    Outcome o = run_differential(lbl::CODE_B88001, attack());
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BBA58D", "CODE_B5804C"}));
    // The slot was switched to the enemy for the spawn, so the failure path has to restore it as
    // well; otherwise the rest of the hero's routine would work on the enemy.
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kHero);
    // The spawn comes before the strike is recorded, so a failure leaves the enemy's event, the
    // effect count and the hit chain as they were.
    EXPECT_FALSE(struck(o));
    EXPECT_EQ(word(o, wram::ContactEffectCount - 0x7E0000), 0);
    EXPECT_EQ(word(o, wram::HitChainCount), 5);
}

TEST_F(ContactReactionTest, ExitsBeforeTheStrike) {
    struct Case {
        const char* name;
        uint16_t found, entrance, effects;
        bool reacts;
    };
    // The entrances bracket the exclusions: 0x68 is out alone, with 0x67 and 0x69 reacting, and
    // everything tested from 0xE0 up is out, with 0xDF the last to react. Slot 6 is the first past
    // the heroes.
    const Case cases[] = {
        {"nothing overlaps", 0, 0x10, 0, false}, {"the other hero", 4, 0x10, 0, false},
        {"the hero itself", 2, 0x10, 0, false},  {"entrance $68", kEnemy, 0x68, 0, false},
        {"entrance $E0", kEnemy, 0xE0, 0, false}, {"entrance $FF", kEnemy, 0xFF, 0, false},
        {"entrance $67", kEnemy, 0x67, 0, true},  {"entrance $69", kEnemy, 0x69, 0, true},
        {"entrance $DF", kEnemy, 0xDF, 0, true},  {"effects off", kEnemy, 0x10, 1, false},
        {"slot 6", 6, 0x10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        found_ = c.found;
        // An unlisted type keeps the second effect out of it, so a reacting case doesn't depend on
        // that spawn.
        wram_word(wram::SpriteType + c.found, 0x04);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::ContactEffectCount, c.effects);
        Outcome o = run_differential(lbl::CODE_B88001, attack());
        EXPECT_EQ(word(o, wram::SpriteEvent + c.found) == 1, c.reacts);
        EXPECT_EQ(word(o, wram::SpritePassFlags) == 0xFFFE, c.reacts);
        if (!c.reacts) {
            // Each of these exits is taken after the search and before any spawn, even the
            // entrance and effect-count ones, which don't depend on its answer.
            EXPECT_EQ(call_names(o), std::vector<std::string>{"CODE_BBA58D"});
            EXPECT_EQ(word(o, wram::hitbox::OtherSpriteSlot), c.found);
            EXPECT_EQ(word(o, wram::HitChainCount), 5);
        }
    }
}

TEST_F(ContactReactionTest, TypeTestPicksElevenTypes) {
    const uint16_t listed[] = {0x05, 0x06, 0x0E, 0x1A, 0x29, 0x2F, 0x46, 0x4B, 0x4D, 0x4F, 0x50};
    // 0x0105 has the low byte of a listed type, so it fails unless the whole word is compared.
    const uint16_t others[] = {0x00, 0x04, 0x07, 0x19, 0x51, 0x68, 0x0105};
    wram_word(wram::hitbox::OtherSpriteSlot, kEnemy);
    for (uint16_t t : listed) {
        wram_word(wram::SpriteType + kEnemy, t);
        Outcome o = run_differential(lbl::CODE_B8808E, Entry{.y = 0x3333});
        // Carry clear means listed. The test also leaves the struck slot in X and the type in A,
        // and keeps Y.
        EXPECT_EQ(o.cpu.flag_c, 0) << t;
        EXPECT_EQ(o.cpu.x, kEnemy);
        EXPECT_EQ(o.cpu.a, t);
        EXPECT_EQ(o.cpu.y, 0x3333);
    }
    for (uint16_t t : others) {
        wram_word(wram::SpriteType + kEnemy, t);
        Outcome o = run_differential(lbl::CODE_B8808E, Entry{});
        EXPECT_NE(o.cpu.flag_c, 0) << t;
    }
}

TEST_F(ContactReactionTest, EveryBlockResumes) {
    // Type 0x05 takes the path with the second effect, 0x04 the one that skips it, so the stops of
    // both are resumed.
    for (uint16_t type : {0x05, 0x04}) {
        SCOPED_TRACE(type);
        wram_word(wram::SpriteType + kEnemy, type);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_B88001, attack())) stops.push_back(p.block);
        // Guards against an empty walk, which would let the resume check pass without having
        // stopped anywhere.
        ASSERT_GT(stops.size(), 3u);
        EXPECT_EQ(stops.front(), 0xB88001u);
        expect_every_yield_resumes(lbl::CODE_B88001, attack());
    }
    // With nothing found the reaction leaves early, an exit the loop above doesn't reach.
    found_ = 0;
    expect_every_yield_resumes(lbl::CODE_B88001, attack());
    expect_every_yield_resumes(lbl::CODE_B88000, attack());
}

} // namespace
