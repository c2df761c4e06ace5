// Fuzzes the MSU-1 track reader: arbitrary bytes as a track file, opened on
// its own and as track 1 of a pack that is then played (with and without
// its loop) and mixed at the output rate and at a low rate.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_file.h"
#include "music/msu1_pack.h"

namespace {
// The pack's folder, inside the target's own (removed at exit).
const char* pack_dir() {
    static char path[320] = {0};
    if (!path[0]) {
        std::snprintf(path, sizeof path, "%s/pack", fuzz_folder());
        if (::mkdir(path, 0700) != 0) std::abort();
    }
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const char* path = fuzz_file_with(data, size);
    Msu1Track track{};
    track.fd = -1;
    int r = msu1_track_open(path, &track);
    if (r == 1 && (track.size != size || track.frame_count != size / 4 - 2)) std::abort();
    if (r != 1 && track.valid) std::abort();
    msu1_track_close(&track);

    // The same bytes as track 1 (cue 0, which loops) and track 11 (cue 10,
    // which plays once) of a pack.
    std::string dir = pack_dir();
    for (const char* name : {"/track-1.pcm", "/track-11.pcm"}) {
        FILE* f = std::fopen((dir + name).c_str(), "wb");
        if (!f) std::abort();
        if (size && std::fwrite(data, 1, size, f) != size) std::abort();
        std::fclose(f);
    }
    char message[192];
    Msu1Pack* pack = msu1_pack_open(dir.c_str(), message, sizeof message);
    if (!pack) return 0;
    static int16_t buffer[2 * 2048];
    for (uint16_t cue : {0, 10}) {
        msu1_pack_cue(pack, cue, 1);
        std::memset(buffer, 0, sizeof buffer);
        msu1_pack_mix(pack, buffer, 534, 2, 32040);
        // At 1,000 Hz each output frame steps over 44 of the track's: 256
        // of them reach the end (and the loop) of most inputs.
        msu1_pack_mix(pack, buffer, 256, 2, 1000);
        msu1_pack_mix(pack, buffer, 100, 2, 44100);
    }
    msu1_pack_reset_cue(pack);
    msu1_pack_close(pack);
    return 0;
}
