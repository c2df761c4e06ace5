// The game's host calls against the routine files: every call declared in
// host_calls.h is made by a routine, and its key, the console address of a
// call site, is a line of the listing of a routine that makes it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Name -> site of every call declared in host_calls.h.
std::map<std::string, uint32_t> declared_calls() {
    const std::string text = read_file(std::filesystem::path(QVR1_GAME_DIR) / "host_calls.h");
    static const std::regex decl(R"(inline constinit KitHost(?:Hook|Value|Combine) (\w+)\{0x([0-9A-Fa-f]{6})\};)");
    std::map<std::string, uint32_t> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), decl); it != std::sregex_iterator(); ++it)
        out[(*it)[1]] = static_cast<uint32_t>(std::stoul((*it)[2], nullptr, 16));
    return out;
}

// The text of every routine file and shared body under the bank folders.
std::vector<std::string> routine_files() {
    std::vector<std::string> out;
    static const std::regex bank("[0-9a-f][0-9a-f]");
    for (const auto& dir : std::filesystem::directory_iterator(QVR1_GAME_DIR)) {
        if (!dir.is_directory() || !std::regex_match(dir.path().filename().string(), bank)) continue;
        for (const auto& f : std::filesystem::directory_iterator(dir.path()))
            if (f.path().extension() == ".cpp" || f.path().extension() == ".h") out.push_back(read_file(f.path()));
    }
    return out;
}

// True when `text` holds `use` as a whole name.
bool names_call(const std::string& text, const std::string& use) {
    for (size_t at = text.find(use); at != std::string::npos; at = text.find(use, at + 1)) {
        const char next = at + use.size() < text.size() ? text[at + use.size()] : ' ';
        if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_') return true;
    }
    return false;
}

} // namespace

TEST(GameHostCalls, EachCallIsMadeAndKeyedByASiteInTheListingOfARoutineThatMakesIt) {
    const std::map<std::string, uint32_t> calls = declared_calls();
    ASSERT_FALSE(calls.empty()) << "no host call read from host_calls.h";
    const std::vector<std::string> files = routine_files();
    for (const auto& [name, site] : calls) {
        const std::string use = "host_call::" + name;
        char line[16];
        std::snprintf(line, sizeof line, "$%02X:%04X ", site >> 16, site & 0xFFFF);
        int making = 0;
        bool listed = false;
        for (const std::string& f : files) {
            if (!names_call(f, use)) continue;
            ++making;
            listed = listed || f.find(line) != std::string::npos;
        }
        EXPECT_GT(making, 0) << name << ": declared, made by no routine";
        EXPECT_TRUE(listed) << name << ": no routine that makes the call lists " << line;
    }
}
