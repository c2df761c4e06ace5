// Writes the seed corpora of the fuzz targets, all made here from our own
// synthetic data: `qvr1_fuzz_seeds DIR` fills DIR/<target>/ with snapshot
// images of every readable layout version, cartridge images with and
// without a copier header, SRAM files, a BPS patch and a past finding, and
// settings files (every key, duplicate keys and sections, long comments,
// other line ends).
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bps_seed.h"
#include "digest.h"
#include "game_hooks.h"
#include "runtime.h"
#include "runtime_util.h"
#include "savestate.h"
#include "settings/settings_model.h"
#include "state_stream.h"
#include "synthetic_image.h"
#include "synthetic_machine.h"
#include "ws_layer_cache.h"
#include "stream_state.h"

namespace {

bool write_seed(const std::string& dir, const char* name, const std::vector<uint8_t>& bytes) {
    ::mkdir(dir.c_str(), 0777);
    const std::string path = dir + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

void put_number(std::vector<uint8_t>& out, uint64_t x) {
    for (;;) {
        const uint8_t low = x & 0x7F;
        x >>= 7;
        if (x == 0) {
            out.push_back(0x80 | low);
            return;
        }
        out.push_back(low);
        --x;
    }
}

void put_le32(std::vector<uint8_t>& out, uint32_t x) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// A patch that uses all four actions; the target is computed alongside.
std::vector<uint8_t> bps_seed_patch() {
    std::vector<uint8_t> source(kBpsSeedSourceBytes);
    bps_seed_source(source.data());
    std::vector<uint8_t> target;
    std::vector<uint8_t> actions;
    auto action = [&](uint64_t kind, uint64_t count) { put_number(actions, ((count - 1) << 2) | kind); };
    // Source read of 200 bytes.
    action(0, 200);
    target.insert(target.end(), source.begin(), source.begin() + 200);
    // Target read of 16 bytes.
    const char* text = "synthetic patch!";
    action(1, 16);
    actions.insert(actions.end(), text, text + 16);
    target.insert(target.end(), text, text + 16);
    // Source copy of 100 bytes from offset 300 (relative +300).
    action(2, 100);
    put_number(actions, 300u << 1);
    target.insert(target.end(), source.begin() + 300, source.begin() + 400);
    // Target copy of 50 bytes from target offset 10 (relative +10).
    action(3, 50);
    put_number(actions, 10u << 1);
    for (int i = 0; i < 50; ++i) target.push_back(target[10 + i]);

    std::vector<uint8_t> patch = {'B', 'P', 'S', '1'};
    put_number(patch, source.size());
    put_number(patch, target.size());
    put_number(patch, 0);
    patch.insert(patch.end(), actions.begin(), actions.end());
    put_le32(patch, crc32(source.data(), source.size()));
    put_le32(patch, crc32(target.data(), target.size()));
    put_le32(patch, crc32(patch.data(), patch.size()));

    size_t got = 0;
    uint8_t* applied = bps_apply(source.data(), source.size(), patch.data(), patch.size(), &got);
    const bool same = applied && got == target.size() && std::memcmp(applied, target.data(), got) == 0;
    std::free(applied);
    if (!same) std::fprintf(stderr, "qvr1_fuzz_seeds: the BPS seed does not apply\n");
    return same ? patch : std::vector<uint8_t>{};
}

bool write_text(const std::string& dir, const char* name, const std::string& text) {
    return write_seed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Every key the settings file knows, by section, one "key=value" line each;
// value(i) gives the i-th value.
std::string settings_text(int (*value)(int), const char* eol) {
    std::string t = std::string("[GraphicsV1]") + eol;
    int i = 0;
    for (int row = 0; row < kGraphicsFieldCount; ++row)
        t += std::string(kGraphicsFieldTable[row].key) + "=" + std::to_string(value(i++)) + eol;
    t += std::string("edge=") + std::to_string(value(i++) & 3) + eol;
    t += std::string("[ControlsV1]") + eol;
    static const std::pair<const char*, int> groups[] = {{"source", 2},      {"deadzone", 2},    {"keys", 24},
                                                        {"pads", 24},       {"assist_keys", 4}, {"assist_pads", 4},
                                                        {"assist_enabled", 1}};
    for (const auto& [name, count] : groups)
        for (int n = 0; n < count; ++n) t += name + std::to_string(n) + "=" + std::to_string(value(i++)) + eol;
    t += std::string("[Host]") + eol;
    for (const char* key : {"Haptics", "FrameGen", "SquarePixels", "Scaling"})
        t += std::string(key) + "=" + std::to_string(value(i++) & 1) + eol;
    t += std::string("[Paths]") + eol + "QVR1=/roms/game.sfc" + eol + "MSU1=\"  /music/pack \"" + eol;
    return t;
}

bool settings_seeds(const std::string& dir) {
    bool ok = write_text(dir, "every_key.ini", settings_text([](int i) { return i % 7; }, "\n"));
    // The same keys twice (the first counts), a second section of a name
    // (ignored), other case.
    std::string dup = settings_text([](int i) { return i % 5; }, "\n");
    dup += settings_text([](int i) { return 100 + i; }, "\n");
    dup += "[graphicsv1]\nVOLUME=3\nvolume=4\n";
    ok = write_text(dir, "duplicates.ini", dup) && ok;
    // Long comments and blank lines between the keys, CR LF line ends and a
    // byte-order mark.
    std::string commented = "\xEF\xBB\xBF; settings\r\n";
    const std::string body = settings_text([](int i) { return (i * 3) % 11; }, "\r\n");
    for (size_t at = 0, line = 0; at < body.size(); ++line) {
        const size_t end = body.find('\n', at);
        commented.append(body, at, end - at + 1);
        if (line % 8 == 0) commented += "; " + std::string(2000, 'c') + "\r\n\r\n";
        at = end + 1;
    }
    ok = write_text(dir, "long_comments.ini", commented) && ok;
    // Quoted values, blanks around names, keys without values, no final line end.
    ok = write_text(dir, "quoted.ini",
                    "[ GraphicsV1 ]\n volume = \"55\" \nscale='2'\nscreen=\n=7\n[Host]\nHaptics=0") &&
         ok;
    return ok;
}

} // namespace

// A synthetic level for the widescreen decision: the level words and
// registers, the 64 x 32 tilemap at $7800 holding the visible tiles, and an
// image with a row-major map at $C1:1000 and metatiles at $81:8000 (the
// layout the decision calibrates to).
std::vector<uint8_t> ws_margins_seed() {
    auto meta_entry = [](int m, int tx, int ty) { return (uint16_t)(1 + (m * 16 + ty * 4 + tx) % 1000); };
    auto metatile = [](int mx, int my) { return (mx * 7 + my * 3) % 256; };
    auto tile = [&](int x, int y) { return meta_entry(metatile(x >> 2, y >> 2), x & 3, y & 3); };
    std::vector<uint8_t> out(40, 0);
    auto put16 = [](uint8_t* p, uint16_t v) {
        p[0] = (uint8_t)v;
        p[1] = (uint8_t)(v >> 8);
    };
    out[0] = 0xC1;
    put16(&out[2], 0x1000);
    put16(&out[4], 0x8000);
    put16(&out[6], 0x7800);
    put16(&out[10], 1792);
    put16(&out[12], 640);
    put16(&out[14], 32);
    put16(&out[16], 2);
    put16(&out[18], 7);
    put16(&out[20], 1);
    out[22] = 1;     // BG mode 1
    out[23] = 0x79;  // BG1 tilemap at $7800, 64 wide
    out[25] = 1;     // BG1 on the main screen
    put16(&out[27], 640);
    put16(&out[31], 32);
    out[39] = 1;     // 342 pixels
    std::vector<uint8_t> vram(4096, 0);
    for (int col = 80; col <= 112; ++col)
        for (int row = 4; row < 33; ++row) {
            const size_t word = (size_t)(row % 32) * 32 + (size_t)(col % 32) + ((col & 32) ? 1024 : 0);
            put16(&vram[2 * word], tile(col, row));
        }
    out.insert(out.end(), vram.begin(), vram.end());
    std::vector<uint8_t> image(0x40000, 0);
    for (int m = 0; m < 256; ++m)
        for (int ty = 0; ty < 4; ++ty)
            for (int tx = 0; tx < 4; ++tx) put16(&image[0x18000 + 32 * m + 8 * ty + 2 * tx], meta_entry(m, tx, ty));
    for (int my = 0; my < 32; ++my)
        for (int mx = 0; mx < 64; ++mx) put16(&image[0x11000 + 128 * my + 2 * mx], (uint16_t)metatile(mx, my));
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

std::vector<uint8_t> ws_blob() {
    std::vector<uint8_t> blob(ws_state_size());
    if (!ws_state_save(blob.data(), blob.size())) blob.clear();
    return blob;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvr1_fuzz_seeds DIR\n");
        return 2;
    }
    const std::string root = argv[1];
    ::mkdir(root.c_str(), 0777);
    bool ok = true;

    // Snapshot images of every readable version, of the machine the target
    // brings up.
    if (!synthetic_machine_up("/tmp", 3)) return 1;
    synthetic_snapshot(kSnapshotVersion); // the first save settles the E flag
    for (const char* target : {"fuzz_snapshot_load", "fuzz_snapshot_run"}) {
        const std::string snap = root + "/" + target;
        for (uint32_t v = kSnapshotMinVersion; v <= kSnapshotVersion; ++v) {
            const std::vector<uint8_t> image = synthetic_snapshot(v);
            char name[32];
            std::snprintf(name, sizeof name, "version%u.sav", v);
            ok = !image.empty() && write_seed(snap, name, image) && ok;
        }
        ok = write_seed(snap, "header_only.sav", {'S', 'L', 'T', 'R', 9, 0, 0, 0}) && ok;
    }
    runtime_shutdown();

    // Cartridge images: LoROM, the same behind a copier header, a HiROM.
    const std::string roms = root + "/fuzz_rom_load";
    const std::vector<uint8_t> lorom = synthetic_cart_image();
    ok = write_seed(roms, "lorom.sfc", lorom) && ok;
    std::vector<uint8_t> copier(512, 0);
    copier.insert(copier.end(), lorom.begin(), lorom.end());
    ok = write_seed(roms, "lorom_copier.smc", copier) && ok;
    SyntheticImage hirom;
    hirom.map = SyntheticMap::kHirom;
    hirom.size = 0x10000;
    hirom.sram_size = 2048;
    hirom.title = "RELIABILITY TEST CART";
    hirom.nmi = static_cast<uint16_t>(kGameNmiEntry);
    hirom.bytes = {{0x8000, std::vector<uint8_t>(lorom.begin(), lorom.begin() + 0x40)}};
    ok = write_seed(roms, "hirom.sfc", synthetic_image(hirom)) && ok;

    // SRAM files: the one size that loads, and one that does not.
    const std::string sram = root + "/fuzz_sram_file";
    std::vector<uint8_t> save(2048);
    synthetic_sram_generation(7, save.data(), save.size());
    ok = write_seed(sram, "save.srm", save) && ok;
    save.resize(2047);
    ok = write_seed(sram, "short.srm", save) && ok;

    const std::vector<uint8_t> patch = bps_seed_patch();
    ok = !patch.empty() && write_seed(root + "/fuzz_bps_patch", "seed.bps", patch) && ok;
    // A finding kept in the corpus: valid CRCs against the target's source
    // and a declared target of 64 GiB, which the applier must refuse.
    const std::vector<uint8_t> huge_target = {
        0x42, 0x50, 0x53, 0x31, 0x00, 0x87, 0x6E, 0x73, 0x00, 0x00, 0x00, 0x81, 0x80, 0x1C, 0x85, 0xBD, 0x73,
        0x79, 0x6E, 0x74, 0x68, 0x65, 0x74, 0x69, 0x63, 0x20, 0x70, 0x61, 0x74, 0x63, 0x68, 0x21, 0x0E, 0x82,
        0x58, 0x83, 0x3F, 0x80, 0x94, 0xF4, 0x74, 0x21, 0x11, 0xE6, 0x84, 0xEA, 0x27, 0xA9, 0xD6, 0x06, 0x38};
    ok = write_seed(root + "/fuzz_bps_patch", "finding-64gib-target.bps", huge_target) && ok;

    ok = settings_seeds(root + "/fuzz_settings_file") && ok;

    // Tile cache blobs: the empty cache's, and one with captured, guessed
    // and decoded tiles on both layers and a deck-mode layer.
    const std::string ws = root + "/fuzz_ws_state_load";
    ok = write_seed(ws, "empty.wssh", ws_blob()) && ok;
    ws_set_layer_world(0, 5000 * 8, 100);
    for (int i = 0; i < 40; ++i) ws_cache_decode_force(0, 4990 + i, 12 + i % 5, (uint16_t)(0x100 + i));
    ws_cache_prefill(0, 4980, 13, 0x0777);
    ws_set_layer_deck_mode(1, 1);
    ws_set_layer_world(1, 64, 0);
    for (int i = 0; i < 20; ++i) ws_cache_west_fill(1, i % 8, i / 8, (uint16_t)(0x200 + i));
    ok = write_seed(ws, "populated.wssh", ws_blob()) && ok;
    ws_cache_module_reset();
    ok = write_seed(root + "/fuzz_ws_margins", "level.bin", ws_margins_seed()) && ok;
    std::vector<uint8_t> header_only = ws_margins_seed();
    header_only.resize(40 + 4096);
    ok = write_seed(root + "/fuzz_ws_margins", "no_image.bin", header_only) && ok;

    // Stream blocks: version 2 as saved, and its version-1 form.
    std::vector<uint8_t> zvs(stream_state_size());
    if (stream_state_save(zvs.data(), zvs.size())) {
        ok = write_seed(root + "/fuzz_stream_state_load", "version2.zvs", zvs) && ok;
        std::vector<uint8_t> v1(zvs.begin(), zvs.begin() + kStreamStateSizeV1);
        v1[4] = 1;
        v1[8] = (uint8_t)kStreamStateSizeV1;
        v1[9] = (uint8_t)(kStreamStateSizeV1 >> 8);
        ok = write_seed(root + "/fuzz_stream_state_load", "version1.zvs", v1) && ok;
    } else {
        ok = false;
    }

    // A SuperFX plotting loop with a replay configured around it (margin 40,
    // entry $8000, bounds at $0100 and $0102, 8 rows), run for 30 grants of
    // clocks, the last one publishing.
    {
        std::vector<uint8_t> fx = {0x0D, 1, 40, 0, 0x00, 0x80, 0x00, 0x01, 0x02, 0x01, 8, 0x04, 0x01, 0, 0, 2};
        fx.push_back(30);
        for (int i = 0; i < 30; ++i) {
            fx.push_back(0x00);
            fx.push_back(i == 29 ? 0x90 : 0x80);
            fx.push_back(0xFF);
        }
        const uint8_t program[] = {0xA2, 0x00, 0xA1, 0x00, 0xFC, 0x40, 0x00, 0xFD, 0x0A, 0x80, 0xB1,
                                   0x3D, 0xC2, 0x03, 0x03, 0x03, 0x3E, 0x73, 0x4E, 0x4C, 0x3C, 0x01,
                                   0xD2, 0xA0, 0x40, 0xB2, 0x3F, 0x60, 0x0C, 0xE4, 0x01, 0x00, 0x01};
        fx.insert(fx.end(), program, program + sizeof program);
        ok = write_seed(root + "/fuzz_superfx", "plot_loop.bin", fx) && ok;
    }

    if (!ok) std::fprintf(stderr, "qvr1_fuzz_seeds: could not write every seed\n");
    return ok ? 0 : 1;
}
