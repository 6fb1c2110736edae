// Packs PNG pictures into one Windows icon file, each picture stored as it is (Windows Vista and later
// read PNG-compressed icon images at every size):
//   pack_ico OUTPUT.ico PICTURE.png...

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

bool read_file(const char* path, Bytes& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::uint32_t big_endian_32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           std::uint32_t(bytes[at + 3]);
}

// A PNG file starts with its 8-byte signature and then the IHDR chunk: width and height at 16 and 20.
bool png_size(const Bytes& png, std::uint32_t& width, std::uint32_t& height) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin())) return false;
    width = big_endian_32(png, 16);
    height = big_endian_32(png, 20);
    return width >= 1 && width <= 256 && height >= 1 && height <= 256;
}

void put_16(Bytes& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8 & 0xFF));
}

void put_32(Bytes& out, std::uint32_t value) {
    put_16(out, value & 0xFFFF);
    put_16(out, value >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico PICTURE.png...\n", argv[0]);
        return 2;
    }
    std::vector<Bytes> pictures;
    Bytes icon;
    put_16(icon, 0);  // reserved
    put_16(icon, 1);  // an icon, not a cursor
    put_16(icon, static_cast<unsigned>(argc - 2));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(argc - 2);
    for (int i = 2; i < argc; ++i) {
        Bytes& png = pictures.emplace_back();
        std::uint32_t width = 0, height = 0;
        if (!read_file(argv[i], png) || !png_size(png, width, height)) {
            std::fprintf(stderr, "%s: not a PNG picture of at most 256 x 256: %s\n", argv[0], argv[i]);
            return 1;
        }
        icon.push_back(static_cast<unsigned char>(width % 256));  // 0 stands for 256
        icon.push_back(static_cast<unsigned char>(height % 256));
        icon.push_back(0);  // no palette
        icon.push_back(0);
        put_16(icon, 1);   // planes
        put_16(icon, 32);  // bits per pixel
        put_32(icon, static_cast<std::uint32_t>(png.size()));
        put_32(icon, offset);
        offset += static_cast<std::uint32_t>(png.size());
    }
    for (const Bytes& png : pictures) icon.insert(icon.end(), png.begin(), png.end());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(icon.data()), static_cast<std::streamsize>(icon.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
