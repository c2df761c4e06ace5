/*
 * Answers the interpreter bridge's questions about an address (is a host callback registered, must
 * it stay interpreted) and about its settings, all from process-wide state. Hooks sit in a flat
 * array, and a byte per low 16 bits of an address rules out most lookups, so adding and removing
 * must keep both in agreement. Environment settings are read at the first query and kept until a
 * reset marks them unread.
 */
#include "interp_hooks.h"

#include "util/env.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

InterpHookTable g_interp_hooks;
InterpDiagCounters g_interp_diag_counters;
InterpStepWatch* g_interp_step_watch = nullptr;

namespace {

struct TargetLists {
    uint8_t read;
    int64_t single;               // -1 none
    uint32_t forced[kInterpForcedCapacity];
    int forced_count;
    std::vector<uint32_t> file;   // sorted ascending
    int8_t bounce;                // -1 unread
};

TargetLists g_targets{0, -1, {}, 0, {}, -1};
InterpDiagOptions g_diag_options;
uint32_t g_wlog_default_target = 0;

// The target file: one hexadecimal address at the start of each line (0x
// prefix optional); other lines are skipped.
void load_target_file() {
    const char* path = env_value("KESTRUN_LLE_INTERP_TARGET_FILE");
    if (!path || !*path) return;
    FILE* f = std::fopen(path, "r");
    if (!f) return;
    char line[64];
    while (std::fgets(line, sizeof line, f)) {
        char* end = nullptr;
        unsigned long v = std::strtoul(line, &end, 16);
        if (end == line) continue;
        g_targets.file.push_back(static_cast<uint32_t>(v & 0xFFFFFF));
    }
    std::fclose(f);
    // The lookup is a binary search, so the list must be in order before the first query;
    // duplicates do no harm.
    std::sort(g_targets.file.begin(), g_targets.file.end());
}

void read_targets() {
    if (g_targets.read) return;
    // Set before the reading, so that an absent variable or file is not tried again at every
    // query.
    g_targets.read = 1;
    const char* v = env_value("KESTRUN_LLE_INTERP_TARGET");
    if (v && *v) {
        char* end = nullptr;
        unsigned long a = std::strtoul(v, &end, 16);
        if (end != v) g_targets.single = static_cast<int64_t>(a & 0xFFFFFF);
    }
    load_target_file();
}

} // namespace

void interp_add_pre_opcode_hook(uint32_t pc24, InterpPreOpcodeHook callback) {
    InterpHookTable& t = g_interp_hooks;
    if (!callback) {
        // Clears just the marks of registered keys instead of all 65,536 bytes; this needs the old
        // count, so it comes before the count is zeroed.
        for (int i = 0; i < t.count; ++i) t.low_word_used[t.keys[i] & 0xFFFF] = 0;
        t.count = 0;
        return;
    }
    // Dropping bit 23 folds the mirrors together: $808123 and $008123 both give key $008123, and a
    // second registration replaces the first callback.
    uint32_t key = pc24 & 0x7FFFFF;
    for (int i = 0; i < t.count; ++i) {
        if (t.keys[i] == key) {
            t.callbacks[i] = callback;
            return;
        }
    }
    if (t.count < kInterpHookCapacity) {
        t.keys[t.count] = key;
        t.callbacks[t.count] = callback;
        t.count++;
        t.low_word_used[key & 0xFFFF] = 1;
        return;
    }
    if (!t.full_reported) {
        t.full_reported = 1;
        std::fprintf(stderr, "[interp_bridge] pre-opcode hook table full (%d); pc=$%06X ignored\n",
                     kInterpHookCapacity, pc24 & 0xFFFFFF);
    }
}

void interp_remove_pre_opcode_hook(uint32_t pc24) {
    InterpHookTable& t = g_interp_hooks;
    const uint32_t key = pc24 & 0x7FFFFF;
    int n = 0;
    for (int i = 0; i < t.count; ++i) {
        if (t.keys[i] == key) continue;
        t.keys[n] = t.keys[i];
        t.callbacks[n] = t.callbacks[i];
        ++n;
    }
    t.count = n;
    // Another hook may share the low word: with keys $018000 and $028000, removing one clears the
    // mark of both, so the survivors are marked again.
    t.low_word_used[key & 0xFFFF] = 0;
    for (int i = 0; i < t.count; ++i) t.low_word_used[t.keys[i] & 0xFFFF] = 1;
}

uint32_t interp_redirect_pc(uint32_t pc24) {
    g_interp_hooks.redirect_pc = pc24 & 0xFFFFFF;
    g_interp_hooks.redirect = 1;
    return pc24 & 0xFFFFFF;
}

int interp_target_forced(uint32_t pc24) {
    read_targets();
    pc24 &= 0xFFFFFF;
    // The XOR leaves the differing bits and the mask ignores bit 23, so a target of $808000 also
    // forces $008000.
    if (g_targets.single >= 0 && ((static_cast<uint32_t>(g_targets.single) ^ pc24) & 0x7FFFFF) == 0) return 1;
    for (int i = 0; i < g_targets.forced_count; ++i)
        if (((g_targets.forced[i] ^ pc24) & 0x7FFFFF) == 0) return 1;
    return interp_target_in_file(pc24);
}

// Replaces the whole list and returns how many were stored: addresses past the capacity are
// dropped, and a null pointer or a count of 0 empties it.
int interp_set_forced_targets(const uint32_t* addresses, int count) {
    int n = 0;
    for (int i = 0; addresses && i < count && n < kInterpForcedCapacity; ++i)
        g_targets.forced[n++] = addresses[i] & 0xFFFFFF;
    g_targets.forced_count = n;
    return n;
}

int interp_target_in_file(uint32_t pc24) {
    read_targets();
    // Compares all 24 bits, so an address in the file does not cover its bank mirror.
    return std::binary_search(g_targets.file.begin(), g_targets.file.end(), pc24 & 0xFFFFFF) ? 1 : 0;
}

int interp_bounce_enabled() {
    if (g_targets.bounce < 0) g_targets.bounce = env_flag_default_on("KESTRUN_LLE_BOUNCE") ? 1 : 0;
    return g_targets.bounce;
}

const InterpDiagOptions& interp_diag_options() {
    InterpDiagOptions& o = g_diag_options;
    if (o.read) return o;
    o.read = 1;
    o.trace = env_present("KESTRUN_INTERP_TRACE");
    o.dtrace = env_present("KESTRUN_INTERP_DTRACE");
    o.xce = env_present("KESTRUN_XCE_TRACE");
    o.wlog_state = env_present("KESTRUN_WLOG_STATE");
    o.yield_stack = env_present("KESTRUN_YIELD_STACK_DIAG");
    o.yield_diag = env_present("KESTRUN_YIELD_DIAG");
    const char* w = env_value("KESTRUN_IBRWATCH");
    unsigned long lo = 0, hi = 0;
    // Both bounds must parse: "8000-80FF" turns the watch on, while "8000" alone converts one
    // value and leaves it off.
    o.watch_valid = w && std::sscanf(w, "%lx-%lx", &lo, &hi) == 2;
    o.watch_lo = static_cast<uint32_t>(lo);
    o.watch_hi = static_cast<uint32_t>(hi);
    o.watch_frame = env_int("KESTRUN_IBRWATCH_FRAME", -1);
    const char* t = env_value("KESTRUN_WLOG_INTERP_TARGET");
    o.wlog_target = (t && *t) ? static_cast<uint32_t>(std::strtoul(t, nullptr, 16) & 0xFFFFFF) : g_wlog_default_target;
    const char* cap = env_value("KESTRUN_INTERP_STEP_CAP");
    int64_t c = cap ? std::strtoll(cap, nullptr, 10) : 2000000;
    // A cap below 1000 is raised to 1000, which also covers text without digits, as it parses to
    // 0.
    o.step_cap = c < 1000 ? 1000 : c;
    return o;
}

void interp_set_wlog_default_target(uint32_t pc24) {
    g_wlog_default_target = pc24 & 0xFFFFFF;
    // Forces a new reading, since wlog_target may hold the old default; references handed out
    // earlier see the new values after it.
    g_diag_options.read = 0;
}

void interp_hooks_reset() {
    std::memset(&g_interp_hooks, 0, sizeof g_interp_hooks);
    g_interp_diag_counters = InterpDiagCounters{};
    g_targets.read = 0;
    g_targets.single = -1;
    g_targets.forced_count = 0;
    // Loading appends to this list, so without the clear a later reading would add to the old
    // entries.
    g_targets.file.clear();
    g_targets.bounce = -1;
    g_diag_options = InterpDiagOptions{};
    g_wlog_default_target = 0;
    g_interp_step_watch = nullptr;
}
