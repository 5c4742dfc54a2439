#pragma once
// The counting core of every question analysis: students go in one by one, frequency rows come
// out, each (booklet[, group], section, question) once, with its key character, its counts and
// their percentages of the booklet's (or the group-and-booklet pair's) students. In memory; the
// caller stores the rows (frekans_hesabi.h).
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "analysis/frekans_tanimi.h"

namespace analysis {

// Counter columns in stored order: a, b, c, d, e, bos, gecersiz (the SBS tables have no e).
inline constexpr int kSayacSayisi = 7;
inline constexpr int kBos = 5;
inline constexpr int kGecersiz = 6;

struct FrekansSatiri {
  QString kitap, grup, bolum;  // grup "" in the whole-exam tables
  int soruNo = 0;
  QChar dogru = QLatin1Char(' ');
  std::array<int, kSayacSayisi> sayi{};
  std::array<double, kSayacSayisi> yuzde{};
};

// What a run takes from the exam besides its results rows.
struct SayimGirdisi {
  std::vector<int> soruSayilari;          // per section of the definition
  QStringList bolumAdlari;                // per section: the stored `sozelsayisal`
  QHash<QString, QStringList> anahtarlar;  // booklet -> key text per section (SBS, DBS)
};

class FrekansSayimi {
 public:
  FrekansSayimi(const FrekansTanimi& tanim, SayimGirdisi girdi);

  // One results row: its booklet and group as stored, its marks per section, and (ÖSS) its
  // key text per section; `anahtarlar` may be empty for the other types.
  void Ogrenci(const QString& kitap, const QString& grup, std::span<const QString> isaretler,
               std::span<const QString> anahtarlar);

  // Every row, booklets and groups in ascending text order, sections in the definition's order,
  // questions ascending; the percentages count ÷ n × 100, unrounded, 0 where n is 0.
  std::vector<FrekansSatiri> Satirlar() const;

  // The student count a row of that booklet and group divides by (group "" in the whole exam).
  int Payda(const QString& kitap, const QString& grup) const;

  // The booklet as a row stores it: upper-cased ("a" from an SBS sheet counts with "A").
  static QString KitapHarfi(const QString& kitap);

 private:
  struct Hucre {
    int sayi[kSayacSayisi + 1] = {};  // the last counts what is counted nowhere, unread
    QChar dogru = QLatin1Char(' ');
  };
  struct Blok {
    int ogrenci = 0;  // denominator
    bool satirli = false;
    std::vector<Hucre> hucreler;  // section-major, then question
    std::vector<QString> sonAnahtarlar;  // the row keys of the pair's last student (ÖSS)
  };

  const FrekansTanimi& tanim_;
  SayimGirdisi girdi_;
  std::vector<int> baslangic_;  // first cell of each section
  // The counter column of each mark below 128 (kSayacSayisi: counted nowhere), upper-casing
  // included; marks from 128 on are counted nowhere too.
  std::array<unsigned char, 128> sutun_{};
  int hucreSayisi_ = 0;
  // Keyed by (group, booklet): every pair has its own count, however many pairs a run has.
  std::map<std::pair<QString, QString>, Blok> bloklar_;
  // The pairs last found, by the booklet and group texts as read, so that a row usually finds
  // its pair without building a key (map nodes stay where they are).
  using BlokGirdisi = std::pair<const std::pair<QString, QString>, Blok>;
  struct SonBlok {
    QString kitap, grup;
    BlokGirdisi* girdi = nullptr;
  };
  std::array<SonBlok, 64> sonBloklar_{};
  BlokGirdisi& BlokBul(const QString& kitapMetni, const QString& grup);
};

}  // namespace analysis
