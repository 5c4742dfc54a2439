#include "reports/tum_sinavlar.h"

#include <QGuiApplication>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

// The fields a history row takes from its results row, by name.
const QStringList& OssAlanlari() {
  static const QStringList v = {
      "s_no",     "Adi",      "Grno",     "DERNO",    "SAY1D",    "SAY1Y",    "SAY1N",
      "SOZ1D",    "SOZ1Y",    "SOZ1N",    "SAY1PUAN", "SOZ1PUAN", "EA1PUAN",  "der_say1",
      "der_soz1", "der_ea1",  "gder_ea1", "SAY2D",    "SAY2Y",    "SAY2N",    "SOZ2D",
      "SOZ2Y",    "SOZ2N",    "SAY2PUAN", "SOZ2PUAN", "EA2PUAN",  "der_say2", "der_soz2",
      "der_ea2",  "gder_ea2"};
  return v;
}

const QStringList& SbsAlanlari() {
  static const QStringList v = {
      "E_Adi",      "s_no",       "E_Grno",     "E_DERNO",    "E_FD",       "E_FN",
      "E_FY",       "E_MD",       "E_MN",       "E_MY",       "E_TD",       "E_TN",
      "E_TY",       "E_SD",       "E_SN",       "E_SY",       "E_ID",       "E_IN",
      "E_IY",       "E_FENPUAN",  "E_MATPUAN",  "E_TURPUAN",  "E_SOSPUAN",  "E_INGPUAN",
      "E_TOPPUAN",  "E_FENPUANT", "E_MATPUANT", "E_TURPUANT", "E_SOSPUANT", "E_INGPUANT",
      "E_TOPPUANT", "der_top",    "der_fen",    "der_mat",    "der_tur",    "der_sos",
      "der_ing",    "gder_top"};
  return v;
}

struct GecmisTanimi {
  const char* gecmis;   // history table
  const char* sabit;    // constants table, for the step texts
  const char* onek;     // results table prefix
  startup::RecordsetPtr startup::Oturum::*sabitTablosu;
  const QStringList& (*alanlar)();
};

GecmisTanimi Tanim(SinavTuru tur) {
  if (tur == SinavTuru::SBS)
    return {"fengenel", "sabit1", "fen", &startup::Oturum::TabloSabit1, &SbsAlanlari};
  return {"ossgenel", "sabit", "oss", &startup::Oturum::TabloSabit, &OssAlanlari};
}

GecmisSonucu Hata(const QString& adim) { return {false, adim}; }

// The exam numbers of the constants table in date order; nullopt when it cannot be read.
std::optional<QStringList> SinavNolari(db::Recordset* sabit) {
  if (!sabit || !sabit->SetIndex("TARIH").ok()) return std::nullopt;
  QStringList nolar;
  for (sabit->MoveFirst(); !sabit->IsEOF(); sabit->MoveNext()) {
    if (!sabit->CurrentReadable()) return std::nullopt;
    nolar << sabit->Get("s_no").toString();
  }
  return nolar;
}

// Appends every row of `kaynakAdi` to `hedef`, field by field by name. A field the results table
// lacks stays empty; a value the history refuses fails the whole copy.
GecmisSonucu Kopyala(db::Database& veritabani, const QString& kaynakAdi, db::Recordset& hedef,
                     const QStringList& alanlar) {
  std::unique_ptr<db::Recordset> kaynak = veritabani.OpenRecordset(kaynakAdi);
  if (!kaynak) return Hata(kaynakAdi + " okunamadı");
  std::vector<std::pair<int, int>> yerler;  // source, history position, found once
  for (const QString& alan : alanlar) {
    const int k = kaynak->FieldPosition(alan);
    const int h = hedef.FieldPosition(alan);
    if (h < 0) return Hata(QString(hedef.TableName()) + " yazılamadı");
    if (k >= 0) yerler.emplace_back(k, h);
  }
  for (kaynak->MoveFirst(); !kaynak->IsEOF(); kaynak->MoveNext()) {
    if (!kaynak->CurrentReadable()) return Hata(kaynakAdi + " okunamadı");
    bool yazildi = hedef.AddNew().ok();
    for (size_t i = 0; yazildi && i < yerler.size(); ++i) {
      const db::Value deger = kaynak->Get(yerler[i].first);
      // The new row is empty already.
      if (!db::IsNull(deger)) yazildi = hedef.Set(yerler[i].second, deger).ok();
    }
    if (!yazildi || !hedef.Update().ok()) {
      hedef.CancelUpdate();
      return Hata(kaynakAdi + " kopyalanamadı");
    }
  }
  return {};
}

GecmisSonucu SinavlariKopyala(db::Database& veritabani, const GecmisTanimi& t,
                             const QStringList& nolar, db::Recordset& gecmis) {
  for (const QString& no : nolar) {
    const QString tablo = t.onek + no;
    // Listed but not evaluated yet (or its results removed): nothing of it to list.
    if (no.isEmpty() || !veritabani.HasTable(tablo)) continue;
    GecmisSonucu s = Kopyala(veritabani, tablo, gecmis, t.alanlar());
    if (!s.tamam) return s;
  }
  return {};
}

GecmisSonucu OssGecmisi(startup::Oturum& oturum, const GecmisTanimi& t, const QStringList& nolar) {
  db::Database& v = *oturum.VeriTabaniYgs;
  db::Recordset* gecmis = oturum.TabloOssgenel.get();
  if (!gecmis) return Hata(QString(t.gecmis) + " açılamadı");
  db::Transaction islem(v);
  if (!islem.ok()) return Hata(QString(t.gecmis) + " yazılamadı");
  // Emptied row by row: the table itself stays, since start-up holds it open.
  for (gecmis->MoveFirst(); !gecmis->IsEOF(); gecmis->MoveNext()) {
    if (!gecmis->Delete().ok()) return Hata(QString(t.gecmis) + " boşaltılamadı");
  }
  GecmisSonucu s = SinavlariKopyala(v, t, nolar, *gecmis);
  if (!s.tamam) return s;
  if (!islem.Commit().ok()) return Hata(QString(t.gecmis) + " yazılamadı");
  return {};
}

GecmisSonucu SbsGecmisiIslem(db::Database& v, const GecmisTanimi& t, const QStringList& nolar) {
  const QString ad = t.gecmis;
  db::Transaction islem(v);
  if (!islem.ok()) return Hata(ad + " yazılamadı");
  // A table that will not go stops the run: the new rows never land on old ones.
  if (v.HasTable(ad) && !v.DeleteTable(ad).ok()) return Hata(ad + " silinemedi");
  if (!startup::SBSTablosuOlustur(v, ad).ok()) return Hata(ad + " oluşturulamadı");
  {
    std::unique_ptr<db::Recordset> gecmis = v.OpenRecordset(ad);
    if (!gecmis) return Hata(ad + " sonuç tablosu açılamadı ve oluşturulamadı");
    GecmisSonucu s = SinavlariKopyala(v, t, nolar, *gecmis);
    if (!s.tamam) return s;
  }
  if (!islem.Commit().ok()) return Hata(ad + " yazılamadı");
  return {};
}

GecmisSonucu SbsGecmisi(startup::Oturum& oturum, const GecmisTanimi& t, const QStringList& nolar) {
  db::Database& v = *oturum.VeriTabaniYgs;
  oturum.TabloFengenel.reset();
  GecmisSonucu s = SbsGecmisiIslem(v, t, nolar);
  // Committed or rolled back, the session holds whatever table stands now.
  oturum.TabloFengenel = v.OpenRecordset(t.gecmis);
  return s;
}

void VarsayilanImlec() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace

GecmisSonucu TumSinavlarTablosunuKur(startup::Oturum& oturum, SinavTuru tur) {
  if (tur != SinavTuru::OSS && tur != SinavTuru::SBS) return {};
  const GecmisTanimi t = Tanim(tur);
  if (!oturum.VeriTabaniYgs) return Hata(QString(t.gecmis) + " açılamadı");
  const std::optional<QStringList> nolar = SinavNolari((oturum.*t.sabitTablosu).get());
  if (!nolar) return Hata(QString(t.sabit) + " okunamadı");
  return tur == SinavTuru::SBS ? SbsGecmisi(oturum, t, *nolar) : OssGecmisi(oturum, t, *nolar);
}

QString TumSinavlarHataMesaji(const QString& adim) {
  return "Tüm sınavlar listesi hazırlanamadı: " + adim + "." + ui::SatirSonu +
         "Önceki liste değiştirilmedi.";
}

QString GecmisteSinavYokMesaji() {
  return "Tüm sınavlar listesine girecek değerlendirilmiş sınav bulunamadı." + ui::SatirSonu +
         "Lütfen değerlendirme işleminden sonra döküm alın.";
}

QString GecmisHazirlanmamisMesaji() {
  return "Sınav geçmişi henüz hazırlanmamış." + ui::SatirSonu +
         "Hazırlamak için önce \"Grup Bazında Tüm Sınavlar Listesi\" veya \"Öğrenci Bazında "
         "Tüm Sınavlar Listesi\" düğmesine basın.";
}

report::PreviewFacts TumSinavlarBilgileri(SinavTuru tur, bool grupBazinda,
                                          const QString& kurumOSS, const QString& programKlasoru) {
  const bool sbs = tur == SinavTuru::SBS;
  report::PreviewFacts f;
  f.window = sbs ? (grupBazinda ? "PreListe3F" : "PreListe2F")
                 : (grupBazinda ? "PreListe3" : "PreListe2");
  f.caption = "Liste";
  f.definition = TanimYolu(sbs ? (grupBazinda ? "OgrenciF1Yeni" : "OgrenciFYeni1")
                               : (grupBazinda ? "Ogrenci1" : "Ogrenci"));
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  // No index: the report's groups give the order, a student's exams keep the rebuild's.
  f.tables.push_back({sbs ? "fengenel" : "ossgenel", QString(), 1, false, QString(),
                      std::nullopt, GecmisteSinavYokMesaji()});
  if (!sbs) f.texts = {{"Text4", kurumOSS}};
  return f;
}

void TumSinavlarListesiAc(shell::Kabuk& kabuk, bool grupBazinda) {
  kabuk.DurumYaz(QString(), true);
  VarsayilanImlec();
  const SinavTuru tur = kabuk.AktifTur();
  if (tur != SinavTuru::OSS && tur != SinavTuru::SBS) return;
  // The ÖSS run shows the hourglass until its preview is on screen.
  if (tur == SinavTuru::OSS) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const GecmisSonucu s = TumSinavlarTablosunuKur(kabuk.Oturum(), tur);
  if (!s.tamam) {
    VarsayilanImlec();
    ui::Mesaj(kabuk.Pencere(), TumSinavlarHataMesaji(s.adim));
    return;
  }
  report::PreviewWindow::Show(TumSinavlarBilgileri(tur, grupBazinda, kabuk.Baglam().KurumOSS,
                                                   kabuk.Oturum().programKlasoru));
}

}  // namespace raporlar
