#include "data/WordSearch.h"

#include <string_view>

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

const std::string& WordSearch::Haystack(const Row& row) {
    if (version_ != rows_.ContentVersion()) {
        haystacks_.clear();
        version_ = rows_.ContentVersion();
    }
    auto [it, inserted] = haystacks_.try_emplace(&row);
    if (inserted) {
        QString text;
        for (int field : fields_) {
            if (field < 0)
                continue;
            text += rows_.ValueOf(row, row.values, field).toString();
            text += QChar(0x1F); // a word never reaches across two columns
        }
        it->second = text.toCaseFolded().toStdString();
    }
    return it->second;
}

bool WordSearch::Matches(const Row& row, const std::vector<std::string>& foldedWords) {
    const std::string_view haystack = Haystack(row);
    for (const std::string& word : foldedWords)
        if (haystack.find(word) == std::string_view::npos)
            return false;
    return true;
}

RowSet::Filter WordSearch::FilterFor(const QString& text) {
    const QStringList words = Words(text);
    if (words.isEmpty())
        return {};
    std::vector<std::string> folded;
    for (const QString& word : words)
        folded.push_back(word.toCaseFolded().toStdString());
    return [this, folded](const RowRef& row) {
        return Matches(row.GetRow(), folded);
    };
}
