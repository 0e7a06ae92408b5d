#pragma once

#include <QVariant>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Memory for the cells of a whole load, taken in chunks that grow with the load: a list of one
// row takes a small block, a list of a hundred thousand rows a few large prefaulted chunks, so it
// costs a few system calls instead of as many allocations and page faults as it has rows.
class CellArena {
public:
    CellArena() = default;
    CellArena(const CellArena&) = delete;
    CellArena& operator=(const CellArena&) = delete;
    ~CellArena();
    char* Allocate(std::size_t size);
    // Bytes taken from the system (or the pool) for this arena.
    std::size_t Reserved() const;

    // Bytes of large chunks kept for the next load, resident at most as far as they were used.
    static std::size_t PooledBytes();

private:
    std::vector<std::pair<char*, std::size_t>> chunks_;
    std::size_t used_ = 0;
};

// Appends a text in UTF-8 with its case folded as QString::toCaseFolded folds it; ASCII and
// Latin-1 letters are folded byte by byte, anything else through QString.
void AppendFolded(std::string& target, std::string_view utf8);
// Whether a UTF-8 text holds only ASCII and Latin-1 characters, which FoldedByte folds.
bool FoldsByByte(std::string_view utf8);
// One byte of such a text folded, given the byte before it (0 at the start): capitals to small
// letters, U+00C0 to U+00DE (but the multiplication sign) to U+00E0 to U+00FE.
inline char FoldedByte(char byte, char previous) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 'A' && b <= 'Z')
        return static_cast<char>(b + 32);
    if (static_cast<unsigned char>(previous) == 0xC3 && b >= 0x80 && b <= 0x9E && b != 0x97)
        return static_cast<char>(b + 0x20);
    return byte;
}

// One value: the integer, the double's bits or the offset of the bytes, and the length of the
// bytes with the kind in its top bits. Twelve bytes, so that long lists stay small.
#pragma pack(push, 4)
struct Cell {
    qint64 number;
    quint32 lengthAndKind;

    static constexpr int KindShift = 28;
    quint32 Length() const { return lengthAndKind & ((1u << KindShift) - 1); }
    quint8 Kind() const { return static_cast<quint8>(lengthAndKind >> KindShift); }
};
#pragma pack(pop)

// The values of one row packed into a single block: numbers inline, texts as UTF-8 behind them.
class Cells {
public:
    Cells() = default;
    explicit Cells(const std::vector<QVariant>& values) { Assign(values); }
    Cells(Cells&& other) noexcept { *this = std::move(other); }
    Cells& operator=(Cells&& other) noexcept;
    ~Cells();

    int Size() const { return count_; }
    // The value as the engine gave it: invalid for NULL, qlonglong, double, QString or QByteArray.
    QVariant Get(int index) const;
    // The UTF-8 bytes of a text value without converting them; false for any other value.
    bool TextAt(int index, std::string_view* text) const;
    // A decimal value in ten-thousandths, read where it is stored (as DecimalOf reads its value).
    qint64 DecimalAt(int index) const;
    std::vector<QVariant> ToVector() const;
    void Assign(const std::vector<QVariant>& values);

    // Packs the columns of one result row as they arrive.
    class Builder {
    public:
        void Reset(int count);
        void SetInteger(int index, qint64 value);
        void SetReal(int index, double value);
        void SetText(int index, const char* text, int length);
        void SetBlob(int index, const void* data, int length);
        // The block comes from the arena when one is given, else from the heap.
        Cells Build(CellArena* arena = nullptr) const;

    private:
        friend class Cells;
        std::vector<struct Cell> cells_;
        std::string bytes_;
    };

private:
    friend struct Cell;
    enum Kind : quint8 { Null, Integer, Real, Text, Blob };
    const Cell* CellAt(int index) const { return reinterpret_cast<const Cell*>(block_) + index; }
    const char* Bytes() const { return block_ + sizeof(Cell) * count_; }

    char* block_ = nullptr;
    int count_ = 0;
    bool owned_ = false;
};
