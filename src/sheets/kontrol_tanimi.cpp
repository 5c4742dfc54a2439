/*
 * Builds the data that turns the one check-screen design into the screen of a given exam: which
 * boxes there are, which part of which table field each holds, and how the screen behaves. Small
 * helpers make a plain box and then add to it, so an entry such as Cetvelli(Cevap(...)) reads from
 * the inside out. The fixed definitions are built on first use and handed out by reference for the
 * rest of the run, while the DBS one is built anew on each call because its number width varies.
 * KagitDuzeni() maps an exam type to the matching reader-file layout.
 */
#include "sheets/kontrol_tanimi.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sheets {

namespace {

// The base of every box here. It leaves bas at 1 and parca at 0, so the box stands for the whole
// field unless Cevap() or Parca() narrows it.
KutuTanimi Tam(int no, const char* baslik, int uzunluk, const char* alan, bool gerekli,
               int bosDolgu = 0) {
  KutuTanimi k;
  k.no = no;
  k.baslik = QString::fromUtf8(baslik);
  k.uzunluk = uzunluk;
  k.alan = QString::fromLatin1(alan);
  k.gerekli = gerekli;
  k.bosDolgu = bosDolgu;
  return k;
}

// An answer box holding `uzunluk` characters of a field from `bas` on.
KutuTanimi Cevap(int no, const char* baslik, int uzunluk, const char* alan, int bas, bool parca) {
  // The length is also passed as bosDolgu and gerekli is false: an answer box left empty does not
  // stop the save but is stored as that many blanks, 30 for a box of 30 questions.
  KutuTanimi k = Tam(no, baslik, uzunluk, alan, false, uzunluk);
  k.bas = bas;
  // With parca true the box shares its field with another: length 30 from 31 covers characters 31
  // to 60. With false the width is 0, which means the whole field.
  k.parca = parca ? uzunluk : 0;
  k.cevap = true;
  return k;
}

// The same box under a ruler; `onlar` is the tens line where the screen writes its own.
KutuTanimi Cetvelli(KutuTanimi k, const char* onlar = "") {
  k.cetvelli = true;
  // Left empty, the tens line is counted by the screen; a text given here replaces it.
  k.cetvelOnlari = QString::fromLatin1(onlar);
  return k;
}

// A box holding characters `bas` .. `bas + uzunluk - 1` of a field (the LYS first name, surname).
KutuTanimi Parca(KutuTanimi k, int bas) {
  // The LYS name field is split this way: the first name has length 10 from 1, characters 1 to 10,
  // and the surname length 11 from 11, characters 11 to 21. Start and length of the two must
  // change together, or the parts overlap or leave a gap.
  k.bas = bas;
  k.parca = k.uzunluk;
  return k;
}

// "LYS1 " and then "Ad..........10 " for each item of the layout.
QString Aciklama(const char* tur, const std::vector<std::pair<const char*, int>>& ogeler) {
  // The item names hold Turkish letters and so are read as UTF-8; the type name is plain ASCII.
  // The line break stands before each item, so the text does not end in an empty line.
  QString s = QString::fromLatin1(tur) + QLatin1Char(' ');
  for (const auto& [ad, genislik] : ogeler)
    s += QLatin1Char('\n') + QString::fromUtf8(ad) + QStringLiteral("..........") + QString::number(genislik) +
         QLatin1Char(' ');
  return s;
}

// What the windows of LYS and TANI share beyond their boxes.
void LysTaniOrtak(KontrolTanimi& t) {
  // Call it only after the last box has been added: the clear list is collected from the boxes
  // present now, and one added later would never be emptied.
  t.kutuOnEki = QStringLiteral("txtFields");
  for (const KutuTanimi& k : t.kutular) t.temizlenenler.push_back(k.no);
  // The boxes are in screen order, for TANI 0, 2, 8, 3, 6, 5, 4, 7, 1; sorting makes the clear
  // step go from 0 to 8.
  std::sort(t.temizlenenler.begin(), t.temizlenenler.end());
  t.temizlemeAramayiBitirir = false;
  t.adAramaGizlenir = false;
  t.bosTablodaIzgaraAcilmaz = true;
  t.adDuzAranir = true;
}

}  // namespace

// Searches by number because the place in the vector is the screen order, not the number: in YGS,
// box 13 stands fifth. The result is null where the exam has no such box, and otherwise points
// into this definition, so it must not outlive it.
const KutuTanimi* KontrolTanimi::Kutu(int no) const {
  auto it = std::find_if(kutular.begin(), kutular.end(), [no](const KutuTanimi& k) { return k.no == no; });
  return it == kutular.end() ? nullptr : &*it;
}

const KontrolTanimi& OssKontrolTanimi() {
  static const KontrolTanimi t = [] {
    KontrolTanimi t;
    t.tur = sinav::SinavTuru::OSS;
    t.kutuOnEki = QStringLiteral("txtFi");
    // Each answer field holds two tests of 30 questions, the first in characters 1 to 30 and the
    // second in 31 to 60. Only the upper box of each pair carries a ruler.
    t.kutular = {Tam(0, "Soyadı Adı", 18, "E_Adi", true),
                 Tam(1, "Grup No", 3, "E_GrNo", true),
                 Tam(2, "Öğrenci No", 5, "E_Derno", true),
                 Tam(12, "TC Kimlik No", 11, "E_Kimlik", true),
                 Tam(13, "Bölümü", 1, "E_Bolum", true),
                 Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                 Cetvelli(Cevap(4, "Türkçe - 1", 30, "E_CevSoz1", 1, true)),
                 Cevap(5, "Sosyal - 1", 30, "E_CevSoz1", 31, true),
                 Cevap(6, "Matematik - 1", 30, "E_CevSay1", 1, true),
                 Cevap(7, "Fen - 1", 30, "E_CevSay1", 31, true),
                 Cetvelli(Cevap(8, "Türkçe - 2", 30, "E_CEVSOZ2", 1, true)),
                 Cevap(9, "Sosyal - 2", 30, "E_CEVSOZ2", 31, true),
                 Cevap(10, "Matematik - 2", 30, "E_CEVSAY2", 1, true),
                 Cevap(11, "Fen - 2", 30, "E_CEVSAY2", 31, true)};
    t.temizlenenler = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return t;
  }();
  return t;
}

const KontrolTanimi& YgsKontrolTanimi() {
  static const KontrolTanimi t = [] {
    KontrolTanimi t;
    t.tur = sinav::SinavTuru::YGS;
    t.kutuOnEki = QStringLiteral("txtFi");
    // Section and identity number are not required, but hepDoldur has them stored at full width in
    // any case, an identity number always as 11 characters.
    KutuTanimi bolum = Tam(13, "Bölümü", 1, "E_Bolum", false);
    bolum.hepDoldur = true;
    KutuTanimi kimlik = Tam(12, "TC Kimlik No", 11, "E_Kimlik", false);
    kimlik.hepDoldur = true;
    // Two fields of 100 characters serve four tests, and the pairs do not follow the screen order:
    // E_CevSoz1 holds Türkçe in 1 to 50 and Sosyal in 51 to 100, E_CevSay1 Matematik and Fen
    // likewise.
    t.kutular = {Tam(0, "Soyadı Adı", 18, "E_Adi", true),
                 Tam(1, "Grup No", 3, "E_GrNo", true),
                 Tam(2, "Öğrenci No", 5, "E_Derno", true),
                 Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                 bolum,
                 kimlik,
                 Cetvelli(Cevap(4, "Türkçe", 50, "E_CevSoz1", 1, true)),
                 Cevap(5, "Matematik", 50, "E_CevSay1", 1, true),
                 Cevap(6, "Sosyal", 50, "E_CevSoz1", 51, true),
                 Cevap(7, "Fen", 50, "E_CevSay1", 51, true),
                 Tam(8, "Ev Telefonu", 30, "E_Evtel", false),
                 Tam(9, "Cep Telefonu", 30, "E_CepTel", false)};
    // The phone boxes 8 and 9, the identity number 12 and the section 13 are not in the list, so
    // the clear step leaves them as they are.
    t.temizlenenler = {0, 1, 2, 3, 4, 5, 6, 7};
    t.buyukHarf = false;
    t.temizlemeAramayiBitirir = false;
    t.adAramaGizlenir = false;
    t.bosTabloBasligi = QStringLiteral("Durvena");
    t.bosTablodaIzgaraAcilmaz = true;
    return t;
  }();
  return t;
}

const KontrolTanimi& SbsKontrolTanimi() {
  static const KontrolTanimi t = [] {
    KontrolTanimi t;
    t.tur = sinav::SinavTuru::SBS;
    t.kutuOnEki = QStringLiteral("txtFields");
    // Every test has a field of its own here, so no box has a part. The box numbers follow neither
    // the screen nor the order of the tests, so look a box up through Kutu().
    t.kutular = {Tam(0, "Soyadı Adı", 20, "E_Adi", true),
                 Tam(1, "Grup No", 3, "E_GrNo", true),
                 Tam(2, "Öğrenci No", 5, "E_Derno", true),
                 Tam(9, "Telefon ", 10, "E_TelNo", false, 10),
                 Tam(8, "TC Kimlik No", 11, "E_TC", false, 11),
                 Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                 Cetvelli(Cevap(6, "Türkçe", 30, "E_CEVTUR", 1, false)),
                 Cevap(5, "Matematik", 30, "E_CEVMAT", 1, false),
                 Cevap(4, "Fen Bilgisi", 30, "E_CEVFEN", 1, false),
                 Cevap(7, "Sosyal", 30, "E_CEVSOS", 1, false),
                 Cevap(10, "Yabancı Dil", 30, "E_CEVING", 1, false),
                 Tam(11, "Okul Kodu (Grup 2)", 3, "E_Gr2", false)};
    // Leaves out the identity number 8, the phone 9 and the school code 11.
    t.temizlenenler = {0, 1, 2, 3, 4, 5, 6, 7, 10};
    t.temizlemeAramayiBitirir = false;
    t.adAramaGizlenir = false;
    t.bosTabloBasligi = QStringLiteral("Durvena");
    t.bosTablodaIzgaraAcilmaz = true;
    return t;
  }();
  return t;
}

KontrolTanimi DbsKontrolTanimi(int ogrenciNoUzunlugu) {
  // Brings any setting into 3 to 11: 2 becomes 3 and 15 becomes 11. A static definition, as the
  // other exams have, would keep the width of the first call.
  const int n = std::clamp(ogrenciNoUzunlugu, 3, 11);
  KontrolTanimi t;
  t.tur = sinav::SinavTuru::DBS;
  t.kutuOnEki = QStringLiteral("txtFields");
  t.kutular = {Tam(0, "Soyadı Adı", 20, "E_Adi", true),
               Tam(1, "Grup No", 3, "E_GrNo", true),
               Tam(2, "Öğrenci No", n, "E_Derno", true),
               Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
               Cetvelli(Cevap(4, "Test", 60, "E_CEVSOS", 1, true)),
               // The system's own tens line over questions 61 to 120.
               Cetvelli(Cevap(5, "", 60, "E_CEVSOS", 61, true),
                        "6         7         8         9       10        11        12")};
  t.temizlenenler = {0, 1, 2, 3, 4, 5};
  return t;
}

const KontrolTanimi& LysKontrolTanimi(int lys) {
  struct Blok {
    const char* baslik;
    const char* alan;
    int soru;
  };
  // What sets one LYS exam apart; the boxes common to all four are added in the loop below.
  struct Tur {
    sinav::SinavTuru tur;
    const char* ad;
    unsigned yazi;
    std::vector<Blok> bloklar;  // boxes 6, 5 and 10
  };
  static const std::array<KontrolTanimi, 4> tanimlar = [] {
    const Tur turler[] = {
        {sinav::SinavTuru::LYS1, "LYS1", 0x00FFFF, {{"Matematik", "E_Mat", 50}, {"Geometri", "E_Geo", 30}}},
        {sinav::SinavTuru::LYS2, "LYS2", 0x00FFFF,
         {{"Fizik", "E_Fiz", 30}, {"Kimya", "E_Kim", 30}, {"Biyoloji", "E_Biy", 30}}},
        {sinav::SinavTuru::LYS3, "LYS3", 0x00FFFF, {{"T.D.Edebiyatı", "E_TDE", 56}, {"Coğrafya 1", "E_Cog", 24}}},
        {sinav::SinavTuru::LYS4, "LYS4", 0x000000,
         {{"Tarih", "E_Tar", 44}, {"Coğrafya 2", "E_Cog2", 16}, {"Felsefe", "E_Fel", 30}}},
    };
    std::array<KontrolTanimi, 4> d;
    for (size_t i = 0; i < 4; ++i) {
      const Tur& tur = turler[i];
      KontrolTanimi& t = d[i];
      t.tur = tur.tur;
      t.kutular = {Parca(Tam(0, "Ad", 10, "E_Adi", true), 1),
                   Parca(Tam(7, "Soyad", 11, "E_Adi", false, 11), 11),
                   Tam(1, "Grup No", 4, "E_GrNo", true),
                   Tam(2, "Öğrenci No", 5, "E_Derno", true),
                   Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                   Tam(4, "Bölüm", 1, "E_Bolum", false, 1),
                   Tam(8, "TC Kimlik No", 11, "E_Kimlik", false, 11)};
      // Box numbers by place of the block: the first test is box 6, the second 5, the third 10.
      // LYS1 and LYS3 have two blocks and therefore no box 10, for which Kutu(10) gives null. A
      // fourth block would need a fourth number here.
      const int kutular[] = {6, 5, 10};
      for (size_t b = 0; b < tur.bloklar.size(); ++b) {
        const Blok& blok = tur.bloklar[b];
        KutuTanimi k = Cevap(kutular[b], blok.baslik, blok.soru, blok.alan, 1, false);
        t.kutular.push_back(b == 0 ? Cetvelli(k) : k);
      }
      // Added after the tests so that the phone stands last on the screen, as it does in the
      // legend.
      t.kutular.push_back(Tam(9, "Cep Telefonu", 10, "E_CepTel", false, 10));
      LysTaniOrtak(t);
      t.yaziRengi = tur.yazi;
      std::vector<std::pair<const char*, int>> ogeler = {{"Ad", 10},       {"Soyad", 11}, {"Grup No", 4},
                                                          {"Öğr. No", 5},  {"Kitapçık", 1}, {"Bölüm", 1},
                                                          {"TC Kimlik", 11}};
      // The legend takes names and widths from the same blocks as the boxes, so a changed question
      // count shows in both. The widths of the common items are written out twice and must be
      // changed together.
      for (const Blok& blok : tur.bloklar) ogeler.emplace_back(blok.baslik, blok.soru);
      ogeler.emplace_back("Cep Tel", 10);
      t.duzenAciklamasi = Aciklama(tur.ad, ogeler);
    }
    return d;
  }();
  // The clamp comes before the subtraction, so 0 gives the first definition instead of wrapping
  // round to a huge index, and 9 gives the fourth.
  return tanimlar[size_t(std::clamp(lys, 1, 4) - 1)];
}

// Unlike the LYS windows it keeps the name in one box of 20, and the student number is 10 wide.
// The legend is typed out separately from the boxes, so a width changed in one must be changed in
// the other.
const KontrolTanimi& TaniKontrolTanimi() {
  static const KontrolTanimi t = [] {
    KontrolTanimi t;
    t.tur = sinav::SinavTuru::TANI;
    t.kutular = {Tam(0, "Soyadı Adı", 20, "E_Adi", true),
                 Tam(2, "Öğrenci No", 10, "E_Derno", true),
                 Tam(8, "TC Kimlik No", 11, "E_TC", false, 11),
                 Tam(3, "Kitapçık Türü", 1, "E_Kt", true),
                 Cetvelli(Cevap(6, "Ders 1", 50, "E_CevTur", 1, false)),
                 Cevap(5, "Ders 2", 50, "E_CevMat", 1, false),
                 Cevap(4, "Ders 3", 50, "E_CevFen", 1, false),
                 Cevap(7, "Ders 4", 50, "E_CevSos", 1, false),
                 Tam(1, "Grup No", 3, "E_GrNo", true)};
    LysTaniOrtak(t);
    t.yaziRengi = 0x00FFFF;
    t.duzenAciklamasi = Aciklama("TANI", {{"Ad", 20}, {"Öğr. No", 10}, {"TC Kimlik", 11}, {"Kitapçık", 1},
                                          {"Ders1", 50}, {"Ders2", 50}, {"Ders3", 50}, {"Ders4", 50}, {"Grup", 3}});
    return t;
  }();
  return t;
}

// The number width matters for DBS alone. DBS has no case of its own but is what remains after the
// switch, so a type added to the enum needs a case here or it gets the DBS layout.
startup::OptikDuzeni KagitDuzeni(sinav::SinavTuru tur, int ogrenciNoUzunlugu) {
  switch (tur) {
    case sinav::SinavTuru::OSS: return startup::OssOptikKaydi();
    case sinav::SinavTuru::YGS: return startup::YgsOptikKaydi();
    case sinav::SinavTuru::SBS: return startup::SbsOptikKaydi();
    case sinav::SinavTuru::LYS1: return startup::Lys1OptikKaydi();
    case sinav::SinavTuru::LYS2: return startup::Lys2OptikKaydi();
    case sinav::SinavTuru::LYS3: return startup::Lys3OptikKaydi();
    case sinav::SinavTuru::LYS4: return startup::Lys4OptikKaydi();
    case sinav::SinavTuru::TANI: return startup::TaniOptikKaydi();
    default: break;
  }
  return startup::DbsOptikKaydi(ogrenciNoUzunlugu);
}

}  // namespace sheets
