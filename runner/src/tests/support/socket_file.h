// A socket file for tests of paths that name one: made at a path of any
// length (the socket is bound by its own name from inside its folder, so
// only that name meets the system's 108-byte limit of a socket's address).
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

// Makes a socket file at path; false when it cannot be made (its own name
// too long for a socket's address among the reasons).
inline bool socket_file_make(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    sockaddr_un address{};
    if (name.empty() || name.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0) return false;
    bool made = false;
    if (::chdir(folder.c_str()) == 0) {
        const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (sock >= 0) {
            made = ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(sock);
        }
        made = ::fchdir(here) == 0 && made;
    }
    ::close(here);
    return made;
}
