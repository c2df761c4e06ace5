// Program entry. The front end is not built yet: the program checks its
// arguments and says what it will do.
#include <cstdio>
#include <cstring>

static void print_usage(const char* argv0) {
    std::fprintf(stderr,
                 "usage: %s <cartridge image>\n"
                 "       %s --graphics-test|--haptics-test|--platform-test <name>\n",
                 argv0, argv0);
}

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        print_usage(argv[0]);
        return argc < 2 ? 1 : 0;
    }
    std::fprintf(stderr, "[frontend] %s: running the game is not available in this build yet\n",
                 argv[1]);
    return 1;
}
