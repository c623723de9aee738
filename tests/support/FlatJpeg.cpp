#include "FlatJpeg.h"

#include "BigEndian.h"

#include <cstdlib>

namespace testing_support {

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutSegment(Bytes& out, std::uint8_t marker, const Bytes& body)
{
    out.push_back(0xFF);
    out.push_back(marker);
    PutBig16(out, static_cast<unsigned>(body.size()) + 2);
    out.insert(out.end(), body.begin(), body.end());
}

// A Huffman table with one code per listed length (1, 2, ...): lengths
// below 17 only, and never the all-ones code.
Bytes HuffmanTable(std::uint8_t classAndId, const Bytes& symbols)
{
    Bytes body{classAndId};
    for (std::size_t length = 1; length <= 16; ++length)
        body.push_back(length <= symbols.size() ? 1 : 0);
    body.insert(body.end(), symbols.begin(), symbols.end());
    return body;
}

class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}

    void Put(unsigned bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = static_cast<unsigned>(byte_ << 1) | ((bits >> i) & 1u);
            if (++filled_ == 8)
                Flush();
        }
    }

    // Pads the last byte with ones, as the format asks.
    void Finish()
    {
        while (filled_ != 0)
            Put(1, 1);
    }

private:
    void Flush()
    {
        out_.push_back(static_cast<std::uint8_t>(byte_));
        if (byte_ == 0xFF)
            out_.push_back(0x00);
        byte_ = 0;
        filled_ = 0;
    }

    Bytes& out_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

int Category(int value)
{
    int magnitude = std::abs(value);
    int category = 0;
    while (magnitude != 0) {
        ++category;
        magnitude >>= 1;
    }
    return category;
}

}  // namespace

std::vector<std::uint8_t> EncodeFlatJpeg(int width, int height, std::uint8_t grey)
{
    // The DC coefficient of a flat block is 8 times its level-shifted value.
    const int dc = 8 * (grey - 128);
    const int category = Category(dc);

    Bytes file{0xFF, 0xD8};
    Bytes quantiser{0x00};
    quantiser.resize(65, 1);
    PutSegment(file, 0xDB, quantiser);
    Bytes frame{8};
    PutBig16(frame, static_cast<unsigned>(height));
    PutBig16(frame, static_cast<unsigned>(width));
    frame.insert(frame.end(), {1, 1, 0x11, 0});
    PutSegment(file, 0xC0, frame);
    // DC: "0" is no change, "10" the first block's category. AC: "0" ends
    // the block.
    PutSegment(file, 0xC4, HuffmanTable(0x00, {0, static_cast<std::uint8_t>(category)}));
    PutSegment(file, 0xC4, HuffmanTable(0x10, {0x00}));
    PutSegment(file, 0xDA, {1, 1, 0x00, 0, 63, 0});

    BitWriter bits(file);
    const int blocks = ((width + 7) / 8) * ((height + 7) / 8);
    for (int block = 0; block < blocks; ++block) {
        if (block == 0 && category != 0) {
            bits.Put(0b10, 2);
            // Negative values are sent as their ones' complement.
            const int extra = dc >= 0 ? dc : dc + (1 << category) - 1;
            bits.Put(static_cast<unsigned>(extra), category);
        } else {
            bits.Put(0, 1);
        }
        bits.Put(0, 1);
    }
    bits.Finish();
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

}  // namespace testing_support
