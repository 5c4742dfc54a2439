#pragma once
// "Belli Bir Soruyu Yapamayan Öğrenciler": the frames Frame11 (Fen/SBS) and Frame12 (ÖSS) on the
// main window's body, and their list window PreYapamayan ("Liste", report Yapamayan or
// YapamayanOss): the students of one booklet who did not answer one question right, grouped by
// class and numbered within each class, in the sort index's order.
//
// The choice never becomes formula text: the window takes its own snapshot of the results table
// and keeps the rows the predicate Yapamadi selects. Nothing here touches
// Secimler().SecimFormulu, so the report cards that read it keep printing every student.
#include <QFrame>
#include <QString>
#include <optional>
#include <vector>

#include "platform/report/preview_window.h"
#include "platform/report/snapshot.h"
#include "reports/siralama_secimi.h"
#include "sinav/cevap_kontrol.h"

class QComboBox;
class QLineEdit;

namespace shell {
class Kabuk;
}
namespace sinav {
class SinavBaglami;
enum class SinavTuru;
}  // namespace sinav

namespace raporlar {

class RaporMenusu;

// One subject or section of a frame's list: the text shown, the answer-string field and the
// field holding the key of the student's booklet, in the results table.
struct YapamayanDersi {
  const char* ad;
  const char* cevapAlani;
  const char* anahtarAlani;
};

// The subjects of Frame11 (SBS) or Frame12 (ÖSS) in list order; empty for other types.
const std::vector<YapamayanDersi>& YapamayanDersleri(sinav::SinavTuru tur);

struct YapamayanSecimi {
  sinav::SinavTuru tur;  // OSS or SBS
  QString ders;          // a text of YapamayanDersleri(tur)
  QString kitapcik;      // "A".."E" (SBS "A", "B")
  int soru = 0;          // 1..EnBuyukSoruNo(tur)
};

// 30 for SBS (one subject), 60 for ÖSS (a section of two tests).
int EnBuyukSoruNo(sinav::SinavTuru tur);
// The typed question number: digits only (blanks around them allowed) within 1 and
// EnBuyukSoruNo(tur); nullopt for anything else.
std::optional<int> SoruNumarasi(const QString& metin, sinav::SinavTuru tur);
// "Soru numarası 1 ile 30 arasında olmalıdır." (60 for ÖSS).
QString SoruNumarasiMesaji(sinav::SinavTuru tur);

// Whether a student missed the question: it counts (its key character is neither a blank nor
// "X") and the evaluation did not count the stored mark right. ÖSS stores right marks as
// capitals, so any other character is a miss; SBS stores marks as read, judged by
// CevapKontrol with `kabul` exactly as the evaluation judged them.
bool Yapamadi(sinav::SinavTuru tur, QChar anahtar, QChar isaret,
              const sinav::KabulSiklari& kabul);

// The rows of `sonuclar` (a results table) of the chosen booklet whose student missed the
// chosen question, in the snapshot's order; a string shorter than the position reads a blank.
report::TableSnapshot YapamayanSatirlari(const report::TableSnapshot& sonuclar,
                                         const YapamayanSecimi& secim,
                                         const sinav::KabulSiklari& kabul);

// The line an empty list prints in place of its rows, saying why nobody is listed: no student
// sat the chosen booklet ("B kitapçığıyla sınava giren öğrenci yok."), the question is
// cancelled in that booklet's key ("Bu soru B kitapçığının cevap anahtarında iptal
// edilmiş."), or nobody missed it ("Bu soruyu yapamayan öğrenci yok.").
QString BosListeMetni(const report::TableSnapshot& sonuclar, const YapamayanSecimi& secim);

// "Matematik   B kitapçığı   12. soruyu yapamayan öğrenci listesi": the list's title.
QString YapamayanBasligi(const YapamayanSecimi& secim);

// What PreYapamayan binds and sets: the results table in the sort of `secimler` (SBS with
// `gruplar`), the header texts, and its own step that binds only the selected rows.
report::PreviewFacts YapamayanBilgileri(const YapamayanSecimi& secim,
                                        const sinav::SinavBaglami& baglam,
                                        const RaporSecimleri& secimler,
                                        const QString& programKlasoru,
                                        const sinav::KabulSiklari& kabul);

// "Liste" of a frame: checks the typed number (the range message and nothing else when it
// fails), closes an open list window and opens it for the new choice. Returns the window;
// nullptr after a message.
report::PreviewWindow* YapamayanListesi(shell::Kabuk& kabuk, sinav::SinavTuru tur,
                                        const QString& ders, const QString& kitapcik,
                                        const QString& soruMetni);

// Frame11 or Frame12: Combo7/Combo8 "Ders Seçin", Combo10/Combo9 "Kitapçık", Text1(9)/Text1(10)
// "Soru No", Command34/Command35 "Liste", Command33/Command36 "Kapat". Made hidden on the body.
class YapamayanCercevesi : public QFrame {
  Q_OBJECT
 public:
  YapamayanCercevesi(shell::Kabuk& kabuk, sinav::SinavTuru tur, QWidget* parent);
  // yapama_Click: the presets, then the Kabuk places it at Left 60 and shows it. The typed
  // number stays.
  void Goster();

 private:
  shell::Kabuk& kabuk_;
  sinav::SinavTuru tur_;
  QComboBox* ders_ = nullptr;
  QComboBox* kitapcik_ = nullptr;
  QLineEdit* soru_ = nullptr;
};

// Makes both frames, hidden, on the Kabuk's body and registers yapama_Click with the menu: it
// shows the frame of the active type (Frame11 for SBS, Frame12 for ÖSS), nothing for the rest.
void YapamayanlariKaydet(RaporMenusu& menu, shell::Kabuk& kabuk);

}  // namespace raporlar
