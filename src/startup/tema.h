#pragma once
// Background themes: a theme is a folder "Temalar/<name>" of the program folder holding up to
// eight of the background pictures, copied over the program folder's files of the same names.
#include <QString>
#include <QStringList>

namespace startup {

// The theme list of the main window and of the general-settings dialog, in order.
const QStringList& TemaAdlari();
// The themes of the list whose folder "Temalar/<name>" the program folder holds, in the list's
// order: an entry without its folder would copy nothing.
QStringList TemaKlasorleri(const QString& programKlasoru);
// The theme that a settings file without a theme line stands for (a newly seeded folder).
inline const QString kVarsayilanTema = QStringLiteral("Doga");

// The eight pictures a theme replaces ("resimtani.jpg" belongs to no theme), in copy order.
const QStringList& TemaResimleri();

// Copies every picture the theme folder holds over the program folder's file; a file the theme
// lacks, or a copy that fails, leaves that picture as it was. Returns how many were copied.
int TemaUygula(const QString& programKlasoru, const QString& temaAdi);

}  // namespace startup
