#include "settings/SettingsReader.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/Errors.h"

namespace {

constexpr int kEnd = -1;
constexpr int kCtrlZ = 0x1A;
constexpr int kBlank = 0x20;
constexpr std::size_t kMaxTokenLength = 32;

// Buffered bytes of the file, where a Ctrl-Z can end the file early.
class ByteReader {
public:
    explicit ByteReader(InputFile& file) : file_(file) {
        if (Peek() == kCtrlZ) {
            EndHere();
        }
    }

    int Peek() {
        if (pos_ == size_ && !Fill()) {
            return kEnd;
        }
        return static_cast<unsigned char>(buffer_[pos_]);
    }

    int Next() {
        const int byte = Peek();
        if (byte != kEnd) {
            ++pos_;
        }
        return byte;
    }

    void EndHere() {
        ended_ = true;
        pos_ = size_;
    }

private:
    bool Fill() {
        if (ended_) {
            return false;
        }
        pos_ = 0;
        size_ = file_.Read(buffer_.data(), buffer_.size());
        ended_ = size_ == 0;
        return !ended_;
    }

    InputFile& file_;
    std::array<char, 4096> buffer_{};
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    bool ended_ = false;
};

// The first line; every CR is left out, as it ends nothing without an LF. A
// Ctrl-Z ends the file here too, so that no text read can start a file that
// would read back as empty.
std::string ReadText(ByteReader& reader) {
    std::string text;
    for (int byte = reader.Next(); byte != kEnd && byte != '\n'; byte = reader.Next()) {
        if (byte == kCtrlZ) {
            reader.EndHere();
            break;
        }
        if (byte != '\r') {
            text.push_back(static_cast<char>(byte));
        }
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (const char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ParseDecimal(std::string_view token) {
    const bool negative = !token.empty() && token.front() == '-';
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        token.remove_prefix(1);
    }
    if (token.empty()) {
        return std::nullopt;
    }
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Decimal with an optional sign, or "$", "x", "X", "0x", "0X" and one to eight
// hexadecimal digits as 32 signed bits.
std::optional<std::int32_t> ParseInteger(std::string_view token) {
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (StartsWith(token, prefix)) {
            return ParseHex(token.substr(prefix.size()));
        }
    }
    return ParseDecimal(token);
}

std::int32_t ReadInteger(ByteReader& reader) {
    int byte = reader.Peek();
    for (; byte != kEnd && byte <= kBlank; byte = reader.Peek()) {
        if (byte == kCtrlZ) {
            reader.EndHere();
            return 0;
        }
        reader.Next();
    }
    if (byte == kEnd) {
        return 0;
    }
    std::string token;
    for (; byte != kEnd && byte > kBlank && token.size() < kMaxTokenLength; byte = reader.Peek()) {
        token.push_back(static_cast<char>(reader.Next()));
    }
    const auto value = ParseInteger(token);
    if (!value) {
        throw EInOutError(io_error::kInvalidNumericInput);
    }
    return *value;
}

void SkipLine(ByteReader& reader) {
    for (int byte = reader.Next(); byte != kEnd && byte != '\n'; byte = reader.Next()) {
        if (byte == kCtrlZ) {
            reader.EndHere();
            return;
        }
    }
}

// Where a line's value goes: text or a number.
struct LineTarget {
    std::string* text;
    std::int32_t* number;
};

LineTarget TargetOf(std::string& text) { return {&text, nullptr}; }
LineTarget TargetOf(std::int32_t& number) { return {nullptr, &number}; }

}  // namespace

// One loop over the lines, rather than a call per line, keeps the reader's
// state in registers.
void ReadSettings(InputFile& file, SetupSettings& settings) {
    const auto lines =
        VisitSettings(settings, [](auto... setting) { return std::array{TargetOf(setting.value)...}; });
    ByteReader reader(file);
    for (const LineTarget& line : lines) {
        if (line.text != nullptr) {
            *line.text = ReadText(reader);
        } else {
            *line.number = ReadInteger(reader);
            SkipLine(reader);
        }
    }
}
