#pragma once
// Small helpers for the reading-file tests: a scratch folder and whole-file
// reads and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "texts/reading_format.h"

namespace orvik::testing {

// A fresh folder under the test's temporary folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("orvik-texts-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A record with the key field written exactly as given (padded to 20).
inline std::string RecordWithKeyField(const std::string& keyField, const std::string& text) {
    std::string record = *MakeReadingRecord("X", text);
    record.replace(0, kReadingKeyLength, std::string(kReadingKeyLength, ' '));
    record.replace(0, keyField.size(), keyField);
    return record;
}

}  // namespace orvik::testing
