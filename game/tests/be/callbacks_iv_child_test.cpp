// The linked-child callbacks of bank $BE ($BE:EE66-$BE:EEDD): spawn and link
// a child, time the spawner's frame by it, remove it once its $14C5 is 0.
// The room-making CODE_BF8148 and Anim_Start run for real; the spawn entry
// answers as a stub that takes the first free slot from offset 2 (or fails,
// as the test says), Sprite_Despawn as one that frees the slot in
// CurrentSpriteSlot (nothing on a free one), the sound entry as a plain
// stub.
#include "anim_callbacks_fixture.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using wram::sprite_states::TypeParam14C5;
using wram::sprite_states::TypeParam14F9;
using Names = std::vector<std::string>;

constexpr uint16_t kOldScript = 0x9999;
constexpr uint16_t kChild = 0x0E;     // the slot the spawn takes
constexpr uint16_t kPartner = 0x0C;   // the spawner's partner slot word

uint16_t wram16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wram16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class LinkedChildTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        rom_listing(lbl::CODE_BF8148);
        rom_word(0xBE8572 + 2 * 0x1A7, anim_test::kScript2);
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = 1;
            cpu->a = 0;
            cpu->x = 0x1E;
            cpu->y = 0x4321;
            if (spawn_ == kFailNoSlot) {
                wram16(cpu, wram::SpawnedSpriteSlot, 0);
                return;
            }
            for (uint16_t s = 2; s <= 28; s += 2) {
                if (wram16(cpu, wram::SpriteType + s) != 0) continue;
                wram16(cpu, wram::SpawnedSpriteSlot, s);
                cpu->x = s;
                if (spawn_ == kFailNoBlock) return;  // the slot found, no graphics block
                wram16(cpu, wram::SpriteType + s, 0x0099);
                // The child's init script: its own link word and countdown.
                wram16(cpu, TypeParam14F9 + s, 0x0001);
                wram16(cpu, TypeParam14C5 + s, 0x0030);
                cpu->flag_c = 0;
                return;
            }
        });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t s = wram16(cpu, wram::CurrentSpriteSlot);
            despawned_.push_back(s);
            if (wram16(cpu, wram::SpriteType + s) != 0) wram16(cpu, wram::SpriteType + s, 0);
        });
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl, [this](RecompCpu* cpu) {
            // What the link words hold when the sound is queued.
            link_at_sound_ = wram16(cpu, TypeParam14F9 + kSlot);
            class_at_sound_ = wram16(cpu, wram::hitbox::CollisionClass + kSlot);
        });
        // The spawner in slot 4, others in slots 2 and 6-12; every graphics
        // block of CODE_BF8148's count is in use but one, so it makes no room.
        for (uint16_t s : {2, 4, 6, 8, 10, 12}) wram_word(wram::SpriteType + s, 0x0040);
        for (uint16_t a = 0x1A77; a <= 0x1A8B; a += 2) wram_word(a, 1);
        wram_word(0x1A7F, 0);
        slot_word(wram::AnimScriptPointer, kOldScript);
        slot_word(wram::SpritePartnerSlot, kPartner);
        slot_word(wram::hitbox::CollisionClass, 0x0041);
        slot_word(wram::SpriteFlagWord, 0x0008);
    }
    Outcome call(const KitLabel& l, const Outcome* previous = nullptr) {
        despawned_.clear();
        Entry e = previous ? routine_test::continuing(*previous) : script_call();
        e.jsl = true;
        e.db = 0xBE;
        e.x = kSlot;
        return run_translated(l, e);
    }
    void child(uint16_t base, uint16_t value, uint16_t s = kChild) { wram_word(base + s, value); }

    enum Spawn { kSucceed, kFailNoSlot, kFailNoBlock };
    Spawn spawn_ = kSucceed;
    std::vector<uint16_t> despawned_;
    uint16_t link_at_sound_ = 0, class_at_sound_ = 0;
};

TEST_F(LinkedChildTest, SpawnLinksTheChildAndItsPartner) {
    Outcome o = call(lbl::bank_BE_EE66);
    ASSERT_EQ(call_names(o), (Names{"CODE_B5804C", "Sound_QueueSFX_Alt_Far"}));  // no room needed
    EXPECT_EQ(o.calls[0].y, 0xFC93);
    EXPECT_EQ(o.calls[1].a, 0x0017);
    EXPECT_EQ(slot(o, TypeParam14F9), kChild);
    EXPECT_EQ(word(o, wram::SpritePartnerSlot + kChild), kPartner);
    EXPECT_EQ(slot(o, wram::hitbox::CollisionClass), 3);
    EXPECT_EQ(slot(o, wram::SpriteFlagWord), 2);
    EXPECT_EQ(link_at_sound_, kChild);  // the sound after the link words
    EXPECT_EQ(class_at_sound_, 3);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kOldScript);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(LinkedChildTest, FailedSpawnLinksWhateverSpawnedSpriteSlotHoldsAndWritesNoPartner) {
    // No free slot: slot 0 is linked. No graphics block: the free slot the
    // search found, still free. Neither takes the partner word.
    struct Case {
        Spawn spawn;
        uint16_t linked;
    };
    for (const Case& c : {Case{kFailNoSlot, 0}, Case{kFailNoBlock, kChild}}) {
        SCOPED_TRACE(c.spawn);
        spawn_ = c.spawn;
        Outcome o = call(lbl::bank_BE_EE66);
        EXPECT_EQ(call_names(o), (Names{"CODE_B5804C", "Sound_QueueSFX_Alt_Far"}));
        EXPECT_EQ(slot(o, TypeParam14F9), c.linked);
        EXPECT_EQ(word(o, wram::SpritePartnerSlot + c.linked), 0);
        EXPECT_EQ(word(o, wram::SpriteType + c.linked), 0);
        EXPECT_EQ(slot(o, wram::hitbox::CollisionClass), 3);
        EXPECT_EQ(slot(o, wram::SpriteFlagWord), 2);
        // The mend acts on the cartridge's bytes as on the translation.
        Entry e = script_call();
        e.jsl = true;
        e.db = 0xBE;
        e.x = kSlot;
        run_differential(lbl::bank_BE_EE66, e);
    }
}

TEST_F(LinkedChildTest, RoomIsMadeWhenNoGraphicsBlockIsFree) {
    wram_word(0x1A7F, 1);
    rom_word(0xBF8179 + 4 * 0x40, 0xFF20);  // priority $20 for every sprite of the fixture
    Outcome o = call(lbl::bank_BE_EE66);
    EXPECT_EQ(call_names(o), (Names{"Sprite_Despawn", "CODE_B5804C", "Sound_QueueSFX_Alt_Far"}));
    EXPECT_EQ(despawned_, std::vector<uint16_t>{6});       // the lowest slot from 6 on
    EXPECT_EQ(slot(o, TypeParam14F9), 6);                  // which the child then takes
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
}

TEST_F(LinkedChildTest, TimerFromTheChildsCountdown) {
    struct Case {
        uint16_t link, countdown, timer;
    };
    const Case cases[] = {
        {0, 0x0000, 0x4000}, {0, 0x0058, 0x4000}, {0, 0xFFF8, 0x4000},
        {1, 0x0000, 0x0800}, {1, 0x002F, 0x3700}, {1, 0x0030, 0x0800}, {1, 0x0058, 0x3000},
        {1, 0x0128, 0x0001}, {1, 0xFFF8, 0xD0FF}, {0x8000, 0x0027, 0x2F00},
    };
    slot_word(TypeParam14F9, kChild);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.link << " " << c.countdown);
        child(TypeParam14F9, c.link);
        child(TypeParam14C5, c.countdown);
        slot_word(wram::AnimTimer, 0x1234);
        Outcome o = call(lbl::bank_BE_EE9A);
        EXPECT_EQ(slot(o, wram::AnimTimer), c.timer);
        EXPECT_EQ(word(o, TypeParam14C5 + kChild), c.countdown);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kOldScript);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LinkedChildTest, RemovalWaitsForTheChild) {
    slot_word(TypeParam14F9, kChild);
    child(wram::SpriteType, 0x0099);
    child(TypeParam14C5, 1);
    Outcome wait = call(lbl::bank_BE_EEB8);
    EXPECT_TRUE(wait.calls.empty());
    EXPECT_EQ(slot(wait, wram::hitbox::CollisionClass), 0x0041);
    EXPECT_EQ(slot(wait, wram::SpriteFlagWord), 0x0008);
    EXPECT_EQ(slot(wait, wram::AnimNumber), 0xFFFF);
    EXPECT_EQ(slot(wait, wram::AnimScriptPointer), kOldScript);  // the script goes on

    // At 0 (and also when the child's slot is already free).
    for (uint16_t type : {0x0099, 0x0000}) {
        SCOPED_TRACE(type);
        child(wram::SpriteType, type);
        child(TypeParam14C5, 0);
        Outcome o = call(lbl::bank_BE_EEB8);
        ASSERT_EQ(call_names(o), (Names{"Sprite_Despawn", "Sound_QueueSFX_Alt_Far"}));
        EXPECT_EQ(despawned_, std::vector<uint16_t>{kChild});
        EXPECT_EQ(o.calls[1].a, 0);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
        EXPECT_EQ(word(o, wram::SpriteType + kChild), 0);
        EXPECT_EQ(slot(o, wram::hitbox::CollisionClass), 0);
        EXPECT_EQ(slot(o, wram::SpriteFlagWord), 0);
        EXPECT_EQ(slot(o, wram::AnimNumber), 0x01A7);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), anim_test::kScript2 + 3);
        EXPECT_EQ(slot(o, TypeParam14F9), kChild);  // the old slot offset stays
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LinkedChildTest, ChildCycleOverFrames) {
    // Frame 1: the spawner's script spawns and links the child.
    Outcome spawned = call(lbl::bank_BE_EE66);
    ASSERT_EQ(slot(spawned, TypeParam14F9), kChild);
    EXPECT_EQ(word(spawned, wram::SpriteType + kChild), 0x0099);
    // Frame 2: the spawner's frame timer from the child's countdown ($30).
    Outcome timed = call(lbl::bank_BE_EE9A, &spawned);
    EXPECT_EQ(slot(timed, wram::AnimTimer), 0x0800);
    // The child's own code counts its $14C5 down, frame by frame; the
    // spawner's script asks each frame whether it may go on.
    Outcome last = timed;
    for (uint16_t left = 0x2F;; --left) {
        last.wram[TypeParam14C5 + kChild] = static_cast<uint8_t>(left);
        Outcome o = call(lbl::bank_BE_EEB8, &last);
        if (left != 0) {
            ASSERT_TRUE(o.calls.empty()) << left;
            ASSERT_EQ(word(o, wram::SpriteType + kChild), 0x0099);
            last = o;
            continue;
        }
        // Frame at 0: the child is removed and the spawner goes on to $01A7.
        EXPECT_EQ(despawned_, std::vector<uint16_t>{kChild});
        EXPECT_EQ(word(o, wram::SpriteType + kChild), 0);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
        EXPECT_EQ(slot(o, wram::AnimNumber), 0x01A7);
        EXPECT_EQ(slot(o, wram::hitbox::CollisionClass), 0);
        EXPECT_EQ(slot(o, wram::SpriteFlagWord), 0);
        EXPECT_EQ(slot(o, TypeParam14F9), kChild);
        break;
    }
}

} // namespace
