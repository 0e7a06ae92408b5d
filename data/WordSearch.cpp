#include "data/WordSearch.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {
// Never typed into a search box: a word cannot reach across two columns or two rows.
constexpr QChar ColumnEnd(0x1F);
constexpr char RowEnd = 0x1E;
} // namespace

WordSearch::WordSearch(const RowSet& rows, QStringList columns)
    : rows_(rows) {
    for (const QString& column : columns)
        fields_.push_back(rows.FieldIndex(column));
}

QStringList WordSearch::Words(const QString& text) {
    QStringList words = text.trimmed().split(QLatin1Char(' '));
    words.removeAll(QString());
    return words;
}

WordSearch::Signature WordSearch::SignatureOf(std::string_view text) {
    Signature signature{};
    for (std::size_t i = 1; i < text.size(); ++i) {
        const unsigned bit =
            (static_cast<unsigned char>(text[i - 1]) * 31u + static_cast<unsigned char>(text[i])) & 255u;
        signature[bit >> 6] |= quint64(1) << (bit & 63);
    }
    return signature;
}

void WordSearch::Build() {
    if (built_ && version_ == rows_.ContentVersion())
        return;
    built_ = true;
    version_ = rows_.ContentVersion();
    text_.clear();
    starts_.clear();
    ends_.clear();
    signatures_.clear();
    rows_.ForEachRow([this](const Row& row) {
        QString text;
        for (int field : fields_) {
            if (field >= 0)
                text += rows_.ValueOf(row, field).toString();
            text += ColumnEnd;
        }
        if (row.serial >= starts_.size()) {
            starts_.resize(row.serial + 1, 0);
            ends_.resize(row.serial + 1, 0);
            signatures_.resize(row.serial + 1, Signature{});
        }
        starts_[row.serial] = text_.size();
        text_ += text.toCaseFolded().toStdString();
        ends_[row.serial] = text_.size();
        signatures_[row.serial] =
            SignatureOf(std::string_view(text_).substr(starts_[row.serial], ends_[row.serial] - starts_[row.serial]));
        text_ += RowEnd;
    });
}

RowSet::Filter WordSearch::FilterFor(const QString& text) {
    const QStringList words = Words(text);
    if (words.isEmpty())
        return {};
    auto query = std::make_shared<Query>();
    for (const QString& word : words) {
        query->words.push_back(word.toCaseFolded().toStdString());
        const Signature own = SignatureOf(query->words.back());
        for (std::size_t i = 0; i < query->wanted.size(); ++i)
            query->wanted[i] |= own[i];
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
    query.matches.assign(starts_.size(), false);
    // Each row's text is a slice of one buffer, so the search walks memory in order.
    const std::string_view all(text_);
    const Signature& wanted = query.wanted;
    for (std::size_t serial = 0; serial < starts_.size(); ++serial) {
        const Signature& has = signatures_[serial];
        if ((has[0] & wanted[0]) != wanted[0] || (has[1] & wanted[1]) != wanted[1] ||
            (has[2] & wanted[2]) != wanted[2] || (has[3] & wanted[3]) != wanted[3])
            continue;
        const std::string_view row = all.substr(starts_[serial], ends_[serial] - starts_[serial]);
        bool found = true;
        for (std::size_t w = 0; w < query.words.size() && found; ++w)
            found = row.find(query.words[w]) != std::string_view::npos;
        query.matches[serial] = found;
    }
}
