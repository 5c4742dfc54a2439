/*
 * Lays out the DBS key frame as two boxes of 60 questions with the helpers of AnahtarCercevesi,
 * and adds a step after a save. That step refreshes the working row for the exam, takes back the
 * keys of all five booklets and hands them to the exam context.
 */
#include "keys/dbs_anahtar_cercevesi.h"

#include "keys/anahtar_kaydi.h"
#include "platform/text/ruler.h"
#include "platform/ui/dialogs.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace keys {

namespace {
constexpr int kKutuGenisligi = 60;
// The tens line over the second box, questions 61 to 120, as the system writes it.
const char kIkinciOnlar[] = "6         7         8         9       10        11        12";
}  // namespace

DbsAnahtarCercevesi::DbsAnahtarCercevesi(shell::Kabuk& kabuk)
    : AnahtarCercevesi(sinav::SinavTuru::DBS, kabuk) {
  setObjectName(QStringLiteral("Frame8"));
  Boya(0x00C0C000, Qt::black, 11055, 6015);
  const text::RulerLines cetvel = text::Ruler(kKutuGenisligi);
  CetvelEkle(QStringLiteral("Label42"), cetvel.tens, QStringLiteral("Label41"), cetvel.units, 9.75, 930, 120);
  EtiketEkle(QStringLiteral("lblLabels(13)"), QStringLiteral("Test"), 120, 630, 720, 255);
  KutuEkle(10, kKutuGenisligi, 9.75, 900, 600, 7300);
  // The units line of the first box serves again, as question 61 ends in the same digit as
  // question 1; only the tens differ.
  CetvelEkle(QStringLiteral("Label44"), QString::fromLatin1(kIkinciOnlar), QStringLiteral("Label43"), cetvel.units,
             9.75, 930, 1080);
  KutuEkle(11, kKutuGenisligi, 9.75, 900, 1560, 7300);
  LejantEkle(QStringLiteral("Label35"), 8340, 120, false, QStringLiteral("Label12"), 40);
  KitapcikListesiEkle(QStringLiteral("Combo5"), QStringLiteral("Label36"), QStringLiteral("Label37"), 120, 2400);
  DugmeleriEkle(QStringLiteral("Command18"), QStringLiteral("Command19"), QStringLiteral("Çı&kış"), 5640, 3600,
                false);
}

// Both arguments are ignored: the keys come back from the refresh for the whole exam, not just for
// the booklet saved.
void DbsAnahtarCercevesi::KayittanSonra(const QString&, const QStringList&) {
  std::array<QString, 5> anahtarlar;
  const db::Status s =
      DbsCalismaSatiriYenile(Oturum().TabloDbsCevap.get(), Oturum().TabloDbsGecicicevap.get(), SinavNo(), &anahtarlar);
  sinav::SinavBaglami& b = Baglam();
  // Booklet A decides for all five. If its key comes back empty, the context keeps the keys it
  // already had.
  if (!anahtarlar[0].isEmpty()) {
    b.AnahtarDBSA = anahtarlar[0];
    b.AnahtarDBSB = anahtarlar[1];
    b.AnahtarDBSC = anahtarlar[2];
    b.AnahtarDBSD = anahtarlar[3];
    b.AnahtarDBSE = anahtarlar[4];
  }
  // The key itself is already stored by now, so a failure here brings a warning and does not undo
  // the save.
  if (!s.ok())
    ui::Mesaj(this,
              QStringLiteral("Cevap anahtarı kaydedildi, ancak karnelerin okuduğu geçici cevap satırı yazılamadı."),
              ui::Icon::Warning);
}

}  // namespace keys
