/*
 * Repairs an in-between render near guessed sprites by finding motion between the current and
 * previous renders and copying displaced pixels of the current one into the output. Boxes mark 4 x
 * 4 cells, each marked cell searches for one vector, and each pixel of a marked cell then tries
 * its own cell's vector and those of the four neighbours. The steps share one static cell grid and
 * one pair of luma planes, so the cost functions need both planes filled first, at the same width
 * they are called with.
 */
#include "framegen_interpolate.h"

#include "framegen_classify.h"
#include "framegen_history.h"

#include <cstdlib>
#include <cstring>

namespace {

// The widest frame needs (342 + 3) / 4 = 86 cells of 4 pixels, and 224 rows need 56. A larger
// frame limit needs a larger grid.
constexpr int kCellsAcross = 86;
constexpr int kCellsDown = 56;
constexpr int kGrow = 12;
constexpr int kOutside = 96;
// Charged per pixel of vector length, so a longer vector must earn its length with a clearly
// better match.
constexpr int kRingPenalty = 40;
// Highest winning cost, penalty included: 64 pixels at an average difference of 18. The pixel
// limit below uses the same average over 9 pixels, 9 * 18 = 162.
constexpr int kBlockAccept = 1152;
constexpr int kPixelAccept = 162;

// dx and dy are half the movement between the renders, because a match reads the previous one at
// -d and the current one at +d. They count only while valid is set.
struct Cell {
    uint8_t touched;
    uint8_t valid;
    int8_t dx;
    int8_t dy;
};

// Grids and luma planes, kept static: nothing is allocated per frame.
struct Work {
    Cell cells[kCellsDown][kCellsAcross];
    uint8_t luma_current[kFramegenPlane];
    uint8_t luma_previous[kFramegenPlane];
};
Work g_work;

const uint32_t* row_of(const uint32_t* image, int32_t pitch, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(image) + static_cast<size_t>(y) * pitch);
}

} // namespace

void luma_plane(uint8_t* luma, const uint32_t* image, int32_t pitch, int32_t width, int32_t height) {
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = row_of(image, pitch, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // The weights add up to 256, so white stays 255 and the result fits a byte. Rows are
            // packed at width, whatever the pitch of the source.
            luma[y * width + x] = static_cast<uint8_t>((77 * ((p >> 16) & 0xFF) + 150 * ((p >> 8) & 0xFF) + 29 * (p & 0xFF)) >> 8);
        }
    }
}

int32_t luma_abs_diff(const uint8_t* a, const uint8_t* b, int32_t width, int32_t height, int32_t xa, int32_t ya,
                      int32_t xb, int32_t yb) {
    if (xa < 0 || ya < 0 || xa >= width || ya >= height || xb < 0 || yb < 0 || xb >= width || yb >= height)
        return kOutside;
    return std::abs(static_cast<int32_t>(a[ya * width + xa]) - static_cast<int32_t>(b[yb * width + xb]));
}

int32_t block_match_cost(int32_t width, int32_t height, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t limit) {
    const uint8_t* prev = g_work.luma_previous;
    const uint8_t* cur = g_work.luma_current;
    int32_t sum = 0;
    for (int row = y - 2; row <= y + 5; ++row) {
        for (int col = x - 2; col <= x + 5; ++col)
            sum += luma_abs_diff(prev, cur, width, height, col - dx, row - dy, col + dx, row + dy);
        // The partial sum is already above limit, which is all a caller needs to reject the
        // vector.
        if (sum > limit) return sum;
    }
    return sum;
}

int32_t pixel_match_cost(int32_t width, int32_t height, int32_t x, int32_t y, int32_t dx, int32_t dy) {
    const uint8_t* prev = g_work.luma_previous;
    const uint8_t* cur = g_work.luma_current;
    int32_t sum = 0;
    for (int row = y - 1; row <= y + 1; ++row)
        for (int col = x - 1; col <= x + 1; ++col)
            sum += luma_abs_diff(prev, cur, width, height, col - dx, row - dy, col + dx, row + dy);
    return sum;
}

uint8_t* framegen_interpolate_luma(int which) { return which ? g_work.luma_previous : g_work.luma_current; }

void framegen_interpolate_frame(uint32_t* out, int32_t out_pitch, const uint32_t* current, int32_t current_pitch,
                                const uint32_t* previous, int32_t previous_pitch, int32_t width, int32_t height,
                                const FramegenCapture* capture, int32_t sprite_x_offset, int32_t margin,
                                FramegenStats* stats) {
    if (!out || !current || !previous || !capture || width <= 0 || width > kFramegenMaxWidth || height <= 0 ||
        height > kFramegenRows)
        return;
    Work& w = g_work;
    const int bw = (width + 3) / 4, bh = (height + 3) / 4;
    std::memset(w.cells, 0, sizeof w.cells);

    bool any = false;
    const int count = capture->box_count < kFramegenMaxBoxes ? capture->box_count : kFramegenMaxBoxes;
    for (int b = 0; b < count; ++b) {
        const FramegenBox& box = capture->boxes[b];
        // Box x becomes a frame column, then grows by 12 on each side. With margin 43, offset 0, x
        // 100 and width 16 the range is 131 to 171, which touches cell columns 32 to 42.
        int x0 = margin + box.x - sprite_x_offset - kGrow, y0 = box.y - kGrow;
        int x1 = margin + box.x - sprite_x_offset + box.width + kGrow, y1 = box.y + box.height + kGrow;
        if (x0 < 0) x0 = 0;
        if (y0 < 0) y0 = 0;
        if (x1 > width) x1 = width;
        if (y1 > height) y1 = height;
        if (x0 >= x1 || y0 >= y1) continue;
        for (int r = y0 / 4; r < (y1 + 3) / 4; ++r)
            for (int c = x0 / 4; c < (x1 + 3) / 4; ++c) w.cells[r][c].touched = 1;
        any = true;
    }
    // On this path out and stats stay as they were, and the luma planes still hold an earlier
    // frame.
    if (!any) return;

    luma_plane(w.luma_current, current, current_pitch, width, height);
    luma_plane(w.luma_previous, previous, previous_pitch, width, height);

    uint32_t cells = 0, moved = 0, pixels = 0;
    for (int r = 0; r < bh; ++r)
        for (int c = 0; c < bw; ++c) {
            Cell& cell = w.cells[r][c];
            cell.valid = 0;
            cell.dx = cell.dy = 0;
            if (!cell.touched) continue;
            ++cells;
            const int x = 4 * c, y = 4 * r;
            // Limit 0 leaves at the first row that differs, so unchanged cells are settled here.
            // The next call uses a limit that 64 * 255 cannot reach and so returns the full sum.
            if (block_match_cost(width, height, x, y, 0, 0, 0) == 0) continue;
            int32_t best = block_match_cost(width, height, x, y, 0, 0, 0x40000000);
            int bdx = 0, bdy = 0;
            // Ring n holds the vectors with |dx| + |dy| = n; n = 2 gives 8, from (0, -2) to (0,
            // 2). Shorter rings come first and the comparison is strict, so a tie keeps the
            // shorter vector.
            for (int n = 1; n <= 4; ++n)
                for (int dy = -n; dy <= n; ++dy) {
                    const int span = n - std::abs(dy);
                    for (int k = 0; k < (span ? 2 : 1); ++k) {
                        const int dx = k == 0 ? -span : span;
                        // What the match alone may cost and still win. With best = 100, ring 2
                        // leaves 20, while ring 3 leaves -20 and cannot win.
                        const int32_t bound = best - kRingPenalty * n;
                        if (bound <= 0) continue;
                        const int32_t cost = block_match_cost(width, height, x, y, dx, dy, bound) + kRingPenalty * n;
                        if (cost < best) {
                            best = cost;
                            bdx = dx;
                            bdy = dy;
                        }
                    }
                }
            if ((bdx || bdy) && best <= kBlockAccept) {
                cell.valid = 1;
                cell.dx = static_cast<int8_t>(bdx);
                cell.dy = static_cast<int8_t>(bdy);
                ++moved;
            }
        }

    const int nb[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Needs the finished search, as a cell also reads the vectors to its right and below. A
    // touched cell without a vector of its own can still use a neighbour's.
    for (int r = 0; r < bh; ++r)
        for (int c = 0; c < bw; ++c) {
            if (!w.cells[r][c].touched) continue;
            int motions[5][2];
            int n = 0;
            for (const auto& d : nb) {
                const int rr = r + d[1], cc = c + d[0];
                if (rr < 0 || cc < 0 || rr >= bh || cc >= bw || !w.cells[rr][cc].valid) continue;
                motions[n][0] = w.cells[rr][cc].dx;
                motions[n++][1] = w.cells[rr][cc].dy;
            }
            if (!n) continue;
            for (int y = 4 * r; y < 4 * r + 4 && y < height; ++y)
                for (int x = 4 * c; x < 4 * c + 4 && x < width; ++x) {
                    // No motion is the first candidate, so a vector must match strictly better
                    // before the pixel is replaced.
                    int32_t best = pixel_match_cost(width, height, x, y, 0, 0);
                    int bdx = 0, bdy = 0;
                    for (int k = 0; k < n; ++k) {
                        const int32_t cost = pixel_match_cost(width, height, x, y, motions[k][0], motions[k][1]);
                        if (cost < best) {
                            best = cost;
                            bdx = motions[k][0];
                            bdy = motions[k][1];
                        }
                    }
                    const int sx = x + bdx, sy = y + bdy;
                    if ((bdx || bdy) && best <= kPixelAccept && sx >= 0 && sy >= 0 && sx < width && sy < height) {
                        uint32_t& o = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                                                  static_cast<size_t>(y) * out_pitch)[x];
                        const uint32_t src = row_of(current, current_pitch, sy)[sx];
                        // Only the colour is taken from the displaced pixel; the top byte of the
                        // output stays.
                        o = (o & 0xFF000000u) | (src & 0x00FFFFFFu);
                        ++pixels;
                    }
                }
        }

    if (stats) {
        stats->tween_cells = cells;
        stats->tween_moved = moved;
        stats->tween_pixels = pixels;
    }
}
