#include "recomp_stack.h"

#include "diag/call_trace.h"
#include "util/env.h"
#include "runtime_state.h"
#include "interp/scheduler.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char kRecompNoFunction[] = "(none)";
// Until the call trace's settings are read every push takes the slow path
// (push limit 0), which reads them.
RecompStack g_recomp_stack = {0, 0, 0, 0, kRecompNoFunction, {}, {}, {kRecompNoFunction}};
KitState g_kit;
uint32_t g_recomp_watchdog_countdown = 1;
uint16_t g_recomp_entry_s_spare;

namespace {

enum : int32_t { kBootEvery = 2000, kFrameEvery = 10000 };

struct AbandonSite {
    uint32_t site;
    uint64_t hits;
    int first_frame;
    int last_frame;
    uint8_t last_hrv;
};

struct BalanceRecord {
    const char* name;
    int64_t total_delta;
    long calls;
    long nonzero;
    int last_delta;
};

struct WatchdogState {
    // boot
    bool boot_started;
    uint64_t boot_start_ms;
    uint64_t boot_last_report_ms;
    bool boot_reported;
    double boot_limit_s; // negative until read
    // frame
    bool armed;
    uint64_t frame_start_ms;
    int64_t frame_ticks; // ticks since the arm, counted in whole countdowns
    int32_t reload;      // countdown length last loaded
};

struct StackDiagState {
    WatchdogState wd;
    AbandonSite sites[256];
    int distinct_sites;
    uint64_t total_hits;
    uint64_t overflowed_hits;
    bool legacy_printed;
    BalanceRecord balance[2048];
};

StackDiagState g_diag;

void diag_init() {
    g_diag = StackDiagState{};
    g_diag.wd.boot_limit_s = -1.0;
    g_diag.wd.reload = 1;
}

struct DiagInit {
    DiagInit() { diag_init(); }
} g_diag_init;

const char* top_name() {
    int d = recomp_stack_depth();
    if (d > 0 && recomp_stack_name_at(d - 1)) return recomp_stack_name_at(d - 1);
    const char* cur = recomp_current_function_name();
    return cur ? cur : "(none)";
}

int unwind_search(uint16_t s, bool by_return) {
    int d = g_recomp_stack.depth;
    if (d <= 1 || d > kRecompStackCapacity) return -1;
    // The count is the number of frames above the one found that were
    // entered by a call: each takes one off on the way up, while a frame
    // entered by a tail transfer (it shares the entry S of the jumper below
    // it, which stays on the stack) passes the count on unchanged.
    int calls = 0;
    for (int i = d - 2; i >= 0; --i) {
        if (g_recomp_stack.entry_s[i + 1] != g_recomp_stack.entry_s[i]) ++calls;
        uint16_t key = g_recomp_stack.entry_s[i];
        if (by_return) key = static_cast<uint16_t>(key + g_recomp_stack.kinds[i]);
        if (key == s) return calls;
    }
    return -1;
}

void boot_tick() {
    WatchdogState& wd = g_diag.wd;
    if (!wd.boot_started) {
        // First tick: take the start time; the 2000th tick looks at the clock.
        wd.boot_started = true;
        wd.boot_start_ms = recomp_now_ms();
        g_recomp_watchdog_countdown = kBootEvery - 1;
        return;
    }
    g_recomp_watchdog_countdown = kBootEvery;
    if (wd.boot_limit_s < 0) {
        const char* v = env_value("KESTRUN_BOOT_WATCHDOG_SECS");
        wd.boot_limit_s = (v && *v) ? std::atof(v) : 8.0;
    }
    uint64_t now = recomp_now_ms();
    double elapsed = static_cast<double>(now - wd.boot_start_ms) / 1000.0;
    if (elapsed > wd.boot_limit_s && (!wd.boot_reported || now - wd.boot_last_report_ms > 3000)) {
        wd.boot_reported = true;
        wd.boot_last_report_ms = now;
        int d = recomp_stack_depth();
        std::fprintf(stderr, "[boot-watchdog] %.1fs in boot (frame 0); recomp depth=%d, top=%s\n",
                     elapsed, g_recomp_stack.depth, top_name());
        for (int i = 0; i < d && i < 16; ++i)
            std::fprintf(stderr, "    [%d] %s\n", i, recomp_stack_name_at(d - 1 - i));
        std::fflush(stderr);
    }
}

void frame_tick() {
    WatchdogState& wd = g_diag.wd;
    g_recomp_watchdog_countdown = kFrameEvery;
    if (!wd.armed) return;
    wd.frame_ticks += kFrameEvery;
    uint64_t now = recomp_now_ms();
    double elapsed = static_cast<double>(now - wd.frame_start_ms) / 1000.0;
    if (elapsed <= 5.0) return;
    int d = recomp_stack_depth();
    std::fprintf(stderr,
                 "\n=== WATCHDOG: Frame %d exceeded %.1fs ===\nGame mode: %d | WatchdogCheck calls: %d\n"
                 "Call stack (most recent first):\n",
                 static_cast<int>(runtime_frame_counter()), elapsed, g_cpu.wram ? g_cpu.wram[0x100] : 0,
                 static_cast<int>(wd.frame_ticks));
    if (d == 0)
        std::fprintf(stderr, "  (empty — last was %s)\n", recomp_current_function_name());
    for (int i = 0; i < d; ++i) std::fprintf(stderr, "  [%d] %s\n", i, recomp_stack_name_at(d - 1 - i));
    std::fprintf(stderr, "\n");
    stack_balance_report(15);
    std::fflush(stderr);
    // Cooperative abort: every yield test now unwinds through the normal
    // returns back to the frame entry.
    wd.armed = false;
    lle_abort_frame();
}

// Up to n balance records with a name and a non-zero total, ordered by
// descending absolute total (stable among equals).
int balance_top(int n, const BalanceRecord** out) {
    int count = 0;
    for (const BalanceRecord& r : g_diag.balance) {
        if (count >= n) break;
        if (r.name && r.total_delta != 0) out[count++] = &r;
    }
    for (int i = 0; i < count; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (std::llabs(out[j]->total_delta) > std::llabs(out[best]->total_delta)) best = j;
        if (best != i) {
            const BalanceRecord* t = out[best];
            for (int j = best; j > i; --j) out[j] = out[j - 1];
            out[i] = t;
        }
    }
    return count;
}

} // namespace

namespace {
uint64_t (*g_clock_override)() = nullptr;
}

void recomp_set_clock(uint64_t (*now_ms)()) { g_clock_override = now_ms; }

uint64_t recomp_now_ms() {
    if (g_clock_override) return g_clock_override();
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void recomp_stack_sync_limits() {
    RecompStack& st = g_recomp_stack;
    // Pushes: the inline path stores up to the capacity, unless the call
    // trace must look at every pushed name.
    st.push_limit = g_wlog_hot.push_probe || g_kit.stubs_armed ? 0 : kRecompStackCapacity;
    // Pops: past the capacity every pop only counts down; with a scope open
    // the pop that leaves the scope's frame must close it; the pop that
    // empties the stack must put "(none)" back under the bottom when a frame
    // start left the last name there; at depth 0 a pop only resets the name.
    int limit = st.name_slots[0] != kRecompNoFunction ? 1 : 0;
    if (g_wlog_hot.scope_depth >= 0 && g_wlog_hot.scope_depth + 1 > limit) limit = g_wlog_hot.scope_depth + 1;
    if (st.depth > kRecompStackCapacity) limit = INT_MAX;
    st.pop_limit = limit;
}

uint16_t* recomp_stack_push_slow(const char* name) {
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    uint16_t* slot = &g_recomp_entry_s_spare;
    if (d < kRecompStackCapacity) {
        uint8_t k = g_cpu.entry_kind;
        st.name_slots[d + 1] = name;
        st.kinds[d] = (k == 2 || k == 3) ? k : 0;
        st.depth = d + 1;
        slot = &st.entry_s[d];
        wlog_scope_push(d, name);
    } else {
        if (env_present("KESTRUN_STACK_CAP_ABORT")) {
            std::fprintf(stderr, "\n[recomp-stack-cap] next=%s depth=%d\n", name ? name : "(null)", d);
            recomp_print_call_stack();
            std::fflush(stderr);
            std::abort();
        }
        st.over_name = name;
        st.depth = d + 1;
    }
    recomp_stack_sync_limits();
    return slot;
}

void recomp_stack_pop_slow() {
    RecompStack& st = g_recomp_stack;
    int d = st.depth;
    if (d > 0) {
        if (d <= kRecompStackCapacity) wlog_scope_pop(d);
        st.depth = --d;
    }
    // Past the capacity the name is the last stored entry's.
    if (d > kRecompStackCapacity) st.over_name = st.name_slots[kRecompStackCapacity];
    if (d == 0) st.name_slots[0] = kRecompNoFunction;
    recomp_stack_sync_limits();
}

int recomp_unwind_depth_for_entry_s(uint16_t s) { return unwind_search(s, false); }
int recomp_unwind_depth_for_return_s(uint16_t s) { return unwind_search(s, true); }

void recomp_watchdog_slow() {
    if (runtime_frame_counter() == 0)
        boot_tick();
    else
        frame_tick();
}

uint64_t recomp_frame_watchdog_arm() {
    WatchdogState& wd = g_diag.wd;
    wd.frame_start_ms = recomp_now_ms();
    wd.armed = true;
    wd.frame_ticks = 0;
    g_recomp_watchdog_countdown = kFrameEvery;
    // The stack empties, the current function name stays until the next
    // push or pop.
    g_recomp_stack.name_slots[0] = recomp_current_function_name();
    g_recomp_stack.depth = 0;
    g_kit.pending = 0;
    g_recomp_stack.bounce_depth = 0;
    recomp_stack_sync_limits();
    lle_abort_clear();
    return wd.frame_start_ms;
}

int abandon_balanced(RecompCpu* cpu, uint32_t site, uint16_t entry_s, uint8_t hrv) {
    site &= 0xFFFFFF;
    if (hrv == 1) {
        if (!g_diag.legacy_printed) {
            g_diag.legacy_printed = true;
            std::fprintf(stderr,
                         "[abandon_balanced] LEGACY hrv==1 seen at $%06X (S=$%04X entry_s=$%04X) — a "
                         "host_return_valid setter still writes boolean 1; frame size unknown, restoring "
                         "entry baseline only\n",
                         site, cpu->s, entry_s);
        }
        hrv = 0;
    }
    g_diag.total_hits++;
    AbandonSite* rec = nullptr;
    for (int i = 0; i < g_diag.distinct_sites; ++i)
        if (g_diag.sites[i].site == site) rec = &g_diag.sites[i];
    int frame = static_cast<int>(runtime_frame_counter());
    if (!rec) {
        if (g_diag.distinct_sites >= 256) {
            g_diag.overflowed_hits++;
        } else {
            rec = &g_diag.sites[g_diag.distinct_sites++];
            *rec = AbandonSite{site, 0, frame, frame, 0};
            std::fprintf(stderr,
                         "[unresolved-abandon] first hit site=$%06X frame=%d entry_s=$%04X hrv=%u "
                         "(handler side effects SKIPPED — authorize this dispatch)\n",
                         site, frame, entry_s, hrv);
        }
    }
    if (rec) {
        rec->hits++;
        rec->last_frame = frame;
        rec->last_hrv = hrv;
    }
    cpu->s = static_cast<uint16_t>(entry_s + hrv);
    return 0;
}

void recomp_print_call_stack() {
    int d = recomp_stack_depth();
    std::fprintf(stderr, "Recomp call stack (%d deep):\n", g_recomp_stack.depth);
    for (int i = 0; i < d; ++i) std::fprintf(stderr, "  [%d] %s\n", i, recomp_stack_name_at(d - 1 - i));
}

void stack_balance_report(int n) {
    if (n > 64) n = 64;
    const BalanceRecord* top[64];
    int count = balance_top(n, top);
    std::fprintf(stderr, "=== stack-balance auditor: top %d net-imbalanced funcs ===\n", count);
    for (int i = 0; i < count; ++i)
        std::fprintf(stderr, "  %+lld bytes net over %ld calls (%ld nonzero, last %+d): %s\n",
                     static_cast<long long>(top[i]->total_delta), top[i]->calls, top[i]->nonzero,
                     top[i]->last_delta, top[i]->name ? top[i]->name : "?");
}

void stack_balance_json(FILE* out) {
    const BalanceRecord* top[64];
    int count = balance_top(40, top);
    std::fprintf(out, "  \"stack_balance\": [");
    for (int i = 0; i < count; ++i)
        std::fprintf(out, "%s{\"name\":\"%s\",\"total_delta\":%lld,\"calls\":%ld,\"nonzero\":%ld,\"last_delta\":%d}",
                     i ? "," : "", top[i]->name ? top[i]->name : "?",
                     static_cast<long long>(top[i]->total_delta), top[i]->calls, top[i]->nonzero,
                     top[i]->last_delta);
    std::fprintf(out, "],\n");
}

void unresolved_abandons_json(FILE* out) {
    std::fprintf(out,
                 "  \"unresolved_abandons\": {\n    \"total_hits\": %llu,\n    \"distinct_sites\": %d,\n"
                 "    \"overflowed_hits\": %llu,\n    \"sites\": [",
                 static_cast<unsigned long long>(g_diag.total_hits), g_diag.distinct_sites,
                 static_cast<unsigned long long>(g_diag.overflowed_hits));
    for (int i = 0; i < g_diag.distinct_sites; ++i) {
        const AbandonSite& s = g_diag.sites[i];
        std::fprintf(out,
                     "%s\n      {\"site\": \"0x%06X\", \"hits\": %llu, \"first_frame\": %d, \"last_frame\": "
                     "%d, \"last_hrv\": %u}",
                     i ? "," : "", s.site, static_cast<unsigned long long>(s.hits), s.first_frame,
                     s.last_frame, s.last_hrv);
    }
    std::fprintf(out, "\n    ]\n  },\n");
}

void dispatch_log_json(FILE* out) {
    std::fprintf(out, "  \"dispatch_log\": {\"disabled\":true,\"total\":0,\"shown\":0,\"events\":[]},\n");
}

void recomp_stack_reset() {
    g_recomp_stack = RecompStack{};
    g_kit.pending = 0;
    g_recomp_stack.over_name = kRecompNoFunction;
    g_recomp_stack.name_slots[0] = kRecompNoFunction;
    recomp_stack_sync_limits();
    g_recomp_watchdog_countdown = 1;
    diag_init();
}
