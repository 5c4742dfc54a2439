/*
 * Copies the results table of one exam into a new workbook and tells the user how that ended.
 * ListeExcel gathers the database, exam number and target path from the shell and turns the
 * returned ExcelSonucu into a message; SbsExcelYaz does the work without any user interface. The
 * field list and the heading list are built on first use and are tied together by position alone,
 * so a change to one needs the same change to the other. Rows go to the writer one by one, and the
 * result of Commit decides between success and failure.
 */
#include "reports/liste_excel.h"

#include <QDir>
#include <charconv>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/excel/workbook_writer.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/duzenler.h"
#include "startup/oturum.h"

namespace raporlar {

namespace {

// Field 0 of the layout is skipped, so fields 1 to 31 are read and the layout must hold at least
// 32. The heading list below has 31 entries to match; changing this number means changing that
// list too.
constexpr int kSutunSayisi = 31;

// A Single holds float precision; written as its shortest decimal, 55.3 stays 55.3 in the sheet
// instead of 55.2999992370605.
double TekDuyarlik(double d) {
  char tampon[32];
  // The cast picks the float overload of to_chars, which gives the few digits that identify the
  // float; a double would bring its long tail along. The shortest form of a float fits easily in
  // 32 characters. No terminating zero is written, so the length comes from r.ptr.
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, float(d));
  return QByteArray(tampon, int(r.ptr - tampon)).toDouble();
}

excel::Cell Hucre(const db::Recordset& rs, int konum) {
  const db::Value v = rs.Get(konum);
  // A null stays an empty cell, so a missing result can be told from a real 0.
  if (db::IsNull(v)) return std::monostate{};
  switch (rs.FieldAt(konum).type) {
    case db::FieldType::Text: return v.toString();
    case db::FieldType::DateTime: return v.toString();
    case db::FieldType::Single: return TekDuyarlik(v.toDouble());
    case db::FieldType::Integer:
    case db::FieldType::Double: return v.toDouble();
  }
  // Reached for a field type the switch does not list; such a value goes out as text.
  return v.toString();
}

}  // namespace

const QStringList& ExcelAlanlari() {
  static const QStringList alanlar = [] {
    const db::TableDef duzen = startup::SbsSonucDuzeni(QStringLiteral("fen"));
    QStringList a;
    for (int i = 1; i <= kSutunSayisi; ++i) a << duzen.fields[size_t(i)].name;
    return a;
  }();
  return alanlar;
}

const QStringList& ExcelBasliklari() {
  static const QStringList basliklar = [] {
    QStringList b;
    for (const char* s :
         {"Adı Soyadı", "Grup No", "Öğrenci No", "Telefon No", "T.C. Kimlik No", "Kitapçık",
          "Fen Doğru", "Fen Yanlış", "Fen Net", "Matematik Doğru", "Matematik Yanlış", "Matematik Net",
          "Türkçe Doğru", "Türkçe Yanlış", "Türkçe Net", "Sosyal Doğru", "Sosyal Yanlış", "Sosyal Net",
          "Fen Puanı", "Matematik Puanı", "Türkçe Puanı", "Sosyal Puanı", "Toplam Puan",
          "Fen Derecesi", "Matematik Derecesi", "Türkçe Derecesi", "Sosyal Derecesi", "Toplam Derecesi",
          "Fen Grup Derecesi", "Matematik Grup Derecesi", "Türkçe Grup Derecesi"})
      b << QString::fromUtf8(s);
    return b;
  }();
  return basliklar;
}

ExcelSonucu SbsExcelYaz(db::Database& veriTabani, const QString& sinavNo, const QString& siralamaAlani,
                        const QString& yol, QString* hata) {
  if (sinavNo.isEmpty()) return ExcelSonucu::Degerlendirilmemis;
  const QString tablo = QStringLiteral("fen") + sinavNo;
  if (!veriTabani.HasTable(tablo)) return ExcelSonucu::Degerlendirilmemis;
  std::unique_ptr<db::Recordset> rs = veriTabani.OpenRecordset(tablo);
  if (!rs) return ExcelSonucu::Degerlendirilmemis;

  // Columns by name: a table of an older layout still gives each field its own column.
  std::vector<int> konumlar;
  // FieldPosition gives a negative number for a field the table lacks. The entry is kept, so
  // konumlar stays as long as the heading list: if the seventh field is missing, column 7 is left
  // blank and the eighth field still lands under the eighth heading.
  for (const QString& alan : ExcelAlanlari()) konumlar.push_back(rs->FieldPosition(alan));

  excel::WorkbookWriter kitap(yol, QStringLiteral("Sonuc"));
  std::vector<excel::Cell> satir;
  for (const QString& b : ExcelBasliklari()) satir.emplace_back(b);
  kitap.AddRow(satir);
  (void)rs->SetIndex(siralamaAlani);  // an index the table lacks leaves the stored order
  // The index is chosen before MoveFirst, so the walk begins at the first record of that order. A
  // table without records gives a workbook with the heading row alone, and that still counts as
  // Tamam if it can be written.
  for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
    satir.clear();
    for (int k : konumlar) satir.push_back(k < 0 ? excel::Cell{} : Hucre(*rs, k));
    kitap.AddRow(satir);
  }
  // An empty string from Commit means success. On failure the caller's text is taken from Reason,
  // not from Commit's return value.
  if (kitap.Commit().isEmpty()) return ExcelSonucu::Tamam;
  if (hata) *hata = kitap.Reason();
  return ExcelSonucu::Yazilamadi;
}

void ListeExcel(shell::Kabuk& kabuk, const QString& siralamaAlani) {
  startup::Oturum& oturum = kabuk.Oturum();
  const QString yol = QDir(oturum.programKlasoru).filePath(QString::fromLatin1(kExcelDosyasi));
  QString neden;
  // The database pointer is tested before it is dereferenced; with no database open the user gets
  // the same message as for an exam that was not evaluated.
  const ExcelSonucu sonuc =
      oturum.VeriTabaniYgs
          ? SbsExcelYaz(*oturum.VeriTabaniYgs, kabuk.Baglam().SinavNoSBS, siralamaAlani, yol, &neden)
          : ExcelSonucu::Degerlendirilmemis;
  switch (sonuc) {
    case ExcelSonucu::Degerlendirilmemis:
      ui::Mesaj(kabuk.Pencere(),
                QStringLiteral("Bu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın"));
      return;
    case ExcelSonucu::Yazilamadi:
      ui::Mesaj(kabuk.Pencere(),
                QStringLiteral("sonuc.xlsx isimli Excel dosyası yazılamadı.") + ui::SatirSonu + neden +
                    ui::SatirSonu + QStringLiteral("Önceki dosya değiştirilmedi."),
                ui::Icon::Critical);
      return;
    case ExcelSonucu::Tamam:
      // The name as the file bears it, and where: the program folder is no folder a user knows.
      ui::Mesaj(kabuk.Pencere(),
                QStringLiteral("%1 isimli Excel dosyası %2 klasöründe oluşturuldu.")
                    .arg(QString::fromLatin1(kExcelDosyasi),
                         QDir::toNativeSeparators(oturum.programKlasoru)));
      return;
  }
}

}  // namespace raporlar
