#pragma once
// The list-header logo: every list definition holds one picture object Picture1 in the header
// that repeats (page header, or group header for the lists grouped by class). Each time that
// header is formatted, the logo setting is read afresh: on, logo.bmp of the current folder is
// loaded into Picture1 (a file that does not load leaves the definition's placeholder); off,
// Picture1 is hidden.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace raporlar {

// The lists that carry the logo, with the header section that holds Picture1.
const std::vector<std::pair<QString, QString>>& LogoluListeler();

// Registers the rule for every list above; `listeLogo` is asked at every formatting (the
// folder's registration passes the session's ListeLogo). A later call replaces the question,
// not the hooks.
void LogoKuraliniKaydet(std::function<bool()> listeLogo);

}  // namespace raporlar
