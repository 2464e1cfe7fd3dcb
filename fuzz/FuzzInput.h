#pragma once
// Reads fuzz bytes as commands and arguments. Each argument starts with a tag byte that picks
// either a value from the edges (NaN, infinities, denormals, int32 limits, ...), a small whole
// number from the next byte, or raw bits, so that hand-written seeds stay short.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool More() const { return pos_ < size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    double Double() {
        switch (Byte() % 8) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return std::numeric_limits<double>::infinity();
        case 2:
            return -std::numeric_limits<double>::infinity();
        case 3:
            return std::numeric_limits<double>::denorm_min() * (Byte() + 1);
        case 4:
            return Byte() % 2 ? 1e308 : -1e308;
        case 5:
            return std::int8_t(Byte());
        case 6:
            return std::int8_t(Byte()) * std::pow(10.0, Byte() % 80 - 40);
        default: {
            std::uint64_t bits = Raw<std::uint64_t>();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        }
    }

    std::int32_t Int32() {
        switch (Byte() % 4) {
        case 0:
            return std::numeric_limits<std::int32_t>::min();
        case 1:
            return std::numeric_limits<std::int32_t>::max();
        case 2:
            return std::int8_t(Byte());
        default:
            return std::int32_t(Raw<std::uint32_t>());
        }
    }

    std::string Text() {
        const std::size_t length = Byte();
        std::string text;
        while (text.size() < length && More())
            text.push_back(char(Byte()));
        return text;
    }

private:
    template <class T> T Raw() {
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= T(Byte()) << (8 * i);
        return value;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
