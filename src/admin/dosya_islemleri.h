#pragma once
// File steps of the maintenance, each one that either finishes or leaves its target as it was.
// Paths are full paths. What replaces a file does so by a rename in one step, then writes the
// folder to the disk, so a crash leaves the old file or the new one, never neither.
#include <QString>

#include "startup/dosya_adimlari.h"

namespace admin {

// The steps that replace a file are start-up's, which finishes a swap cut off by a crash.
using startup::DosyayiEsitle;
using startup::KlasoruEsitle;
using startup::VeritabaniDosyasiniSil;
using startup::YerineKoy;

// Copies `kaynak` to the new file `hedef` and writes it to the disk. Fails when `hedef` exists;
// after a failure no `hedef` is left, and `neden` (when given) holds the system's reason
// (text::SystemErrorText), empty when no system call failed.
bool Kopyala(const QString& kaynak, const QString& hedef, QString* neden = nullptr);

// Gives the file the second name `hedef` (which must not exist): a hard link where the file
// system has them, otherwise a copy. After a failure no `hedef` is left.
bool IkinciAd(const QString& kaynak, const QString& hedef);

}  // namespace admin
