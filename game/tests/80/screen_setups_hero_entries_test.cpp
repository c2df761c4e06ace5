// The level-start hero entries with an entry object: the object code, the
// request word of the active hero, the entry routine, and the object's state
// set through the slot the entry routine left in the request word.
#include "routine_harness.h"
#include "wram/shared.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

uint16_t wram16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void put16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// The value has to differ from the request word 1, so that a state stored through the object's
// slot ($1029 + $10 = $1039) can be told from one stored through the request value ($102A).
constexpr uint16_t kObjectSlot = 0x0010;

class HeroEntryObjectTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_808733, lbl::CODE_80873F, lbl::CODE_80874B, lbl::CODE_808757});
        // CODE_80876D as its steps say: Y = hero index, $0516 = A, the request word 1.
        stub(lbl::CODE_80876D, StubReturn::kRts, [](RecompCpu* cpu) {
            // A CurrentSpriteSlot of 2 gives Y = 0 and 4 gives Y = 2, so the two heroes' request
            // words are $0512 and $0514.
            cpu->y = static_cast<uint16_t>(wram16(cpu, wram::CurrentSpriteSlot) - 2);
            put16(cpu, 0x0516, cpu->a);
            put16(cpu, static_cast<uint16_t>(0x0512 + cpu->y), 1);
        });
        // The entry routines spawn the object: its slot replaces the request.
        for (const KitLabel* l : {&lbl::CODE_80877B, &lbl::CODE_808725, &lbl::CODE_808915})
            stub(*l, StubReturn::kRts, [](RecompCpu* cpu) {
                const uint16_t i = static_cast<uint16_t>(wram16(cpu, wram::CurrentSpriteSlot) - 2);
                // Read before the next line overwrites the word, so the test can show that the
                // request was already 1 when the entry routine ran.
                request_seen = wram16(cpu, static_cast<uint16_t>(0x0512 + i));
                put16(cpu, static_cast<uint16_t>(0x0512 + i), kObjectSlot);
                // Both index registers come back changed, so the hero index cannot survive this
                // call in a register; the last step has to find it on the stack.
                cpu->y = 0x7777;
                cpu->x = 0x6666;
            });
        // CODE_808761: PLY, X = $0512,Y, $1029,X = 7, RTS.
        stub(lbl::CODE_808761, StubReturn::kRts, [](RecompCpu* cpu) {
            // S points at the free byte below the last push, so the index lies at S+1 and S+2.
            // Adding 2 to S drops it and leaves the caller's return address on top for the RTS.
            const uint16_t s = cpu->s;
            cpu->y = static_cast<uint16_t>(cpu->wram[s + 1] | cpu->wram[s + 2] << 8);
            cpu->s = static_cast<uint16_t>(s + 2);
            cpu->x = wram16(cpu, static_cast<uint16_t>(0x0512 + cpu->y));
            put16(cpu, static_cast<uint16_t>(0x1029 + cpu->x), 7);
        });
        entry.tail_jump = true; // the dispatcher's jump
    }
    // Static because the entry routines' stub is a lambda without captures and could not reach an
    // ordinary member.
    static inline uint16_t request_seen = 0;
    Entry entry;
};

TEST_F(HeroEntryObjectTest, EachMemberRecordsItsObjectAndSetsItsState) {
    struct Case {
        const KitLabel* routine;
        uint16_t code;
        const char* entry_routine;
    };
    // Two of the routines share CODE_80877B, so only the object code tells them apart.
    const Case cases[] = {{&lbl::CODE_808733, 9, "CODE_80877B"},
                          {&lbl::CODE_80874B, 10, "CODE_80877B"},
                          {&lbl::CODE_80873F, 11, "CODE_808725"},
                          {&lbl::CODE_808757, 12, "CODE_808915"}};
    for (const Case& c : cases)
        for (uint16_t slot : {0x0002, 0x0004}) {
            SCOPED_TRACE(testing::Message() << c.code << " slot " << slot);
            wram_word(wram::CurrentSpriteSlot, slot);
            request_seen = 0;
            Outcome o = run_differential(*c.routine, entry);
            EXPECT_EQ(call_names(o), (Names{"CODE_80876D", c.entry_routine, "CODE_808761"}));
            EXPECT_EQ(o.calls[0].a, c.code);
            EXPECT_EQ(word(o, 0x0516), c.code) << "not indexed by the hero";
            EXPECT_EQ(request_seen, 1);
            EXPECT_EQ(word(o, 0x0512 + (slot - 2)), kObjectSlot);
            EXPECT_EQ(word(o, slot == 2 ? 0x0514 : 0x0512), 0) << "the other hero's word";
            EXPECT_EQ(word(o, 0x1029 + kObjectSlot), 7) << "the object's slot, not the request value 1";
            EXPECT_EQ(word(o, 0x1029 + 1), 0);
            // From $01FF the caller's return address takes two bytes and the pushed index two
            // more: $01FF - 4 = $01FB. The PLY and the RTS give them back, hence $01FF at the end.
            EXPECT_EQ(o.calls[2].s, 0x01FB) << "the hero index still pushed when CODE_808761 takes over";
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(*c.routine, entry);
        }
}

} // namespace
