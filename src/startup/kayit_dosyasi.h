#pragma once
// A small record file that a step which changes files writes beside them before it makes any, so
// that the next run knows which files the step made. It is written and synced under a temporary
// name ("<yol>.yeni"), then renamed, so it is read whole or not at all; it is read without
// following a link and without waiting on whatever bears its name.
#include <QByteArray>
#include <QString>
#include <optional>

namespace startup {

// Far more than a record ever holds; a longer file is none of ours.
inline constexpr qsizetype kEnUzunKayit = 1024;

// Opens `yol` for reading without following a link and without waiting on whatever bears its
// name; -1 (errno set, ELOOP for a link, EINVAL for anything but a plain file) when it cannot.
// The caller closes what it gets.
int DuzDosyaAc(const QString& yol);

// Writes `metin` as the record `yol`, replacing the one there. False when it could not be written
// and synced; the record there before then stays as it was.
bool KaydiYaz(const QString& yol, const QByteArray& metin);

// The first kEnUzunKayit + 1 bytes of the record `yol`. nullopt when nothing plain can be read
// there; `neden` then says why.
std::optional<QByteArray> KaydiOku(const QString& yol, QString& neden);

// Removes the record and writes its folder to the disk. True when no record is left there.
bool KaydiSil(const QString& yol);

}  // namespace startup
