#pragma once

#include <QString>

// Parts of the program that need large libraries (libcurl, QtKeychain, libqpdf) are modules of
// their own, loaded on first use: every start of the program and of each command would otherwise
// load those libraries and their dozens of dependencies. A module exports one function, named
// entry, that hands out a table of function pointers whose first member is the table's version.
//
// The module's table, loaded once per process (from any thread) and kept loaded; null with the
// reason in *error when the module cannot be found, loaded, or is of another version. Only the
// program's own folders are searched (where the build puts modules, beside the program, its
// library folder): nothing from the environment decides which code is loaded.
const void* ModuleTable(const char* module, const char* entry, int version, QString* error);

// The version members of the tables.
template <class Table> const Table* ModuleTableOf(const char* module, const char* entry, int version, QString* error) {
    return static_cast<const Table*>(ModuleTable(module, entry, version, error));
}
