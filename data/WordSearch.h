#pragma once

#include "data/RowSet.h"

#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The word search of the lists: a row matches when every word of the search text occurs, in any
// case, in at least one of the searched columns. Each row keeps a signature of the letter pairs
// its texts hold until the rows change, so typing into a search box filters without touching the
// database, and only the few rows whose signature fits are searched, in their stored bytes.
class WordSearch {
public:
    WordSearch(const RowSet& rows, QStringList columns);

    // The words of a search text: split at every single blank, empty words dropped.
    static QStringList Words(const QString& text);
    // A row filter for the text; an empty (or blank) text gives no filter. The filter refers to
    // this object, which must outlive it.
    RowSet::Filter FilterFor(const QString& text);

private:
    // Which pairs of neighbouring (folded) bytes a text holds, hashed into 256 bits: a row can
    // hold a word only if it holds all of the word's pairs, which rules most rows out at once.
    using Signature = std::array<quint64, 4>;
    static void AddPairs(Signature& signature, std::string_view folded);

    // One search text and its answer for every row, by row serial.
    struct Query {
        std::vector<std::string> words;
        Signature wanted{};
        bool valid = false;
        quint64 version = 0;
        std::vector<bool> matches;
    };

    // Calls visit(text, raw) for each searched column of a row: raw texts are the stored bytes,
    // to be folded byte by byte; the others are folded already (in scratch). byByte: the row is
    // known to hold only texts that fold byte by byte. Returns whether every text was raw.
    template <typename Visit> bool ForEachColumn(const Row& row, std::string& scratch, bool byByte, Visit visit) const;
    void Build();
    void Run(Query& query);

    const RowSet& rows_;
    QStringList columns_;
    std::vector<int> fields_;
    quint64 version_ = 0;
    bool built_ = false;
    std::vector<Signature> signatures_; // by row serial
    std::vector<bool> byByte_;          // by row serial: every searched text folds byte by byte
};
