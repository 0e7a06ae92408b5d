#pragma once

#include "data/RowSet.h"

#include <QStringList>
#include <memory>
#include <string>
#include <unordered_map>

// The word search of the lists: a row matches when every word of the search text occurs, in any
// case, in at least one of the searched columns. The folded text of each row is kept until the
// rows change, so typing into a search box filters without touching the database.
class WordSearch {
public:
    WordSearch(const RowSet& rows, QStringList columns);

    // The words of a search text: split at every single blank, empty words dropped.
    static QStringList Words(const QString& text);
    // A row filter for the text; an empty (or blank) text gives no filter.
    RowSet::Filter FilterFor(const QString& text);
    bool Matches(const Row& row, const std::vector<std::string>& foldedWords);

private:
    const std::string& Haystack(const Row& row);

    const RowSet& rows_;
    std::vector<int> fields_;
    quint64 version_ = 0;
    std::unordered_map<const Row*, std::string> haystacks_;
};
