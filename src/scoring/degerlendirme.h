#pragma once
// The evaluation run every exam type shares, start to end: the constants row, the reader's file,
// the results table, the sheets loaded into the type's sheet table, the key row, the counting and
// scoring of every sheet, the ranks, and every results row written once, with its ranks.
//
// The whole run is one transaction of the type's database: on any stop it rolls back, so the
// earlier results and the sheet table stay exactly as they were. Only a run that stored every row
// shows its completion text ("Değerlendirme işlemi tamamlandı. "), followed, when names came from
// the student list and some sheets found none, by how many and whose. Messages and questions go
// through ui::Dialogs(), owned by Kabuk::Pencere(); progress and the status line through the
// Kabuk. The shell has locked the menu and started the progress display before the run; the run
// unlocks the menu and hides the display on every path, and opens the constants form
// (Kabuk::SabitlerAc) after the unlock when the exam's constants row is missing and the type
// asks for it.
//
// Before the reader's file is asked for, the boxes of the constants window the scoring needs
// (GerekliSabitler) are checked once against the exam's keys: an empty one a keyed test needs
// stops the run naming every such box, and a box of 0 over a keyed test asks first, Yes/No; both
// change nothing and open the constants form as a missing row does.
//
// What differs by type is a small class derived from Degerlendirme (OssDegerlendirmesi, ...):
// its constants, its key fields, its reader layout and sheet table, how one sheet becomes one
// results row, its ranking steps as data, its results table and any per-exam table it fills
// beside it (YGS: the topic results). One object serves one run.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/status.h"
#include "platform/db/value.h"
#include "scoring/cevap_sayimi.h"
#include "scoring/sabit_sayisi.h"
#include "scoring/siralama.h"
#include "sinav/sinav_turu.h"
#include "startup/optik_kayit.h"

namespace db {
class Database;
class Recordset;
}  // namespace db
namespace shell {
class Kabuk;
}
namespace startup {
struct Oturum;
}

namespace scoring {

enum class DegerlendirmeSonucu {
  Tamamlandi,  // every sheet scored and stored with its ranks, committed
  Vazgecildi,  // the file dialog, the re-evaluation question or the question about a constant of
               // 0 was answered no; nothing changed
  Durdu,       // stopped with a message; nothing changed
};

struct DegerlendirmeRaporu {
  DegerlendirmeSonucu sonuc = DegerlendirmeSonucu::Durdu;
  QString veriDosyasi;  // the chosen file ("" after a cancel): the window keeps it as VeriDosyasi
  int kagitSayisi = 0;  // rows written to the results table; 0 after a stop (rolled back)
};

// Asks for the reader's file ("Dosya Aç"); "" on cancel.
using DosyaSorusu = std::function<QString()>;

// The keys of one booklet: per answer block its key fields joined, each field padded with blanks
// to its width, so a missing key character cancels its question as a blank one does.
struct Kitapcik {
  std::vector<QString> bloklar;
  // Per block its key as stored: the fields joined, each padded only where another follows, so
  // a results row can keep the key exactly as it was entered.
  std::vector<QString> saklananlar;
  bool bos = true;  // every key field empty or blank: the booklet has no keys
};

// The messages a type may word its own way; Degerlendirme::Metinler gives the common wording.
struct DegerlendirmeMetinleri {
  QString sabitYok;        // no constants row; "." is added when the table has rows
  QString sabitGirin;      // second line of the constants messages
  QString anahtarKontrol;  // no key row, or a sheet's booklet without keys
  QString hataliAnahtar;   // a faulty key character under a mark
  QString tamamlandi;      // the status line of a run that stored every row
};

// A box of the exam's constants window that scoring needs, as the exam's row holds it. An
// empty one stops the run before the reader's file is asked for, naming it; one of 0 that the
// scoring cannot tell from an emptied box makes the run ask first.
struct GerekliSabit {
  QString kutu;  // as the window labels it: "Geometri Soru Sayısı"
  SabitDurumu durum = SabitDurumu::Dolu;
  // The key positions of the box's test, in answer block `blok` of every booklet: an empty or 0
  // box matters only when a key holds a character there. blok < 0: it matters whatever the keys.
  int blok = -1;
  std::vector<AltTestAraligi> yerler;
  // What a 0 does to the test, as the question says it ("testin cevapları puanlanmayacak");
  // "" where 0 is a value like any other, never asked about.
  QString sifirSonucu;
};

// The count boxes of answer block `blok` (positions 1..uzunluk) as the type's cutting gives their
// sub-tests' `araliklar`: the first `ilkTestAdedi` sub-tests share the first test, from position
// 1, the others the second, from where the cutting starts it. Per sub-test, its box (`kutular`,
// in the same order: label and state) with the positions of its test that no sub-test takes.
std::vector<GerekliSabit> BlokSayiKutulari(int blok, int uzunluk,
                                           const std::vector<AltTestAraligi>& araliklar,
                                           size_t ilkTestAdedi,
                                           const std::vector<std::pair<QString, SabitDurumu>>& kutular,
                                           const QString& sifirSonucu);

// The penalty box every window labels the same way.
GerekliSabit CezaKutusu(const db::Recordset& satir, const char* alan = "dy");

// What a count of 0 does where the count cuts the key: the test's questions are not judged.
QString PuanlanmayacakSonucu();

// BlokSayiKutulari for every answer block of a type whose sub-tests (`testler`, each with its
// `blok`, count field `sayi` and label `kutu`) the cutting gives per block as `araliklar`, blocks
// `uzunluk` positions long, block b's first `ilkTestAdedi[b]` sub-tests sharing its first test.
template <class Testler, size_t N>
std::vector<GerekliSabit> AltTestSayiKutulari(
    const db::Recordset& satir, const Testler& testler,
    const std::array<std::vector<AltTestAraligi>, N>& araliklar, int uzunluk,
    const std::array<size_t, N>& ilkTestAdedi) {
  std::vector<GerekliSabit> g;
  for (size_t b = 0; b < N; ++b) {
    std::vector<std::pair<QString, SabitDurumu>> kutular;
    for (const auto& t : testler)
      if (size_t(t.blok) == b)
        kutular.push_back({QString::fromUtf8(t.kutu), SabitKutusuDurumu(satir, t.sayi)});
    for (GerekliSabit& k : BlokSayiKutulari(int(b), uzunluk, araliklar[b], ilkTestAdedi[b], kutular,
                                            PuanlanmayacakSonucu()))
      g.push_back(std::move(k));
  }
  return g;
}

// A results table's fields found once, before the sheets: their positions, and the names the
// table lacks (the run's stop message).
class SonucAlanlari {
 public:
  explicit SonucAlanlari(const db::Recordset& tablo) : tablo_(tablo) {}
  int Bul(const QString& alan) {
    const int i = tablo_.FieldPosition(alan);
    if (i < 0) eksik << alan;
    return i;
  }
  // The right, wrong and net fields of a count: kok + "D", "Y", "N".
  std::array<int, 3> Uclu(const QString& kok) {
    return {Bul(kok + "D"), Bul(kok + "Y"), Bul(kok + "N")};
  }
  QStringList eksik;

 private:
  const db::Recordset& tablo_;
};

// Writes the fields of one results row; after the first refused value it writes nothing more
// and Durum() keeps that refusal, so SatirYaz returns it.
class SatirYazici {
 public:
  explicit SatirYazici(db::Recordset& tablo) : tablo_(tablo) {}
  void Yaz(int alan, const db::Value& v) {
    if (durum_) durum_ = tablo_.Set(alan, v);
  }
  // A Text field takes no empty text; the row then keeps the field empty.
  void Metin(int alan, const QString& v) {
    if (!v.isEmpty()) Yaz(alan, v);
  }
  const db::Status& Durum() const { return durum_; }

 private:
  db::Recordset& tablo_;
  db::Status durum_;
};

class AdSozlugu;

// The closing line of a run whose names come from the student list, when `sayi` sheets found
// no student there: "12 kağıdın öğrencisi öğrenci listesinde bulunamadı: 8A 00123, 8A 00124,
// 8A 00125, …" with the group and number of the first ones (`ilkler`, at most three shown).
QString BulunamayanOgrencilerSatiri(int sayi, const QStringList& ilkler);

class Degerlendirme {
 public:
  virtual ~Degerlendirme() = default;

  // Evaluates the exam the context names for Tur(), with the session of `kabuk`. Sets AktifDY
  // from the constants row. `dosyaSor` may be empty (as a cancel).
  DegerlendirmeRaporu Calistir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);

 protected:
  // The exam number of the run; set before the first hook is called.
  const QString& SinavNo() const { return sinavNo_; }

  virtual sinav::SinavTuru Tur() const = 0;
  virtual DegerlendirmeMetinleri Metinler() const;

  // --- Constants ---
  // The constants table and its index on the exam number; a null table is as good as empty.
  virtual db::Recordset* SabitTablosu(startup::Oturum& oturum) const = 0;
  virtual QString SabitIndexi() const = 0;
  // Every field SabitleriOku reads: a table that lacks one stops the run, naming them, rather
  // than scoring with a value that was never there.
  virtual QStringList SabitAlanlari() const = 0;
  // Reads the exam's constants row (current) and returns its wrong-answer penalty; nullopt when
  // the row holds no usable one, which makes it as good as missing.
  virtual std::optional<short> SabitleriOku(const db::Recordset& satir) = 0;
  // When SabitleriOku refused a row that is there but holds a value no scoring can use: the
  // message naming it, in place of the one for missing constants; "" otherwise.
  virtual QString SabitOkumaHatasi() const { return QString(); }
  // Why the constants read cannot score, "" when they can; the run stops before it changes
  // anything.
  virtual QString SabitHatasi() const { return QString(); }
  // The boxes of the row (current) the scoring needs, each with how the row holds it. Called once
  // a run, after SabitleriOku, before the reader's file is asked for.
  virtual std::vector<GerekliSabit> GerekliSabitler(const db::Recordset& /*satir*/) const {
    return {};
  }
  // Whether a missing constants row opens the constants form after the unlock; the stop for an
  // empty box and a "Hayır" to the question about a 0 follow it too.
  virtual bool SabitYokkenFormAcilsin() const { return true; }

  // --- Database, sheets ---
  virtual db::Database* VeriTabani(startup::Oturum& oturum) const = 0;
  virtual db::Recordset* KagitTablosu(startup::Oturum& oturum) const = 0;
  virtual const startup::OptikDuzeni& OptikDuzeni() const = 0;
  // How the reader's lines are cut: padded to the layout's width unless the type keeps a short
  // line's fields as it cuts them.
  virtual startup::OkumaSecenegi SatirOkuma() const { return {.doldur = true}; }
  // The progress total of the scoring and of the storing pass, from the file's line count; by
  // default lines + 2, as the record reader counted its reads.
  virtual double IlerlemeToplami(int satirSayisi) const { return satirSayisi + 2; }

  // --- Results table ---
  virtual QString SonucTabloAdi() const = 0;
  // Creates the missing results table; a failure, also of a single index, stops the run.
  virtual db::Status SonucTablosuOlustur(db::Database& veriTabani,
                                         const QString& tabloAdi) const = 0;
  // Looks up, once per run, the positions of the fields SatirYaz writes; returns the names the
  // table lacks.
  virtual QStringList SonucAlanlariniBul(const db::Recordset& sonuclar) = 0;

  // --- Tables beside the results table ---
  // After the results table: opens the type's other per-exam tables the run rewrites, creating
  // a missing one, and empties them (TabloyuBosalt); returns the stop message, "" when they are
  // ready. Like the results table they change only inside the run's transaction.
  virtual QString YanTablolariHazirla(db::Database& /*veriTabani*/) { return QString(); }
  // Right after sheet `n`'s results row is stored: that sheet's rows of those tables.
  virtual db::Status YanSatirlariYaz(size_t /*n*/) { return db::Status::Ok(); }
  // Deletes every row of `tablo`, walking it in stored order.
  static db::Status TabloyuBosalt(db::Recordset& tablo);

  // --- Keys ---
  virtual db::Recordset* AnahtarTablosu(startup::Oturum& oturum) const = 0;
  virtual QString AnahtarIndexi() const = 0;
  // The booklets a sheet may name, in key-row order.
  virtual QString Kitapciklar() const { return QStringLiteral("ABCDE"); }
  // The key fields of a booklet: per answer block, the fields joined into its key. A sheet whose
  // booklet has every key field empty stops the run, naming the booklet.
  virtual std::vector<QStringList> AnahtarAlanlari(QChar kitapcik) const = 0;

  // --- Sheets, in file order ---
  virtual void KagitlaraHazirlan(size_t /*kagitSayisi*/) {}
  // Counts and scores the next sheet against its booklet's keys and keeps what its results row
  // needs; `anahtar` lives until the run's last SatirYaz. False when a key character is faulty
  // at a marked position.
  virtual bool KagitDegerlendir(const startup::OptikKaydi& kagit, const Kitapcik& anahtar) = 0;
  // After KagitDegerlendir refused a key: where the faulty key character stands, as the message
  // names it ("Sosyal Bilimler-2 testinin 4. sorusu"); "" when the type cannot say.
  virtual QString HataliAnahtarYeri() const { return QString(); }
  // After KagitDegerlendir refused a sheet for another reason than a key character (a score
  // that cannot be formed): the whole stop message; "" for a faulty key character.
  virtual QString KagitHatasi() const { return QString(); }
  // After KagitDegerlendir refused a key of `kagit`: the line below the faulty-key text; by
  // default the student and HataliAnahtarYeri().
  virtual QString HataliAnahtarSatiri(const startup::OptikKaydi& kagit) const;
  // The student of a sheet as the run's messages name it; by default the name field, trimmed.
  virtual QString OgrenciAdi(const startup::OptikKaydi& kagit) const;

  // --- Ranks and rows ---
  virtual const std::vector<DereceAdimi>& DereceAdimlari() const = 0;
  // What a score or group field of the steps holds in each sheet's row, in sheet order; Null
  // where the row leaves it empty. Must be what SatirYaz stores there.
  virtual std::vector<db::Value> SiralamaDegerleri(
      const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const = 0;
  // The sheets' group field `sira` as SiralamaDegerleri gives it: an empty group is Null.
  static std::vector<db::Value> GrupDegerleri(const std::vector<startup::OptikKaydi>& kagitlar,
                                              size_t sira);
  // Sets the fields of sheet `n`'s results row, after AddNew; the run sets the ranks.
  virtual db::Status SatirYaz(db::Recordset& sonuclar, size_t n,
                              const startup::OptikKaydi& kagit) = 0;

  // For SatirYaz of a run that takes names from the student list: the name of the student
  // (grup, no) there, else " ". The sheets whose student the list lacks are counted, and a run
  // that stores every row names them in its closing line (BulunamayanOgrencilerSatiri).
  QString ListedekiAd(const AdSozlugu& adlar, const QString& grup, const QString& no);

 private:
  QString sinavNo_;
  int bulunamayanSayisi_ = 0;
  QStringList bulunamayanlar_;  // the first few, "8A 00123"
};

}  // namespace scoring
