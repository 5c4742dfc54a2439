#include "reports/onizlemeler.h"

#include <QDir>
#include <QGuiApplication>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/report.h"
#include "platform/ui/dialogs.h"
#include "reports/tanimlar.h"

namespace reports {
namespace {

struct OssListeTanimi {
  const char* pencere;
  const char* tanim;
  const char* grupluPencere;
  const char* grupluTanim;
};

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
  return {"PreListe", "Liste", "PreListe1", "Liste1"};
}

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

}  // namespace

QString OssBasligi(const OssBilgisi& oss) {
  return oss.TarihOSS + " Tarihinde yapılan " + oss.SinavNoOSS.trimmed() +
         " numaralı ÖSS Deneme Sınavı";
}

QString DbsBasligi(const DbsBilgisi& dbs) {
  return dbs.TarihDBS + " Tarihinde yapılan " + dbs.SinavNoDBS.trimmed() +
         " numaralı Ders Başarı Sınavı";
}

report::PreviewFacts OssListeBilgileri(OssListe liste, bool gruplu, const OssBilgisi& oss,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const OssListeTanimi t = Tanim(liste);
  report::PreviewFacts f = Temel(gruplu ? t.grupluPencere : t.pencere, "Liste",
                                 gruplu ? t.grupluTanim : t.tanim, programKlasoru, "ygs.mdb");
  f.tables.push_back({"oss" + oss.SinavNoOSS, secimler.SiralamaAlani, 1, false, QString()});
  if (liste == OssListe::Genel) {
    if (gruplu) f.tables.push_back({"gruplar", "E_Grno", 2, false, QString()});
    f.texts = {{"Text19", oss.KurumOSS},
               {"Text25", secimler.SiralamaBasligi},
               {"Text23", OssBasligi(oss)}};
    f.busyPointer = !gruplu;
  } else {
    f.texts = {{"Text18", oss.KurumOSS},
               {"Text19", secimler.SiralamaBasligi},
               {"Text30", OssBasligi(oss)}};
  }
  f.readRecords = true;
  return f;
}

report::PreviewFacts OssKarneBilgileri(OssKarne karne, const OssBilgisi& oss,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const char* pencere = karne == OssKarne::Karne   ? "PreKarne"
                        : karne == OssKarne::Matbu ? "PreKarneMatbu"
                                                   : "PreKarneMatbu2";
  const char* tanim = karne == OssKarne::Karne   ? "Karne2"
                      : karne == OssKarne::Matbu ? "KarneMatbu"
                                                 : "KarneMatbu2";
  report::PreviewFacts f = Temel(pencere, "Karne", tanim, programKlasoru, "ygs.mdb");
  f.tables = {{"oss" + oss.SinavNoOSS, secimler.SiralamaAlani, 1, false, QString()},
              {"GeciciCevap", QString(), 2, true, QString()}};
  if (karne == OssKarne::Karne) {
    f.texts = {{"Text32", oss.KurumOSS},   {"Text64", oss.SoruTur},   {"Text65", oss.SoruTar},
               {"Text66", oss.SoruCog},    {"Text67", oss.SoruFel},   {"Text68", oss.SoruSoz1},
               {"Text69", oss.SoruMat},    {"Text20", oss.SoruGeo},   {"Text70", oss.SoruFiz},
               {"Text71", oss.SoruKim},    {"Text72", oss.SoruBiy},   {"Text73", oss.SoruSay1},
               {"Text91", oss.SoruTur2},   {"Text92", oss.SoruCog2},  {"Text93", oss.SoruPsi2},
               {"Text94", oss.SoruTar2},   {"Text95", oss.SoruUcog2}, {"Text96", oss.SoruSos2},
               {"Text97", oss.SoruMan2},   {"Text107", oss.SoruSoz2}, {"Text108", oss.SoruMat2},
               {"Text109", oss.SoruGeo2},  {"Text110", oss.SoruFiz2}, {"Text111", oss.SoruKim2},
               {"Text112", oss.SoruBiy2},  {"Text113", oss.SoruSay2}, {"Text31", oss.TarihOSS}};
  } else {
    f.texts = {{"Text32", oss.KurumOSS}, {"Text64", oss.SoruTur}, {"Text65", oss.SoruTar},
               {"Text66", oss.SoruCog},  {"Text67", oss.SoruFel}, {"Text69", oss.SoruMat},
               {"Text20", oss.SoruGeo},  {"Text70", oss.SoruFiz}, {"Text71", oss.SoruKim},
               {"Text72", oss.SoruBiy},  {"Text31", oss.TarihOSS}};
  }
  f.selection = secimler.SecimFormulu;
  return f;
}

report::PreviewFacts DbsListeBilgileri(DbsListe liste, bool gruplu, const DbsBilgisi& dbs,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const bool numara = liste == DbsListe::Numara;
  const QString pencere = QString("PreListeD") + (gruplu ? "1" : "") + (numara ? "No" : "");
  const QString tanim = QString("ListeD") + (gruplu ? "1" : "") + (numara ? "No" : "");
  report::PreviewFacts f = Temel(pencere, "Liste", tanim, programKlasoru, "dbs.mdb");
  f.tables = {{"oss" + dbs.SinavNoDBS, secimler.SiralamaAlani, 1, false, QString()}};
  f.texts = {{"Text19", dbs.KurumDBS},
             {"Text17", dbs.DersAdiDBS},
             {"Text25", secimler.SiralamaBasligi},
             {"Text23", DbsBasligi(dbs)}};
  return f;
}

report::PreviewFacts DbsKarneBilgileri(DbsKarne karne, const DbsBilgisi& dbs,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const bool grafikli = karne == DbsKarne::Grafikli;
  report::PreviewFacts f = Temel(grafikli ? "PreKarneD2" : "PreKarneD", "Karne",
                                 grafikli ? "KarneD2" : "KarneD", programKlasoru, "dbs.mdb");
  f.clearErrorAfterFolder = true;
  f.tables = {{"oss" + dbs.SinavNoDBS, secimler.SiralamaAlani, 1, false, QString()},
              {"GeciciCevap", QString(), 2, true, QString()}};
  // The card prints the exam number as stored, untrimmed.
  f.texts = {{"Text6", dbs.DersAdiDBS},
             {"Text9", dbs.SinavNoDBS},
             {"Text32", dbs.KurumDBS},
             {"Text64", dbs.SoruDBS},
             {"Text31", dbs.TarihDBS}};
  f.selection = secimler.SecimFormulu;
  return f;
}

report::PreviewWindow* OssListeGoster(OssListe liste, bool gruplu, const OssBilgisi& oss,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(
      OssListeBilgileri(liste, gruplu, oss, secimler, programKlasoru));
}

report::PreviewWindow* OssKarneGoster(OssKarne karne, const OssBilgisi& oss,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  report::PreviewFacts f = OssKarneBilgileri(karne, oss, secimler, programKlasoru);
  if (!TanimVar(karne == OssKarne::Karne   ? "Karne2"
                : karne == OssKarne::Matbu ? "KarneMatbu"
                                           : "KarneMatbu2")) {
    return nullptr;
  }
  return report::PreviewWindow::Show(f);
}

report::PreviewWindow* DbsListeGoster(DbsListe liste, bool gruplu, const DbsBilgisi& dbs,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(
      DbsListeBilgileri(liste, gruplu, dbs, secimler, programKlasoru));
}

report::PreviewWindow* DbsKarneGoster(DbsKarne karne, const DbsBilgisi& dbs,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(DbsKarneBilgileri(karne, dbs, secimler, programKlasoru));
}

std::unique_ptr<report::Report> DbsListeDosyasiHazirla(const DbsBilgisi& dbs,
                                                        const RaporSecimleri& secimler,
                                                        const QString& programKlasoru) {
  bool hata = !QDir::setCurrent(programKlasoru);
  db::Status durum;
  std::unique_ptr<db::Database> veritabani =
      db::Database::Open(QDir(programKlasoru).filePath("dbs.mdb"), &durum);
  std::unique_ptr<db::Recordset> tablo;
  if (veritabani) tablo = veritabani->OpenRecordset("oss" + dbs.SinavNoDBS, &durum);
  if (!tablo || !tablo->SetIndex(secimler.SiralamaAlani).ok()) hata = true;
  if (hata) {
    ui::Mesaj(nullptr, report::DegerlendirilmemisMesaji());
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return nullptr;
  }
  std::unique_ptr<report::Report> rapor =
      report::Report::Load(TanimYolu(secimler.GrupluListe ? "ListeD1" : "ListeD"), &durum);
  if (rapor) {
    rapor->RaporTablosunaBagla(*tablo, 1);
    rapor->VeriyiTazele();
    rapor->SetText("Text19", dbs.KurumDBS);
    rapor->SetText("Text17", dbs.DersAdiDBS);
    rapor->SetText("Text25", secimler.SiralamaBasligi);
    rapor->SetText("Text23", DbsBasligi(dbs));
    rapor->KayitlariOku();
  }
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  return rapor;
}

}  // namespace reports
