// Stomp detector as a decision table over a synthetic work RAM.
#include <gtest/gtest.h>

#include <vector>

#include "input/stomp.h"

namespace {

// Writes one sprite's words into a zeroed RAM image and checks what the two probe calls make of
// it. stomp_probe_before fills a StompProbe before a frame and stomp_probe_after judges it against
// the RAM afterwards, so they must run in that order. A second place call on the same buffer acts
// as the frame.
constexpr size_t kWramSize = 128 * 1024;

// The running slot and the slot whose words are filled are separate, so the row {6, 4, ...} can
// run slot 6 while slot 4 holds the bounce.
struct Sprite {
    int slot_byte;   // $7E:0082
    int slot;        // which slot's words to write
    uint16_t type, state, speed;
};

void write_word(std::vector<uint8_t>& wram, uint32_t at, uint16_t v) {
    wram[at] = uint8_t(v);
    wram[at + 1] = uint8_t(v >> 8);
}

// A slot is a byte offset into arrays of words: slot 4 has its state at 0x1029 + 4 = 0x102D.
void place(std::vector<uint8_t>& wram, const Sprite& s) {
    wram[0x82] = uint8_t(s.slot_byte);
    wram[0x83] = 0xA5;   // only the low byte is the slot
    write_word(wram, 0x0D45 + s.slot, s.type);
    write_word(wram, 0x1029 + s.slot, s.state);
    write_word(wram, 0x0EF1 + s.slot, s.speed);
}

TEST(InputStomp, ProbeTakesOnlyHeroSlots) {
    struct Row {
        int slot;
        uint16_t type;
        bool valid;
    };
    // Valid rows have an even slot from 2 to 0x4E and type 1 or 2; each other row breaks one of
    // these conditions.
    const Row rows[] = {{2, 1, true},  {4, 2, true},   {0x4E, 1, true}, {3, 1, false},
                        {0, 1, false}, {0x50, 1, false}, {4, 0, false},  {4, 3, false},
                        {0xFE, 1, false}};
    for (const Row& r : rows) {
        std::vector<uint8_t> wram(kWramSize, 0);
        place(wram, {r.slot, r.slot, r.type, 1, 0xFC00});
        StompProbe probe;
        probe.valid = 1;   // cleared by every probe
        stomp_probe_before(&probe, wram.data());
        EXPECT_EQ(probe.valid != 0, r.valid) << "slot " << r.slot << " type " << r.type;
        if (r.valid) {
            EXPECT_EQ(probe.slot, r.slot);
            EXPECT_EQ(probe.type, r.type);
            EXPECT_EQ(probe.state, 1);
            EXPECT_EQ(probe.speed, -1024);
        }
    }
}

TEST(InputStomp, DecisionAfterTheFrame) {
    struct Row {
        const char* what;
        Sprite before, after;
        bool stomp;
    };
    // The speed before must be negative as a signed word; 0x8000 (-32768) and 0xFFFF (-1) are the
    // two ends. The speed after depends on the slot: 0x0720 for slot 2, 0x0880 for slots 4 and
    // 0x4E.
    const Row rows[] = {
        {"slot 4 bounce", {4, 4, 1, 1, 0xFE00}, {4, 4, 1, 1, 0x0880}, true},
        {"slot 2 bounce", {2, 2, 2, 1, 0x8000}, {2, 2, 2, 1, 0x0720}, true},
        {"last slot bounce", {0x4E, 0x4E, 1, 1, 0xFFFF}, {0x4E, 0x4E, 1, 1, 0x0880}, true},
        {"slot 2 with the other speed", {2, 2, 1, 1, 0xFE00}, {2, 2, 1, 1, 0x0880}, false},
        {"slot 4 with slot 2's speed", {4, 4, 1, 1, 0xFE00}, {4, 4, 1, 1, 0x0720}, false},
        {"speed 0 before", {4, 4, 1, 1, 0x0000}, {4, 4, 1, 1, 0x0880}, false},
        {"rising before", {4, 4, 1, 1, 0x0100}, {4, 4, 1, 1, 0x0880}, false},
        {"state not 1 before", {4, 4, 1, 2, 0xFE00}, {4, 4, 1, 1, 0x0880}, false},
        {"state not 1 after", {4, 4, 1, 1, 0xFE00}, {4, 4, 1, 0, 0x0880}, false},
        {"type changed", {4, 4, 1, 1, 0xFE00}, {4, 4, 2, 1, 0x0880}, false},
        {"another slot runs", {4, 4, 1, 1, 0xFE00}, {6, 4, 1, 1, 0x0880}, false},
        {"odd slot", {3, 3, 1, 1, 0xFE00}, {3, 3, 1, 1, 0x0880}, false},
        {"slot 0", {0, 0, 1, 1, 0xFE00}, {0, 0, 1, 1, 0x0880}, false},
        {"slot 80", {0x50, 0x50, 1, 1, 0xFE00}, {0x50, 0x50, 1, 1, 0x0880}, false},
    };
    for (const Row& r : rows) {
        std::vector<uint8_t> wram(kWramSize, 0);
        place(wram, r.before);
        StompProbe probe;
        stomp_probe_before(&probe, wram.data());
        place(wram, r.after);
        EXPECT_EQ(stomp_probe_after(&probe, wram.data()), r.stomp) << r.what;
    }
    // A cleared probe never reports a stomp.
    std::vector<uint8_t> wram(kWramSize, 0);
    // These words would complete a bounce in slot 4, so the false answer has to come from the
    // empty probe.
    place(wram, {4, 4, 1, 1, 0x0880});
    StompProbe cleared{};
    EXPECT_FALSE(stomp_probe_after(&cleared, wram.data()));
}

}  // namespace
