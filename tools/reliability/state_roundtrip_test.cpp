// Every field of every saved section comes back from a load: an image whose
// every byte was changed (two complementary patterns over all bytes, within
// the values each section's checks accept) is loaded over a machine that
// holds the other pattern, saved again and compared byte for byte with what
// was loaded. A field a loader drops keeps the other pattern's value, and a
// field it misreads takes a neighbour's; both show as a differing byte, named
// by its section and field. The bytes a loader normalises (filler, reserved
// bytes, masks, values reset after a load) are listed below, each with its
// reason; the test also checks that the two patterns differ in every other
// field, so that none can hide.
//
// Covered: the snapshot image of the synthetic machine under the game's hooks
// (65816, APU RAM, registers and timers, S-DSP, SPC700, DMA and HDMA, the
// picture unit with its memories and latches, SRAM, timing, WRAM, the serial
// pads, the host block and the widescreen section with its tile-cache and
// stream blobs), the same image under the generic hooks of other cartridges
// (whose host block keeps whether STP stopped the CPU and whether it waits
// after WAI), the cartridge section of the CX4, DSP-1 and SA-1 boards, and
// the DSP-1 firmware and CX4 data ROM as loaded from their files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "generic_hooks.h"
#include "margin_proxy.h"
#include "runtime.h"
#include "savestate.h"
#include "snapshot_hooks.h"
#include "interp/interp65816.h"
#include "snes/apu/apu.h"
#include "snes/apu/dsp.h"
#include "snes/apu/spc700.h"
#include "snes/cart/cart.h"
#include "snes/coproc/cx4/cx4.h"
#include "snes/coproc/dsp1/dsp1_internal.h"
#include "snes/ppu/ppu.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "snes/system/console.h"
#include "snes/system/core_cpu.h"
#include "snes/system/dma.h"
#include "stream_state.h"
#include "synthetic_machine.h"
#include "util/digest.h"
#include "util/env.h"
#include "util/le_bytes.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"
#include "ws_geometry.h"
#include "tests/support/scratch_folder.h"

namespace {

// ---- patterns ------------------------------------------------------------------

uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A value in [0, n) from h; the other pattern's is another one of the range.
uint64_t pick(uint64_t h, bool other, uint64_t n) {
    const uint64_t a = h % n;
    if (!other || n < 2) return a;
    return (a + 1 + (h >> 32) % (n - 1)) % n;
}

// A field's value from its hash, in one pattern or the other (little endian,
// at most 8 bytes).
using Gen = std::function<uint64_t(uint64_t h, bool other)>;

Gen below(uint64_t n) { return [n](uint64_t h, bool o) { return pick(h, o, n); }; }
Gen flag() { return below(2); }
// Any value within the mask; the other pattern has every mask bit flipped.
Gen bits(uint64_t m) { return [m](uint64_t h, bool o) { return (o ? ~h : h) & m; }; }
Gen one_of(std::vector<uint64_t> v) {
    return [v](uint64_t h, bool o) { return v[pick(h, o, v.size())]; };
}
// A signed value in [lo, lo + n).
Gen from(int64_t lo, uint64_t n) {
    return [lo, n](uint64_t h, bool o) { return (uint64_t)(lo + (int64_t)pick(h, o, n)); };
}

// Seeds of the patterns. Two complementary patterns tell a dropped field; a
// field misread from another shows in a seed where the two differ, which for
// two flags is one seed in two at random: a flag's value in seed s is bit
// s - 1 of its rule's number instead, so that over kSeeds seeds every two of
// the first 2^kSeeds rules differ at least once.
constexpr uint64_t kSeeds = 12;
constexpr uint64_t kCodeBits = kSeeds;

// ---- layouts -------------------------------------------------------------------

// What a load gives back of a field.
enum class Back {
    kSame,  // what was loaded
    kMask,  // what was loaded, masked
    kZero,  // zeros
    kCopy,  // the bytes given back at another place of the image
};

struct Rule {
    size_t at = 0, len = 0;
    std::string name;
    Gen gen;                // empty: each byte a pattern byte of its own
    bool structure = false; // the template's bytes in both patterns
    Back back = Back::kSame;
    uint64_t mask = 0;
    size_t from = 0;
    const char* why = nullptr;
};

struct Section {
    std::string name;
    size_t at, len;
};

uint64_t get_le(const uint8_t* p, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= (uint64_t)p[i] << (8 * i);
    return v;
}
void put_le(uint8_t* p, size_t n, uint64_t v) {
    for (size_t i = 0; i < n; ++i) p[i] = (uint8_t)(v >> (8 * i));
}

// The digest trailer of an image body, as a save writes it.
void add_trailer(std::vector<uint8_t>* img) {
    const size_t body = img->size();
    img->resize(body + kSnapshotTrailerBytes);
    sha256(img->data(), body, img->data() + body);
    put_u64(img->data() + body + 32, body);
    put_u32(img->data() + body + 40, kSnapshotTrailerMagic);
}

// A saved byte sequence as sections of fields. Bytes no rule names take any
// value and come back as loaded.
class Layout {
public:
    // Appends a section of n bytes whose template (the structure bytes) is
    // tmpl (zeros when null); rules then name offsets within it.
    void section(std::string name, const uint8_t* tmpl, size_t n) {
        base_ = tmpl_.size();
        sections_.push_back({std::move(name), base_, n});
        if (tmpl)
            tmpl_.insert(tmpl_.end(), tmpl, tmpl + n);
        else
            tmpl_.resize(tmpl_.size() + n, 0);
        owner_.resize(tmpl_.size(), -1);
    }
    size_t base() const { return base_; }
    size_t size() const { return tmpl_.size(); }
    uint8_t* tmpl() { return tmpl_.data(); }

    // The template's bytes, the same in both patterns.
    void structure(size_t at, size_t len, std::string name) {
        Rule r = rule(at, len, std::move(name));
        r.structure = true;
        add(r);
    }
    // A value from gen, given back as loaded.
    void value(size_t at, size_t len, std::string name, Gen gen) {
        Rule r = rule(at, len, std::move(name));
        r.gen = std::move(gen);
        add(r);
    }
    void flags(size_t at, size_t n, const std::string& name) {
        for (size_t i = 0; i < n; ++i) value(at + i, 1, name + (n > 1 ? " " + std::to_string(i) : ""), flag());
    }
    // Flags at base + each field's offset, named prefix + its name.
    struct Named {
        size_t at;
        const char* name;
    };
    void flag_fields(size_t base, std::initializer_list<Named> fields, const std::string& prefix = "") {
        for (const Named& f : fields) value(base + f.at, 1, prefix + f.name, flag());
    }
    // Any value; the load keeps the mask's bits.
    void masked(size_t at, size_t len, std::string name, uint64_t mask, const char* why) {
        Rule r = rule(at, len, std::move(name));
        r.back = Back::kMask;
        r.mask = mask;
        r.why = why;
        add(r);
    }
    // Any value; saved as zeros.
    void zero(size_t at, size_t len, std::string name, const char* why) {
        Rule r = rule(at, len, std::move(name));
        r.back = Back::kZero;
        r.why = why;
        add(r);
    }
    // Any value; saved as the bytes given back at the image's offset from.
    void copy(size_t at, size_t len, std::string name, size_t from, const char* why) {
        Rule r = rule(at, len, std::move(name));
        r.back = Back::kCopy;
        r.from = from;
        r.why = why;
        add(r);
    }
    void digest_trailer() { trailer_ = true; }
    size_t rules() const { return rules_.size(); }

    std::vector<uint8_t> make(uint64_t seed, bool other) const {
        std::vector<uint8_t> img = tmpl_;
        for (size_t i = 0; i < img.size(); ++i) {
            const int r = owner_[i];
            if (r >= 0 && (rules_[r].structure || rules_[r].gen)) continue;
            img[i] = (uint8_t)(mix(seed * 0x100000001B3ull + i) ^ (other ? 0xFF : 0));
        }
        for (size_t k = 0; k < rules_.size(); ++k) {
            const Rule& r = rules_[k];
            if (!r.gen) continue;
            // The hash's low bit, which alone gives a flag's value, is bit
            // seed - 1 of the rule's number: over the seeds any two flags
            // differ at least once.
            const uint64_t h = (mix(seed * 0x100000001B3ull + r.at + 0x5bd1e995ull) & ~1ull) |
                               ((k >> ((seed - 1) % kCodeBits)) & 1);
            put_le(&img[r.at], r.len, r.gen(h, other));
        }
        if (trailer_) add_trailer(&img);
        return img;
    }

    std::vector<uint8_t> expected(const std::vector<uint8_t>& img) const {
        std::vector<uint8_t> e(img.begin(), img.begin() + (ptrdiff_t)tmpl_.size());
        for (const Rule& r : rules_) {
            if (r.back == Back::kMask) put_le(&e[r.at], r.len, get_le(&e[r.at], r.len) & r.mask);
            if (r.back == Back::kZero) std::memset(&e[r.at], 0, r.len);
        }
        for (const Rule& r : rules_)
            if (r.back == Back::kCopy) std::memcpy(&e[r.at], &e[r.from], r.len);
        if (trailer_) add_trailer(&e);
        return e;
    }

    // Where byte i is: its section, its field and its place in both.
    std::string where(size_t i) const {
        std::string s;
        for (const Section& sec : sections_)
            if (i >= sec.at && i < sec.at + sec.len) {
                s = sec.name + ", ";
                const int r = owner_[i];
                if (r >= 0)
                    s += rules_[r].name + " (byte " + std::to_string(i - sec.at) + ")";
                else
                    s += "byte " + std::to_string(i - sec.at);
                return s + " of the section, byte " + std::to_string(i) + " of the whole";
            }
        return "the digest trailer, byte " + std::to_string(i);
    }

    // "" when got is want; else the first differing fields.
    std::string compare(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) const {
        if (got == want) return "";
        std::string out;
        if (got.size() != want.size())
            out += "saved " + std::to_string(got.size()) + " bytes, expected " + std::to_string(want.size()) + "\n";
        int shown = 0;
        int last_owner = -2;
        size_t last = (size_t)-2;
        for (size_t i = 0; i < got.size() && i < want.size() && shown < 12; ++i) {
            if (got[i] == want[i]) continue;
            const int o = i < owner_.size() ? owner_[i] : -1;
            if (o >= 0 && o == last_owner) continue; // one line per field
            if (o < 0 && i == last + 1) {
                last = i;
                continue;
            }
            last_owner = o;
            last = i;
            char bytes[64];
            std::snprintf(bytes, sizeof bytes, ": saved %02X, expected %02X", got[i], want[i]);
            out += "  " + where(i) + bytes + "\n";
            ++shown;
        }
        return out;
    }

    // "" when every field that comes back as loaded differs between the
    // expectations of the two patterns; else the first that does not.
    std::string strength(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const {
        for (size_t i = 0; i < tmpl_.size(); ++i)
            if (owner_[i] < 0 && a[i] == b[i]) return where(i) + ": the same in both patterns";
        for (const Rule& r : rules_) {
            if (r.structure || r.back == Back::kZero || r.back == Back::kCopy) continue;
            if (std::memcmp(&a[r.at], &b[r.at], r.len) == 0)
                return where(r.at) + ": the same in both patterns";
        }
        return "";
    }

    // The normalised bytes with their reasons, one line each.
    std::string normalisations() const {
        std::string out;
        for (const Rule& r : rules_)
            if (r.why) out += "  " + where(r.at) + ": " + r.why + "\n";
        return out;
    }

private:
    Rule rule(size_t at, size_t len, std::string name) const {
        Rule r;
        r.at = base_ + at;
        r.len = len;
        r.name = std::move(name);
        return r;
    }
    void add(const Rule& r) {
        if (r.at + r.len > tmpl_.size() || (r.gen && r.len > 8) || (r.back == Back::kMask && r.len > 8)) std::abort();
        for (size_t i = r.at; i < r.at + r.len; ++i) {
            if (owner_[i] >= 0) std::abort(); // two rules for one byte
            owner_[i] = (int)rules_.size();
        }
        rules_.push_back(r);
    }
    std::vector<uint8_t> tmpl_;
    std::vector<Section> sections_;
    std::vector<Rule> rules_;
    std::vector<int> owner_;
    size_t base_ = 0;
    bool trailer_ = false;
};

constexpr const char* kFiller = "filler, written as 0";
constexpr uint64_t kMask24 = 0xFFFFFF;

// ---- the console part --------------------------------------------------------------

void add_core_cpu(Layout& L, const uint8_t* t) {
    L.section("65816 registers", t, kSnapCoreCpuBytes);
    L.zero(offsetof(CoreCpuRegs, flag_e), 1, "E",
           "every transfer of the console section clears E, so a save after a load stores 0");
}

void add_apu(Layout& L, const uint8_t* t) {
    L.section("APU RAM", t, 65536);
    L.section("APU registers and timers", t + 65536, kApuStateBytes - 65536);
    L.value(0, 1, "IPL ROM mapped", flag());
    L.zero(2, 2, "filler", kFiller);
    for (int i = 0; i < 3; ++i) {
        const std::string n = "timer " + std::to_string(i);
        L.value(18 + 5 * i + 3, 1, n + " output count", below(16));
        L.value(18 + 5 * i + 4, 1, n + " enabled", flag());
    }
    L.value(33, 1, "cycles left", below(kSpcMaxInstructionCycles + 1));
    L.zero(34, 6, "filler", kFiller);

    L.section("S-DSP", t + kApuStateBytes, kDspStateBytes);
    for (int v = 0; v < 8; ++v) {
        const size_t at = offsetof(DspBlock, voice) + sizeof(DspVoice) * v;
        const std::string n = "voice " + std::to_string(v) + " ";
        L.flag_fields(at,
                      {{offsetof(DspVoice, pmon), "pitch modulation"},
                       {offsetof(DspVoice, noise_on), "noise"},
                       {offsetof(DspVoice, gain_in_use), "GAIN in use"},
                       {offsetof(DspVoice, gain_direct), "GAIN direct"},
                       {offsetof(DspVoice, kon_pending), "key-on pending"},
                       {offsetof(DspVoice, koff_held), "key-off held"},
                       {offsetof(DspVoice, echo_on), "echo"}},
                      n);
        L.masked(at + offsetof(DspVoice, gain_curve), 1, n + "GAIN curve", 3, "GAIN bits 5-6: the load keeps two bits");
    }
    L.flag_fields(0, {{offsetof(DspBlock, key_phase), "key phase"},
                      {offsetof(DspBlock, mute), "mute"},
                      {offsetof(DspBlock, soft_reset), "soft reset"},
                      {offsetof(DspBlock, echo_write), "echo write"}});
    // A zero echo count is loaded as 1.
    L.value(offsetof(DspBlock, echo_length), 2, "echo length", from(1, 65535));
    L.value(offsetof(DspBlock, echo_left), 2, "echo samples left", from(1, 65535));
    L.masked(offsetof(DspBlock, fir_index), 1, "FIR index", 7, "the FIR slot is 0-7: the load keeps three bits");
    static_assert(offsetof(DspBlock, ring_read) == offsetof(DspBlock, ring_write) + 4);
    // The ring holds at most 8192 pairs: a load brings the read count within
    // that of the write count.
    L.value(offsetof(DspBlock, ring_write), 8, "ring write and read counts", [](uint64_t h, bool o) {
        const uint32_t w = (uint32_t)(o ? ~h : h);
        const uint32_t r = w - (uint32_t)pick(h >> 40, o, kDspRingPairs + 1);
        return (uint64_t)w | (uint64_t)r << 32;
    });

    L.section("SPC700 registers", t + kApuStateBytes + kDspStateBytes, kSpcStateBytes);
    const char* spc_regs[] = {"A", "X", "Y", "SP"};
    for (int i = 0; i < 4; ++i) L.value(i, 1, spc_regs[i], bits(0xFF));
    L.value(4, 2, "PC", bits(0xFFFF));
    const char* spc_flags[] = {"C", "Z", "V", "N", "I", "H", "P", "B", "stopped"};
    for (int i = 0; i < 9; ++i) L.value(6 + i, 1, spc_flags[i], flag());
}

void add_dma(Layout& L, const uint8_t* t) {
    L.section("DMA and HDMA", t, kSnapDmaBytes);
    for (int c = 0; c < 8; ++c) {
        const size_t at = sizeof(DmaChannel) * c;
        const std::string n = "channel " + std::to_string(c) + " ";
        L.flag_fields(at,
                      {{offsetof(DmaChannel, dma_enable), "DMA enable"},
                       {offsetof(DmaChannel, hdma_enable), "HDMA enable"},
                       {offsetof(DmaChannel, fixed), "fixed"},
                       {offsetof(DmaChannel, decrement), "decrement"},
                       {offsetof(DmaChannel, indirect), "indirect"},
                       {offsetof(DmaChannel, direction), "direction"},
                       {offsetof(DmaChannel, bit5), "bit 5"}},
                      n);
        L.masked(at + offsetof(DmaChannel, mode), 1, n + "mode", 7, "the transfer mode is 3 bits of $43x0");
        L.masked(at + offsetof(DmaChannel, pattern_index), 1, n + "pattern index", 3,
                 "the position in a transfer pattern is 0-3");
    }
    L.value(8 * sizeof(DmaChannel) + 4, 1, "DMA pending", flag());
    L.zero(8 * sizeof(DmaChannel) + 5, 3, "filler", kFiller);
}

void add_ppu(Layout& L, const uint8_t* t) {
    L.section("PPU section header", t, 8);
    L.structure(0, 8, "magic and size");
    L.section("PPU registers", t + 8, 64);
    L.section("CGRAM", t + 72, offsetof(PpuMemory, oam));
    L.section("OAM", t + 72 + offsetof(PpuMemory, oam), sizeof(PpuMemory::oam));
    L.section("OAM high table", t + 72 + offsetof(PpuMemory, oam_high), sizeof(PpuMemory::oam_high));
    L.section("VRAM", t + 72 + offsetof(PpuMemory, vram), sizeof(PpuMemory::vram));

    L.section("PPU latches", t + kSnapPpuBytes, kSnapPpuLatchBytes);
    L.structure(0, 8, "magic and size");
    const int f[] = {2, 8, 11, 12, 14, 15, 28, 29, 30, 35, 36, 37};
    const char* fn[] = {"VRAM increment after high", "CGRAM second write", "OAM high-table flag",
                        "OAM second write", "time over", "range over", "field", "overscan latch",
                        "interlace latch", "H second read", "V second read", "counters latched"};
    for (int i = 0; i < 12; ++i) L.value(8 + f[i], 1, fn[i], flag());
    L.value(8 + 3, 1, "VRAM remapping", below(4));
    L.value(8 + 4, 1, "VRAM increment", one_of({1, 32, 128}));
}

void add_timing(Layout& L, const uint8_t* t) {
    L.section("timing", t, kSnapTimingBytes);
    L.value(0, 2, "hpos", below(kClocksPerLine));
    L.value(2, 2, "vpos", below(kLinesPerFrame));
    L.zero(4, 4, "filler", kFiller);
    L.value(8, 8, "APU credit", [](uint64_t h, bool o) {
        const double d = (double)(h % 1000003) / 64.0 + (o ? 20000.0 : 0.0);
        uint64_t b;
        std::memcpy(&b, &d, 8);
        return b;
    });
    L.flags(16, 3, "H-IRQ, V-IRQ, NMI enable");
    L.zero(19, 1, "filler", kFiller);
    L.masked(20, 2, "HTIME", 0x1FF, "HTIME is 9 bits");
    L.masked(22, 2, "VTIME", 0x1FF, "VTIME is 9 bits");
    L.flags(24, 4, "NMI flag, IRQ flag, in vblank, auto-joypad enable");
    L.value(30, 1, "WRIO bit 7", flag());
    L.zero(38, 2, "filler", kFiller);
}

void add_wram_and_pads(Layout& L, const uint8_t* t) {
    L.section("WRAM", t, kSnapWramBytes);
    L.section("WRAM port address", t + kSnapWramBytes, 4);
    L.value(0, 4, "address", below(kWramSize));
    L.section("serial pads", t + kSnapWramBytes + 4, kSnapJoypadBytes);
    L.masked(0, 1, "joypad latch", 1, "the latch is one bit of $4016");
    L.value(1, 1, "serial index 1", below(17));
    L.value(2, 1, "serial index 2", below(17));
}

// ---- the host section -------------------------------------------------------------

// Which hooks saved the host block: the game's, or the generic hooks of
// other cartridges.
enum class Hooks { kGame, kGeneric };

void add_host_block(Layout& L, const uint8_t* t, Hooks hooks) {
    L.section("host block", t, kHostTimingBlockBytes);
    L.flags(14, 9, "CPU record flag (M X E N V Z C I D)");
    L.zero(24, 8, "CPU record WRAM pointer", "never stored: the record keeps the runtime's WRAM");
    L.masked(56, 4, "resume pc", kMask24, "a 24-bit address");
    L.zero(60, 4, "filler", kFiller);
    const size_t at = L.base();
    L.copy(88, 8, "APU-port count at the last pacing", at + 80,
           "the timing reset after a load re-anchors the pacing at the loaded APU-port count");
    L.copy(96, 8, "master clock at the last pacing", at + 40,
           "the after-load hook re-anchors the pacing at the loaded master clock");
    L.value(112, 1, "started", flag());
    L.masked(114, 1, "FastROM", 1, "bit 0 of $420D");
    if (hooks == Hooks::kGeneric) {
        L.value(115, 1, "stopped", flag());
        L.value(116, 1, "waiting", flag());
    } else {
        L.zero(115, 1, "stopped", "the game's hook always writes 0 (a generic cartridge's STP)");
        L.zero(116, 1, "waiting", "the game's hook always writes 0 (a generic cartridge's WAI)");
    }
    L.zero(117, 3, "filler", kFiller);
}

constexpr uint32_t kTileSlots = 4096u * 512u; // the tile cache's window
constexpr uint32_t kTileEntries[2] = {40, 24};
constexpr size_t kWhSceneWide = 23, kWhViewOffset = 28;

void add_ws_header(Layout& L, const uint8_t* t) {
    L.section("widescreen header", t, kWsSnapshotHeaderBytes);
    L.structure(0, 16, "magic, version and blob sizes");
    L.value(kWhSceneWide, 1, "scene wide", flag());
    // Not 0 while the layout word is set: a layout without its calibration
    // bank starts the scene over.
    L.value(24, 1, "definitions bank", from(1, 255));
    L.zero(27, 1, "filler", kFiller);
    L.value(kWhViewOffset, 4, "view offset", from(-43, 87)); // within the 43-pixel margin
    L.value(64, 4, "state word 1", below(3));
    L.value(68, 4, "state word 2", below(3));
    L.value(72 + 24, 1, "signature terrain layer", one_of({0xFF, 0, 1, 2, 3}));
}

void add_tile_blob(Layout& L, const uint8_t* t, size_t size) {
    L.section("tile-cache header", t, kWsStateHeaderBytes);
    L.structure(0, 16, "magic, version, size and layer count");
    size_t at = kWsStateHeaderBytes;
    for (int l = 0; l < 2; ++l) {
        const std::string n = "tile-cache layer " + std::to_string(l);
        L.section(n, t + at, kWsStateLayerBytes);
        L.structure(0, 4, "entry count"); // it sizes the blob
        L.value(4, 4, "flags", bits(0xFFF));
        L.value(12, 4, "tile shift", below(5));
        L.masked(32, 4, "tilemap base", 0xFFFF, "the tilemap base is 16 bits");
        L.value(52, 4, "left margin", [](uint64_t h, bool o) { // at most 33, or negative
            const uint32_t v = (uint32_t)(h % 34);
            return (uint64_t)(o ? ~v : v);
        });
        L.value(56, 4, "right margin", [](uint64_t h, bool o) {
            const uint32_t v = (uint32_t)(h % 34);
            return (uint64_t)(o ? ~v : v);
        });
        L.value(60, 4, "protect frames", below(251));
        L.masked(64, 4, "deck base", 0xFFFF, "the deck base is 16 bits");
        L.zero(68, 4, "filler", kFiller);
        L.value(72, 8, "origin x", [](uint64_t h, bool o) { return pick(h, o, (1u << 24) + 1) * 32; });
        L.value(80, 8, "origin y", [](uint64_t h, bool o) { return pick(h, o, (1u << 25) + 1) * 16; });
        L.value(88, 4, "origin shift", below(5));
        L.value(92, 4, "deck columns", below(33));
        L.value(96, 4, "deck rows", below(33));
        L.zero(3180, 4, "filler", kFiller);
        at += kWsStateLayerBytes;
        L.section(n + " entries", t + at, 8 * kTileEntries[l]);
        const uint32_t stride = kTileSlots / kTileEntries[l];
        for (uint32_t k = 0; k < kTileEntries[l]; ++k) {
            // Ascending slots, as a save lists them.
            L.value(8 * k, 4, "entry " + std::to_string(k) + " slot",
                    [k, stride](uint64_t h, bool o) { return k * stride + pick(h, o, stride); });
            L.value(8 * k + 6, 1, "entry " + std::to_string(k) + " marks", bits(7));
        }
        at += 8 * kTileEntries[l];
    }
    if (at != size) std::abort();
}

// The stream block inside a snapshot, after the widescreen header at
// header_at, or (kAlone) on its own.
constexpr size_t kAlone = SIZE_MAX;

void add_stream_blob(Layout& L, const uint8_t* t, size_t header_at) {
    L.section("stream block", t, 292);
    L.structure(0, 12, "magic, version and size");
    // In a snapshot the widescreen header's scene-wide flag and view offset
    // are applied after the block, and saved in both.
    if (header_at == kAlone)
        L.value(12, 1, "scene wide", flag());
    else
        L.copy(12, 1, "scene wide", header_at + kWhSceneWide,
               "the widescreen header's flag is applied after the block and saved in both");
    L.value(13, 1, "prefetch primed", flag());
    L.value(14, 1, "prefetch context valid", flag());
    L.zero(15, 1, "filler", kFiller);
    if (header_at == kAlone)
        L.value(16, 4, "view offset", from(-43, 87)); // within the 43-pixel margin
    else
        L.copy(16, 4, "view offset", header_at + kWhViewOffset,
               "the widescreen header's view offset is applied after the block and saved in both");
    for (int i = 0; i < 26; ++i) {
        const std::string n = "prefetch entry " + std::to_string(i) + " ";
        L.flags(20 + 8 * i + 4, 3, n + "flag");
        L.zero(20 + 8 * i + 7, 1, n + "reserved", "reserved, written as 0");
    }
    L.zero(234, 6, "filler", kFiller);
    L.zero(240 + 6, 2, "coverage filler", kFiller);
    L.value(240 + 16, 1, "coverage unique columns", below(65));
    L.value(240 + 17, 1, "coverage required columns", below(65));
    L.zero(240 + 22, 2, "coverage filler", kFiller);
    L.flags(240 + 40, 2, "coverage context valid, ready");
    L.zero(240 + 42, 6, "coverage filler", kFiller);
    L.structure(288, 4, "proxy block size");

    L.section("proxy block", t + 292, kMarginProxyBlockSize);
    L.structure(0, 16, "magic, version, size and kind count");
    L.value(22, 2, "scene valid", flag());
    for (int k = 0; k < 8; ++k) {
        const size_t r = 24 + 112 * k;
        const std::string n = "proxy " + std::to_string(k) + " ";
        L.zero(r + 102, 2, n + "filler", kFiller);
        L.flags(r + 108, 3, n + "attempted, rejected, retired");
        L.zero(r + 111, 1, n + "filler", kFiller);
    }
    L.section("stream block end", t + 292 + kMarginProxyBlockSize, kStreamStateSize - 292 - kMarginProxyBlockSize);
    L.zero(0, kStreamStateSize - 292 - kMarginProxyBlockSize, "unused", "the block's unused end, written as 0");
}

// The header and the console part of an image the synthetic machine saved;
// the host section's first byte.
const uint8_t* add_console_part(Layout& L, const std::vector<uint8_t>& saved) {
    const uint8_t* p = saved.data();
    L.section("header", p, kSnapshotHeaderBytes);
    L.structure(0, kSnapshotHeaderBytes, "magic and version");
    p += kSnapshotHeaderBytes;
    add_core_cpu(L, p);
    p += kSnapCoreCpuBytes;
    add_apu(L, p);
    p += kSnapApuBytes;
    add_dma(L, p);
    p += kSnapDmaBytes;
    add_ppu(L, p);
    p += kSnapPpuBytes + kSnapPpuLatchBytes;
    L.section("SRAM", p, 2048);
    p += 2048;
    add_timing(L, p);
    p += kSnapTimingBytes;
    add_wram_and_pads(L, p);
    p += kSnapWramBytes + 4 + kSnapJoypadBytes;
    if ((size_t)(p - saved.data()) != savestate_console_bytes(kSnapshotVersion)) std::abort();
    return p;
}

// The synthetic machine's image as sections, from one it saved under the
// game's hooks: its console part and host block, then the widescreen section
// with a tile cache of kTileEntries entries a layer.
Layout snapshot_layout(const std::vector<uint8_t>& saved) {
    Layout L;
    const uint8_t* p = add_console_part(L, saved);
    add_host_block(L, p, Hooks::kGame);
    p += kHostTimingBlockBytes;

    const size_t tile_size = kWsStateHeaderBytes + 2 * kWsStateLayerBytes + 8 * (kTileEntries[0] + kTileEntries[1]);
    std::vector<uint8_t> header(p, p + kWsSnapshotHeaderBytes);
    const uint32_t saved_tile = get_u32(&header[8]);
    put_u32(&header[8], (uint32_t)tile_size);
    put_u32(&header[12], kWsStreamBlobBytes);
    const size_t header_at = L.size();
    add_ws_header(L, header.data());
    p += kWsSnapshotHeaderBytes;

    std::vector<uint8_t> tile(tile_size, 0);
    std::memcpy(tile.data(), p, 16);
    put_u32(&tile[8], (uint32_t)tile_size);
    put_u32(&tile[kWsStateHeaderBytes], kTileEntries[0]);
    put_u32(&tile[kWsStateHeaderBytes + kWsStateLayerBytes + 8 * kTileEntries[0]], kTileEntries[1]);
    add_tile_blob(L, tile.data(), tile_size);
    p += saved_tile;
    add_stream_blob(L, p, header_at);
    p += kWsStreamBlobBytes;
    if ((size_t)(p - saved.data()) != saved.size() - kSnapshotTrailerBytes) std::abort();
    L.digest_trailer();
    return L;
}

// The same, saved under the generic hooks: the console part and host block,
// then the widescreen header they write with no blobs and pass over on a
// load.
Layout generic_snapshot_layout(const std::vector<uint8_t>& saved) {
    Layout L;
    const uint8_t* p = add_console_part(L, saved);
    add_host_block(L, p, Hooks::kGeneric);
    p += kHostTimingBlockBytes;
    L.section("widescreen header", p, kWsHeaderBytes);
    L.structure(0, 16, "magic, version and blob sizes (none)");
    L.zero(16, kWsHeaderBytes - 16, "rest",
           "a generic cartridge keeps no widescreen state: the load passes the header over, a save writes 0");
    p += kWsHeaderBytes;
    if ((size_t)(p - saved.data()) != saved.size() - kSnapshotTrailerBytes) std::abort();
    L.digest_trailer();
    return L;
}

std::vector<uint8_t> save_machine() {
    std::vector<uint8_t> image(savestate_write_mem(nullptr, 0));
    if (image.empty() || savestate_write_mem(image.data(), image.size()) != image.size()) image.clear();
    return image;
}

// A refused image says why on standard error: the validator's reason, or
// that a section's own checks refused it.
bool load_machine(const std::vector<uint8_t>& image) {
    if (savestate_read_mem(image.data(), image.size())) return true;
    const char* why = nullptr;
    if (!savestate_validate(image.data(), image.size(), &why)) why = why ? why : "refused";
    std::fprintf(stderr, "the image is %s\n", why ? why : "refused by a section's own checks");
    return false;
}


// The two patterns of one seed, each loaded over the other and saved again.
void round_trip(const Layout& L, uint64_t seed, const std::function<bool(const std::vector<uint8_t>&)>& load,
                const std::function<std::vector<uint8_t>()>& save, const char* what, const char* hint = "") {
    const std::vector<uint8_t> x = L.make(seed, false), y = L.make(seed, true);
    const std::vector<uint8_t> ex = L.expected(x), ey = L.expected(y);
    const std::string weak = L.strength(ex, ey);
    ASSERT_EQ(weak, "") << what << ": a field the patterns of seed " << seed << " leave alike could hide";
    const std::vector<uint8_t>* order[2][2] = {{&y, &x}, {&x, &y}};
    const std::vector<uint8_t>* want[2] = {&ex, &ey};
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(load(*order[k][0])) << what << ": pattern " << (1 - k) << " of seed " << seed << " is refused";
        ASSERT_TRUE(load(*order[k][1])) << what << ": pattern " << k << " of seed " << seed << " is refused";
        const std::string diff = L.compare(save(), *want[k]);
        EXPECT_EQ(diff, "") << what << ": pattern " << k << " of seed " << seed
                            << ", loaded over the other, does not save back to its own bytes (a field its loader "
                               "drops or misreads"
                            << hint << "):\n"
                            << diff << "The bytes the loaders normalise:\n"
                            << L.normalisations();
        if (!diff.empty()) return;
    }
}

// The machine, brought up once: the synthetic cartridge under the game's
// hooks, with the widescreen margins on (the view offset and the scene-wide
// flag are kept only then).
struct Machine {
    bool up = false;
    std::vector<uint8_t> saved;
};
Machine& machine() {
    static Machine m;
    if (!m.up) {
        ws_set_widescreen(true);
        m.up = synthetic_machine_up(scratch_base().c_str(), 3);
        if (m.up) m.saved = save_machine();
    }
    return m;
}

TEST(StateRoundTrip, EverySnapshotFieldLoadsOverAnotherValueAndSavesBack) {
    Machine& m = machine();
    ASSERT_TRUE(m.up && !m.saved.empty()) << "the synthetic machine did not come up";
    const Layout L = snapshot_layout(m.saved);
    ASSERT_LE(L.rules(), size_t{1} << kCodeBits);
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) round_trip(L, seed, load_machine, save_machine, "the snapshot image",
                   "; a refused widescreen section rebuilds cold and saves an empty cache");
    EXPECT_TRUE(load_machine(m.saved));
}

TEST(StateRoundTrip, ARefusedWidescreenSectionStillRebuildsCold) {
    Machine& m = machine();
    ASSERT_TRUE(m.up && !m.saved.empty());
    const Layout L = snapshot_layout(m.saved);
    std::vector<uint8_t> x = L.make(3, false);
    const size_t console_end = savestate_console_bytes(kSnapshotVersion);
    const size_t header_at = console_end + kHostTimingBlockBytes;
    // State word 1 out of its range: the section is refused, the rest loads.
    x.resize(x.size() - kSnapshotTrailerBytes);
    put_u32(&x[header_at + 64], 3);
    add_trailer(&x);
    ASSERT_TRUE(load_machine(x));
    const std::vector<uint8_t> got = save_machine();
    const std::vector<uint8_t> want = L.expected(x);
    ASSERT_GT(got.size(), header_at + kWsSnapshotHeaderBytes);
    EXPECT_EQ(0, std::memcmp(got.data(), want.data(), header_at)) << "the console part and host block changed";
    EXPECT_EQ(get_u32(&got[header_at + 8]), kWsStateHeaderBytes + 2 * kWsStateLayerBytes)
        << "the tile cache was not rebuilt cold: it saves entries";
    EXPECT_EQ(got[header_at + 16], 0) << "the scene state was not reset";
    EXPECT_TRUE(load_machine(m.saved));
}

TEST(StateRoundTrip, EverySnapshotFieldLoadsBackUnderTheGenericHooks) {
    // Its own machine: the synthetic cartridge under the hooks of other
    // cartridges, whose host block keeps whether STP stopped the CPU and
    // whether it waits after WAI.
    ASSERT_TRUE(synthetic_machine_up(scratch_base().c_str(), 3, generic_hooks_get()))
        << "the synthetic machine did not come up";
    const std::vector<uint8_t> saved = save_machine();
    ASSERT_FALSE(saved.empty());
    const Layout L = generic_snapshot_layout(saved);
    ASSERT_LE(L.rules(), size_t{1} << kCodeBits);
    for (uint64_t seed = 1; seed <= kSeeds; ++seed)
        round_trip(L, seed, load_machine, save_machine, "the snapshot image under the generic hooks");
    EXPECT_TRUE(load_machine(saved));
    runtime_shutdown();
    generic_hooks_reset();
}

std::vector<uint8_t> save_stream() {
    std::vector<uint8_t> b(stream_state_size());
    if (!stream_state_save(b.data(), b.size())) b.clear();
    return b;
}

TEST(StateRoundTrip, EveryStreamBlockFieldLoadsOverAnotherValueAndSavesBack) {
    ws_set_widescreen(true);
    const std::vector<uint8_t> saved = save_stream();
    ASSERT_EQ(saved.size(), kStreamStateSize);
    Layout L;
    add_stream_blob(L, saved.data(), kAlone);
    ASSERT_EQ(L.size(), saved.size());
    for (uint64_t seed = 1; seed <= kSeeds; ++seed)
        round_trip(
            L, seed, [](const std::vector<uint8_t>& v) { return stream_state_load(v.data(), v.size()); },
            save_stream, "the stream block on its own");
    stream_state_reset();
}

// ---- the coprocessor boards -----------------------------------------------------------

void add_cx4(Layout& L, const uint8_t* t, size_t n) {
    L.section("CX4", t, n);
    L.masked(4096, 2, "PB", 0x7FFF, "PB is 15 bits");
    L.flags(4099, 5, "N Z C V I");
    L.masked(4104, 4, "A", kMask24, "a 24-bit register");
    L.masked(4108, 2, "P", 0x7FFF, "P is 15 bits");
    L.zero(4110, 2, "filler", kFiller);
    L.masked(4112, 8, "multiplier", 0xFFFFFFFFFFFFull, "the product is 48 bits");
    const char* regs[] = {"MDR", "ROM register", "RAM register", "MAR", "DPR"};
    for (int i = 0; i < 5; ++i) L.masked(4120 + 4 * i, 4, regs[i], kMask24, "a 24-bit register");
    for (int i = 0; i < 16; ++i) L.masked(4140 + 4 * i, 4, "R" + std::to_string(i), kMask24, "a 24-bit register");
    L.zero(4204, 4, "filler", kFiller);
    L.flags(4208, 4, "lock, halt, IRQ disable, ROM select");
    L.masked(4244, 1, "ROM wait", 7, "wait states are 3 bits");
    L.masked(4245, 1, "RAM wait", 7, "wait states are 3 bits");
    L.value(4246, 1, "suspend enable", flag());
    L.value(4248, 1, "cache enable", flag());
    L.masked(4249, 1, "cache page", 1, "one of two pages");
    L.flags(4250, 2, "cache lock");
    L.masked(4252, 4, "page address 0", kMask24, "a 24-bit address");
    L.masked(4256, 4, "page address 1", kMask24, "a 24-bit address");
    L.masked(4260, 4, "cache base", kMask24, "a 24-bit address");
    L.masked(4264, 2, "cache PB", 0x7FFF, "PB is 15 bits");
    L.zero(4267, 1, "filler", kFiller);
    L.value(4268, 1, "DMA enable", flag());
    L.zero(4269, 3, "filler", kFiller);
    L.masked(4272, 4, "DMA source", kMask24, "a 24-bit address");
    L.masked(4276, 4, "DMA target", kMask24, "a 24-bit address");
    L.zero(4282, 2, "filler", kFiller);
    L.flags(4284, 3, "bus enable, reading, writing");
    L.masked(4288, 4, "bus address", kMask24, "a 24-bit address");
    for (int i = 0; i < 8; ++i)
        L.masked(4292 + 4 * i, 4, "stack " + std::to_string(i), 0x7FFFFF, "a return address is 23 bits");
    L.value(4324, 1, "IRQ flag", flag());
    // Between runs the chip owes no cycles: a loaded debt is taken as none.
    L.value(4325, 8, "owed cycles", [](uint64_t h, bool o) { return (uint64_t)(-(int64_t)pick(h, o, 1ull << 40)); });
}

void add_dsp1(Layout& L, const uint8_t* t, size_t n) {
    L.section("DSP-1", t, n);
    L.masked(544, 2, "PC", 0x7FF, "PC is 11 bits");
    L.masked(546, 2, "RP", 0x3FF, "RP is 10 bits");
    L.masked(548, 2, "DP", 0xFF, "DP is 8 bits");
    L.masked(550, 1, "SP", 0xF, "SP is 4 bits");
    L.zero(551, 1, "filler", kFiller);
    L.flags(574, 13, "status flag (P0 P1 EI SIC SOC DRC DMA DRS USF0 USF1 RQM SIACK SOACK)");
    L.zero(587, 1, "filler", kFiller);
    L.flags(588, 12, "accumulator flag (OV0 OV1 Z C S0 S1, A then B)");
    L.value(600, 8, "owed cycles", from(-(int64_t(1) << 24), (uint64_t(1) << 25) + 1));
    L.value(608, 4, "clock remainder", below(kDsp1MasterHz));
    L.zero(649, 1, "filler", kFiller);
    // Idle or stopped: the command and its counts are then free.
    L.value(672, 1, "engine phase", one_of({kDsp1PhaseIdle, kDsp1PhaseStopped}));
    L.zero(698, 2, "filler", kFiller);
    L.zero(709, 7, "filler", kFiller);
}

void add_sa1(Layout& L, const uint8_t* t, size_t n) {
    L.section("SA-1 CPU bus address and 65816", t, 4 + kInterpStateBytes);
    L.section("SA-1 registers", t + 4 + kInterpStateBytes, 128);
    L.flags(0, 4, "IRQ, wait, reset, NMI to the SA-1");
    L.masked(4, 1, "message to the SA-1", 15, "a 4-bit message");
    L.flags(5, 2, "S-CPU IRQ, character IRQ enable");
    L.zero(7, 1, "filler", kFiller);
    L.flags(14, 3, "IRQ to the S-CPU, vector selects");
    L.masked(17, 1, "message to the S-CPU", 15, "a 4-bit message");
    L.flags(18, 4, "SA-1 IRQ, timer IRQ, DMA IRQ, SA-1 NMI enable");
    L.flags(26, 3, "timer linear, V timer, H timer");
    L.zero(29, 1, "filler", kFiller);
    L.flags(34, 4, "ROM map enable");
    for (int q = 0; q < 4; ++q) L.masked(38 + q, 1, "ROM bank " + std::to_string(q), 7, "a 3-bit bank");
    L.masked(42, 1, "S-CPU BW-RAM bank", 31, "a 5-bit bank");
    L.value(43, 1, "bitmap window", flag());
    L.masked(44, 1, "SA-1 BW-RAM bank", 127, "a 7-bit bank");
    L.flags(45, 2, "BW-RAM write enables");
    L.masked(47, 1, "protect size", 15, "a 4-bit size");
    L.flags(50, 5, "DMA enable, priority, character mode, type 1, destination");
    L.masked(55, 1, "DMA source device", 3, "a 2-bit device");
    L.value(56, 1, "conversion end", flag());
    L.value(57, 1, "VRAM width", below(6));
    L.value(58, 1, "colour depth", below(3));
    L.zero(59, 1, "filler", kFiller);
    L.masked(60, 4, "DMA source", kMask24, "a 24-bit address");
    L.masked(64, 4, "DMA destination", kMask24, "a 24-bit address");
    L.value(70, 1, "bitmap 2 bpp", flag());
    L.flags(87, 2, "cumulative sum, divide mode");
    L.zero(89, 1, "filler", kFiller);
    L.zero(94, 2, "filler", kFiller);
    L.masked(96, 8, "arithmetic result", 0xFFFFFFFFFFull, "the result is 40 bits");
    L.flags(104, 2, "overflow, variable-length auto");
    L.value(106, 1, "variable-length bits", below(17));
    L.masked(107, 1, "variable-length position", 7, "a bit position 0-7");
    L.masked(108, 4, "variable-length address", kMask24, "a 24-bit address");
    L.flags(112, 6, "pending S-CPU IRQ, character IRQ, SA-1 IRQ, timer IRQ, DMA IRQ, SA-1 NMI");
    L.zero(122, 6, "filler", kFiller);
    L.section("SA-1 I-RAM", t + 4 + kInterpStateBytes + 128, 2048);
    const size_t tail = 4 + kInterpStateBytes + 128 + 2048;
    L.section("SA-1 clock, timers and lines", t + tail, n - tail);
    L.masked(22, 1, "character row", 15, "a row 0-15");
    L.value(23, 1, "character conversion 1 active", flag());
    L.value(25, 1, "vector mode", below(3));
    L.masked(30, 4, "S-CPU bus address", kMask24, "a 24-bit address");
}

std::vector<uint8_t> save_cart(CartState* cart) {
    return state_stream_bytes([cart](StateStream* s) { cart_save_state(cart, s); });
}

bool load_cart(CartState* cart, const std::vector<uint8_t>& bytes) {
    StateStreamMem s;
    state_stream_mem_init(&s, const_cast<uint8_t*>(bytes.data()), bytes.size(), false);
    cart_save_state(cart, &s.base);
    return !s.base.failed && s.position == bytes.size();
}

TEST(StateRoundTrip, EveryCoprocessorFieldLoadsOverAnotherValueAndSavesBack) {
    struct Board {
        const char* name;
        uint8_t map;
        void (*add)(Layout&, const uint8_t*, size_t);
    };
    const Board boards[] = {{"the CX4 board", kMapCx4, add_cx4},
                            {"the DSP-1 board", kMapDsp1Lorom, add_dsp1},
                            {"the SA-1 board", kMapSa1, add_sa1}};
    const std::vector<uint8_t> rom(0x80000, 0xEA);
    constexpr size_t kSram = 2048;
    for (const Board& b : boards) {
        std::unique_ptr<CartState, void (*)(CartState*)> owned(cart_create(nullptr), cart_free);
        CartState* cart = owned.get();
        ASSERT_NE(cart, nullptr);
        ASSERT_TRUE(cart_load(cart, b.map, rom.data(), (uint32_t)rom.size(), kSram));
        const std::vector<uint8_t> saved = save_cart(cart);
        ASSERT_GT(saved.size(), kSram) << b.name << " saves no coprocessor section";
        Layout L;
        L.section("SRAM", saved.data(), kSram);
        b.add(L, saved.data() + kSram, saved.size() - kSram);
        ASSERT_EQ(L.size(), saved.size());
        for (uint64_t seed = 1; seed <= kSeeds; ++seed)
            round_trip(
                L, seed, [cart](const std::vector<uint8_t>& v) { return load_cart(cart, v); },
                [cart]() { return save_cart(cart); }, b.name);
    }
}

// ---- firmware and data ROM files -----------------------------------------------------

struct TempFolder {
    std::string path;
    TempFolder() {
        path = synthetic_temp_dir("qvr1-roundtrip-");
    }
    // Its files and itself are removed however the test ends.
    ~TempFolder() {
        for (const std::string& f : files) ::unlink(f.c_str());
        if (!path.empty()) ::rmdir(path.c_str());
    }
    std::vector<std::string> files;
    std::string write(const char* name, const std::vector<uint8_t>& bytes) {
        const std::string p = path + "/" + name;
        files.push_back(p);
        FILE* f = std::fopen(p.c_str(), "wb");
        if (!f) return "";
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        return std::fclose(f) == 0 && ok ? p : "";
    }
};

// A variable of the firmware search, set for one test and cleared however it
// ends.
struct EnvFor {
    const char* name;
    ~EnvFor() { env_set(name, nullptr); }
};

std::vector<uint8_t> random_bytes(size_t n, uint64_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = (uint8_t)mix(seed * 977 + i);
    return v;
}

TEST(StateRoundTrip, Dsp1FirmwareLoadsAsItsFileWordForWord) {
    TempFolder dir;
    ASSERT_FALSE(dir.path.empty());
    const EnvFor env{"KESTRUN_DSP1_ROM"};
    std::unique_ptr<Dsp1State, void (*)(Dsp1State*)> owned(dsp1_create(), dsp1_free);
    Dsp1State* d = owned.get();
    ASSERT_NE(d, nullptr);
    // Two images in turn into one record, one in each byte order (told by the
    // first word), whose last bytes differ: a short read keeps a stale byte.
    for (int reversed = 0; reversed < 2; ++reversed) {
        std::vector<uint8_t> img = random_bytes(kDsp1FirmwareSize, 11 + reversed);
        const uint8_t first[3] = {0x00, 0xC0, 0x97}; // 0x97C000
        for (int i = 0; i < 3; ++i) img[i] = reversed ? first[2 - i] : first[i];
        img.back() = reversed ? 0x5A : 0xA5;
        const std::string path = dir.write("dsp1b-test.rom", img);
        ASSERT_FALSE(path.empty());
        env_set("KESTRUN_DSP1_ROM", path.c_str());
        ASSERT_EQ(dsp1_load_firmware(d, nullptr), 1) << path << " was not loaded";
        ASSERT_EQ(dsp1_has_firmware(d), 1);
        for (int i = 0; i < 2048; ++i) {
            const uint8_t* b = &img[3 * i];
            const uint32_t want = reversed ? (b[2] | b[1] << 8 | (uint32_t)b[0] << 16)
                                           : (b[0] | b[1] << 8 | (uint32_t)b[2] << 16);
            ASSERT_EQ(d->prom[i], want) << "program word " << i << " of " << (reversed ? "a reversed" : "an")
                                        << " image differs from its file";
        }
        for (int i = 0; i < 1024; ++i) {
            const uint8_t* b = &img[6144 + 2 * i];
            const uint16_t want = reversed ? (uint16_t)(b[0] << 8 | b[1]) : (uint16_t)(b[0] | b[1] << 8);
            ASSERT_EQ(d->drom[i], want) << "data word " << i << " of " << (reversed ? "a reversed" : "an")
                                        << " image differs from its file";
        }
    }
}

TEST(StateRoundTrip, Cx4DataRomLoadsAsItsFileWordForWord) {
    TempFolder dir;
    ASSERT_FALSE(dir.path.empty());
    const std::vector<uint8_t> file = random_bytes(3072, 21);
    const std::string path = dir.write("cx4-test.rom", file);
    ASSERT_FALSE(path.empty());
    const EnvFor env{"KESTRUN_CX4_ROM"};
    env_set("KESTRUN_CX4_ROM", path.c_str());
    std::unique_ptr<Cx4State, void (*)(Cx4State*)> owned(cx4_create(nullptr, 0, nullptr, 0), cx4_free);
    Cx4State* cx4 = owned.get();
    ASSERT_NE(cx4, nullptr);
    cx4_load_firmware(cx4, nullptr);
    for (uint32_t i = 0; i < 1024; ++i) {
        const uint32_t want = file[3 * i] | file[3 * i + 1] << 8 | (uint32_t)file[3 * i + 2] << 16;
        ASSERT_EQ(cx4_data_rom_entry(cx4, i), want) << "data ROM entry " << i << " differs from " << path;
    }
}

} // namespace
