#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/platform/FileNotFoundError.h"
#include "engine/platform/IoError.h"
#include "engine/platform/Services.h"

namespace eng {
namespace {

std::string reason(int err) {
    return std::generic_category().message(err);
}

IoError ioError(const std::string& what, const std::string& path, int err) {
    return IoError(what + " '" + path + "': " + reason(err));
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TempFileGuard {
  public:
    TempFileGuard(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    ~TempFileGuard() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    // Closes now, so that a failing close (late write-back error) is reported.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void commit() { committed_ = true; }

  private:
    std::string path_;
    int fd_;
    bool committed_ = false;
};

void writeAll(int fd, std::string_view text, const std::string& tmp) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioError("cannot write temporary file", tmp, errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Makes the rename itself durable. Some file systems refuse fsync on a folder; the file's own
// data is already on disk then, so that is not treated as a failure.
void syncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Crash tests only: RINGSIDE_TEST_KILL_AT_WRITE_STEP=N makes the process kill itself at the N-th
// step of its atomic writes, counting three steps per write: with the temporary file half
// written, before the rename, and after it (and one per writeStepDone). Unset (every normal run) it
// costs one check.
void killPoint() {
    static const long killAt = [] {
        const char* env = std::getenv("RINGSIDE_TEST_KILL_AT_WRITE_STEP");
        return env ? std::strtol(env, nullptr, 10) : 0L;
    }();
    static long step = 0;
    if (killAt > 0 && ++step == killAt) ::raise(SIGKILL);
}

// "20240131-235959"
std::string stamp(const LocalTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

}  // namespace

bool FileSystem::canWriteIn(const std::string& folder, std::string& reason) {
    const std::string probe = folder + "/.write-check-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) {  // left by a killed run of the same process id: writable
            ::unlink(probe.c_str());
            return true;
        }
        reason = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

void FileSystem::writeStepDone() {
    killPoint();
}

bool FileSystem::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileSystem::parentDir(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::optional<std::string> FileSystem::readText(const std::string& path) {
    // Non-blocking, so that a named pipe in a file's place cannot hang the game; anything but a
    // regular file is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw ioError("cannot open", path, errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        const bool statted = st.st_mode != 0;
        ::close(fd);
        if (S_ISDIR(st.st_mode)) throw ioError("cannot read", path, EISDIR);
        if (statted) throw IoError("cannot read '" + path + "': not a regular file");
        throw ioError("cannot read", path, err);
    }
    std::string text;
    if (st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            throw ioError("cannot read", path, err);
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

std::string FileSystem::readTextOrThrow(const std::string& path) {
    auto text = readText(path);
    if (!text) throw FileNotFoundError("file not found '" + path + "'");
    return std::move(*text);
}

void FileSystem::writeTextAtomic(const std::string& path, std::string_view text) {
    static std::atomic<unsigned> counter{0};
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        throw IoError("cannot write '" + path + "': cannot create a temporary file in '" +
                      parentDir(path) + "': " + reason(errno));
    }
    TempFileGuard guard(tmp, fd);
    try {
        writeAll(fd, text.substr(0, text.size() / 2), tmp);
        killPoint();
        writeAll(fd, text.substr(text.size() / 2), tmp);
    } catch (const IoError& e) {
        throw IoError("cannot write '" + path + "': " + e.what());
    }
    if (::fsync(fd) != 0) throw ioError("cannot flush temporary file for", path, errno);
    if (guard.close() != 0) throw ioError("cannot close temporary file for", path, errno);
    killPoint();
    if (::rename(tmp.c_str(), path.c_str()) != 0) throw ioError("cannot replace", path, errno);
    guard.commit();
    killPoint();
    syncDir(parentDir(path));
}

std::string FileSystem::moveAside(const std::string& path) {
    const std::string base = path + ".bad-" + stamp(services().clock.localNow());
    std::string target = base;
    struct stat st {};
    for (int n = 1; ::lstat(target.c_str(), &st) == 0; ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        throw IoError("cannot move '" + path + "' aside to '" + target + "': " + reason(errno));
    }
    return target;
}

}  // namespace eng
