// The file layer under the settings store: the system's own, with three changes. A frame of the
// write-ahead log goes to the file in one write instead of two (its small header first, then its
// page); a flush of a file with nothing written since its last flush is left out; and every
// flush to the disk is counted, so a caller can tell that a commit was flushed.
#pragma once

namespace th {

class StoreFileSystem {
  public:
    // The name to open the store's connections with; the layer is set up on the first call.
    // Null when it could not be, and the system's own layer then serves.
    [[nodiscard]] static const char* name();

    // Flushes to the disk so far, of any file of any store in this process.
    [[nodiscard]] static long flushes();
    // Writes to a write-ahead log since the last flush of it: none once a commit has been flushed.
    [[nodiscard]] static long unflushedLogWrites();
};

}  // namespace th
