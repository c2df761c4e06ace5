/*
 * Logs bus writes as text in two independent ways: those made inside calls of a routine whose name
 * starts with a chosen prefix, and those whose address falls in a chosen range. Settings come from
 * the environment on first use and stay in g_wlog, while g_wlog_hot carries the few flags that
 * inline checks test before calling in here. A matching push opens a scope, writes are logged
 * while it is open, and the pop that leaves its frame closes it. Changes to the scope depth or the
 * push probe are followed by recomp_stack_sync_limits.
 */
#include "call_trace.h"

#include "bus.h"
#include "util/env.h"
#include "util/output_file.h"
#include "util/path_text.h"
#include "recomp_cpu.h"
#include "recomp_stack.h"
#include "runtime_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// These starting values are repeated in call_trace_reset, so the two places have to change
// together.
WlogHot g_wlog_hot = {-1, -1, 0, -1, 1};

namespace {

struct WlogState {
    // call-scoped trace
    bool func_read;
    FILE* func_file;
    char prefix[128];
    int max_calls;
    bool open;
    bool header_printed;
    // Counts calls that logged at least one write; a call that writes nothing keeps its number for
    // the next one.
    int call_index;
    // Registers as they were when the scope opened. They are held here because the header line is
    // printed later, at the first write.
    uint16_t a, x, y;
    uint8_t m, xf, db, pb;
    char name[80];
    // address-range trace
    bool addr_read;
    FILE* addr_file;
    uint16_t low, high;
    int64_t cap;
    // Counts every write in the range, including those dropped after the cap.
    int64_t lines;
    bool state_columns;
    uint32_t interp_pc;
};

WlogState g_wlog;

void read_func_settings() {
    WlogState& w = g_wlog;
    w.func_read = true;
    w.max_calls = 3;
    std::snprintf(w.prefix, sizeof w.prefix, "%s", "vram_payload_handler_M");
    const char* path = env_value("KESTRUN_WLOG");
    w.func_file = output_log_open("wlog", "KESTRUN_WLOG", path, OutputFileMode::kTruncate);
    const char* prefix = env_value("KESTRUN_WLOG_FUNC_PREFIX");
    if (prefix && *prefix) std::snprintf(w.prefix, sizeof w.prefix, "%s", prefix);
    const char* maxc = env_value("KESTRUN_WLOG_MAXCALLS");
    if (maxc && *maxc) w.max_calls = std::atoi(maxc);
    // Leaving -1 ends the lazy read: with 0, wlog_function_matches returns without a call. The
    // flag says that a path was named, so wlog_call_begin still tests func_file.
    g_wlog_hot.func_state = (path && *path) ? 1 : 0;
    g_wlog_hot.push_probe = g_wlog_hot.func_state != 0 && g_wlog_hot.scope_depth < 0;
    recomp_stack_sync_limits();
}

void read_addr_settings() {
    WlogState& w = g_wlog;
    w.addr_read = true;
    // Low above high is an empty range, kept unless a file is opened below.
    w.low = 0xFFFF;
    w.high = 0;
    w.cap = 2000000;
    w.state_columns = env_present("KESTRUN_WLOG_STATE");
    const char* cap = env_value("KESTRUN_WLOG_ADDR_CAP");
    // Base 0 takes decimal or a 0x prefix, so 0x100 means 256 lines.
    if (cap && *cap) w.cap = std::strtoll(cap, nullptr, 0);
    const char* spec = env_value("KESTRUN_WLOG_ADDR");
    if (spec && *spec) {
        unsigned lo = 0, hi = 0;
        int at = 0;
        char path[512] = {0};
        // The path is the rest up to a line break, at most 511 characters: a
        // longer one is refused whole, never cut into another file's name.
        const bool fields = std::sscanf(spec, "%x:%x:%n", &lo, &hi, &at) == 2 && at > 0;
        // %n is not counted in sscanf's result, and it stays 0 if the second colon is missing. For
        // "1e70:1e7f:/t" it gives 10, the offset where the path starts.
        const std::string named = fields ? std::string(spec + at, std::strcspn(spec + at, "\n")) : "";
        if (!named.empty() && !name_copy_whole(path, sizeof path, named.c_str())) {
            std::fprintf(stderr,
                         "[wlog] KESTRUN_WLOG_ADDR is off: its path is too long (more than 511 characters): %s%s\n",
                         named.c_str(), relative_path_note(named.c_str()).c_str());
        } else if (path[0]) {
            w.addr_file = output_log_open("wlog", "KESTRUN_WLOG_ADDR", path, OutputFileMode::kTruncate);
            if (w.addr_file) {
                // Unbuffered, so lines already logged survive a crash.
                std::setvbuf(w.addr_file, nullptr, _IONBF, 0);
                w.low = static_cast<uint16_t>(lo);
                w.high = static_cast<uint16_t>(hi);
            }
        }
    }
    g_wlog_hot.addr_state = w.addr_file ? 1 : 0;
}

} // namespace

void wlog_scope_push_slow(int index, const char* name) {
    if (g_wlog_hot.scope_depth < 0 && wlog_function_matches(name)) {
        // The index is what wlog_scope_pop compares with: a scope opened at index 1 closes at the
        // pop made from depth 2, and deeper pops pass by.
        g_wlog_hot.scope_depth = index;
        wlog_call_begin(name);
    }
    // While a scope is open the probe is off, so a nested match can't open a second one.
    g_wlog_hot.push_probe = g_wlog_hot.func_state != 0 && g_wlog_hot.scope_depth < 0;
    recomp_stack_sync_limits();
}

void wlog_scope_pop_slow() {
    wlog_call_end();
    g_wlog_hot.scope_depth = -1;
    g_wlog_hot.push_probe = g_wlog_hot.func_state != 0;
    recomp_stack_sync_limits();
}

int wlog_function_matches_slow(const char* name) {
    if (!g_wlog.func_read) read_func_settings();
    if (g_wlog_hot.func_state == 0 || !name) return 0;
    return std::strncmp(name, g_wlog.prefix, std::strlen(g_wlog.prefix)) == 0;
}

void wlog_call_begin(const char* name) {
    WlogState& w = g_wlog;
    if (!w.func_read) read_func_settings();
    if (!w.func_file) return;
    // With the default of 3, calls 0, 1 and 2 are logged. Later ones leave the scope unopened for
    // writing, though its depth is still tracked.
    if (w.call_index >= w.max_calls) {
        g_wlog_hot.writes_on = 0;
        return;
    }
    const RecompCpu& c = g_cpu;
    w.a = c.a;
    w.x = c.x;
    w.y = c.y;
    w.m = c.flag_m & 1;
    w.xf = c.flag_x & 1;
    w.db = c.db;
    w.pb = c.pb;
    std::snprintf(w.name, sizeof w.name, "%s", name ? name : "");
    w.header_printed = false;
    w.open = true;
    g_wlog_hot.writes_on = 1;
}

void wlog_call_end() {
    WlogState& w = g_wlog;
    if (!w.open) return;
    w.open = false;
    g_wlog_hot.writes_on = 0;
    // No header means that nothing was written, so there is no EXIT line either.
    if (w.header_printed) {
        const RecompCpu& c = g_cpu;
        std::fprintf(w.func_file, "# EXIT %d A=%04X X=%04X Y=%04X M=%d Xf=%d DB=%02X\n", w.call_index,
                     c.a, c.x, c.y, c.flag_m & 1, c.flag_x & 1, c.db);
        w.call_index++;
        std::fflush(w.func_file);
    }
}

void wlog_trace_write(uint8_t bank, uint16_t addr, uint16_t value, int width) {
    WlogState& w = g_wlog;
    if (!w.open || !w.func_file) return;
    if (!w.header_printed) {
        std::fprintf(w.func_file, "# CALL %d %s A=%04X X=%04X Y=%04X M=%d Xf=%d DB=%02X PB=%02X\n",
                     w.call_index, w.name, w.a, w.x, w.y, w.m, w.xf, w.db, w.pb);
        w.header_printed = true;
    }
    // Two digits per byte: a one-byte write of 0x1AB prints as AB.
    std::fprintf(w.func_file, "%02X:%04X=%0*X w%d\n", bank, addr, width * 2,
                 width == 1 ? value & 0xFF : value, width);
}

void wlog_set_interp_pc(uint32_t pc24) { g_wlog.interp_pc = pc24 & 0xFFFFFF; }

void wlog_addr_trace(uint8_t bank, uint16_t addr, uint16_t value, int width) {
    WlogState& w = g_wlog;
    if (!w.addr_read) read_addr_settings();
    // Only the starting address is compared, and the bank is ignored, so a word written one byte
    // below the range isn't logged.
    if (!w.addr_file || addr < w.low || addr > w.high) return;
    int64_t before = w.lines++;
    if (before >= w.cap) return;
    const char* fn = recomp_current_function_name();
    std::fprintf(w.addr_file, "f%-6d %02X:%04X=%0*X w%d %s", static_cast<int>(runtime_frame_counter()),
                 bank, addr, width * 2, width == 1 ? value & 0xFF : value, width, fn ? fn : "?");
    if (w.state_columns) {
        RecompCpu* c = &g_cpu;
        // Direct-page reads in bank 0 that wrap at 16 bits: D=FFF0 with offset 36 reads 0026.
        auto b = [c](uint16_t off) { return bus_read8(c, 0, static_cast<uint16_t>(c->d + off)); };
        auto wd = [c](uint16_t off) { return bus_read16(c, 0, static_cast<uint16_t>(c->d + off)); };
        // p36 is printed in front of p34 as one 24-bit value: 7E and 2000 show as p34=7E2000.
        unsigned p36 = b(0x36), p34 = wd(0x34), p38 = wd(0x38), p3c = wd(0x3C), p3e = wd(0x3E);
        unsigned p42 = b(0x42), p46 = b(0x46), p4a = b(0x4A), p4e = b(0x4E), p52 = b(0x52),
                 p53 = b(0x53), p54 = wd(0x54), p56 = b(0x56), p57 = b(0x57);
        std::fprintf(w.addr_file,
                     " A=%04X X=%04X Y=%04X S=%04X D=%04X DB=%02X M=%u Xf=%u IPC=%06X p34=%02X%04X "
                     "p38=%04X p3C=%04X p3E=%04X p42=%02X p46=%02X p4A=%02X p4E=%02X p52=%02X "
                     "p53=%02X p54=%04X p56=%02X p57=%02X",
                     c->a, c->x, c->y, c->s, c->d, c->db, c->flag_m & 1u, c->flag_x & 1u, w.interp_pc,
                     p36, p34, p38, p3c, p3e, p42, p46, p4a, p4e, p52, p53, p54, p56, p57);
    }
    std::fputs("\n", w.addr_file);
}

void call_trace_reset() {
    if (g_wlog.func_file) std::fclose(g_wlog.func_file);
    if (g_wlog.addr_file) std::fclose(g_wlog.addr_file);
    // Clearing func_read and addr_read makes the next use read the environment again.
    g_wlog = WlogState{};
    g_wlog_hot = WlogHot{-1, -1, 0, -1, 1};
    recomp_stack_sync_limits();
}
