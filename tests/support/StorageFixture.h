#pragma once
// Points the process-wide paths at a scratch folder and installs a memory preferences store for
// one test; puts the previous ones back afterwards.
//   persistent data dir: <scratch>/persistent   (so ANDROID saves land in <scratch>/)
//   install data dir:    <scratch>/install
//   asset dir:           <scratch>/assets
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Services.h"
#include "support/ScratchDir.h"

namespace testsupport {

class StorageFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = eng::services();
        savedPaths_ = s.paths;
        savedPrefs_ = std::move(s.prefs);
        s.paths.persistentDataDir = scratch.file("persistent");
        s.paths.installDataDir = scratch.file("install");
        s.paths.assetDir = scratch.file("assets");
        for (const auto& dir :
             {s.paths.persistentDataDir, s.paths.installDataDir, s.paths.assetDir}) {
            std::filesystem::create_directories(dir);
        }
        s.prefs = std::make_unique<eng::MemoryPreferences>();
    }
    void TearDown() override {
        auto& s = eng::services();
        s.paths = savedPaths_;
        s.prefs = std::move(savedPrefs_);
        s.clock.setSource({});
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    ScratchDir scratch;

  private:
    eng::Paths savedPaths_;
    std::unique_ptr<eng::Preferences> savedPrefs_;
};

}  // namespace testsupport
