#pragma once
// A small record file that a step which changes files writes beside them before it makes any, so
// that the next run knows which files the step made. It is written and synced under a temporary
// name (GeciciAd), then renamed, so it is read whole or not at all; it is read without following
// a link and without waiting on whatever bears its name.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace startup {

// Far more than a record ever holds (a folder's longest name percent-encoded with it); a longer
// file is none of ours.
inline constexpr qsizetype kEnUzunKayit = 16384;

// Opens `yol` for reading without following a link and without waiting on whatever bears its
// name; -1 (errno set, ELOOP for a link, EINVAL for anything but a plain file) when it cannot.
// The caller closes what it gets.
int DuzDosyaAc(const QString& yol);

// The temporary name the record `yol` is written under: "<yol>.yeni".
QString GeciciAd(const QString& yol);

// Whether `metin` is how a record of the form `kalip` begins: a beginning of it, the whole of it,
// or nothing at all, as a writer cut off leaves it. In `kalip` a '#' stands for a whole number
// other than 0 (an optional '-', then up to ten digits, the first not 0).
bool KaydinBasi(const QByteArray& metin, const QByteArray& kalip);

// Frees the temporary name of the record `yol` of what a writer cut off left there: a plain file
// whose text `bizim` takes for the beginning of a record this program writes (KaydinBasi) goes.
// True when nothing bears the name then; false when something else does, which stays (a file of
// the user's).
bool GeciciAdiBosalt(const QString& yol, const std::function<bool(const QByteArray&)>& bizim);

// Writes `metin` as the record `yol`, replacing the one there; the temporary name must be free.
// False when it could not be written and synced, `neden` then the system's reason alone (the
// record is none of the files the user knows; the caller names those): the record there before
// then stays as it was, unless the rename happened and only the folder did not reach the disk,
// when the new one stands (the caller acts as if either might).
bool KaydiYaz(const QString& yol, const QByteArray& metin, QString* neden = nullptr);

// The first kEnUzunKayit + 1 bytes of the record `yol`. nullopt when nothing plain can be read
// there; `neden` then says why.
std::optional<QByteArray> KaydiOku(const QString& yol, QString& neden);

// Removes the record and writes its folder to the disk. True when no record is left there and
// the folder is on the disk.
bool KaydiSil(const QString& yol);

}  // namespace startup
