#pragma once
// What the user reads when a swap of the database pair (a restore, the backup copy of "Dosya
// Düzenleme") or a compaction cannot start or cannot finish. Paths are shown in the system's own
// notation.
#include <QString>

namespace startup {

// The steps a message names.
inline constexpr char kSikistirma[] = "sıkıştırma";
inline constexpr char kDogrulama[] = "doğrulama";
inline constexpr char kYedekleme[] = "yedekleme";
inline constexpr char kYerineKoyma[] = "yerine koyma";

// "<dosya>: <adim> başarısız. Dosya olduğu gibi bırakıldı."
QString AdimHataMesaji(const QString& dosya, const char* adim);

// Why a step cannot start; nothing was touched.
// Another program has the file open:
QString BaskaProgramdaAcikMesaji(const QString& yol);
// A name the step must replace is a folder, a link or a special file:
QString DuzDosyaDegilMesaji(const QString& yol);
// A name the step makes its own files under is taken, by a file no record names as the step's:
QString AdKullanimdaMesaji(const QString& yol);
// A journal a viewer left beside a file the step replaces or reads could not be written into it:
QString GunlukKatilamadiMesaji(const QString& yol);
// A folder whose lock a running program holds (a restore's source, a backup folder):
QString KlasordeProgramAcikMesaji(const QString& klasor);

// Another program opened `yol` (a file the step replaced, or a journal beside the file that
// replaced it) while the files were being renamed; the step was undone. Second line says so.
QString DegisimSirasindaAcildiMesaji(const QString& yol);
// The same for a file that could no longer be put back (a kept copy replaced last): the new files
// are in place, and the user is told to close that program.
QString SonradanAcildiMesaji(const QString& yol);

// The cause of an undo that could not end, as the start of the sentence that names what stays new:
// another program came to `yol`; the file `ad` was renamed but the disk did not take it.
QString AcildiCumlesi(const QString& yol);
QString DiskeYazilmadiCumlesi(const QString& ad);

// A rename in `klasor` the disk did not take (the folder could not be written to it), with the
// system's reason.
QString DiskeYazilamadiMesaji(const QString& klasor, const QString& neden);

// The path as the user reads it.
QString Yerel(const QString& yol);

}  // namespace startup
