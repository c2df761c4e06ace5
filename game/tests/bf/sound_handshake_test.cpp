// The sound-effect requests against a sound CPU double at the ports: two
// requests in one frame both go out, the second only after the first was
// echoed; and a sound CPU that never echoes, under the type sound: the
// wait yields at the frame deadline and the message is not sent in that
// frame. The interface runs from its listed bytes (APU_SubmitCommand:
// PHP, SEP #$20, REP #$10, the wait on port 0 at $8A:B1AF, the message).
#include "routine_harness.h"
#include "interp/scheduler.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class SoundHandshakeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFFA85, lbl::Sprite_TerrainCollisionB});
        rom_listing(lbl::APU_SubmitCommand);
        wram_byte(wram::SoundPortToggle, 0x29);
        wram_word(wram::CurrentSpriteSlot, 0x0A);
        wram_word(wram::SpriteType + 0x0A, 0x05);
    }
    void TearDown() override {
        lle_abort_clear();
        RoutineTest::TearDown();
    }
    static Entry far() {
        Entry e;
        e.jsl = true;
        e.a = 0x0023;
        return e;
    }
    static bool sent(const Outcome& o) {
        for (const routine_test::IoWrite& w : o.io)
            if (w.addr >= 0x2140 && w.addr <= 0x2143) return true;
        return false;
    }
};

TEST_F(SoundHandshakeTest, TwoRequestsInOneFrameBothGoOutInTurn) {
    // Port 0 echoes the last stamp written, four reads after it was written.
    int port0_reads = 0;
    apu_answer([&port0_reads, last = uint8_t{0x29}, shown = uint8_t{0x29}, since = 0](
                   int port, const uint8_t written[4], int) mutable -> uint8_t {
        if (port != 0) return 0;
        ++port0_reads;
        if (written[0] != 0 && written[0] != last) {
            last = written[0];
            since = 0;
        }
        if (++since > 4) shown = last;
        return shown;
    });
    Entry e = far();
    Outcome o = run_translated(lbl::CODE_BFFAE7, e);
    // Per port, in order; each message's stamp is written after its two
    // command bytes and before the next message's.
    std::vector<uint8_t> port[3];
    std::vector<size_t> at[3];
    for (size_t i = 0; i < o.io.size(); ++i) {
        const routine_test::IoWrite& w = o.io[i];
        if (w.addr >= 0x2140 && w.addr <= 0x2142) {
            port[w.addr - 0x2140].push_back(w.value);
            at[w.addr - 0x2140].push_back(i);
        }
    }
    EXPECT_EQ(port[0], (std::vector<uint8_t>{0xA9, 0x29}));
    EXPECT_EQ(port[1], (std::vector<uint8_t>{0x0A, 0x0B}));
    EXPECT_EQ(port[2], (std::vector<uint8_t>{0x05, 0x06}));
    ASSERT_EQ(at[0].size(), 2u);
    ASSERT_EQ(at[1].size(), 2u);
    ASSERT_EQ(at[2].size(), 2u);
    for (int m = 0; m < 2; ++m) {
        EXPECT_LT(at[1][m], at[0][m]);
        EXPECT_LT(at[2][m], at[0][m]);
    }
    EXPECT_LT(at[0][0], at[1][1]);
    EXPECT_LT(at[0][0], at[2][1]);
    // One read for the first (the bootstrap's $29 is there), then the wait
    // for its echo: four reads of $29 and the read of $A9.
    EXPECT_EQ(port0_reads, 1 + 4 + 1);
    EXPECT_EQ(o.wram[wram::SoundPortToggle], 0x29);
}

TEST_F(SoundHandshakeTest, UnderTheTypeSoundTheWaitYieldsAtTheDeadline) {
    int reads = 0;
    apu_answer([&reads](int port, const uint8_t*, int) -> uint8_t {
        if (port == 0) ++reads;
        return 0x00;
    });
    Entry e = far();
    Outcome o = run_translated(lbl::CODE_BFFA85, e, 20000);
    EXPECT_EQ(o.stop_pc, 0x8AB1AFu); // the run stops in the wait on port 0
    EXPECT_GT(reads, 0);
    EXPECT_LT(reads, 1000);
    EXPECT_FALSE(sent(o));
    EXPECT_EQ(o.wram[wram::SoundPortToggle], 0x29);
}

} // namespace
