/*
 * Plays the tracks of an MSU-1 folder over the game's own sound output. Opening a pack maps its
 * track files read-only, and the pack then owns those mappings and descriptors until it is closed.
 * A cue picks a track by index, the mixer pulls frames from it through a two-frame window and adds
 * them to the caller's samples, and a track that runs out stops itself. Playback position and cue
 * memory are kept apart in the pack, so stopping does not forget the last cue. The mute functions
 * stand alone and work on a ROM image in memory.
 */
#include "music/msu1_pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "util/env.h"
#include "util/file_sync.h"
#include "util/le_bytes.h"

namespace {

// Which cues loop (index = cue); cues 27 to 31 never loop.
constexpr uint8_t kLoopTable[27] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1,
                                    1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};

// The sound-data patch that silences the game's own music. The two byte
// pairs belong to the supported image and are not known to this project:
// the values below are placeholders, and kMutePairsKnown keeps
// msu1_rom_mute from ever patching with them, so it reports the mismatch
// on every image and the game keeps its own music.
constexpr bool kMutePairsKnown = false;
constexpr uint8_t kMuteSourcePair[2] = {0x00, 0x00};  // placeholder: unknown here
constexpr uint8_t kMutePair[2] = {0x00, 0x00};        // placeholder: unknown here

// Callers may pass no buffer at all; a text longer than the buffer is cut and still terminated.
void copy_message(char* out, size_t capacity, const char* text) {
    if (!out || capacity == 0) return;
    if (!text) text = "unknown error";
    snprintf(out, capacity, "%s", text);
}

// Continues at the loop frame: accepted only inside the track.
int msu1_track_seek(Msu1Pack* pack, uint32_t frame) {
    if (frame >= pack->frame_count) return 0;
    pack->position = frame;
    return 1;
}

// Reads the frame at position and steps past it, so position always names the next unread frame.
// At the end it goes back to the loop frame or returns 0, leaving position where it was.
int msu1_track_next_frame(Msu1Pack* pack, int16_t out[2]) {
    if (pack->current < 0) return 0;
    if (pack->position >= pack->frame_count) {
        if (!pack->loops || !msu1_track_seek(pack, pack->loop_frame)) return 0;
    }
    const Msu1Track& t = pack->tracks[pack->current];
    // Eight header bytes come first, then four bytes per stereo frame: frame 0 is at offset 8,
    // frame 3 at offset 20.
    uint64_t offset = (uint64_t)pack->position * 4 + 8;
    // The first test must come before the subtraction, which is unsigned and would wrap for an
    // offset past the end.
    if (offset > t.size || t.size - offset < 4) return 0;
    out[0] = (int16_t)get_u16(t.view + offset);
    out[1] = (int16_t)get_u16(t.view + offset + 2);
    ++pack->position;
    return 1;
}

// Anything but a complete number from 0 to 4 gives 1.0: "0.5" halves the music and "0" silences
// it, while "0.5x" and "5" leave it unchanged.
double read_gain() {
    const char* text = env_value("QVR1_MSU1_GAIN");
    if (!text || !*text) return 1.0;
    char* end = nullptr;
    errno = 0;
    double g = strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE) return 1.0;
    if (!(g >= 0.0 && g <= 4.0)) return 1.0;  // NaN fails too
    return g;
}

}  // namespace

// Failure is reported as MAP_FAILED, not null, for an empty length too, so callers have one value
// to test.
void* map_file_readonly(size_t length, int fd) {
    if (length == 0) return MAP_FAILED;
    return mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
}

int unmap_file(const void* view, size_t length) {
    if (!view || view == MAP_FAILED) return -1;
    return munmap(const_cast<void*>(view), length) == 0 ? 0 : -1;
}

void msu1_track_close(Msu1Track* slot) {
    if (!slot) return;
    if (slot->view) unmap_file(slot->view, (size_t)slot->size);
    if (slot->fd >= 0) close(slot->fd);
    *slot = Msu1Track{};
    // 0 is a real descriptor, so a closed slot must hold -1; closing it a second time then does
    // nothing.
    slot->fd = -1;
}

// Returns 1 when the track is open, 0 when no such file exists and -1 for any other failure. The
// slot is written only on success, and from then on it owns both the mapping and the descriptor.
int msu1_track_open(const char* path, Msu1Track* slot) {
    if (!path || !slot) return -1;
    // Non-blocking, so that a named pipe in place of a track cannot stall
    // start-up; it is refused below as not a regular file.
    int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? 0 : -1;
    struct stat st;
    void* view = MAP_FAILED;
    size_t length = 0;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < (off_t)kMsu1MinTrackBytes ||
        (uint64_t)st.st_size > (uint64_t)SIZE_MAX)
        goto fail;
    length = (size_t)st.st_size;
    view = map_file_readonly(length, fd);
    if (view == MAP_FAILED) goto fail;
    if (memcmp(view, "MSU1", 4) != 0) goto fail;
    {
        // The braces are needed: C++ does not let the gotos above jump past initialised variables
        // still in scope at the label.
        const uint8_t* bytes = static_cast<const uint8_t*>(view);
        // The header takes the place of two frames: a file of 4108 bytes gives 1027 - 2 = 1025
        // frames. Odd bytes at the end are dropped by the division.
        uint64_t frames = (uint64_t)st.st_size / 4 - 2;
        slot->view = bytes;
        slot->size = (uint64_t)st.st_size;
        // A file above 16 GiB holds more frames than the count can say;
        // reads stay bounded by the file size either way.
        slot->frame_count = frames > UINT32_MAX ? UINT32_MAX : (uint32_t)frames;
        slot->loop_frame = get_u32(bytes + 4);
        slot->fd = fd;
        slot->valid = 1;
    }
    return 1;
fail:
    if (view != MAP_FAILED) unmap_file(view, length);
    close(fd);
    return -1;
}

int msu1_pack_load_track(Msu1Pack* pack, unsigned number) {
    if (!pack || number < 1 || number > kMsu1Slots) return 0;
    static const char* const kPatterns[2] = {"%s/track-%u.pcm", "%s/qvr_msu-%u.pcm"};
    char path[kMsu1PathMax];
    for (const char* pattern : kPatterns) {
        int n = snprintf(path, sizeof path, pattern, pack->folder, number);
        if (n < 0 || n >= (int)sizeof path) continue;
        int r = msu1_track_open(path, &pack->tracks[number - 1]);
        // Only a missing file leads on to the second name; a file that exists but is refused ends
        // the search with -1.
        if (r != 0) return r;
    }
    return 0;
}

Msu1Pack* msu1_pack_open(const char* folder, char* message, size_t capacity) {
    if (!folder || !*folder) {
        copy_message(message, capacity, "MSU-1 directory is empty");
        return nullptr;
    }
    Msu1Pack* pack = static_cast<Msu1Pack*>(calloc(1, sizeof(Msu1Pack)));
    if (!pack) {
        copy_message(message, capacity, "out of memory opening MSU-1 pack");
        return nullptr;
    }
    size_t len = strlen(folder);
    if (len >= (size_t)kMsu1PathMax) {
        free(pack);
        copy_message(message, capacity, "MSU-1 directory path is too long");
        return nullptr;
    }
    // A folder that does not open has no track 1: the message says why (no
    // such folder, not a folder, one this user may not read).
    if (const int reason = folder_open_error(folder)) {
        free(pack);
        char text[192];
        snprintf(text, sizeof text, "MSU-1 pack has no valid track 1: the folder cannot be opened: %s",
                 strerror(reason));
        copy_message(message, capacity, text);
        return nullptr;
    }
    memcpy(pack->folder, folder, len + 1);
    pack->current = -1;
    // calloc left every descriptor 0, which msu1_track_close would take for an open one and close
    // standard input. This must run before any path that reaches msu1_pack_close.
    for (Msu1Track& t : pack->tracks) t.fd = -1;
    // Results are ignored because a pack may have gaps; only track 1 is required, and cues for
    // absent tracks play nothing.
    for (unsigned n = 1; n <= kMsu1Slots; ++n) msu1_pack_load_track(pack, n);
    if (!pack->tracks[0].valid) {
        msu1_pack_close(pack);
        copy_message(message, capacity, "MSU-1 pack has no valid track 1");
        return nullptr;
    }
    pack->gain = read_gain();
    copy_message(message, capacity, "");
    return pack;
}

// Clears playback only. cue_seen, last_cue and last_play stay, so a track that ended by itself is
// not started again by the same cue repeated.
void msu1_pack_stop(Msu1Pack* pack) {
    if (!pack) return;
    pack->current = -1;
    pack->position = 0;
    pack->phase = 0;
    pack->previous[0] = pack->previous[1] = 0;
    pack->next[0] = pack->next[1] = 0;
    pack->frame_count = 0;
    pack->loop_frame = 0;
    pack->loops = 0;
    pack->playing = 0;
    pack->track_number = 0;
}

int msu1_pack_start_track(Msu1Pack* pack, int slot) {
    if (!pack) return 0;
    // Stopping comes before the slot is checked, so a cue without a track also ends the one
    // playing.
    msu1_pack_stop(pack);
    if (slot < 0 || slot >= kMsu1Slots || !pack->tracks[slot].valid) return 0;
    const Msu1Track& t = pack->tracks[slot];
    pack->current = slot;
    pack->frame_count = t.frame_count;
    pack->loop_frame = t.loop_frame;
    // The bound on slot keeps the table index in range, and a loop frame at or past the end turns
    // looping off.
    pack->loops = slot < 27 && kLoopTable[slot] == 1 && t.loop_frame < t.frame_count;
    pack->track_number = (unsigned)slot + 1;
    pack->phase = 0;
    pack->position = 0;
    // The mixer blends two neighbouring frames, so both are loaded before playing is set. A
    // one-frame track starts only if it loops, since its second read has to wrap.
    if (!msu1_track_next_frame(pack, pack->previous) || !msu1_track_next_frame(pack, pack->next)) {
        msu1_pack_stop(pack);
        return 0;
    }
    pack->playing = 1;
    return 1;
}

// Acts on changes, so it can be called repeatedly with the same values without restarting the
// music. Play is reduced to 0 or 1 first: going from 1 to 2 is no change.
void msu1_pack_cue(Msu1Pack* pack, uint16_t cue, uint16_t play) {
    if (!pack) return;
    int request = play != 0;
    int cue_changed = !(pack->cue_seen && cue == pack->last_cue);
    int request_changed = !(pack->cue_seen && request == pack->last_play);
    pack->last_cue = cue;
    pack->last_play = request;
    if (request == 1) {
        if (cue_changed || request_changed) msu1_pack_start_track(pack, cue);
    } else if (request_changed || pack->playing) {
        msu1_pack_stop(pack);
    }
    pack->cue_seen = 1;
}

void msu1_pack_mix(Msu1Pack* pack, int16_t* samples, int frames, int channels, int output_rate) {
    if (!pack || !pack->playing || !samples || frames <= 0 || channels != 2 || output_rate <= 0)
        return;
    const int64_t rate = output_rate;
    const double gain = pack->gain;
    for (int f = 0; f < frames && pack->playing; ++f) {
        int16_t* out = samples + (size_t)f * 2;
        for (int c = 0; c < 2; ++c) {
            // Linear blend, with phase from 0 up to but not including the output rate. With
            // previous 100, next 200 and phase at a quarter of the rate, the result is 125.
            int64_t v = ((int64_t)pack->previous[c] * (rate - pack->phase) +
                         (int64_t)pack->next[c] * pack->phase) /
                        rate;
            int64_t s = (int64_t)((double)v * gain) + out[c];
            // Clamped because the sum can leave 16 bits: 32000 + 1000 is stored as 32767 instead
            // of wrapping negative.
            out[c] = (int16_t)(s < -32768 ? -32768 : s > 32767 ? 32767 : s);
        }
        pack->phase += kMsu1TrackRate;
        // A loop, not a single test: when the output rate is below the track rate, one output
        // frame can use up several track frames. The remainder stays in phase, so no drift builds
        // up between calls.
        while (pack->phase >= (uint32_t)output_rate) {
            pack->phase -= (uint32_t)output_rate;
            pack->previous[0] = pack->next[0];
            pack->previous[1] = pack->next[1];
            if (!msu1_track_next_frame(pack, pack->next)) {
                // A truncated or finished track: silent from here on.
                msu1_pack_stop(pack);
                break;
            }
        }
    }
}

unsigned msu1_pack_current_track(const Msu1Pack* pack) {
    if (!pack || !pack->playing) return 0;
    return pack->track_number;
}

// With cue_seen cleared, the next cue counts as changed even if it equals the last one, so its
// track starts from the beginning.
void msu1_pack_reset_cue(Msu1Pack* pack) {
    if (!pack) return;
    msu1_pack_stop(pack);
    pack->cue_seen = 0;
    pack->last_play = 0;
}

void msu1_pack_close(Msu1Pack* pack) {
    if (!pack) return;
    msu1_pack_stop(pack);
    for (Msu1Track& t : pack->tracks) msu1_track_close(&t);
    free(pack);
}

int msu1_rom_mute_with(uint8_t* image, size_t size, const uint8_t source[2], const uint8_t mute[2],
                       char* message, size_t capacity) {
    // Both bytes must lie inside the image, hence the + 1.
    if (!image || size <= kMsu1MuteOffset + 1) {
        copy_message(message, capacity, "verified ROM is too small for MSU-1 mute");
        return 0;
    }
    // Both bytes are compared before either is written, so a mismatch leaves the image untouched.
    if (!source || !mute || image[kMsu1MuteOffset] != source[0] ||
        image[kMsu1MuteOffset + 1] != source[1]) {
        copy_message(message, capacity, "verified ROM does not match the MSU-1 SPC mute source bytes");
        return 0;
    }
    image[kMsu1MuteOffset] = mute[0];
    image[kMsu1MuteOffset + 1] = mute[1];
    copy_message(message, capacity, "");
    return 1;
}

int msu1_rom_mute(uint8_t* image, size_t size, char* message, size_t capacity) {
    if (!kMutePairsKnown) {
        // Without the real pairs the size check still applies, and every
        // image is reported as not matching; nothing is written.
        if (!image || size <= kMsu1MuteOffset + 1) {
            copy_message(message, capacity, "verified ROM is too small for MSU-1 mute");
        } else {
            copy_message(message, capacity,
                         "verified ROM does not match the MSU-1 SPC mute source bytes");
        }
        return 0;
    }
    return msu1_rom_mute_with(image, size, kMuteSourcePair, kMutePair, message, capacity);
}
