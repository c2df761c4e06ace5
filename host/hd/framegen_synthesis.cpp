#include "framegen_synthesis.h"

#include "util/env.h"
#include "framegen_background.h"
#include "framegen_capture.h"
#include "framegen_classify.h"
#include "framegen_colour.h"
#include "framegen_history.h"
#include "framegen_pose.h"
#include "framegen_pose_blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kShownDelay = 4;
constexpr int kRunLimit = 8;
constexpr int kBlendFrames = 4;
constexpr uint8_t kNoOwner = 0xFF;
constexpr uint8_t kNoDepth = 128;
constexpr int kCacheCodes = 2048;

// Where a redrawn actor stands and what it blends between.
struct ActorPlan {
    bool active;
    int ix, iy;    // integer position of the centre
    float fx, fy;  // exact position of the centre
    const PoseActor* from;
    const PoseActor* to;
    float alpha;
};

struct Synthesis {
    uint8_t owner[kFramegenPlane];
    uint8_t depth[kFramegenPlane];
    // Per-line colour of a code by window side, valid where the stamp
    // equals the line's stamp.
    uint32_t colour[2][kCacheCodes];
    uint32_t stamp[2][kCacheCodes];
    uint32_t line_stamp;
    // The colour registers the cached colours were made with: the cache
    // carries over to the next line while they stay the same (they are all
    // that row_pixel_colour reads of a line record).
    uint16_t cached_cgram[256];
    uint16_t cached_fixed_colour;
    uint8_t cached_brightness, cached_cgadsub, cached_cgwsel;
    ActorPlan plan[kFramegenActorSlots];
    uint32_t actors;
    uint32_t mismatch;
    int debug;  // QVR1_POSE_DEBUG: -1 unread
};
Synthesis g_syn = {{}, {}, {}, {}, 0, {}, 0, 0, 0, 0, {}, 0, 0, -1};

bool pose_debug() {
    if (g_syn.debug < 0) g_syn.debug = env_flag("QVR1_POSE_DEBUG") ? 1 : 0;
    return g_syn.debug != 0;
}

bool sub_takes_part(const LineRecord& r) {
    return ((r.cgwsel >> 4) & 3) != 3 && (r.cgwsel & 2) && (r.cgadsub & 0x3F);
}

void show_captured(const CaptureSet& set, int width, uint32_t* out) {
    std::memcpy(out, set.image, static_cast<size_t>(width) * kFramegenRows * 4);
}

// Counts the pixels of the set that the colour model does not reproduce from
// the captured codes. Returns -1 when a line does not allow the sprite pass.
int64_t check_capture(const PoseHistoryEntry& e, const CaptureSet& set) {
    const int width = e.width, margin = e.margin;
    int64_t mismatches = 0;
    for (int y = 0; y < kFramegenRows; ++y) {
        const LineRecord& rec = set.lines[y];
        if (!rec.sprite_eligible) return -1;
        const bool sub_math = sub_takes_part(rec);
        if (g_syn.line_stamp == 0 || rec.fixed_colour != g_syn.cached_fixed_colour ||
            rec.brightness != g_syn.cached_brightness || rec.cgadsub != g_syn.cached_cgadsub ||
            rec.cgwsel != g_syn.cached_cgwsel || std::memcmp(rec.cgram, g_syn.cached_cgram, sizeof rec.cgram) != 0) {
            ++g_syn.line_stamp;
            std::memcpy(g_syn.cached_cgram, rec.cgram, sizeof rec.cgram);
            g_syn.cached_fixed_colour = rec.fixed_colour;
            g_syn.cached_brightness = rec.brightness;
            g_syn.cached_cgadsub = rec.cgadsub;
            g_syn.cached_cgwsel = rec.cgwsel;
        }
        const uint32_t stamp = g_syn.line_stamp;
        const int row = y * width;
        // What the columns read of the line, in locals: the cache writes
        // below would otherwise make the compiler read them again per column.
        const bool main_sprites = (rec.tm & 0x10) != 0, sub_sprites = (rec.ts & 0x10) != 0;
        const int left = rec.left_bound, right = rec.right_bound;
        const bool windowed = ((rec.window_select >> 21) & 1) || ((rec.window_select >> 23) & 1);
        const uint16_t* const sprite_row = set.sprite_plane + row;
        const uint16_t* const main_row = set.main_plane + row;
        const uint16_t* const sub_row = set.sub_plane + row;
        for (int x = 0; x < width; ++x) {
            const uint16_t sprite = sprite_row[x];
            uint16_t main = main_row[x], sub = sub_row[x];
            if (main_sprites && main < sprite) main = sprite;
            if (sub_sprites && sub < sprite) sub = sprite;
            uint32_t expected = 0;
            if (x >= left && x < right) {
                if ((main != sub && sub_math) || (main & 0xFFF) >= 0x800) {
                    expected = set_pixel_colour(&set, width, x, y, sprite);
                } else {
                    const int side = windowed && row_colour_window(&rec, x - margin, margin) ? 1 : 0;
                    const int key = main & 0xFFF;
                    if (g_syn.stamp[side][key] != stamp) {
                        g_syn.stamp[side][key] = stamp;
                        g_syn.colour[side][key] = row_pixel_colour(&rec, side != 0, main, sub);
                    }
                    expected = g_syn.colour[side][key];
                }
            }
            const uint32_t actual = set.image[row + x] & 0xFFFFFF;
            if (actual == expected) continue;
            if (mismatches == 0 && pose_debug())
                std::fprintf(stderr,
                             "pose mismatch seq=%d xy=%d,%d obj=%04x bg=%04x,%04x actual=%06x got=%06x cg=%04x "
                             "fixed=%04x select=%02x math=%02x main=%02x sub=%02x\n",
                             static_cast<int>(e.sequence), x, y, sprite, set.main_plane[row + x],
                             set.sub_plane[row + x], actual, set_pixel_colour(&set, width, x, y, sprite),
                             rec.cgram[sprite & 0xFF], rec.fixed_colour, rec.cgwsel, rec.cgadsub, rec.tm, rec.ts);
            ++mismatches;
        }
    }
    return mismatches;
}

// The first-half entry's actor in a slot, followed through the history: the
// run of equal poses behind it and the first other pose ahead.
void plan_timeline(const PoseHistoryEntry& e, const PoseHistoryEntry* a_entry, int half, int slot, ActorPlan& plan) {
    const PoseActor& a = a_entry->actors[slot];
    const FramegenHistory* h = framegen_history();
    const double t = static_cast<double>(e.sequence) - 0.5 * half;
    int64_t start = a_entry->sequence;
    while (start > static_cast<int64_t>(a_entry->sequence) - kRunLimit) {
        const PoseHistoryEntry* b = pose_history_find(static_cast<uint32_t>(start - 1));
        if (!b || !pose_actor_same(b->actors[slot], a) || b->actors[slot].hash != a.hash) break;
        --start;
    }
    const PoseHistoryEntry* end = nullptr;
    for (uint32_t seq = a_entry->sequence + 1; seq <= h->sequence_counter; ++seq) {
        const PoseHistoryEntry* b = pose_history_find(seq);
        if (!b || !pose_actor_same(b->actors[slot], a)) break;
        if (b->actors[slot].hash != a.hash) {
            end = b;
            break;
        }
    }
    if (end) {
        const int64_t end_seq = end->sequence;
        start = std::max(start, end_seq - kBlendFrames);
        if (t > static_cast<double>(start)) {
            const float alpha = static_cast<float>((t - static_cast<double>(start)) /
                                                   static_cast<double>(end_seq - start));
            if (alpha < 1.0f) {
                plan.active = true;
                plan.from = &a;
                plan.to = &end->actors[slot];
                plan.alpha = alpha;
                actor_motion_estimate(slot, a, end->actors[slot]);
                if (std::FILE* log = framegen_pose_log())
                    std::fprintf(log, "{\"display\":%d,\"half\":%d,\"actor\":%d,\"start\":%d,\"end\":%d,\"alpha\":%.4f}\n",
                                 static_cast<int>(e.sequence), half, slot, static_cast<int>(start),
                                 static_cast<int>(end_seq), static_cast<double>(alpha));
            }
        }
    } else if (half == 1) {
        const PoseActor& now = e.actors[slot];
        if (now.hash == a.hash && (now.centre_x != a.centre_x || now.centre_y != a.centre_y)) {
            plan.active = true;
            plan.from = plan.to = &a;
            plan.alpha = 0.5f;
            actor_motion_estimate(slot, a, a);
        }
    }
}

bool boxes_overlap(const ActorPlan& p, const PoseActor& a, const ActorPlan& q, const PoseActor& b) {
    return p.ix + a.x0 < q.ix + b.x1 && q.ix + b.x0 < p.ix + a.x1 && p.iy + a.y0 < q.iy + b.y1 &&
           q.iy + b.y0 < p.iy + a.y1;
}

void redraw_actor(const CaptureSet& set, int width, int slot, const PoseActor& actor, const ActorPlan& plan,
                  uint32_t* out) {
    const PoseActor& from = *plan.from;
    const PoseActor& to = *plan.to;
    const LayeredPixel* layered = framegen_layered_pixels();
    const ActorMotion* motion = actor_motion(slot);
    const int c0 = std::max(0, std::min(from.x0, to.x0) - 6), c1 = std::min(96, std::max(from.x1, to.x1) + 6);
    const int r0 = std::max(0, std::min(from.y0, to.y0) - 6), r1 = std::min(96, std::max(from.y1, to.y1) + 6);
    const int fx = static_cast<int>(std::floor(plan.fx)), fy = static_cast<int>(std::floor(plan.fy));
    const float alpha = plan.alpha;
    const uint8_t depth = static_cast<uint8_t>(actor.depth);
    for (int r = r0; r < r1; ++r) {
        const int y = fy + r - 48;
        if (y < 0 || y >= kFramegenRows) continue;
        const uint16_t* cgram = set.lines[y].cgram;
        const float ry = static_cast<float>(fy + r) - plan.fy;
        for (int c = c0; c < c1; ++c) {
            const int x = fx + c - 48;
            if (x < 0 || x >= width) continue;
            const int at = y * width + x;
            if (g_syn.depth[at] < depth) continue;
            const float mx = motion->motion[r / 4][c / 4][0], my = motion->motion[r / 4][c / 4][1];
            const float rx = static_cast<float>(fx + c) - plan.fx;
            const ActorMaskSample fs = actor_mask_sample(from, rx - alpha * mx, ry - alpha * my, cgram);
            const ActorMaskSample ts =
                actor_mask_sample(to, rx + (1.0f - alpha) * mx, ry + (1.0f - alpha) * my, cgram);
            ActorMaskSample blend;
            blend.r = fs.r * (1.0f - alpha) + ts.r * alpha;
            blend.g = fs.g * (1.0f - alpha) + ts.g * alpha;
            blend.b = fs.b * (1.0f - alpha) + ts.b * alpha;
            blend.weight = fs.weight * (1.0f - alpha) + ts.weight * alpha;
            blend.code = ts.code ? ts.code : fs.code;
            if (blend.weight < 0.001f || !(layered[at].valid || set.main_plane[at] < blend.code)) continue;
            out[at] = pose_composite_pixel(set, width, x, y, blend);
            g_syn.depth[at] = depth;
        }
    }
}

// One half on its way: started by half_begin, checked and planned by
// half_prepare, and after the worker's wait finished by half_finish.
struct HalfWork {
    const PoseHistoryEntry* e;
    const PoseHistoryEntry* p;
    int half;
    uint32_t* out;
    bool done;  // out shows the captured image and stays so: the half returns 0
};

// out = the captured image; the background re-composition started into the
// half's own set of layered pixels, so that it can run while the main thread
// finishes the other half.
void half_begin(HalfWork& w, const PoseHistoryEntry* e, const PoseHistoryEntry* p, int half, uint32_t* out) {
    w = HalfWork{e, p, half, out, false};
    const CaptureSet& set = half ? e->set_b : e->set_a;
    framegen_layered_use(half);
    show_captured(set, e->width, out);
    if (!set.background_captured) {
        framegen_layered_clear_written();
        w.done = true;
        return;
    }
    bg_layer_resample_start(e, p, half, out);
}

// The main thread's work while the worker re-composes: the capture check, the
// actors' ownership, timelines and overlaps. Touches neither out nor the
// layered pixels unless it waits for the worker first.
void half_prepare(HalfWork& w) {
    for (ActorPlan& plan : g_syn.plan) plan.active = false;
    if (w.done) return;
    const PoseHistoryEntry* e = w.e;
    const PoseHistoryEntry* p = w.p;
    const int half = w.half;
    const CaptureSet& set = half ? e->set_b : e->set_a;
    const int width = e->width;
    const int pixels = width * kFramegenRows;

    // Nothing changes unless the captured planes give the captured image.
    const int64_t mismatches = check_capture(*e, set);
    if (mismatches != 0) {
        if (mismatches > 0) g_syn.mismatch += static_cast<uint32_t>(mismatches);
        bg_layer_resample_wait();
        show_captured(set, width, w.out);
        framegen_layered_use(half);
        framegen_layered_clear_written();
        w.done = true;
        return;
    }
    // Ownership of the sprite pixels, frontmost actor first.
    std::memset(g_syn.owner, kNoOwner, static_cast<size_t>(pixels));
    std::memset(g_syn.depth, kNoDepth, static_cast<size_t>(pixels));
    for (int l = 0; l < kFramegenActorSlots; ++l) {
        const PoseActor& a = e->actors[l];
        ActorPlan& plan = g_syn.plan[l];
        plan = ActorPlan{false, a.centre_x, a.centre_y, static_cast<float>(a.centre_x), static_cast<float>(a.centre_y),
                         nullptr, nullptr, 0.0f};
        if (half == 1 && p && pose_actor_same(a, p->actors[l])) {
            const PoseActor& b = p->actors[l];
            plan.ix = a.centre_x - (a.centre_x - b.centre_x) / 2;
            plan.iy = a.centre_y - (a.centre_y - b.centre_y) / 2;
            plan.fx = static_cast<float>(a.centre_x + b.centre_x) * 0.5f;
            plan.fy = static_cast<float>(a.centre_y + b.centre_y) * 0.5f;
        }
        if (!a.id) continue;
        for (int r = a.y0; r < a.y1; ++r) {
            const int y = r + plan.iy - 48;
            if (y < 0 || y >= kFramegenRows) continue;
            for (int c = a.x0; c < a.x1; ++c) {
                const uint16_t code = a.mask[r][c];
                const int x = c + plan.ix - 48;
                if (!code || x < 0 || x >= width) continue;
                const int at = y * width + x;
                if (set.sprite_plane[at] == code && a.depth < g_syn.depth[at]) {
                    g_syn.owner[at] = static_cast<uint8_t>(l);
                    g_syn.depth[at] = static_cast<uint8_t>(a.depth);
                }
            }
        }
    }

    // Timelines: which actors change pose soon enough to be blended.
    const PoseHistoryEntry* a_entry = half ? p : e;
    for (int l = 0; l < kFramegenActorSlots; ++l)
        if (a_entry && pose_actor_same(a_entry->actors[l], e->actors[l])) plan_timeline(*e, a_entry, half, l, g_syn.plan[l]);

    // Actors that overlap another are left as captured, both of them.
    bool off[kFramegenActorSlots] = {};
    for (int l = 0; l < kFramegenActorSlots; ++l) {
        if (!g_syn.plan[l].active) continue;
        for (int m = 0; m < kFramegenActorSlots; ++m) {
            if (m == l || !e->actors[m].id) continue;
            if (boxes_overlap(g_syn.plan[l], e->actors[l], g_syn.plan[m], e->actors[m])) {
                off[l] = true;
                off[m] = true;
            }
        }
    }
    for (int l = 0; l < kFramegenActorSlots; ++l)
        if (off[l]) g_syn.plan[l].active = false;

    // Sprite pixels of no actor stay in front of every redrawn one.
    uint8_t* depth = g_syn.depth;
    const uint8_t* owner = g_syn.owner;
    const uint16_t* sprite = set.sprite_plane;
    int i = 0;
#if defined(__SSE2__)
    // Sixteen pixels at a time: the depth is cleared where the owner is none
    // and the sprite code is opaque.
    const __m128i none = _mm_set1_epi8(static_cast<char>(kNoOwner));
    const __m128i low_byte = _mm_set1_epi16(0x00FF);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= pixels; i += 16) {
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(owner + i));
        const __m128i s0 = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sprite + i)), low_byte);
        const __m128i s1 = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sprite + i + 8)), low_byte);
        const __m128i clear_sprite = _mm_packs_epi16(_mm_cmpeq_epi16(s0, zero), _mm_cmpeq_epi16(s1, zero));
        const __m128i clear = _mm_andnot_si128(clear_sprite, _mm_cmpeq_epi8(o, none));
        __m128i* d = reinterpret_cast<__m128i*>(depth + i);
        _mm_storeu_si128(d, _mm_andnot_si128(clear, _mm_loadu_si128(d)));
    }
#endif
    for (; i < pixels; ++i) depth[i] = owner[i] == kNoOwner && (sprite[i] & 0xFF) ? 0 : depth[i];
}

// After the worker's wait: erase the active actors and redraw them as blends.
// Returns the output pixels that differ from the captured image.
uint32_t half_finish(const HalfWork& w) {
    if (w.done) return 0;
    const PoseHistoryEntry* e = w.e;
    const CaptureSet& set = w.half ? e->set_b : e->set_a;
    const int width = e->width;
    const int pixels = width * kFramegenRows;
    uint32_t* out = w.out;
    framegen_layered_use(w.half);
    for (int i = 0; i < pixels; ++i) {
#if defined(__SSE2__)
        // Most pixels belong to no actor: sixteen of them are passed over
        // at once.
        while (i + 16 <= pixels &&
               _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g_syn.owner + i)),
                                                _mm_set1_epi8(static_cast<char>(kNoOwner)))) == 0xFFFF)
            i += 16;
        if (i >= pixels) break;
#endif
        const uint8_t o = g_syn.owner[i];
        if (o == kNoOwner || !g_syn.plan[o].active) continue;
        out[i] = pose_base_colour(set, width, i % width, i / width);
        g_syn.depth[i] = kNoDepth;
    }
    for (int l = 0; l < kFramegenActorSlots; ++l) {
        if (!g_syn.plan[l].active) continue;
        redraw_actor(set, width, l, e->actors[l], g_syn.plan[l], out);
        ++g_syn.actors;
    }

    uint32_t changed = 0;
    for (int i = 0; i < pixels; ++i) changed += (out[i] & 0xFFFFFF) != (set.image[i] & 0xFFFFFF);
    return changed;
}

bool images_overlap(const uint32_t* a, size_t a_bytes, const uint32_t* b, size_t b_bytes) {
    const uintptr_t pa = reinterpret_cast<uintptr_t>(a), pb = reinterpret_cast<uintptr_t>(b);
    return pa < pb + b_bytes && pb < pa + a_bytes;
}

} // namespace

uint32_t pose_synthesize_half(const PoseHistoryEntry* e, const PoseHistoryEntry* p, int half, uint32_t* out) {
    HalfWork w;
    half_begin(w, e, p, half, out);
    half_prepare(w);
    bg_layer_resample_wait();
    return half_finish(w);
}

void framegen_synthesize(const uint32_t* emulated, const uint32_t* inbetween, bool inbetween_valid,
                         uint32_t* first_out, uint32_t* second_out, FramegenStats* stats) {
    FramegenHistory* h = framegen_history();
    pose_debug();  // read once, before any frame's work
    // Without capture there is no open history entry, so the frame width is
    // unknown and nothing is written; the front end presents its own frame.
    if (!framegen_capture_on() || !h->entries || !h->entry_open || !emulated) return;
    PoseHistoryEntry& cur = h->entries[h->current];
    const int width = cur.width;
    if (width <= 0 || width > kFramegenMaxWidth) return;
    const size_t bytes = static_cast<size_t>(width) * kFramegenRows * 4;
    std::memcpy(cur.set_a.image, emulated, bytes);
    std::memcpy(cur.set_b.image, inbetween_valid && inbetween ? inbetween : emulated, bytes);
    cur.inbetween_valid = inbetween_valid && inbetween ? 1 : 0;
    cur.synthesized = 1;
    h->length = std::min(h->length + 1, kFramegenHistory);
    if (!first_out || !second_out) return;

    const int64_t counter = h->sequence_counter;
    const int64_t shown = std::max(counter - kShownDelay, counter - h->length + 1);
    const PoseHistoryEntry* s = shown > 0 ? pose_history_find(static_cast<uint32_t>(shown)) : nullptr;
    g_syn.actors = 0;
    g_syn.mismatch = 0;
    for (ActorPlan& plan : g_syn.plan) plan.active = false;
    if (stats) {
        stats->pose_actors = 0;
        stats->pose_pixels = 0;
        stats->pose_mismatch = 0;
    }
    if (!s) {
        std::memcpy(first_out, emulated, bytes);
        std::memcpy(second_out, cur.set_b.image, bytes);
        return;
    }
    const PoseHistoryEntry* before = pose_history_find(s->sequence - 1);
    const PoseHistoryEntry* after = pose_history_find(s->sequence + 1);
    const bool second = h->length > kShownDelay && after && after->inbetween_valid;
    // The second half's re-composition runs on the worker while the main
    // thread finishes the first half, each with its own set of layered
    // pixels; the main thread does the same work in the same order as one
    // half after the other. Outputs that share memory go one after the other.
    const size_t first_bytes = static_cast<size_t>(s->width) * kFramegenRows * 4;
    const bool apart =
        second && !images_overlap(first_out, first_bytes, second_out,
                                  static_cast<size_t>(after->width) * kFramegenRows * 4);
    HalfWork w0, w1;
    half_begin(w0, s, before, 0, first_out);
    half_prepare(w0);
    bg_layer_resample_wait();
    if (apart) half_begin(w1, after, s, 1, second_out);
    uint32_t pixels = half_finish(w0);
    if (second) {
        if (!apart) half_begin(w1, after, s, 1, second_out);
        half_prepare(w1);
        bg_layer_resample_wait();
        pixels += half_finish(w1);
    } else {
        std::memcpy(second_out, first_out, first_bytes);
    }
    if (stats) {
        stats->pose_actors = g_syn.actors;
        stats->pose_pixels = pixels;
        stats->pose_mismatch = g_syn.mismatch;
        stats->pose_source_frame = s->sequence;
    }
}

bool pose_synthesis_blend(int slot, float* alpha) {
    if (slot < 0 || slot >= kFramegenActorSlots || !g_syn.plan[slot].active) return false;
    if (alpha) *alpha = g_syn.plan[slot].alpha;
    return true;
}
