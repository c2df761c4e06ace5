// The spawning callbacks of $BE:D455-$BE:DEB3: the letters companion and
// the hero-dependent sound, the projectile and the barrel-throwing ape's
// throw list, the spawn while nothing is linked, and the held object's
// spawn and throw. The launcher and the throw-list reader of bank $B6
// answer as stand-ins of their own steps.
#include "sprite_callbacks3_fixture.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

#include <map>
#include <utility>

namespace {

using namespace callbacks3_test;
using namespace wram::sprite_states;

// Words are little-endian, and the shift binds before the OR: bytes $34, $12 give $1234.
uint16_t rd(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class SpawnThrowCallbackTest : public Callbacks3Test {
protected:
    void SetUp() override {
        Callbacks3Test::SetUp();
        // The spawn stub searches type words from offset 2 upwards. With the hero and the current
        // sprite marked as taken, the first free offset is 6, which the tests below rely on.
        wram_word(wram::SpriteType + kHero, 0x0001);
        // The launcher: a sprite from $B5:8CED whose X speed is $0300 by
        // the launcher's facing (the spawn itself left out).
        stub(lbl::CODE_B695CB, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The slot comes from memory, so the stub answers correctly whatever the callback
            // leaves in X.
            const uint16_t x = rd(cpu, wram::CurrentSpriteSlot);
            // Bit 14 set means facing left, and $FD00 is -$0300. The speed goes to the fixed
            // offset $30, where the test looks for it.
            const bool left = rd(cpu, wram::SpriteAttributes + x) & 0x4000;
            wr(cpu, wram::SpriteXSpeed + 0x30, left ? 0xFD00 : 0x0300);
        });
        // The throw-list reader over the list in list_.
        stub(lbl::CODE_B69BDB, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->db = 0xB6;
            cpu->x = rd(cpu, wram::CurrentSpriteSlot);
            uint16_t y = rd(cpu, TypeParam13E9 + cpu->x);
            // A first word with bit 15 set is an end marker whose second word names the entry to
            // go on with. At $A008 the marker sends Y to $A000, so $0040 and $0078 are stored and
            // the pointer becomes $A004.
            if (list_[y].first & 0x8000) y = list_[y].second;
            wr(cpu, TypeParam1491 + cpu->x, list_[y].first);
            wr(cpu, TypeParam14C5 + cpu->x, list_[y].second);
            // An entry is two words, so the next one lies four bytes on.
            cpu->y = static_cast<uint16_t>(y + 4);
            wr(cpu, TypeParam13E9 + cpu->x, cpu->y);
            cpu->flag_c = 0;
        });
        list_ = {{0xA000, {0x0040, 0x0078}}, {0xA004, {0x0010, 0x0000}}, {0xA008, {0xFFFF, 0xA000}}};
    }
    // Registers are set again as for a fresh script call, and only the state carried over by
    // continuing() links the two runs.
    Outcome next(const KitLabel& l, const Outcome& prev, uint16_t x = kSlot) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.x = x;
        e.db = 0xBE;
        e.s = 0x01FF;
        return run_translated(l, e);
    }
    std::map<uint16_t, std::pair<uint16_t, uint16_t>> list_;
};

TEST_F(SpawnThrowCallbackTest, HeroSoundAndLettersCompanion) {
    struct Sound {
        uint16_t flags, selector;
        Names calls;
        uint16_t effect;
    };
    // Bit 0 of the flags alone silences the sound: $FFFF is silent while $FFFE is not. Selectors 0
    // and 1 give effect $5D and selector 2 gives $5E.
    for (const Sound& s : {Sound{0x0001, 0, {}, 0}, Sound{0xFFFF, 2, {}, 0}, Sound{0x0000, 0, {"Sound_QueueSFX_Alt2_Far"}, 0x5D},
                           Sound{0xFFFE, 1, {"Sound_QueueSFX_Alt2_Far"}, 0x5D},
                           Sound{0x0000, 2, {"Sound_QueueSFX_Alt2_Far"}, 0x5E}}) {
        SCOPED_TRACE(testing::Message() << std::hex << s.flags << " " << s.selector);
        wram_word(wram::GameStateFlags, s.flags);
        wram_word(wram::ActiveHeroSelector, s.selector);
        Outcome o = call(lbl::CODE_BED455);
        ASSERT_EQ(call_names(o), s.calls);
        if (!s.calls.empty()) {
            EXPECT_EQ(o.calls[0].a, s.effect);
        }
    }
    // The sound cases end with selector 2, so both words go back to 0 before the companion cases.
    wram_word(wram::GameStateFlags, 0);
    wram_word(wram::ActiveHeroSelector, 0);

    // The companion: spawned unless the linked slot (slot 0 for a link of
    // 0) holds the letters sprite; linked both ways; the timer lowered by
    // one tick only when the new slot lies below the spawner's.
    struct Companion {
        uint16_t spawner, link, linked_type, taken_to;  // slots 30..taken_to are taken
        bool spawns;
        uint16_t slot, timer_after;
    };
    // With 30 and 32 taken the new sprite gets 34, below spawner 40, so its timer drops from $0300
    // to $0200. Spawner 30 gets slot 32 above it and the timer stays. With everything up to 50
    // taken the spawn fails and the old link is kept.
    const Companion cases[] = {
        {40, 0x000C, 0x002B, 0, false, 0, 0x0300}, {40, 0x0000, 0x002B, 0, false, 0, 0x0300},
        {40, 0x0000, 0x0000, 0, true, 30, 0x0200}, {40, 0x000C, 0x0026, 32, true, 34, 0x0200},
        {30, 0x000C, 0x0000, 30, true, 32, 0x0300}, {40, 0x000C, 0x0000, 50, false, 0, 0x0300},
    };
    for (const Companion& c : cases) {
        SCOPED_TRACE(testing::Message() << "spawner " << c.spawner << " link " << c.link);
        // The loop also rewrites the spawner's own type word, so the spawner and the linked slot
        // must be written after it. A taken_to of 0 leaves the whole range free.
        for (uint16_t s = 30; s <= 50; s += 2) wram_word(wram::SpriteType + s, s <= c.taken_to ? 1 : 0);
        wram_word(wram::SpriteType + c.spawner, 0x0026);
        wram_word(wram::SpriteType + c.link, c.linked_type);
        wram_word(wram::CurrentSpriteSlot, c.spawner);
        wram_word(TypeParam1491 + c.spawner, c.link);
        for (uint16_t s = 30; s <= 50; s += 2) wram_word(wram::AnimTimer + s, 0x0300);
        Outcome o = call(lbl::CODE_BED48C, c.spawner);
        // The spawn entry is called even when the range is full; only a linked letters sprite
        // prevents the call.
        EXPECT_EQ(call_names(o), c.linked_type == 0x002B ? Names{} : Names{"CODE_B5802F"});
        if (c.spawns) {
            // Y selects the init script. The two link words checked next use different fields:
            // $1491 on the spawner and $1375 on the new sprite.
            EXPECT_EQ(o.calls[0].y, 0x8ABB);
            EXPECT_EQ(word(o, TypeParam1491 + c.spawner), c.slot);
            EXPECT_EQ(word(o, TypeParam1375 + c.slot), c.spawner);
            EXPECT_EQ(word(o, wram::AnimTimer + c.slot), c.timer_after);
        } else {
            EXPECT_EQ(word(o, TypeParam1491 + c.spawner), c.link);
        }
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), c.spawner);
        // The next case may use another link, and a type left here would stay behind in the old
        // slot.
        wram_word(wram::SpriteType + c.link, 0);
    }
}

TEST_F(SpawnThrowCallbackTest, ProjectileThrowListAndLinkedSpawn) {
    // $4000 and $BFFF are complements, so the pair shows that bit 14 alone decides the direction.
    for (uint16_t attr : {0x0000, 0x4000, 0xBFFF, 0x7FFF}) {
        slot_word(wram::SpriteAttributes, attr);
        Outcome o = call(lbl::bank_BE_DBE1);
        ASSERT_EQ(call_names(o), Names{"CODE_B695CB"});
        // $01FC is $01FF less the three bytes of one long return address; a nested long call would
        // have pushed three more.
        EXPECT_EQ(o.calls[0].s, 0x01FC);  // the long jump keeps the caller's frame
        EXPECT_EQ(o.calls[0].x, kSlot);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 0x30), (attr & 0x4000) ? 0xFD00 : 0x0300);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }

    // The next throw: state 0 and the next entry, kept or cleared wait; an
    // end marker naming the first entry repeats the list.
    slot_word(wram::SpriteState, 2);
    slot_word(TypeParam13E9, 0xA000);
    Outcome first = call(lbl::bank_BE_DE15);
    ASSERT_EQ(call_names(first), Names{"CODE_B69BDB"});
    EXPECT_EQ(first.calls[0].s, 0x01FC);  // the long jump keeps the caller's frame
    EXPECT_EQ(slot(first, wram::SpriteState), 0);
    EXPECT_EQ(slot(first, TypeParam1491), 0x0040);
    EXPECT_EQ(slot(first, TypeParam14C5), 0x0078);
    EXPECT_EQ(slot(first, TypeParam13E9), 0xA004);
    // This run starts again from entry $A000, not after the first one. It reads the same entry,
    // but bank_BE_DE1C leaves the wait at 0 where bank_BE_DE15 kept $0078.
    Outcome now = call(lbl::bank_BE_DE1C);
    EXPECT_EQ(slot(now, wram::SpriteState), 0);
    EXPECT_EQ(slot(now, TypeParam1491), 0x0040);
    EXPECT_EQ(slot(now, TypeParam14C5), 0x0000);
    EXPECT_EQ(slot(now, TypeParam13E9), 0xA004);
    std::vector<Outcome> runs;
    // Five outcomes are pushed in all, so no reallocation moves an outcome while later runs
    // continue from earlier ones.
    runs.reserve(6);
    runs.push_back(first);
    const uint16_t pointers[] = {0xA008, 0xA004, 0xA008, 0xA004};
    const uint16_t values[] = {0x0010, 0x0040, 0x0010, 0x0040};
    // The first run left $A004. Step 0 reads $0010 there and moves to $A008; step 1 meets the end
    // marker, reads $0040 from $A000 and leaves $A004. Steps 2 and 3 repeat this, with the two
    // entry points taking turns on one shared pointer.
    for (int k = 0; k < 4; ++k) {
        runs.push_back(next(k % 2 ? lbl::bank_BE_DE1C : lbl::bank_BE_DE15, runs.back()));
        EXPECT_EQ(slot(runs.back(), TypeParam13E9), pointers[k]) << k;
        EXPECT_EQ(slot(runs.back(), TypeParam1491), values[k]) << k;
    }

    // A spawn attempt per call while the link word is 0; the new sprite is
    // not recorded.
    slot_word(TypeParam1375, 0x0006);
    EXPECT_TRUE(call_names(call(lbl::bank_BE_DE29)).empty());
    slot_word(TypeParam1375, 0x0000);
    Outcome one = call(lbl::bank_BE_DE29);
    ASSERT_EQ(call_names(one), Names{"CODE_B5804C"});
    EXPECT_EQ(one.calls[0].y, 0x8A09);
    EXPECT_EQ(one.calls[0].s, 0x01FC);
    EXPECT_EQ(slot(one, TypeParam1375), 0);
    // The first sprite's type word at offset 6 is carried over, so the search now stops at 8. The
    // link word is still 0, which is why a second spawn is attempted at all.
    Outcome two = next(lbl::bank_BE_DE29, one);
    EXPECT_EQ(call_names(two), Names{"CODE_B5804C"});
    EXPECT_EQ(word(two, wram::SpriteType + 8), kSpawnType);  // a second sprite
}

TEST_F(SpawnThrowCallbackTest, HeldObjectSpawnAndThrow) {
    constexpr uint16_t kObject = 6;  // the first free slot offset
    // Nonzero values show that a successful spawn clears both words of the new object, which may
    // hold leftovers from an earlier sprite.
    wram_word(TypeParam13E9 + kObject, 0x1111);
    wram_word(TypeParam145D + kObject, 0x2222);
    slot_word(TypeParam1375, 0x0008);
    EXPECT_TRUE(call_names(call(lbl::bank_BE_DE36)).empty());
    slot_word(TypeParam1375, 0x0000);
    Outcome made = call(lbl::bank_BE_DE36);
    ASSERT_EQ(call_names(made), (Names{"CODE_B5804C", "Sound_QueueSFX_Far"}));
    EXPECT_EQ(made.calls[0].y, 0x8DC5);
    EXPECT_EQ(made.calls[1].a, 0x0026);
    // The link runs both ways: the sprite holds the object's offset and the object holds the
    // sprite's.
    EXPECT_EQ(slot(made, TypeParam1375), kObject);
    EXPECT_EQ(word(made, TypeParam1375 + kObject), kSlot);
    EXPECT_EQ(word(made, TypeParam13E9 + kObject), 0);
    EXPECT_EQ(word(made, TypeParam145D + kObject), 0);

    // A failed spawn clears $1375 of the slot the spawn entry left in X.
    for (bool vram_only : {true, false}) {
        SCOPED_TRACE(vram_only);
        no_vram_ = vram_only;
        if (!vram_only) fill_slots(2, 28);
        wram_word(TypeParam1375 + 0x1E, 0x5555);
        wram_word(TypeParam1375 + kObject, 0x5555);
        Outcome o = call(lbl::bank_BE_DE36);
        EXPECT_EQ(call_names(o), Names{"CODE_B5804C"});
        EXPECT_EQ(slot(o, TypeParam1375), 0);
        EXPECT_EQ(word(o, TypeParam1375 + 0x1E), vram_only ? 0x5555 : 0);
        EXPECT_EQ(word(o, TypeParam1375 + kObject), vram_only ? 0 : 0x5555);
    }
}

TEST_F(SpawnThrowCallbackTest, HeldObjectThrowByFacing) {
    constexpr uint16_t kObject = 0x0C;
    // With no object linked the callback has to return without sounding or throwing anything.
    slot_word(TypeParam1375, 0);
    EXPECT_TRUE(call_names(call(lbl::bank_BE_DE66)).empty());
    struct Case {
        uint16_t attr, speed_param, xspeed, target;
    };
    // Right gives X speed $0600 and left its negative, $FA00. The target is the sprite's $1491
    // word with the same sign rule: $0123 becomes $FEDD when facing left, and 0 stays 0. $BFFF
    // shows that the other attribute bits do not matter.
    for (const Case& c : {Case{0x0000, 0x0123, 0x0600, 0x0123}, Case{0x4000, 0x0123, 0xFA00, 0xFEDD},
                          Case{0xBFFF, 0x0000, 0x0600, 0x0000}, Case{0x4000, 0x0000, 0xFA00, 0x0000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.attr << " " << c.speed_param);
        slot_word(TypeParam1375, kObject);
        slot_word(wram::SpriteAttributes, c.attr);
        slot_word(TypeParam1491, c.speed_param);
        wram_word(TypeParam1375 + kObject, kSlot);
        // The collision flags start nonzero so that the throw is seen to clear them.
        wram_word(wram::SpriteCollisionFlags + kObject, 0x0001);
        Outcome o = call(lbl::bank_BE_DE66);
        ASSERT_EQ(call_names(o), Names{"Sound_QueueSFX_Far"});
        EXPECT_EQ(o.calls[0].a, 0x005C);
        // Only the thrower's side of the link is cut; the object still holds the thrower's offset
        // afterwards.
        EXPECT_EQ(slot(o, TypeParam1375), 0);
        EXPECT_EQ(word(o, TypeParam1375 + kObject), kSlot);
        EXPECT_EQ(word(o, TypeParam13E9 + kObject), 0x0030);
        EXPECT_EQ(word(o, TypeParam145D + kObject), 0x0020);
        EXPECT_EQ(word(o, wram::SpriteEvent + kObject), 0x0008);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kObject), c.xspeed);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kObject), c.target);
        // $FF00 is -$0100 as a signed word, and it is the same for both facings.
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kObject), 0xFF00);
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + kObject), 0);
    }
}

} // namespace
