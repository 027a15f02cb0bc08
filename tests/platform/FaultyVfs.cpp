/*
 * Puts a layer between SQLite and its default file system layer that passes calls on, and can make
 * opening, reading or writing fail with a chosen result code. It also counts writes and syncs of
 * the database file, syncs on one watched thread, and fresh starts of the write-ahead log. The
 * faults and counters live in a single instance shared by all connections that use the layer. Its
 * first use registers the layer, so Instance must be called before a connection asks for it by
 * name.
 */
#include "tests/platform/FaultyVfs.h"

#include <sqlite3.h>

#include <cstddef>

namespace platform::test {
namespace {

// The default layer, found by the constructor before this one is registered. The forwarding
// functions depend on it being set.
sqlite3_vfs* gReal = nullptr;

// Our file: SQLite's own file object of the real layer follows it.
struct FaultFile {
    // Must stay the first member: SQLite holds a pointer to this base, and Of turns that same
    // address back into the whole struct.
    sqlite3_file base;
    bool mainFile;
    bool log;
    // SQLite allocates one block of szOsFile bytes per file. Ours fills the front, and the real
    // layer's object starts right behind it.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultFile* Of(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f);
}

int Fault(const std::atomic<int>& fault) {
    // Zero means no fault; any other value is the SQLite result code to return. Relaxed order is
    // enough because the number stands alone and guards no other data.
    return fault.load(std::memory_order_relaxed);
}

int Close(sqlite3_file* f) {
    return Of(f)->Real()->pMethods->xClose(Of(f)->Real());
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    // Reads of the log and of other files go through even while this fault is set.
    if (int rc = Fault(FaultyVfs::Instance().readMainFile); rc != 0 && Of(f)->mainFile) {
        return rc;
    }
    return Of(f)->Real()->pMethods->xRead(Of(f)->Real(), buffer, amount, offset);
}
// Counts a write or sync of the database file itself.
void CountMainFile(FaultFile* file, std::atomic<int>& count) {
    if (!file->mainFile) {
        return;
    }
    auto& vfs = FaultyVfs::Instance();
    count.fetch_add(1, std::memory_order_relaxed);
    // Writes and syncs of the database file both add to this count. A default thread id equals no
    // running thread, so nothing is counted until a test sets one.
    if (vfs.watched.load() == std::this_thread::get_id()) {
        vfs.mainFileTouchesOnWatched.fetch_add(1, std::memory_order_relaxed);
    }
}

int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    auto& vfs = FaultyVfs::Instance();
    // Counted before the faults are looked at, so a write that is made to fail still counts as
    // tried.
    CountMainFile(Of(f), vfs.mainFileWrites);
    // The log's header sits at its start, so a write at offset 0 means the log is begun anew and
    // not appended to.
    if (Of(f)->log && offset == 0) {
        vfs.logStarts.fetch_add(1, std::memory_order_relaxed);
    }
    // This fault hits any file, the log included. The next one spares everything but the database
    // file.
    if (int rc = Fault(vfs.write); rc != 0) {
        return rc;
    }
    if (int rc = Fault(vfs.writeMainFile); rc != 0 && Of(f)->mainFile) {
        return rc;
    }
    return Of(f)->Real()->pMethods->xWrite(Of(f)->Real(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Of(f)->Real()->pMethods->xTruncate(Of(f)->Real(), size);
}
int Sync(sqlite3_file* f, int flags) {
    auto& vfs = FaultyVfs::Instance();
    CountMainFile(Of(f), vfs.mainFileSyncs);
    // Counts syncs of any file on the watched thread. One of the database file there raises three
    // counters: this one, mainFileSyncs and mainFileTouchesOnWatched.
    if (vfs.watched.load() == std::this_thread::get_id()) {
        vfs.syncsOnWatched.fetch_add(1, std::memory_order_relaxed);
    }
    return Of(f)->Real()->pMethods->xSync(Of(f)->Real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), size);
}
int Lock(sqlite3_file* f, int level) {
    return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real());
}
// This and the next three carry the shared memory that SQLite uses as the index of its write-ahead
// log.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Of(f)->Real()->pMethods->xShmMap(Of(f)->Real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->Real()->pMethods->xShmLock(Of(f)->Real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Of(f)->Real()->pMethods->xShmBarrier(Of(f)->Real());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Of(f)->Real()->pMethods->xShmUnmap(Of(f)->Real(), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Of(f)->Real()->pMethods->xFetch(Of(f)->Real(), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return Of(f)->Real()->pMethods->xUnfetch(Of(f)->Real(), offset, p);
}

// Version 3 tells SQLite that the shared memory and the fetch entries are present. It refuses
// write-ahead logging on a file whose table is older than version 2.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = Of(f);
    // SQLite calls xClose after a failed open if this is set. Clearing it first lets the fault
    // returns below leave with nothing to close.
    file->base.pMethods = nullptr;
    file->mainFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    file->log = (flags & SQLITE_OPEN_WAL) != 0;
    auto& faults = FaultyVfs::Instance();
    // Returns before the real layer is called, so a faulted open neither creates nor touches a
    // file.
    if (int rc = Fault(faults.openMainFile); rc != 0 && file->mainFile) {
        return rc;
    }
    if (int rc = Fault(faults.openLog); rc != 0 && (flags & SQLITE_OPEN_WAL) != 0) {
        return rc;
    }
    int rc = gReal->xOpen(gReal, name, file->Real(), flags, outFlags);
    // Follows the real layer's pointer and not its result code, because a failed open may still
    // need closing. Our table is set exactly when the real file has one to forward to.
    if (file->Real()->pMethods != nullptr) {
        file->base.pMethods = &kMethods;
    }
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    // The real layer gets its own struct as the first argument, here and in the functions below,
    // since it may look up its private data there.
    return gReal->xDelete(gReal, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gReal->xAccess(gReal, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return gReal->xDlOpen(gReal, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    gReal->xDlError(gReal, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return gReal->xDlSym(gReal, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    gReal->xDlClose(gReal, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return gReal->xRandomness(gReal, size, out);
}
int Sleep(sqlite3_vfs*, int micros) {
    return gReal->xSleep(gReal, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return gReal->xCurrentTime(gReal, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return gReal->xGetLastError(gReal, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return gReal->xCurrentTimeInt64(gReal, out);
}

}  // namespace

FaultyVfs& FaultyVfs::Instance() {
    // Built on the first call and only once, even with several threads. The constructor registers
    // the layer, so that first call also makes its name known to SQLite.
    static FaultyVfs vfs;
    return vfs;
}

FaultyVfs::FaultyVfs() {
    // A null name asks for the default layer. This has to come first, because the table below
    // reads its sizes.
    gReal = sqlite3_vfs_find(nullptr);
    // Static because SQLite keeps the pointer and makes no copy. The file size adds both objects:
    // with 16 bytes for ours and 120 for the real one, SQLite would allocate 136. Version 2 covers
    // the 64-bit clock; the three null entries at the end belong to version 3.
    static sqlite3_vfs vfs = {
        2,
        static_cast<int>(sizeof(FaultFile)) + gReal->szOsFile,
        gReal->mxPathname,
        nullptr,
        Name(),
        nullptr,
        Open,
        Delete,
        Access,
        FullPathname,
        DlOpen,
        DlError,
        DlSym,
        DlClose,
        Randomness,
        Sleep,
        CurrentTime,
        GetLastError,
        CurrentTimeInt64,
        nullptr,
        nullptr,
        nullptr,
    };
    // The 0 keeps the real layer as the default, so only connections that name this one meet its
    // faults.
    sqlite3_vfs_register(&vfs, 0);
}

// Takes back the faults and counts but leaves the layer registered. The values are reset one after
// another, so it belongs between tests, when no connection is at work.
void FaultyVfs::Clear() {
    openMainFile = 0;
    openLog = 0;
    readMainFile = 0;
    write = 0;
    writeMainFile = 0;
    mainFileWrites = 0;
    mainFileSyncs = 0;
    watched = std::thread::id();
    mainFileTouchesOnWatched = 0;
    syncsOnWatched = 0;
    logStarts = 0;
}

}  // namespace platform::test
