#include "scoring/degerlendirme.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "scoring/ad_sozlugu.h"
#include "scoring/ilerleme.h"
#include "scoring/puanlama.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace scoring {

namespace {

const QString kTamamlandi = QStringLiteral("Değerlendirme işlemi tamamlandı. ");
// Enough to recognise the pattern (a class written another way than the list writes it) and
// short enough for the status line.
constexpr int kGosterilenBulunamayan = 3;

// The names of `alanlar` that the table lacks.
QStringList EksikAlanlar(const db::Recordset& r, const QStringList& alanlar) {
  QStringList eksik;
  for (const QString& a : alanlar)
    if (r.FieldPosition(a) < 0) eksik << a;
  eksik.removeDuplicates();
  return eksik;
}

QString EksikAlanMesaji(const db::Recordset& r, const QStringList& eksik) {
  return r.TableName() + QStringLiteral(" tablosunda eksik alanlar var: ") + eksik.join(", ");
}

// A booklet as the message shows it: in quotes, or by its code where quotes would show nothing
// the eye can tell (a control character, a byte code page 1254 leaves unassigned, a soft hyphen,
// any blank). Such characters all lie below U+0100, where the code is the file's byte.
QString KitapcikGorunumu(const QString& kt) {
  if (kt.size() == 1 && (!kt[0].isPrint() || kt[0].isSpace()))
    return QStringLiteral("karakter kodu %1").arg(kt[0].unicode());
  return QStringLiteral("\"%1\"").arg(kt);
}

// The keys of every booklet (per booklet, its blocks' key fields), each field padded to its
// width. The caller has checked that the table holds every key field.
std::vector<Kitapcik> AnahtarlariOku(const db::Recordset& r,
                                     const std::vector<std::vector<QStringList>>& alanlar) {
  std::vector<Kitapcik> sonuc(alanlar.size());
  for (size_t i = 0; i < alanlar.size(); ++i) {
    Kitapcik& k = sonuc[i];
    for (const QStringList& blok : alanlar[i]) {
      QString anahtar, saklanan;
      for (const QString& alan : blok) {
        const int p = r.FieldPosition(alan);
        const db::Value v = r.Get(p);
        QString s = db::IsNull(v) ? QString() : v.toString();
        if (!s.trimmed().isEmpty()) k.bos = false;
        saklanan = anahtar + s;
        // A stored key shorter than its field: the missing characters are cancelled questions,
        // and the next field's key stays in its own columns.
        const int genislik = r.FieldAt(p).size;
        if (s.size() < genislik) s += QString(genislik - s.size(), QLatin1Char(' '));
        anahtar += s;
      }
      k.bloklar.push_back(std::move(anahtar));
      k.saklananlar.push_back(std::move(saklanan));
    }
  }
  return sonuc;
}

// Whether a booklet's key holds a character other than a blank in the box's positions; a box
// tied to no block matters whatever the keys hold.
bool AnahtardaCevapVar(const std::vector<Kitapcik>& kitapciklar, const GerekliSabit& g) {
  if (g.blok < 0) return true;
  for (const Kitapcik& k : kitapciklar) {
    if (size_t(g.blok) >= k.bloklar.size()) continue;
    const QString& a = k.bloklar[size_t(g.blok)];
    for (const AltTestAraligi& y : g.yerler)
      for (int p = std::max(y.ilk, 1); p <= y.son && p <= a.size(); ++p)
        if (a[p - 1] != QLatin1Char(' ')) return true;
  }
  return false;
}

// The common exit of every path: default pointer, menu unlocked, progress display hidden.
class OrtakCikis {
 public:
  OrtakCikis(shell::Kabuk& k, Ilerleme& i) : k_(k), i_(i) {}
  ~OrtakCikis() {
    if (imlec_) QGuiApplication::restoreOverrideCursor();
    k_.MenuKilidiAc();
    // The constants form opens after the unlock, so it keeps the panels locked while it is open.
    if (sabitlerAc_) k_.SabitlerAc();
    i_.Bitir();
  }
  void Bekle() {
    // Only a GUI application has a cursor to change.
    if (!imlec_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      imlec_ = true;
    }
  }
  void SabitlerAcilsin() { sabitlerAc_ = true; }

 private:
  shell::Kabuk& k_;
  Ilerleme& i_;
  bool imlec_ = false;
  bool sabitlerAc_ = false;
};

}  // namespace

db::Status Degerlendirme::TabloyuBosalt(db::Recordset& t) {
  db::Status s = t.SetIndex(QString());
  if (!s) return s;
  t.MoveFirst();
  while (!t.IsEOF() && t.HasCurrent()) {
    s = t.Delete();
    if (!s) return s;
    t.MoveNext();
  }
  return db::Status::Ok();
}

std::vector<GerekliSabit> BlokSayiKutulari(
    int blok, int uzunluk, const std::vector<AltTestAraligi>& araliklar, size_t ilkTestAdedi,
    const std::vector<std::pair<QString, SabitDurumu>>& kutular, const QString& sifirSonucu) {
  // The second test starts where the cutting put its first sub-test, even one of no questions.
  const int ikinci = ilkTestAdedi < araliklar.size() ? araliklar[ilkTestAdedi].ilk : uzunluk + 1;
  const std::vector<AltTestAraligi> bos[2] = {AraliksizYerler({1, ikinci - 1}, araliklar),
                                              AraliksizYerler({ikinci, uzunluk}, araliklar)};
  std::vector<GerekliSabit> sonuc;
  for (size_t i = 0; i < kutular.size() && i < araliklar.size(); ++i)
    sonuc.push_back({kutular[i].first, kutular[i].second, blok, bos[i < ilkTestAdedi ? 0 : 1],
                     sifirSonucu});
  return sonuc;
}

GerekliSabit CezaKutusu(const db::Recordset& satir, const char* alan) {
  // A penalty of 0 takes nothing off: a value like any other.
  return {QStringLiteral("Kaç Yanlış 1 Doğruyu Götürsün?"), SabitKutusuDurumu(satir, alan), -1, {},
          QString()};
}

QString PuanlanmayacakSonucu() { return QStringLiteral("testin cevapları puanlanmayacak."); }

QString Degerlendirme::OgrenciAdi(const startup::OptikKaydi& kagit) const {
  return kagit[size_t(OptikDuzeni().adAlani)].trimmed();
}

QString Degerlendirme::HataliAnahtarSatiri(const startup::OptikKaydi& kagit) const {
  const QString yer = HataliAnahtarYeri();
  return QStringLiteral("%1 numaralı %2 isimli öğrencinin kağıdı, %3.")
      .arg(kagit[size_t(OptikDuzeni().noAlani)].trimmed(), OgrenciAdi(kagit),
           yer.isEmpty() ? QStringLiteral("anahtarı hatalı soru") : yer);
}

QString BulunamayanOgrencilerSatiri(int sayi, const QStringList& ilkler) {
  if (sayi <= 0) return QString();
  QStringList gosterilen = ilkler.mid(0, kGosterilenBulunamayan);
  if (sayi > gosterilen.size()) gosterilen << QStringLiteral("…");
  return QStringLiteral("%1 kağıdın öğrencisi öğrenci listesinde bulunamadı: %2")
      .arg(sayi)
      .arg(gosterilen.join(QStringLiteral(", ")));
}

QString Degerlendirme::ListedekiAd(const AdSozlugu& adlar, const QString& grup, const QString& no) {
  if (const QString* ad = adlar.Ogrenci(grup, no)) return *ad;
  if (bulunamayanlar_.size() < kGosterilenBulunamayan) {
    const QString kimlik = (grup.trimmed() + QLatin1Char(' ') + no.trimmed()).trimmed();
    bulunamayanlar_ << (kimlik.isEmpty() ? QStringLiteral("(grup ve numara boş)") : kimlik);
  }
  ++bulunamayanSayisi_;
  return QStringLiteral(" ");
}

DegerlendirmeMetinleri Degerlendirme::Metinler() const {
  return {QStringLiteral("Bu sınava ait sabit değerler girilmemiş"),
          QStringLiteral("Bilgileri girdikten sonra tekrar değerlendirin."),
          QStringLiteral("Cevap anahtarlarını kontrol edin. Tekrar değerlendirin."),
          QStringLiteral("Cevap anahtarında hatalı giriş.") + ui::SatirSonu +
              QStringLiteral("Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin."),
          kTamamlandi};
}

DegerlendirmeRaporu Degerlendirme::Calistir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor) {
  startup::Oturum& oturum = kabuk.Oturum();
  sinavNo_ = kabuk.Baglam().SinavNo(Tur());
  bulunamayanSayisi_ = 0;
  bulunamayanlar_.clear();
  const DegerlendirmeMetinleri metin = Metinler();
  DegerlendirmeRaporu rapor;
  Ilerleme ilerleme(kabuk);
  OrtakCikis cikis(kabuk, ilerleme);
  auto durdur = [&](const QString& mesaj) {
    // "Değerlendiriliyor...." must not stay on the status line after a stop.
    ilerleme.Durum(QString());
    ui::Mesaj(kabuk.Pencere(), mesaj);
    rapor.sonuc = DegerlendirmeSonucu::Durdu;
    rapor.kagitSayisi = 0;  // rolled back
    return rapor;
  };
  auto vazgec = [&] {
    ilerleme.Durum(QString());
    rapor.sonuc = DegerlendirmeSonucu::Vazgecildi;
    return rapor;
  };
  ilerleme.Durum(QString());

  // Constants.
  db::Recordset* sabit = SabitTablosu(oturum);
  if (!sabit || !sabit->SetIndex(SabitIndexi()) || sabit->RecordCount() <= 0) {
    if (SabitYokkenFormAcilsin()) cikis.SabitlerAcilsin();
    return durdur(metin.sabitYok + ui::SatirSonu + metin.sabitGirin);
  }
  if (const QStringList eksik = EksikAlanlar(*sabit, SabitAlanlari()); !eksik.isEmpty())
    return durdur(EksikAlanMesaji(*sabit, eksik));
  sabit->MoveFirst();
  if (!sabit->Seek({sinavNo_})) {
    if (SabitYokkenFormAcilsin()) cikis.SabitlerAcilsin();
    return durdur(metin.sabitYok + "." + ui::SatirSonu + metin.sabitGirin);
  }
  // A row whose penalty holds nothing cannot score: an earlier exam's penalty would give wrong
  // nets. An empty one is named below with the other empty boxes.
  const std::optional<short> dy = SabitleriOku(*sabit);

  // The keys, read once, before the file: which tests the exam holds decides which empty box
  // matters. A missing key row or field stops the run later, where it always has.
  const QString kitapcikHarfleri = Kitapciklar();
  std::vector<Kitapcik> kitapciklar;
  QString anahtarHatasi;
  {
    db::Recordset* cevap = AnahtarTablosu(oturum);
    std::vector<std::vector<QStringList>> kitapcikAlanlari;
    QStringList anahtarAlanlari;
    for (QChar k : kitapcikHarfleri) {
      kitapcikAlanlari.push_back(AnahtarAlanlari(k));
      for (const QStringList& blok : kitapcikAlanlari.back()) anahtarAlanlari << blok;
    }
    if (!cevap || cevap->RecordCount() <= 0 || !cevap->SetIndex(AnahtarIndexi())) {
      anahtarHatasi = metin.anahtarKontrol;
    } else if (cevap->MoveFirst(); !cevap->Seek({sinavNo_})) {
      anahtarHatasi = metin.anahtarKontrol;
    } else if (const QStringList eksik = EksikAlanlar(*cevap, anahtarAlanlari); !eksik.isEmpty()) {
      anahtarHatasi = EksikAlanMesaji(*cevap, eksik);
    } else {
      kitapciklar = AnahtarlariOku(*cevap, kitapcikAlanlari);
    }
  }

  // Every box the scoring needs that the row leaves empty, named as the window names it.
  const std::vector<GerekliSabit> gerekli = GerekliSabitler(*sabit);
  QStringList boslar, sifirlar;
  for (const GerekliSabit& g : gerekli) {
    if (g.durum == SabitDurumu::Dolu || !AnahtardaCevapVar(kitapciklar, g)) continue;
    if (g.durum == SabitDurumu::Bos)
      boslar << g.kutu;
    else if (!g.sifirSonucu.isEmpty())
      sifirlar << g.kutu + QStringLiteral(": ") + g.sifirSonucu;
  }
  boslar.removeDuplicates();
  if (!boslar.isEmpty()) {
    if (SabitYokkenFormAcilsin()) cikis.SabitlerAcilsin();
    return durdur(QStringLiteral("Bu sınavın sabit değerlerinde şu kutular boş:") + ui::SatirSonu +
                  boslar.join(ui::SatirSonu) + ui::SatirSonu +
                  QStringLiteral("Sabit'te doldurup tekrar değerlendirin."));
  }
  if (!dy) {
    if (SabitYokkenFormAcilsin()) cikis.SabitlerAcilsin();
    const QString neden = SabitOkumaHatasi();
    return durdur((neden.isEmpty() ? metin.sabitYok + "." : neden) + ui::SatirSonu + metin.sabitGirin);
  }
  AktifDY = *dy;
  if (const QString hata = SabitHatasi(); !hata.isEmpty())
    return durdur(QStringLiteral("Sabit değerlerde hata: ") + hata + ui::SatirSonu +
                  metin.sabitGirin);
  if (!sifirlar.isEmpty()) {
    const ui::Answer cevap = ui::Dialogs().Ask(
        kabuk.Pencere(),
        QStringLiteral("Bu sınavın sabit değerlerinde şu kutular 0, ama cevap anahtarında bu "
                       "testlerin cevapları var:") +
            ui::SatirSonu + sifirlar.join(ui::SatirSonu) + ui::SatirSonu +
            QStringLiteral("Yine de değerlendirilsin mi? Hayır derseniz hiçbir şey değişmez; "
                           "Sabit'te düzeltip tekrar değerlendirin."),
        ui::ProgramTitle(), false, ui::Answer::No);
    if (cevap != ui::Answer::Yes) {
      if (SabitYokkenFormAcilsin()) cikis.SabitlerAcilsin();
      return vazgec();
    }
  }

  // The reader's file.
  rapor.veriDosyasi = dosyaSor ? dosyaSor() : QString();
  // The closed dialog would stay painted over the window for the whole run.
  if (QWidget* pencere = kabuk.Pencere(); pencere && !rapor.veriDosyasi.isEmpty())
    pencere->repaint();
  if (rapor.veriDosyasi.isEmpty()) return vazgec();
  if (!QFileInfo(rapor.veriDosyasi).isFile())
    return durdur(rapor.veriDosyasi + " isimli dosya bulunamadı");

  db::Database* vt = VeriTabani(oturum);
  db::Recordset* sayfalar = KagitTablosu(oturum);
  if (!vt || !sayfalar) return durdur(QStringLiteral("Veritabanı açık değil."));
  db::Transaction islem(*vt);
  if (!islem.ok())
    return durdur(islem.status().busy()
                      ? QString::fromUtf8(db::kBusyMessage)
                      : QStringLiteral("Veritabanında değerlendirme başlatılamadı."));

  // Results table: opened, or created when it cannot be opened.
  const QString tabloAdi = SonucTabloAdi();
  db::Status acilis;
  std::unique_ptr<db::Recordset> sonuclar = vt->OpenRecordset(tabloAdi, &acilis);
  // A table that is there but does not open (a field changed by another tool) is never created
  // over; its reason names the field.
  if (!sonuclar && vt->HasTable(tabloAdi))
    return durdur(tabloAdi + QStringLiteral(" sonuç tablosu açılamadı.") + ui::SatirSonu + acilis.message());
  if (sonuclar) {
    const ui::Answer cevap = ui::Dialogs().AskOkCancel(
        kabuk.Pencere(),
        QStringLiteral("Bu sınav daha önceden değerlendirilmiş.") + ui::SatirSonu +
            QStringLiteral("Tekrar değerlendirmek için Tamam'ı vazgeçmek için İptal'i tıklatın."),
        ui::ProgramTitle());
    if (cevap != ui::Answer::Ok) return vazgec();
  } else {
    // A table made without one of its indexes would be kept and used; the rollback takes it.
    if (const db::Status s = SonucTablosuOlustur(*vt, tabloAdi); !s)
      return durdur(tabloAdi + QStringLiteral(" sonuç tablosu oluşturulamadı.") + ui::SatirSonu +
                    s.message());
    sonuclar = vt->OpenRecordset(tabloAdi);
    if (!sonuclar)
      return durdur(tabloAdi + QStringLiteral(" sonuç tablosu açılamadı ve oluşturulamadı."));
  }
  // Every field the rows and their ranks need, found once.
  QStringList eksik = SonucAlanlariniBul(*sonuclar);
  const std::vector<DereceAdimi>& adimlar = DereceAdimlari();
  std::vector<int> dereceAlani;
  std::vector<SiralamaSutunu> sutunlar;
  for (const DereceAdimi& a : adimlar) {
    dereceAlani.push_back(sonuclar->FieldPosition(a.dereceAlani));
    if (dereceAlani.back() < 0) eksik << a.dereceAlani;
    for (const QString& alan : {a.puanAlani, a.grupAlani}) {
      if (alan.isEmpty() ||
          std::any_of(sutunlar.begin(), sutunlar.end(),
                      [&](const SiralamaSutunu& s) { return db::SameName(s.alan, alan); }))
        continue;
      const int p = sonuclar->FieldPosition(alan);
      if (p < 0)
        eksik << alan;
      else
        sutunlar.push_back({alan, sonuclar->FieldAt(p).type, {}});
    }
  }
  eksik.removeDuplicates();
  if (!eksik.isEmpty())
    return durdur(tabloAdi + QStringLiteral(" sonuç tablosunda eksik alanlar var: ") +
                  eksik.join(", "));
  if (const QString hata = YanTablolariHazirla(*vt); !hata.isEmpty()) return durdur(hata);

  // Sheets: read as the check screen reads them, each line padded to its full width.
  cikis.Bekle();
  ilerleme.Durum(QStringLiteral("Okunan kağıtlar transfer ediliyor..."));
  const startup::OptikDuzeni& duzen = OptikDuzeni();
  startup::OptikDosyasi dosya;
  startup::OkumaSecenegi okuma = SatirOkuma();
  okuma.ogrenciNoUzunlugu = oturum.ayarlar.OgrenciNoUzunlugu;
  if (const db::Status s = startup::OptikDosyasiOku(rapor.veriDosyasi, duzen, dosya, okuma); !s)
    return durdur(dosya.Yabanci() ? s.message() : rapor.veriDosyasi + " isimli dosya okunamadı");
  if (dosya.kayitlar.empty())
    return durdur(rapor.veriDosyasi + QStringLiteral(" isimli dosyada okunmuş kağıt yok.") +
                  ui::SatirSonu + QStringLiteral("Önceki sonuçlar değiştirilmedi."));
  if (const db::Status s = TabloyuBosalt(*sayfalar); !s)
    return durdur(QStringLiteral("Okunan kağıtlar tablosu boşaltılamadı.") + ui::SatirSonu +
                  s.message());
  for (const startup::OptikKaydi& k : dosya.kayitlar)
    if (const db::Status s = startup::KaydiEkle(*sayfalar, duzen, k); !s)
      return durdur(QStringLiteral("Okunan kağıtlar tabloya yazılamadı.") + ui::SatirSonu +
                    s.message());
  const double okumaSayaci = IlerlemeToplami(dosya.satirSayisi);

  ilerleme.Durum(QStringLiteral("Değerlendiriliyor...."));

  // Key row, read before the file.
  if (!anahtarHatasi.isEmpty()) return durdur(anahtarHatasi);

  // Every sheet has a booklet with keys before anything is replaced: a booklet scored without
  // its key would give its students nothing and rank them last.
  const size_t iNo = size_t(duzen.noAlani);
  const size_t iKt = size_t(duzen.kitapcikAlani);
  std::vector<int> kitapcikSirasi;
  kitapcikSirasi.reserve(dosya.kayitlar.size());
  for (const startup::OptikKaydi& k : dosya.kayitlar) {
    const QString& kt = k[iKt];
    const int i = kt.size() == 1 ? int(kitapcikHarfleri.indexOf(kt[0])) : -1;
    if (i < 0)
      return durdur(QStringLiteral("%1 numaralı %2 isimli öğrencinin kitapçık türü (%3) hatalı.")
                        .arg(k[iNo].trimmed(), OgrenciAdi(k), KitapcikGorunumu(kt)) +
                    ui::SatirSonu +
                    QStringLiteral("Kitapçık türünü düzeltip tekrar değerlendirin."));
    if (kitapciklar[size_t(i)].bos)
      return durdur(QStringLiteral("%1 kitapçığının cevap anahtarı girilmemiş.").arg(kt.toUpper()) +
                    ui::SatirSonu + metin.anahtarKontrol);
    kitapcikSirasi.push_back(i);
  }

  if (const db::Status s = TabloyuBosalt(*sonuclar); !s)
    return durdur(tabloAdi + QStringLiteral(" boşaltılamadı.") + ui::SatirSonu + s.message());

  // Counting and scoring, sheet by sheet.
  ilerleme.Baslat(okumaSayaci);
  KagitlaraHazirlan(dosya.kayitlar.size());
  for (size_t n = 0; n < dosya.kayitlar.size(); ++n) {
    ilerleme.Adim();
    const startup::OptikKaydi& kagit = dosya.kayitlar[n];
    if (!KagitDegerlendir(kagit, kitapciklar[size_t(kitapcikSirasi[n])])) {
      if (const QString hata = KagitHatasi(); !hata.isEmpty()) return durdur(hata);
      return durdur(metin.hataliAnahtar + ui::SatirSonu + HataliAnahtarSatiri(kagit));
    }
  }

  // Ranks, from the values the rows will hold; then every row written once, with them.
  ilerleme.Bitir();
  ilerleme.Durum(QStringLiteral("Sıralama yapılıyor..."));
  for (SiralamaSutunu& s : sutunlar) s.degerler = SiralamaDegerleri(s.alan, dosya.kayitlar);
  std::vector<std::vector<int>> dereceler;
  if (!DereceleriHesapla(adimlar, sutunlar, dereceler))
    return durdur(tabloAdi + QStringLiteral(" sıralaması yapılamadı."));
  sutunlar.clear();
  ilerleme.Baslat(okumaSayaci);
  for (size_t n = 0; n < dosya.kayitlar.size(); ++n) {
    ilerleme.Adim();
    const startup::OptikKaydi& k = dosya.kayitlar[n];
    db::Status s = sonuclar->AddNew();
    if (s) s = SatirYaz(*sonuclar, n, k);
    for (size_t a = 0; a < adimlar.size() && s; ++a)
      s = sonuclar->Set(dereceAlani[a], float(dereceler[a][n]));
    if (s) s = sonuclar->Update();
    if (s) s = YanSatirlariYaz(n);
    if (!s) {
      sonuclar->CancelUpdate();
      return durdur(QStringLiteral("%1 numaralı %2 isimli öğrencinin sonucu yazılamadı.")
                        .arg(k[iNo].trimmed(), OgrenciAdi(k)) +
                    ui::SatirSonu + s.message());
    }
    ++rapor.kagitSayisi;
  }
  sonuclar.reset();
  // The reason on its own line: a full disk, else the system's reason, as the database says it.
  if (const db::Status s = islem.Commit(); !s)
    return durdur(s.busy() ? QString::fromUtf8(db::kBusyMessage)
                           : QStringLiteral("Değerlendirme sonuçları kaydedilemedi.") +
                                 ui::SatirSonu + s.message());
  // Blank names with no word would look like a finished list; the line says which sheets.
  ilerleme.Durum(metin.tamamlandi +
                 BulunamayanOgrencilerSatiri(bulunamayanSayisi_, bulunamayanlar_));
  rapor.sonuc = DegerlendirmeSonucu::Tamamlandi;
  return rapor;
}

std::vector<db::Value> Degerlendirme::GrupDegerleri(
    const std::vector<startup::OptikKaydi>& kagitlar, size_t sira) {
  std::vector<db::Value> d;
  d.reserve(kagitlar.size());
  for (const startup::OptikKaydi& k : kagitlar) {
    const QString& g = k[sira];
    d.push_back(g.isEmpty() ? db::Value() : db::Value(g));
  }
  return d;
}

}  // namespace scoring
