#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

FolderLock::Result FolderLock::lock(const std::string& folder, const std::string& lockName,
                                    std::string& error) {
    if (fd_ >= 0) return Result::Locked;
#ifdef __EMSCRIPTEN__
    // In the browser the folder belongs to the page, and the page runs in one tab at a time
    // (web/pre.js holds a Web Lock): there is no other process to keep out, and a lock file
    // would only be carried into the browser's storage.
    (void)folder;
    (void)lockName;
    (void)error;
    return Result::Locked;
#endif
    const std::string file = folder + "/" + lockName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A folder the game may not write to (a read-only file system or folder, a read-only lock
    // file) is still locked, on whatever descriptor it allows: a lock needs no write access.
    const auto readOnly = [](int err) { return err == EACCES || err == EROFS || err == EPERM; };
    if (fd < 0 && readOnly(errno)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && (readOnly(errno) || errno == ENOENT))
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the lock file '" + file + "': " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "the data folder '" + folder + "' is in use by another running game";
            return Result::InUse;
        }
        error = "cannot lock '" + file + "': " + std::strerror(err);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace eng
