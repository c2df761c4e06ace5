// The spin detector reads the interpreter's state in pieces (so as not to
// wait on the last step's stores); the pieces must give the same 24 bytes,
// a .. flag_e and irq_line, as one copy of the record's block.
#include "interp_spin_state.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(InterpSpinState, PiecesGiveTheRecordsTwentyFourBytes) {
    uint32_t seed = 0x2545F491u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    for (int round = 0; round < 64; ++round) {
        Interp65816 c;
        uint8_t* bytes = reinterpret_cast<uint8_t*>(&c);
        for (size_t i = 0; i < sizeof c; ++i) bytes[i] = static_cast<uint8_t>(next());
        uint64_t want[3];
        std::memcpy(want, &c.a, sizeof want);
        const SpinState st = spin_state(c);
        uint64_t copied[3] = {~0ull, ~0ull, ~0ull};
        spin_state_copy(c, copied);
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(st.w[w], want[w]) << "word " << w << " round " << round;
            EXPECT_EQ(copied[w], want[w]) << "copied word " << w << " round " << round;
        }
    }
}
