/*
 * Tests whether the two newest frame records are close enough for a frame halfway between them,
 * and fills a capture with that halfway state. framegen_capture_actors runs the rejection tests
 * and stores the scroll steps, then pairs up actors, then places the newest sprites and after them
 * the previous ones. Both OAM copies are shifted towards the same midpoint, one backwards and one
 * forwards. The stages pass results on through g_work, whose taken marks and residuals link the
 * two sprite passes.
 */
#include "framegen_classify.h"

#include "framegen_capture.h"
#include "framegen_history.h"
#include "framegen_motion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxScrollStep = 48;
constexpr int kMaxCameraStep = 48;
constexpr int kMaxMotion = 64;
constexpr int kNearActor = 64;
constexpr int kLookAlike = 6;

// One actor slot holding the same id in both records. Positions are on screen, and the motions
// have the camera's share removed; motion[0] is the newest step.
struct ActorPair {
    int32_t cur_x, cur_y;
    int32_t prev_x, prev_y;
    int32_t motion[2][2];  // [n][dx, dy]
    int32_t motions;
};

// Working storage of one classification, kept static: nothing is allocated
// per frame.
struct Work {
    int16_t hstep[4][kFramegenScrollLines];
    int16_t vstep[4][kFramegenScrollLines];
    ActorPair pairs[kFramegenActorSlots];
    int32_t pair_count;
    // order and dist run in parallel and are rebuilt for each newest sprite, so they hold good
    // only until the next order_pairs call.
    int32_t order[kFramegenActorSlots];
    int32_t dist[kFramegenActorSlots];
    uint8_t taken[128];
    // Meaningful only where taken is set; it is not cleared between classifications.
    int32_t residual[128][2];
};
// One shared instance, so two classifications must not run at the same time.
Work g_work;

// Wraps a difference to 16 bits: going from 65534 to 3 is a step of 5, not -65531.
int32_t s16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

bool within(int32_t v, int32_t limit) { return v >= -limit && v <= limit; }

void collect_pairs(const FrameRecord* r, const FrameRecord* s, const FrameRecord* o, int32_t dx, int32_t dy,
                   FramegenStats& stats) {
    Work& w = g_work;
    w.pair_count = 0;
    // The third record helps only if it directly precedes s; otherwise its step would span several
    // frames.
    const bool older = o && o->valid && s->frame == o->frame + 1;
    for (int i = 0; i < kFramegenActorSlots; ++i) {
        const ActorSlot& a = r->actors[i];
        const ActorSlot& b = s->actors[i];
        if (!a.present || !b.present || a.id != b.id) continue;
        const int32_t mx = s16(a.x - b.x) - dx;
        const int32_t my = s16(a.y - b.y) - dy;
        // A larger jump is not treated as motion, so the slot yields no pair and its sprites must
        // match in another way.
        if (!within(mx, kMaxMotion) || !within(my, kMaxMotion)) continue;
        if (a.pose != b.pose) ++stats.poses_changed;
        ActorPair& p = w.pairs[w.pair_count++];
        p.cur_x = s16(a.x - r->camera_x);
        p.cur_y = s16(a.y - r->camera_y);
        p.prev_x = s16(b.x - s->camera_x);
        p.prev_y = s16(b.y - s->camera_y);
        p.motion[0][0] = mx;
        p.motion[0][1] = my;
        p.motions = 1;
        if (!older) continue;
        const ActorSlot& c = o->actors[i];
        if (!c.present || c.id != b.id) continue;
        const int32_t ex = s16(s16(b.x - c.x) - s16(s->camera_x - o->camera_x));
        const int32_t ey = s16(s16(b.y - c.y) - s16(s->camera_y - o->camera_y));
        // The step before the newest one is a second candidate. An equal one is dropped, as it
        // would only repeat the same search.
        if ((ex != mx || ey != my) && within(ex, kMaxMotion) && within(ey, kMaxMotion)) {
            p.motion[1][0] = ex;
            p.motion[1][1] = ey;
            p.motions = 2;
        }
    }
    stats.actors_tracked = static_cast<uint32_t>(w.pair_count);
}

// Pairs by distance from a point, nearest first, list order among equals.
void order_pairs(int32_t cx, int32_t cy) {
    Work& w = g_work;
    for (int i = 0; i < w.pair_count; ++i) {
        const int32_t d = std::max(std::abs(cx - w.pairs[i].cur_x), std::abs(cy - w.pairs[i].cur_y));
        int j = i;
        // The strict comparison keeps equal distances in list order, so the choice among them is
        // stable.
        while (j > 0 && w.dist[j - 1] > d) {
            w.dist[j] = w.dist[j - 1];
            w.order[j] = w.order[j - 1];
            --j;
        }
        w.dist[j] = d;
        w.order[j] = i;
    }
}

// Clamped to 1..224, which stays inside the 225-entry scroll tables for a sprite at any y.
int scroll_line_of(int y) {
    int line = y + 1;
    if (line < 1) line = 1;
    if (line > 224) line = 224;
    return line;
}

// Steps 7 c-h for one newest sprite.
void place_sprite(FramegenCapture* c, const FrameRecord* r, const FrameRecord* s, int m) {
    Work& w = g_work;
    FramegenStats& stats = c->stats;
    const DecodedSprite& sp = r->sprites[m];
    const int32_t cx = sp.x + sp.size / 2, cy = sp.y + sp.size / 2;
    order_pairs(cx, cy);

    // At most 1 + 2 * 25 + 2 = 53 rows are used of the 54. The order matters, since the first hit
    // wins: standing still, then actor motions from the nearest actor outwards, then the scroll of
    // layers 0 and 1.
    int32_t cand[2 + 2 * kFramegenActorSlots + 2][2];
    int n = 0;
    cand[n][0] = 0;
    cand[n++][1] = 0;
    for (int k = 0; k < w.pair_count; ++k) {
        const ActorPair& p = w.pairs[w.order[k]];
        for (int q = 0; q < p.motions; ++q) {
            cand[n][0] = p.motion[q][0];
            cand[n++][1] = p.motion[q][1];
        }
    }
    const int line = scroll_line_of(sp.y);
    for (int l = 0; l < 2; ++l) {
        // Negated because a growing scroll value moves the picture the other way: a step of 4
        // shifts the content by -4.
        cand[n][0] = -w.hstep[l][line];
        cand[n++][1] = -w.vstep[l][line];
    }

    int32_t mx = 0, my = 0;
    bool exact = false;
    for (int k = 0; k < n && !exact; ++k) {
        const int32_t a = cand[k][0], b = cand[k][1];
        // With x = 100 and a = 5, an equal sprite is sought at 95 in the previous record. On a hit
        // the newest copy goes to 100 - 2 = 98, and the residual 3 later takes the previous copy
        // from 95 to 98 as well.
        const int hit = frame_record_find_sprite(s, sp.attr, sp.size, sp.x - a, sp.y - b, w.taken);
        if (hit < 0) continue;
        w.taken[hit] = 1;
        w.residual[hit][0] = a - half_toward_zero(a);
        w.residual[hit][1] = b - half_toward_zero(b);
        mx = half_toward_zero(a);
        my = half_toward_zero(b);
        exact = true;
        ++stats.sprites_exact;
    }
    if (!exact) {
        // dist[0] belongs to the nearest actor, as order_pairs has just sorted for this sprite.
        // Without an exact match its newest motion is a guess.
        if (w.pair_count > 0 && w.dist[0] <= kNearActor) {
            const ActorPair& p = w.pairs[w.order[0]];
            mx = half_toward_zero(p.motion[0][0]);
            my = half_toward_zero(p.motion[0][1]);
            ++stats.sprites_actor;
        } else {
            // A look-alike counts only if it is the sole one within 6 pixels on both axes. The
            // search stops at the second, because the choice would be ambiguous, and the sprite
            // then stays where it is.
            int found = -1, count = 0;
            for (int i = 0; i < 128 && count < 2; ++i) {
                const DecodedSprite& o = s->sprites[i];
                if (o.attr != sp.attr || o.size != sp.size) continue;
                if (std::abs(sp.x - o.x) > kLookAlike || std::abs(sp.y - o.y) > kLookAlike) continue;
                found = i;
                ++count;
            }
            if (count == 1) {
                mx = half_toward_zero(sp.x - s->sprites[found].x);
                my = half_toward_zero(sp.y - s->sprites[found].y);
                ++stats.sprites_nearest;
            } else {
                ++stats.sprites_unmatched;
            }
        }
    }
    // Without a shift, the bytes copied from the newest OAM already hold the right position.
    if (mx || my) capture_move_sprite(c, r, m, sp.x - mx, sp.y - my);
    if (!exact) {
        ++stats.sprites_tween;
        capture_add_box(c, sp.x - mx, sp.y - my, sp.size);
    }
}

// Step 8 for one previous sprite.
void place_previous(FramegenCapture* c, const FrameRecord* r, const FrameRecord* s, int p) {
    Work& w = g_work;
    const DecodedSprite& sp = s->sprites[p];
    int32_t ox = 0, oy = 0;
    // A taken sprite covers the rest of the motion that its newest counterpart left over.
    if (w.taken[p]) {
        ox = w.residual[p][0];
        oy = w.residual[p][1];
    } else {
        const int32_t cx = sp.x + sp.size / 2, cy = sp.y + sp.size / 2;
        int best = -1;
        // One above the limit, so that the strict test accepts distances up to 64, the same reach
        // as kNearActor.
        int32_t best_d = 65;
        for (int i = 0; i < w.pair_count; ++i) {
            const int32_t d = std::max(std::abs(cx - w.pairs[i].prev_x), std::abs(cy - w.pairs[i].prev_y));
            if (d < best_d) {
                best_d = d;
                best = i;
            }
        }
        if (best >= 0) {
            const int32_t* m = w.pairs[best].motion[0];
            ox = m[0] - half_toward_zero(m[0]);
            oy = m[1] - half_toward_zero(m[1]);
        }
        // An untaken sprite has no confirmed counterpart, so its area is boxed even when no actor
        // is near and it does not move.
        capture_add_box(c, sp.x + ox, sp.y + oy, sp.size);
    }
    if (ox || oy)
        oam_set_position(c->previous_oam, c->previous_oam_high, c->previous_margin_mask, r->right_margin, p,
                         sp.x + ox, sp.y + oy);
}

} // namespace

// Shortest signed step between 10-bit scroll values: from 1020 to 4 the difference -1016 becomes
// 8.
int32_t scroll_wrap10(int32_t v) {
    v &= 0x3FF;
    return v >= 0x200 ? v - 0x400 : v;
}

// Division truncates, so 5 gives 2 and -5 gives -2; a right shift would give -3 and favour one
// direction.
int32_t half_toward_zero(int32_t v) { return v / 2; }

// Keeps the pointer, not a copy, so the text must outlive the statistics; the callers here pass
// literals.
bool capture_reject(FramegenCapture* capture, const char* text) {
    capture->ok = 0;
    capture->stats.interp_reject = text;
    return false;
}

void oam_set_position(uint8_t* oam, uint8_t* oam_high, uint8_t* margin_mask, int32_t right_margin, int32_t index,
                      int32_t x, int32_t y) {
    // Keeps x within what nine bits and the margin mask can express.
    if (x < -256) x = -256;
    if (x > 511) x = 511;
    oam[4 * index] = static_cast<uint8_t>(x);
    oam[4 * index + 1] = static_cast<uint8_t>(y);
    const int shift = (index & 3) * 2;
    uint8_t& high = oam_high[index >> 2];
    // Each sprite has two bits here. Only the lower one, bit 8 of x, is replaced; the size bit
    // above it survives.
    high = static_cast<uint8_t>((high & ~(1 << shift)) | ((x >> 8) & 1) << shift);
    const uint8_t bit = static_cast<uint8_t>(1u << (index & 7));
    // Nine bits cannot tell x = 300 from -212, so the mask bit marks the sprite as standing in the
    // right margin.
    if (x >= 256 && x < 256 + right_margin)
        margin_mask[index >> 3] |= bit;
    else
        margin_mask[index >> 3] &= static_cast<uint8_t>(~bit);
}

void capture_move_sprite(FramegenCapture* capture, const FrameRecord* newest, int32_t index, int32_t x, int32_t y) {
    oam_set_position(capture->oam, capture->oam_high, capture->margin_mask, newest->right_margin, index, x, y);
}

void capture_add_box(FramegenCapture* capture, int32_t x, int32_t y, int32_t size) {
    if (x + size < -95 || x >= 352 || y + size <= 0 || y >= 224) return;
    // Each of the 128 newest and 128 previous sprites adds at most one box, so a single
    // classification fits in 256.
    if (capture->box_count >= kFramegenMaxBoxes) return;
    FramegenBox& b = capture->boxes[capture->box_count++];
    b.x = static_cast<int16_t>(x);
    b.y = static_cast<int16_t>(y);
    b.width = static_cast<int16_t>(size);
    b.height = static_cast<int16_t>(size);
}

bool framegen_capture_actors(FramegenCapture* capture) {
    if (!capture) return false;
    std::memset(&capture->stats, 0, sizeof capture->stats);
    FramegenStats& stats = capture->stats;
    if (!framegen_capture_on()) return capture_reject(capture, "disabled");
    const FrameRecord* r = framegen_frame_record(0);
    const FrameRecord* s = framegen_frame_record(1);
    const FrameRecord* o = framegen_frame_record(2);
    if (!r || !s || !r->valid || !s->valid) return capture_reject(capture, "no history");
    if (r->frame != s->frame + 1) return capture_reject(capture, "discontinuous");
    if (r->width != s->width) return capture_reject(capture, "width");
    if ((r->inidisp & 0x80) || (s->inidisp & 0x80)) return capture_reject(capture, "forced blank");
    if (r->bgmode != s->bgmode || r->obsel != s->obsel || r->nba != s->nba || r->tm != s->tm || r->ts != s->ts ||
        std::memcmp(r->bgsc, s->bgsc, sizeof r->bgsc) != 0)
        return capture_reject(capture, "registers");

    Work& w = g_work;
    uint32_t max_step = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < kFramegenScrollLines; ++j) {
            const int32_t h = scroll_wrap10(r->hscroll[i][j] - s->hscroll[i][j]);
            const int32_t v = scroll_wrap10(r->vscroll[i][j] - s->vscroll[i][j]);
            w.hstep[i][j] = static_cast<int16_t>(h);
            w.vstep[i][j] = static_cast<int16_t>(v);
            // Half the step back from the newest scroll: a step of 5 gives an offset of -2.
            capture->hoffset[i][j] = static_cast<int16_t>(-half_toward_zero(h));
            capture->voffset[i][j] = static_cast<int16_t>(-half_toward_zero(v));
            max_step = std::max(max_step, static_cast<uint32_t>(std::max(std::abs(h), std::abs(v))));
        }
    stats.max_scroll_step = max_step;
    if (max_step > kMaxScrollStep) return capture_reject(capture, "scroll cut");

    const int32_t dx = s16(r->camera_x - s->camera_x);
    const int32_t dy = s16(r->camera_y - s->camera_y);
    stats.camera_dx = dx;
    stats.camera_dy = dy;
    if (!within(dx, kMaxCameraStep) || !within(dy, kMaxCameraStep)) return capture_reject(capture, "camera cut");

    collect_pairs(r, s, o, dx, dy, stats);

    // The copies must be in place before the sprite passes, which overwrite only the entries that
    // move.
    std::memcpy(capture->oam, r->oam, sizeof capture->oam);
    std::memcpy(capture->oam_high, r->oam_high, sizeof capture->oam_high);
    std::memcpy(capture->margin_mask, r->margin_mask, sizeof capture->margin_mask);
    std::memcpy(capture->previous_oam, s->oam, sizeof capture->previous_oam);
    std::memcpy(capture->previous_oam_high, s->oam_high, sizeof capture->previous_oam_high);
    std::memcpy(capture->previous_margin_mask, s->margin_mask, sizeof capture->previous_margin_mask);
    capture->box_count = 0;
    std::memset(w.taken, 0, sizeof w.taken);

    for (int m = 0; m < 128; ++m) place_sprite(capture, r, s, m);
    // Runs after every newest sprite is placed, because it reads the finished taken marks and
    // residuals.
    for (int p = 0; p < 128; ++p) place_previous(capture, r, s, p);

    stats.tween_rects = static_cast<uint32_t>(capture->box_count);
    capture->ok = 1;
    stats.interp_reject = nullptr;
    return true;
}
