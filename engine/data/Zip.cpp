/*
 * Finds one entry of a zip archive on disk, or unpacks a whole archive held in memory. Both
 * functions open an Archive, walk its entries by index and read through it, so libzip's errors and
 * the limit on unpacked bytes are handled in one place. Failures throw, while a name that is not
 * found gives an empty optional.
 */
#include "engine/data/Zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace {

// A small download can claim any size, so unpacking stops here.
constexpr std::size_t kMaxUnpackedBytes = 512 * 1024 * 1024;
constexpr std::size_t kReadChunk = 64 * 1024;

class Archive {
public:
    // Takes over the source.
    Archive(zip_source_t* source, const std::string& description) {
        if (source) archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        if (!archive) {
            // Once open, the archive owns the source; after a failure it is still ours, and
            // freeing a null one does nothing.
            zip_source_free(source);
            throw std::runtime_error("cannot open " + description + " as a zip archive");
        }
    }

    zip_int64_t Count() const { return zip_get_num_entries(archive.get(), 0); }

    std::string Name(zip_int64_t index) const {
        // The stored bytes without conversion, so names must match exactly.
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (!name) throw std::runtime_error(zip_strerror(archive.get()));
        return name;
    }

    std::string Read(zip_int64_t index) {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), index, 0),
                                                                     zip_fclose);
        if (!file) throw std::runtime_error(zip_strerror(archive.get()));
        std::string bytes;
        char chunk[kReadChunk];
        while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
            if (count < 0) throw std::runtime_error(zip_file_strerror(file.get()));
            // Summed over all reads of this archive, so many middling entries reach the limit just
            // as one huge entry does.
            unpacked += count;
            if (unpacked > kMaxUnpackedBytes) throw std::runtime_error("the zip archive is too large");
            bytes.append(chunk, count);
        }
        return bytes;
    }

private:
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive{nullptr, zip_discard};
    std::size_t unpacked = 0;
};

}  // namespace

std::optional<std::string> Zip::ReadEntry(const std::string& archivePath, std::string_view entryName) {
    Archive archive(zip_source_file_create(archivePath.c_str(), 0, -1, nullptr), archivePath);
    for (zip_int64_t index = 0; index < archive.Count(); ++index) {
        if (archive.Name(index) == entryName) return archive.Read(index);
    }
    return std::nullopt;
}

std::map<std::string, std::string> Zip::Unpack(std::string_view archiveBytes) {
    if (archiveBytes.empty()) throw std::runtime_error("the zip archive is empty");
    // The 0 leaves the bytes with the caller: they are read in place and must outlast the archive.
    Archive archive(zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, nullptr), "the data");
    std::map<std::string, std::string> files;
    for (zip_int64_t index = 0; index < archive.Count(); ++index) {
        const std::string name = archive.Name(index);
        // Names that end in a slash are folders. A repeated name keeps its first contents, but
        // later ones are still unpacked and count towards the limit.
        if (!name.ends_with('/')) files.emplace(name, archive.Read(index));
    }
    return files;
}
