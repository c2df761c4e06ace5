// Writes the seed corpora of the fuzz targets, all made here from our own
// synthetic data: `qvr1_fuzz_seeds DIR` fills DIR/<target>/ with snapshot
// images of every readable layout version (the current one with its digest
// trailer and without), cartridge images with and
// without a copier header, SRAM files, a BPS patch and a past finding,
// settings files (every key, duplicate keys and sections, long comments,
// other line ends), tile cache blobs, stream blocks, HD pack files,
// coprocessor sections, firmware and data-ROM files, and the diagnostics'
// and music player's text, patch and track files.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bps_seed.h"
#include "snes/coproc/cx4/cx4.h"
#include "util/digest.h"
#include "snes/coproc/dsp1/dsp1.h"
#include "game_hooks.h"
#include "hd_fuzz_pack.h"
#include "runtime.h"
#include "util/runtime_util.h"
#include "snes/coproc/sa1/sa1.h"
#include "savestate.h"
#include "settings/settings_model.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"
#include "synthetic_image.h"
#include "synthetic_machine.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "stream_state.h"
#include "tests/support/scratch_folder.h"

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

// HD texture pack files as the HD tests write them: textures, preload
// lists, centre and silhouette indexes, object bases and a world, naming the
// fuzz targets' material table (hd_fuzz_pack.h).
void put_le16(std::vector<uint8_t>& out, uint32_t x) {
    out.push_back(static_cast<uint8_t>(x));
    out.push_back(static_cast<uint8_t>(x >> 8));
}

std::vector<uint8_t> text_bytes(const std::string& t) { return std::vector<uint8_t>(t.begin(), t.end()); }

std::vector<uint8_t> hd_texture_seed(int w, int h) {
    std::vector<uint8_t> b = {'Q', 'V', 'H', 'D', 'v', '0', '0', '1'};
    put_le16(b, (uint32_t)w);
    put_le16(b, (uint32_t)h);
    for (int i = 0; i < w * h; ++i) put_le32(b, 0xFF000000u + (uint32_t)i);
    return b;
}

std::string hd_hex_key(const std::string& name) {
    uint8_t d[32];
    char k[65];
    sha256(name.data(), name.size(), d);
    sha256_hex(d, k);
    return k;
}

bool hd_pack_seeds(const std::string& root) {
    bool ok = true;
    const std::string tex = root + "/fuzz_hd_texture";
    ok = write_seed(tex, "small.qvhd", hd_texture_seed(8, 4)) && ok;
    ok = write_seed(tex, "tile.qvhd", hd_texture_seed(128, 128)) && ok;
    std::vector<uint8_t> longer = hd_texture_seed(4, 4);
    longer.push_back(0);
    ok = write_seed(tex, "one_byte_long.qvhd", longer) && ok;

    // Keys the preload target's loader serves (a decimal first digit) and one
    // it refuses.
    std::vector<std::string> served, refused;
    for (int i = 0; served.size() < 3 || refused.empty(); ++i) {
        const std::string k = hd_hex_key("preload-" + std::to_string(i));
        (k[0] <= '9' ? served : refused).push_back(k);
    }
    std::sort(served.begin(), served.end());
    std::string list = "QVHPv001 3\n";
    for (const std::string& k : served) list += k + "\n";
    ok = write_seed(root + "/fuzz_hd_preload", "three.txt", text_bytes(list)) && ok;
    ok = write_seed(root + "/fuzz_hd_preload", "refused.txt", text_bytes("QVHPv001 1\n" + refused[0] + "\n")) && ok;
    ok = write_seed(root + "/fuzz_hd_preload", "crlf.txt", text_bytes("QVHPv001 1\r\n" + served[0] + "\r\n")) && ok;

    const std::vector<std::string> keys = hd_fuzz_material_keys();
    int m32 = 0, m3x2 = 0;
    for (int i = 0; i < 4; ++i) {
        if (hd_fuzz_material_size(i)[0] == 32 && hd_fuzz_material_size(i)[1] == 32) m32 = i;
        if (hd_fuzz_material_size(i)[0] == 3) m3x2 = i;
    }
    std::vector<std::string> alias = {hd_hex_key("alias-0"), hd_hex_key("alias-1")};
    std::sort(alias.begin(), alias.end());
    const std::string centres = "QVHCv001 2\n" + alias[0] + " " + keys[m32] + "\n" + alias[1] + " " + keys[m32] + "\n";
    ok = write_seed(root + "/fuzz_hd_centers", "two.txt", text_bytes(centres)) && ok;
    const std::string sil = "QVHOs001 2\n" + alias[0] + " " + keys[m3x2] + "\n" + alias[1] + " " + keys[m32] + "\n";
    ok = write_seed(root + "/fuzz_hd_silhouettes", "two.txt", text_bytes(sil)) && ok;

    std::vector<uint8_t> bases = {'Q', 'V', 'H', 'D', 'b', '0', '0', '1'};
    put_le32(bases, 2);
    for (int i : {std::min(m32, m3x2), std::max(m32, m3x2)}) {
        bases.insert(bases.end(), keys[i].begin(), keys[i].end());
        const int w = hd_fuzz_material_size(i)[0], h = hd_fuzz_material_size(i)[1];
        put_le16(bases, (uint32_t)w);
        put_le16(bases, (uint32_t)h);
        for (int p = 0; p < w * h; ++p) put_le32(bases, 0xFF101010u + (uint32_t)p);
    }
    ok = write_seed(root + "/fuzz_hd_bases", "two.bin", bases) && ok;

    std::vector<uint8_t> world = {'Q', 'V', 'H', 'W', 'v', '0', '0', '2'};
    const uint32_t columns[3] = {2, 1, 1}, rows[3] = {1, 1, 1};
    for (int l = 0; l < 3; ++l) {
        put_le32(world, columns[l]);
        put_le32(world, rows[l]);
    }
    for (int i = 0; i < 256; ++i) put_le32(world, 0xFF000000u | (uint32_t)i * 0x010101u);
    for (int c = 0; c < 4; ++c) {
        world.insert(world.end(), keys[m32].begin(), keys[m32].end());
        for (int p = 0; p < 1024; ++p) put_le32(world, p % 3 ? 0xFF000000u | (uint32_t)(p & 0xFF) * 0x010101u : 0);
    }
    ok = write_seed(root + "/fuzz_hd_world", "four_cells.bin", world) && ok;
    return ok;
}

// Coprocessor seeds: each chip's snapshot section after a short program of
// our own ran, followed by its program bytes; the computed CX4 data ROM as a
// matching cross-check file and a short one.
std::vector<uint8_t> section_bytes(void (*save)(void*, StateStream*), void* chip) {
    return state_stream_bytes([save, chip](StateStream* s) { save(chip, s); });
}

bool coprocessor_seeds(const std::string& root) {
    bool ok = true;
    // SA-1: open I-RAM, write a byte, interrupt the console, loop.
    const std::vector<uint8_t> sa1_code = {0xA9, 0xFF, 0x8D, 0x2A, 0x22, 0xA9, 0x42, 0x8D, 0x00,
                                           0x30, 0xA9, 0x80, 0x8D, 0x09, 0x22, 0x80, 0xFE};
    std::vector<uint8_t> rom(0x20000, 0xEA), bwram(0x2000, 0);
    std::copy(sa1_code.begin(), sa1_code.end(), rom.begin());
    Sa1State* sa1 = sa1_create(rom.data(), (uint32_t)rom.size(), bwram.data(), (uint32_t)bwram.size());
    if (!sa1) return false;
    sa1_bus_write(sa1, 0x00, 0x2203, 0x00);
    sa1_bus_write(sa1, 0x00, 0x2204, 0x80);
    sa1_bus_write(sa1, 0x00, 0x2200, 0x00);
    sa1_run(sa1, 2000);
    std::vector<uint8_t> seed = section_bytes([](void* c, StateStream* s) { sa1_save_state((Sa1State*)c, s); }, sa1);
    sa1_free(sa1);
    seed.insert(seed.end(), sa1_code.begin(), sa1_code.end());
    seed.resize(2238 + 4096, 0xEA);
    for (uint8_t b : {0x00, 0x01, 0x80, 0x3F, 0x0B, 0x10, 0x80, 0x00, 0x21})
        seed.push_back(b);
    ok = write_seed(root + "/fuzz_sa1_state", "running.bin", seed) && ok;

    // CX4: A <- $12, RAM register <- A, data RAM $05 <- it, HALT; started.
    const std::vector<uint8_t> cx4_code = {0x12, 0x64, 0x0C, 0xE0, 0x05, 0xEC, 0x00, 0xFC};
    std::vector<uint8_t> crom(0x10000, 0), cram(0x2000, 0);
    std::copy(cx4_code.begin(), cx4_code.end(), crom.begin());
    Cx4State* cx4 = cx4_create(crom.data(), (uint32_t)crom.size(), cram.data(), (uint32_t)cram.size());
    if (!cx4) return false;
    cx4_synthesize_data_rom(cx4);
    for (uint16_t r : {0x7F49, 0x7F4B, 0x7F4D, 0x7F4E}) cx4_write(cx4, r, 0);
    cx4_write(cx4, 0x7F4A, 0x80);
    cx4_write(cx4, 0x7F4F, 0);
    std::vector<uint8_t> cseed = section_bytes([](void* c, StateStream* s) { cx4_save_state((Cx4State*)c, s); }, cx4);
    cseed.insert(cseed.end(), cx4_code.begin(), cx4_code.end());
    cseed.resize(4337 + 4096, 0);
    for (uint8_t b : {0x1F, 0x48, 0x00, 0x1F, 0x47, 0x00, 0x9F, 0x5E, 0x00})
        cseed.push_back(b);
    ok = write_seed(root + "/fuzz_cx4_state", "started.bin", cseed) && ok;

    std::vector<uint8_t> table;
    for (uint32_t i = 0; i < 1024; ++i) {
        const uint32_t v = cx4_data_rom_entry(cx4, i);
        table.push_back((uint8_t)v);
        table.push_back((uint8_t)(v >> 8));
        table.push_back((uint8_t)(v >> 16));
    }
    cx4_free(cx4);
    ok = write_seed(root + "/fuzz_cx4_data_rom", "matching.rom", table) && ok;
    // A file that differs in a few entries and runs past the table, and a
    // short one that differs from it.
    std::vector<uint8_t> differing = table;
    for (size_t at : {size_t{0}, size_t{1500}, size_t{3069}}) differing[at] ^= 0x5A;
    differing.resize(3072 + 100, 0xEE);
    ok = write_seed(root + "/fuzz_cx4_data_rom", "differing.rom", differing) && ok;
    std::vector<uint8_t> short_differing(differing.begin(), differing.begin() + 1500);
    ok = write_seed(root + "/fuzz_cx4_data_rom", "short_differing.rom", short_differing) && ok;
    table.resize(3071);
    ok = write_seed(root + "/fuzz_cx4_data_rom", "short.rom", table) && ok;
    return ok;
}

// Valid files of the text and patch formats the diagnostics and the music
// player read, in the forms their own tests use: bundle texts, playback
// tables, input scripts, embedded IPS patches, MSU-1 tracks and WRAM dump
// windows and range lists.
std::vector<uint8_t> msu1_track(uint32_t loop, int frames, int step, int base) {
    std::vector<uint8_t> t = {'M', 'S', 'U', '1'};
    put_le32(t, loop);
    for (int i = 0; i < frames; ++i) {
        put_le16(t, (uint32_t)(int16_t)(base + i * step) & 0xFFFF);
        put_le16(t, (uint32_t)(int16_t)(-(base + i * step)) & 0xFFFF);
    }
    return t;
}

bool reader_seeds(const std::string& root) {
    bool ok = true;
    const std::string bundle = root + "/fuzz_bundle_text";
    ok = write_text(bundle, "manifest.json", R"({"format":"glassvault-v0230-portable-state","version":1})") && ok;
    ok = write_text(bundle, "master.json", R"({"_curFrameNo":7})") && ok;
    ok = write_text(bundle, "cpu65816.json",
                    R"({"regA":4660,"regX":1,"regY":2,"regS":8191,"regD":0,"regDB":8323072,"regPB":8388608,)"
                    R"("regPC":32768,"totalCycles":600,"flagC":true,"flagZ":false,"flagI":true,"flagD":false,)"
                    R"("flagX":true,"flagM":true,"flagV":false,"flagN":true,"flagE":false})") &&
         ok;
    std::string dsp = R"({"dspValues":[)";
    for (int i = 0; i < 128; ++i) dsp += (i ? "," : "") + std::to_string((i * 37) & 0xFF);
    ok = write_text(bundle, "dsp.json", dsp + R"(],"k":[1,2,255]})") && ok;
    ok = write_text(bundle, "ints.json", R"({"k": 12,"x":1,"regA":-5,"flagE":true})") && ok;

    const std::string play = root + "/fuzz_input_playback";
    ok = write_text(play, "masks.txt", "# header\n0\n80\n1F*3\n  1F * 2  \n100 2\n0x10\n\n; note\n2A ; trailing\n0000001\n") &&
         ok;
    ok = write_text(play, "comments.txt", "# nothing\n\n   ; here\n") && ok;
    ok = write_text(play, "long_line.txt", "1" + std::string(254, ' ') + "2" + std::string(44, ' ') + "\n") && ok;

    const std::string script = root + "/fuzz_input_script";
    ok = write_text(script, "wait.txt", "wait 32 == 1\n40\n") && ok;
    ok = write_text(script, "hold.txt", "hold 80 1B25 >= 100 timeout 3\n7\nwait 10 == 1 timeout 2\n") && ok;
    ok = write_text(script, "pulse.txt", "pulse 80 2 3 base 1 30 == 2D\n") && ok;
    ok = write_text(script, "options.txt",
                    "# first\nwait 100 < 0 signed width 1\nwait 100 == 1 mask 100\nwait 1FFFF == 0 width 1\n"
                    "wait 100 & 3 shift 2 width 2\n1F * 3\n20\n") &&
         ok;
    ok = write_text(script, "named.txt", "checkpoint start\nstate_save ../slot\nstate_load slot\n5\n") && ok;

    const std::string ips = root + "/fuzz_ips_patch";
    ok = write_text(ips, "empty.ips", "PATCHEOF") && ok;
    ok = write_text(ips, "record.ips", "PATCH" + std::string("\x00\x00\x01\x00\x02" "ab", 7) + "EOF") && ok;
    ok = write_text(ips, "run.ips", "PATCH" + std::string("\x00\x00\x04\x00\x00\x00\x03\x7F", 8) + "EOF") && ok;
    ok = write_text(ips, "both.ips",
                    "PATCH" + std::string("\x00\x00\x01\x00\x02" "ab" "\x00\x0F\xF0\x00\x00\x00\x10\x7F", 15) +
                        "EOFjunk") &&
         ok;

    const std::string msu = root + "/fuzz_msu1_track";
    ok = write_seed(msu, "loop_at_2.pcm", msu1_track(2, 5, 1, 10)) && ok;
    ok = write_seed(msu, "ramp.pcm", msu1_track(0, 600, 50, -15000)) && ok;
    ok = write_seed(msu, "loop_at_end.pcm", msu1_track(3, 3, 1, 30)) && ok;
    std::vector<uint8_t> odd = msu1_track(0x01020304, 1, 1, 1);
    odd.push_back(9);
    ok = write_seed(msu, "one_frame_odd.pcm", odd) && ok;

    const std::string wram = root + "/fuzz_wram_dump_ranges";
    ok = write_text(wram, "two.txt", "0-ff,100-1ff") && ok;
    ok = write_text(wram, "trailing_comma.txt", "0-ff,") && ok;
    ok = write_text(wram, "frames.txt", "7-7") && ok;
    ok = write_text(wram, "widest.txt", "1-1000000") && ok;
    std::string many;
    for (int i = 0; i < 32; ++i) many += (i ? "," : "") + std::to_string(i * 10) + "-" + std::to_string(i * 10 + 1);
    ok = write_text(wram, "most_ranges.txt", many) && ok;
    ok = write_text(wram, "all.txt", "0-1ffff") && ok;
    return ok;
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
    if (!synthetic_machine_up(scratch_base().c_str(), 3)) return 1;
    synthetic_snapshot(kSnapshotVersion); // the first save settles the E flag
    for (const char* target : {"fuzz_snapshot_load", "fuzz_snapshot_run"}) {
        const std::string snap = root + "/" + target;
        for (uint32_t v = kSnapshotMinVersion; v <= kSnapshotVersion; ++v) {
            const std::vector<uint8_t> image = synthetic_snapshot(v);
            char name[32];
            std::snprintf(name, sizeof name, "version%u.sav", v);
            ok = !image.empty() && write_seed(snap, name, image) && ok;
        }
        // The current layout as builds before the digest trailer wrote it.
        std::vector<uint8_t> untrailered = synthetic_snapshot(kSnapshotVersion);
        if (untrailered.size() > kSnapshotTrailerBytes) untrailered.resize(untrailered.size() - kSnapshotTrailerBytes);
        ok = write_seed(snap, "version9_untrailered.sav", untrailered) && ok;
        ok = write_seed(snap, "header_only.sav", {'S', 'L', 'T', 'R', 9, 0, 0, 0}) && ok;
    }
    runtime_shutdown();

    // Edition key files: the switch, the switch with a ROM line, line ends.
    const std::string keys = root + "/fuzz_mod_key_file";
    ok = write_text(keys, "on.cfg", "Wren=1\n") && ok;
    ok = write_text(keys, "off_rom.cfg", "Wren=0\nWrenRom=/games/rom.sfc\n") && ok;
    ok = write_text(keys, "crlf.cfg", "WrenRom=x\r\nWren=4294967295\r\n") && ok;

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

    ok = hd_pack_seeds(root) && ok;
    // DSP-1: a snapshot section of the firmware-free engine in the middle of a
    // command, and a small firmware image, each followed by port traffic
    // (command 0x00 with two parameters, polling and reads).
    {
        const std::vector<uint8_t> traffic = {0x06, 0x00, 0x07, 0x07, 0x06, 0x00, 0x06, 0x40,
                                              0x07, 0x06, 0x00, 0x06, 0x40, 0x13, 0x01, 0x00,
                                              0x00, 0x07, 0x07, 0x01, 0x00};
        Dsp1State* d = dsp1_create();
        std::vector<uint8_t> section(716);
        if (d) {
            dsp1_load_firmware(d, nullptr); // firmware-free: no image in the working folder
            dsp1_write(d, 0, 0x02);
            StateStreamMem s;
            state_stream_mem_init(&s, section.data(), section.size(), true);
            dsp1_save_state(d, &s.base);
            dsp1_free(d);
            for (uint8_t mode : {0, 1}) {
                std::vector<uint8_t> seed = {mode};
                seed.insert(seed.end(), section.begin(), section.end());
                seed.insert(seed.end(), traffic.begin(), traffic.end());
                ok = write_seed(root + "/fuzz_dsp1_state", mode ? "engine.bin" : "firmware.bin",
                                seed) && ok;
            }
        } else {
            ok = false;
        }
        // Firmware: DRC set, DR ready, wait for the host, answer the byte plus one.
        const uint32_t program[] = {0xC10007, 0xC00006, 0x97C008, 0x000091,
                                    0x090000, 0x000016, 0x97C018, 0xA00004};
        std::vector<uint8_t> fw(8192, 0);
        for (size_t i = 0; i < sizeof program / sizeof program[0]; i++)
            for (int k = 0; k < 3; k++) fw[i * 3 + k] = (uint8_t)(program[i] >> (8 * k));
        fw.insert(fw.end(), traffic.begin(), traffic.end());
        ok = write_seed(root + "/fuzz_dsp1_firmware", "answer.bin", fw) && ok;
    }
    ok = coprocessor_seeds(root) && ok;
    ok = reader_seeds(root) && ok;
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
