/*
 * Keeps one process-wide record that three kinds of call work on: set-up picks the pack base,
 * register accesses change the record and open files, and the mixer pulls PCM frames from the open
 * track into the host's audio. Set-up comes first, because registers and mixer do nothing until a
 * base is known. A write to register 5 opens a track in the stopped state, a write to register 7
 * starts it, and msu1_mix then reads, resamples and adds it. The mixer carries surplus frames and
 * the fractional position into its next call, so that calls of uneven length join up.
 */
#include "msu1.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "util/env.h"
#include "host_services.h"
#include "util/runtime_util.h"

namespace {

constexpr double kTrackRate = 44100.0;
// Room for the longest base plus "-65535.pcm" or ".msu" and the 0, so that a
// file name built from the base is never cut short.
constexpr size_t kPathMax = kMsu1BaseMax + 32;
// Seek targets at or beyond 2^31 bytes are refused.
constexpr uint64_t kSeekLimit = 0x80000000u;
// Further distinct prefixes in a folder are not counted. The table of them takes 16 x 1024 bytes
// of stack.
constexpr int kMaxPrefixes = 16;

Msu1State g_msu1;

void msu1_message_flush() { std::fflush(stdout); }

// Builds the sample byte by byte, so host byte order and alignment do not matter: 0x18, 0xFC gives
// 0xFC18, which is -1000.
int16_t read_s16(const uint8_t* p) { return (int16_t)(uint16_t)(p[0] | p[1] << 8); }

int16_t clamp_s16(int v) {
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return (int16_t)v;
}

// Copies text into the base buffer; false when it does not fit.
bool set_base(const char* text, size_t length) {
    // On refusal the earlier base stays as it was. 1023 characters still fit, with the 0 at index
    // 1023.
    if (length > kMsu1BaseMax) return false;
    std::memcpy(g_msu1.pack_base, text, length);
    g_msu1.pack_base[length] = 0;
    return true;
}

void close_files() {
    if (g_msu1.track_file) std::fclose(g_msu1.track_file);
    if (g_msu1.data_file) std::fclose(g_msu1.data_file);
    g_msu1.track_file = nullptr;
    g_msu1.data_file = nullptr;
}

// Lists the folder named by the base and, when track files are found, makes
// the base the folder followed by the most common track-name prefix.
void msu1_detect_pack_base() {
    struct stat st;
    if (stat(g_msu1.pack_base, &st) != 0 || !S_ISDIR(st.st_mode)) return;

    char dir[kMsu1BaseMax + 1];
    // The trimming works on a copy, so pack_base keeps the text as given when no track files are
    // found.
    std::strcpy(dir, g_msu1.pack_base);
    size_t dir_len = std::strlen(dir);
    while (dir_len > 1 && (dir[dir_len - 1] == '/' || dir[dir_len - 1] == '\\')) dir[--dir_len] = 0;

    // Entries in name order, so that a tie between prefixes is settled the
    // same way on every file system.
    struct dirent** entries = nullptr;
    int n = scandir(dir, &entries, nullptr, alphasort);
    if (n < 0) return;

    char prefixes[kMaxPrefixes][kMsu1BaseMax + 1];
    int counts[kMaxPrefixes] = {};
    int distinct = 0;
    char prefix[kMsu1BaseMax + 1];
    for (int i = 0; i < n; ++i) {
        if (msu1_parse_track_name(entries[i]->d_name, prefix, sizeof prefix)) {
            int k = 0;
            while (k < distinct && std::strcmp(prefixes[k], prefix) != 0) ++k;
            if (k < distinct) {
                // scandir's order decides which prefix enters the table first, and the strict
                // comparison below keeps the earlier one when counts are equal.
                ++counts[k];
            } else if (distinct < kMaxPrefixes) {
                std::strcpy(prefixes[distinct], prefix);
                counts[distinct++] = 1;
            }
        }
        // scandir allocates each entry as well as the array, so entries are freed whether or not
        // their names matched.
        std::free(entries[i]);
    }
    std::free(entries);

    int best = -1;
    for (int k = 0; k < distinct; ++k)
        if (best < 0 || counts[k] > counts[best]) best = k;
    if (best < 0) return;

    char base[kPathMax];
    // The root folder is printed as nothing, which gives "/song" and not "//song". A result over
    // 1023 characters is refused by set_base, and the folder itself remains the base.
    int len = std::snprintf(base, sizeof base, "%s/%s", std::strcmp(dir, "/") == 0 ? "" : dir,
                            prefixes[best]);
    if (len < 0 || !set_base(base, (size_t)len)) return;
    std::printf("[MSU-1] pack base auto-detected: %s (%d tracks)\n", g_msu1.pack_base, counts[best]);
    msu1_message_flush();
}

// Opens the data file on first use; a missing file is not tried again.
void data_file_open_once() {
    if (g_msu1.data_file_tried) return;
    // Set before the attempt, so a failed open counts too; only msu1_init clears it.
    g_msu1.data_file_tried = 1;
    char path[kPathMax];
    int len = std::snprintf(path, sizeof path, "%s.msu", g_msu1.pack_base);
    if (len < 0 || (size_t)len >= sizeof path) return;
    g_msu1.data_file = std::fopen(path, "rb");
}

// Opens the selected track but does not start it. Position and carried frames are dropped so that
// nothing of the previous track is heard in the new one; repeat and volume are kept.
void msu1_open_track() {
    if (g_msu1.track_file) std::fclose(g_msu1.track_file);
    g_msu1.track_file = nullptr;
    g_msu1.playing = 0;
    g_msu1.track_missing = 0;
    g_msu1.position = 0;
    g_msu1.carry_count = 0;

    char path[kPathMax];
    int len = std::snprintf(path, sizeof path, "%s-%u.pcm", g_msu1.pack_base,
                            (unsigned)g_msu1.track_number);
    FILE* f = (len >= 0 && (size_t)len < sizeof path) ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        g_msu1.track_missing = 1;
        return;
    }
    g_msu1.track_file = f;

    uint8_t header[8];
    size_t got = std::fread(header, 1, sizeof header, f);
    if (got == sizeof header && std::memcmp(header, "MSU1", 4) == 0) {
        g_msu1.loop_point =
            (uint32_t)header[4] | (uint32_t)header[5] << 8 | (uint32_t)header[6] << 16 | (uint32_t)header[7] << 24;
        g_msu1.data_offset = 8;
    } else {
        g_msu1.loop_point = 0;
        g_msu1.data_offset = 0;
        // Without a header the bytes just read are sound data, so reading returns to byte 0. A
        // file shorter than 8 bytes comes here as well, with its end-of-file mark set.
        std::clearerr(f);
        std::fseek(f, 0, SEEK_SET);
    }
}

// Reads up to frames whole frames into buffer, looping back once per call
// when repeat is on; playback ends at any further end. Frames not read are
// zero. Returns the number read.
int msu1_fill(uint8_t* buffer, int frames) {
    FILE* f = g_msu1.track_file;
    int got = 0;
    bool looped = false;
    while (got < frames) {
        // Counting in items of 4 bytes leaves an incomplete last frame out of the total; its bytes
        // are overwritten by the next read or by the zeros below.
        got += (int)std::fread(buffer + (size_t)got * 4, 4, (size_t)(frames - got), f);
        if (got >= frames) break;
        // One loop per call bounds the work when the loop point lies at or past the end. With 10
        // frames, loop point 8 and 21 frames wanted, the call reads 10 + 2 and stops.
        if (g_msu1.repeat && !looped) {
            looped = true;
            // 4 x loop point exceeds 32 bits for large loop points.
            uint64_t target = (uint64_t)g_msu1.data_offset + 4ull * g_msu1.loop_point;
            std::clearerr(f);
            if (target < kSeekLimit && fseeko(f, (off_t)target, SEEK_SET) == 0) continue;
        }
        g_msu1.playing = 0;
        break;
    }
    if (got < frames) std::memset(buffer + (size_t)got * 4, 0, (size_t)(frames - got) * 4);
    return got;
}

void write_register(unsigned reg, uint8_t value) {
    switch (reg) {
    case 0:
    case 1:
    case 2:
        g_msu1.seek_offset[reg] = value;
        break;
    case 3: {
        // Bytes 0 to 2 are only stored; this fourth one carries out the seek. A refused offset
        // leaves the file position alone.
        g_msu1.seek_offset[3] = value;
        data_file_open_once();
        uint32_t offset = (uint32_t)g_msu1.seek_offset[0] | (uint32_t)g_msu1.seek_offset[1] << 8 |
                          (uint32_t)g_msu1.seek_offset[2] << 16 | (uint32_t)g_msu1.seek_offset[3] << 24;
        if (g_msu1.data_file && offset < kSeekLimit) {
            std::clearerr(g_msu1.data_file);
            fseeko(g_msu1.data_file, (off_t)offset, SEEK_SET);
        }
        break;
    }
    case 4:
        // Clears the high byte, so the low byte has to be written first: 0x05 here and then 0x01
        // to register 5 select track 261.
        g_msu1.track_number = value;
        break;
    case 5:
        g_msu1.track_number = (uint16_t)((g_msu1.track_number & 0xFF) | value << 8);
        msu1_open_track();
        break;
    case 6:
        g_msu1.volume = value;
        break;
    default:
        // Bit 1 is repeat and bit 0 is play. Stopping keeps the file, position and carried frames,
        // so a later start resumes where playback stopped.
        g_msu1.repeat = (value >> 1) & 1;
        if (value & 1)
            g_msu1.playing = (g_msu1.track_file && !g_msu1.track_missing) ? 1 : 0;
        else
            g_msu1.playing = 0;
        break;
    }
}

uint8_t read_register(unsigned reg) {
    switch (reg) {
    case 0:
        return (uint8_t)((g_msu1.repeat ? 0x20 : 0) | (g_msu1.playing ? 0x10 : 0) |
                         (g_msu1.track_missing ? 0x08 : 0) | 0x01);
    case 1: {
        // A read may come before a seek, in which case the data starts at byte 0. The end of the
        // file reads as 0, just like a stored zero byte.
        data_file_open_once();
        if (!g_msu1.data_file) return 0;
        int c = std::fgetc(g_msu1.data_file);
        return c == EOF ? 0 : (uint8_t)c;
    }
    default:
        return (uint8_t)"S-MSU1"[reg - 2];
    }
}

} // namespace

void msu1_init() {
    // Has to precede the memset, which would wipe the handles while the files are still open.
    close_files();
    // Clears the fields declared before resample_buffer, so their order in Msu1State matters. The
    // carry count and position survive, but msu1_open_track zeroes them before a track can play.
    std::memset(&g_msu1, 0, offsetof(Msu1State, resample_buffer));
    g_msu1.volume = 255;

    const char* value = env_value("KESTRUN_MSU1");
    if (!value || !*value) return;
    g_msu1.enabled = 1;
    if (text_equal_nocase(value, "1") || text_equal_nocase(value, "on") ||
        text_equal_nocase(value, "auto") || text_equal_nocase(value, "true")) {
        g_msu1.auto_base = 1;
    } else {
        size_t len = std::strlen(value);
        set_base(value, len > kMsu1BaseMax ? kMsu1BaseMax : len);
        g_msu1.base_known = 1;
        msu1_detect_pack_base();
    }
    std::printf("[MSU-1] enabled: base='%s'\n", g_msu1.base_known ? g_msu1.pack_base : "(awaiting ROM path)");
    msu1_message_flush();
}

int msu1_ready() { return g_msu1.enabled && g_msu1.base_known; }

void msu1_set_rom_path(const char* path) {
    if (!g_msu1.enabled || !g_msu1.auto_base || g_msu1.base_known || !path || !*path) return;
    size_t len = std::strlen(path);
    if (len > kMsu1BaseMax) {
        // Cutting the path short could leave a directory name as the base,
        // which would put the pack outside the ROM's folder.
        std::printf("[MSU-1] ROM path longer than %zu characters; no pack base\n", kMsu1BaseMax);
        msu1_message_flush();
        return;
    }
    // Drop the extension: a dot after the last separator of either kind.
    size_t cut = len;
    // A separator met before a dot ends the search, so "/roms.v2/game" is kept whole.
    for (size_t i = len; i-- > 0;) {
        if (path[i] == '/' || path[i] == '\\') break;
        if (path[i] == '.') {
            cut = i;
            break;
        }
    }
    set_base(path, cut);
    g_msu1.base_known = 1;
}

uint8_t msu1_read(uint16_t address) {
    if (!msu1_ready()) return 0;
    host_runtime_lock();
    uint8_t value = read_register(address & 7);
    host_runtime_unlock();
    return value;
}

void msu1_write(uint16_t address, uint8_t value) {
    if (!msu1_ready()) return;
    host_runtime_lock();
    write_register(address & 7, value);
    host_runtime_unlock();
}

void msu1_mix(int16_t* out, int frames) {
    Msu1State& s = g_msu1;
    if (!msu1_ready() || !s.playing || !s.track_file || frames <= 0 || !out) return;

    double rate = audio_output_rate();
    if (rate < 1) rate = kTrackRate;
    const double step = kTrackRate / rate;

    const double need_d = s.position + (frames - 1) * step;
    // Written as a negation so that NaN is refused too; the bound keeps need * 4 within int.
    if (!(need_d < (double)(INT_MAX / 4 - 2))) return;
    // Interpolation at the last position needs its frame and the one after. For 534 frames at
    // 32040 Hz from position 0, the last position is about 733.6, so frames 0 to 734 make 735.
    int need = (int)need_d + 2;
    if (need < 2) need = 2;
    if ((uint32_t)need > s.resample_capacity) {
        auto* grown = (uint8_t*)std::realloc(s.resample_buffer, (size_t)need * 4);
        // The old buffer stays valid, and this call adds nothing and does not advance the track.
        if (!grown) return;
        s.resample_buffer = grown;
        s.resample_capacity = (uint32_t)need;
    }
    uint8_t* buf = s.resample_buffer;

    int carried = (int)s.carry_count < need ? (int)s.carry_count : need;
    std::memcpy(buf, s.carry_frames, (size_t)carried * 4);
    msu1_fill(buf + (size_t)carried * 4, need - carried);

    // At volume 0 only the adding is skipped; the frames were read above and the position still
    // moves on below.
    if (s.volume != 0) {
        const int volume = s.volume;
        const int last = need - 1;
        for (int i = 0; i < frames; ++i) {
            const double x = s.position + i * step;
            int i0 = (int)x;
            const double f = x - i0;
            int i1 = i0 + 1;
            if (i0 > last) i0 = last;
            if (i1 > last) i1 = last;
            const uint8_t* a = buf + (size_t)i0 * 4;
            const uint8_t* b = buf + (size_t)i1 * 4;
            for (int ch = 0; ch < 2; ++ch) {
                const int va = read_s16(a + ch * 2);
                const int vb = read_s16(b + ch * 2);
                int v = (int)(va + (vb - va) * f);
                // Truncates toward zero: 1000 at volume 128 gives 501.
                v = v * volume / 255;
                out[i * 2 + ch] = clamp_s16(out[i * 2 + ch] + v);
            }
        }
    }

    const double advanced = s.position + frames * step;
    int end = (int)advanced;
    // At low output rates the step can pass the frames read. With step 5.5125 and one frame from
    // position 0, need is 2, nothing is carried and the position becomes 3.5125, so the next call
    // reads the frames in between and skips them.
    if (end > need) end = need;
    int keep = need - end;
    if (keep > 8) keep = 8;
    std::memcpy(s.carry_frames, buf + (size_t)end * 4, (size_t)keep * 4);
    s.carry_count = (uint32_t)keep;
    s.position = advanced - end;
}

bool msu1_parse_track_name(const char* name, char* prefix_out, size_t capacity) {
    if (!name) return false;
    const size_t len = std::strlen(name);
    if (len < 7) return false;
    const size_t dot = len - 4;
    if (!text_equal_nocase(name + dot, ".pcm")) return false;
    size_t digits = dot;
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    if (digits == dot) return false;                    // no digit before the dot
    if (digits < 2 || name[digits - 1] != '-') return false; // "-" with something before it
    const size_t prefix_len = digits - 1;
    // Leaves room for the 0: "abcd" does not fit a capacity of 4. Rejected names leave prefix_out
    // untouched.
    if (prefix_len >= capacity) return false;
    std::memcpy(prefix_out, name, prefix_len);
    prefix_out[prefix_len] = 0;
    return true;
}

const Msu1State* msu1_state() { return &g_msu1; }

