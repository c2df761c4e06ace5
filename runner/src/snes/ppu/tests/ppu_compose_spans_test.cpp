// Differential test of the window spans: ppu_window_spans against a copy of
// its earlier form (which worked through both windows even when neither is
// on for the layer), over random window positions, enables, inversions and
// logic for every layer and the colour window, with and without margins,
// stretch and wrap lines and window widening.
#include <gtest/gtest.h>

#include "snes/ppu/ppu.h"
#include "snes/ppu/ppu_internal.h"
#include "ppu_test_support.h"

namespace {

// ---- The earlier spans, kept as the reference ----

void ref_insert_edge(PpuSpans* s, int edge) {
    // A row of count spans has count + 1 sorted edges, so n is the number of edges in use. An edge
    // already present adds nothing, which keeps empty spans out. An edge past the last one is
    // dropped, so callers pass only positions strictly between start and end.
    int n = s->count + 1;
    for (int i = 0; i < n; i++) {
        if (s->edge[i] == edge) return;
        if (s->edge[i] > edge) {
            for (int j = n; j > i; j--) s->edge[j] = s->edge[j - 1];
            s->edge[i] = (int16_t)edge;
            s->count++;
            return;
        }
    }
}

// Bit i stands for the span from edge[i] up to but not including edge[i + 1], while r is the
// window's last pixel, hence r + 1. With edges 0, 10, 21, 256 and a window of 10 to 20, only span
// 1 fits and the result is 2.
uint8_t ref_covered(const PpuSpans* s, int l, int r) {
    uint8_t bits = 0;
    for (int i = 0; i < s->count; i++)
        if (s->edge[i] >= l && s->edge[i + 1] <= r + 1) bits |= (uint8_t)(1u << i);
    return bits;
}

void ref_window_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line, int left, int right) {
    int start = -ppu_layer_margin(ppu, layer, line, left);
    int end = 256 + ppu_layer_margin(ppu, layer, line, right);
    spans->edge[0] = (int16_t)start;
    spans->edge[1] = (int16_t)end;
    spans->count = 1;
    spans->inside = 0;
    // Held as int because the steps below can move a position under 0 or over 255.
    int l[2] = {ppu->window_pos[0], ppu->window_pos[2]};
    int r[2] = {ppu->window_pos[1], ppu->window_pos[3]};
    bool stretch = !(start == 0 && end == 256);
    for (int w = 0; w < 2; w++) {
        if (!stretch) break;
        // A window touching the screen's edge reaches on through the margin: with end 288, a right
        // position of 255 becomes 287. An empty window (left > right) has neither left 0 nor right
        // 255, so it stays empty.
        if (l[w] == 0) l[w] = start;
        if (r[w] == 255) r[w] = end - 1;
    }
    if ((ppu->widen_mask >> layer) & 1) {
        for (int w = 0; w < 2; w++) {
            // Empty windows are skipped because widening could fill them: 100 to 90 with margins
            // of 32 would become 68 to 122.
            if (!((ppu->widen_flags >> w) & 1) || r[w] < l[w]) continue;
            int nl = l[w] - ppu->margin_left, nr = r[w] + ppu->margin_right;
            l[w] = nl > start ? nl : start;
            r[w] = nr < end - 1 ? nr : end - 1;
        }
    }
    uint32_t nibble = (ppu->window_sel >> (4 * layer)) & 15;
    bool enabled[2] = {(nibble & 2) != 0, (nibble & 8) != 0};
    bool inverted[2] = {(nibble & 1) != 0, (nibble & 4) != 0};
    for (int w = 0; w < 2; w++) {
        // Both windows' edges go in before any coverage is worked out, since an insertion
        // renumbers the spans after it. Two windows add at most four edges, so five spans fit the
        // 8-bit masks.
        if (!enabled[w] || r[w] < l[w]) continue;
        if (start < l[w]) ref_insert_edge(spans, l[w]);
        if (r[w] + 1 < end) ref_insert_edge(spans, r[w] + 1);
    }
    uint8_t all = (uint8_t)((1u << spans->count) - 1);
    uint8_t bits[2] = {0, 0};
    for (int w = 0; w < 2; w++) {
        if (!enabled[w]) continue;
        if (r[w] >= l[w]) bits[w] = ref_covered(spans, l[w], r[w]);
        // An enabled but empty window has no bits yet, so inversion makes it cover the whole row.
        if (inverted[w]) bits[w] ^= all;
    }
    if (enabled[0] && enabled[1]) {
        switch ((ppu->window_logic >> (2 * layer)) & 3) {
        case 0: spans->inside = bits[0] | bits[1]; break;
        case 1: spans->inside = bits[0] & bits[1]; break;
        case 2: spans->inside = bits[0] ^ bits[1]; break;
        // The complement also sets bits above the last span; the mask removes them.
        default: spans->inside = (uint8_t)(~(bits[0] ^ bits[1]) & all); break;
        }
    } else {
        // With at most one window enabled the logic bits are ignored, and the disabled window's
        // zero bits leave the other's unchanged.
        spans->inside = bits[0] | bits[1];
    }
}

TEST(PpuComposeSpans, WindowSpansMatchTheEarlierFormForRandomRegisters) {
    PpuTestRng rng{4901};
    for (int margin : {0, 32}) {
        PpuTestFrame f = ppu_test_frame(kPpuOutWholeLine, margin);
        PpuState* ppu = f.ppu;
        for (int round = 0; round < 4000; round++) {
            // Positions often at the edges (0, 255) and empty (left > right).
            for (int i = 0; i < 4; i++) {
                uint32_t k = rng.below(4);
                ppu_write(ppu, (uint8_t)(0x26 + i), (uint8_t)(k == 0 ? 0 : k == 1 ? 255 : rng.next()));
            }
            // Each layer's nibble: neither window on a third of the time.
            for (uint8_t reg = 0x23; reg <= 0x25; reg++) {
                uint8_t v = (uint8_t)rng.next();
                // 0x55 clears both enable bits in each nibble but leaves the inversion bits
                // random; 0xF5 below does so for the low nibble alone.
                if (rng.below(3) == 0) v &= 0x55;
                if (rng.below(3) == 0) v &= 0xF5;
                ppu_write(ppu, reg, v);
            }
            ppu_write(ppu, 0x2A, (uint8_t)rng.next());
            ppu_write(ppu, 0x2B, (uint8_t)rng.next());
            int left = 0, right = 0;
            if (margin) {
                left = (int)rng.below(margin + 1);
                right = (int)rng.below(margin + 1);
                ppu_set_margin_widths(ppu, left, right, 0);
                ppu_set_window_widening(ppu, (uint8_t)rng.next(), (uint8_t)rng.below(4));
                int layer = (int)rng.below(4);
                if (rng.below(2)) ppu_set_layer_stretch_lines(ppu, layer, 20, 120);
                // The wrap lines go to a different layer from the stretch lines, with layer 3
                // passing to layer 0.
                if (rng.below(2)) ppu_set_layer_wrap_lines(ppu, (layer + 1) & 3, 100, 200);
            }
            int line = 1 + (int)rng.below(224);
            for (int layer = 0; layer < 6; layer++) {
                // Each side's limit is either the current width or the full margin, chosen
                // separately, so uneven limits are compared too.
                int l = rng.below(2) ? left : margin, r = rng.below(2) ? right : margin;
                PpuSpans want{}, got{};
                ref_window_spans(&want, ppu, layer, line, l, r);
                ppu_window_spans(&got, ppu, layer, line, l, r);
                // The counts must agree before the edge loop, which takes its bound from want and
                // also reads the closing edge at index count.
                ASSERT_EQ(got.count, want.count) << "round " << round << " layer " << layer;
                ASSERT_EQ(got.inside, want.inside) << "round " << round << " layer " << layer;
                for (int i = 0; i <= want.count; i++)
                    ASSERT_EQ(got.edge[i], want.edge[i]) << "round " << round << " layer " << layer << " edge " << i;
            }
        }
        ppu_test_frame_free(&f);
    }
}

}  // namespace
