/*
 * Reads and writes WAV files by copying one fixed header and the samples straight between memory
 * and file. Reading rebuilds the header that `Save` would have written and accepts the file only
 * if the two are equal.
 */
#include "engine/audio/Waveform.h"

#include <bit>
#include <cstring>

#include "engine/audio/Sound.h"
#include "engine/base/Files.h"

namespace {

// Samples and header numbers are copied without swapping bytes, and WAV stores them little-endian.
static_assert(std::endian::native == std::endian::little);

// The field order is the file layout: 44 bytes without padding. Defaults are the values that every
// accepted file must have.
struct Header {
    using Mark = std::array<char, 4>;

    Mark fileMark{'R', 'I', 'F', 'F'};
    uint32_t bytesToEnd = 0;
    Mark waveMark{'W', 'A', 'V', 'E'};
    Mark formatMark{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;  // whole numbers
    uint16_t channels = 0;
    uint32_t rate = sampleRate;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerInstant = 0;
    uint16_t bitsPerSample = 16;
    Mark dataMark{'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    static Header Of(const Waveform& wave) {
        Header header;
        header.channels = static_cast<uint16_t>(wave.channels);
        header.bytesPerInstant = header.channels * sizeof(int16_t);
        header.bytesPerSecond = header.bytesPerInstant * sampleRate;
        header.dataBytes = static_cast<uint32_t>(wave.samples.size() * sizeof(int16_t));
        // Counts what follows this field: 36 bytes of header and the samples.
        header.bytesToEnd = sizeof(Header) - offsetof(Header, waveMark) + header.dataBytes;
        return header;
    }

    bool operator==(const Header&) const = default;
};

}  // namespace

std::optional<Waveform> Waveform::Load(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    // At least one sample is required, so an empty wave that was saved does not load again.
    if (!bytes || bytes->size() < sizeof(Header) + sizeof(int16_t)) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes->data(), sizeof(Header));
    Waveform wave{header.channels, std::vector<int16_t>((bytes->size() - sizeof(Header)) / sizeof(int16_t))};
    // A file of 1000 bytes gives (1000 - 44) / 2 = 478 samples, so it must state 956 data bytes
    // and 992 to the end. This also bounds the copy below.
    if (header != Header::Of(wave)) return std::nullopt;
    std::memcpy(wave.samples.data(), bytes->data() + sizeof(Header), header.dataBytes);
    return wave;
}

bool Waveform::Save(const std::filesystem::path& path) const {
    const Header header = Header::Of(*this);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof(Header));
    bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    return WriteFile(path, bytes);
}
