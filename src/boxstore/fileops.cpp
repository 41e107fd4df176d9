#include "boxstore/fileops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace nubo {

int FileOps::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags | O_CLOEXEC, mode);
}

int FileOps::close(int fd)
{
    return ::close(fd);
}

ssize_t FileOps::pread(int fd, void *buffer, size_t count, off_t offset)
{
    return ::pread(fd, buffer, count, offset);
}

ssize_t FileOps::pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count, offset);
}

int FileOps::ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

int FileOps::fdatasync(int fd)
{
    return ::fdatasync(fd);
}

int FileOps::fsync(int fd)
{
    return ::fsync(fd);
}

int FileOps::fstat(int fd, struct stat *info)
{
    return ::fstat(fd, info);
}

int FileOps::stat(const char *path, struct stat *info)
{
    return ::stat(path, info);
}

int FileOps::mkdir(const char *path, mode_t mode)
{
    return ::mkdir(path, mode);
}

int FileOps::rename(const char *from, const char *to)
{
    return std::rename(from, to);
}

int FileOps::unlink(const char *path)
{
    return ::unlink(path);
}

int FileOps::flock(int fd, int operation)
{
    return ::flock(fd, operation);
}

} // namespace nubo
