#pragma once
// The looks a swap of database files takes at a folder before and while it acts: which names are
// free, which files another program holds, whether a journal lies beside a file. Names are bare
// names in the folder `klasor`; a database name stands with its -wal and -shm.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "startup/degisim_mesajlari.h"

namespace startup {

// A database file and the journal files SQLite pairs with it by name (-wal, -shm, -journal).
QStringList Gunlukleriyle(const QString& yol);

// Whether anything bears the name, a link that leads nowhere too; `duz`, when given, whether it
// is a plain file.
bool Var(const QString& yol, bool* duz = nullptr);

// The first of `adlar`, with their journals, that another program has open, as a full path;
// nullopt when none is. This program's own connections aside.
std::optional<QString> BaskaProgramdaAcik(const QString& klasor, const QStringList& adlar);

// The refusal of the full path `yol` that something bears where a step needs the name free:
// AdKullanimdaMesaji for a plain file, DuzDosyaDegilMesaji for anything else, each closed by
// `dokunulmadi`; nullopt when nothing bears it.
std::optional<QString> AdRed(const QString& yol, const QString& dokunulmadi = Dokunulmadi());

// AdRed of the first of `adlar` (each with its journals) that something bears.
std::optional<QString> AlinmisAd(const QString& klasor, const QStringList& adlar,
                                 const QString& dokunulmadi = Dokunulmadi());

// The refusal of a name a step writes through SQLite, which must hold a plain file or nothing, and
// when nothing, no journal of another beside it that SQLite would read into what it makes:
// DuzDosyaDegilMesaji, or AdRed of the journal; nullopt when the name can be written.
std::optional<QString> YazilacakAdRed(const QString& yol,
                                      const QString& dokunulmadi = Dokunulmadi());

// AdRed of the temporary name a record `kayit` is written under, once a leftover a writer cut
// off (a text `bizim` knows as this program's) is removed.
std::optional<QString> GeciciAdRed(const QString& kayit,
                                   const std::function<bool(const QByteArray&)>& bizim,
                                   const QString& dokunulmadi = Dokunulmadi());

}  // namespace startup
