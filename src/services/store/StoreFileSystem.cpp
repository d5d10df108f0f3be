// The store's file layer: every call goes to the system's own layer, a log frame's header waits
// for the page that follows it so that both go out in one write, and flushes are counted.
#include "services/store/StoreFileSystem.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace th {
namespace {

// SQLite writes each log frame as this header and then the page, at the next offset.
constexpr int kFrameHeaderBytes = 24;

std::atomic<long> flushCount{0};
std::atomic<long> unflushedWrites{0};

struct File {
    sqlite3_file base;  // first, so SQLite's pointer to the file is a pointer to this
    sqlite3_file* real;
    bool log;
    // Written since its last flush; a flush of a file with nothing new is left out.
    bool dirty;
    // A frame header waiting for its page.
    int held;
    sqlite3_int64 heldAt;
    unsigned char header[kFrameHeaderBytes];
    // The header and its page side by side, for the one write.
    unsigned char* joined;
    int joinedSize;
};

File* own(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

// A held header goes out on its own before anything else touches the file.
int release(File* f) {
    if (f->held == 0) {
        return SQLITE_OK;
    }
    const int held = f->held;
    f->held = 0;
    return f->real->pMethods->xWrite(f->real, f->header, held, f->heldAt);
}

int fileWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    File* f = own(file);
    f->dirty = true;
    if (!f->log) {
        return f->real->pMethods->xWrite(f->real, data, amount, offset);
    }
    ++unflushedWrites;
    if (f->held != 0 && offset == f->heldAt + f->held) {
        const int total = f->held + amount;
        if (total > f->joinedSize) {
            auto* grown = static_cast<unsigned char*>(sqlite3_realloc(f->joined, total));
            if (grown == nullptr) {
                if (const int code = release(f); code != SQLITE_OK) {
                    return code;
                }
                return f->real->pMethods->xWrite(f->real, data, amount, offset);
            }
            f->joined = grown;
            f->joinedSize = total;
        }
        std::memcpy(f->joined, f->header, static_cast<std::size_t>(f->held));
        std::memcpy(f->joined + f->held, data, static_cast<std::size_t>(amount));
        const sqlite3_int64 at = f->heldAt;
        f->held = 0;
        return f->real->pMethods->xWrite(f->real, f->joined, total, at);
    }
    if (const int code = release(f); code != SQLITE_OK) {
        return code;
    }
    if (amount == kFrameHeaderBytes) {
        std::memcpy(f->header, data, kFrameHeaderBytes);
        f->held = amount;
        f->heldAt = offset;
        return SQLITE_OK;
    }
    return f->real->pMethods->xWrite(f->real, data, amount, offset);
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    File* f = own(file);
    f->dirty = true;
    if (const int code = release(f); code != SQLITE_OK) {
        return code;
    }
    return f->real->pMethods->xTruncate(f->real, size);
}

int fileSync(sqlite3_file* file, int flags) {
    File* f = own(file);
    if (const int code = release(f); code != SQLITE_OK) {
        return code;
    }
    if (!f->dirty) {
        return SQLITE_OK;
    }
    const int code = f->real->pMethods->xSync(f->real, flags);
    if (code == SQLITE_OK) {
        f->dirty = false;
        ++flushCount;
        if (f->log) {
            unflushedWrites = 0;
        }
    }
    return code;
}

int fileClose(sqlite3_file* file) {
    File* f = own(file);
    int code = release(f);
    if (f->real->pMethods != nullptr) {
        const int closed = f->real->pMethods->xClose(f->real);
        code = code == SQLITE_OK ? closed : code;
    }
    sqlite3_free(f->joined);
    f->joined = nullptr;
    return code;
}

// Every other call: the held header first, then the system's own.
template <auto Member, typename... Args>
int pass(sqlite3_file* file, Args... args) {
    File* f = own(file);
    if (const int code = release(f); code != SQLITE_OK) {
        return code;
    }
    return (f->real->pMethods->*Member)(f->real, args...);
}

int fileSectorSize(sqlite3_file* file) {
    return own(file)->real->pMethods->xSectorSize(own(file)->real);
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return own(file)->real->pMethods->xDeviceCharacteristics(own(file)->real);
}
void fileShmBarrier(sqlite3_file* file) {
    own(file)->real->pMethods->xShmBarrier(own(file)->real);
}

constexpr sqlite3_io_methods kMethods = {
    3,
    fileClose,
    pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    fileWrite,
    fileTruncate,
    fileSync,
    pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    pass<&sqlite3_io_methods::xLock, int>,
    pass<&sqlite3_io_methods::xUnlock, int>,
    pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
    pass<&sqlite3_io_methods::xFileControl, int, void*>,
    fileSectorSize,
    fileDeviceCharacteristics,
    pass<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    pass<&sqlite3_io_methods::xShmLock, int, int, int>,
    fileShmBarrier,
    pass<&sqlite3_io_methods::xShmUnmap, int>,
    pass<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    pass<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

// The same calls at the version of the file they wrap: SQLite asks no more of a file than its
// version says it has.
constexpr sqlite3_io_methods atVersion(int version) {
    sqlite3_io_methods methods = kMethods;
    methods.iVersion = version;
    return methods;
}
constexpr std::array<sqlite3_io_methods, 3> kMethodsByVersion{atVersion(1), atVersion(2),
                                                              atVersion(3)};

sqlite3_vfs layer;

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* under = static_cast<sqlite3_vfs*>(vfs->pAppData);
    File* f = own(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->log = (flags & SQLITE_OPEN_WAL) != 0;
    f->dirty = true;  // what an earlier run left may not be on the disk yet
    f->held = 0;
    f->heldAt = 0;
    f->joined = nullptr;
    f->joinedSize = 0;
    const int code = under->xOpen(under, name, f->real, flags, outFlags);
    // The system's layer sets its methods even on some failures; the file is then closed.
    if (const sqlite3_io_methods* real = f->real->pMethods; real != nullptr) {
        f->base.pMethods = &kMethodsByVersion[static_cast<std::size_t>(
            std::clamp(real->iVersion, 1, static_cast<int>(kMethodsByVersion.size())) - 1)];
    }
    return code;
}

// The calls on the file system itself go to the system's layer as they are.
sqlite3_vfs* under(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}
int vfsDelete(sqlite3_vfs* v, const char* name, int syncDir) {
    return under(v)->xDelete(under(v), name, syncDir);
}
int vfsAccess(sqlite3_vfs* v, const char* name, int flags, int* out) {
    return under(v)->xAccess(under(v), name, flags, out);
}
int vfsFullPath(sqlite3_vfs* v, const char* name, int size, char* out) {
    return under(v)->xFullPathname(under(v), name, size, out);
}
void* vfsDlOpen(sqlite3_vfs* v, const char* name) {
    return under(v)->xDlOpen(under(v), name);
}
void vfsDlError(sqlite3_vfs* v, int size, char* out) {
    under(v)->xDlError(under(v), size, out);
}
void (*vfsDlSym(sqlite3_vfs* v, void* handle, const char* symbol))(void) {
    return under(v)->xDlSym(under(v), handle, symbol);
}
void vfsDlClose(sqlite3_vfs* v, void* handle) {
    under(v)->xDlClose(under(v), handle);
}
int vfsRandomness(sqlite3_vfs* v, int size, char* out) {
    return under(v)->xRandomness(under(v), size, out);
}
int vfsSleep(sqlite3_vfs* v, int micros) {
    return under(v)->xSleep(under(v), micros);
}
int vfsCurrentTime(sqlite3_vfs* v, double* out) {
    return under(v)->xCurrentTime(under(v), out);
}
int vfsLastError(sqlite3_vfs* v, int size, char* out) {
    return under(v)->xGetLastError(under(v), size, out);
}
int vfsCurrentTime64(sqlite3_vfs* v, sqlite3_int64* out) {
    return under(v)->xCurrentTimeInt64(under(v), out);
}
int vfsSetSystemCall(sqlite3_vfs* v, const char* name, sqlite3_syscall_ptr call) {
    return under(v)->xSetSystemCall(under(v), name, call);
}
sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs* v, const char* name) {
    return under(v)->xGetSystemCall(under(v), name);
}
const char* vfsNextSystemCall(sqlite3_vfs* v, const char* name) {
    return under(v)->xNextSystemCall(under(v), name);
}

const char* setUp() {
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    // The calls past version 2 are there on every system layer this store runs on.
    if (real == nullptr || real->iVersion < 3) {
        return nullptr;
    }
    layer = sqlite3_vfs{3,
                        static_cast<int>(sizeof(File)) + real->szOsFile,
                        real->mxPathname,
                        nullptr,
                        "threehands-store",
                        real,
                        vfsOpen,
                        vfsDelete,
                        vfsAccess,
                        vfsFullPath,
                        vfsDlOpen,
                        vfsDlError,
                        vfsDlSym,
                        vfsDlClose,
                        vfsRandomness,
                        vfsSleep,
                        vfsCurrentTime,
                        vfsLastError,
                        vfsCurrentTime64,
                        vfsSetSystemCall,
                        vfsGetSystemCall,
                        vfsNextSystemCall};
    return sqlite3_vfs_register(&layer, 0) == SQLITE_OK ? layer.zName : nullptr;
}

}  // namespace

const char* StoreFileSystem::name() {
    static const char* const registered = setUp();
    return registered;
}

long StoreFileSystem::flushes() {
    return flushCount;
}

long StoreFileSystem::unflushedLogWrites() {
    return unflushedWrites;
}

}  // namespace th
