// Prefetch phase guard: in the wide view the placement scanner spawns actors
// while they are still in a side margin. As long as such an actor's placement
// position lies outside the stock activation window, each run of its main
// routine is made inside a transaction whose WRAM effects are undone, so it
// keeps the stock game's phase; once the position enters the stock window it
// is released. Also the per-frame bookkeeping of the actor table.
#include "prefetch_guard.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "bus.h"
#include "util/env.h"
#include "recomp_cpu.h"
#include "ws_geometry.h"
#include "ws_wram.h"

namespace {

// The saved block depends on this count: 26 entries of 8 bytes from offset 20 end at 228, where
// prefetch_state_pack puts the context words.
constexpr int kEntries = 26;
constexpr uint32_t kWramBytes = 0x20000;
constexpr uint16_t kSlotType = 0x0D45;
constexpr uint16_t kSlotSource = 0x15FD;
constexpr uint16_t kCurrentSlot = 0x82;   // direct page
constexpr uint16_t kWindowLeft = 0xEF;    // direct page
constexpr uint16_t kWindowRight = 0xF1;   // direct page
constexpr uint16_t kOamWritePointer = 0x008E;

// Everything the guard remembers between calls. The three context words name the scene the table
// belongs to and count only while context_valid is set.
struct GuardState {
    PrefetchActorEntry table[kEntries];
    uint8_t primed;
    uint16_t mode, level, entrance;
    uint8_t context_valid;
    uint8_t open;
    uint16_t actor;
    uint8_t write_set_logged[kEntries];
    const PrefetchLogSink* sink;
};
GuardState g_guard = {};
// The one WRAM copy, 128 KiB, has meaning only while g_guard.open is set, so transactions cannot
// nest.
uint8_t g_copy[kWramBytes];

// Little-endian read over the full 128 KiB. Both byte offsets wrap, so a word at 0x1FFFF takes its
// high byte from offset 0.
uint16_t wword(const uint8_t* w, uint32_t offset) {
    return (uint16_t)(w[offset & 0x1FFFF] | w[(offset + 1) & 0x1FFFF] << 8);
}
// Must hold before entry_of is used as an index: slot 2 gives entry 0 and slot 50 gives entry 24,
// while 0 and odd slots are refused.
bool main_slot(uint16_t slot) { return slot >= 2 && slot <= 50 && !(slot & 1); }
int entry_of(uint16_t slot) { return (slot - 2) / 2; }

void log_event(const char* event, uint16_t slot, const PrefetchActorEntry& e, uint16_t source_x, uint16_t left,
               uint16_t right, uint16_t stock_left, uint16_t stock_right, bool terrain_ready) {
    if (g_guard.sink && g_guard.sink->event)
        g_guard.sink->event(event, slot, e.id, e.source, source_x, left, right, stock_left, stock_right,
                            terrain_ready);
}

} // namespace

// Keeps the pointer, not a copy, so the struct must outlive its use here.
void prefetch_set_log_sink(const PrefetchLogSink* sink) { g_guard.sink = sink; }

// Both ends count as inside. With left 0xFFC0 and right 0x0140 the window runs through zero: x
// 0xFFF0 and 0x0020 are inside, 0x0200 is outside.
bool prefetch_window_contains(uint16_t x, uint16_t left, uint16_t right) {
    if (left <= right) return left <= x && x <= right;
    return !(x < left && x > right);
}

// With primed cleared, the next stream_frame_begin takes the actors it finds as stock ones, unless
// prefetch_actor_state sets the flag first.
void prefetch_reset() {
    std::memset(g_guard.table, 0, sizeof g_guard.table);
    g_guard.primed = 0;
    g_guard.open = 0;
    g_guard.actor = 0;
    std::memset(g_guard.write_set_logged, 0, sizeof g_guard.write_set_logged);
}

void prefetch_guard_reset() {
    // The sink lives in the state being wiped, so it is carried across. g_copy may keep old bytes,
    // because open is 0 afterwards.
    const PrefetchLogSink* sink = g_guard.sink;
    g_guard = GuardState{};
    g_guard.sink = sink;
}

void prefetch_context_check(const uint8_t* wram) {
    if (!wram) return;
    using namespace ws_wram;
    const uint16_t mode = wword(wram, kSceneMode), level = wword(wram, kLevelNumber),
                   entrance = wword(wram, kEntranceNumber);
    if (g_guard.context_valid && mode == g_guard.mode && level == g_guard.level && entrance == g_guard.entrance)
        return;
    // Reached on a scene change or when no context is valid yet. Without the reset, an id and
    // source recorded in one scene could match a different actor of the next.
    prefetch_reset();
    g_guard.mode = mode;
    g_guard.level = level;
    g_guard.entrance = entrance;
    g_guard.context_valid = 1;
    if (g_guard.sink && g_guard.sink->context_reset) g_guard.sink->context_reset(mode, level, entrance);
}

void stream_frame_begin(uint8_t* wram) {
    prefetch_context_check(wram);
    if (!wram) return;
    for (uint16_t slot = 2; slot <= 50; slot += 2) {
        PrefetchActorEntry& e = g_guard.table[entry_of(slot)];
        const uint16_t type = wword(wram, kSlotType + slot);
        // On an unprimed frame the actors already in their slots are adopted as stock. Later
        // frames only clear emptied slots and leave new actors for prefetch_actor_state to notice.
        if (!g_guard.primed) {
            e.id = type;
            e.source = wword(wram, kSlotSource + slot);
            e.identity = type != 0 ? 1 : 0;
        } else if (type == 0) {
            // Clearing the entry makes the slot's next actor count as fresh even if it has the
            // same type and source as the last one.
            e = PrefetchActorEntry{};
        }
    }
    g_guard.primed = 1;
}

// For a given id and source, identity only goes from 0 to 1, so a released actor stays released
// when the window moves away again. Cases that cannot be judged answer 1 and run normally.
uint8_t prefetch_actor_state(RecompCpu* cpu) {
    if (!cpu || !ws_enabled()) return 1;
    prefetch_context_check(cpu->wram);
    // The check above may just have reset the table. Left unprimed, it would be refilled at the
    // next frame start and actors held back now would be adopted as stock.
    g_guard.primed = 1;
    const uint16_t slot = bus_read16(cpu, 0x00, (uint16_t)(cpu->d + kCurrentSlot));
    if (!main_slot(slot)) return 1;
    PrefetchActorEntry& e = g_guard.table[entry_of(slot)];
    const uint16_t id = bus_read16(cpu, 0x7E, (uint16_t)(kSlotType + slot));
    const uint16_t source = bus_read16(cpu, 0x7E, (uint16_t)(kSlotSource + slot));
    const bool fresh = id != e.id || source != e.source;
    if (fresh) {
        e.id = id;
        e.source = source;
        // In the active wide view a new actor starts as held and must pass the window test below;
        // otherwise it starts as stock.
        e.identity = ws_active() ? 0 : 1;
        e.suppressed_logged = 0;
        e.soft_fallback_logged = 0;
    }
    if (id == 0 || source >= 256) {
        e.identity = 1;
        return 1;
    }
    const uint16_t entrance = bus_read16(cpu, 0x7E, ws_wram::kEntranceNumber);
    if (entrance >= 230) {
        e.identity = 1;
        return 1;
    }
    // The word table at $BD:8000 gives each entrance the start of its 8-byte records: entrance 3
    // reads its pointer at $8006, and source 5 lies 40 bytes past that start. Only a record whose
    // first word is 1 is judged by its x, at offset 2.
    const uint16_t record =
        (uint16_t)(bus_read16(cpu, 0xBD, (uint16_t)(0x8000 + 2 * entrance)) + 8 * source);
    if (bus_read16(cpu, 0xBD, record) != 1) {
        e.identity = 1;
        return 1;
    }
    const uint16_t left = bus_read16(cpu, 0x00, (uint16_t)(cpu->d + kWindowLeft));
    const uint16_t right = bus_read16(cpu, 0x00, (uint16_t)(cpu->d + kWindowRight));
    uint16_t stock_left = left, stock_right = right;
    // Takes the margin off both ends and shifts the result by the view offset. With margin 56 and
    // offset 0, 0x0100..0x0300 becomes 0x0138..0x02C8. When the wide view is not active the window
    // is used as it is.
    if (ws_active()) {
        const int32_t m = ws_margin(), o = ws_view_offset();
        stock_left = (uint16_t)(left + m - o);
        stock_right = (uint16_t)(right - m - o);
    }
    const uint16_t source_x = bus_read16(cpu, 0xBD, (uint16_t)(record + 2));
    // Remembered before the test so that the release is logged only on the call where identity
    // turns 1.
    const uint8_t was = e.identity;
    if (!was && prefetch_window_contains(source_x, stock_left, stock_right)) e.identity = 1;
    const bool terrain = ws_active();
    if (fresh)
        log_event(e.identity ? "stock_identity" : "prefetch_candidate", slot, e, source_x, left, right, stock_left,
                  stock_right, terrain);
    if (!was && e.identity) {
        log_event("prefetch_released", slot, e, source_x, left, right, stock_left, stock_right, terrain);
    } else if (!e.identity && !ws_active() && !e.soft_fallback_logged) {
        log_event("soft_fallback_held", slot, e, source_x, left, right, stock_left, stock_right, false);
        e.soft_fallback_logged = 1;
    } else if (!e.identity && !e.suppressed_logged) {
        log_event("prefetch_suppressed", slot, e, source_x, left, right, stock_left, stock_right, terrain);
        e.suppressed_logged = 1;
    }
    return e.identity;
}

bool prefetch_transaction_begin(RecompCpu* cpu) {
    // A transaction still open from a main routine that did not return normally is dropped without
    // copying back, as its copy is out of date by now.
    g_guard.open = 0;
    // The order matters: with the variable off, prefetch_actor_state is not called and the table
    // is not updated from here, and the pointers are tested before it runs.
    if (!env_is_one("QVR1_PREFETCH_PHASE_GUARD") || !cpu || !cpu->wram || prefetch_actor_state(cpu) != 0) return false;
    std::memcpy(g_copy, cpu->wram, kWramBytes);
    g_guard.open = 1;
    g_guard.actor = bus_read16(cpu, 0x00, (uint16_t)(cpu->d + kCurrentSlot));
    return true;
}

// Copies back the whole array, so writes to other slots and to the OAM write pointer are undone
// too. CPU registers are not restored.
void prefetch_transaction_end(RecompCpu* cpu) {
    if (!cpu || !cpu->wram || !g_guard.open) return;
    uint8_t* live = cpu->wram;
    // The report has to come before the copy back, while the WRAM before and after the run both
    // still exist.
    if (env_is_one("QVR1_PREFETCH_TRANSACTION_DEBUG")) {
        const uint16_t a = g_guard.actor;
        unsigned changed = 0;
        for (uint32_t i = 0; i < kWramBytes; ++i) changed += g_copy[i] != live[i] ? 1 : 0;
        // Read from the copy, since the routine may have changed or emptied its own slot.
        const uint16_t id = wword(g_copy, kSlotType + a), source = wword(g_copy, kSlotSource + a);
        auto pair = [&](uint32_t offset) {
            return std::pair<unsigned, unsigned>{wword(g_copy, offset), wword(live, offset)};
        };
        const auto pose = pair(0x0AE5 + a), cur = pair(0x0D11 + a), state = pair(0x1029 + a),
                   anim = pair(0x10D1 + a), gfx = pair(0x0C69 + a), oam = pair(kOamWritePointer);
        std::fprintf(stderr,
                     "QVR1 prefetch transaction: actor=$%04X id=$%04X source=$%04X changed=%u pose=$%04X->$%04X "
                     "current=$%04X->$%04X state=$%04X->$%04X anim=$%04X->$%04X gfx=$%04X->$%04X "
                     "oam=$%04X->$%04X\n",
                     a, id, source, changed, pose.first, pose.second, cur.first, cur.second, state.first,
                     state.second, anim.first, anim.second, gfx.first, gfx.second, oam.first, oam.second);
        // The detailed list is written once per slot until a reset or a state load clears the
        // mark.
        if (main_slot(a) && !g_guard.write_set_logged[entry_of(a)]) {
            if (g_guard.sink && g_guard.sink->write_set)
                g_guard.sink->write_set(a, id, source, g_copy, live, kWramBytes);
            std::fprintf(stderr, "QVR1 prefetch changed offsets:");
            unsigned printed = 0, total = 0;
            for (uint32_t i = 0; i < kWramBytes; ++i) {
                if (g_copy[i] == live[i]) continue;
                ++total;
                // Printing stops at 128 while counting goes on: 200 changed bytes give 128 offsets
                // followed by " ...".
                if (printed < 128) {
                    std::fprintf(stderr, " %05X:%02X>%02X", i, g_copy[i], live[i]);
                    ++printed;
                }
            }
            std::fprintf(stderr, "%s\n", total > printed ? " ..." : "");
            g_guard.write_set_logged[entry_of(a)] = 1;
        }
    }
    std::memcpy(live, g_copy, kWramBytes);
    g_guard.open = 0;
}

bool prefetch_transaction_open() { return g_guard.open != 0; }

// Writes only bytes 13, 14 and 20 to 233, so the block needs at least 234 bytes and its other
// bytes stay as the caller left them.
void prefetch_state_pack(uint8_t* out) {
    out[13] = g_guard.primed ? 1 : 0;
    out[14] = g_guard.context_valid ? 1 : 0;
    for (int i = 0; i < kEntries; ++i) {
        uint8_t* r = out + 20 + 8 * i;
        const PrefetchActorEntry& e = g_guard.table[i];
        r[0] = (uint8_t)e.id;
        r[1] = (uint8_t)(e.id >> 8);
        r[2] = (uint8_t)e.source;
        r[3] = (uint8_t)(e.source >> 8);
        r[4] = e.identity ? 1 : 0;
        r[5] = e.suppressed_logged ? 1 : 0;
        r[6] = e.soft_fallback_logged ? 1 : 0;
        r[7] = 0;
    }
    const uint16_t ctx[3] = {g_guard.mode, g_guard.level, g_guard.entrance};
    for (int i = 0; i < 3; ++i) {
        out[228 + 2 * i] = (uint8_t)ctx[i];
        out[229 + 2 * i] = (uint8_t)(ctx[i] >> 8);
    }
}

void prefetch_state_unpack(const uint8_t* in) {
    for (int i = 0; i < kEntries; ++i) {
        const uint8_t* r = in + 20 + 8 * i;
        PrefetchActorEntry& e = g_guard.table[i];
        e.id = (uint16_t)(r[0] | r[1] << 8);
        e.source = (uint16_t)(r[2] | r[3] << 8);
        e.identity = r[4] ? 1 : 0;
        e.suppressed_logged = r[5] ? 1 : 0;
        e.soft_fallback_logged = r[6] ? 1 : 0;
        e.reserved = 0;
    }
    g_guard.primed = in[13] ? 1 : 0;
    g_guard.mode = (uint16_t)(in[228] | in[229] << 8);
    g_guard.level = (uint16_t)(in[230] | in[231] << 8);
    g_guard.entrance = (uint16_t)(in[232] | in[233] << 8);
    g_guard.context_valid = in[14] ? 1 : 0;
    // g_copy holds WRAM from before the load; ending an old transaction now would overwrite the
    // loaded memory with it.
    g_guard.open = 0;
    g_guard.actor = 0;
    std::memset(g_guard.write_set_logged, 0, sizeof g_guard.write_set_logged);
}

// The table stays for the moment, but the next prefetch_context_check finds no valid context and
// resets it.
void prefetch_context_clear() {
    g_guard.mode = g_guard.level = g_guard.entrance = 0;
    g_guard.context_valid = 0;
}

// Points at the live table, so its contents change with later guard calls.
const PrefetchActorEntry* prefetch_actor_table() { return g_guard.table; }
