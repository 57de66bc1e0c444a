#pragma once
// An exclusive lock on a folder, held for as long as the object lives (flock on a lock file in
// the folder). Two runs of the game on one data folder would interleave their saves; the second
// one finds the lock taken and stops instead. In a folder the game may not write to, the lock file
// is opened for reading, or, when there is none, the folder itself is locked. In the browser this
// takes nothing: the page keeps to one tab at a time itself.
#include <string>

namespace eng {

class FolderLock {
  public:
    enum class Result { Locked, InUse, Failed };

    // Takes the lock on folder/lockName, creating the file if needed. `error` tells why when
    // the answer is not Locked.
    Result lock(const std::string& folder, const std::string& lockName, std::string& error);

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    int fd_ = -1;
};

}  // namespace eng
