#include "data/WordSearch.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace {
unsigned PairBit(char first, char second) {
    return (static_cast<unsigned char>(first) * 31u + static_cast<unsigned char>(second)) & 255u;
}

// Whether a stored text holds a folded word, folding the text while comparing. A word starts
// with an ASCII byte or a lead byte, which folding changes only from a capital letter.
bool ContainsFolding(std::string_view raw, std::string_view word) {
    if (word.empty())
        return true;
    if (raw.size() < word.size())
        return false;
    const char first = word[0];
    const char capital = first >= 'a' && first <= 'z' ? static_cast<char>(first - 32) : first;
    const char* data = raw.data();
    const char* const last = data + (raw.size() - word.size());
    for (const char* at = data; at <= last; ++at) {
        if (first == capital) {
            at = static_cast<const char*>(std::memchr(at, first, static_cast<std::size_t>(last - at) + 1));
            if (!at)
                return false;
        } else if (*at != first && *at != capital) {
            continue;
        }
        std::size_t k = 1;
        while (k < word.size() && FoldedByte(at[k], at[k - 1]) == word[k])
            ++k;
        if (k == word.size())
            return true;
    }
    return false;
}
} // namespace

WordSearch::WordSearch(const RowSet& rows, QStringList columns)
    : rows_(rows)
    , columns_(std::move(columns)) {}

QStringList WordSearch::Words(const QString& text) {
    QStringList words = text.trimmed().split(QLatin1Char(' '));
    words.removeAll(QString());
    return words;
}

void WordSearch::AddPairs(Signature& signature, std::string_view folded) {
    for (std::size_t i = 1; i < folded.size(); ++i) {
        const unsigned bit = PairBit(folded[i - 1], folded[i]);
        signature[bit >> 6] |= quint64(1) << (bit & 63);
    }
}

template <typename Visit>
bool WordSearch::ForEachColumn(const Row& row, std::string& scratch, bool byByte, Visit visit) const {
    bool allRaw = true;
    for (int field : fields_) {
        if (field < 0)
            continue;
        std::string_view text;
        if (rows_.TextOf(row, field, &text) && (byByte || FoldsByByte(text))) {
            visit(text, true);
            continue;
        }
        allRaw = false;
        scratch.clear();
        rows_.AppendFoldedValue(scratch, row, field);
        visit(std::string_view(scratch), false);
    }
    return allRaw;
}

void WordSearch::Build() {
    if (built_ && version_ == rows_.ContentVersion())
        return;
    built_ = true;
    version_ = rows_.ContentVersion();
    // Looked up here, not on construction: a list makes its search before it declares its fields.
    fields_.clear();
    for (const QString& column : columns_)
        fields_.push_back(rows_.FieldIndex(column));
    signatures_.clear();
    byByte_.clear();
    std::string scratch;
    rows_.ForEachRow([&](const Row& row) {
        if (row.serial >= signatures_.size()) {
            signatures_.resize(std::max<std::size_t>(row.serial + 1, signatures_.size() * 2), Signature{});
            byByte_.resize(signatures_.size(), false);
        }
        Signature& signature = signatures_[row.serial];
        signature = Signature{};
        byByte_[row.serial] = ForEachColumn(row, scratch, false, [&signature](std::string_view text, bool raw) {
            if (!raw) {
                AddPairs(signature, text);
                return;
            }
            char previous = 0, previousFolded = 0;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const char folded = FoldedByte(text[i], previous);
                if (i) {
                    const unsigned bit = PairBit(previousFolded, folded);
                    signature[bit >> 6] |= quint64(1) << (bit & 63);
                }
                previous = text[i];
                previousFolded = folded;
            }
        });
    });
}

RowSet::Filter WordSearch::FilterFor(const QString& text) {
    const QStringList words = Words(text);
    if (words.isEmpty())
        return {};
    auto query = std::make_shared<Query>();
    for (const QString& word : words) {
        std::string folded;
        AppendFolded(folded, word.toStdString());
        AddPairs(query->wanted, folded);
        query->words.push_back(std::move(folded));
    }
    // The answer is worked out for all rows at once and again whenever the rows change, so an
    // edited row is judged by what it holds now.
    return [this, query](const RowRef& row) {
        if (!query->valid || query->version != rows_.ContentVersion())
            Run(*query);
        const quint32 serial = row.GetRow().serial;
        return serial < query->matches.size() && query->matches[serial];
    };
}

void WordSearch::Run(Query& query) {
    Build();
    query.valid = true;
    query.version = version_;
    query.matches.assign(signatures_.size(), false);
    const Signature& wanted = query.wanted;
    std::string scratch;
    rows_.ForEachRow([&](const Row& row) {
        const Signature& has = signatures_[row.serial];
        if ((has[0] & wanted[0]) != wanted[0] || (has[1] & wanted[1]) != wanted[1] ||
            (has[2] & wanted[2]) != wanted[2] || (has[3] & wanted[3]) != wanted[3])
            return;
        bool all = true;
        for (std::size_t w = 0; w < query.words.size() && all; ++w) {
            const std::string_view word = query.words[w];
            bool found = false;
            ForEachColumn(row, scratch, byByte_[row.serial], [&found, word](std::string_view text, bool raw) {
                if (!found)
                    found = raw ? ContainsFolding(text, word) : text.find(word) != std::string_view::npos;
            });
            all = found;
        }
        query.matches[row.serial] = all;
    });
}
