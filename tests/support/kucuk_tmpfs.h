#pragma once
// A small disk of its own for a step run in a child process: a tmpfs mounted over a folder in a
// mount namespace only the child has, so nobody else sees it and it goes with the child, and the
// means to fill it to the byte (tmpfs counts whole pages of 4 KiB). The step runs as AltSurecte
// runs it, so that a signal fails the test instead of killing the run.
#include <QString>
#include <functional>
#include <optional>

#include "support/alt_surec.h"

namespace testsupport {

// Runs `adim` in a child process where `klasor` (an empty folder that exists) is a fresh tmpfs of
// `bayt` bytes. nullopt where this system makes no mount namespace or tmpfs; `neden` (may be
// null) then says why, for GTEST_SKIP.
std::optional<AltSurecSonucu> KucukTmpfsta(const QString& klasor, long long bayt,
                                           const std::function<QString()>& adim,
                                           QString* neden = nullptr);

// Bytes the disk under `klasor` still takes; -1 when it cannot be read.
long long BosBayt(const QString& klasor);

// Grows or shrinks the filler file `dolgu` until the disk it lies on has exactly `kalan` bytes
// free (a whole number of pages). False when that cannot be made exactly.
bool DolguylaBirak(const QString& dolgu, long long kalan);

}  // namespace testsupport
