// Margin proxies around the game's sprite-to-OAM drawing pass: before it,
// every eligible and successfully simulated proxy kind is copied into a free
// main sprite slot, so the game draws it with its own graphics at its level
// position in the wide view's margins; after it the slots are put back and
// whatever the pass changed in a proxy is carried to its record. Also the
// proxy state's snapshot block.
#include "margin_proxy.h"
#include "util/le_bytes.h"

#include <cstring>

#include "util/env.h"
#include "margin_proxy_internal.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "ws_geometry.h"
#include "ws_wram.h"

namespace {

// The block is a 24-byte header and then one fixed-size record per proxy kind: 24 + 8 * 112 = 920.
// Within a record the 51 words fill bytes 0 to 101, the frame is at 104 and the three flags are at
// 108 to 110. A layout change needs a new version, because the loader tells blocks apart by
// version, size and kind count alone.
constexpr uint32_t kVersion = 1;
constexpr size_t kRecordsOffset = 24;
constexpr size_t kRecordSize = 112;
static_assert(kRecordsOffset + kProxyKinds * kRecordSize == kMarginProxyBlockSize);

// Slots 2 to 50 in steps of two make 25, so neither the free list nor the entries can overflow.
constexpr int kMaxInjections = 25;
constexpr uint16_t kTypeArray = 0x0D45;
constexpr uint16_t kPlacementFlags = 0x192B; // non-zero while the stock game has the placement entry live
constexpr uint16_t kFirstMainSlot = 2;
constexpr uint16_t kLastMainSlot = 50;

struct Injection {
    uint16_t slot;
    uint16_t kind;
    MarginProxyRecord saved; // the slot's words before the injection (words only)
};

// The count and the injected flag last from one inject to its restore. The scene words persist
// across frames and decide which manifest rows may appear.
struct InjectionState {
    Injection entries[kMaxInjections];
    uint32_t count;
    uint8_t injected;
    uint16_t scene_mode, scene_level, scene_entrance;
    uint8_t scene_valid;
};
InjectionState g_inj;

uint8_t* wram_of(RecompCpu* cpu) { return cpu && cpu->wram ? cpu->wram : runtime_wram(); }

} // namespace

bool margin_proxies_enabled() { return env_is_one("QVR1_MARGIN_PROXIES") && ws_enabled(); }

bool margin_proxy_render_enabled() {
    const char* v = env_value("QVR1_MARGIN_PROXY_RENDER");
    return !(v && std::strcmp(v, "0") == 0);
}

// Keeps a window near the level's left end from starting at a huge unsigned x: 16 - 32 gives $FFF0
// and becomes 0, while 1000 - 32 stays 968.
uint16_t proxy_window_left(uint16_t a, uint16_t b) {
    const uint16_t v = (uint16_t)(a - b);
    return v >= 0xFC00 ? 0 : v;
}

// The start is exclusive and the end inclusive: start 968 with length 320 accepts 969 to 1288. If
// the sum passes 65535 it wraps below start and no x matches.
bool proxy_window_contains(uint16_t x, uint16_t start, uint16_t length) {
    return start < x && x <= (uint16_t)(start + length);
}

bool proxy_kind_eligible(const uint8_t* wram, int kind) {
    if (!wram || kind < 0 || kind >= kProxyKinds || !g_inj.scene_valid) return false;
    const MarginProxyManifestRow& row = kMarginProxyManifest[kind];
    if (row.mode != g_inj.scene_mode || row.level != g_inj.scene_level || row.entrance != g_inj.scene_entrance)
        return false;
    // A live placement entry means the game already has this actor, and a proxy would double it.
    if (row.source >= 256 || wram[kPlacementFlags + row.source] != 0) return false;
    const uint16_t cam = ws_wram::read16(wram, ws_wram::kCameraX);
    const int32_t margin = ws_margin();
    const uint16_t stock_left = proxy_window_left(cam, 32);
    // With camera 1000, margin 64 and view offset 0, the wide window accepts 905 to 1352 and the
    // stock one 969 to 1288, leaving 905 to 968 and 1289 to 1352 for proxies.
    const uint16_t wide_left = proxy_window_left(cam, (uint16_t)(margin + 32 - ws_view_offset()));
    return proxy_window_contains(row.x, wide_left, (uint16_t)(2 * margin + 320)) &&
           !proxy_window_contains(row.x, stock_left, 320);
}

void margin_proxy_scene_check(const uint8_t* wram) {
    if (!wram) return;
    const uint16_t mode = ws_wram::read16(wram, ws_wram::kSceneMode);
    const uint16_t level = ws_wram::read16(wram, ws_wram::kLevelNumber);
    const uint16_t entrance = ws_wram::read16(wram, ws_wram::kEntranceNumber);
    if (g_inj.scene_valid && g_inj.scene_mode == mode && g_inj.scene_level == level &&
        g_inj.scene_entrance == entrance)
        return;
    // The reset also wipes the scene words, so the new scene has to be stored after it.
    margin_proxies_reset();
    g_inj.scene_mode = mode;
    g_inj.scene_level = level;
    g_inj.scene_entrance = entrance;
    g_inj.scene_valid = 1;
}

// Must be paired with margin_proxies_restore before the next call: it starts by zeroing the count,
// and with that the saved slot words are no longer reachable.
void margin_proxies_inject(RecompCpu* cpu) {
    g_inj.count = 0;
    g_inj.injected = 0;
    if (!cpu || !cpu->wram || !margin_proxies_enabled() || !margin_proxy_render_enabled() || !ws_active()) return;
    uint8_t* wram = cpu->wram;
    margin_proxy_scene_check(wram);
    // The list stays valid through the loop below, although the simulation borrows slot 50,
    // because each run rolls WRAM back before it returns.
    uint16_t free_slots[kMaxInjections];
    uint32_t free_count = 0;
    for (uint16_t slot = kFirstMainSlot; slot <= kLastMainSlot; slot = (uint16_t)(slot + 2))
        if (ws_wram::read16(wram, (uint16_t)(kTypeArray + slot)) == 0) free_slots[free_count++] = slot;
    // When free slots run short, the kinds with lower manifest numbers get them.
    for (int kind = 0; kind < kProxyKinds && g_inj.count < free_count; ++kind) {
        if (!proxy_kind_eligible(wram, kind) || !proxy_spec_initialise(cpu, kind) || !proxy_spec_update(cpu, kind))
            continue;
        Injection& e = g_inj.entries[g_inj.count];
        e.slot = free_slots[g_inj.count];
        e.kind = (uint16_t)kind;
        proxy_slot_fields_read(wram, e.slot, &e.saved);
        // The shown copy takes the slot's own link word, so the injection leaves that word in WRAM
        // unchanged.
        MarginProxyRecord shown = g_proxy_records[kind];
        shown.words[kProxyWordLink] = e.saved.words[kProxyWordLink];
        proxy_slot_fields_write(wram, e.slot, &shown);
        margin_proxy_log("inject", kind, e.slot, "");
        ++g_inj.count;
    }
    g_inj.injected = g_inj.count != 0;
}

void margin_proxies_restore(RecompCpu* cpu) {
    if (!g_inj.injected) return;
    uint8_t* wram = wram_of(cpu);
    for (uint32_t i = 0; wram && i < g_inj.count; ++i) {
        const Injection& e = g_inj.entries[i];
        MarginProxyRecord& rec = g_proxy_records[e.kind];
        // Reading the slot back overwrites all 51 words, so the record's own link is set aside and
        // put back. The record has to be read before the saved words are written over the slot.
        const uint16_t link = rec.words[kProxyWordLink];
        proxy_slot_fields_read(wram, e.slot, &rec);
        rec.words[kProxyWordLink] = link;
        proxy_slot_fields_write(wram, e.slot, &e.saved);
        margin_proxy_log("restore", e.kind, e.slot, "");
    }
    g_inj.count = 0;
    g_inj.injected = 0;
}

// Zeroed records count as not attempted, so rejected and retired kinds get a fresh run. Slots in
// WRAM are not touched, and no kind is eligible until a scene is set again.
void margin_proxies_reset() {
    std::memset(g_proxy_records, 0, sizeof g_proxy_records);
    g_inj = InjectionState{};
}

size_t margin_proxy_block_size() { return kMarginProxyBlockSize; }

// Refused during an injection, when the records still lack what the drawing pass changed. Building
// in a zeroed local image gives the unused bytes a fixed value.
bool margin_proxy_block_save(uint8_t* buffer, size_t length) {
    if (!buffer || length < kMarginProxyBlockSize || g_inj.injected) return false;
    uint8_t image[kMarginProxyBlockSize] = {};
    std::memcpy(image, "MPX1", 4);
    put_u32(image + 4, kVersion);
    put_u32(image + 8, (uint32_t)kMarginProxyBlockSize);
    put_u32(image + 12, kProxyKinds);
    put_u16(image + 16, g_inj.scene_mode);
    put_u16(image + 18, g_inj.scene_level);
    put_u16(image + 20, g_inj.scene_entrance);
    put_u16(image + 22, g_inj.scene_valid ? 1 : 0);
    for (int k = 0; k < kProxyKinds; ++k) {
        uint8_t* r = image + kRecordsOffset + k * kRecordSize;
        const MarginProxyRecord& rec = g_proxy_records[k];
        for (int w = 0; w < kProxySlotWords; ++w) put_u16(r + 2 * w, rec.words[w]);
        put_u32(r + 104, (uint32_t)rec.last_update_frame);
        r[108] = rec.attempted ? 1 : 0;
        r[109] = rec.rejected ? 1 : 0;
        r[110] = rec.retired ? 1 : 0;
    }
    std::memcpy(buffer, image, sizeof image);
    return true;
}

bool margin_proxy_block_load(const uint8_t* buffer, size_t length) {
    if (!buffer || length != kMarginProxyBlockSize) return false;
    if (std::memcmp(buffer, "MPX1", 4) != 0 || get_u32(buffer + 4) != kVersion ||
        get_u32(buffer + 8) != kMarginProxyBlockSize || get_u32(buffer + 12) != kProxyKinds)
        return false;
    const uint16_t valid = get_u16(buffer + 22);
    if (valid > 1) return false;
    // Everything that can fail has been checked by now, so a refused block leaves the current
    // state as it was.
    margin_proxies_reset();
    for (int k = 0; k < kProxyKinds; ++k) {
        const uint8_t* r = buffer + kRecordsOffset + k * kRecordSize;
        MarginProxyRecord& rec = g_proxy_records[k];
        for (int w = 0; w < kProxySlotWords; ++w) rec.words[w] = get_u16(r + 2 * w);
        rec.last_update_frame = get_i32(r + 104);
        rec.attempted = r[108] != 0;
        rec.rejected = r[109] != 0;
        rec.retired = r[110] != 0;
    }
    g_inj.scene_mode = get_u16(buffer + 16);
    g_inj.scene_level = get_u16(buffer + 18);
    g_inj.scene_entrance = get_u16(buffer + 20);
    g_inj.scene_valid = valid != 0;
    return true;
}
