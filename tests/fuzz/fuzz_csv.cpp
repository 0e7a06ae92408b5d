// libFuzzer target for the delimited-text reader: any bytes, decoded and split as an import would.
#include "database/CsvReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        CsvReader::Decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    std::vector<CsvReader::Record> records;
    int errorLine = 0;
    if (CsvReader::Parse(text, CsvReader::DetectDelimiter(text), &records, &errorLine)) {
        int line = 0;
        for (const auto& record : records) {
            // Records come in order of their lines.
            if (record.line <= line || record.fields.isEmpty())
                __builtin_trap();
            line = record.line;
        }
    } else if (errorLine < 1) {
        __builtin_trap();
    }
    return 0;
}
