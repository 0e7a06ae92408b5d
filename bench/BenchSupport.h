#pragma once

#include <QString>
#include <chrono>

// Wall-clock seconds of a callable.
template <typename F> double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The folder of the project's sources, for fixtures.
inline QString SourceDir() {
    return QStringLiteral(BRIVANO_SOURCE_DIR);
}
