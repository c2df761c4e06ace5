// The rows on which HDMA values show in a rendered frame. A value written in
// the horizontal blank after line V shows from line V + 1; the first transfer
// follows line 0, which is never displayed, so with steps of N lines the
// k-th step covers output rows kN to kN + N - 1.
#include "runtime_fixture.h"

#include "snes/system/io_routing.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 224;
constexpr uint16_t kTable = 0x2000;    // $7E:2000
constexpr uint16_t kIndirect = 0x3000; // $7E:3000

struct HdmaLinesTest : RuntimeTest {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(256 * kRows);
    bool mode7 = false;

    void SetUp() override {
        RuntimeTest::SetUp();
        boot({0x80, 0xFE}); // BRA *: the test drives the PPU itself
    }

    void reg(uint16_t addr, uint8_t value) { io_write8(addr, value); }

    void colour(uint8_t index, uint16_t bgr) {
        reg(0x2121, index);
        reg(0x2122, static_cast<uint8_t>(bgr));
        reg(0x2122, static_cast<uint8_t>(bgr >> 8));
    }

    // Mode 1 shows the backdrop (colour 0); mode 7 shows BG1 filled with
    // colour 1 of tile 0, so the table then targets colour 1.
    void scene() {
        reg(0x2100, 0x0F);
        reg(0x420C, 0);
        reg(0x2125, 0);
        reg(0x2126, 0xFF);
        reg(0x2127, 0x00);
        reg(0x2130, 0);
        reg(0x2131, 0);
        colour(0, 0x0000);
        colour(1, 0x0000);
        if (mode7) {
            reg(0x2105, 7);
            reg(0x212C, 0x01);
            reg(0x211A, 0x00);
            reg(0x211B, 0x00); // M7A = $0100
            reg(0x211B, 0x01);
            reg(0x211E, 0x00); // M7D = $0100
            reg(0x211E, 0x01);
            reg(0x2115, 0x80);
            reg(0x2116, 0x00);
            reg(0x2117, 0x00);
            for (int i = 0; i < 64; ++i) reg(0x2119, 1); // tile 0 pixels: colour 1
        } else {
            reg(0x2105, 1);
            reg(0x212C, 0x00);
        }
    }

    uint8_t target() const { return mode7 ? 1 : 0; }

    uint32_t render_pixel(int x, int row) { return pixels[static_cast<size_t>(row) * 256 + x]; }

    void render() { runtime_render_frame(pixels.data(), 256 * 4, kPpuOutWholeLine); }

    // The pixel a still frame shows with the target colour set to bgr.
    uint32_t still(uint16_t bgr) {
        scene();
        colour(target(), bgr);
        render();
        return render_pixel(128, 100);
    }

    // Channel 0 to B address b in the given transfer mode, table at kTable.
    void channel(uint8_t mode, uint8_t b, bool indirect) {
        reg(0x4300, static_cast<uint8_t>(mode | (indirect ? 0x40 : 0)));
        reg(0x4301, b);
        reg(0x4302, kTable & 0xFF);
        reg(0x4303, kTable >> 8);
        reg(0x4304, 0x7E);
        reg(0x4307, 0x7E);
        reg(0x420C, 0x01);
    }

    void table(const std::vector<uint8_t>& bytes, uint16_t at = kTable) {
        std::memcpy(runtime_wram() + at, bytes.data(), bytes.size());
    }

    // Every row shows the still colour of want[row]; the colours are told
    // apart on screen.
    void expect_rows(const std::vector<uint16_t>& want, const char* what) {
        std::map<uint16_t, uint32_t> shown;
        for (uint16_t c : want)
            if (!shown.count(c)) shown[c] = still(c);
        std::set<uint32_t> distinct;
        for (auto& [c, px] : shown) distinct.insert(px);
        ASSERT_EQ(distinct.size(), shown.size()) << what;
        run();
        for (int r = 0; r < kRows; ++r) {
            ASSERT_EQ(render_pixel(0, r), shown[want[r]]) << what << ": row " << r;
            ASSERT_EQ(render_pixel(255, r), shown[want[r]]) << what << ": row " << r;
        }
    }

    std::vector<uint8_t> pending_table;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> pending_data;
    uint8_t pending_mode = 3, pending_b = 0x21;
    bool pending_indirect = false;
    void (*extra)(HdmaLinesTest*) = nullptr;

    void run() {
        scene();
        if (extra) extra(this);
        table(pending_table);
        for (auto& d : pending_data) table(d.second, d.first);
        channel(pending_mode, pending_b, pending_indirect);
        render();
    }
};

constexpr uint16_t kSteps[] = {0x001F, 0x03E0, 0x7C00, 0x7FFF, 0x0210};

std::vector<uint16_t> stepped_rows(int n, int steps) {
    std::vector<uint16_t> rows(kRows);
    for (int r = 0; r < kRows; ++r) rows[r] = kSteps[r / n < steps ? r / n : steps - 1];
    return rows;
}

} // namespace

TEST_F(HdmaLinesTest, ColourStepsStartOnRowKN) {
    for (bool m7 : {false, true}) {
        for (bool indirect : {false, true}) {
            for (int n : {1, 7, 16, 44}) {
                mode7 = m7;
                const uint8_t index = target();
                const int steps = 5;
                pending_table.clear();
                pending_data.clear();
                for (int k = 0; k < steps; ++k) {
                    const std::vector<uint8_t> unit = {index, index, static_cast<uint8_t>(kSteps[k]),
                                                       static_cast<uint8_t>(kSteps[k] >> 8)};
                    pending_table.push_back(static_cast<uint8_t>(n));
                    if (indirect) {
                        const uint16_t at = static_cast<uint16_t>(kIndirect + 4 * k);
                        pending_table.push_back(static_cast<uint8_t>(at));
                        pending_table.push_back(static_cast<uint8_t>(at >> 8));
                        pending_data.emplace_back(at, unit);
                    } else {
                        pending_table.insert(pending_table.end(), unit.begin(), unit.end());
                    }
                }
                pending_table.push_back(0);
                pending_indirect = indirect;
                pending_mode = 3;
                pending_b = 0x21;
                std::string what = std::string(m7 ? "mode 7" : "mode 1") + (indirect ? " indirect" : " direct") +
                                   " N=" + std::to_string(n);
                expect_rows(stepped_rows(n, steps), what.c_str());
            }
        }
    }
}

TEST_F(HdmaLinesTest, RepeatEntryWritesEveryLineFromRowZero) {
    // A repeat entry of 5 lines with a colour per line, then a plain entry.
    const uint16_t per_line[] = {0x001F, 0x03E0, 0x7C00, 0x7FFF, 0x0210};
    pending_table = {0x85};
    for (uint16_t c : per_line)
        pending_table.insert(pending_table.end(), {0, 0, static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8)});
    pending_table.insert(pending_table.end(), {0x10, 0, 0, 0x1F, 0x7C, 0x00});
    std::vector<uint16_t> want(kRows, 0x7C1F);
    for (int r = 0; r < 5; ++r) want[r] = per_line[r];
    expect_rows(want, "repeat");
}

TEST_F(HdmaLinesTest, WindowEdgesSetByHdma) {
    // The colour window (window 1) clips the picture to black inside it; the
    // table keeps it empty for 20 lines, full for 30, empty again.
    extra = [](HdmaLinesTest* t) {
        t->colour(0, 0x03FF);
        t->reg(0x2125, 0x20);
        t->reg(0x2130, 0x80);
    };
    pending_table = {20, 0xFF, 0x00, 30, 0x00, 0xFF, 10, 0xFF, 0x00, 0};
    pending_mode = 1;
    pending_b = 0x26;
    // Reference pixels: the lit backdrop and black.
    scene();
    extra(this);
    render();
    const uint32_t lit = render_pixel(0, 100);
    scene();
    extra(this);
    reg(0x2126, 0x00);
    reg(0x2127, 0xFF);
    render();
    const uint32_t black = render_pixel(0, 100);
    ASSERT_NE(lit, black);
    run();
    for (int r = 0; r < kRows; ++r) {
        const uint32_t want = r >= 20 && r < 50 ? black : lit;
        ASSERT_EQ(render_pixel(0, r), want) << "row " << r;
        ASSERT_EQ(render_pixel(200, r), want) << "row " << r;
    }
}
