#include "data/Cells.h"

#include "data/Field.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Chunks start small and grow fourfold up to the large size, which is taken from the system in
// huge pages: touching fresh memory page by page costs more than reading the rows from the file.
constexpr std::size_t FirstChunk = 16 << 10;
constexpr std::size_t ChunkSize = 4 << 20;
constexpr std::size_t HugePage = 2 << 20;
// Large chunks of closed lists are kept for the next load (a list refreshed is the common case),
// up to this much memory.
constexpr std::size_t PoolLimit = 64 << 20;

struct ChunkPool {
    std::mutex mutex;
    std::vector<char*> chunks;
    ~ChunkPool() {
        for (char* chunk : chunks)
            munmap(chunk, ChunkSize);
    }
};

ChunkPool& Pool() {
    static ChunkPool pool;
    return pool;
}

char* TakeChunk(std::size_t size) {
    if (size < ChunkSize) {
        char* memory = static_cast<char*>(std::malloc(size));
        if (!memory)
            throw std::bad_alloc();
        return memory;
    }
    if (size == ChunkSize) {
        ChunkPool& pool = Pool();
        const std::lock_guard<std::mutex> lock(pool.mutex);
        if (!pool.chunks.empty()) {
            char* chunk = pool.chunks.back();
            pool.chunks.pop_back();
            return chunk;
        }
    }
    // Mapped with room to start on a huge-page boundary; the rest is given back at once.
    void* memory = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    char* raw = static_cast<char*>(memory);
    char* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(raw) + HugePage - 1) & ~(HugePage - 1));
    if (aligned > raw)
        munmap(raw, static_cast<std::size_t>(aligned - raw));
    if (char* end = aligned + size; end < raw + size + HugePage)
        munmap(end, static_cast<std::size_t>(raw + size + HugePage - end));
    madvise(aligned, size, MADV_HUGEPAGE);
    return aligned;
}

// used: how much of the chunk held cells; the pages beyond it go back to the system.
void GiveChunk(char* chunk, std::size_t size, std::size_t used) {
    if (size < ChunkSize) {
        std::free(chunk);
        return;
    }
    if (size == ChunkSize) {
        ChunkPool& pool = Pool();
        const std::lock_guard<std::mutex> lock(pool.mutex);
        if (pool.chunks.size() * ChunkSize < PoolLimit) {
            const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
            const std::size_t keep = (used + page - 1) / page * page;
            if (keep < size)
                madvise(chunk + keep, size - keep, MADV_DONTNEED);
            pool.chunks.push_back(chunk);
            return;
        }
    }
    munmap(chunk, size);
}
} // namespace

CellArena::~CellArena() {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        const auto& [memory, size] = chunks_[i];
        GiveChunk(memory, size, i + 1 == chunks_.size() ? used_ : size);
    }
}

char* CellArena::Allocate(std::size_t size) {
    size = (size + 7) & ~std::size_t(7);
    if (chunks_.empty() || used_ + size > chunks_.back().second) {
        std::size_t chunk = chunks_.empty() ? FirstChunk : std::min(chunks_.back().second * 4, ChunkSize);
        while (chunk < size && chunk < ChunkSize)
            chunk *= 4;
        chunk = std::min(chunk, ChunkSize);
        if (size > chunk) // a block larger than a chunk gets one of its own, in whole huge pages
            chunk = (size + HugePage - 1) / HugePage * HugePage;
        chunks_.emplace_back(TakeChunk(chunk), chunk);
        used_ = 0;
    }
    char* block = chunks_.back().first + used_;
    used_ += size;
    return block;
}

std::size_t CellArena::Reserved() const {
    std::size_t total = 0;
    for (const auto& chunk : chunks_)
        total += chunk.second;
    return total;
}

std::size_t CellArena::PooledBytes() {
    ChunkPool& pool = Pool();
    const std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.chunks.size() * ChunkSize;
}

Cells& Cells::operator=(Cells&& other) noexcept {
    if (this != &other) {
        if (owned_)
            delete[] block_;
        block_ = std::exchange(other.block_, nullptr);
        count_ = std::exchange(other.count_, 0);
        owned_ = std::exchange(other.owned_, false);
    }
    return *this;
}

Cells::~Cells() {
    if (owned_)
        delete[] block_;
}

void Cells::Builder::Reset(int count) {
    cells_.assign(count, Cell{0, 0});
    bytes_.clear();
}

void Cells::Builder::SetInteger(int index, qint64 value) {
    cells_[index] = Cell{value, quint32(Integer) << Cell::KindShift};
}

void Cells::Builder::SetReal(int index, double value) {
    Cell& cell = cells_[index];
    std::memcpy(&cell.number, &value, sizeof value);
    cell.lengthAndKind = quint32(Real) << Cell::KindShift;
}

void Cells::Builder::SetText(int index, const char* text, int length) {
    cells_[index] = Cell{static_cast<qint64>(bytes_.size()), quint32(length) | (quint32(Text) << Cell::KindShift)};
    bytes_.append(text, length);
}

void Cells::Builder::SetBlob(int index, const void* data, int length) {
    SetText(index, static_cast<const char*>(data), length);
    cells_[index].lengthAndKind = quint32(length) | (quint32(Blob) << Cell::KindShift);
}

Cells Cells::Builder::Build(CellArena* arena) const {
    Cells cells;
    cells.count_ = static_cast<int>(cells_.size());
    const std::size_t head = sizeof(Cell) * cells_.size();
    cells.block_ = arena ? arena->Allocate(head + bytes_.size()) : new char[head + bytes_.size()];
    cells.owned_ = arena == nullptr;
    std::memcpy(cells.block_, cells_.data(), head);
    if (!bytes_.empty())
        std::memcpy(cells.block_ + head, bytes_.data(), bytes_.size());
    return cells;
}

QVariant Cells::Get(int index) const {
    if (index < 0 || index >= count_)
        return {};
    const Cell* cell = CellAt(index);
    switch (cell->Kind()) {
    case Integer:
        return QVariant(static_cast<qlonglong>(cell->number));
    case Real: {
        double value;
        std::memcpy(&value, &cell->number, sizeof value);
        return QVariant(value);
    }
    case Text:
        return QVariant(QString::fromUtf8(Bytes() + cell->number, cell->Length()));
    case Blob:
        return QVariant(QByteArray(Bytes() + cell->number, cell->Length()));
    default:
        return {};
    }
}

bool Cells::TextAt(int index, std::string_view* text) const {
    if (index < 0 || index >= count_)
        return false;
    const Cell* cell = CellAt(index);
    if (cell->Kind() != Text)
        return false;
    *text = std::string_view(Bytes() + cell->number, cell->Length());
    return true;
}

qint64 Cells::DecimalAt(int index) const {
    if (index < 0 || index >= count_)
        return 0;
    const Cell* cell = CellAt(index);
    switch (cell->Kind()) {
    case Integer:
        return cell->number * 10000;
    case Real: {
        double value;
        std::memcpy(&value, &cell->number, sizeof value);
        return std::llround(value * 10000.0);
    }
    case Text:
        return DecimalOfText(std::string_view(Bytes() + cell->number, cell->Length()));
    default:
        return 0;
    }
}

bool FoldsByByte(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80)
            continue;
        if (byte != 0xC3 || i + 1 >= utf8.size() || (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) != 0x80)
            return false;
        ++i;
    }
    return true;
}

void AppendFolded(std::string& target, std::string_view utf8) {
    if (!FoldsByByte(utf8)) {
        target += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toCaseFolded().toStdString();
        return;
    }
    const std::size_t start = target.size();
    target.resize(start + utf8.size());
    char* out = target.data() + start;
    char previous = 0;
    for (const char byte : utf8) {
        *out++ = FoldedByte(byte, previous);
        previous = byte;
    }
}

std::vector<QVariant> Cells::ToVector() const {
    std::vector<QVariant> values(count_);
    for (int i = 0; i < count_; ++i)
        values[i] = Get(i);
    return values;
}

void Cells::Assign(const std::vector<QVariant>& values) {
    Builder builder;
    builder.Reset(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int index = static_cast<int>(i);
        if (!value.isValid() || value.isNull())
            continue;
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            builder.SetInteger(index, value.toLongLong());
            break;
        case QMetaType::Double:
            builder.SetReal(index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            builder.SetBlob(index, bytes.constData(), static_cast<int>(bytes.size()));
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            builder.SetText(index, text.constData(), static_cast<int>(text.size()));
        }
        }
    }
    *this = builder.Build();
}
