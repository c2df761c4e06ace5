// Deck mode of the tile cache: for a layer whose vertical world position
// cannot be tracked, the cache's rows are the capture's screen rows. Each
// capture keeps the previous frame's grid (the deck), estimates from the old
// and the new grid whether the content moved up or down by a tile row, and
// shifts and repairs the history columns left of the view.
#include <cstdio>
#include <cstring>

#include "util/env.h"
#include "ws_layer_cache_internal.h"

namespace wscache {

namespace {

using Grid = WsDeckGrid;

int min_int(int a, int b) { return a < b ? a : b; }
int max_int(int a, int b) { return a > b ? a : b; }

} // namespace

// Reduces a row estimate to one step of its sign, so -5 becomes -1 and 0 stays 0.
int ws_deck_clamp1(int v) { return v < -1 ? -1 : (v > 1 ? 1 : v); }

// Compares new row k with old row k + d over the world columns both grids share, so a positive d
// means the content moved up. A cell flagged in both grids scores 2 if the entries are equal and 1
// if they differ; a cell flagged in one grid only scores nothing but still counts as a sample. The
// result is -1, meaning no evidence, with fewer than 4 shared columns or fewer than 16 samples.
int ws_deck_match_score(const Grid& p, const Grid& n, int d, int* samples) {
    *samples = 0;
    if (p.cols <= 0 || p.rows <= 0 || n.cols <= 0 || n.rows <= 0) return -1;
    const int64_t lo = p.first > n.first ? p.first : n.first;
    const int64_t hi = (p.first + p.cols) < (n.first + n.cols) ? p.first + p.cols : n.first + n.cols;
    if (hi - lo < 4) return -1;
    int score = 0;
    for (int64_t w = lo; w < hi; ++w)
        for (int k = 0; k < n.rows; ++k) {
            if (k + d < 0 || k + d >= p.rows) continue;
            const int pc = (int)(w - p.first), nc = (int)(w - n.first);
            const bool pf = p.flag(pc, k + d), qf = n.flag(nc, k);
            if (!pf && !qf) continue;
            ++*samples;
            if (pf && qf) score += p.entry(pc, k + d) == n.entry(nc, k) ? 2 : 1;
        }
    return *samples > 15 ? score : -1;
}

// Tries the offsets -8 to 8 in rising order and keeps the first one with the highest score. best
// and id (the score at offset 0) are written even when 0 is returned, because ws_deck_capture
// weighs them again.
int ws_deck_estimate_match(const Grid& p, const Grid& n, int* best, int* id) {
    *best = -1;
    *id = -1;
    int best_d = 0;
    for (int d = -8; d <= 8; ++d) {
        int samples;
        const int s = ws_deck_match_score(p, n, d, &samples);
        if (d == 0) *id = s;
        if (s > *best) {
            *best = s;
            best_d = d;
        }
    }
    // A move must beat standing still by at least 2: with id 40, a best of 41 gives 0 and a best
    // of 42 gives its offset. If offset 0 had too few samples, the best offset wins without that
    // margin.
    if (*best < 0 || best_d == 0 || (*id >= 0 && *best < *id + 2)) return 0;
    return best_d;
}

namespace {

// Flagged cells per row of a grid (rows below min(rows, 32), columns below
// min(cols, 33)); returns the total.
int row_counts(const Grid& g, int* counts) {
    const int rows = min_int(g.rows, kDeckRows), cols = min_int(g.cols, kDeckCols);
    int total = 0;
    for (int r = 0; r < rows; ++r) {
        counts[r] = 0;
        for (int c = 0; c < cols; ++c) counts[r] += g.flag(c, r) ? 1 : 0;
        total += counts[r];
    }
    return total;
}

} // namespace

// Compares only how many cells are flagged in each row, so it still works when the entries
// themselves have changed. Each offset scores the overlap of the two row histograms, and only the
// direction of the best one is returned. Ten cells moving from row 5 to row 4 overlap by 10 at
// offset 1 and by 0 at offset 0, which gives 1.
int ws_deck_estimate_mass(const Grid& p, const Grid& n) {
    if (p.cols <= 0 || p.rows <= 0 || n.cols <= 0 || n.rows <= 0) return 0;
    int pc[kDeckRows], nc[kDeckRows];
    const int pt = row_counts(p, pc), nt = row_counts(n, nc);
    // Fewer than 8 flagged cells in either grid are too few to judge by.
    if (pt <= 7 || nt <= 7) return 0;
    const int prow = min_int(p.rows, kDeckRows), nrow = min_int(n.rows, kDeckRows);
    int best = -1, best_d = 0, at0 = 0;
    for (int d = -8; d <= 8; ++d) {
        int sum = 0;
        for (int c = 0; c < nrow; ++c) {
            const int pr = c + d;
            const int pv = (pr >= 0 && pr < prow && pr < p.rows) ? pc[pr] : 0;
            sum += min_int(pv, nc[c]);
        }
        if (d == 0) at0 = sum;
        if (sum > best) {
            best = sum;
            best_d = d;
        }
    }
    if (best_d == 0 || best < at0 + 3) return 0;
    return best_d < 0 ? -1 : 1;
}

namespace {

// weighted is the sum of row number times flagged cells, so weighted / total is the mean row of
// the content.
struct RowStats {
    int total, top2, bottom2, weighted;
};

RowStats row_stats(const Grid& g) {
    int counts[kDeckRows];
    RowStats s{};
    s.total = row_counts(g, counts);
    const int rows = min_int(g.rows, kDeckRows);
    // Needs at least two rows, or the bottom index would be negative; ws_deck_estimate_reveal
    // rejects grids of two rows or fewer before calling.
    s.top2 = counts[0] + counts[1];
    s.bottom2 = counts[rows - 2] + counts[rows - 1];
    for (int r = 0; r < rows; ++r) s.weighted += r * counts[r];
    return s;
}

} // namespace

// Looks for content appearing at an edge. Two or more extra cells in the top two rows mean the
// content moved down (-1), and the same at the bottom means it moved up (1). The top is tested
// first and wins if both gained. Without an edge gain, the mean row decides.
int ws_deck_estimate_reveal(const Grid& p, const Grid& n) {
    if (p.cols <= 0 || n.cols <= 0 || p.rows <= 2 || n.rows <= 2) return 0;
    const RowStats ps = row_stats(p), ns = row_stats(n);
    if (ps.total <= 7 || ns.total <= 7) return 0;
    if (ns.top2 >= ps.top2 + 2 && ns.top2 >= 3) return -1;
    if (ns.bottom2 >= ps.bottom2 + 2 && ns.bottom2 > 2) return 1;
    // Integer form of the mean row rounded half up: total 10 and weighted 25 give (10 + 50) / 20 =
    // 3.
    const int pcen = (ps.total + 2 * ps.weighted) / (2 * ps.total);
    const int ncen = (ns.total + 2 * ns.weighted) / (2 * ns.total);
    if (ncen >= pcen + 1) return -1;
    if (ncen <= pcen - 1) return 1;
    return 0;
}

// Finds the row with the most flagged cells, at least 5, or -1. Because of the >= test the lower
// row on screen wins a tie: counts of 9 in rows 5 and 7 give 7.
int ws_deck_dense_row(const Grid& g) {
    int counts[kDeckRows];
    row_counts(g, counts);
    const int rows = min_int(g.rows, kDeckRows);
    int best = 4, row = -1;
    for (int r = 0; r < rows; ++r)
        if (counts[r] > 4 && counts[r] >= best) {
            best = counts[r];
            row = r;
        }
    return row;
}

// Picks the row whose movement between captures stands for that of the whole content: the dense
// row, else the lowest row with any flagged cell, else -1 for an empty grid.
int ws_deck_lead_row(const Grid& g) {
    const int dense = ws_deck_dense_row(g);
    if (dense >= 0) return dense;
    int counts[kDeckRows];
    row_counts(g, counts);
    for (int r = min_int(g.rows, kDeckRows) - 1; r >= 0; --r)
        if (counts[r] > 0) return r;
    return -1;
}

// The first rule with an answer wins, so the order is the priority. A wrap rules out every grid
// estimate and leaves only the world move; the repeat guard leaves only the lead row and the mass
// estimate. The match estimate can reach 8 rows and is cut to one.
int ws_deck_choose_delta(const WsDeckEstimates& e, bool repeat_guard, bool deck_valid) {
    if (!e.wrap && e.deck_d != 0) return e.deck_d;
    if (!e.wrap && e.mass != 0) return e.mass;
    if (!repeat_guard && !e.wrap && e.reveal != 0) return e.reveal;
    if (!repeat_guard && !e.wrap && e.est != 0) return ws_deck_clamp1(e.est);
    // The world move counts only if it matches better than no move, or if no move could not be
    // scored. Scores of s1 = 20 and s0 = 20 give 0, while s0 = -1 accepts the move.
    if (!repeat_guard && e.world_dty != 0 && deck_valid)
        return (e.s0 < 0 || (e.s1 >= 0 && e.s0 < e.s1)) ? ws_deck_clamp1(e.world_dty) : 0;
    return 0;
}

namespace {

int ws_layer_history_columns(const WsLayerCache* c) { return c->margin_left > 0 ? c->margin_left : 12; }
int ws_layer_keep_right(const WsLayerCache* c) { return c->margin_right > 0 ? c->margin_right : 0; }

bool valid_with_content(const WsLayerCache* c, int64_t x, int64_t y, uint16_t* entry) {
    return ws_tile_lookup(c, x, y, entry) && ws_entry_has_content(*entry);
}

// Moves each history column by delta rows: row l takes the tile of row l + delta, so delta 1 moves
// content up and leaves the last row empty. The whole column is read and cleared before anything
// is stored, since storing in place could overwrite a row still to be read.
void ws_deck_shift_history(WsLayerCache* c, int64_t c0, int delta, int m) {
    if (!c->entries || delta == 0 || m <= 0) return;
    const int rows = min_int(m, kDeckRows);
    const int h = ws_layer_history_columns(c);
    for (int64_t i = c0 - h; i < c0; ++i) {
        if (i < 0) continue;
        uint16_t old[kDeckRows];
        bool had[kDeckRows];
        for (int l = 0; l < rows; ++l) {
            had[l] = ws_tile_lookup(c, i, l, &old[l]);
            ws_tile_clear(c, i, l);
        }
        for (int l = 0; l < rows; ++l) {
            const int src = l + delta;
            if (src >= 0 && src < rows && had[src]) ws_tile_store(c, i, l, old[src]);
        }
    }
}

void ws_deck_fill_revealed(WsLayerCache* c, int64_t c0, const Grid& g, int n, int m, int delta) {
    if (!c->entries || delta == 0 || m <= 0 || n <= 0) return;
    const int rows = min_int(m, kDeckRows);
    // The band is the rows the shift left without a source: with 28 rows, delta 1 gives row 27 and
    // delta -1 gives row 0.
    const int band_lo = delta < 0 ? 0 : max_int(rows - delta, 0);
    const int band_hi = delta < 0 ? min_int(-delta, rows) : rows; // exclusive
    const int h = ws_layer_history_columns(c);
    for (int64_t i = c0 - h; i < c0; ++i) {
        if (i < 0) continue;
        bool any = false;
        for (int l = 0; l < rows && !any; ++l) any = ws_tile_valid(c, i, l);
        // A column without a valid tile has no history to continue and stays empty.
        if (!any) continue;
        // Mirrors the column at the view's left edge: c0 - 1 reads grid column 0, c0 - 2 reads
        // column 1, up to the last grid column.
        const int64_t e = c0 - i - 1 > 0 ? c0 - i - 1 : 0;
        const int gc = (int)(e < n - 1 ? e : n - 1);
        for (int k = band_lo; k < band_hi; ++k) {
            if (ws_tile_valid(c, i, k)) continue;
            if (g.flag(gc, k) && ws_entry_has_content((uint16_t)g.entry(gc, k))) {
                ws_tile_store(c, i, k, (uint16_t)g.entry(gc, k));
                continue;
            }
            // The nearest valid tile of the column beyond the band.
            uint16_t near;
            bool found = false;
            if (delta < 0) {
                for (int l = band_hi; l < rows && !found; ++l) found = ws_tile_lookup(c, i, l, &near);
            } else {
                for (int l = band_lo - 1; l >= 0 && !found; --l) found = ws_tile_lookup(c, i, l, &near);
            }
            if (found && ws_entry_has_content(near)) ws_tile_store(c, i, k, near);
        }
    }
}

// Extends the content of each history column up and down to match the view. It finds the column's
// top and bottom content rows, picks a grid column of similar shape, and fills only rows that are
// not yet valid, so existing history is never overwritten.
void ws_deck_extend_history(WsLayerCache* c, int64_t c0, const Grid& g, int n, int m) {
    if (!c->entries || n <= 0 || m <= 0) return;
    const int rows = min_int(m, kDeckRows);
    const int grid_rows = min_int(g.rows, kDeckRows);
    const int h = ws_layer_history_columns(c);
    for (int64_t i = c0 - h; i < c0; ++i) {
        if (i < 0) continue;
        int64_t bb = c0 - i - 1;
        if (bb < 0) bb = 0;
        if (bb > n - 1) bb = n - 1;
        const int b = (int)bb;
        int top = -1, bottom = -1;
        uint16_t e = 0, f = 0, v;
        for (int l = 0; l < rows; ++l)
            if (valid_with_content(c, i, l, &v)) {
                if (top < 0) {
                    top = l;
                    e = v;
                }
                bottom = l;
                f = v;
            }
        if (top < 0) continue;
        int best = 0, g_best = 0;
        bool have = false;
        // Among the first 12 grid columns, a content tile scores 2 where the grid is flagged and
        // -1 where it is not; entries are not compared. Three tiles with two flagged score 3. The
        // leftmost column wins a tie.
        for (int gc = 0; gc < min_int(n, 12); ++gc) {
            int score = 0;
            for (int l = top; l <= bottom; ++l)
                if (valid_with_content(c, i, l, &v)) score += g.flag(gc, l) ? 2 : -1;
            if (!have || score > best) {
                best = score;
                g_best = gc;
                have = true;
            }
        }
        // Below 2 no column resembles this one, so the mirrored column is used instead, and the
        // end tiles are then not repeated.
        const int gcol = best < 2 ? b : g_best;
        int first = -1, last = -1;
        for (int l = 0; l < grid_rows; ++l)
            if (g.flag(gcol, l)) {
                if (first < 0) first = l;
                last = l;
            }
        const bool top_ok = best >= 2 && first >= 0 && first < top;
        const bool bottom_ok = best >= 2 && bottom < last;
        auto cell = [&](int l, uint16_t* out) {
            if (l >= grid_rows || !g.flag(gcol, l)) return false;
            *out = (uint16_t)g.entry(gcol, l);
            return ws_entry_has_content(*out);
        };
        // When the matched column reaches higher, gaps from its first flagged row down to top are
        // filled with the column's own top tile. Otherwise only cells the grid really has are
        // copied.
        if (g.flag(gcol, top) || top_ok) {
            for (int l = top_ok ? first : 0; l < top; ++l) {
                if (ws_tile_valid(c, i, l)) continue;
                if (cell(l, &v)) ws_tile_store(c, i, l, v);
                else if (top_ok && ws_entry_has_content(e)) ws_tile_store(c, i, l, e);
            }
        }
        // The repeat guard turns off downward extension altogether.
        if (!c->repeat_guard && (g.flag(gcol, bottom) || bottom_ok)) {
            const int end = bottom_ok ? last : rows - 1;
            for (int l = bottom + 1; l <= end; ++l) {
                if (ws_tile_valid(c, i, l)) continue;
                if (cell(l, &v)) ws_tile_store(c, i, l, v);
                else if (bottom_ok && ws_entry_has_content(f)) ws_tile_store(c, i, l, f);
            }
        }
    }
}

} // namespace

// Tiles captured from another tilemap base say nothing about this one, so a changed or first base
// drops them and both capture histories. The layer's arrays must exist by now. Stamps take a byte
// per slot, the other planes a bit.
void ws_deck_check_base(WsLayerCache* c, uint16_t base) {
    if (!c->deck_base_latched || c->deck_base != base) {
        std::memset(c->valid, 0, kPlaneBytes);
        std::memset(c->guess, 0, kPlaneBytes);
        std::memset(c->decoded, 0, kPlaneBytes);
        std::memset(c->stamps, 0, kSlots);
        c->prev_capture_valid = 0;
        c->deck_valid = 0;
    }
    c->deck_base = base;
    c->deck_base_latched = 1;
}

void ws_deck_capture(WsLayerCache* c, const int16_t* entries, const uint8_t* flags, int n, int m, uint32_t c0,
                     uint32_t r0) {
    const int s = shift_of(c);
    const Grid ng{entries, flags, n, m, (int64_t)c0};
    // This grid points into the layer's own deck arrays, so every comparison has to finish before
    // the new grid is copied over them below.
    const Grid pg{c->deck_entries, c->deck_flags, c->deck_cols, c->deck_rows, (int64_t)c->deck_first_col};

    const uint32_t mask = (1u << s) - 1;
    const uint32_t o = c->frame_scroll_y & mask, t = c->deck_scroll_y & mask;
    // A fine scroll jumping between the two ends of a tile counts as crossing a tile boundary.
    // With 8-pixel tiles, 6 to 1 is a wrap and 4 to 1 is not.
    const bool wrap = c->deck_valid && ((t >= mask - 2 && o <= 2) || (o >= mask - 2 && t <= 2));

    int est = 0, mass = 0, reveal = 0, deck_d = 0, world_dty = 0, best = -1, id = -1;
    const int ldeck = ws_deck_lead_row(ng);
    if (c->prev_capture_valid) {
        // Moves of more than 8 rows are treated as a jump and give no world delta.
        const int64_t d = (int64_t)r0 - c->last_capture_row;
        if (d >= -8 && d <= 8 && d != 0) world_dty = (int)d;
    }
    if (c->deck_valid && !wrap) {
        est = ws_deck_estimate_match(pg, ng, &best, &id);
        mass = ws_deck_estimate_mass(pg, ng);
        reveal = ws_deck_estimate_reveal(pg, ng);
        const int pl = ws_deck_lead_row(pg);
        if (pl >= 0 && ldeck >= 0 && pl != ldeck) deck_d = ws_deck_clamp1(pl - ldeck);
    }
    // When standing still matches almost as well as the best offset, an edge gain is not believed.
    // With id 40 and best 42 the reveal is dropped, but the match estimate survives.
    if (id >= 0 && best >= 0 && best <= id + 2) reveal = 0;

    WsDeckEstimates e{wrap, est, mass, reveal, deck_d, world_dty, -1, -1};
    if (world_dty != 0 && c->deck_valid) {
        // The vertical world move against no move, over the first four new
        // columns: the last rule's evidence.
        const Grid nk{entries, flags, min_int(n, 4), m, (int64_t)c0};
        // Scoring needs four shared columns, so if any of these four lies outside the old grid
        // both scores are -1, and the world move is then accepted unchecked.
        int samples;
        e.s1 = ws_deck_match_score(pg, nk, world_dty, &samples);
        e.s0 = ws_deck_match_score(pg, nk, 0, &samples);
    }
    const int apply = ws_deck_choose_delta(e, c->repeat_guard != 0, c->deck_valid != 0);

    const char* ylog = env_value("KESTRUN_WS_YLOG");
    if (ylog && ylog[0] == '1' && g_wsc.ylog_lines < 200 &&
        (apply || est || deck_d || mass || reveal || world_dty || g_wsc.ylog_lines < 16)) {
        ++g_wsc.ylog_lines;
        std::fprintf(stderr,
                     "[ws_ylog] est=%d mass=%d reveal=%d deck_d=%d world_dty=%d apply=%d ldeck=%d best=%d id=%d wy=%u "
                     "sy=%u wrap=%d\n",
                     est, mass, reveal, deck_d, world_dty, apply, ldeck, best, id, c->world_y, c->frame_scroll_y,
                     wrap ? 1 : 0);
    }

    // The tag is shared state naming the source of stores, so it is set for the history work and
    // put back before the view's own tiles are stored.
    g_wsc.tag = kTagBackfill;
    if (apply != 0) {
        // The shift comes first because it opens the empty band that the next call fills.
        ws_deck_shift_history(c, c0, apply, m);
        ws_deck_fill_revealed(c, c0, ng, n, m, apply);
    }
    ws_deck_extend_history(c, c0, ng, n, m);
    g_wsc.tag = kTagViewCapture;
    c->last_capture_row = (int32_t)r0;
    c->last_capture_col = c0;
    c->prev_capture_valid = 1;

    const int screen_cols = 256 >> s;
    const int rows = min_int(m, kDeckRows);
    for (int j = 0; j < n && j <= 32; ++j) {
        bool repeat = false;
        // Columns past the 256-pixel screen that equal an on-screen column in every row are taken
        // as the tilemap repeating, and are cleared instead of stored.
        if (c->repeat_guard && j >= screen_cols) {
            for (int i = 0; i < screen_cols && i < n && !repeat; ++i) {
                bool same = true;
                for (int k = 0; k < m && same; ++k)
                    same = ng.entry(i, k) == ng.entry(j, k) && ng.flag(i, k) == ng.flag(j, k);
                repeat = same;
            }
        }
        for (int k = 0; k < rows; ++k) {
            if (repeat) ws_tile_clear(c, (int64_t)c0 + j, k);
            else ws_tile_store_compare(c, (int64_t)c0 + j, k, (uint16_t)ng.entry(j, k));
        }
    }

    c->deck_cols = min_int(n, kDeckCols);
    c->deck_rows = min_int(m, kDeckRows);
    c->deck_first_col = c0;
    c->deck_scroll_y = c->frame_scroll_y;
    std::memset(c->deck_entries, 0, sizeof c->deck_entries);
    std::memset(c->deck_flags, 0, sizeof c->deck_flags);
    for (int r = 0; r < c->deck_rows; ++r)
        for (int j = 0; j < c->deck_cols; ++j) {
            c->deck_entries[r * kDeckCols + j] = ng.entry(j, r);
            c->deck_flags[r * kDeckCols + j] = ng.flag(j, r) ? 1 : 0;
        }
    c->deck_valid = 1;

    const int64_t h = ws_layer_history_columns(c), keep = ws_layer_keep_right(c);
    const int64_t left = (int64_t)c0 - h, right = (int64_t)c0 + n + keep;
    const int clear_rows = min_int(m + 4, kRows);
    // Clears 16 columns left of the kept span and 8 right of it, since later shifts move only the
    // history columns and would leave these tiles at old screen rows. With c0 100, 12 history
    // columns, n 33 and no right margin, that is columns 72 to 87 and 133 to 140.
    for (int64_t col = left - 16; col <= right + 7; ++col) {
        if (col < 0 || (col >= left && col < right)) continue;
        for (int k = 0; k < clear_rows; ++k) ws_tile_clear(c, col, k);
    }
}

} // namespace wscache
