#pragma once
// Whether a file is open in another program of this computer, such as a database viewer: a swap
// renamed in beside a file another process holds would leave that process's journal to the new
// file, and its writes to a file that is gone.
#include <QString>
#include <QStringList>
#include <optional>

namespace startup {

// The first of `yollar` that another process holds open, found by the file's device and inode
// among the open files every process lists under /proc; this process's own are left out. A
// missing file is held by none. Processes of another user are seen only with the right to look
// at them, and those of another computer (a shared drive) not at all.
std::optional<QString> BaskaSurecteAcik(const QStringList& yollar);

}  // namespace startup
