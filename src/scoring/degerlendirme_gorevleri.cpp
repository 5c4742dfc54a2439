#include "scoring/degerlendirme_gorevleri.h"

#include <QWidget>

#include "platform/ui/cls_dialog.h"
#include "scoring/oss_degerlendir.h"
#include "shell/kabuk.h"

namespace scoring {

namespace {

// The main window's own remembered reader file; lives as long as the window.
struct Dosya : QObject {
  explicit Dosya(QObject* parent) : QObject(parent) {}
  ui::clsDialog DosyaDiyalogu;
  QString VeriDosyasi;
};

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  auto* d = new Dosya(kabuk.Pencere());
  kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::OSS] = [&kabuk, d] {
    OssDegerlendirmeOrtami ortam;
    ortam.pencere = kabuk.Pencere();
    ortam.dosyaSor = [&kabuk, d] {
      return d->DosyaDiyalogu.ShowOpen(kabuk.Pencere(), QStringLiteral("Dosya Aç"), QString(),
                                       QStringLiteral("Veri Dosyaları (*.dat)|*.dat|; (*.txt)|*.txt|"), 2048);
    };
    ortam.ilerleme.baslat = [&kabuk] { kabuk.IlerlemeBaslat(); };
    ortam.ilerleme.goster = [&kabuk](int yuzde) { kabuk.IlerlemeGoster(yuzde); };
    ortam.ilerleme.bitir = [&kabuk] { kabuk.IlerlemeBitir(); };
    ortam.ilerleme.durum = [&kabuk](const QString& metin) { kabuk.DurumYaz(metin, true); };
    ortam.menuKilidiAc = [&kabuk] { kabuk.MenuKilidiAc(); };
    ortam.sabitlerAc = [&kabuk] { kabuk.SabitlerAc(); };
    const OssDegerlendirmeRaporu rapor = OssDegerlendir(kabuk.Oturum(), kabuk.Baglam().SinavNoOSS, ortam);
    if (!rapor.veriDosyasi.isEmpty()) d->VeriDosyasi = rapor.veriDosyasi;
  };
}

}  // namespace scoring
