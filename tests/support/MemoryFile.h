#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "settings/FileSystem.h"

// File bytes held in memory, handed out in small pieces so that reading
// crosses buffer refills.
class MemoryInputFile final : public InputFile {
public:
    explicit MemoryInputFile(std::string bytes, std::size_t piece = 7)
        : bytes_(std::move(bytes)), piece_(piece) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t count = std::min({size, piece_, bytes_.size() - pos_});
        std::memcpy(buffer, bytes_.data() + pos_, count);
        pos_ += count;
        return count;
    }
    void Close() override {}
    std::size_t consumed() const { return pos_; }

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t pos_ = 0;
};
