// Headless runner: boots a cartridge image with the runtime and the console
// model, runs N frames with scripted pads, and writes the frame as PNG, the
// WRAM, the audio as WAV and a state file, with per-frame or final hashes.
// For soak runs it can also press random pads drawn from a seed and save and
// reload the whole machine every N frames. The tier-two manifest and journal
// follow the program's defaults (KESTRUN_TIER2_DIR / _CAPTURE ask for them).
// Cartridges other than the game run under the generic frame hook.
#include "bus.h"
#include "util/digest.h"
#include "util/file_sync.h"
#include "generic_hooks.h"
#include "runtime.h"
#include "util/runtime_util.h"
#include "util/write_signals.h"
#include "savestate.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/apu/dsp.h"
#include "snes/msu1/msu1.h"
#include "snes/ppu/ppu.h"
#include "diag/tier2_journal.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 224;

struct Options {
    const char* cart = nullptr;
    uint32_t frames = 0;
    bool frames_set = false;
    const char* pads = nullptr;
    const char* png = nullptr;
    const char* wram = nullptr;
    const char* wav = nullptr;
    const char* state_out = nullptr;
    bool hash = false;
    bool random_pads = false;
    uint32_t seed = 0;
    uint32_t state_every = 0; // 0: never
};

// Random pads for soak runs: a xorshift generator; each value is held for 1
// to 32 frames, as a player would hold buttons.
struct RandomPads {
    uint32_t state;
    uint32_t pads;
    uint32_t hold;
};

uint32_t random_next(RandomPads* r) {
    uint32_t x = r->state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    r->state = x;
    return x;
}

void random_pads_init(RandomPads* r, uint32_t seed) {
    r->state = seed * 2654435761u ^ 0x9E3779B9u;
    if (r->state == 0) r->state = 1;
    r->pads = 0;
    r->hold = 0;
}

uint32_t random_pads_next(RandomPads* r) {
    if (r->hold == 0) {
        r->pads = random_next(r) & 0xFFFFFF;
        r->hold = 1 + (random_next(r) & 31);
    }
    --r->hold;
    return r->pads;
}

// Pad script: lines "<frame> <pads>" (pads in hexadecimal, 24 bits: pad 1
// in bits 0-11, pad 2 in bits 12-23); from that frame on the pads hold the
// value. '#' starts a comment.
struct PadChange {
    uint32_t frame;
    uint32_t pads;
};

void usage() {
    std::fprintf(stderr,
                 "usage: qvr1_runner CART --frames N [--pads FILE] [--png OUT] [--wram OUT] [--wav OUT]\n"
                 "                   [--state-out FILE] [--hash] [--random-pads SEED] [--state-every N]\n");
}

bool parse_u32(const char* text, uint32_t* out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(text, &end, 0);
    if (errno || *end || v > 0xFFFFFFFFull) return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

bool parse_args(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](const char** slot) {
            if (i + 1 >= argc) return false;
            *slot = argv[++i];
            return true;
        };
        if (std::strcmp(a, "--frames") == 0) {
            if (i + 1 >= argc || !parse_u32(argv[++i], &o->frames)) return false;
            o->frames_set = true;
        } else if (std::strcmp(a, "--pads") == 0) {
            if (!value(&o->pads)) return false;
        } else if (std::strcmp(a, "--png") == 0) {
            if (!value(&o->png)) return false;
        } else if (std::strcmp(a, "--wram") == 0) {
            if (!value(&o->wram)) return false;
        } else if (std::strcmp(a, "--wav") == 0) {
            if (!value(&o->wav)) return false;
        } else if (std::strcmp(a, "--state-out") == 0) {
            if (!value(&o->state_out)) return false;
        } else if (std::strcmp(a, "--hash") == 0) {
            o->hash = true;
        } else if (std::strcmp(a, "--random-pads") == 0) {
            if (i + 1 >= argc || !parse_u32(argv[++i], &o->seed)) return false;
            o->random_pads = true;
        } else if (std::strcmp(a, "--state-every") == 0) {
            if (i + 1 >= argc || !parse_u32(argv[++i], &o->state_every)) return false;
        } else if (a[0] == '-' || o->cart) {
            return false;
        } else {
            o->cart = a;
        }
    }
    return o->cart && o->frames_set && !(o->random_pads && o->pads);
}

// Saves the whole machine into memory and loads it back; false when either
// step fails.
bool save_and_reload(std::vector<uint8_t>* image) {
    const size_t n = savestate_write_mem(nullptr, 0);
    if (n == 0) return false;
    image->resize(n);
    if (savestate_write_mem(image->data(), n) != n) return false;
    return savestate_read_mem(image->data(), n);
}

bool read_pads(const char* path, std::vector<PadChange>* out) {
    size_t n = 0;
    uint8_t* text = read_whole_file(path, &n);
    if (!text) return false;
    std::string s(reinterpret_cast<char*>(text), n);
    std::free(text);
    size_t pos = 0;
    int line_no = 0;
    while (pos <= s.size()) {
        size_t end = s.find('\n', pos);
        if (end == std::string::npos) end = s.size();
        std::string line = s.substr(pos, end - pos);
        pos = end + 1;
        ++line_no;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        unsigned long frame = 0, pads = 0;
        char extra = 0;
        // Blank and comment lines are skipped; anything else must be exactly
        // a frame and the pads.
        int got = std::sscanf(line.c_str(), " %lu %lx %c", &frame, &pads, &extra);
        if (got == EOF) continue;
        if (got != 2 || frame > 0xFFFFFFFFul || pads > 0xFFFFFFul) {
            std::fprintf(stderr, "qvr1_runner: %s:%d: expected '<frame> <pads in hex>'\n", path, line_no);
            return false;
        }
        out->push_back(PadChange{static_cast<uint32_t>(frame), static_cast<uint32_t>(pads)});
    }
    return true;
}

uint32_t pads_at(const std::vector<PadChange>& script, uint32_t frame) {
    uint32_t pads = 0, best = 0;
    bool any = false;
    for (const PadChange& c : script)
        if (c.frame <= frame && (!any || c.frame >= best)) {
            pads = c.pads;
            best = c.frame;
            any = true;
        }
    return pads;
}

// Through the one writer: a temporary file renamed into place (not flushed
// to the disk), a link followed, a device or a pipe written in place. A
// failure fills error with the writer's words: the step, the path, the reason.
bool write_file(const char* path, const void* bytes, size_t n, char* error, size_t capacity) {
    return write_file_bytes(path, bytes, n, error, capacity, kFileWriteNoSync);
}

void put_be32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 3; i >= 0; --i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

void png_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put_be32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put_be32(out, static_cast<uint32_t>(::crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// RGB PNG of 0x00RRGGBB pixels.
bool write_png(const char* path, const uint32_t* pixels, int width, int height, char* error, size_t capacity) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[y * width + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        std::snprintf(error, capacity, "cannot compress the picture for %s", path);
        return false;
    }
    packed.resize(packed_size);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put_be32(ihdr, static_cast<uint32_t>(width));
    put_be32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    png_chunk(out, "IHDR", ihdr);
    png_chunk(out, "IDAT", packed);
    png_chunk(out, "IEND", {});
    return write_file(path, out.data(), out.size(), error, capacity);
}

void put_le(std::vector<uint8_t>& v, uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// 16-bit stereo PCM at the S-DSP's 32,040 Hz.
bool write_wav(const char* path, const std::vector<int16_t>& samples, char* error, size_t capacity) {
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put_le(out, 36 + data, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_le(out, 16, 4);
    put_le(out, 1, 2);
    put_le(out, 2, 2);
    put_le(out, 32040, 4);
    put_le(out, 32040 * 4, 4);
    put_le(out, 4, 2);
    put_le(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put_le(out, data, 4);
    for (int16_t s : samples) put_le(out, static_cast<uint16_t>(s), 2);
    return write_file(path, out.data(), out.size(), error, capacity);
}

bool is_supported_game(const uint8_t* image, size_t size) {
#ifdef QVR1_SUPPORTED_ROM_SHA256
    uint8_t digest[32];
    char hex[65];
    const size_t skip = size % 1024 == 512 ? 512 : 0;
    sha256(image + skip, size - skip, digest);
    sha256_hex(digest, hex);
    return std::strcmp(hex, QVR1_SUPPORTED_ROM_SHA256) == 0;
#else
    (void)image;
    (void)size;
    return false;
#endif
}

// The largest magnitude among n samples and `peak`, sixteen samples a block
// (a block's loop has a fixed count, which the compiler takes side by side).
int samples_peak(const int16_t* s, int n, int peak) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        int m = 0;
        for (int k = 0; k < 16; k++) m = std::max(m, std::abs(static_cast<int>(s[i + k])));
        peak = std::max(peak, m);
    }
    for (; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

} // namespace

int main(int argc, char** argv) {
    // A reader of the hash lines that goes away (`| head`) and a file-size
    // limit fail the writes instead of ending the run: the pictures, dumps
    // and sound asked for are still written or say why not, and the exit
    // code is the run's own.
    write_signals_setup();
    Options o;
    if (!parse_args(argc, argv, &o)) {
        usage();
        return 2;
    }
    // As the program: the tier-two records only where a capture is asked
    // for, so that a run leaves nothing in the working folder.
    tier2_apply_run_defaults();
    std::vector<PadChange> script;
    if (o.pads && !read_pads(o.pads, &script)) {
        std::fprintf(stderr, "qvr1_runner: cannot read pad script '%s'\n", o.pads);
        return 2;
    }
    size_t size = 0;
    uint8_t* image = read_whole_file(o.cart, &size);
    if (!image) {
        std::fprintf(stderr, "qvr1_runner: cannot read '%s'\n", o.cart);
        return 2;
    }
    if (size == 0 || size > 0xFFFFFFFFu) {
        std::fprintf(stderr, "qvr1_runner: '%s' is not a cartridge image\n", o.cart);
        std::free(image);
        return 2;
    }
    if (is_supported_game(image, size)) {
        std::fprintf(stderr, "qvr1_runner: this image is the game, which runs under its own hooks (not in this tool)\n");
        std::free(image);
        return 2;
    }

    runtime_set_game_hooks(generic_hooks_get());
    msu1_set_rom_path(o.cart);
    if (!recomp_runtime_init(image, static_cast<uint32_t>(size))) {
        std::fprintf(stderr, "qvr1_runner: the cartridge image was rejected\n");
        std::free(image);
        return 2;
    }
    std::free(image);

    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
    std::vector<int16_t> audio;
    std::vector<int16_t> chunk(2 * kDspRingPairs);
    ConsoleState* con = runtime_console();
    int peak = 0;
    int status = 0;
    uint32_t frame = 0;
    RandomPads random;
    random_pads_init(&random, o.seed);
    std::vector<uint8_t> state_image;
    uint32_t reloads = 0;
    for (; frame < o.frames; ++frame) {
        runtime_run_frame(o.random_pads ? random_pads_next(&random) : pads_at(script, frame));
        runtime_render_frame(pixels.data(), kWidth * 4, kPpuOutWholeLine);
        const int got = dsp_output_read(con->apu->dsp, chunk.data(), static_cast<int>(kDspRingPairs));
        peak = samples_peak(chunk.data(), 2 * got, peak);
        if (o.wav) audio.insert(audio.end(), chunk.begin(), chunk.begin() + 2 * got);
        if (o.hash)
            std::printf("frame %u fb=%08x wram=%08x\n", frame + 1, crc32(pixels.data(), pixels.size() * 4),
                        crc32(runtime_wram(), kRuntimeWramSize));
        if (!generic_is_running()) {
            std::fprintf(stderr, "qvr1_runner: off rails at $%06X in frame %u\n", g_generic_hooks.resume_pc,
                         frame + 1);
            status = 3;
            ++frame;
            break;
        }
        if (o.state_every && (frame + 1) % o.state_every == 0) {
            if (!save_and_reload(&state_image)) {
                std::fprintf(stderr, "qvr1_runner: saving or reloading the state failed after frame %u\n", frame + 1);
                status = 4;
                ++frame;
                break;
            }
            ++reloads;
        }
    }
    if (o.state_every) std::printf("state reloads=%u\n", reloads);
    if (o.state_every || o.random_pads) {
        // The whole machine's hash: two runs with the same seed must agree.
        const size_t n = savestate_write_mem(nullptr, 0);
        state_image.resize(n);
        if (n == 0 || savestate_write_mem(state_image.data(), n) != n) {
            std::fprintf(stderr, "qvr1_runner: cannot save the final state\n");
            status = status ? status : 4;
        } else {
            std::printf("final state=%08x\n", crc32(state_image.data(), n));
        }
    }
    std::printf("final frames=%u fb=%08x wram=%08x audio_peak=%d\n", frame, crc32(pixels.data(), pixels.size() * 4),
                crc32(runtime_wram(), kRuntimeWramSize), peak);

    // Each output that fails says which it was and the writer's words, whole.
    char why[sizeof(FileWriter::message)];
    if (o.png && !write_png(o.png, pixels.data(), kWidth, kHeight, why, sizeof why)) {
        std::fprintf(stderr, "qvr1_runner: --png: %s\n", why);
        status = status ? status : 1;
    }
    if (o.wram && !write_file(o.wram, runtime_wram(), kRuntimeWramSize, why, sizeof why)) {
        std::fprintf(stderr, "qvr1_runner: --wram: %s\n", why);
        status = status ? status : 1;
    }
    if (o.wav && !write_wav(o.wav, audio, why, sizeof why)) {
        std::fprintf(stderr, "qvr1_runner: --wav: %s\n", why);
        status = status ? status : 1;
    }
    if (o.state_out && !savestate_write_file(o.state_out)) status = status ? status : 1;
    std::fflush(stdout);
    return status;
}
