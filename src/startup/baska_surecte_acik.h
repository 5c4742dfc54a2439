#pragma once
// Whether a file is open in another program of this computer, such as a database viewer: the
// maintenance steps name it before the user is asked, so that the user can close it. Nothing
// rests on this look: SQLite's own locks keep what such a program writes.
#include <QString>
#include <QStringList>
#include <optional>

namespace startup {

// The first of `yollar` that another process holds open, found among the open files every
// process lists under /proc; this process's own are left out, and a missing file is held by
// none. Processes of another user are seen only with the right to look at them, and those of
// another computer (a shared drive) not at all.
std::optional<QString> BaskaSurecteAcik(const QStringList& yollar);

}  // namespace startup
