// Helpers of the HDMA, palette-effect and mode-7 tests of bank $81: the
// deadlines that stop a long run once at each of its block heads, and the
// clocks of a path from its documented block counts.
#pragma once

#include "routine_harness.h"

#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

namespace hdma_effects {

// One deadline per distinct block head of the walk (its first stop there),
// so that a run whose loops stop thousands of times still yields and
// resumes at every block once; `extra` adds this many deadlines spread over
// the whole run (mid-loop stops).
inline std::vector<uint64_t> first_stop_at_each_block(const std::vector<routine_test::YieldPoint>& points,
                                                      int extra = 0) {
    std::vector<uint64_t> d;
    std::set<uint32_t> seen;
    for (const auto& p : points)
        if (seen.insert(p.block).second) d.push_back(p.deadline);
    for (int i = 1; i <= extra && !points.empty(); ++i)
        d.push_back(points[points.size() * static_cast<size_t>(i) / static_cast<size_t>(extra + 1)].deadline);
    return d;
}

// The distinct block heads of a walk.
inline std::set<uint32_t> heads(const std::vector<routine_test::YieldPoint>& points) {
    std::set<uint32_t> s;
    for (const auto& p : points) s.insert(p.block);
    return s;
}

// Cycles of a path: documented block counts times the number of passes.
inline uint64_t path_cycles(std::initializer_list<std::pair<int, int>> blocks_times) {
    uint64_t n = 0;
    for (auto [cycles, times] : blocks_times) n += static_cast<uint64_t>(cycles) * static_cast<uint64_t>(times);
    return n;
}

// A fixture that walks the yield points of a long run in windows: the
// harness's walk makes one run per point, which a run of thousands of loop
// blocks makes too slow.
class EffectsTest : public routine_test::RoutineTest {
protected:
    // Up to n yield points from the first block head at or after the deadline `from`.
    std::vector<routine_test::YieldPoint> walk(const KitLabel& routine, const routine_test::Entry& entry,
                                               uint64_t from, int n) {
        const uint32_t wait = routine_test::caller_address(routine.addr) + (entry.jsl ? 4 : 3);
        std::vector<routine_test::YieldPoint> out;
        uint64_t deadline = from;
        for (int i = 0; i < n; ++i) {
            routine_test::Outcome o = run_translated(routine, entry, deadline);
            if (o.wai_stop || o.stop_pc == wait) break;
            out.push_back(routine_test::YieldPoint{o.stop_pc, deadline});
            deadline = o.cpu.master_clock + 1;
        }
        return out;
    }
    // Windows of n points that start at the run's first block and `tails`
    // master clocks before the end of the whole run (each tail one window).
    std::vector<routine_test::YieldPoint> windows(const KitLabel& routine, const routine_test::Entry& entry, int n,
                                                  std::initializer_list<uint64_t> tails) {
        const uint64_t end = run_translated(routine, entry).cpu.master_clock;
        std::vector<routine_test::YieldPoint> all = walk(routine, entry, 1, n);
        for (uint64_t t : tails) {
            auto w = walk(routine, entry, end > t ? end - t : 1, n);
            all.insert(all.end(), w.begin(), w.end());
        }
        return all;
    }
    // The master clock at the routine's entry (its first yield point).
    uint64_t entry_clock(const KitLabel& routine, const routine_test::Entry& entry) {
        return run_translated(routine, entry, 1).cpu.master_clock;
    }
    // Windows of n points that start `cycles` CPU cycles (6 master clocks
    // each, FastROM) after the routine's entry.
    std::vector<routine_test::YieldPoint> windows_at(const KitLabel& routine, const routine_test::Entry& entry, int n,
                                                     std::initializer_list<uint64_t> cycles) {
        const uint64_t start = entry_clock(routine, entry);
        std::vector<routine_test::YieldPoint> all;
        for (uint64_t c : cycles) {
            auto w = walk(routine, entry, start + 6 * c, n);
            all.insert(all.end(), w.begin(), w.end());
        }
        return all;
    }
    static std::vector<uint64_t> deadlines(const std::vector<routine_test::YieldPoint>& points) {
        std::vector<uint64_t> d;
        for (const auto& p : points) d.push_back(p.deadline);
        return d;
    }
};

} // namespace hdma_effects
