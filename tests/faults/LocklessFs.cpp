// A file system for the tests that keeps its files in memory and refuses
// every file lock, as a network file system mounted without its lock service
// does: locklessfs <mount point> [room] (runs until unmounted). With room, its
// files together hold at most that many bytes: a write past it stores what
// fits and answers "no space left", as a full disk does, for a user who may
// not mount a small disk of their own.
#define FUSE_USE_VERSION 31
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole content of the file system: the full path with its leading slash, as FUSE passes it,
// leads to the file's bytes. Folders have no entries, so the root is the only one.
std::map<std::string, std::string> g_files;
long long g_room = -1; // -1: no limit

// Names and empty files cost nothing here, so a new file can still be created when no byte is
// left.
size_t bytesHeld()
{
    size_t held = 0;
    for (const auto& file : g_files)
        held += file.second.size();
    return held;
}

// Like the other handlers, this answers a failure with a negated error number and does not set
// errno.
int getAttributes(const char* path, struct stat* info, fuse_file_info*)
{
    std::memset(info, 0, sizeof *info);
    if (std::strcmp(path, "/") == 0) {
        info->st_mode = S_IFDIR | 0755;
        info->st_nlink = 2;
        info->st_uid = ::getuid();
        info->st_gid = ::getgid();
        return 0;
    }
    const auto file = g_files.find(path);
    if (file == g_files.end())
        return -ENOENT;
    info->st_mode = S_IFREG | 0644;
    info->st_nlink = 1;
    info->st_uid = ::getuid();
    info->st_gid = ::getgid();
    info->st_size = static_cast<off_t>(file->second.size());
    return 0;
}

int readDirectory(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    fill(buffer, ".", nullptr, 0, FUSE_FILL_DIR_PLUS);
    fill(buffer, "..", nullptr, 0, FUSE_FILL_DIR_PLUS);
    // The key "/a.log" is listed as "a.log": names in a listing carry no slash.
    for (const auto& file : g_files)
        fill(buffer, file.first.c_str() + 1, nullptr, 0, FUSE_FILL_DIR_PLUS);
    return 0;
}

int createFile(const char* path, mode_t, fuse_file_info*)
{
    // Looking the path up makes an empty file when there is none and leaves the bytes of an
    // existing one alone.
    g_files[path];
    return 0;
}

int openFile(const char* path, fuse_file_info* info)
{
    const auto file = g_files.find(path);
    if (file == g_files.end())
        return -ENOENT;
    // FUSE can pass O_TRUNC on to open in place of a separate truncate call, so the emptying has
    // to happen here as well.
    if (info->flags & O_TRUNC)
        file->second.clear();
    return 0;
}

int readFile(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info*)
{
    const auto file = g_files.find(path);
    if (file == g_files.end())
        return -ENOENT;
    // Zero bytes mean the end of the file. The check also keeps the subtraction below from
    // wrapping round. Reading 8 bytes at offset 6 of a 10-byte file gives min(8, 4) = 4.
    if (static_cast<size_t>(offset) >= file->second.size())
        return 0;
    const size_t count = std::min(size, file->second.size() - static_cast<size_t>(offset));
    std::memcpy(buffer, file->second.data() + offset, count);
    return static_cast<int>(count);
}

int writeFile(const char* path, const char* buffer, size_t size, off_t offset, fuse_file_info* info)
{
    const auto file = g_files.find(path);
    if (file == g_files.end())
        return -ENOENT;
    std::string& bytes = file->second;
    // An append goes to the current end, whatever offset came with it.
    const size_t at = (info->flags & O_APPEND) ? bytes.size() : static_cast<size_t>(offset);
    // Overwriting bytes the file already has needs no room, so the limit matters only to a write
    // that passes the end.
    if (g_room >= 0 && at + size > bytes.size()) {
        const size_t held = bytesHeld();
        // Both values are unsigned, so they are compared before they are subtracted.
        const size_t free = static_cast<size_t>(g_room) > held ? static_cast<size_t>(g_room) - held : 0;
        // The file may grow to bytes.size() + free.
        const size_t most = bytes.size() + free;
        // With room 100 and files of 60 and 30 bytes, 10 are free and the second may grow to 40.
        // Appending 20 bytes to it stores 10 and returns 10; the next append starts at 40 and is
        // refused.
        if (at >= most)
            return -ENOSPC;
        size = std::min(size, most - at);
    }
    // A write that starts past the end leaves a gap, which resize fills with zero bytes.
    if (bytes.size() < at + size)
        bytes.resize(at + size);
    std::memcpy(bytes.data() + at, buffer, size);
    return static_cast<int>(size);
}

int truncateFile(const char* path, off_t size, fuse_file_info*)
{
    const auto file = g_files.find(path);
    if (file == g_files.end())
        return -ENOENT;
    file->second.resize(static_cast<size_t>(size));
    return 0;
}

int renameFile(const char* from, const char* to, unsigned int flags)
{
    const auto file = g_files.find(from);
    if (file == g_files.end())
        return -ENOENT;
    if (flags & RENAME_NOREPLACE && g_files.count(to) != 0)
        return -EEXIST;
    // The bytes are taken out and the old entry erased before the new one is set. In the other
    // order, renaming a file to its own name would delete it.
    std::string bytes = std::move(file->second);
    g_files.erase(file);
    g_files[to] = std::move(bytes);
    return 0;
}

// Accepted and forgotten: getAttributes goes on reporting 0644. Without a handler the call would
// fail, and with it a program that sets permissions on its files.
int keepMode(const char*, mode_t, fuse_file_info*)
{
    return 0;
}

int keepOwner(const char*, uid_t, gid_t, fuse_file_info*)
{
    return 0;
}

// There is nothing behind the memory to flush to.
int syncFile(const char*, int, fuse_file_info*)
{
    return 0;
}

int removeFile(const char* path)
{
    return g_files.erase(path) == 1 ? 0 : -ENOENT;
}

// Answers fcntl locks, while refuseFlock answers flock. Both have to be registered: for a file
// system without these handlers the kernel grants the locks locally, and nothing would be refused.
int refuseLock(const char*, fuse_file_info*, int, struct flock*)
{
    return -ENOLCK;
}

int refuseFlock(const char*, fuse_file_info*, int)
{
    return -ENOLCK;
}

int setTimes(const char*, const struct timespec*, fuse_file_info*)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    // A negative number means no limit too, since writeFile applies the room only from 0 up.
    if (argc == 3)
        g_room = std::atoll(argv[2]);
    fuse_operations operations {};
    operations.getattr = getAttributes;
    operations.readdir = readDirectory;
    operations.create = createFile;
    operations.open = openFile;
    operations.read = readFile;
    operations.write = writeFile;
    operations.truncate = truncateFile;
    operations.unlink = removeFile;
    operations.rename = renameFile;
    operations.chmod = keepMode;
    operations.chown = keepOwner;
    operations.fsync = syncFile;
    operations.lock = refuseLock;
    operations.flock = refuseFlock;
    operations.utimens = setTimes;
    // In the foreground, one thread.
    char* arguments[] = { argv[0], const_cast<char*>("-f"), const_cast<char*>("-s"), argv[1], nullptr };
    // The count leaves out the closing null. The call returns after the unmount, and as the
    // process stays in the foreground, the test that started it can wait for its end. One thread
    // is also why g_files needs no mutex.
    return fuse_main(4, arguments, &operations, nullptr);
}
