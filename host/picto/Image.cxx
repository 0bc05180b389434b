#include "picto/Image.hxx"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

std::uint32_t read(const std::vector<unsigned char>& bytes, std::size_t at, int size, bool little)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        std::uint32_t byte = bytes[at + static_cast<std::size_t>(little ? i : size - 1 - i)];
        value |= byte << (8 * i);
    }
    return value;
}

// Width and height from the first directory of a TIFF file (tags 256 and 257).
void read_size(const std::vector<unsigned char>& bytes, int* width, int* height)
{
    if (bytes.size() < 8 || !(bytes[0] == bytes[1] && (bytes[0] == 'I' || bytes[0] == 'M')))
        return;
    bool little = bytes[0] == 'I';
    std::size_t directory = read(bytes, 4, 4, little);
    if (directory + 2 > bytes.size())
        return;
    std::size_t entries = read(bytes, directory, 2, little);
    for (std::size_t i = 0; i < entries; ++i) {
        std::size_t entry = directory + 2 + 12 * i;
        if (entry + 12 > bytes.size())
            return;
        std::uint32_t tag = read(bytes, entry, 2, little);
        std::uint32_t type = read(bytes, entry + 2, 2, little);
        std::uint32_t value = type == 3 ? read(bytes, entry + 8, 2, little) : read(bytes, entry + 8, 4, little);
        if (tag == 256 && width)
            *width = static_cast<int>(value);
        if (tag == 257 && height)
            *height = static_cast<int>(value);
    }
}

} // namespace

void* TIF_vq_read_image_buffer(const char* fileName, int* width, int* height)
{
    std::ifstream file(fileName ? fileName : "", std::ios::binary);
    void* buffer = nullptr;
    if (file) {
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (!bytes.empty()) {
            read_size(bytes, width, height);
            buffer = SM_alloc(bytes.size());
            std::memcpy(buffer, bytes.data(), bytes.size());
        }
    }
    standin::record("TIF_vq_read_image_buffer", standin::args(fileName), buffer ? "image" : "null");
    return buffer;
}
