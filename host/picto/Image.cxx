/*
 * Loads a picture file into a buffer from SM_alloc and remembers, by buffer address, which key it
 * came from. A picture of the held folder is answered without reading the disk, its name serving
 * as content; other files are copied byte for byte, after their TIFF header has been searched for
 * the size. image_key later finds the key for a buffer, and its text outlasts both the buffer and
 * a reset.
 */
#include "picto/Image.hxx"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

std::uint32_t read(const std::vector<unsigned char>& bytes, std::size_t at, int size, bool little)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // Takes the least significant byte first, from the front in little-endian order and from
        // the back otherwise: 01 00 little and 00 01 big both give 1. The caller must have checked
        // that `size` bytes, at most four, exist at `at`.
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
        // Entries of 12 bytes follow a two-byte count, so a directory at 8 has its entries at 10,
        // 22 and so on. If the file ends early, sizes already found are kept.
        std::size_t entry = directory + 2 + 12 * i;
        if (entry + 12 > bytes.size())
            return;
        std::uint32_t tag = read(bytes, entry, 2, little);
        std::uint32_t type = read(bytes, entry + 2, 2, little);
        // A 16-bit value (type 3) fills only the first two bytes of its field. Reading four in a
        // big-endian file would turn 640 into 41943040.
        std::uint32_t value = type == 3 ? read(bytes, entry + 8, 2, little) : read(bytes, entry + 8, 4, little);
        if (tag == 256 && width)
            *width = static_cast<int>(value);
        if (tag == 257 && height)
            *height = static_cast<int>(value);
    }
}

struct Pictures {
    std::string heldFolder;
    std::map<const void*, const char*> keys;
};

Pictures& pictures()
{
    static Pictures state;
    return state;
}

const int picturesReset = [] {
    standin::on_reset([] { pictures() = Pictures{}; });
    return 0;
}();

// Keys outlive the buffers and resets: an item keeps pointing at its text.
const char* interned(const std::string& key)
{
    // Allocated once and not deleted, so the texts stay valid even during program exit. Set
    // elements do not move, and an equal key gives the same pointer again.
    static auto* const keys = new std::set<std::string>;
    return keys->emplace(key).first->c_str();
}

// "KEY" of ".../KEY.tif", or "".
std::string key_of(const std::string& fileName)
{
    const std::string suffix = ".tif";
    const std::size_t slash = fileName.rfind('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // The suffix test is case-sensitive, and a name that is just ".tif" has no key.
    if (name.size() <= suffix.size() || !name.ends_with(suffix))
        return {};
    return name.substr(0, name.size() - suffix.size());
}

// A picture of the held folder: a file directly in it.
bool held(const std::string& fileName)
{
    const std::string& folder = pictures().heldFolder;
    // Requiring the slash right after the folder keeps "/img" from matching "/img2/A.tif". The
    // check on the rest then rejects "/img/sub/A.tif".
    if (folder.empty() || fileName.size() <= folder.size() + 1 || !fileName.starts_with(folder) ||
        fileName[folder.size()] != '/')
        return false;
    const std::string rest = fileName.substr(folder.size() + 1);
    return rest.find('/') == std::string::npos && !key_of(rest).empty();
}

} // namespace

void* TIF_vq_read_image_buffer(const char* fileName, int* width, int* height)
{
    const std::string name = fileName ? fileName : "";
    std::ifstream file(name, std::ios::binary);
    void* buffer = nullptr;
    // Tested before the opened file, so a held picture wins over a file of the same name on disk.
    if (held(name)) {
        // The host's own picture: its bytes are its name; the size stays as passed.
        buffer = SM_alloc(name.size() + 1);
        std::memcpy(buffer, name.c_str(), name.size() + 1);
    } else if (file) {
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // An empty file answers null, just like one that cannot be opened.
        if (!bytes.empty()) {
            read_size(bytes, width, height);
            buffer = SM_alloc(bytes.size());
            std::memcpy(buffer, bytes.data(), bytes.size());
        }
    }
    // A buffer read from a file without the ".tif" suffix gets an empty key, which differs from
    // the null that image_key gives for an unknown buffer.
    if (buffer)
        pictures().keys[buffer] = interned(key_of(name));
    standin::record("TIF_vq_read_image_buffer", standin::args(fileName), buffer ? "image" : "null");
    return buffer;
}

namespace picto {

void set_held_images_folder(const std::string& folder)
{
    std::string plain = folder;
    // held() expects exactly one slash after the folder, so "/img//" is stored as "/img".
    while (plain.size() > 1 && plain.back() == '/')
        plain.pop_back();
    pictures().heldFolder = plain;
}

const char* image_key(const void* buffer)
{
    auto found = pictures().keys.find(buffer);
    return found == pictures().keys.end() ? nullptr : found->second;
}

} // namespace picto
