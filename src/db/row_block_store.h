#pragma once
// Room for the rows of large results. A result of many blocks takes its blocks'
// bytes one after the other from chunks of two megabytes mapped from the system
// (as huge pages where the system allows), instead of a heap allocation each.
// A chunk whose blocks are all gone is kept for the next large result, up to a
// small process-wide bound, so that fetching the same query again, or the next
// large one, does not pay the system again for first touching the memory the
// program has just let go. Beyond the bound, up to a second one, it is lent
// to the system: its pages are the system's to take back whenever it needs
// them, and a result that takes the chunk again before then writes into them
// as they are, without the system clearing fresh ones. Beyond both it goes
// back to the system at once.
//
// A writer of many blocks (a statement) keeps a RowBlockStore and lends it to
// each block it fills (RowBlock::borrowStore); the chunks themselves are shared
// by the blocks in them and may be released on any thread.

#include <cstddef>

namespace qzo::db {

class RowBlockStore {
public:
    static constexpr size_t kChunkBytes = size_t(2) << 20;
    // Bytes a writer takes from the heap before its first chunk: a small result
    // holds no chunk of its own.
    static constexpr size_t kHeapBytes = size_t(1) << 20;
    // The largest room taken from a chunk; a larger block keeps to the heap.
    static constexpr size_t kLargestRoom = kChunkBytes / 4;
    // Released chunks kept for the next result, unless setCacheLimit() says otherwise.
    static constexpr size_t kCacheBytes = size_t(64) << 20;
    // Released chunks lent to the system beyond those, per byte of that bound.
    static constexpr size_t kLentPerCached = 2;

    class Chunk;

    RowBlockStore() = default;
    RowBlockStore(const RowBlockStore&) = delete;
    RowBlockStore& operator=(const RowBlockStore&) = delete;
    ~RowBlockStore() { reset(); }

    // Room of `bytes` from the writer's chunk, or from a fresh one when it is
    // full; nullptr when the heap is to give it (a small result so far, a large
    // block, or no memory mapped). `chunk` is set to the room's chunk, which
    // counts the room as one of its users until release().
    char* take(size_t bytes, Chunk*& chunk);
    // Lets go of the chunk being filled and starts counting afresh, for a new result.
    void reset();

    // Room that ends at `end` grown in place by `more` bytes, when nothing was
    // taken after it and the chunk has the room.
    static bool extend(Chunk* chunk, char* end, size_t more);
    // Room that ends at `end` made to end at `to`; the bytes given back are taken
    // by the next room when nothing was taken after it.
    static void shrink(Chunk* chunk, char* end, char* to);
    // A room's user is gone; the last one's going releases the chunk.
    static void release(Chunk* chunk);

    // For measurement and tests: the bytes of every chunk mapped, of those kept
    // released, of those lent to the system, and the bound on those kept (which
    // setCacheLimit() changes, with the bound on those lent, giving back what
    // they then exceed, and returns the bound before).
    static size_t mappedBytes();
    static size_t cachedBytes();
    static size_t lentBytes();
    static size_t setCacheLimit(size_t bytes);

private:
    Chunk* m_chunk = nullptr;
    size_t m_taken = 0;
};

}  // namespace qzo::db
