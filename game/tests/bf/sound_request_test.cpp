// The sound-effect request entries: the command word each kind builds by
// scene mode, what the callers get back (X, Y, widths, the effect word at
// DP $F5), and the forced yields of every entry. The sound CPU interface is
// a stub that records the command in X.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

class SoundRequestTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The real routine leaves the new port-0 stamp in A's low byte.
        stub(lbl::APU_SubmitCommand, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda8(cpu, 0xA9); });
    }
    static Entry call(uint16_t effect, bool far) {
        Entry e;
        e.a = effect;
        e.x = 0x1234;
        e.y = 0x5678;
        e.jsl = far;
        return e;
    }
    // The commands that reached the sound CPU interface, in order.
    static std::vector<uint16_t> commands(const Outcome& o) {
        std::vector<uint16_t> c;
        for (const routine_test::StubCall& s : o.calls)
            if (s.target == lbl::APU_SubmitCommand.addr) c.push_back(s.x);
        return c;
    }
};

TEST_F(SoundRequestTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"Sound_QueueSFX_Alt_Far", "CODE_BFFAFA", "CODE_BFFB03", "Sound_QueueSFX_Far", "Sound_QueueSFX",
         "CODE_BFFB16", "CODE_BFFB19", "Sound_QueueSFX_Alt2_Far", "CODE_BFFB2B", "CODE_BFFB34", "CODE_BFFB3A",
         "CODE_BFFB3E"},
        [this](uint32_t a) { return rom_byte(a); });
}

struct KindCase {
    const char* name;
    const KitLabel* entry;
    bool far;
    uint8_t mode5_high, other_high;
};

const KindCase kKinds[] = {
    {"Sound_QueueSFX_Far", &lbl::Sound_QueueSFX_Far, true, 0x04, 0x05},
    {"Sound_QueueSFX", &lbl::Sound_QueueSFX, false, 0x04, 0x05},
    {"Sound_QueueSFX_Alt_Far", &lbl::Sound_QueueSFX_Alt_Far, true, 0x06, 0x04},
    {"CODE_BFFAFA", &lbl::CODE_BFFAFA, false, 0x06, 0x04},
    {"Sound_QueueSFX_Alt2_Far", &lbl::Sound_QueueSFX_Alt2_Far, true, 0x05, 0x06},
    {"CODE_BFFB2B", &lbl::CODE_BFFB2B, false, 0x05, 0x06},
    {"CODE_BFFB3A", &lbl::CODE_BFFB3A, true, 0x07, 0x07},
    {"CODE_BFFB3E", &lbl::CODE_BFFB3E, false, 0x07, 0x07},
};

TEST_F(SoundRequestTest, CommandWordByKindAndSceneMode) {
    // Effect $23 by each entry in scene mode 5, 0 and $0105 (not mode 5:
    // the comparison covers the whole word).
    for (const KindCase& k : kKinds) {
        for (uint16_t mode : {0x0005, 0x0000, 0x0105}) {
            SCOPED_TRACE(std::string(k.name) + " mode " + std::to_string(mode));
            wram_word(wram::SceneMode, mode);
            Outcome o = run_differential(*k.entry, call(0x0023, k.far));
            uint8_t high = mode == 5 ? k.mode5_high : k.other_high;
            ASSERT_EQ(commands(o), std::vector<uint16_t>{static_cast<uint16_t>(high << 8 | 0x23)});
            EXPECT_EQ(o.calls[0].p & 0x30, 0x00); // 16-bit registers at the call
            EXPECT_EQ(o.cpu.x, 0x1234);
            EXPECT_EQ(o.cpu.y, 0x5678);
            EXPECT_EQ(o.cpu.a, high << 8 | 0xA9); // high byte of the command, new stamp
            EXPECT_EQ(word(o, wram::SoundEffectWord), 0x0023);
        }
    }
}

TEST_F(SoundRequestTest, EffectWordIsOredIntoTheCommand) {
    struct Case {
        uint16_t effect, mode, command;
    };
    const Case cases[] = {{0x0000, 0, 0x0500}, {0x0000, 5, 0x0400}, {0x0223, 0, 0x0723}, {0x00FF, 5, 0x04FF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        wram_word(wram::SceneMode, c.mode);
        Outcome o = run_differential(lbl::Sound_QueueSFX_Far, call(c.effect, true));
        EXPECT_EQ(commands(o), std::vector<uint16_t>{c.command});
        EXPECT_EQ(word(o, wram::SoundEffectWord), c.effect);
    }
}

TEST_F(SoundRequestTest, EveryEntryResumesFromItsYields) {
    for (const KindCase& k : kKinds) {
        for (uint16_t mode : {0x0005, 0x0000}) {
            SCOPED_TRACE(std::string(k.name) + " mode " + std::to_string(mode));
            wram_word(wram::SceneMode, mode);
            expect_every_yield_resumes(*k.entry, call(0x0023, k.far));
        }
    }
    // The block after the call to the sound CPU interface is a stop.
    std::vector<uint32_t> s;
    for (const routine_test::YieldPoint& p : yield_points(lbl::Sound_QueueSFX_Far, call(1, true)))
        s.push_back(p.block);
    EXPECT_EQ(s, (std::vector<uint32_t>{0xBFFB09, 0xBFFB0D, 0xBFFB16, 0xBFFB19, 0xBFFB24, 0xBFFB0C}));
}

} // namespace
