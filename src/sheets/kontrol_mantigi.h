#pragma once
// What a check screen does with its sheet table, without a window: showing the current sheet in
// the boxes, clearing them, "Kaydet", moving, the two searches, "Yeni Kayıt", "Temizle", "Sil"
// and the position handed to and from the picker grid. The window copies its boxes in before a
// step and out after it, mirrors the button visibility and shows the returned message.
#include <QString>
#include <array>
#include <map>
#include <optional>

#include "platform/ui/dialogs.h"
#include "sheets/kontrol_tanimi.h"

namespace db {
class Recordset;
}

namespace sheets {

// A message for the window to show with an OK button.
struct Bildirim {
  QString metin;
  ui::Icon ikon = ui::Icon::None;
  QString baslik;  // "" for the program's own title
};
using Sonuc = std::optional<Bildirim>;

// The texts of the messages, shared by the screens and their tests.
namespace metin {
inline const QString BosTablo = QStringLiteral("Dosyada Kayıt Bulunmamaktadır");
inline const QString IlkKayit = QStringLiteral("Dosyadaki İlk Kayıt");
inline const QString SonKayit = QStringLiteral("Dosyadaki Son Kayıt");
inline const QString AramadaBos = QStringLiteral("Dosyada kayıt bulunmamaktadır");
inline const QString Bulunamadi = QStringLiteral("Aradığınız Kayıt Bulunamadı");
inline const QString Eksik = QStringLiteral("Eksik bilgi girişi yaptınız");
inline const QString Silinecek = QStringLiteral("Bu kayıt silinecek");
inline const QString AtamaTamam = QStringLiteral("Cevap Anahtarı olarak atama tamam.");
inline const QString BilgiYok = QStringLiteral("Dosyada bilgi bulunmamaktadır");  // a file without sheets
}  // namespace metin

class KontrolMantigi {
 public:
  // `tablo` is the type's sheet table; it must outlive this object.
  KontrolMantigi(KontrolTanimi tanim, db::Recordset& tablo);

  const KontrolTanimi& Tanim() const { return tanim_; }
  db::Recordset& Tablo() { return tablo_; }

  // Box texts by control index; a box never set reads "".
  QString Kutu(int no) const;
  void KutuYaz(int no, const QString& metin) { kutular_[no] = metin; }
  const std::map<int, QString>& Kutular() const { return kutular_; }

  // Visibility of the picture buttons Image1 .. Image12.
  bool Gorunur(int image) const { return image >= 1 && image <= 12 && gorunur_[size_t(image)]; }

  int YeniKayitModu = 0;
  int AramaSuruyor = 0;
  QString AranacakAd;
  // Shown in front of the next delete question, then emptied.
  QString BekleyenDurum;

  // True while the boxes show the current stored sheet (after the show step or a save, until the
  // clear step): only then do "Sil" and the sheet-as-key act on the sheet the user sees.
  bool KayitGosteriliyor() const { return kayitGosteriliyor_; }

  void KontrolKaydiGoster();   // also ends new-record mode
  void KontrolEkraniTemizle();
  Sonuc Kaydet();              // Image8

  Sonuc IlkKayit();            // Image2
  Sonuc Onceki();              // Image3
  Sonuc Sonraki();             // Image4
  Sonuc SonKayit();            // Image5
  Sonuc NumaraAra();           // Image6
  Sonuc AdAra();               // Image12
  void YeniKayit();            // Image7
  void Temizle();              // Image9

  // "Sil" in two halves around the question: the question's text (BekleyenDurum is emptied here,
  // whatever the answer), then the deletion on OK.
  QString SilSorusu();
  void Sil();

  // Position of the current row from 0, -1 when none (what "Tablo" hands to the grid).
  int Konum() const;
  // Makes the row at `konum` current and shows it; when it cannot be set, goes to the last row
  // (`sonaGit`) or stays, then shows the current row.
  void KonumaGit(int konum, bool sonaGit);

 private:
  Sonuc Gezinme(int image);
  void Goster(std::initializer_list<int> images, bool gorunur);
  void AdAramaDugmesi(bool gorunur);

  KontrolTanimi tanim_;
  db::Recordset& tablo_;
  std::map<int, QString> kutular_;
  std::array<bool, 13> gorunur_{};
  bool kayitGosteriliyor_ = false;
};

}  // namespace sheets
