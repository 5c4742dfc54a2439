/*
 * Evaluates one ÖSS exam from the reader's file to ranked results. The run reads and checks the
 * constants, asks for the file, and opens a transaction in which the sheets are loaded, the keys
 * read and the booklet of each sheet checked. Only then are the old results emptied; the sheets
 * are counted, turned into nets and scores and written one row at a time, the ranks follow, and
 * one commit ends the work. A small exit object restores the pointer, the menu and the progress
 * display on every return.
 */
#include "scoring/oss_degerlendir.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <optional>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "platform/ui/dialogs.h"
#include "scoring/oss_puan.h"
#include "scoring/oss_tablosu.h"
#include "scoring/siralama.h"
#include "startup/optik_kayit.h"

namespace scoring {

namespace {

const QString kSabitYok = QStringLiteral("Bu sınava ait sabit değerler girilmemiş");
const QString kSabitGirin = QStringLiteral("Bilgileri girdikten sonra tekrar değerlendirin.");
const QString kAnahtarKontrol =
    QStringLiteral("Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.");
const QString kTamamlandi = QStringLiteral("Değerlendirme işlemi tamamlandı. ");
// A letter's position here is the booklet's index in the array AnahtarlariOku returns, so "C" is
// 2.
const char* const kKitapciklar = "ABCDE";

// The ÖSS ranking table, in the order of its calls.
const std::vector<DereceAdimi>& OssSiralamasi() {
  // The last text of a group entry names a der_ field that an earlier entry has as its target, so
  // the general entries must stay ahead of the group entries of their section.
  static const std::vector<DereceAdimi> a = {
      {false, "Say1PUAN", "", "der_say1", ""},
      {false, "Soz1PUAN", "", "der_soz1", ""},
      {false, "EA1PUAN", "", "der_ea1", ""},
      {true, "GrupEa1", "Grno", "gder_ea1", "der_ea1"},
      {true, "GrupSay1", "Grno", "gder_say1", "der_say1"},
      {true, "GrupSoz1", "Grno", "gder_soz1", "der_soz1"},
      {false, "Say2PUAN", "", "der_say2", ""},
      {false, "Soz2PUAN", "", "der_soz2", ""},
      {false, "EA2PUAN", "", "der_ea2", ""},
      {true, "GrupEa2", "Grno", "gder_ea2", "der_ea2"},
      {true, "GrupSay2", "Grno", "gder_say2", "der_say2"},
      {true, "GrupSoz2", "Grno", "gder_soz2", "der_soz2"},
  };
  return a;
}

// Null and content that is no number both give an empty value, which YontemHatasi tells apart from
// a stored 0.
Sayi SayiOku(const db::Recordset& r, const char* alan) {
  const db::Value v = r.Get(QString::fromLatin1(alan));
  if (db::IsNull(v)) return std::nullopt;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? Sayi(d) : std::nullopt;
}

// Reads the constants of the current `sabit` row; false when `dy` holds no usable value.
bool SabitleriOku(const db::Recordset& r, OssSabitleri& c) {
  // Tested before anything goes into `c`, so a false return leaves it untouched.
  const Sayi dy = SayiOku(r, "dy");
  const std::optional<short> dy16 = dy ? text::ToInteger16(*dy) : std::nullopt;
  if (!dy16) return false;
  c.dy = *dy16;
  for (size_t i = 0; i < 21; ++i) {
    // The clamp comes before the conversion to int, because converting a double outside int's
    // range is undefined. A stored 5000 becomes 999.
    const Sayi s = SayiOku(r, OSSAltTestleri()[i].sayi);
    // An empty count is 0, so that an empty box does not empty the sub-tests after it.
    c.soruSayilari[i] = s ? int(std::clamp(text::RoundHalfEven(*s), -999.0, 999.0)) : 0;
  }
  // Slot g stands for the same group in both lists and in the two lists of YontemHatasi, which
  // names the group by this index. A change of order has to be made in all of them.
  const char* ort[8] = {"TUR_ORT",  "SOS_ORT",  "MAT_ORT",  "FEN_ORT",
                        "TUR2_ORT", "SOS2_ORT", "MAT2_ORT", "FEN2_ORT"};
  const char* sap[8] = {"TUR_SAP",  "SOS_SAP",  "MAT_SAP",  "FEN_SAP",
                        "TUR2_SAP", "SOS2_SAP", "MAT2_SAP", "FEN2_SAP"};
  for (size_t g = 0; g < 8; ++g) {
    c.ortalama[g] = SayiOku(r, ort[g]);
    c.sapma[g] = SayiOku(r, sap[g]);
  }
  // The order of the score types is shared with YontemHatasi's labels and with the score columns
  // of SonucYazici: p = 1 is Say in the first section, p = 4 is Say2.
  const char* alt[6] = {"Sozsay", "Saysay", "Easay", "Soz2say", "Say2say", "Ea2say"};
  const char* ust[6] = {"Sozsoz", "Saysoz", "Easoz", "Soz2soz", "Say2soz", "Ea2soz"};
  for (size_t p = 0; p < 6; ++p) {
    c.alt[p] = SayiOku(r, alt[p]);
    c.ust[p] = SayiOku(r, ust[p]);
  }
  c.formulmu = SayiOku(r, "formulmu");
  c.oobpSec = SayiOku(r, "OobpSec");
  c.oobp = SayiOku(r, "OObp");
  return true;
}

// The standard-score method divides by each deviation and by each pair of bounds; a zero there
// would give scores that mean nothing, so the run refuses it before anything is replaced.
QString YontemHatasi(const OssSabitleri& c) {
  // The checks apply only when formulmu is stored as 0; with an empty or any other value the run
  // goes on without them.
  if (!c.formulmu || *c.formulmu != 0) return QString();
  const char* sap[8] = {"TUR_SAP",  "SOS_SAP",  "MAT_SAP",  "FEN_SAP",
                        "TUR2_SAP", "SOS2_SAP", "MAT2_SAP", "FEN2_SAP"};
  const char* adlar[8] = {"1. Bölüm Türkçe",      "1. Bölüm Sosyal",     "1. Bölüm Matematik",
                          "1. Bölüm Fen Bilgisi", "2. Bölüm Türkçe",     "2. Bölüm Sosyal",
                          "2. Bölüm Matematik",   "2. Bölüm Fen Bilgisi"};
  // An empty deviation passes; only a stored 0 is refused. The first one found is reported, so a
  // second zero shows up at the next attempt.
  for (size_t g = 0; g < 8; ++g)
    if (c.sapma[g] && *c.sapma[g] == 0)
      return QStringLiteral("%1 sapması (%2) 0 olamaz.").arg(QString::fromUtf8(adlar[g]), sap[g]);
  const char* puanlar[6] = {"1. Bölüm Sözel", "1. Bölüm Sayısal", "1. Bölüm Eşit Ağırlıklı",
                            "2. Bölüm Sözel", "2. Bölüm Sayısal", "2. Bölüm Eşit Ağırlıklı"};
  for (size_t p = 0; p < 6; ++p)
    if (c.alt[p] && c.ust[p] && *c.alt[p] == *c.ust[p])
      return QStringLiteral("%1 puanının en düşük ve en yüksek değerleri eşit olamaz.")
          .arg(QString::fromUtf8(puanlar[p]));
  return QString();
}

// The key texts of one booklet, in OssBlok order, and whether the row left them all empty.
struct Kitapcik {
  std::array<QString, 4> anahtar;
  bool bos = true;
};

// `bos` is cleared here but not set again, so one filled field among the booklet's eight marks the
// booklet as filled. A field of blanks alone is used as stored yet does not count as filled.
QString AnahtarAlani(const db::Recordset& r, const QString& alan, bool& bos) {
  const db::Value v = r.Get(alan);
  const QString s = db::IsNull(v) ? QString() : v.toString();
  if (!s.trimmed().isEmpty()) bos = false;
  // An empty field is 30 cancelled questions; any other is taken as stored.
  return s.isEmpty() ? QString(30, QLatin1Char(' ')) : s;
}

std::array<Kitapcik, 5> AnahtarlariOku(const db::Recordset& r) {
  std::array<Kitapcik, 5> k;
  for (int i = 0; i < 5; ++i) {
    const QString x(QLatin1Char(kKitapciklar[i]));
    bool& bos = k[size_t(i)].bos;
    // Joins two subjects into one block: for booklet B, Mat1B and then Fen1B. The 30 blanks for an
    // empty first field make the second subject start at position 31 and not at 1.
    auto iki = [&](const char* a, const char* b) {
      return AnahtarAlani(r, QLatin1String(a) + x, bos) +
             AnahtarAlani(r, QLatin1String(b) + x, bos);
    };
    // Index b must mean the same block here, in the run's iCevap and in the column lists of
    // SonucYazici, since answers, keys and results are matched by index alone.
    k[size_t(i)].anahtar = {iki("Mat1", "Fen1"), iki("Tur1", "Sos1"), iki("Mat2", "Fen2"),
                            iki("Tur2", "Sos2")};
  }
  return k;
}

// Writes one results row; field positions are looked up once per run.
class SonucYazici {
 public:
  // A field that is not found is kept as -1 and its name noted, so ok() has to be true before Yaz
  // is called. The identity names stand in the order in which the run builds its `kimlik` list.
  explicit SonucYazici(db::Recordset& t) : t_(t) {
    for (const char* a : {"s_no", "Adi", "Grno", "DERNO", "KT", "Bolum", "Kimlik"})
      kimlik_.push_back(Bul(a));
    for (const char* a : {"SAY1", "SOZ1", "SAY2", "SOZ2"}) toplam_.push_back(Uclu(a));
    for (const OssAltTest& a : OSSAltTestleri()) alt_.push_back(Uclu(a.kok));
    for (const char* a : {"SOZ1PUAN", "SAY1PUAN", "EA1PUAN", "SOZ2PUAN", "SAY2PUAN", "EA2PUAN"})
      puan_.push_back(Bul(a));
    for (const char* a : {"C_Say1", "C_Soz1", "C_Say2", "C_Soz2"}) isaretli_.push_back(Bul(a));
    for (const char* a : {"D_Say1", "D_Soz1", "D_Say2", "D_Soz2"}) anahtar_.push_back(Bul(a));
  }
  bool ok() const { return eksik_.isEmpty(); }
  const QString& eksik() const { return eksik_; }

  db::Status Yaz(const QStringList& kimlik, const OssSayim& sayim, const OssNetleri& net,
                 const std::array<Sayi, 6>& puan, const std::array<QString, 4>& anahtar) {
    db::Status s = t_.AddNew();
    // After the first failure the remaining calls do nothing, so `s` still holds that failure at
    // the end, where the row is cancelled.
    auto set = [&](int alan, const db::Value& v) {
      if (s) s = t_.Set(alan, v);
    };
    // An empty identity text is not set; the field stays as AddNew left it.
    for (int i = 0; i < kimlik.size(); ++i)
      if (!kimlik[i].isEmpty()) set(kimlik_[size_t(i)], kimlik[i]);
    for (int b = 0; b < 4; ++b) {
      set(toplam_[size_t(b)][0], sayim.bloklar[size_t(b)].toplam.dogru);
      set(toplam_[size_t(b)][1], sayim.bloklar[size_t(b)].toplam.yanlis);
      set(toplam_[size_t(b)][2], net.toplam[size_t(b)]);
      // Empty marks are stored as one blank.
      const QString& c = sayim.bloklar[size_t(b)].isaretli;
      set(isaretli_[size_t(b)], c.isEmpty() ? QStringLiteral(" ") : c);
      if (!anahtar[size_t(b)].isEmpty()) set(anahtar_[size_t(b)], anahtar[size_t(b)]);
    }
    for (int i = 0; i < 21; ++i) {
      const DogruYanlis d = sayim.AltTest(i);
      set(alt_[size_t(i)][0], d.dogru);
      set(alt_[size_t(i)][1], d.yanlis);
      set(alt_[size_t(i)][2], net.altTest[size_t(i)]);
    }
    // A score without a value leaves its field unset, so it cannot be mistaken for a score of 0.
    for (int p = 0; p < 6; ++p)
      if (puan[size_t(p)]) set(puan_[size_t(p)], *puan[size_t(p)]);
    if (s) return t_.Update();
    t_.CancelUpdate();
    return s;
  }

 private:
  int Bul(const char* alan) {
    const int i = t_.FieldPosition(QString::fromLatin1(alan));
    // Collects the names and does not stop at the first, so that one message can list all missing
    // fields.
    if (i < 0) eksik_ += (eksik_.isEmpty() ? "" : ", ") + QString::fromLatin1(alan);
    return i;
  }
  // The order right, wrong, net is what Yaz relies on with its indexes 0, 1 and 2. Root "SAY1"
  // gives SAY1D, SAY1Y and SAY1N.
  std::array<int, 3> Uclu(const char* kok) {
    const QString k = QString::fromLatin1(kok);
    return {Bul((k + "D").toLatin1().constData()), Bul((k + "Y").toLatin1().constData()),
            Bul((k + "N").toLatin1().constData())};
  }
  db::Recordset& t_;
  QString eksik_;
  std::vector<int> kimlik_, puan_, isaretli_, anahtar_;
  std::vector<std::array<int, 3>> toplam_, alt_;
};

// Stops at the first failing delete with part of the rows already gone. Both calls therefore run
// inside the caller's transaction, which such a failure leaves uncommitted.
db::Status TabloyuBosalt(db::Recordset& t) {
  db::Status s = t.SetIndex(QString());
  if (!s) return s;
  t.MoveFirst();
  while (!t.IsEOF() && t.HasCurrent()) {
    s = t.Delete();
    if (!s) return s;
    // The step is needed because the loop counts on Delete leaving the cursor at the deleted row;
    // if Delete moved on by itself, every second row would be skipped.
    t.MoveNext();
  }
  return db::Status::Ok();
}

// The common exit of every path: default pointer, menu unlocked, progress display hidden.
class OrtakCikis {
 public:
  // Keeps references, so the environment and the progress counter must outlive this object. The
  // run declares it after the counter, and it is therefore destroyed before it.
  OrtakCikis(const OssDegerlendirmeOrtami& o, Ilerleme& i) : o_(o), i_(i) {}
  ~OrtakCikis() {
    if (imlec_) QGuiApplication::restoreOverrideCursor();
    if (o_.menuKilidiAc) o_.menuKilidiAc();
    // The constants form opens after the unlock, so it keeps the panels locked while it is open.
    if (sabitlerAc_ && o_.sabitlerAc) o_.sabitlerAc();
    i_.Bitir();
  }
  // setOverrideCursor pushes onto a stack, and the destructor restores once. The flag allows a
  // single push, so a second call cannot leave the wait cursor behind.
  void Bekle() {
    // Only a GUI application has a cursor to change.
    if (!imlec_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      imlec_ = true;
    }
  }
  // Only notes the wish; the form opens in the destructor, after the message box has been closed
  // and the menu unlocked.
  void SabitlerAcilsin() { sabitlerAc_ = true; }

 private:
  const OssDegerlendirmeOrtami& o_;
  Ilerleme& i_;
  bool imlec_ = false;
  bool sabitlerAc_ = false;
};

}  // namespace

OssDegerlendirmeRaporu OssDegerlendir(startup::Oturum& oturum, const QString& sinavNo,
                                      const OssDegerlendirmeOrtami& ortam) {
  OssDegerlendirmeRaporu rapor;
  Ilerleme ilerleme(&ortam.ilerleme);
  // Declared ahead of the transaction and the results recordset, so both are already destroyed
  // when this object's destructor opens the constants form.
  OrtakCikis cikis(ortam, ilerleme);
  // The one way out for an error: shows the message, marks the run as stopped and takes back the
  // sheet count. The file name stays in the report if it was already chosen.
  auto durdur = [&](const QString& mesaj) {
    ui::Mesaj(ortam.pencere, mesaj);
    rapor.sonuc = DegerlendirmeSonucu::Durdu;
    rapor.kagitSayisi = 0;  // rolled back
    return rapor;
  };
  ilerleme.Durum(QString());

  // Constants.
  db::Recordset* sabit = oturum.TabloSabit.get();
  if (!sabit || !sabit->SetIndex("S_NO") || sabit->RecordCount() <= 0) {
    cikis.SabitlerAcilsin();
    return durdur(kSabitYok + ui::SatirSonu + kSabitGirin);
  }
  sabit->MoveFirst();
  OssSabitleri sabitler;
  // A row whose penalty holds nothing is as good as no row: scoring with an earlier exam's
  // penalty would give wrong nets.
  if (!sabit->Seek({sinavNo}) || !SabitleriOku(*sabit, sabitler)) {
    cikis.SabitlerAcilsin();
    return durdur(kSabitYok + "." + ui::SatirSonu + kSabitGirin);
  }
  AktifDY = sabitler.dy;
  if (const QString hata = YontemHatasi(sabitler); !hata.isEmpty())
    return durdur(QStringLiteral("Sabit değerlerde hata: ") + hata + ui::SatirSonu + kSabitGirin);

  // The reader's file.
  rapor.veriDosyasi = ortam.dosyaSor ? ortam.dosyaSor() : QString();
  // Cancelling the file choice is no error: no message is shown, and no table has been changed so
  // far.
  if (rapor.veriDosyasi.isEmpty()) {
    rapor.sonuc = DegerlendirmeSonucu::Vazgecildi;
    return rapor;
  }
  if (!QFileInfo(rapor.veriDosyasi).isFile())
    return durdur(rapor.veriDosyasi + " isimli dosya bulunamadı");

  db::Database* vt = oturum.VeriTabaniYgs.get();
  db::Recordset* sayfalar = oturum.TabloOSGECICI.get();
  if (!vt || !sayfalar) return durdur(QStringLiteral("Veritabanı açık değil."));
  // Spans the creation of the results table, the emptying of both tables, the sheets, the results
  // and the ranks. Only the Commit near the end keeps them, so a new step that writes to this
  // database belongs between the two.
  db::Transaction islem(*vt);
  if (!islem.ok()) return durdur(QStringLiteral("Veritabanında değerlendirme başlatılamadı."));

  // Results table: opened, or created when it cannot be opened.
  const QString tabloAdi = QStringLiteral("oss") + sinavNo;
  std::unique_ptr<db::Recordset> sonuclar = vt->OpenRecordset(tabloAdi);
  // An existing table means an earlier evaluation, so the user must agree before it is replaced.
  // Refusal counts as giving up and not as an error.
  if (sonuclar) {
    const ui::Answer cevap = ui::Dialogs().AskOkCancel(
        ortam.pencere,
        QStringLiteral("Bu sınav daha önceden değerlendirilmiş.") + ui::SatirSonu +
            QStringLiteral("Tekrar değerlendirmek için Tamam'ı vazgeçmek için İptal'i tıklatın."),
        ui::ProgramTitle());
    if (cevap != ui::Answer::Ok) {
      rapor.sonuc = DegerlendirmeSonucu::Vazgecildi;
      return rapor;
    }
  } else {
    // The outcome of the creation is not tested here; if it fails, the second open fails too and
    // stops the run.
    OSSTablosuOlustur(*vt, tabloAdi);
    sonuclar = vt->OpenRecordset(tabloAdi);
    if (!sonuclar)
      return durdur(tabloAdi + QStringLiteral(" sonuç tablosu açılamadı ve oluşturulamadı."));
  }
  SonucYazici yazici(*sonuclar);
  // Checked before the sheets are read, so a table with missing fields is reported while its old
  // rows are still in place.
  if (!yazici.ok())
    return durdur(tabloAdi + QStringLiteral(" sonuç tablosunda eksik alanlar var: ") +
                  yazici.eksik());

  // Sheets: read as the check screen reads them, each line padded to its full width.
  cikis.Bekle();
  ilerleme.Durum(QStringLiteral("Okunan kağıtlar transfer ediliyor..."));
  const startup::OptikDuzeni& duzen = startup::OssOptikKaydi();
  startup::OptikDosyasi dosya;
  if (!startup::OptikDosyasiOku(rapor.veriDosyasi, duzen, dosya, {.doldur = true}))
    return durdur(rapor.veriDosyasi + " isimli dosya okunamadı");
  // Comes before the first delete, so a file without sheets empties neither table.
  if (dosya.kayitlar.empty())
    return durdur(rapor.veriDosyasi + QStringLiteral(" isimli dosyada okunmuş kağıt yok.") +
                  ui::SatirSonu + QStringLiteral("Önceki sonuçlar değiştirilmedi."));
  if (!TabloyuBosalt(*sayfalar))
    return durdur(QStringLiteral("Okunan kağıtlar tablosu boşaltılamadı."));
  for (const startup::OptikKaydi& k : dosya.kayitlar)
    if (!startup::KaydiEkle(*sayfalar, duzen, k))
      return durdur(QStringLiteral("Okunan kağıtlar tabloya yazılamadı."));
  // The total of the first progress pass: a file of 100 lines gives 102.
  const double okumaSayaci = dosya.satirSayisi + 2;  // as the record reader counted its reads

  ilerleme.Durum(QStringLiteral("Değerlendiriliyor...."));

  // Key row.
  db::Recordset* cevap = oturum.TabloCevap.get();
  if (!cevap || cevap->RecordCount() <= 0 || !cevap->SetIndex("S_No"))
    return durdur(kAnahtarKontrol);
  cevap->MoveFirst();
  if (!cevap->Seek({sinavNo})) return durdur(kAnahtarKontrol);
  const std::array<Kitapcik, 5> kitapciklar = AnahtarlariOku(*cevap);

  const int iAd = duzen.AlanSirasi("E_Adi"), iGr = duzen.AlanSirasi("E_GrNo");
  const int iNo = duzen.AlanSirasi("E_Derno"), iKt = duzen.kitapcikAlani;
  const int iBol = duzen.AlanSirasi("E_Bolum"), iKim = duzen.AlanSirasi("E_Kimlik");
  // In block order, the same as Kitapcik::anahtar, because cevaplar[b] is judged by key b.
  const std::array<int, 4> iCevap = {duzen.AlanSirasi("E_CevSay1"), duzen.AlanSirasi("E_CevSoz1"),
                                     duzen.AlanSirasi("E_CEVSAY2"), duzen.AlanSirasi("E_CEVSOZ2")};
  // Every sheet has a booklet with keys before anything is replaced.
  std::vector<int> kitapcikSirasi;
  kitapcikSirasi.reserve(dosya.kayitlar.size());
  for (const startup::OptikKaydi& k : dosya.kayitlar) {
    const QString& kt = k[size_t(iKt)];
    // The cast to char drops the upper byte, so U+0141 would pass as "A" (0x41); the test against
    // 127 on the full character refuses it.
    const int i =
        kt.size() == 1 ? int(QByteArray(kKitapciklar).indexOf(char(kt[0].unicode()))) : -1;
    if (i < 0 || kt[0].unicode() > 127)
      return durdur(
          QStringLiteral("%1 numaralı %2 isimli öğrencinin kitapçık türü (\"%3\") hatalı.")
              .arg(k[size_t(iNo)].trimmed(), k[size_t(iAd)].trimmed(), kt) +
          ui::SatirSonu + QStringLiteral("Kitapçık türünü düzeltip tekrar değerlendirin."));
    // A booklet without keys matters only when a sheet uses it; an exam with two booklets can
    // leave the other three empty.
    if (kitapciklar[size_t(i)].bos) return durdur(kAnahtarKontrol);
    kitapcikSirasi.push_back(i);
  }

  // From here the old rows are gone within the transaction. An error in the loop below can still
  // occur, for example in the key itself, and the missing Commit is then what keeps the old
  // results.
  if (!TabloyuBosalt(*sonuclar)) return durdur(tabloAdi + QStringLiteral(" boşaltılamadı."));

  ilerleme.Baslat(okumaSayaci);
  // The sub-test ranges depend on the constants alone, so they are worked out once for all sheets.
  const auto araliklar = OSSAltTestAraliklari(sabitler.soruSayilari);
  const KabulSiklari& kabul = oturum.KabulSiklari;
  OssSayim sayim;
  std::array<QString, 4> cevaplar;
  for (size_t n = 0; n < dosya.kayitlar.size(); ++n) {
    const startup::OptikKaydi& k = dosya.kayitlar[n];
    ilerleme.Adim();
    const Kitapcik& kit = kitapciklar[size_t(kitapcikSirasi[n])];
    for (size_t b = 0; b < 4; ++b) cevaplar[b] = k[size_t(iCevap[b])];
    if (!OSSCevapSay(cevaplar, kit.anahtar, araliklar, kabul, sayim))
      return durdur(
          QStringLiteral("Cevap anahtarında hatalı giriş.") + ui::SatirSonu +
          QStringLiteral("Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin."));
    const OssNetleri net = OSSNetHesapla(sayim, sabitler.dy);
    const std::array<Sayi, 6> puan = OSSPuanHesapla(net.grup, sabitler);
    // Must follow the order of the identity names in SonucYazici's constructor; Yaz matches the
    // two by index.
    const QStringList kimlik = {sinavNo,        k[size_t(iAd)],  k[size_t(iGr)], k[size_t(iNo)],
                                k[size_t(iKt)], k[size_t(iBol)], k[size_t(iKim)]};
    if (!yazici.Yaz(kimlik, sayim, net, puan, kit.anahtar))
      return durdur(QStringLiteral("%1 numaralı %2 isimli öğrencinin sonucu yazılamadı.")
                        .arg(k[size_t(iNo)].trimmed(), k[size_t(iAd)].trimmed()));
    // Counted after the row is written, so a sheet that fails is not included.
    ++rapor.kagitSayisi;
  }

  // Ranking.
  ilerleme.Bitir();
  // 12 is the number of entries in OssSiralamasi, one pass over the sheets for each. With a first
  // total of 102 this gives 1224; a change to that list has to change the factor too.
  ilerleme.Baslat(12 * okumaSayaci);
  ilerleme.Durum(QStringLiteral("Sıralama yapılıyor..."));
  if (!DereceleriVer(*sonuclar, OssSiralamasi(), &ilerleme))
    return durdur(tabloAdi + QStringLiteral(" sıralaması yazılamadı."));
  // Closes the results recordset before the commit. On an early return the same order comes from
  // the declarations, as the recordset was declared after the transaction.
  sonuclar.reset();
  if (!islem.Commit()) return durdur(QStringLiteral("Değerlendirme sonuçları kaydedilemedi."));
  ilerleme.Durum(kTamamlandi);
  rapor.sonuc = DegerlendirmeSonucu::Tamamlandi;
  return rapor;
}

}  // namespace scoring
