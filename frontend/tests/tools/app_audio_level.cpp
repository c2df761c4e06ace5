// Peak absolute sample value of a raw signed 16-bit little-endian audio file
// (as SDL's disk audio driver writes it), skipping a leading number of
// bytes. The peak of a steady tone does not depend on how much silence a
// loaded machine's late audio device inserted, unlike a mean. Prints the level as an integer; exit code 1 when the file cannot
// be read or holds no samples after the skip.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <raw s16 file> [skip bytes]\n", argv[0]);
        return 1;
    }
    const long skip = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    FILE* f = std::fopen(argv[1], "rb");
    if (!f) return 1;
    if (skip > 0) std::fseek(f, skip, SEEK_SET);
    uint8_t pair[2];
    uint64_t count = 0;
    int peak = 0;
    while (std::fread(pair, 1, 2, f) == 2) {
        const int16_t v = static_cast<int16_t>(pair[0] | pair[1] << 8);
        const int magnitude = v < 0 ? -static_cast<int>(v) : v;
        if (magnitude > peak) peak = magnitude;
        ++count;
    }
    std::fclose(f);
    if (count == 0) return 1;
    std::printf("%d\n", peak);
    return 0;
}
