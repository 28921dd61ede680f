#include "db/row_block_store.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace qzo::db {

// A chunk's head sits in its first bytes; the rooms follow it.
class RowBlockStore::Chunk {
public:
    std::atomic<size_t> top{0};  // the end of the rooms taken, from the chunk's start
    std::atomic<int> users{0};   // rooms in it, plus the writer filling it
    Chunk* next = nullptr;       // in the cache
    char* base() { return reinterpret_cast<char*>(this); }
};

namespace {

using Chunk = RowBlockStore::Chunk;
constexpr size_t kChunkBytes = RowBlockStore::kChunkBytes;
constexpr size_t kHead = (sizeof(Chunk) + 63) / 64 * 64;

struct Cache {
    std::mutex lock;
    Chunk* first = nullptr;
    size_t cached = 0;
    size_t limit = RowBlockStore::kCacheBytes;
    // The chunks kept lent to the system, newest last: listed here and not
    // through their heads, whose pages the system may have taken and cleared.
    std::vector<Chunk*> lent;
    size_t lentLimit() const { return limit * RowBlockStore::kLentPerCached; }
    std::atomic<size_t> mapped{0};
};

// Never destroyed: a block may be released while the program ends.
Cache& cache() {
    static Cache* const c = new Cache;
    return *c;
}

// A chunk aligned to its size, so that the system can back it with huge pages.
Chunk* mapChunk() {
    void* p = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t at = (start + kChunkBytes - 1) & ~std::uintptr_t(kChunkBytes - 1);
    if (at > start)
        munmap(p, at - start);
    if (const size_t tail = kChunkBytes - (at - start); tail > 0)
        munmap(reinterpret_cast<void*>(at + kChunkBytes), tail);
    void* chunk = reinterpret_cast<void*>(at);
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);  // a hint: without it, small pages
    cache().mapped.fetch_add(kChunkBytes, std::memory_order_relaxed);
    return new (chunk) Chunk;
}

void unmapChunk(Chunk* chunk) {
    chunk->~Chunk();
    munmap(chunk, kChunkBytes);
    cache().mapped.fetch_sub(kChunkBytes, std::memory_order_relaxed);
}

// A chunk for a writer, counting the writer as its user.
Chunk* obtain() {
    Cache& c = cache();
    Chunk* chunk = nullptr;
    {
        std::lock_guard<std::mutex> hold(c.lock);
        if ((chunk = c.first)) {
            c.first = chunk->next;
            c.cached -= kChunkBytes;
        } else if (!c.lent.empty()) {
            // The newest lent one: the likeliest to have its pages still.
            // Its head is made again, its old one perhaps cleared.
            chunk = new (c.lent.back()) Chunk;
            c.lent.pop_back();
        }
    }
    if (!chunk && !(chunk = mapChunk()))
        return nullptr;
    chunk->next = nullptr;
    chunk->top.store(kHead, std::memory_order_relaxed);
    chunk->users.store(1, std::memory_order_relaxed);
    return chunk;
}

// Whether one more chunk lent to the system stays within the bound.
bool roomToLend(const Cache& c) {
    return (c.lent.size() + 1) * kChunkBytes <= c.lentLimit();
}

void unmapLent(Chunk* chunk) {
    munmap(chunk, kChunkBytes);
    cache().mapped.fetch_sub(kChunkBytes, std::memory_order_relaxed);
}

void recycle(Chunk* chunk) {
    Cache& c = cache();
    {
        std::lock_guard<std::mutex> hold(c.lock);
        if (c.cached + kChunkBytes <= c.limit) {
            chunk->next = c.first;
            c.first = chunk;
            c.cached += kChunkBytes;
            return;
        }
    }
    // Beyond the bound the pages are the system's to take back when it needs
    // them, and until then stay as they are: a result that takes the chunk
    // again writes into them without the system clearing fresh pages first.
    chunk->~Chunk();
    if (madvise(chunk, kChunkBytes, MADV_FREE) == 0) {
        std::lock_guard<std::mutex> hold(c.lock);
        if (roomToLend(c)) {
            c.lent.push_back(chunk);
            return;
        }
    }
    unmapLent(chunk);
}

}  // namespace

char* RowBlockStore::take(size_t bytes, Chunk*& chunk) {
    if (bytes > kLargestRoom)
        return nullptr;
    if (!m_chunk) {
        if (m_taken < kHeapBytes) {
            m_taken += bytes;
            return nullptr;
        }
        if (!(m_chunk = obtain()))
            return nullptr;
    }
    for (;;) {
        size_t top = m_chunk->top.load(std::memory_order_relaxed);
        while (top + bytes <= kChunkBytes) {
            if (m_chunk->top.compare_exchange_weak(top, top + bytes, std::memory_order_relaxed)) {
                m_chunk->users.fetch_add(1, std::memory_order_relaxed);
                chunk = m_chunk;
                return m_chunk->base() + top;
            }
        }
        // The rest of a full chunk stays unused: its rooms are all of one result.
        release(m_chunk);
        if (!(m_chunk = obtain()))
            return nullptr;
    }
}

void RowBlockStore::reset() {
    if (m_chunk)
        release(m_chunk);
    m_chunk = nullptr;
    m_taken = 0;
}

bool RowBlockStore::extend(Chunk* chunk, char* end, size_t more) {
    size_t at = size_t(end - chunk->base());
    if (at + more > kChunkBytes)
        return false;
    return chunk->top.compare_exchange_strong(at, at + more, std::memory_order_relaxed);
}

void RowBlockStore::shrink(Chunk* chunk, char* end, char* to) {
    size_t at = size_t(end - chunk->base());
    chunk->top.compare_exchange_strong(at, size_t(to - chunk->base()), std::memory_order_relaxed);
}

void RowBlockStore::release(Chunk* chunk) {
    if (chunk->users.fetch_sub(1, std::memory_order_acq_rel) == 1)
        recycle(chunk);
}

size_t RowBlockStore::mappedBytes() {
    return cache().mapped.load(std::memory_order_relaxed);
}

size_t RowBlockStore::cachedBytes() {
    Cache& c = cache();
    std::lock_guard<std::mutex> hold(c.lock);
    return c.cached;
}

size_t RowBlockStore::lentBytes() {
    Cache& c = cache();
    std::lock_guard<std::mutex> hold(c.lock);
    return c.lent.size() * kChunkBytes;
}

size_t RowBlockStore::setCacheLimit(size_t bytes) {
    Cache& c = cache();
    Chunk* extra = nullptr;
    std::vector<Chunk*> lent;
    size_t was;
    {
        std::lock_guard<std::mutex> hold(c.lock);
        was = c.limit;
        c.limit = bytes;
        while (c.cached > c.limit) {
            Chunk* chunk = c.first;
            c.first = chunk->next;
            c.cached -= kChunkBytes;
            chunk->next = extra;
            extra = chunk;
        }
        // The oldest lent ones go first.
        const size_t keep = c.lentLimit() / kChunkBytes;
        if (c.lent.size() > keep) {
            lent.assign(c.lent.begin(), c.lent.end() - std::ptrdiff_t(keep));
            c.lent.erase(c.lent.begin(), c.lent.end() - std::ptrdiff_t(keep));
        }
    }
    while (extra) {
        Chunk* chunk = extra;
        extra = chunk->next;
        unmapChunk(chunk);
    }
    for (Chunk* chunk : lent)
        unmapLent(chunk);
    return was;
}

}  // namespace qzo::db
