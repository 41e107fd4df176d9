#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace nubo {

/// The file-system calls the box store makes, one virtual per call so tests can
/// make a single one fail. This base class makes the real calls; each mirrors its
/// POSIX namesake (-1 or a short count, with errno set, on failure).
class FileOps {
public:
    virtual ~FileOps() = default;

    virtual int open(const char *path, int flags, mode_t mode = 0644);
    virtual int close(int fd);
    virtual ssize_t pread(int fd, void *buffer, size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset);
    virtual int ftruncate(int fd, off_t length);
    virtual int fdatasync(int fd);
    virtual int fsync(int fd);
    virtual int fstat(int fd, struct stat *info);
    virtual int stat(const char *path, struct stat *info);
    virtual int mkdir(const char *path, mode_t mode);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);
    virtual int flock(int fd, int operation);
};

} // namespace nubo
