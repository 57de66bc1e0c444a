/*
 * Checks file reading, atomic writing, moving aside and path splitting, with a fresh scratch
 * folder for each test that touches the disk. A missing file is an ordinary answer, an empty
 * result, while a folder in the file's place or a failed write arrives as an exception. Some tests
 * list the folder after writing to see that nothing but the target remains. Moving aside builds
 * the new name from the clock service, which its test fixes and then hands back.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/FileNotFoundError.h"
#include "engine/platform/IoError.h"
#include "engine/platform/Services.h"
#include "support/ScratchDir.h"

namespace eng {
namespace {

using testsupport::ScratchDir;

// Reads through the standard library, so the moved files are checked without relying on
// FileSystem. A file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FileSystem, WriteCreatesAndReplacesLeavingNoTemporaryFile) {
    ScratchDir dir;
    const std::string path = dir.file("save.xml");
    FileSystem::writeTextAtomic(path, "first");
    // The explicit length 7 keeps the zero byte; without it the string would end after "sec".
    FileSystem::writeTextAtomic(path, std::string("sec\0ond", 7));
    EXPECT_EQ(FileSystem::readText(path), std::string("sec\0ond", 7));
    FileSystem::writeTextAtomic(path, "");
    EXPECT_EQ(FileSystem::readText(path), "");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"save.xml"});
}

TEST(FileSystem, MissingIsNothingButOtherFailuresThrow) {
    ScratchDir dir;
    EXPECT_FALSE(FileSystem::readText(dir.file("none")));
    // A missing parent folder counts as missing too, not as an error.
    EXPECT_FALSE(FileSystem::readText(dir.file("none/deeper")));
    EXPECT_FALSE(FileSystem::exists(dir.file("none")));
    EXPECT_FALSE(FileSystem::exists(dir.path())) << "a folder is not a file";
    EXPECT_THROW(FileSystem::readText(dir.path()), IoError);
    EXPECT_THROW(FileSystem::readTextOrThrow(dir.file("none")), FileNotFoundError);
}

TEST(FileSystem, FailedWriteNamesThePathAndKeepsWhatWasThere) {
    ScratchDir dir;
    const std::string folder = dir.file("taken");
    std::filesystem::create_directory(folder);
    try {
        FileSystem::writeTextAtomic(folder, "x");
        ADD_FAILURE() << "writing over a folder succeeded";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(folder), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"taken"});

    const std::string noFolder = dir.file("missing/save.xml");
    try {
        FileSystem::writeTextAtomic(noFolder, "x");
        ADD_FAILURE() << "writing into a missing folder succeeded";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(noFolder), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos);
    }
}

TEST(FileSystem, MoveAsideRenamesWithTimeAndNeverOverwrites) {
    ScratchDir dir;
    services().clock.setFixed(Clock::fromLocal({2023, 12, 1, 8, 30, 0}));
    const std::string path = dir.file("player.xml");
    FileSystem::writeTextAtomic(path, "one");
    const std::string first = FileSystem::moveAside(path);
    FileSystem::writeTextAtomic(path, "two");
    const std::string second = FileSystem::moveAside(path);
    services().clock.setSource({});

    EXPECT_EQ(first, path + ".bad-20231201-083000");
    // Both moves happen in the same fixed second, so the plain name is already taken and the
    // second one gets "-1".
    EXPECT_EQ(second, first + "-1");
    EXPECT_EQ(slurp(first), "one");
    EXPECT_EQ(slurp(second), "two");
    EXPECT_FALSE(FileSystem::exists(path));
    EXPECT_THROW(FileSystem::moveAside(path), IoError);
}

TEST(FileSystem, ParentDir) {
    EXPECT_EQ(FileSystem::parentDir("/a/b.xml"), "/a");
    // The root keeps its slash, and a bare name gives the current folder.
    EXPECT_EQ(FileSystem::parentDir("/b.xml"), "/");
    EXPECT_EQ(FileSystem::parentDir("b.xml"), ".");
}

}  // namespace
}  // namespace eng
