/*
 * Turns the exam context and the sort choice into report::PreviewFacts, opens preview windows from
 * them, and writes the DBS list as a PDF. For a preview, a Goster function gets its facts from the
 * matching Bilgileri function: Temel fills the common part, then tables, texts and, for cards, the
 * selection formula are added before PreviewWindow::Show takes over. The PDF route has no window:
 * DbsListeDosyasiHazirla opens the database and binds the report itself, then DbsListeDosyasiYaz
 * asks for a file name and exports. Only the two constant count tables outlive a call, so
 * `secimler` must already hold the current sort choice.
 */
#include "reports/onizlemeler.h"

#include <QDir>
#include <QGuiApplication>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"
#include "platform/ui/dialogs.h"
#include "reports/tanimlar.h"
#include "sinav/sinav_baglami.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

// One row of the ÖSS list table: window name and report definition for the plain list, then the
// same two for its grouped twin. The pointers refer to string literals, so a row can be copied and
// returned freely.
struct OssListeTanimi {
  const char* pencere;
  const char* tanim;
  const char* grupluPencere;
  const char* grupluTanim;
};

// Spelled out as a table because the twin's name follows no single rule: Genel goes from PreListe
// to PreListe1, but Bolum1 goes from PreTum2 to PreTum3, and EsitAgirlik pairs PreEsitAgirlik with
// the definition CryEA2. Appending a "1" would open the wrong list for several of them.
OssListeTanimi Tanim(OssListe liste) {
  switch (liste) {
    case OssListe::Genel: return {"PreListe", "Liste", "PreListe1", "Liste1"};
    case OssListe::TumDersler: return {"PreTum", "CryTum", "PreTum1", "CryTum1"};
    case OssListe::Bolum1: return {"PreTum2", "CryTum2", "PreTum3", "CryTum3"};
    case OssListe::Sayisal1: return {"PreSayisal", "CrySayisal", "PreSayisal1", "CrySayisal1"};
    case OssListe::Sozel1: return {"PreSozel", "CrySozel", "PreSozel1", "CrySozel1"};
    case OssListe::Sayisal2: return {"PreSayisal2", "CrySayisal2", "PreSayisal3", "CrySayisal3"};
    case OssListe::Sozel2: return {"PreSozel2", "CrySozel2", "PreSozel3", "CrySozel3"};
    case OssListe::EsitAgirlik:
      return {"PreEsitAgirlik", "CryEA2", "PreEsitAgirlik1", "CryEA3"};
  }
  // Reached only by a value outside the enumerators, which then gets the general list; it also
  // gives the function a return on each path.
  return {"PreListe", "Liste", "PreListe1", "Liste1"};
}

// Fills the fields that all the previews share. The definition goes through TanimYolu here, so
// callers pass the bare name such as "Karne2" and not a path. Tables, texts and the selection are
// left for the caller.
report::PreviewFacts Temel(const QString& pencere, const QString& baslik, const QString& tanim,
                           const QString& programKlasoru, const QString& veritabani) {
  report::PreviewFacts f;
  f.window = pencere;
  f.caption = baslik;
  f.definition = TanimYolu(tanim);
  f.programFolder = programKlasoru;
  f.database = veritabani;
  return f;
}

// The count objects of the full card Karne2 and the ÖSS count each prints, in the order they
// are set.
const std::vector<std::pair<QString, QString>>& KarneSayilari() {
  // Built at the first call and then shared, so handing out a reference is fine. The second string
  // of each pair is a lookup key: it is compared with the names in the ÖSS count table and used to
  // index the counts, so it has to match them letter for letter.
  static const std::vector<std::pair<QString, QString>> v = {
      {"Text64", "SoruTur"},   {"Text65", "SoruTar"},   {"Text66", "SoruCog"},
      {"Text67", "SoruFel"},   {"Text68", "SoruSoz1"},  {"Text69", "SoruMat"},
      {"Text20", "SoruGeo"},   {"Text70", "SoruFiz"},   {"Text71", "SoruKim"},
      {"Text72", "SoruBiy"},   {"Text73", "SoruSay1"},  {"Text91", "SoruTur2"},
      {"Text92", "SoruCog2"},  {"Text93", "SoruPsi2"},  {"Text94", "SoruTar2"},
      {"Text95", "SoruUcog2"}, {"Text96", "SoruSos2"},  {"Text97", "SoruMan2"},
      {"Text107", "SoruSoz2"}, {"Text108", "SoruMat2"}, {"Text109", "SoruGeo2"},
      {"Text110", "SoruFiz2"}, {"Text111", "SoruKim2"}, {"Text112", "SoruBiy2"},
      {"Text113", "SoruSay2"}};
  return v;
}

// The printed-form cards print only the sub-tests of part 1: the rows of Karne2 whose count
// the ÖSS table marks part 1 and not a part's total.
const std::vector<std::pair<QString, QString>>& MatbuKarneSayilari() {
  // Filtered once from KarneSayilari and kept. A row stays when the ÖSS table has an entry with
  // its name whose `bolum` is 1 and whose `toplam` is false; a row with no entry of that name
  // drops out. The outer loop runs over the card rows, so their order is kept whatever the order
  // of the ÖSS table.
  static const std::vector<std::pair<QString, QString>> v = [] {
    std::vector<std::pair<QString, QString>> secilen;
    for (const auto& satir : KarneSayilari()) {
      for (const sinav::SoruSayisiTanimi& t : sinav::SoruSayisiTablosu(SinavTuru::OSS)) {
        if (satir.second == t.ad && t.bolum == 1 && !t.toplam) secilen.push_back(satir);
      }
    }
    return secilen;
  }();
  return v;
}

}  // namespace

QString OssBasligi(const sinav::SinavBaglami& baglam) {
  // The number is trimmed for display only. The table names below are built from the stored
  // number, spaces included, so the trimmed form must not be reused for them.
  return baglam.TarihOSS + " Tarihinde yapılan " + baglam.SinavNoOSS.trimmed() +
         " numaralı ÖSS Deneme Sınavı";
}

QString DbsBasligi(const sinav::SinavBaglami& baglam) {
  return baglam.TarihDBS + " Tarihinde yapılan " + baglam.SinavNoDBS.trimmed() +
         " numaralı Ders Başarı Sınavı";
}

report::PreviewFacts OssListeBilgileri(OssListe liste, bool gruplu,
                                       const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const OssListeTanimi t = Tanim(liste);
  // For Sayisal2, for example, this gives PreSayisal2 with CrySayisal2, or PreSayisal3 with
  // CrySayisal3 when grouped. Window and definition have to be chosen by the same flag, or a
  // window would show its twin's report.
  report::PreviewFacts f = Temel(gruplu ? t.grupluPencere : t.pencere, "Liste",
                                 gruplu ? t.grupluTanim : t.tanim, programKlasoru, "ygs.mdb");
  // Each exam has its own results table, named "oss" plus the exam number: number 12 gives oss12.
  // It is bound as table 1 in the order of the chosen sort index.
  f.tables.push_back({"oss" + baglam.SinavNoOSS, secimler.SiralamaAlani, 1, false, QString()});
  if (liste == OssListe::Genel) {
    // The general list is the only one that binds a second table for its grouped form; the other
    // grouped lists get by with the results table.
    if (gruplu) f.tables.push_back({"gruplar", "E_Grno", 2, false, QString()});
    // The text objects differ between the definitions. Text19 takes the institution here but the
    // sort caption in the other lists, where the institution goes to Text18, so the two blocks
    // can't be merged.
    f.texts = {{"Text19", baglam.KurumOSS},
               {"Text25", secimler.SiralamaBasligi},
               {"Text23", OssBasligi(baglam)}};
    f.busyPointer = !gruplu;
  } else {
    f.texts = {{"Text18", baglam.KurumOSS},
               {"Text19", secimler.SiralamaBasligi},
               {"Text30", OssBasligi(baglam)}};
  }
  f.readRecords = true;
  return f;
}

report::PreviewFacts OssKarneBilgileri(OssKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const char* pencere = karne == OssKarne::Karne   ? "PreKarne"
                        : karne == OssKarne::Matbu ? "PreKarneMatbu"
                                                   : "PreKarneMatbu2";
  const char* tanim = karne == OssKarne::Karne   ? "Karne2"
                      : karne == OssKarne::Matbu ? "KarneMatbu"
                                                 : "KarneMatbu2";
  report::PreviewFacts f = Temel(pencere, "Karne", tanim, programKlasoru, "ygs.mdb");
  // GeciciCevap is bound as table 2 without a sort index; only the results table follows the
  // user's sort.
  f.tables = {{"oss" + baglam.SinavNoOSS, secimler.SiralamaAlani, 1, false, QString()},
              {"GeciciCevap", QString(), 2, true, QString()}};
  // The ÖSS copy of the counts, whichever type was confirmed after it.
  const sinav::SoruSayilari& soru = baglam.Soru(SinavTuru::OSS);
  f.texts = {{"Text32", baglam.KurumOSS}};
  // Both functions return references to static tables, so the loop walks the chosen one without
  // copying it. The full card sets all the counts, the two printed-form cards only the filtered
  // ones.
  for (const auto& [nesne, ad] :
       karne == OssKarne::Karne ? KarneSayilari() : MatbuKarneSayilari()) {
    f.texts.emplace_back(nesne, soru[ad]);
  }
  f.texts.emplace_back("Text31", baglam.TarihOSS);
  // Cards carry the selection formula, which the list previews leave unset.
  f.selection = secimler.SecimFormulu;
  return f;
}

report::PreviewFacts DbsListeBilgileri(DbsListe liste, bool gruplu,
                                       const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const bool numara = liste == DbsListe::Numara;
  // The name is put together from two independent parts, "1" before "No": a grouped number list
  // gives PreListeD1No with definition ListeD1No, a plain one PreListeDNo with ListeDNo.
  const QString pencere = QString("PreListeD") + (gruplu ? "1" : "") + (numara ? "No" : "");
  const QString tanim = QString("ListeD") + (gruplu ? "1" : "") + (numara ? "No" : "");
  report::PreviewFacts f = Temel(pencere, "Liste", tanim, programKlasoru, "dbs.mdb");
  // DBS results tables carry the "oss" prefix as well; what separates them from the ÖSS ones is
  // the database file, dbs.mdb instead of ygs.mdb.
  f.tables = {{"oss" + baglam.SinavNoDBS, secimler.SiralamaAlani, 1, false, QString()}};
  f.texts = {{"Text19", baglam.KurumDBS},
             {"Text17", baglam.DersAdiDBS},
             {"Text25", secimler.SiralamaBasligi},
             {"Text23", DbsBasligi(baglam)}};
  return f;
}

report::PreviewFacts DbsKarneBilgileri(DbsKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const bool grafikli = karne == DbsKarne::Grafikli;
  report::PreviewFacts f = Temel(grafikli ? "PreKarneD2" : "PreKarneD", "Karne",
                                 grafikli ? "KarneD2" : "KarneD", programKlasoru, "dbs.mdb");
  // Set for the DBS cards alone; the other previews here leave the field as PreviewFacts starts
  // it.
  f.clearErrorAfterFolder = true;
  f.tables = {{"oss" + baglam.SinavNoDBS, secimler.SiralamaAlani, 1, false, QString()},
              {"GeciciCevap", QString(), 2, true, QString()}};
  // The card prints the exam number as stored, untrimmed.
  f.texts = {{"Text6", baglam.DersAdiDBS},
             {"Text9", baglam.SinavNoDBS},
             {"Text32", baglam.KurumDBS},
             {"Text64", baglam.Soru(SinavTuru::DBS)["SoruDBS"]},
             {"Text31", baglam.TarihDBS}};
  f.selection = secimler.SecimFormulu;
  return f;
}

report::PreviewWindow* OssListeGoster(OssListe liste, bool gruplu,
                                      const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(
      OssListeBilgileri(liste, gruplu, baglam, secimler, programKlasoru));
}

report::PreviewWindow* OssKarneGoster(OssKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  report::PreviewFacts f = OssKarneBilgileri(karne, baglam, secimler, programKlasoru);
  // The definition is checked before anything opens; building the facts above has only filled a
  // structure. These names repeat the choice made in OssKarneBilgileri, so a renamed definition
  // has to change in both places.
  if (!TanimVar(karne == OssKarne::Karne   ? "Karne2"
                : karne == OssKarne::Matbu ? "KarneMatbu"
                                           : "KarneMatbu2")) {
    return nullptr;
  }
  return report::PreviewWindow::Show(f);
}

report::PreviewWindow* DbsListeGoster(DbsListe liste, bool gruplu,
                                      const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(
      DbsListeBilgileri(liste, gruplu, baglam, secimler, programKlasoru));
}

report::PreviewWindow* DbsKarneGoster(DbsKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(DbsKarneBilgileri(karne, baglam, secimler, programKlasoru));
}

std::unique_ptr<report::Report> DbsListeDosyasiHazirla(const sinav::SinavBaglami& baglam,
                                                       const RaporSecimleri& secimler,
                                                       const QString& programKlasoru) {
  // A program folder that can't be entered counts as a failure like a missing table. The flag is
  // only gathered here, so all the failures share one message and one exit below.
  bool hata = !QDir::setCurrent(programKlasoru);
  db::Status durum;
  std::unique_ptr<db::Database> veritabani =
      db::Database::Open(QDir(programKlasoru).filePath("dbs.mdb"), &durum);
  // Declared after `veritabani` so that it is destroyed first and the recordset never outlives its
  // database.
  std::unique_ptr<db::Recordset> tablo;
  if (veritabani) tablo = veritabani->OpenRecordset("oss" + baglam.SinavNoDBS, &durum);
  // The null test has to come first: with no database or no table, `tablo` is empty and SetIndex
  // is not reached. A sort index the table lacks ends in the same message.
  if (!tablo || !tablo->SetIndex(secimler.SiralamaAlani).ok()) hata = true;
  if (hata) {
    ui::Mesaj(nullptr, report::DegerlendirilmemisMesaji());
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return nullptr;
  }
  std::unique_ptr<report::Report> rapor =
      report::Report::Load(TanimYolu(secimler.GrupluListe ? "ListeD1" : "ListeD"), &durum);
  if (rapor) {
    // The table is bound before the records are read, and the header texts are set in between.
    // Reading has to happen inside this function, because `tablo` and `veritabani` are destroyed
    // when it returns and only the report goes on to the caller.
    rapor->RaporTablosunaBagla(*tablo, 1);
    rapor->VeriyiTazele();
    rapor->SetText("Text19", baglam.KurumDBS);
    rapor->SetText("Text17", baglam.DersAdiDBS);
    rapor->SetText("Text25", secimler.SiralamaBasligi);
    rapor->SetText("Text23", DbsBasligi(baglam));
    rapor->KayitlariOku();
  }
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  return rapor;
}

QString DbsListeDosyasiAdi(const sinav::SinavBaglami& baglam, const QString& programKlasoru) {
  // Trimmed so that padding in the stored number doesn't end up in the file name: " 7 " gives
  // DBS_Listesi_7.pdf.
  return QDir(programKlasoru).filePath("DBS_Listesi_" + baglam.SinavNoDBS.trimmed() + ".pdf");
}

QString DbsListeDosyasiYazildiMesaji(const QString& dosya) {
  return "DBS listesi PDF dosyası olarak yazıldı:" + ui::SatirSonu +
         QDir::toNativeSeparators(dosya);
}

QString DbsListeDosyasiYaz(QWidget* parent, const sinav::SinavBaglami& baglam,
                           const RaporSecimleri& secimler, const QString& programKlasoru) {
  // Prepared before the dialog opens, so a user whose exam has no results is told so without first
  // naming a file.
  std::unique_ptr<report::Report> rapor = DbsListeDosyasiHazirla(baglam, secimler, programKlasoru);
  if (!rapor) return QString();
  const QString dosya = ui::Dialogs().SaveFile(parent, "DBS Listesini Kaydet",
                                               DbsListeDosyasiAdi(baglam, programKlasoru),
                                               {{"PDF Dosyaları", "*.pdf"}}, "pdf");
  if (dosya.isEmpty()) return QString();
  // One pointer is set and the same one restored around the export alone, so the success or
  // failure message appears with the normal pointer.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const db::Status yazildi = report::ExportPdf(rapor->Format(), dosya);
  QGuiApplication::restoreOverrideCursor();
  if (!yazildi.ok()) {
    ui::Mesaj(parent, report::PdfYazilamadiMesaji(dosya, yazildi.message()), ui::Icon::Warning);
    return QString();
  }
  ui::Mesaj(parent, DbsListeDosyasiYazildiMesaji(dosya), ui::Icon::Information);
  return dosya;
}

}  // namespace raporlar
