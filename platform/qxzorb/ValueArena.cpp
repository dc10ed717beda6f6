#include "qxzorb/ValueArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "qxzorb/QXObject.h"

namespace qxzorb {

namespace {

// Blocks are aligned to their size, so that a value finds its block from its own address.
// An aligned block costs the heap twice its size for a moment: at 32 KB that stays under the
// size glibc maps afresh from the system (128 KB), so blocks reuse the heap's warm pages
// instead of a map, page faults and an unmap per block.
constexpr std::size_t kBlockSize = 32 * 1024;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// Held on the block being filled, so that values destroyed meanwhile never free it.
constexpr long kFilling = 1L << 40;

}  // namespace

struct ValueArena::Block {
    std::atomic<long> live{kFilling};
};

namespace {

constexpr std::size_t kHeader = (sizeof(ValueArena::Block) + kAlignment - 1) / kAlignment * kAlignment;

}  // namespace

ValueArena::~ValueArena() { retire(); }

void* ValueArena::allocate(std::size_t size) {
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (static_cast<std::size_t>(m_limit - m_next) < size) {
        retire();
        void* memory = std::aligned_alloc(kBlockSize, kBlockSize);
        if (!memory) throw std::bad_alloc();
        m_block = new (memory) Block();
        m_next = static_cast<char*>(memory) + kHeader;
        m_limit = static_cast<char*>(memory) + kBlockSize;
    }
    void* value = m_next;
    m_next += size;
    ++m_placedInBlock;
    return value;
}

void ValueArena::placed(QXObject* value) { value->m_placed = true; }

void ValueArena::retire() {
    if (!m_block) return;
    if (m_block->live.fetch_add(m_placedInBlock - kFilling, std::memory_order_acq_rel) ==
        kFilling - m_placedInBlock)
        std::free(m_block);
    m_block = nullptr;
    m_next = m_limit = nullptr;
    m_placedInBlock = 0;
}

void ValueArena::giveBack(void* value) {
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(value) & ~(kBlockSize - 1));
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) std::free(block);
}

}  // namespace qxzorb
