#pragma once
// What the user reads when a swap of the database pair (a restore, the backup copy of "Dosya
// Düzenleme") or a compaction cannot start or cannot finish. Paths are shown in the system's own
// notation.
#include <QString>
#include <QStringList>

namespace startup {

// The steps a message names.
inline constexpr char kSikistirma[] = "sıkıştırma";
inline constexpr char kDogrulama[] = "doğrulama";
inline constexpr char kYedekleme[] = "yedekleme";
inline constexpr char kGeriYukleme[] = "geri yükleme";
inline constexpr char kYerineKoyma[] = "yerine koyma";

// "<dosya>: <adim> başarısız."
QString AdimBasarisiz(const QString& dosya, const char* adim);
// "<dosya>: <adim> başarısız. Dosya olduğu gibi bırakıldı."
QString AdimHataMesaji(const QString& dosya, const char* adim);

// What a refusal says was left alone: nothing at all, or (`klasor` given) the files of that
// folder, when a step before it has changed others (the compaction before the backup copy).
QString Dokunulmadi(const QString& klasor = QString());

// Why a step cannot start; `dokunulmadi` closes the second line.
// Another program has the file open:
QString BaskaProgramdaAcikMesaji(const QString& yol, const QString& dokunulmadi = Dokunulmadi());
// A name the step must replace is a folder, a link or a special file:
QString DuzDosyaDegilMesaji(const QString& yol, const QString& dokunulmadi = Dokunulmadi());
// A name the step makes its own files under is taken, by a file no record names as the step's:
QString AdKullanimdaMesaji(const QString& yol, const QString& dokunulmadi = Dokunulmadi());
// Another program works with the folder: it runs there, or writes or reads its pair:
QString KlasordeProgramAcikMesaji(const QString& klasor,
                                  const QString& dokunulmadi = Dokunulmadi());
// A file the step reads is one it writes, under another name (a link, a hard link, a bind mount):
QString AyniDosyaMesaji(const QString& okunan, const QString& yazilan,
                        const QString& dokunulmadi = Dokunulmadi());
// The folder the step must write into cannot be written (`neden`: the system's reason):
QString KlasoreYazilamiyorMesaji(const QString& klasor, const QString& neden,
                                 const QString& dokunulmadi = Dokunulmadi());

// The failure message of a folder that cannot be used ("Bir hata oluştu. Muhtemel sebepler:"),
// naming what was not found, closed by `kapanis`.
QString KlasorHataMesaji(const QString& bulunamayan, const char* kapanis);

// A rename in `klasor` the disk did not take (the folder could not be written to it), with the
// system's reason.
QString DiskeYazilamadiMesaji(const QString& klasor, const QString& neden);

// The reason `neden` with each line that gives the disk's or the system's reason for a working
// file of a step (`kopya`: a pair file's new copy or the compaction's copy; a journal of it or of
// `dosya`) naming `dosya`, the file it was written for, instead: those files are the step's own,
// not the user's, and there the name only tells which disk. A copy the database layer could not
// open or make for that reason ("Veritabanı açılamadı: <kopya> (<neden>)") is said so too,
// "<dosya>: <neden>". A reason about the file itself (its path's length, what it holds) keeps
// the name it is about.
QString BilinenAdla(const QString& neden, const QString& kopya, const QString& dosya);

// The lines one under the other, the empty ones (a reason there is none of) left out.
QString Satirlar(const QStringList& satirlar);

// Names in a sentence: "A", "A ve B", "A, B ve C".
QString Sirala(const QStringList& adlar);

// The path as the user reads it.
QString Yerel(const QString& yol);

}  // namespace startup
