/*
 * Describes the parents' address book as data and leaves its work to the record editor: Tasarim
 * fills the design, and the constructor passes it to the base class.
 */
#include "mail/frm_veli.h"

#include <QDir>

#include "startup/klasoru_hazirla.h"

namespace mail {

namespace {

// A free function, because the design must be complete before the base class is constructed, when
// no member of frmVeli can be used yet.
ui::RecordEditorDesign Tasarim(const QString& programKlasoru) {
  ui::RecordEditorDesign t;
  t.name = QStringLiteral("frmVeli");
  t.caption = QStringLiteral("Veli Bilgi Girişi");
  t.width = 7455;
  t.height = 4890;
  t.databasePath = QDir(programKlasoru).filePath(QString::fromLatin1(startup::kVeliMdb));
  t.table = QStringLiteral("veli");
  // The order the show step fills the boxes in.
  t.boxes = {
      {0, QStringLiteral("Adi"), 2040, 720, 2535, 25, true, 2, QStringLiteral("Veli Adı"), 720},
      {1, QStringLiteral("Derno"), 2040, 380, 735, 5, true, 1, QStringLiteral("Öğrenci No"), 380},
      {2, QStringLiteral("Soyadi"), 2040, 1080, 2535, 25, false, 0, QStringLiteral("Veli Soyadı"), 1080},
      {3, QStringLiteral("ePostasi"), 2040, 1440, 5175, 255, false, 3, QStringLiteral("Veli e-Posta adresi"), 1440},
  };
  // Box 1 is Derno, the student number.
  t.numberBox = 1;
  t.navigationTop = 2280;
  t.editTop = 3000;
  t.closeTop = 3720;
  return t;
}

}  // namespace

frmVeli::frmVeli(const QString& programKlasoru, QWidget* parent)
    : ui::RecordEditor(Tasarim(programKlasoru), parent) {}

}  // namespace mail
