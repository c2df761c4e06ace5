// HD sprite replacement on a synthetic hero: PPU state with OAM, VRAM and
// CGRAM, and WRAM with entrance 22, selector 1 and slot type word 1.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hd_common.h"
#include "hd_pass.h"
#include "hd_sprites.h"
#include "hd_test_pack.h"
#include "snes/ppu/ppu.h"

using namespace hdtest;

namespace {

constexpr int kHeroX = 100, kHeroY = 60;
// World x of the screen's left edge. The scene stores the hero's world position, so the pass has
// to subtract this to find him on screen.
constexpr uint16_t kCameraX = 0x0400;

// The colour index of tile t's pixel (u, v); 0 (transparent) on a diagonal.
int tile_index(int t, int u, int v) { return (u == v && t == 0) ? 0 : ((u * 3 + v + t * 5) % 15) + 1; }

// A console state with one hero of four 8 x 8 sprites, ready to run. It owns the PPU through a raw
// pointer and frees it in the destructor, so a copy would free it twice. Tests edit OAM, palette
// or WRAM between runs, and frame receives what the PPU draws.
struct Scene {
    PpuState* ppu = ppu_create();
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint32_t> frame;
    int width = 256;

    Scene() {
        ppu_reset(ppu);
        set_width(256);
        ppu->bgmode = 1;
        ppu->inidisp = 0x0F;
        ppu->tm = 0x10;
        ppu->obsel = 0; // 8 / 16 sprites, name base 0
        ppu->mem.cgram[0] = 0x2108;
        // Sprite colours begin at palette entry 128. The values rise by 0x0422 from 0x0421, so the
        // sixteen colours differ and a wrong index changes the image.
        for (int i = 0; i < 16; ++i) ppu->mem.cgram[128 + i] = (uint16_t)(0x0421 * (i + 1) + i);
        for (int t = 0; t < 4; ++t)
            for (int v = 0; v < 8; ++v) {
                // A 16-colour tile takes 16 words: the first eight hold bit planes 0 and 1 of each
                // row, the next eight planes 2 and 3, with the even plane in the low byte. The
                // leftmost pixel is bit 7. Colour 5 at u = 0 therefore sets 0x0080 in both lo and
                // hi.
                uint16_t lo = 0, hi = 0;
                for (int u = 0; u < 8; ++u) {
                    const int c = tile_index(t, u, v), bit = 7 - u;
                    lo |= (uint16_t)(((c & 1) << bit) | (((c >> 1) & 1) << (bit + 8)));
                    hi |= (uint16_t)((((c >> 2) & 1) << bit) | (((c >> 3) & 1) << (bit + 8)));
                }
                ppu->mem.vram[t * 16 + v] = lo;
                ppu->mem.vram[t * 16 + 8 + v] = hi;
            }
        // Y is the high byte of an entry's first word. At 240 an 8-pixel sprite lies wholly below
        // the 224 visible rows.
        for (int e = 0; e < 128; ++e) ppu->mem.oam[e * 2] = (uint16_t)(240 << 8); // off screen
        hero(0, 4, 0x20, kHeroX);
        put16(0x003E, 22);
        put16(0x056F, 1);
        put16(0x088B, kCameraX);
        // The + 2 here and below is the byte offset of entry 1 in a table of 16-bit words, in step
        // with the selector of 1 at 0x056F.
        put16(0x0D45 + 2, 1);
        // The centre of the 16-pixel hero in world coordinates: 1024 + 100 + 8 = 1132. A test that
        // moves the sprites far has to move this word too.
        put16(0x0B19 + 2, (uint16_t)(kCameraX + kHeroX + 8));
        put16(0x0C69 + 2, 0x2000);
        // This word and the next come back as "animation" and "pose" in the exported JSON.
        put16(0x10D1 + 2, 7);
        put16(0x0AE5 + 2, 9);
    }
    ~Scene() { ppu_free(ppu); }

    // Replacing the buffer makes the PPU's old pointer stale, so the output is set again here. The
    // extra columns are split evenly, 43 on each side for 342; an odd surplus would lose one to
    // the integer division.
    void set_width(int w) {
        width = w;
        frame.assign((size_t)w * 224, 0);
        ppu_set_output(ppu, frame.data(), (uint32_t)w * 4, kPpuOutWholeLine);
        const int m = (w - 256) / 2;
        ppu->margin_left = ppu->margin_right = (uint8_t)m;
    }
    void put16(uint32_t a, uint16_t v) {
        wram[a] = (uint8_t)v;
        wram[a + 1] = (uint8_t)(v >> 8);
    }
    // A 2 x 2 block of 8 x 8 entries from `first`, `count` entries long,
    // attribute byte attr; entries past the fourth repeat the block.
    void hero(int first, int count, uint8_t attr, int x) {
        for (int i = 0; i < count; ++i) {
            const int k = i % 4;
            const bool flip = attr & 0x40;
            // A flipped hero needs its tile columns exchanged as well as each tile mirrored,
            // otherwise the halves would stay in place. Tile 0 then stands on the right.
            const int dx = (k & 1) ^ (flip ? 1 : 0);
            const int e = first + i;
            const int ex = x + dx * 8;
            ppu->mem.oam[e * 2] = (uint16_t)((ex & 0xFF) | ((kHeroY + (k >> 1) * 8) << 8));
            const int shift = (e & 3) * 2;
            // Each sprite has two bits in the high table, four sprites to a byte; the lower one is
            // bit 8 of x. For x = -8 the low byte is 0xF8 and this bit is set, giving 504 - 512 =
            // -8. The size bit beside it is left alone, so the entries stay 8 x 8.
            ppu->mem.oam_high[e >> 2] = (uint8_t)((ppu->mem.oam_high[e >> 2] & ~(1 << shift)) | ((ex < 0) << shift));
            ppu->mem.oam[e * 2 + 1] = (uint16_t)(k | (attr << 8));
        }
    }
    // Unlike the scene tests, this draws real pixels. Capture comes first, each line is drawn
    // before the pass sees it, and frame end closes the frame once the picture is complete.
    void run(int32_t view_offset = 0) {
        hd_sprite_capture(ppu, wram.data(), view_offset);
        for (int line = 0; line <= 224; ++line) {
            ppu_run_line(ppu, line);
            hd_sprite_render_line(ppu, line);
        }
        hd_frame_end(ppu);
    }
};

// The canonical image of the hero as the pass builds it: 16 x 16, unflipped.
std::vector<uint32_t> hero_image(const PpuState* ppu) {
    std::vector<uint32_t> img(256);
    for (int k = 0; k < 4; ++k)
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                // Colours come from the sprite half of the palette, and index 0 stays fully zero,
                // alpha included. Tile 3 starts at pixel 8 * 16 + 8 = 136.
                const int c = tile_index(k, u, v);
                img[(size_t)((k >> 1) * 8 + v) * 16 + (k & 1) * 8 + u] =
                    c ? hd_color_from_bgr555(ppu->mem.cgram[128 + c]) : 0;
            }
    return img;
}

// The sprite tests work from the key, a digest of the hero's unflipped image. A test computes it
// with hero_image, writes a texture under that name and resets the pass with the folders it needs.
// It then runs a Scene and reads the outcome from hd_sprite_state(), or from the enlarged frame.
class HdSpritesTest : public ::testing::Test {
protected:
    TempDir pack, exports;
    void SetUp() override { reset_pass(); }
    void TearDown() override { reset_pass(); }

    // A sprite texture for the hero: 64 x 64, left half opaque red, right
    // half half-transparent blue.
    void write_texture(const std::string& key) {
        // The pixels start after a 12-byte header. At 64 x 64 the texture has four texels for each
        // hero pixel in both directions, matching the output scale.
        Bytes b = texture_bytes(64, 64, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // The two halves tell left from right, which makes mirroring visible, and cover
                // both a plain overwrite and a blend with alpha 128.
                const uint32_t p = x < 32 ? 0xFFFF0000u : 0x800000FFu;
                std::memcpy(&b[12 + (size_t)(y * 64 + x) * 4], &p, 4);
            }
        write_file(pack.path + "/" + key + ".qvhd", b);
    }
};

TEST_F(HdSpritesTest, CanonicalImageAndKey) {
    reset_pass({{"QVR1_HD_EXPORT", exports.path.c_str()}});
    Scene s;
    s.run();
    const HdSpriteCandidate* c = hd_sprite_state();
    // An export folder is enough for the hero to be found and given a key, even though nothing may
    // be replaced.
    ASSERT_NE(nullptr, c->key_record);
    EXPECT_FALSE(c->candidate); // the switch is off
    const auto img = hero_image(s.ppu);
    EXPECT_EQ(key_of(img.data(), img.size() * 4), std::string(c->key));
    EXPECT_EQ(16, c->width);
    EXPECT_EQ(16, c->height);
    EXPECT_EQ(kHeroX, c->box_x);
    EXPECT_EQ(kHeroY, c->box_y);
    EXPECT_EQ(0, c->run_start);
    EXPECT_EQ(4, c->run_length);
    // Exported once per key, with its animation and pose words.
    s.run();
    // Two files after two runs: the second run meets a known key and writes nothing more.
    EXPECT_EQ(2u, file_count(exports.path));
    const std::string json = "{\"key\":\"" + std::string(c->key) + "\",\"width\":16,\"height\":16,\"animation\":7,\"pose\":9}\n";
    EXPECT_EQ(Bytes(json.begin(), json.end()), read_file(exports.path + "/" + c->key + ".json"));

    // Facing the other way gives the same key.
    const std::string key = c->key;
    // Both the sprite attributes and the facing word are turned. The image is unmirrored before it
    // is hashed, so one texture serves both directions.
    s.hero(0, 4, 0x60, kHeroX);
    s.put16(0x0C69 + 2, 0x6000);
    s.run();
    EXPECT_EQ(key, std::string(hd_sprite_state()->key));
    EXPECT_EQ(1, hd_sprite_state()->flip);
    EXPECT_EQ(1u, hd_sprite_key_count());
}

TEST_F(HdSpritesTest, RunLengthsAndTies) {
    reset_pass({{"QVR1_HD_EXPORT", exports.path.c_str()}});
    {
        Scene s;
        // Moves the default hero off screen so that the runs placed below are the ones considered.
        for (int e = 0; e < 4; ++e) s.ppu->mem.oam[e * 2] = (uint16_t)(240 << 8);
        s.hero(10, 1, 0x20, kHeroX); // a run of one
        s.run();
        EXPECT_EQ(nullptr, hd_sprite_state()->key_record);
        // Entries 20 to 52 form one run of 33. Neither this length nor a run of one gives a key,
        // while the default run of four does.
        s.hero(20, 33, 0x20, kHeroX); // a run of 33
        s.run();
        EXPECT_EQ(nullptr, hd_sprite_state()->key_record);
        EXPECT_EQ(0u, hd_sprite_key_count());
    }
    {
        Scene s;
        // Both runs are four entries long; the one that starts earlier in OAM is chosen.
        s.hero(40, 4, 0x20, kHeroX + 20); // a second run of four, later in OAM
        s.ppu->mem.oam[4 * 2] = (uint16_t)(240 << 8);
        s.run();
        EXPECT_EQ(0, hd_sprite_state()->run_start);
        EXPECT_EQ(kHeroX, hd_sprite_state()->box_x);
    }
}

TEST_F(HdSpritesTest, ReplacedHeroIsPastedOverTheRepeatedFrame) {
    // Needed for its palette alone: the key must be known before the texture can be written, and
    // the texture must be in place before the first run looks for it.
    Scene probe;
    const auto img = hero_image(probe.ppu);
    const std::string key = key_of(img.data(), img.size() * 4);
    write_texture(key);
    reset_pass({{"QVR1_HD_SPRITES", "1"}, {"QVR1_HD_PACK", pack.path.c_str()}});
    Scene s;
    s.run();
    const HdSpriteCandidate* c = hd_sprite_state();
    ASSERT_TRUE(c->candidate);
    ASSERT_TRUE(c->replaced);
    int32_t scale = 0;
    const uint32_t* out = hd_output_frame(s.frame.data(), 256, 224, &scale);
    ASSERT_EQ(4, scale);
    const uint32_t backdrop = hd_color_from_bgr555(0x2108);
    // Inside the box: the texture over the background behind the hero.
    const auto at = [&](int x, int y) { return out[(size_t)y * 1024 + x]; };
    EXPECT_EQ(0xFFFF0000u, at(4 * kHeroX, 4 * kHeroY));
    const uint32_t bb = backdrop & 0xFF, bg = (backdrop >> 8) & 0xFF, br = (backdrop >> 16) & 0xFF;
    // Blue with alpha 128 over the backdrop, each channel rounded to nearest. The backdrop is 66
    // in all three channels, so red and green become (66 * 127 + 127) / 255 = 33 and blue becomes
    // 161. The hero's own pixels do not show through, because the box is first refilled with what
    // lies behind him.
    const uint32_t blend = 0xFF000000u | (((br * 127 + 127) / 255) << 16) | (((bg * 127 + 127) / 255) << 8) |
                           ((255 * 128 + bb * 127 + 127) / 255);
    EXPECT_EQ(blend, at(4 * kHeroX + 63, 4 * kHeroY + 63));
    // Outside the box: exact repetition.
    bool exact = true;
    for (int y = 0; y < 896; ++y)
        for (int x = 0; x < 1024; ++x) {
            const bool inside = x >= 4 * kHeroX && x < 4 * kHeroX + 64 && y >= 4 * kHeroY && y < 4 * kHeroY + 64;
            if (!inside && at(x, y) != s.frame[(size_t)(y / 4) * 256 + x / 4]) exact = false;
        }
    EXPECT_TRUE(exact);

    // A changed presented frame is not pasted over.
    s.frame[5] ^= 1;
    // The altered pixel is far from the hero, yet the paste is dropped for the whole frame and the
    // hero appears as plain repetition. The helper at() captures out by reference, so it reads the
    // new result.
    out = hd_output_frame(s.frame.data(), 256, 224, &scale);
    EXPECT_EQ(s.frame[(size_t)kHeroY * 256 + kHeroX], at(4 * kHeroX, 4 * kHeroY));
    s.frame[5] ^= 1;

    // Mirrored when the hero faces the other way.
    s.hero(0, 4, 0x60, kHeroX);
    s.put16(0x0C69 + 2, 0x6000);
    s.run();
    ASSERT_TRUE(hd_sprite_state()->replaced);
    out = hd_output_frame(s.frame.data(), 256, 224, &scale);
    // The opaque half has moved to the right edge: output column 63 of the box now shows texture
    // column 0.
    EXPECT_EQ(0xFFFF0000u, at(4 * kHeroX + 63, 4 * kHeroY));
    EXPECT_EQ(blend, at(4 * kHeroX, 4 * kHeroY));

    // The pack is read once per key: the texture removed, the key still pastes.
    std::remove((pack.path + "/" + key + ".qvhd").c_str());
    // The frame is replaced though its file is gone, so the texture must still be held in memory
    // under the key.
    s.run();
    EXPECT_TRUE(hd_sprite_state()->replaced);
    EXPECT_EQ(1u, hd_sprite_key_count());
}

TEST_F(HdSpritesTest, VerificationFailsWhenTheFrameDiffers) {
    Scene probe;
    const auto img = hero_image(probe.ppu);
    write_texture(key_of(img.data(), img.size() * 4));
    reset_pass({{"QVR1_HD_SPRITES", "1"}, {"QVR1_HD_PACK", pack.path.c_str()}});
    Scene s;
    hd_sprite_capture(s.ppu, s.wram.data(), 0);
    for (int line = 0; line <= 224; ++line) {
        ppu_run_line(s.ppu, line);
        hd_sprite_render_line(s.ppu, line);
    }
    ASSERT_TRUE(hd_sprite_state()->candidate);
    // The pixel is changed after the last line and before frame end, where the comparison takes
    // place. It lies on tile 0's transparent diagonal, so the check also covers places where the
    // backdrop shows through.
    s.frame[(size_t)(kHeroY + 3) * 256 + kHeroX + 3] ^= 0x10;
    hd_frame_end(s.ppu);
    EXPECT_FALSE(hd_sprite_state()->replaced);
}

TEST_F(HdSpritesTest, BoxesOutsideTheConsoleColumnsAreNotReplaced) {
    Scene probe;
    const auto img = hero_image(probe.ppu);
    write_texture(key_of(img.data(), img.size() * 4));
    reset_pass({{"QVR1_HD_SPRITES", "1"}, {"QVR1_HD_PACK", pack.path.c_str()}});
    {
        Scene s;
        s.set_width(342);
        // Half of the hero lies left of console column 0. He is still found and given a key, but a
        // box that leaves the 256 columns is not offered for replacement.
        s.hero(0, 4, 0x20, -8); // reaches into the left margin
        s.put16(0x0B19 + 2, (uint16_t)(kCameraX));
        s.run();
        EXPECT_NE(nullptr, hd_sprite_state()->key_record);
        EXPECT_FALSE(hd_sprite_state()->candidate);
    }
    {
        Scene s;
        // The upper pair starts at row 216 and the lower pair at row 224, one past the last
        // visible row, so the box would end at 232.
        for (int k = 0; k < 4; ++k) s.ppu->mem.oam[k * 2] = (uint16_t)((kHeroX + (k & 1) * 8) | ((216 + (k >> 1) * 8) << 8));
        s.run();
        EXPECT_FALSE(hd_sprite_state()->candidate); // below line 224
    }
}

TEST_F(HdSpritesTest, RegistryHoldsAtMost512Keys) {
    reset_pass({{"QVR1_HD_EXPORT", exports.path.c_str()}});
    Scene s;
    for (int i = 0; i < 513; ++i) {
        // Entry 129 is colour 1, which the hero's tiles use, so each value gives a new image and a
        // new key. The PPU need not draw: the image is built from OAM, VRAM and palette.
        s.ppu->mem.cgram[129] = (uint16_t)i;
        hd_sprite_capture(s.ppu, s.wram.data(), 0);
        hd_frame_end(s.ppu);
    }
    EXPECT_EQ(512u, hd_sprite_key_count());
    // The 513th key finds the registry full, so it gets no record and no export. The 512 accepted
    // keys leave two files each.
    EXPECT_EQ(nullptr, hd_sprite_state()->key_record);
    EXPECT_EQ(1024u, file_count(exports.path));
}

TEST_F(HdSpritesTest, TraceLine) {
    TempDir dir;
    const std::string trace = dir.path + "/trace.jsonl";
    reset_pass({{"QVR1_HD_TRACE", trace.c_str()}, {"QVR1_HD_SPRITES", "1"}});
    Scene s;
    s.run();
    const Bytes b = read_file(trace);
    const std::string line(b.begin(), b.end());
    // No pack is set, so the hero is traced with his key although he is not a candidate. The box
    // is x, y, width and height in console pixels, and frame numbers start at 0 after a reset.
    EXPECT_EQ("{\"frame\":0,\"candidate\":0,\"replaced\":0,\"key\":\"" + std::string(hd_sprite_state()->key) +
                  "\",\"box\":[100,60,16,16],\"flip\":0}\n",
              line);
}

} // namespace
