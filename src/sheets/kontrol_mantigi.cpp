/*
 * Holds a check screen's state between clicks: box texts, button visibility, the new-record and
 * search modes, and the table's cursor. Moves, searches and the grid position set the cursor and
 * then fill the boxes through KontrolKaydiGoster; Kaydet goes the other way, joining boxes into
 * field values and writing them to the row. The boxes do not follow the cursor by themselves, so a
 * step that moves it has to show the new row or clear the boxes. Messages travel back as a Sonuc,
 * which is empty when there is nothing to tell.
 */
#include "sheets/kontrol_mantigi.h"

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/db/recordset.h"

namespace sheets {

namespace {

QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

// Pads on the right with blanks; text already at or over the width comes back uncut.
QString Doldur(QString s, int genislik) {
  if (s.size() < genislik) s.append(QString(genislik - s.size(), QLatin1Char(' ')));
  return s;
}

}  // namespace

KontrolMantigi::KontrolMantigi(KontrolTanimi tanim, db::Recordset& tablo)
    : tanim_(std::move(tanim)), tablo_(tablo) {
  // All flags start true because the clear step below sets just some of them; Image1, Image9 and
  // Image11 are never hidden afterwards.
  gorunur_.fill(true);
  KontrolEkraniTemizle();
}

QString KontrolMantigi::Kutu(int no) const {
  auto it = kutular_.find(no);
  return it == kutular_.end() ? QString() : it->second;
}

// The index is not checked here, so callers must pass 1 to 12; slot 0 of the array is unused.
void KontrolMantigi::Goster(std::initializer_list<int> images, bool gorunur) {
  for (int i : images) gorunur_[size_t(i)] = gorunur;
}

void KontrolMantigi::AdAramaDugmesi(bool gorunur) {
  if (tanim_.adAramaGizlenir) gorunur_[12] = gorunur;
}

void KontrolMantigi::KontrolKaydiGoster() {
  for (const KutuTanimi& k : tanim_.kutular) {
    QString deger = Metin(tablo_.Get(k.alan));
    // `bas` counts from 1 and mid() from 0: with bas 4 and parca 3, "ABCDEFGH" gives "DEF". A
    // value that ends before `bas` gives an empty box.
    if (k.parca > 0) deger = deger.mid(k.bas - 1, k.parca);
    kutular_[k.no] = deger;
  }
  Goster({10, 8, 6, 12, 7, 2, 3, 4, 5}, true);
  // A shown sheet is a stored one: a later "Kaydet" must edit it, not add it a second time.
  YeniKayitModu = 0;
  kayitGosteriliyor_ = tablo_.HasCurrent();
}

void KontrolMantigi::KontrolEkraniTemizle() {
  if (tanim_.temizlemeAramayiBitirir) {
    AramaSuruyor = 0;
    AranacakAd.clear();
  }
  // Boxes outside `temizlenenler` keep their text through a clear.
  for (int no : tanim_.temizlenenler) kutular_[no].clear();
  Goster({10, 8}, false);
  Goster({6, 7, 2, 3, 4, 5}, true);
  AdAramaDugmesi(true);
  kayitGosteriliyor_ = false;
}

Sonuc KontrolMantigi::Kaydet() {
  bool eksik = false;
  for (const KutuTanimi& k : tanim_.kutular)
    if (k.gerekli && Kutu(k.no).isEmpty()) eksik = true;
  // Empty boxes get their blanks before the test, so they keep them when the save is refused.
  for (const KutuTanimi& k : tanim_.kutular)
    if (k.bosDolgu > 0 && Kutu(k.no).isEmpty()) kutular_[k.no] = QString(k.bosDolgu, QLatin1Char(' '));
  // Returns before the mode is reset, so a refused new record is still a new record at the next
  // "Kaydet".
  if (eksik) return Bildirim{metin::Eksik, ui::Icon::None, {}};

  // The value of each field: its boxes in column order. A short part is filled to its width, so
  // the part after it stays in its own columns.
  std::vector<std::pair<QString, QString>> degerler;
  // Runs parallel to `degerler`: the same index holds the captions of the boxes that feed that
  // field, for the warning below.
  std::vector<QStringList> basliklar;
  for (const KutuTanimi& k : tanim_.kutular) {
    size_t i = 0;
    while (i < degerler.size() && !db::SameName(degerler[i].first, k.alan)) ++i;
    if (i == degerler.size()) {
      degerler.emplace_back(k.alan, QString());
      basliklar.emplace_back();
    }
    basliklar[i] << k.baslik;
  }
  for (size_t i = 0; i < degerler.size(); ++i) {
    std::vector<const KutuTanimi*> parcalar;
    for (const KutuTanimi& k : tanim_.kutular)
      if (db::SameName(k.alan, degerler[i].first)) parcalar.push_back(&k);
    // The definition may list the parts in another order than their columns; joining needs them by
    // start column.
    std::sort(parcalar.begin(), parcalar.end(),
              [](const KutuTanimi* a, const KutuTanimi* b) { return a->bas < b->bas; });
    QString deger;
    for (const KutuTanimi* k : parcalar) {
      QString kutu = Kutu(k->no);
      // With parts of width 3 and 4, "AB" and "1234" join to "AB 1234"; unpadded, the second part
      // would start at column 3 and be cut wrongly when the sheet is shown again.
      if (k->parca > 0 && parcalar.size() > 1 && !kutu.isEmpty()) kutu = Doldur(kutu, k->parca);
      // Applies to an empty box too, so such a field is stored as blanks and not as null.
      if (k->hepDoldur) kutu = Doldur(kutu, k->uzunluk);
      deger += kutu;
    }
    degerler[i].second = deger;
  }

  Sonuc sonuc;
  const bool yeni = YeniKayitModu == 1;
  db::Status s = yeni ? tablo_.AddNew() : tablo_.Edit();
  if (s) {
    QStringList kalanlar;
    for (size_t i = 0; i < degerler.size(); ++i) {
      // An empty box leaves its field without a value, as a loaded empty field is.
      const db::Value v = degerler[i].second.isEmpty() ? db::Value() : db::Value(degerler[i].second);
      // A field that refuses its value does not stop the save: the others are still written, and
      // its captions go into the warning.
      if (!tablo_.Set(degerler[i].first, v)) kalanlar << basliklar[i].join(QStringLiteral(", "));
    }
    s = tablo_.Update();
    if (s) {
      // Makes the row just written the current one, so a following "Sil" or "Kaydet" acts on it,
      // also after an add.
      tablo_.SetBookmark(tablo_.LastModified());
      if (!kalanlar.isEmpty())
        sonuc = Bildirim{QStringLiteral("Şu bilgiler sığmadığı için kaydedilemedi: %1")
                             .arg(kalanlar.join(QStringLiteral("; "))),
                         ui::Icon::Warning, {}};
    } else {
      // Update failed with the add or edit still open; it is dropped so that the table is not left
      // in the middle of a change.
      tablo_.CancelUpdate();
    }
  }
  // Reached when the add or edit could not start as well as when Update failed.
  if (!s)
    sonuc = Bildirim{yeni ? QStringLiteral("Yeni kayıt eklenemedi.")
                          : QStringLiteral("Kayıt yazılamadı; kaydedilecek bir kağıt seçili değil."),
                     ui::Icon::Warning, {}};

  YeniKayitModu = 0;
  Goster({10, 8}, false);
  Goster({6, 12, 7, 2, 3, 4, 5}, true);
  kayitGosteriliyor_ = s.ok() && tablo_.HasCurrent();
  return sonuc;
}

// `image` is the number of the button pressed: 2 first, 3 previous, 4 next, 5 last.
Sonuc KontrolMantigi::Gezinme(int image) {
  if (tablo_.RecordCount() == 0) return Bildirim{metin::BosTablo, ui::Icon::Warning, tanim_.bosTabloBasligi};
  Sonuc sonuc;
  // At either end the sheet already on screen stays; a screen that showed none gets the row the
  // cursor now stands on, so "Sil" and "Kaydet" never act on a sheet the user cannot see.
  auto uctaKal = [&](const QString& mesaj) {
    sonuc = Bildirim{mesaj, ui::Icon::None, {}};
    if (!kayitGosteriliyor_) KontrolKaydiGoster();
  };
  switch (image) {
    case 2:
      tablo_.MoveFirst();
      if (!tablo_.IsBOF()) KontrolKaydiGoster();
      break;
    case 3:
      // From the first row, MovePrevious lands before the table; MoveFirst then brings the cursor
      // back to a real row. The IsBOF test keeps it from stepping back from there again. Case 4
      // mirrors this at the end.
      if (!tablo_.IsBOF()) tablo_.MovePrevious();
      if (tablo_.IsBOF()) {
        tablo_.MoveFirst();
        uctaKal(metin::IlkKayit);
      } else {
        KontrolKaydiGoster();
      }
      break;
    case 4:
      if (!tablo_.IsEOF()) tablo_.MoveNext();
      if (tablo_.IsEOF()) {
        tablo_.MoveLast();
        uctaKal(metin::SonKayit);
      } else {
        KontrolKaydiGoster();
      }
      break;
    default:
      tablo_.MoveLast();
      if (!tablo_.IsEOF()) KontrolKaydiGoster();
      break;
  }
  // Must follow the switch: KontrolKaydiGoster turns all these buttons on, and the search and
  // new-record buttons are to be hidden while browsing.
  Goster({10, 8}, true);
  Goster({6, 7}, false);
  AdAramaDugmesi(false);
  return sonuc;
}

Sonuc KontrolMantigi::IlkKayit() { return Gezinme(2); }
Sonuc KontrolMantigi::Onceki() { return Gezinme(3); }
Sonuc KontrolMantigi::Sonraki() { return Gezinme(4); }
Sonuc KontrolMantigi::SonKayit() { return Gezinme(5); }

Sonuc KontrolMantigi::NumaraAra() {
  const QString aranan = Kutu(tanim_.noKutusu);
  if (aranan.isEmpty()) return {};
  if (tablo_.RecordCount() == 0) {
    KontrolEkraniTemizle();
    return Bildirim{metin::AramadaBos, ui::Icon::None, {}};
  }
  // On no match the cursor stays on the sheet shown, so "Kaydet" and "Sil" still mean that one.
  if (!tablo_.FindFirst({db::WhereEqual(QStringLiteral("E_Derno"), aranan)}))
    return Bildirim{metin::Bulunamadi, ui::Icon::None, {}};
  KontrolKaydiGoster();
  return {};
}

// The first press takes the name from the box and searches from the top; later presses search on
// with AranacakAd, because the box by then shows the full name of the sheet found. A miss ends the
// search, so the next press reads the box again.
Sonuc KontrolMantigi::AdAra() {
  QString aranan;
  if (AramaSuruyor == 1) {
    aranan = AranacakAd;
  } else {
    aranan = Kutu(tanim_.adKutusu);
    AranacakAd = aranan;
  }
  if (aranan.isEmpty()) return {};
  if (tablo_.RecordCount() == 0) {
    KontrolEkraniTemizle();
    AramaSuruyor = 0;
    return Bildirim{metin::AramadaBos, ui::Icon::None, {}};
  }
  // For "AL" the Like form passes "AL*", so wildcards typed by the user count as part of the
  // pattern.
  const db::Criteria kosul{tanim_.adDuzAranir
                               ? db::Where(QStringLiteral("E_Adi"), db::Condition::Op::StartsWith, aranan)
                               : db::Where(QStringLiteral("E_Adi"), db::Condition::Op::Like,
                                           aranan + QLatin1Char('*'))};
  bool bulundu;
  if (AramaSuruyor == 1) {
    bulundu = tablo_.FindNext(kosul);
  } else {
    AramaSuruyor = 1;
    bulundu = tablo_.FindFirst(kosul);
  }
  if (!bulundu) {
    AramaSuruyor = 0;
    return Bildirim{metin::Bulunamadi, ui::Icon::None, {}};
  }
  KontrolKaydiGoster();
  return {};
}

// The clear step comes first because it shows the move and search buttons that are hidden here.
// The table is not touched until "Kaydet" calls AddNew.
void KontrolMantigi::YeniKayit() {
  KontrolEkraniTemizle();
  YeniKayitModu = 1;
  gorunur_[10] = false;
  gorunur_[8] = true;
  Goster({6, 7, 2, 3, 4, 5}, false);
  AdAramaDugmesi(false);
}

// Either this line or the clear step ends the name search, depending on the flag, so AramaSuruyor
// is 0 afterwards on every screen.
void KontrolMantigi::Temizle() {
  if (!tanim_.temizlemeAramayiBitirir) AramaSuruyor = 0;
  YeniKayitModu = 0;
  KontrolEkraniTemizle();
}

QString KontrolMantigi::SilSorusu() {
  const QString soru = BekleyenDurum + metin::Silinecek;
  BekleyenDurum.clear();
  return soru;
}

// Shows the row after the deleted one, or the new last row when the last was deleted. If Delete
// fails, boxes and buttons stay as they were.
void KontrolMantigi::Sil() {
  if (!tablo_.Delete()) return;
  if (tablo_.RecordCount() == 0) {
    KontrolEkraniTemizle();
    return;
  }
  tablo_.MoveNext();
  if (tablo_.IsEOF()) tablo_.MoveLast();
  KontrolKaydiGoster();
}

int KontrolMantigi::Konum() const { return tablo_.AbsolutePosition(); }

void KontrolMantigi::KonumaGit(int konum, bool sonaGit) {
  if (!tablo_.SetAbsolutePosition(konum) && sonaGit) tablo_.MoveLast();
  // Without a current row, as in an empty table, the boxes are cleared so that no old sheet stays
  // in view.
  if (tablo_.HasCurrent())
    KontrolKaydiGoster();
  else
    KontrolEkraniTemizle();
}

}  // namespace sheets
