#pragma once
// The layer rule of src/: which folder may include which. The table lives in katman_kurali.cpp
// and nowhere else; the katman_denetle program and the tests both read it through here.
//
// A file belongs to the folder under the source root it lies in (platform/ counts by its own
// subfolders: platform/text, platform/db, ...). Only `#include "…"` lines are checked; `<…>`
// includes are the libraries' and the system's. A quoted include is looked for beside the file
// first, then under the root, as the compiler does; an include of the file's own folder is
// always allowed.
#include <filesystem>
#include <string>
#include <vector>

namespace layerstest {

// One include the table forbids, or one file whose folder the table does not know.
struct Ihlal {
  std::string dosya;    // path from the root, with "/" ("platform/text/a.h"); "" for the root itself
  int satir = 0;        // 1-based line of the include; 0 for a file of an unknown folder
  std::string ekleme;   // the include as written, "" for an unknown folder
  std::string neden;
};

// The folder a path from the root belongs to ("platform/db", "shell", ...), or "" for a file
// directly in the root or in platform/ itself.
std::string KlasorOf(const std::string& yol);

// Checks every C++ file under `kok` (the src/ folder of a tree). Returns the violations in
// path order, then line order; empty when the tree keeps the rule. A root that is no folder
// (or cannot be read) gives one violation naming it.
std::vector<Ihlal> KatmanlariDenetle(const std::filesystem::path& kok);

// "platform/text/a.h:3: #include "platform/db/b.h": <neden>", one line, for the developer.
std::string IhlalMetni(const Ihlal& ihlal);

}  // namespace layerstest
