#pragma once
// Whole-file text access for saves and tables. Every call completes before it returns.
//
// Writes never leave a half-written file behind: the text goes to a temporary file in the same
// folder, is flushed to the disk, and only then renamed over the target. If anything fails on the
// way, the previous file is untouched and an IoError says what went wrong.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileSystem {
  public:
    // True when a file (not a folder) is at path.
    static bool exists(const std::string& path);

    // The whole content of the file, or nothing when no file is at path. Throws IoError when
    // something is there but cannot be read (no permission, a folder, a read error).
    static std::optional<std::string> readText(const std::string& path);

    // Like readText, but a missing file throws FileNotFoundError.
    static std::string readTextOrThrow(const std::string& path);

    // Replaces the file at path with text (creating it if needed): temporary file in the same
    // folder, write, fsync, rename over path, fsync the folder. Throws IoError on failure; the
    // previous file then stays as it was and no temporary file is left.
    static void writeTextAtomic(const std::string& path, std::string_view text);

    // Renames a file that could not be used to path + ".bad-YYYYMMDD-HHMMSS" (local time from the
    // shared clock; "-1", "-2", ... appended when that name is taken). Never deletes anything.
    // Returns the new path; throws IoError when the rename fails.
    static std::string moveAside(const std::string& path);

    // Whether a file can be made in folder (made and removed again to find out). False with
    // the reason in `reason` for a read-only file system or folder.
    static bool canWriteIn(const std::string& folder, std::string& reason);

    // The folder part of path ("." when path has no folder part).
    static std::string parentDir(const std::string& path);

    // Crash tests only: counts one step of a save that is not a file write (a preference
    // stored as part of a commit), so RINGSIDE_TEST_KILL_AT_WRITE_STEP can kill the game there
    // too. Unset, it costs one check.
    static void writeStepDone();
};

}  // namespace eng
