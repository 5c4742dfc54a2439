/*
 * Fills in a design for the Gruplar table and passes it to the base record editor, the constructor
 * adding no behaviour of its own.
 */
#include "admin/frm_gruplar.h"

#include <QDir>

namespace admin {

namespace {

ui::RecordEditorDesign Tasarim(const QString& programKlasoru) {
  ui::RecordEditorDesign t;
  t.name = QStringLiteral("frmGruplar");
  t.caption = QStringLiteral("Kod Girişi");
  t.width = 7455;
  t.height = 3795;
  t.databasePath = QDir(programKlasoru).filePath(QStringLiteral("ygs.mdb"));
  t.table = QStringLiteral("Gruplar");
  // The show step fills the name first, then the number.
  t.boxes = {
      {0, QStringLiteral("E_GrAd"), 2040, 720, 5055, 50, true, 2, QStringLiteral("Grup Adı"), 700},
      {1, QStringLiteral("E_GrNo"), 2040, 380, 735, 3, true, 1, QStringLiteral("Grup No"), 380},
  };
  // Means E_GrNo, which is both numbered 1 and second in the list; keep the two in step when boxes
  // are reordered.
  t.numberBox = 1;
  t.navigationTop = 1440;
  t.editTop = 2160;
  t.closeTop = 2880;
  return t;
}

}  // namespace

frmGruplar::frmGruplar(const QString& programKlasoru, QWidget* parent)
    : ui::RecordEditor(Tasarim(programKlasoru), parent) {}

}  // namespace admin
