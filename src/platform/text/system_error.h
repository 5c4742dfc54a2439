#pragma once
// The operating system's reason for a failed file operation, as the user reads it.
#include <QString>

namespace text {

// The Turkish sentence for the errno value `error` ("Diskte yer kalmadı." for ENOSPC), ending in
// a full stop. A value without a sentence of its own says that the disk or the system refused the
// operation, with its number.
QString SystemErrorText(int error);

}  // namespace text
