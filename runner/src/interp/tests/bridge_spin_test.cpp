// The spin detector of scheduler runs against the rule in its plain form:
// a ring of 64 records searched in ring order on every step. Generated step
// traces (few addresses and register values so that states repeat, progress
// counters that grow, step indices that restart after progress or jump after
// a hand-over, and now and then counters that go back) must give the same
// verdict at every step.
#include "interp/interp_bridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace {

// The rule as written: the first non-empty record in ring order within 64
// steps whose state and counters equal the current ones gives the repeat
// count; 2 stops. The record is stored at j & 63 when the run goes on.
struct PlainRecord {
    uint64_t state[3];
    uint64_t writes, vreads;
    int j, repeat;
};

struct PlainRing {
    PlainRecord rec[64];
};

bool plain_check(PlainRing& ring, const uint64_t state[3], uint64_t writes, uint64_t vreads, int j) {
    PlainRecord cur{{state[0], state[1], state[2]}, writes, vreads, j, 0};
    for (const PlainRecord& r : ring.rec) {
        if (r.j == 0 || j - r.j > 64) continue;
        if (std::memcmp(r.state, cur.state, sizeof cur.state) != 0 || r.writes != writes || r.vreads != vreads)
            continue;
        cur.repeat = r.repeat + 1;
        if (cur.repeat >= 2) return true;
        break;
    }
    ring.rec[j & 63] = cur;
    return false;
}

struct TraceShape {
    const char* name;
    int addresses;      // distinct step addresses
    int values;         // distinct register values
    int progress_per_k; // chance per 1000 steps that a counter grows
    int jump_per_k;     // chance per 1000 steps that j jumps (hand-over) instead of restarting
    int back_per_k;     // chance per 1000 steps that the counters go back to 0
};

} // namespace

TEST(BridgeSpin, FilteredDetectorGivesThePlainRulesVerdicts) {
    const TraceShape shapes[] = {
        {"tight loops, no progress", 3, 2, 0, 0, 0},
        {"loops with rare progress", 6, 3, 20, 0, 0},
        {"busy code", 10, 2, 150, 0, 0},
        {"progress after hand-overs", 5, 2, 30, 500, 0},
        {"counters going back", 4, 2, 50, 100, 20},
    };
    std::mt19937 rng(12345);
    for (const TraceShape& shape : shapes) {
        long stops = 0, steps = 0;
        for (int trace = 0; trace < 300; ++trace) {
            static PlainRing plain;
            static BridgeSpinDetector det;
            std::memset(&plain, 0, sizeof plain);
            bridge_spin_reset(&det);
            uint64_t writes = 1000, vreads = 500;
            int j = 0;
            for (int step = 0; step < 600; ++step) {
                uint32_t addr = 0x808000 + 3 * static_cast<uint32_t>(rng() % shape.addresses);
                uint64_t state[3];
                state[0] = rng() % shape.values;                                 // a x y s
                state[1] = (addr & 0xFFFF) | static_cast<uint64_t>(addr >> 16) << 32; // pc d pb db C Z
                state[2] = rng() % 2;                                            // V N I D X M E
                bool want = plain_check(plain, state, writes, vreads, j);
                bool got = bridge_spin_check(&det, state, writes, vreads, addr, j);
                ASSERT_EQ(got, want) << shape.name << ", trace " << trace << ", step " << step << ", j " << j;
                ++steps;
                if (want) {
                    // A stop ends the run; the next run starts afresh.
                    ++stops;
                    std::memset(&plain, 0, sizeof plain);
                    bridge_spin_reset(&det);
                    j = 0;
                    continue;
                }
                // Progress during the step restarts j at the next step; a
                // hand-over's progress shows one step later, after j went on.
                if (static_cast<int>(rng() % 1000) < shape.progress_per_k) {
                    if (rng() % 2) ++writes; else ++vreads;
                    if (static_cast<int>(rng() % 1000) < shape.jump_per_k)
                        j = 40 + static_cast<int>(rng() % 200);
                    else
                        j = 1;
                } else {
                    ++j;
                }
                if (static_cast<int>(rng() % 1000) < shape.back_per_k) writes = vreads = 0;
            }
        }
        EXPECT_GT(stops, 0) << shape.name;
        EXPECT_GT(steps, 100000) << shape.name;
    }
}

// The lean step loop's use of the detector: the check without the decrease
// test while the counters only grow, the detector's last sum stored before
// every call-out, and the full check for the rest of the run once a call-out
// has brought the counters down. The verdicts are the plain rule's.
TEST(BridgeSpin, RisingChecksAroundCallOutsGiveThePlainRulesVerdicts) {
    std::mt19937 rng(777);
    long stops = 0, handed_over = 0;
    for (int trace = 0; trace < 400; ++trace) {
        static PlainRing plain;
        static BridgeSpinDetector det;
        std::memset(&plain, 0, sizeof plain);
        bridge_spin_reset(&det);
        uint64_t writes = 1000, vreads = 500;
        int j = 0;
        bool full = false; // the run went on in the general loop
        uint64_t earlier_writes = writes, earlier_vreads = vreads; // the counters at the last call-out
        for (int step = 0; step < 600; ++step) {
            uint32_t addr = 0x808000 + 3 * static_cast<uint32_t>(rng() % 4);
            uint64_t state[3];
            state[0] = rng() % 2;
            state[1] = (addr & 0xFFFF) | static_cast<uint64_t>(addr >> 16) << 32;
            state[2] = rng() % 2;
            bool want = plain_check(plain, state, writes, vreads, j);
            bool got = full ? bridge_spin_check(&det, state, writes, vreads, addr, j)
                            : bridge_spin_check_rising(&det, state, writes, vreads, addr, j);
            ASSERT_EQ(got, want) << "trace " << trace << ", step " << step << ", j " << j;
            if (want) {
                ++stops;
                std::memset(&plain, 0, sizeof plain);
                bridge_spin_reset(&det);
                j = 0;
                full = false;
                continue;
            }
            if (static_cast<int>(rng() % 1000) < 40) {
                if (rng() % 2) ++writes; else ++vreads;
                j = 1;
            } else {
                ++j;
            }
            if (static_cast<int>(rng() % 1000) < 30) {
                // A call-out: the last sum stored before it, the counters
                // perhaps brought down by it, the decrease noticed after it.
                if (!full) det.last_sum = writes + vreads + 1;
                if (rng() % 3 == 0) {
                    // Back to the values of the call-out before, so that
                    // records with these counters may still be in the ring.
                    writes = earlier_writes;
                    vreads = earlier_vreads;
                }
                earlier_writes = writes;
                earlier_vreads = vreads;
                if (!full && writes + vreads + 1 < det.last_sum) {
                    full = true;
                    ++handed_over;
                }
            }
        }
    }
    EXPECT_GT(stops, 0);
    EXPECT_GT(handed_over, 0);
}
