#pragma once

#include "data/RowSet.h"

#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The word search of the lists: a row matches when every word of the search text occurs, in any
// case, in at least one of the searched columns. The folded text of all rows is kept in one
// buffer until the rows change, so typing into a search box filters without touching the
// database and without walking the rows' values again.
class WordSearch {
public:
    WordSearch(const RowSet& rows, QStringList columns);

    // The words of a search text: split at every single blank, empty words dropped.
    static QStringList Words(const QString& text);
    // A row filter for the text; an empty (or blank) text gives no filter. The filter refers to
    // this object, which must outlive it.
    RowSet::Filter FilterFor(const QString& text);

private:
    // Which pairs of neighbouring bytes a text holds, hashed into 256 bits: a row can hold a
    // word only if it holds all of the word's pairs, which rules most rows out at once.
    using Signature = std::array<quint64, 4>;
    static Signature SignatureOf(std::string_view text);

    // One search text and its answer for every row, by row serial.
    struct Query {
        std::vector<std::string> words;
        Signature wanted{};
        bool valid = false;
        quint64 version = 0;
        std::vector<bool> matches;
    };

    void Build();
    void Run(Query& query);

    const RowSet& rows_;
    std::vector<int> fields_;
    quint64 version_ = 0;
    bool built_ = false;
    std::string text_;              // the rows' folded texts, one after the other
    std::vector<std::size_t> ends_; // by row serial: where its text ends in text_
    std::vector<std::size_t> starts_;
    std::vector<Signature> signatures_;
};
