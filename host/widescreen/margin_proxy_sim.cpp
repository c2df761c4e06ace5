// Margin-proxy simulation: the game's own sprite initialiser and main routine
// run for a proxy kind in the scratch sprite slot, speculatively (I/O refused
// and recorded, the whole console state rolled back afterwards); the state
// the actor reaches is kept in the kind's record. A run that touches what it
// must not, or does not end normally, rejects the kind for the scene.
#include "margin_proxy_internal.h"

#include <cstdio>
#include <cstring>

#include "interp/bridge_bus.h"
#include "util/output_file.h"
#include "bus.h"
#include "dispatch.h"
#include "util/env.h"
#include "io_state.h"
#include "recomp_cpu.h"
#include "recomp_stack.h"
#include "runtime.h"
#include "runtime_state.h"
#include "interp/scheduler.h"
#include "snes/apu/apu_sync.h"
#include "snes/cart/cart.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"
#include "ws_wram.h"

// The row number is the kind everywhere, including the record's position in the snapshot block, so
// reordering rows would change what saved blocks mean. Source, position and parameter feed the
// initialiser, and the last column is the type word it must produce. Six rows share the scene
// 10/88/164, so one scene shows at most six proxies.
const MarginProxyManifestRow kMarginProxyManifest[kProxyKinds] = {
    {2, 3, 10, 4, 1, 1520, 175, 0x9349, 38},   {10, 88, 164, 2, 1, 384, 304, 0xB413, 77},
    {10, 88, 164, 3, 1, 480, 272, 0x9055, 31}, {10, 88, 164, 4, 1, 480, 448, 0xAE9F, 56},
    {10, 88, 164, 5, 1, 568, 511, 0xAEE1, 56}, {10, 88, 164, 6, 1, 568, 96, 0xCF09, 56},
    {10, 88, 164, 7, 1, 576, 168, 0xBD45, 79}, {6, 106, 217, 2, 1, 52680, 156, 0x94ED, 5},
};

// The order is fixed by its users: the kProxyWord constants (index 10 is $0D45, the type), the
// numbered words in the log line and the snapshot block all count on it.
const uint16_t kProxySlotArrays[kProxySlotWords] = {
    0x0A7D, 0x0AB1, 0x0AE5, 0x0B19, 0x0B8D, 0x0BC1, 0x0C35, 0x0C69, 0x0CDD, 0x0D11, 0x0D45,
    0x0DB9, 0x0DED, 0x0E21, 0x0E55, 0x0E89, 0x0EBD, 0x0EF1, 0x0F25, 0x0F59, 0x0F8D, 0x0FC1,
    0x0FF5, 0x1029, 0x109D, 0x10D1, 0x1105, 0x1139, 0x116D, 0x11A1, 0x11D5, 0x1209, 0x123D,
    0x1271, 0x12A5, 0x12D9, 0x130D, 0x1341, 0x1375, 0x13E9, 0x145D, 0x1491, 0x14C5, 0x14F9,
    0x152D, 0x1561, 0x1595, 0x15C9, 0x15FD, 0x1631, 0x1665,
};

// These live outside WRAM, so what a run copied here outlasts the rollback that follows it.
MarginProxyRecord g_proxy_records[kProxyKinds];

namespace {

constexpr uint32_t kWramBytes = 0x20000;
constexpr uint16_t kSpawnedSpriteSlot = 0x0086;
constexpr uint16_t kCurrentSpriteSlot = 0x0082;
constexpr uint16_t kPlacementIndexArray = 0x15FD;
constexpr uint16_t kInitialStateArray = 0x0C35;
constexpr uint16_t kInitialStateValue = 236;
constexpr uint32_t kInitialiser = 0xB58052;   // initialise the sprite in slot X from the script at $B5:Y
constexpr uint32_t kMainDispatch = 0xBF8087;  // the sprite's main routine by its type in A
constexpr uint32_t kNoSite = 0xFFFFFF;
constexpr uint32_t kNoOffset = 0xFFFFFFFFu;

// There is one set of copies, so a checkpoint must be rolled back before the next is taken;
// speculative runs cannot nest.
struct SimState {
    uint8_t wram_copy[kWramBytes];
    PpuState ppu_copy;
    DmaState dma_copy;
    uint32_t unexpected_offset; // first disallowed WRAM difference, kNoOffset when none
    std::FILE* log;
    bool log_refusal_told;  // the reason a refused log stays off was printed
};
SimState g_sim = {{}, {}, {}, kNoOffset, nullptr, false};

// A cartridge ROM byte, or null where the cartridge maps none (the manifest
// check must not count as the game running off its ROM).
const uint8_t* rom_byte(uint8_t bank, uint16_t addr) {
    return g_bus.cart ? cart_rom_pointer(g_bus.cart, bank, addr) : nullptr;
}

// The word is little-endian, and the second address wraps within the bank. On failure the output
// is left unwritten.
bool rom_word(uint8_t bank, uint16_t addr, uint16_t* out) {
    const uint8_t* lo = rom_byte(bank, addr);
    const uint8_t* hi = rom_byte(bank, (uint16_t)(addr + 1));
    if (!lo || !hi) return false;
    *out = (uint16_t)(*lo | *hi << 8);
    return true;
}

// For slot 50 and the array at $0D45 the word sits at $0D77 and $0D78, and both bytes must count
// as allowed.
bool is_slot_word(uint32_t offset, uint16_t slot) {
    for (uint16_t base : kProxySlotArrays) {
        const uint16_t at = (uint16_t)(base + slot);
        if (offset == at || offset == (uint16_t)(at + 1)) return true;
    }
    return false;
}

ConsoleState* console() { return runtime_console(); }

// What a run must leave as it found it besides the console state proper: the
// scheduler (no yield may start inside a speculative run), the shadow call
// stack, the kit's hand-over and the interpreter's pending APU clocks.
struct RunGuard {
    SchedulerState sched;
    RecompStack stack;
    KitState kit;
    uint64_t apu_pending, apu_lazy_base;
    uint8_t apu_lazy;
};

// Runs game code on the caller's CPU copy and returns recomp_call's result, which both callers
// accept only when it is 0. The saved host state goes back whatever the result, so a run that
// ended badly leaves no stale call stack or pending work behind.
int run_speculative(RecompCpu* cpu, uint32_t target) {
    const RunGuard g{g_sched, g_recomp_stack, g_kit, g_bridge_bus.apu_pending_clocks, g_bridge_bus.apu_lazy_base,
                     g_bridge_bus.apu_lazy};
    // With the yield clock at its largest value the scheduler has no reachable point at which to
    // switch away in mid-run.
    g_sched.yield_clock = UINT64_MAX;
    g_sched.deadline = 0;
    g_kit.call_valid = 0;
    g_kit.pending = 0;
    const int result = recomp_call(cpu, target, kNoSite, 3, nullptr);
    g_sched = g.sched;
    g_recomp_stack = g.stack;
    g_kit = g.kit;
    g_bridge_bus.apu_pending_clocks = g.apu_pending;
    g_bridge_bus.apu_lazy_base = g.apu_lazy_base;
    g_bridge_bus.apu_lazy = g.apu_lazy;
    return result;
}

// Fills the words alone; the frame number and flags of the record stay as the caller set them.
void copy_record_from_slot(const uint8_t* wram, int kind) {
    proxy_slot_fields_read(wram, kProxyScratchSlot, &g_proxy_records[kind]);
}

} // namespace

// Follows the placement data in bank $BD: a pointer per entrance, then records of eight bytes. Row
// 0 has entrance 10 and source 4, so the pointer is read at $BD:8014 and the record lies 32 bytes
// into the list. Its four words must equal the row's kind, x, y and parameter. An unmapped byte
// counts as a mismatch, so a cartridge with other data rejects the kind before any of its code
// runs.
bool proxy_manifest_matches_rom(int row) {
    if (row < 0 || row >= kProxyKinds || !g_bus.rom_base || !g_bus.rom_size) return false;
    const MarginProxyManifestRow& r = kMarginProxyManifest[row];
    if (r.entrance >= 230 || r.kind != 1) return false;
    uint16_t list = 0;
    if (!rom_word(0xBD, (uint16_t)(0x8000 + 2 * r.entrance), &list)) return false;
    const uint16_t q = (uint16_t)(list + 8 * r.source);
    const uint16_t want[4] = {r.kind, r.x, r.y, r.parameter};
    for (int i = 0; i < 4; ++i) {
        uint16_t w = 0;
        if (!rom_word(0xBD, (uint16_t)(q + 2 * i), &w) || w != want[i]) return false;
    }
    return true;
}

// Has to come before the first write for the run, since the rollback returns to exactly this
// moment. A missing PPU or DMA is noted in its flag, and the later comparison and rollback then
// skip it.
void proxy_spec_checkpoint_take(SpeculationCheckpoint* cp, const uint8_t* wram) {
    std::memcpy(g_sim.wram_copy, wram, kWramBytes);
    ApuSyncCounters c;
    apu_sync_counters(&c);
    cp->counters[0] = c.main_cpu_cycles;
    cp->counters[1] = c.apu_pace_cycles;
    cp->counters[2] = c.apu_sync_cycles;
    cp->counters[3] = c.apu_sync_master;
    cp->hdmaen = g_io.hdma_enable_shadow;
    ConsoleState* con = console();
    cp->ppu_copied = con && con->ppu;
    cp->dma_copied = con && con->dma;
    if (cp->ppu_copied) std::memcpy(&g_sim.ppu_copy, con->ppu, sizeof(PpuState));
    if (cp->dma_copied) std::memcpy(&g_sim.dma_copy, con->dma, sizeof(DmaState));
}

// Compares the live console with the checkpoint, so it must be asked before the rollback, after
// which the two would match again. Refused I/O is reported first.
const char* proxy_spec_checkpoint_violation(const SpeculationCheckpoint* cp) {
    switch (speculation_violation()) {
    case kSpecNested: return "speculative_nested";
    case kSpecMmioRead: return "speculative_mmio_read";
    case kSpecMmioWrite: return "speculative_mmio_write";
    default: break;
    }
    ConsoleState* con = console();
    if (cp->ppu_copied && (!con || !con->ppu || std::memcmp(&g_sim.ppu_copy, con->ppu, sizeof(PpuState)) != 0))
        return "ppu";
    if (cp->dma_copied && (!con || !con->dma || std::memcmp(&g_sim.dma_copy, con->dma, sizeof(DmaState)) != 0))
        return "dma";
    ApuSyncCounters c;
    apu_sync_counters(&c);
    if (c.main_cpu_cycles != cp->counters[0]) return "main_cpu_cycles";
    if (c.apu_pace_cycles != cp->counters[1]) return "apu_pace_cycles";
    if (c.apu_sync_cycles != cp->counters[2]) return "apu_sync_cycles";
    if (c.apu_sync_master != cp->counters[3]) return "apu_sync_master";
    if (g_io.hdma_enable_shadow != cp->hdmaen) return "hdmaen";
    return nullptr;
}

// Undoes the run completely, including the scratch slot, which may belong to a live actor.
// Anything worth keeping must have been copied out first.
void proxy_spec_checkpoint_rollback(const SpeculationCheckpoint* cp, uint8_t* wram) {
    std::memcpy(wram, g_sim.wram_copy, kWramBytes);
    ConsoleState* con = console();
    if (cp->ppu_copied && con && con->ppu) std::memcpy(con->ppu, &g_sim.ppu_copy, sizeof(PpuState));
    if (cp->dma_copied && con && con->dma) std::memcpy(con->dma, &g_sim.dma_copy, sizeof(DmaState));
    const ApuSyncCounters c = {cp->counters[0], cp->counters[1], cp->counters[2], cp->counters[3]};
    apu_sync_counters_restore(&c);
    g_io.hdma_enable_shadow = cp->hdmaen;
}

bool proxy_spec_wram_clean(const uint8_t* wram, uint16_t slot) {
    g_sim.unexpected_offset = kNoOffset;
    // Whole chunks compare at memory speed; only a differing chunk is looked
    // at byte by byte.
    constexpr uint32_t kChunk = 256;
    for (uint32_t base = 0; base < kWramBytes; base += kChunk) {
        if (std::memcmp(wram + base, g_sim.wram_copy + base, kChunk) == 0) continue;
        for (uint32_t i = base; i < base + kChunk; ++i) {
            if (wram[i] == g_sim.wram_copy[i]) continue;
            // Bytes below $0200 hold the direct page and the stack, which any run changes.
            if (i < 0x0200 || (i >= 0x08AB && i <= 0x08AC) || (i >= 0x170F && i <= 0x1AF2) || is_slot_word(i, slot))
                continue;
            // Kept for the next log line, which prints it and clears it.
            g_sim.unexpected_offset = i;
            return false;
        }
    }
    return true;
}

// The live registers stay untouched because the run gets its own copy, but that copy still points
// at the live WRAM, which is why a checkpoint is needed.
void proxy_spec_cpu_prepare(RecompCpu* out, const RecompCpu* live, uint8_t bank) {
    *out = *live;
    out->d = 0;
    // Bank $7E makes the game's absolute addresses reach WRAM.
    out->db = 0x7E;
    out->pb = bank;
    // The register widths are held twice, as separate flags and as bits $30 of p, so both are
    // cleared to give 16-bit A, X and Y.
    out->flag_m = 0;
    out->flag_x = 0;
    out->p = (uint8_t)(out->p & ~0x30);
    out->entry_kind = 0;
}

// Builds the three-byte return address that a long call would leave, so the routine's final RTL
// has something to pop. With s at $01FF the bytes go to $01FF, $01FE and $01FD and s becomes
// $01FC. The writes land in live memory, so this belongs between checkpoint and rollback.
void proxy_spec_push_return(RecompCpu* cpu) {
    bus_write8(cpu, 0, cpu->s, 0xFF);
    bus_write8(cpu, 0, (uint16_t)(cpu->s - 1), 0xFF);
    bus_write8(cpu, 0, (uint16_t)(cpu->s - 2), 0xFF);
    cpu->s = (uint16_t)(cpu->s - 3);
    cpu->entry_kind = 3;
}

// Sets the words and nothing else in the record, so a caller may read into a record whose flags
// and frame number must survive.
void proxy_slot_fields_read(const uint8_t* wram, uint16_t slot, MarginProxyRecord* record) {
    for (int k = 0; k < kProxySlotWords; ++k)
        record->words[k] = ws_wram::read16(wram, (uint16_t)(kProxySlotArrays[k] + slot));
}

void proxy_slot_fields_write(uint8_t* wram, uint16_t slot, const MarginProxyRecord* record) {
    for (int k = 0; k < kProxySlotWords; ++k)
        ws_wram::write16(wram, (uint16_t)(kProxySlotArrays[k] + slot), record->words[k]);
}

// Creates the actor once per record lifetime; later calls just repeat the first outcome. The steps
// are checkpoint, slot setup, run, checks, copy to the record and rollback, and the game's memory
// ends as it began on success and failure alike.
bool proxy_spec_initialise(RecompCpu* live, int kind) {
    if (!live || !live->wram || kind < 0 || kind >= kProxyKinds) return false;
    MarginProxyRecord& rec = g_proxy_records[kind];
    if (rec.attempted) return !rec.rejected && !rec.retired;
    // Set before anything can fail, so a rejected kind is not run again every frame; clearing the
    // records allows another attempt.
    rec.attempted = 1;
    const MarginProxyManifestRow& row = kMarginProxyManifest[kind];
    if (!proxy_manifest_matches_rom(kind)) {
        rec.rejected = 1;
        margin_proxy_log("reject", kind, 0, "manifest_record_mismatch");
        return false;
    }
    uint8_t* wram = live->wram;
    SpeculationCheckpoint cp;
    proxy_spec_checkpoint_take(&cp, wram);
    speculation_enter();

    const uint16_t slot = kProxyScratchSlot;
    // The slot may hold a real actor whose leftovers would leak into the proxy. The clearing has
    // to come first, because the arrays written below are among those cleared.
    for (uint16_t base : kProxySlotArrays) ws_wram::write16(wram, (uint16_t)(base + slot), 0);
    ws_wram::write16(wram, kSpawnedSpriteSlot, slot);
    ws_wram::write16(wram, (uint16_t)(kPlacementIndexArray + slot), row.source);
    ws_wram::write16(wram, (uint16_t)(kProxySlotArrays[kProxyWordX] + slot), row.x);
    ws_wram::write16(wram, (uint16_t)(kProxySlotArrays[kProxyWordY] + slot), row.y);
    ws_wram::write16(wram, (uint16_t)(kInitialStateArray + slot), kInitialStateValue);

    RecompCpu cpu;
    proxy_spec_cpu_prepare(&cpu, live, 0xB5);
    cpu.x = slot;
    cpu.y = row.parameter;
    proxy_spec_push_return(&cpu);
    const int result = run_speculative(&cpu, kInitialiser);

    // The checks, the type read and the copy to the record all need the run's memory, so they come
    // before the rollback.
    const bool clean = proxy_spec_wram_clean(wram, slot);
    const char* violation = proxy_spec_checkpoint_violation(&cp);
    const bool ok = clean && !violation;
    const uint16_t id = ws_wram::read16(wram, (uint16_t)(kProxySlotArrays[kProxyWordType] + slot));
    // The type must match the manifest as well: kind 0 is accepted only if the initialiser left
    // 38.
    const bool success = result == 0 && ok && id == row.id;
    if (success) copy_record_from_slot(wram, kind);
    speculation_leave();
    proxy_spec_checkpoint_rollback(&cp, wram);

    if (success) {
        // Marks the actor as not yet updated, so the update that follows in the same frame does
        // run.
        rec.last_update_frame = -1;
        margin_proxy_log("initialize", kind, slot, "");
        return true;
    }
    rec.rejected = 1;
    // The first cause in this order is the one logged. If the run returned normally, was clean and
    // broke no rule, a wrong type is the only cause left.
    const char* reason = result != 0 ? "initializer_nonlocal_return"
                         : !clean    ? "initializer_wram_side_effect"
                         : violation ? violation
                                     : "initializer_id_mismatch";
    margin_proxy_log("reject", kind, 0, reason);
    return false;
}

// Advances an initialised actor by one frame: its record is loaded into the scratch slot, the main
// routine runs, and the resulting words go back to the record before the rollback. Changes to the
// direct page are tolerated but thrown away with the rest.
bool proxy_spec_update(RecompCpu* live, int kind) {
    if (!live || !live->wram || kind < 0 || kind >= kProxyKinds) return false;
    MarginProxyRecord& rec = g_proxy_records[kind];
    if (!rec.attempted || rec.rejected || rec.retired) return false;
    const int32_t frame = (int32_t)runtime_frame_counter();
    // A second call in the same frame must not move the actor twice. Rejected and retired kinds
    // have already returned, so true is right here.
    if (rec.last_update_frame == frame) return true;

    uint8_t* wram = live->wram;
    SpeculationCheckpoint cp;
    proxy_spec_checkpoint_take(&cp, wram);
    speculation_enter();
    const uint16_t slot = kProxyScratchSlot;
    proxy_slot_fields_write(wram, slot, &rec);
    // The record carries no slot number, so the game's code is told here which slot it is working
    // on.
    ws_wram::write16(wram, kCurrentSpriteSlot, slot);

    RecompCpu cpu;
    proxy_spec_cpu_prepare(&cpu, live, 0xBF);
    cpu.a = ws_wram::read16(wram, (uint16_t)(kProxySlotArrays[kProxyWordType] + slot));
    proxy_spec_push_return(&cpu);
    const int result = run_speculative(&cpu, kMainDispatch);

    const bool clean = proxy_spec_wram_clean(wram, slot);
    const char* violation = proxy_spec_checkpoint_violation(&cp);
    const bool ok = clean && !violation;
    const uint16_t id = ws_wram::read16(wram, (uint16_t)(kProxySlotArrays[kProxyWordType] + slot));
    // A type of 0 means the actor removed itself; the record then keeps its last living state.
    if (result == 0 && ok && id != 0) copy_record_from_slot(wram, kind);
    speculation_leave();
    proxy_spec_checkpoint_rollback(&cp, wram);
    rec.last_update_frame = frame;

    // With a normal result and clean WRAM, a failed check can only come from a violation, so the
    // reason is not null here.
    if (result != 0 || !ok) {
        rec.rejected = 1;
        const char* reason = result != 0 ? "update_nonlocal_return" : !clean ? "update_wram_side_effect" : violation;
        margin_proxy_log("reject", kind, 0, reason);
        return false;
    }
    if (id != 0) return true;
    // Retirement is a normal end, kept apart from rejection, but it too hides the kind until the
    // records are cleared.
    rec.retired = 1;
    margin_proxy_log("retire", kind, 0, "actor_deleted_itself");
    return false;
}

// Called for each event, so the file is opened on first use and kept. An unset or empty path means
// no log.
void margin_proxy_log_open() {
    if (g_sim.log) return;
    const char* path = env_value("QVR1_MARGIN_PROXY_LOG");
    if (!path || !*path) return;
    // A failed open is retried at the next event; a refusal by the writer's
    // rules (a pipe no program reads, a folder) says why once.
    OutputFile out;
    if (output_log_open_file(&out, "margin-proxy", "QVR1_MARGIN_PROXY_LOG", path, OutputFileMode::kAppend)) {
        g_sim.log = out.stream;
    } else if (out.refused && !g_sim.log_refusal_told) {
        g_sim.log_refusal_told = true;
        std::fprintf(stderr, "[margin-proxy] QVR1_MARGIN_PROXY_LOG is not written: %s\n", out.message);
    }
}

void margin_proxy_log(const char* event, int kind, uint32_t actor_index, const char* reason) {
    const uint32_t offset = g_sim.unexpected_offset;
    // Cleared even when nothing is written, so an offset cannot be blamed on a later event. An
    // event without one prints 4294967295.
    g_sim.unexpected_offset = kNoOffset;
    margin_proxy_log_open();
    if (!g_sim.log || kind < 0 || kind >= kProxyKinds) return;
    const MarginProxyManifestRow& row = kMarginProxyManifest[kind];
    const MarginProxyRecord& rec = g_proxy_records[kind];
    const uint8_t* wram = runtime_wram();
    const uint16_t cam = wram ? ws_wram::read16(wram, ws_wram::kCameraX) : 0;
    const uint16_t oam = wram ? ws_wram::read16(wram, ws_wram::kOamWritePointer) : 0;
    const uint16_t* w = rec.words;
    // The screen x is a 16-bit difference read as signed, so an actor left of the camera comes out
    // negative: 40 - 100 gives $FFC4, printed as -60.
    std::fprintf(g_sim.log,
                 "{\"schema\":\"qvr1.margin-proxy.v1\",\"frame\":%d,\"event\":\"%s\",\"mode\":%u,\"level\":%u,"
                 "\"entrance\":%u,\"source\":%u,\"id\":%u,\"actor_index\":%u,\"reason\":\"%s\","
                 "\"unexpected_wram_offset\":%u,\"candidate_x\":%u,\"candidate_y\":%u,\"layer_x\":%u,"
                 "\"proxy_x\":%u,\"proxy_y\":%u,\"proxy_screen_x\":%d,\"proxy_current_oam_z\":%u,"
                 "\"proxy_draw_order\":%u,\"proxy_displayed_pose\":%u,\"proxy_oam_z\":%u,\"proxy_table_0c35\":%u,"
                 "\"proxy_yxppccct\":%u,\"proxy_table_0cdd\":%u,\"proxy_current_pose\":%u,\"proxy_sprite_id\":%u,"
                 "\"proxy_state\":%u,\"proxy_animation\":%u,\"global_oam_index\":%u}\n",
                 (int)runtime_frame_counter(), event, row.mode, row.level, row.entrance, row.source, row.id,
                 actor_index, reason ? reason : "", offset, row.x, row.y, cam, w[3], w[5],
                 (int)(int16_t)(uint16_t)(w[3] - cam), w[0], w[1], w[2], w[4], w[6], w[7], w[8], w[9], w[10], w[23],
                 w[26], oam);
    // Flushing each line keeps the events up to a crash in the file.
    std::fflush(g_sim.log);
}

// Leaves the proxy records alone; margin_proxies_reset clears those. The next event opens the log
// again.
void margin_proxy_sim_reset() {
    if (g_sim.log) std::fclose(g_sim.log);
    g_sim.log = nullptr;
    g_sim.log_refusal_told = false;
    g_sim.unexpected_offset = kNoOffset;
}
