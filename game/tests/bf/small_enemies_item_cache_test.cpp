// The item cache (type $2C): the dispatch through its three-word table,
// the collision class by height (159/160, negative) and by the first hero's
// animation $67 for parameter 0, the plain and the piece release with
// their order of spawns (the hidden cache's short release), the content
// choice (every eighth default release gives content 21, a collected
// letter counts as a default release), the item taking the cache's own
// slot, the parameter above 21 reading past the table, the failed item
// spawn writing slot offset 0, the increment of the freed piece cache's
// state word, eight caches in a row, and the yield policy. The content
// choice, the shake and the active-hero lookup run for real; the spawns,
// the placement record, the despawn and the off-screen checks are
// recording stubs.
#include "small_enemies_fixture.h"
#include "wram/animation.h"
#include "wram/save_files.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_enemies;
using namespace wram;
using namespace wram::sprite_states;

constexpr uint32_t kTable = 0xBFE129;
constexpr uint32_t kItems = 0xBFE1FC;
constexpr uint16_t kItemSlot = 0x14;
constexpr uint16_t kLetters = 0x057F;
constexpr uint16_t kShake = 0x1B0B;

uint16_t item_template(uint16_t parameter) { return static_cast<uint16_t>(0x9100 + 0x10 * parameter); }

class ItemCacheTest : public SmallEnemiesTest {
protected:
    void SetUp() override {
        SmallEnemiesTest::SetUp();
        table(kTable, {0xE12F, 0xE141, 0xE159}); // plain release, piece release, off-screen wait
        for (uint16_t p = 0; p < 22; ++p) rom_word(kItems + 2 * p, item_template(p));
        table(0xB88197, {0x0001, 0x0002, 0x0004, 0x0008}); // the letter masks of the parameters 1-4
        callee(lbl::CODE_BDF4EE, StubReturn::kRtl);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        callee(lbl::CODE_BCBC37, StubReturn::kRtl);
        callee(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            kit_wr16(cpu, SpriteType + kit_rd16(cpu, CurrentSpriteSlot), 0);
        });
        item_spawn(kItemSlot, 0x0055);
        callee(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        wram_word(SpriteType + kSlot, 0x002C);
        slot_word(SpriteFrame, 0x0010);
        slot_word(SpriteYPos, 0x0100);
        wram_word(HeroVerticalReference, 0x0300);
        wram_word(ActiveHeroSelector, 1);
        wram_word(AnimNumber + kHero, 0x0001);
        wram_word(ItemCacheSpawnCount, 0);
    }
    // The item spawn: the new item in `slot`, whose init script leaves
    // `init` in its $1375; slot 0 is a failed spawn.
    void item_spawn(uint16_t slot, uint16_t init) {
        callee(lbl::CODE_B5804C, StubReturn::kRtl, [slot, init](RecompCpu* cpu) {
            kit_wr16(cpu, SpawnedSpriteSlot, slot);
            cpu->flag_c = slot == 0 ? 1 : 0;
            if (slot != 0) kit_wr16(cpu, TypeParam1375 + slot, init);
        });
    }
    Outcome frame(uint16_t state) {
        slot_word(SpriteState, state);
        return run(lbl::QVR1_NorSpr2C_ItemCache_Main, main_entry(0x2C));
    }
    // The templates passed to the spawn stubs, in order.
    static std::vector<uint16_t> spawned(const Outcome& o) {
        std::vector<uint16_t> t;
        for (const routine_test::StubCall& c : o.calls)
            if (c.target == lbl::CODE_B5804C.addr || c.target == lbl::CODE_B5802F.addr) t.push_back(c.y);
        return t;
    }
};

TEST_F(ItemCacheTest, TheTableLeadsToEachStateAndAnUnknownWordToTheInterpreter) {
    const KitLabel* states[] = {&lbl::CODE_BFE12F, &lbl::CODE_BFE141, &lbl::CODE_BFE159};
    for (const KitLabel* s : states) stub(*s, StubReturn::kRtl);
    for (uint16_t state = 0; state < 3; ++state) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        Outcome o = run_translated(lbl::QVR1_NorSpr2C_ItemCache_Main, main_entry(0x2C));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, states[state]->addr);
        EXPECT_EQ(o.calls[0].x, 2 * state);
        EXPECT_EQ(o.calls[0].y, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    unknown_target(kTable + 2 * 2);
    Outcome o = frame(2);
    EXPECT_TRUE(ran_unknown_target(o));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(ItemCacheTest, CollisionClassByHeightAndByTheFirstHerosAnimation) {
    const struct {
        const char* what;
        uint16_t parameter, selector, anim, reference, y;
        uint16_t klass;
    } cases[] = {
        {"159 above", 5, 1, 0x0001, 0x0300, 0x0300 - 159, 0},
        {"160 above", 5, 1, 0x0001, 0x0300, 0x0300 - 160, 1},
        {"below the reference", 5, 1, 0x0001, 0x0300, 0x0301, 0},
        {"$8000 above counts as negative", 5, 1, 0x0001, 0x8100, 0x0100, 0},
        {"parameter 0, first hero in animation $67, wherever it lies", 0, 1, 0x0067, 0x0300, 0x0400, 1},
        {"parameter 0, selector 0 is the first hero too", 0, 0, 0x0067, 0x0300, 0x0400, 1},
        {"parameter 0, second hero active: the height rule", 0, 2, 0x0067, 0x0300, 0x0400, 0},
        {"parameter 0, another animation: the height rule", 0, 1, 0x0066, 0x0300, 0x02B0, 0},
        {"parameter 0, another animation, high enough", 0, 1, 0x0066, 0x0300, 0x0200 - 0x60, 1},
        {"a letter cache uses the height rule alone", 1, 1, 0x0067, 0x0300, 0x0400, 0},
    };
    for (uint16_t state : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (state ? ", piece release" : ", plain release"));
            slot_word(TypeParam1375, c.parameter);
            wram_word(ActiveHeroSelector, c.selector);
            wram_word(AnimNumber + kHero, c.anim);
            wram_word(AnimNumber + 4, 0x0067);
            wram_word(HeroVerticalReference, c.reference);
            slot_word(SpriteYPos, c.y);
            slot_word(hitbox::CollisionClass, c.klass ^ 1);
            Outcome o = frame(state);
            EXPECT_EQ(slot(o, hitbox::CollisionClass), c.klass);
            EXPECT_EQ(seen_names(), Names{"CODE_BDF4EE"});
            EXPECT_EQ(slot(o, SpriteState), state);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

TEST_F(ItemCacheTest, ReleasesInTheirOrder) {
    slot_word(TypeParam1375, 9);
    slot_word(SpriteEvent, 0x8000); // any non-zero code is a hit
    const struct {
        const char* what;
        uint16_t state, frame;
        Names calls;
        std::vector<uint16_t> templates;
    } cases[] = {
        {"plain release", 0, 0x0010,
         {"CODE_BCBC37", "Sprite_Despawn", "CODE_B5804C", "CODE_B5802F", "CODE_B5802F", "CODE_B5802F"},
         {item_template(9), 0x8985, 0x8B59, 0x8B6F}},
        {"plain release, hidden cache", 0, 0x0000,
         {"CODE_BCBC37", "Sprite_Despawn", "CODE_B5804C", "CODE_B5802F"}, {item_template(9), 0x8985}},
        {"piece release, hidden cache", 1, 0x0000,
         {"CODE_B5804C", "CODE_B5802F", "CODE_B5802F", "CODE_B5802F", "CODE_BCBC37", "Sprite_Despawn"},
         {item_template(9), 0x8985, 0x8B59, 0x8B6F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteFrame, c.frame);
        Outcome o = frame(c.state);
        EXPECT_EQ(seen_names(), c.calls);
        EXPECT_EQ(spawned(o), c.templates);
        EXPECT_EQ(slot(o, SpriteEvent), 0);
        EXPECT_EQ(word(o, SpriteType + kSlot), 0);
        EXPECT_EQ(word(o, kShake), 0x0400);
        EXPECT_EQ(word(o, kShake + 2), 0);
        EXPECT_EQ(word(o, TypeParam1375 + kItemSlot), 9);
        EXPECT_EQ(slot(o, SpriteState), c.state * 2); // the freed piece cache's state word still goes up
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // The off-screen wait takes no hit.
    Outcome waiting = frame(2);
    EXPECT_EQ(seen_names(), Names{"CODE_BDF421"});
    EXPECT_EQ(slot(waiting, SpriteEvent), 0x8000);
}

TEST_F(ItemCacheTest, ContentChoice) {
    slot_word(SpriteEvent, 1);
    const struct {
        const char* what;
        uint16_t parameter, counter, letters;
        uint16_t content, counter_after;
    } cases[] = {
        {"default, counter 0", 0, 0, 0, 0, 1},
        {"default, counter 7: the eighth gives 21", 0, 7, 0, 21, 0},
        {"collected letter counts as default", 2, 3, 0x0002, 0, 4},
        {"collected letter on the eighth gives 21", 4, 7, 0x0008, 21, 0},
        {"letter not collected", 2, 7, 0x0005, 2, 7},
        {"parameter 9 is not counted", 9, 7, 0, 9, 7},
        {"parameter 21 is not counted", 21, 7, 0, 21, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(TypeParam1375, c.parameter);
        wram_word(ItemCacheSpawnCount, c.counter);
        wram_word(kLetters, c.letters);
        Outcome o = frame(0);
        ASSERT_FALSE(spawned(o).empty());
        EXPECT_EQ(spawned(o)[0], item_template(c.content));
        EXPECT_EQ(word(o, ItemCacheSpawnCount), c.counter_after);
        EXPECT_EQ(word(o, TypeParam1375 + kItemSlot), c.content);
        EXPECT_EQ(slot(o, TypeParam1375), c.content);
    }
}

TEST_F(ItemCacheTest, AFailedItemSpawnCopiesNothing) {
    slot_word(SpriteEvent, 1);
    slot_word(TypeParam1375, 9);
    {
        SCOPED_TRACE("the item takes the cache's own freed slot: it keeps its own $1375");
        item_spawn(kSlot, 0x0077);
        Outcome o = frame(0);
        EXPECT_EQ(slot(o, TypeParam1375), 0x0077);
    }
    {
        SCOPED_TRACE("no free slot: no copy, slot offset 0 keeps its word, the companion is still tried");
        item_spawn(0, 0);
        wram_word(TypeParam1375 + 0, 0x4444);
        Outcome o = frame(0);
        EXPECT_EQ(word(o, TypeParam1375 + 0), 0x4444);
        EXPECT_EQ(spawned(o), (std::vector<uint16_t>{item_template(9), 0x8985, 0x8B59, 0x8B6F}));
        // The mend acts on the cartridge's bytes as on the translation.
        slot_word(SpriteState, 0);
        run_differential(lbl::QVR1_NorSpr2C_ItemCache_Main, main_entry(0x2C));
    }
    {
        SCOPED_TRACE("a parameter above 21 reads the word past the table");
        item_spawn(kItemSlot, 0);
        rom_word(kItems + 2 * 22, 0x1234);
        slot_word(TypeParam1375, 22);
        Outcome o = frame(0);
        ASSERT_FALSE(spawned(o).empty()) << "no spawn call";
        EXPECT_EQ(spawned(o)[0], 0x1234);
        EXPECT_EQ(word(o, TypeParam1375 + kItemSlot), 22);
    }
}

TEST_F(ItemCacheTest, EightDefaultCachesInARowGiveContent21OnTheEighth) {
    slot_word(TypeParam1375, 0);
    slot_word(SpriteEvent, 1);
    wram_word(ItemCacheSpawnCount, 0);
    std::vector<Outcome> frames;
    frames.reserve(8);
    frames.push_back(frame(0));
    for (int k = 1; k < 8; ++k) {
        Outcome& prev = frames.back();
        // The next cache in the same slot, hit as well.
        set_slot(prev, TypeParam1375, 0);
        set_slot(prev, SpriteEvent, 1);
        set_slot(prev, SpriteType, 0x002C);
        frames.push_back(run(lbl::QVR1_NorSpr2C_ItemCache_Main, next_frame(prev, 0x2C)));
    }
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(word(frames[k], TypeParam1375 + kItemSlot), k == 7 ? 21 : 0);
        EXPECT_EQ(word(frames[k], ItemCacheSpawnCount), k == 7 ? 0 : k + 1);
    }
    ASSERT_FALSE(spawned(frames[7]).empty()) << "no spawn call on the eighth frame";
    EXPECT_EQ(spawned(frames[7])[0], item_template(21));
}

TEST_F(ItemCacheTest, ResumesFromEveryYield) {
    for (uint16_t state : {0, 1, 2}) {
        for (uint16_t event : {0, 1}) {
            SCOPED_TRACE(state * 2 + event);
            slot_word(SpriteEvent, event);
            slot_word(SpriteState, state);
            expect_every_yield_resumes(lbl::QVR1_NorSpr2C_ItemCache_Main, main_entry(0x2C));
        }
    }
}

} // namespace
