/*
 * Reads and replaces whole files through POSIX calls, with std::filesystem for the rest. Write
 * fills a draft, flushes it, renames it over the target and then flushes the folder, in that
 * order, so the target's name does not point at half-written bytes. Errors of the POSIX calls
 * travel in errno until Fail turns them into an exception, so nothing may disturb errno in
 * between.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/data/Descriptor.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

[[noreturn]] void Fail(const char* action, const std::string& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path);
}

// False, with errno set, when a step fails.
bool WriteAndFlush(const std::string& path, std::string_view bytes, Files::Access access) {
    // What an interrupted write left behind may have wider permissions.
    unlink(path.c_str());
    // O_EXCL insists on a new file, since open applies the access only to a file it creates.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(access)));
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Get()) == 0;
}

// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void FlushFolderOf(const std::string& path) {
    // Made absolute first, because the parent of a bare name such as "a.txt" is empty.
    const Descriptor folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Get());
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", path);
    }
    std::string bytes;
    char chunk[kReadChunk];
    // A count of -1 is also true and enters the loop, where errno decides; 0 is the end of the
    // file.
    while (const ssize_t count = read(file.Get(), chunk, sizeof chunk)) {
        if (count > 0) {
            bytes.append(chunk, count);
        } else if (errno == EISDIR) {
            // Opening a folder for reading succeeds; only the first read reveals it.
            return std::nullopt;
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes, Access access) {
    const std::string draft = path + ".tmp";
    if (!WriteAndFlush(draft, bytes, access) || rename(draft.c_str(), path.c_str()) != 0) {
        // Kept because unlink may overwrite errno, which Fail reports.
        const int cause = errno;
        unlink(draft.c_str());
        errno = cause;
        Fail("write", path);
    }
    FlushFolderOf(path);
}

void Files::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

std::string Files::SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    fs::rename(path, aside);
    return aside;
}

void Files::CreateFolder(const std::string& path) {
    fs::create_directories(path);
}
