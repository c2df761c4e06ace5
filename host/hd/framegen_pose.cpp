/*
 * Turns the 128 decoded sprites of a frame into a few tracked actors. Nearby sprites with equal
 * attributes are joined into clusters, each cluster is given a slot by comparison with the
 * previous history entry, and its pixels are decoded from VRAM into a mask around the cluster's
 * centre. The previous entry is consulted only while the history is unbroken, so the continuity
 * test runs before anything is matched. The grouping table is static and rebuilt on each capture.
 */
#include "framegen_pose.h"

#include "framegen_history.h"
#include "framegen_pose_blend.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaskSide = 96;
constexpr int kMaskCentre = 48;
// An 84 pixel cluster drawn around centre 48 covers mask columns 6 to 89, so it keeps clear of the
// 96 pixel edges.
constexpr int kMaxCluster = 84;
// Exclusive: an actor may move up to 48 pixels on either axis and still be matched.
constexpr int kMatchRange = 49;
constexpr int kCameraCut = 48;

// Running actor number: starts at 1 and only grows, for the program's life.
uint32_t g_source_counter = 1;

// Union-find over sprite indices: a sprite whose parent is itself is the root that stands for its
// cluster.
struct Grouping {
    int16_t column[128];  // x + margin - sprite x offset
    uint8_t visible[128];
    uint8_t parent[128];
};
Grouping g_group;

int root_of(int i) {
    while (g_group.parent[i] != i) i = g_group.parent[i];
    return i;
}

// Narrowing to 16 bits makes the distance survive a camera wrap: from 65530 to 4 it is 10, not
// 65526.
int abs_diff16(int32_t a, int32_t b) { return std::abs(static_cast<int>(static_cast<int16_t>(a - b))); }

bool discontinuous(const PoseHistoryEntry& p, const FrameRecord* r, uint32_t hash, const PpuState* snap) {
    return p.frame + 1 != r->frame || p.register_hash != hash || p.width != r->width ||
           p.stream_layer != r->stream_layer || abs_diff16(r->camera_x, p.camera_x) > kCameraCut ||
           abs_diff16(r->camera_y, p.camera_y) > kCameraCut || (snap->inidisp & 0x80);
}

// Slot for a cluster: the nearest actor of the previous entry with the same
// id (below 49 pixels), else a slot free in both entries, else any free one.
int choose_slot(const PoseHistoryEntry& p, bool history, bool match, const uint8_t* used, uint16_t id, int cx,
                int cy, bool* matched) {
    *matched = false;
    // The larger of the two axis distances decides, and a tie stays with the lowest slot. The
    // returned index is also the actor's index in the previous entry, which the caller relies on
    // to copy its source.
    if (match) {
        int best = -1, best_d = kMatchRange;
        for (int s = 0; s < kFramegenActorSlots; ++s) {
            if (used[s] || p.actors[s].id != id) continue;
            const int d = std::max(std::abs(p.actors[s].centre_x - cx), std::abs(p.actors[s].centre_y - cy));
            if (d < best_d) {
                best_d = d;
                best = s;
            }
        }
        if (best >= 0) {
            *matched = true;
            return best;
        }
    }
    // Slots still held in the previous entry are avoided at first, so a new cluster does not take
    // the place of an actor that a later cluster may match.
    for (int s = 0; s < kFramegenActorSlots; ++s)
        if (!used[s] && (!history || p.actors[s].id == 0)) return s;
    for (int s = 0; s < kFramegenActorSlots; ++s)
        if (!used[s]) return s;
    return -1;
}

void draw_sprite(PoseActor& a, const DecodedSprite& sp, int column, const PpuState* snap) {
    const uint16_t attr = sp.attr;
    const int size = sp.size;
    const bool hflip = attr & 0x4000, vflip = attr & 0x8000;
    uint32_t name_base = (snap->obsel & 7u) * 8192u;
    if (attr & 0x100) name_base += (((snap->obsel >> 3) & 3u) + 1u) * 4096u;
    const int palette = (attr >> 9) & 7;
    const int layer = (attr & 0x800) ? 4 : 6;
    const int rank = 2 + 4 * ((attr >> 12) & 3);
    // A code packs the CGRAM index in the low byte, the layer in bits 8 to 11 and the rank in the
    // top four, so a larger code lies in front. Palette 5, priority 2 and colour 3 give 0xA4D3.
    // Palettes 0 to 3 get layer 6, which the compositor keeps out of colour math.
    const uint16_t code_base = static_cast<uint16_t>(16 * palette + 0x80 + (layer << 8) + (rank << 12));
    const uint32_t tile_number = attr & 0xFF;
    const uint16_t* vram = snap->mem.vram;
    for (int l = 0; l < size; ++l) {
        const int row = sp.y + l - a.centre_y + kMaskCentre;
        if (row < 0 || row >= kMaskSide) continue;
        // Flips mirror the whole sprite, not each tile, so the tile choice below follows the
        // flipped coordinates.
        const int b = vflip ? size - 1 - l : l;
        for (int m = 0; m < size; ++m) {
            const int col = column + m - a.centre_x + kMaskCentre;
            if (col < 0 || col >= kMaskSide) continue;
            const int w = hflip ? size - 1 - m : m;
            // The tile column wraps within its row of 16: the tile to the right of 0x0F is 0x00,
            // not 0x10.
            const uint32_t tile = ((tile_number + w / 8) & 0x0F) | ((tile_number & 0xF0) + 16 * (b / 8));
            const uint32_t addr = (tile * 16 + name_base + (b & 7)) & 0x7FFF;
            // Two VRAM words hold the four bit planes; the shift brings this pixel's bits to
            // positions 0, 8, 16 and 24. The leftmost pixel is bit 7 of each byte.
            const uint32_t planes = (static_cast<uint32_t>(vram[(addr + 8) & 0x7FFF]) << 16 | vram[addr]) >> (7 - (w & 7));
            const int colour = (planes & 1) | ((planes >> 8) & 1) << 1 | ((planes >> 16) & 1) << 2 |
                               ((planes >> 24) & 1) << 3;
            if (!colour) continue;
            a.mask[row][col] = static_cast<uint16_t>(code_base + colour);
            if (col < a.x0) a.x0 = col;
            if (row < a.y0) a.y0 = row;
            if (col + 1 > a.x1) a.x1 = col + 1;
            if (row + 1 > a.y1) a.y1 = row + 1;
        }
    }
}

// Hashes the codes alone, with no screen position, so an actor that moves without changing its
// drawing keeps its hash.
uint32_t mask_hash(const PoseActor& a) {
    uint32_t h = 0x811C9DC5u;
    const uint16_t* codes = &a.mask[0][0];
    for (int i = 0; i < kMaskSide * kMaskSide; ++i) h = (h ^ codes[i]) * 16777619u;
    return h;
}

} // namespace

uint32_t pose_register_hash(const FrameRecord* r) {
    uint32_t h = r->bgmode | static_cast<uint32_t>(r->obsel) << 8 | static_cast<uint32_t>(r->nba) << 16;
    for (int i = 0; i < 4; ++i) h = (h ^ r->bgsc[i]) * 16777619u;
    return h;
}

bool pose_actor_same(const PoseActor& a, const PoseActor& b) {
    return a.id != 0 && a.id == b.id && a.source == b.source && std::abs(a.centre_x - b.centre_x) <= 64 &&
           std::abs(a.centre_y - b.centre_y) <= 64;
}

void pose_capture_actors(const FrameRecord* r, const PpuState* snap) {
    FramegenHistory* h = framegen_history();
    if (!r || !snap || !h->entries || !h->entry_open) return;
    PoseHistoryEntry& e = h->entries[h->current];
    const PoseHistoryEntry& p = h->entries[(h->current + kFramegenHistory - 1) % kFramegenHistory];

    const uint32_t hash = pose_register_hash(r);
    // A restart must also clear the motion table. With length 0 the previous entry is ignored, so
    // the clusters below all become new actors.
    if (h->length != 0 && discontinuous(p, r, hash, snap)) {
        h->length = 0;
        actor_motion_table_clear();
    }
    e.register_hash = hash;
    e.frame = r->frame;
    e.camera_x = r->camera_x;
    e.camera_y = r->camera_y;
    e.width = r->width;
    e.stream_layer = r->stream_layer;
    e.margin = snap->margin_capacity;
    e.sprite_x_offset = snap->x_offset;

    // With OAM priority rotation on, this sprite is the frontmost instead of sprite 0.
    const int rot = (snap->oamaddh & 0x80) ? snap->oamaddl >> 1 : 0;
    const int width = e.width;
    for (int i = 0; i < 128; ++i) {
        const DecodedSprite& s = r->sprites[i];
        const int column = s.x + e.margin - e.sprite_x_offset;
        g_group.column[i] = static_cast<int16_t>(column);
        g_group.visible[i] = column + s.size > 0 && column < width && s.y + s.size > 0 && s.y < kFramegenRows;
        g_group.parent[i] = static_cast<uint8_t>(i);
    }
    for (int i = 0; i < 128; ++i) {
        if (!g_group.visible[i]) continue;
        const DecodedSprite& a = r->sprites[i];
        const int xi = g_group.column[i];
        for (int j = i + 1; j < 128; ++j) {
            if (!g_group.visible[j]) continue;
            const DecodedSprite& b = r->sprites[j];
            // Compares palette, priority and flips; the tile number and its table bit may differ
            // within a cluster.
            if ((a.attr & 0xFE00) != (b.attr & 0xFE00)) continue;
            const int xj = g_group.column[j];
            // Gaps of up to one pixel still join. A sprite at column 10 of size 8 ends at 18, so
            // one at 19 joins it and one at 20 does not.
            if (xj + b.size + 1 < xi || xi + a.size + 1 < xj || b.y + b.size + 1 < a.y || a.y + a.size + 1 < b.y)
                continue;
            const int ri = root_of(i), rj = root_of(j);
            if (ri != rj) g_group.parent[rj] = static_cast<uint8_t>(ri);
        }
    }
    // Flattens the chains so that the loops below can test membership with one comparison. The
    // root need not be the lowest index in its cluster.
    for (int i = 0; i < 128; ++i) g_group.parent[i] = static_cast<uint8_t>(root_of(i));

    std::memset(e.actors, 0, sizeof e.actors);
    uint8_t used[kFramegenActorSlots] = {};
    const bool history = h->length != 0;
    const bool match = history && p.actors_ready && p.width == e.width;
    std::FILE* log = framegen_pose_log();

    for (int root = 0; root < 128; ++root) {
        if (!g_group.visible[root] || g_group.parent[root] != root) continue;
        int x0 = 0x7FFFFFFF, y0 = 0x7FFFFFFF, x1 = -0x7FFFFFFF, y1 = -0x7FFFFFFF, depth = 128;
        for (int m = 0; m < 128; ++m) {
            if (!g_group.visible[m] || g_group.parent[m] != root) continue;
            const DecodedSprite& s = r->sprites[m];
            x0 = std::min(x0, static_cast<int>(g_group.column[m]));
            y0 = std::min(y0, static_cast<int>(s.y));
            x1 = std::max(x1, g_group.column[m] + s.size);
            y1 = std::max(y1, s.y + s.size);
            // Depth of the frontmost member, counted from the rotation start: with rot 10, sprite
            // 10 has depth 0 and sprite 9 has 127.
            depth = std::min(depth, (m - rot) & 0x7F);
        }
        if (x1 - x0 > kMaxCluster || y1 - y0 > kMaxCluster) continue;
        const int cx = (x1 + x0) / 2, cy = (y1 + y0) / 2;
        // The set low bit keeps the id from being 0, which marks an empty slot.
        const uint16_t id = static_cast<uint16_t>((r->sprites[root].attr & 0xFE00) | 1);
        bool matched = false;
        const int slot = choose_slot(p, history, match, used, id, cx, cy, &matched);
        if (slot < 0) continue;
        used[slot] = 1;
        PoseActor& a = e.actors[slot];
        a.id = id;
        a.source = matched ? p.actors[slot].source : static_cast<uint16_t>(g_source_counter++);
        a.centre_x = cx;
        a.centre_y = cy;
        a.depth = depth;
        // Starts as an inverted, empty rectangle that draw_sprite widens with each opaque pixel.
        a.x0 = a.y0 = kMaskSide;
        a.x1 = a.y1 = 0;
        // Draws from back to front, so that sprites nearer the front overwrite the codes behind
        // them.
        for (int k = 127; k >= 0; --k) {
            const int m = (k + rot) & 0x7F;
            if (!g_group.visible[m] || g_group.parent[m] != root) continue;
            draw_sprite(a, r->sprites[m], g_group.column[m], snap);
        }
        a.hash = mask_hash(a);
        // Nothing opaque was drawn, so the slot is marked empty again, though it stays used for
        // this capture.
        if (a.x0 >= a.x1) a.id = 0;
        if (log && a.id)
            std::fprintf(log,
                         "{\"capture\":%d,\"actor\":%d,\"id\":%u,\"source\":%u,\"hash\":%u,\"x\":%d,\"y\":%d,"
                         "\"bounds\":[%d,%d,%d,%d]}\n",
                         static_cast<int>(e.sequence), slot, a.id, a.source, a.hash, a.centre_x, a.centre_y, a.x0,
                         a.y0, a.x1, a.y1);
    }
    e.actors_ready = 1;
}
