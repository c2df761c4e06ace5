// The two-player state records: both records filled from the live state,
// the switch to the other player and back, and the map-screen words kept
// across the switch. The record copiers and the map-buffer routines are
// stand-ins that copy directly: the first 292 record bytes are direct page
// $3E-$49 and WRAM $056F-$0686, the last 256 the map-screen bytes.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/effects_records.h"
#include "wram/shared.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint32_t kRecordSize = 548;
constexpr uint32_t kMapBuffers = wram::MapScreenBuffers;
constexpr uint32_t kMapWords = wram::MapScreenWords;
constexpr uint32_t kProgressMark = 0x7EFBE6; // what the map progress step stand-in writes

// The live byte at record offset k (k < 292), as a 24-bit WRAM address.
uint32_t live(uint32_t k) { return k < 12 ? 0x7E003E + k : 0x7E056F + (k - 12); }

uint32_t record(RecompCpu* cpu) {
    uint16_t player = kit_rd16(cpu, 0x7E0000 + wram::ActivePlayer);
    return wram::PlayerStateRecords + (player ? kRecordSize : 0);
}

class TwoPlayerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        stub(lbl::CODE_B892FE, StubReturn::kRts, [](RecompCpu* cpu) { // live state into the record
            uint32_t r = record(cpu);
            for (uint32_t k = 0; k < 292; ++k) kit_wr8(cpu, r + k, kit_rd8(cpu, live(k)));
            for (uint32_t k = 0; k < 256; ++k) kit_wr8(cpu, r + 292 + k, kit_rd8(cpu, kMapBuffers + k));
        });
        stub(lbl::CODE_B892BA, StubReturn::kRts, [](RecompCpu* cpu) { // the record's first 292 bytes back
            uint32_t r = record(cpu);
            for (uint32_t k = 0; k < 292; ++k) kit_wr8(cpu, live(k), kit_rd8(cpu, r + k));
        });
        stub(lbl::CODE_B897DE, StubReturn::kRtl, [](RecompCpu* cpu) { // rebuild: overwrite and clear
            for (uint32_t k = 0; k < 256; ++k) kit_wr8(cpu, kMapBuffers + k, 0xEE);
            for (uint32_t k = 0; k < 8; ++k) kit_wr8(cpu, kMapWords + k, 0);
        });
        stub(lbl::CODE_B892E9, StubReturn::kRts, [](RecompCpu* cpu) { // the record's map bytes
            uint32_t r = record(cpu);
            for (uint32_t k = 0; k < 256; ++k) kit_wr8(cpu, kMapBuffers + k, kit_rd8(cpu, r + 292 + k));
        });
        stub(lbl::CODE_B892A3, StubReturn::kRts, [](RecompCpu* cpu) {
            kit_wr8(cpu, kProgressMark, static_cast<uint8_t>(kit_rd8(cpu, kProgressMark) + 1));
        });
    }
    // A recognisable live state of one player.
    void live_state(uint8_t tag, uint16_t player, uint16_t mode = 2) {
        for (uint32_t k = 0; k < 292; ++k) wram_byte(live(k) & 0xFFFF, static_cast<uint8_t>(tag + k));
        for (uint32_t k = 0; k < 256; ++k) wram_byte(kMapBuffers + k, static_cast<uint8_t>(tag ^ k));
        wram_word(wram::PlayerModeFlag, mode);
        wram_word(wram::ActivePlayer, player);
        for (uint32_t k = 0; k < 8; k += 2) wram_word(kMapWords + k, static_cast<uint16_t>(0x1111 * (k + 1)));
    }
    static Entry far() {
        Entry e;
        e.jsl = true;
        return e;
    }
    static uint32_t at(uint32_t addr24) { return addr24 - 0x7E0000; }
    static std::vector<uint8_t> bytes(const Outcome& o, uint32_t addr24, uint32_t n) {
        return std::vector<uint8_t>(o.wram.begin() + at(addr24), o.wram.begin() + at(addr24) + n);
    }
    // Direct page $3E-$49, WRAM $056F-$0686 and the 256 map bytes.
    static std::vector<uint8_t> player_state(const Outcome& o) {
        std::vector<uint8_t> s = bytes(o, 0x7E003E, 12);
        std::vector<uint8_t> w = bytes(o, 0x7E056F, 280);
        std::vector<uint8_t> m = bytes(o, kMapBuffers, 256);
        s.insert(s.end(), w.begin(), w.end());
        s.insert(s.end(), m.begin(), m.end());
        return s;
    }
};

TEST_F(TwoPlayerTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B8923E", "CODE_B89256", "CODE_B89283"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(TwoPlayerTest, NewGameFillsBothRecords) {
    for (uint16_t player : {0, 1}) {
        SCOPED_TRACE(player);
        live_state(0x20, player, 1); // any mode
        Outcome o = run_differential(lbl::CODE_B8923E, far());
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B892FE", "CODE_B892FE", "CODE_B892A3"}));
        EXPECT_EQ(word(o, wram::ActivePlayer), player);
        std::vector<uint8_t> first = bytes(o, wram::PlayerStateRecords, kRecordSize);
        std::vector<uint8_t> second = bytes(o, wram::PlayerStateRecords + kRecordSize, kRecordSize);
        EXPECT_EQ(first[6] | first[7] << 8, 0);
        EXPECT_EQ(second[6] | second[7] << 8, 1);
        first[6] = second[6] = 0;
        EXPECT_EQ(first, second);
        expect_every_yield_resumes(lbl::CODE_B8923E, far());
    }
    // CurrentPlayer 2 stays non-zero when flipped: both stores go to the second record.
    live_state(0x20, 2, 2);
    Outcome o = run_differential(lbl::CODE_B8923E, far());
    EXPECT_EQ(bytes(o, wram::PlayerStateRecords, kRecordSize), std::vector<uint8_t>(kRecordSize, 0));
    EXPECT_EQ(word(o, at(wram::PlayerStateRecords + kRecordSize + 6)), 3); // the flipped value of the second store
}

TEST_F(TwoPlayerTest, SwitchOutsideTheTurnModeChangesNothing) {
    for (uint16_t mode : {0, 1, 3, 0x0102}) {
        SCOPED_TRACE(mode);
        live_state(0x20, 0, mode);
        Outcome o = run_differential(lbl::CODE_B89283, far());
        EXPECT_TRUE(o.calls.empty());
        Outcome k = run_differential(lbl::CODE_B89256, far());
        EXPECT_EQ(call_names(k), std::vector<std::string>{});
        for (uint32_t w = 0; w < 8; w += 2) EXPECT_EQ(word(k, at(kMapWords + w)), 0x1111 * (w + 1));
    }
    expect_every_yield_resumes(lbl::CODE_B89283, far());
}

TEST_F(TwoPlayerTest, SwitchAndSwitchBackRestoresTheFirstPlayer) {
    // Both records from the first player's state, then the first player's
    // state changes (the second's record keeps the old one).
    live_state(0x20, 0);
    Outcome filled = run_differential(lbl::CODE_B8923E, far());
    Outcome changed = filled;
    for (uint32_t k = 12; k < 292; ++k) changed.wram[at(live(k))] = static_cast<uint8_t>(0x90 + k);
    for (uint32_t k = 0; k < 256; ++k) changed.wram[at(kMapBuffers + k)] = static_cast<uint8_t>(0x5A + k);
    Entry e = routine_test::continuing(changed);
    e.jsl = true;
    e.previous = &changed;
    Outcome there = run_differential(lbl::CODE_B89283, e);
    EXPECT_EQ(call_names(there), (std::vector<std::string>{"CODE_B892FE", "CODE_B892BA", "CODE_B897DE",
                                                            "CODE_B892E9", "CODE_B892A3"}));
    EXPECT_EQ(word(there, wram::ActivePlayer), 1);
    EXPECT_EQ(there.wram[at(live(20))], static_cast<uint8_t>(0x20 + 20)); // the second player's state
    EXPECT_EQ(bytes(there, kMapBuffers, 256), bytes(filled, kMapBuffers, 256));
    Entry back = routine_test::continuing(there);
    back.jsl = true;
    Outcome home = run_differential(lbl::CODE_B89283, back);
    EXPECT_EQ(word(home, wram::ActivePlayer), 0);
    EXPECT_EQ(player_state(home), player_state(changed));
    expect_every_yield_resumes(lbl::CODE_B89283, e);
}

TEST_F(TwoPlayerTest, KeepingSwitchRestoresTheFourMapWords) {
    live_state(0x20, 0);
    Outcome o = run_differential(lbl::CODE_B89256, far());
    EXPECT_EQ(call_names(o).size(), 5u);
    for (uint32_t w = 0; w < 8; w += 2) EXPECT_EQ(word(o, at(kMapWords + w)), 0x1111 * (w + 1)) << w;
    // Called directly, the switch leaves what the rebuild left there.
    Outcome d = run_differential(lbl::CODE_B89283, far());
    for (uint32_t w = 0; w < 8; w += 2) EXPECT_EQ(word(d, at(kMapWords + w)), 0) << w;
    expect_every_yield_resumes(lbl::CODE_B89256, far());
}

} // namespace
