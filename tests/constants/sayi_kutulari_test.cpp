// Every number box of every constants form and of "Genel Sabitler", through its save: a number as a
// Turkish user types it is stored whole, a text that is not wholly one is refused with a message
// naming the box and stores nothing of it, and an empty constant opens empty and stays empty. An
// empty box stores what its form gives it: 0 on a new exam's row and over a value where the form
// reads the box as a number, else nothing, and a box emptied over a value its field keeps is
// named among the values kept.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <vector>

#include "constants/frm_sabitd.h"
#include "constants/frm_sabitfen.h"
#include "constants/frm_sabitl.h"
#include "constants/frm_sabitler.h"
#include "constants/frm_sabity.h"
#include "constants/gen_sabit.h"
#include "constants/tani_sabit.h"
#include "sabit_oturumu.h"

namespace constantstest {
namespace {

enum class Form { TANI, OSS, YGS, SBS, LYS1, LYS2, LYS3, LYS4, DBS, Genel };

enum class Tur {
  Ondalik,  // a mean, deviation, bound or weight
  Sayi,     // a question count: a whole number from 0 (DBS keeps its own range, 0 to 120)
  SoruNo,   // a question number of the SBS unit block: whole numbers
  Ceza,     // the one-character penalty box
};

struct Kutu {
  Form form;
  QString kutu;    // "txtFields(13)", "Text1(5)"
  QString alan;    // the field; for "Genel Sabitler" "<line>:<item>" of sinav.ini
  QString baslik;  // as the refusal names it
  Tur tur;
  bool gerekli = false;  // "Kay&det" waits for it: its empty case is only opened, never saved
  bool sifir = false;    // empty, it stores 0 on a new exam's row and over a stored value
};

void PrintTo(const Kutu& k, std::ostream* os) {
  *os << k.kutu.toStdString() << " " << k.alan.toStdString();
}

QString F(int i) { return QString("txtFields(%1)").arg(i); }
QString T(int i) { return QString("Text1(%1)").arg(i); }

std::vector<Kutu> Kutular() {
  std::vector<Kutu> k;
  const auto u = [](const char* s) { return QString::fromUtf8(s); };
  const QString ceza = u("Kaç Yanlış 1 Doğruyu Götürsün?");

  // TANI: lessons 1..4 are rows; their counts and weights. Lesson 1 has its count, so the save
  // needs its weight too.
  k.push_back({Form::TANI, F(7), "DY", ceza, Tur::Ceza, true});  // kept when emptied
  const int taniSayi[4] = {2, 1, 0, 3}, taniKatsayi[4] = {13, 14, 15, 12};
  const char* const taniAlan[4] = {"TurSS", "MatSS", "FenSS", "SosSS"};
  for (int d = 0; d < 4; ++d) {
    k.push_back({Form::TANI, F(taniSayi[d]), taniAlan[d],
                 QString("%1. Ders Soru Sayısı").arg(d + 1), Tur::Sayi, d == 0, true});
    k.push_back({Form::TANI, F(taniKatsayi[d]), QString("KAT%1").arg(d + 1),
                 QString("%1. Ders Katsayı").arg(d + 1), Tur::Ondalik, d == 0, true});
  }

  // ÖSS: the penalty, the extra points, means and deviations, bounds, counts, shortcut weights;
  // boxes 1..32 and the counts store 0 for an empty box.
  k.push_back({Form::OSS, F(10), "dy", ceza, Tur::Ceza, false, true});
  k.push_back({Form::OSS, F(11), "OObp", u("İlave Puan"), Tur::Ondalik, false, true});
  const char* const ossSatir[6] = {"Sözel",     "Sayısal", "Türkçe",
                                   "Matematik", "Sosyal",  "Fen Bilgisi"};
  const char* const ossKok[6] = {"SOZ", "SAY", "TUR", "MAT", "SOS", "FEN"};
  for (int b = 0; b < 2; ++b)
    for (int r = 0; r < 6; ++r) {
      const int ilk = b == 0 ? 15 : 62;
      const QString kok = QString(ossKok[r]) + (b == 0 ? "" : "2");
      const QString bolum = QString("%1. Bölüm %2 ").arg(b + 1).arg(u(ossSatir[r]));
      k.push_back(
          {Form::OSS, F(ilk + 2 * r), kok + "_SAP", bolum + "Sapma", Tur::Ondalik, false, b == 0});
      k.push_back({Form::OSS, F(ilk + 2 * r + 1), kok + "_ORT", bolum + "Ortalama", Tur::Ondalik,
                   false, b == 0});
    }
  const char* const sinirSatir[3] = {"Sözel", "Sayısal", "Eşit Ağırlıklı"};
  const char* const sinirKok[3] = {"Soz", "Say", "Ea"};
  for (int b = 0; b < 2; ++b)
    for (int r = 0; r < 3; ++r) {
      const int ilk = b == 0 ? 27 : 74;
      const QString kok = QString(sinirKok[r]) + (b == 0 ? "" : "2");
      const QString bolum = QString("%1. Bölüm %2 ").arg(b + 1).arg(u(sinirSatir[r]));
      k.push_back({Form::OSS, F(ilk + 2 * r), kok + "soz", bolum + u("En Yüksek"), Tur::Ondalik,
                   false, b == 0});
      k.push_back({Form::OSS, F(ilk + 2 * r + 1), kok + "say", bolum + u("En Düşük"), Tur::Ondalik,
                   false, b == 0});
    }
  const std::vector<std::tuple<int, const char*, const char*>> ossSayilar = {
      {1, "MatSS", "1. Bölüm Matematik Soru Sayısı"},
      {80, "geoss", "1. Bölüm Geometri Soru Sayısı"},
      {2, "fizikss", "1. Bölüm Fizik Soru Sayısı"},
      {3, "kimyass", "1. Bölüm Kimya Soru Sayısı"},
      {4, "biyoss", "1. Bölüm Biyoloji Soru Sayısı"},
      {6, "TurSS", "1. Bölüm Türkçe Soru Sayısı"},
      {7, "tarss", "1. Bölüm Tarih Soru Sayısı"},
      {8, "Cogss", "1. Bölüm Coğrafya Soru Sayısı"},
      {9, "felss", "1. Bölüm Felsefe Soru Sayısı"},
      {49, "Mat2", "2. Bölüm Matematik Soru Sayısı"},
      {59, "Geo2", "2. Bölüm Geometri Soru Sayısı"},
      {50, "fiz2", "2. Bölüm Fizik Soru Sayısı"},
      {51, "kim2", "2. Bölüm Kimya Soru Sayısı"},
      {52, "biy2", "2. Bölüm Biyoloji Soru Sayısı"},
      {54, "Tur2", "2. Bölüm Türk D. E. Soru Sayısı"},
      {55, "Cog2", "2. Bölüm T. Coğrafyası Soru Say."},
      {56, "Psi2", "2. Bölüm Psikoloji Soru Sayısı"},
      {57, "Tar2", "2. Bölüm Tarih Soru Sayısı"},
      {58, "Ucog2", "2. Bölüm Ü. Coğrafyası Soru Say."},
      {60, "Sos2", "2. Bölüm Sosyoloji Soru Sayısı"},
      {61, "Man2", "2. Bölüm Mantık Soru Sayısı"}};
  for (const auto& [kutu, alan, baslik] : ossSayilar)
    k.push_back({Form::OSS, F(kutu), alan, u(baslik), Tur::Sayi, false, true});
  const char* const kisayolPuan[3] = {"Sözel", "Sayısal", "Eşit Ağırlık"};
  const char* const kisayolKok[3] = {"fso", "fsa", "fea"};
  const char* const kisayolTest[4] = {"Türkçe", "Sosyal", "Matematik", "Fen"};
  const char* const kisayolHarf[4] = {"t", "s", "m", "f"};
  for (int p = 0; p < 3; ++p) {
    const QString puan = u("Kısayol ") + u(kisayolPuan[p]) + ' ';
    const char* const taban[3] = {"fsostab", "fsaytab", "featab"};
    k.push_back({Form::OSS, F(33 + 5 * p), taban[p], puan + "Taban", Tur::Ondalik});
    for (int t = 0; t < 4; ++t)
      k.push_back({Form::OSS, F(34 + 5 * p + t), QString(kisayolKok[p]) + kisayolHarf[t] + "kat",
                   puan + u(kisayolTest[t]), Tur::Ondalik});
  }

  // YGS.
  k.push_back({Form::YGS, F(10), "dy", ceza, Tur::Ceza});
  const std::vector<std::tuple<int, const char*, const char*>> ygsSayilar = {
      {1, "MatSS", "Matematik"}, {11, "geoss", "Geometri"}, {2, "fizikss", "Fizik"},
      {3, "kimyass", "Kimya"},   {4, "biyoss", "Biyoloji"}, {6, "TurSS", "Türkçe"},
      {7, "tarss", "Tarih"},     {8, "Cogss", "Coğrafya"},  {9, "felss", "Felsefe"}};
  for (const auto& [kutu, alan, ders] : ygsSayilar)
    k.push_back({Form::YGS, F(kutu), alan, u(ders) + u(" Soru Sayısı"), Tur::Sayi, false, true});

  // SBS: the penalty and counts above the grid, the grid, its bounds and the hidden unit block.
  k.push_back({Form::SBS, F(7), "dy", ceza, Tur::Ceza, true});
  const std::vector<std::tuple<int, const char*, const char*>> sbsSayilar = {
      {0, "FenSS", "Fen Bilgisi"},
      {1, "MatSS", "Matematik"},
      {2, "TurSS", "Türkçe"},
      {3, "SosSS", "Sosyal"},
      {49, "ingss", "Y. Dil"}};
  for (const auto& [kutu, alan, ders] : sbsSayilar)
    k.push_back({Form::SBS, F(kutu), alan, u(ders) + u(" Soru Sayısı"), Tur::Sayi, kutu != 49});
  const char* const sbsSutun[6] = {"Ortalama", "Sapma",      "Katsayı 1",
                                   "Artım",    "MF Katsayı", "TM Katsayı"};
  const char* const sbsAlanSonu[6] = {"sap", "ort", "kat1", "art", "kat2", "kat3"};
  const struct {
    const char* ders;
    const char* harf;
    int hucreler[6];
  } sbsDersler[5] = {{"Fen Bilgisi", "f", {0, 1, 2, 3, 4, 23}},
                     {"Matematik", "m", {5, 6, 7, 8, 9, 22}},
                     {"Türkçe", "t", {10, 11, 12, 13, 14, 21}},
                     {"Sosyal", "s", {15, 16, 17, 18, 19, 20}},
                     {"Yabancı Dil", "i", {29, 28, 27, 26, 25, 24}}};
  for (const auto& d : sbsDersler)
    for (int s = 0; s < 6; ++s) {
      QString alan = QString(d.harf) + sbsAlanSonu[s];
      if (alan == "sort") alan = "s_ort";
      k.push_back(
          {Form::SBS, T(d.hucreler[s]), alan, u(d.ders) + ' ' + u(sbsSutun[s]), Tur::Ondalik});
    }
  const char* const sbsSinir[4][2] = {{"EKTMASP", "En Küçük TM_ASP"},
                                      {"EBTMASP", "En Büyük TM_ASP"},
                                      {"EKMFASP", "En Küçük MF_ASP"},
                                      {"EBMFASP", "En Büyük MF_ASP"}};
  for (int i = 0; i < 4; ++i)
    k.push_back({Form::SBS, F(44 + i), sbsSinir[i][0], u(sbsSinir[i][1]), Tur::Ondalik});
  const char* const uniteDers[4] = {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal"};
  const char* const uniteHarf[4] = {"f", "m", "t", "s"};
  for (int d = 0; d < 4; ++d)
    for (int n = 1; n <= 3; ++n) {
      const QString unite = u(uniteDers[d]) + QString(" %1. Ünite").arg(n);
      const QString alan = QString(uniteHarf[d]) + QString("unit%1s").arg(n);
      k.push_back({Form::SBS, F(9 + d * 6 + (n - 1) * 2), alan, unite + " A Kit", Tur::SoruNo,
                   false, true});
      k.push_back({Form::SBS, F(32 + d * 3 + n - 1), alan + "B", unite + " B Kit", Tur::SoruNo,
                   false, true});
    }

  // LYS1 .. LYS4.
  const std::vector<std::tuple<Form, int, const char*, const char*>> lysSayilar = {
      {Form::LYS1, 0, "MatSS", "Matematik"},   {Form::LYS1, 1, "GeoSS", "Geometri"},
      {Form::LYS2, 0, "FizSS", "Fizik"},       {Form::LYS2, 1, "KimSS", "Kimya"},
      {Form::LYS2, 2, "BiySS", "Biyoloji"},    {Form::LYS3, 0, "TDESS", "T.D. Ede."},
      {Form::LYS3, 1, "CogSS", "Coğrafya 1"},  {Form::LYS4, 0, "TarSS", "Tarih"},
      {Form::LYS4, 1, "Cog2SS", "Coğrafya 2"}, {Form::LYS4, 2, "FelSS", "Felsefe"}};
  for (Form f : {Form::LYS1, Form::LYS2, Form::LYS3, Form::LYS4})
    k.push_back({f, F(10), "DY", ceza, Tur::Ceza});
  for (const auto& [form, kutu, alan, ders] : lysSayilar)
    k.push_back({form, F(kutu), alan, u(ders) + u(" Soru Sayısı"), Tur::Sayi});

  // DBS.
  k.push_back({Form::DBS, F(10), "dy", ceza, Tur::Ceza});
  k.push_back({Form::DBS, F(5), "SosSS", u("Soru Sayısı"), Tur::Sayi});
  k.push_back({Form::DBS, F(15), "SOZ_SAP", u("Katsayı"), Tur::Ondalik});

  // "Genel Sabitler": the boxes of each number line of sinav.ini, item by item.
  const auto genel = [&](const QString& kutu, int satir, int oge, const QString& baslik) {
    k.push_back({Form::Genel, kutu, QString("%1:%2").arg(satir).arg(oge), baslik, Tur::Ondalik});
  };
  const int oss1[6][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}};
  const int oss2[6][2] = {{20, 19}, {37, 36}, {38, 49}, {42, 41}, {40, 39}, {48, 43}};
  const char* const genelSatir[6] = {"Sözel",  "Sayısal",   "Türkçe",
                                     "Sosyal", "Matematik", "Fen Bilgisi"};
  for (int r = 0; r < 6; ++r)
    for (int o = 0; o < 2; ++o) {
      const QString ad = u(genelSatir[r]) + (o == 0 ? " Ortalama" : " Sapma");
      genel(F(oss1[r][o]), 2 + r, o + 1, u("ÖSS 1. Bölüm ") + ad);
      genel(F(oss2[r][o]), 8 + r, o + 1, u("ÖSS 2. Bölüm ") + ad);
    }
  const int donustur[2][6] = {{12, 13, 14, 15, 16, 17}, {52, 53, 54, 55, 50, 51}};
  for (int b = 0; b < 2; ++b)
    for (int i = 0; i < 6; ++i)
      genel(F(donustur[b][i]), 18 + b, i + 1,
            QString("ÖSS %1. Bölüm %2 %3")
                .arg(b + 1)
                .arg(u(sinirSatir[i / 2]))
                .arg(i % 2 == 0 ? u("En Yüksek") : u("En Düşük")));
  const char* const genelDers[5] = {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal", "Yabancı Dil"};
  const char* const genelSutun[6] = {"Ortalama", "Sapma",     "Katsayı 1",
                                     "Artım",    "F Katsayı", "T Katsayı"};
  const struct {
    int satirlar[5];
    int hucreler[5][6];
  } siniflar[3] = {{{14, 15, 16, 17, 28},
                    {{0, 1, 2, 3, 4, 20},
                     {5, 6, 7, 8, 9, 21},
                     {10, 11, 12, 13, 14, 22},
                     {15, 16, 17, 18, 19, 23},
                     {24, 25, 26, 27, 28, 29}}},
                   {{30, 31, 32, 33, 34},
                    {{49, 48, 47, 46, 45, 50},
                     {44, 43, 42, 41, 40, 51},
                     {39, 38, 37, 36, 35, 52},
                     {34, 33, 32, 31, 30, 53},
                     {55, 56, 57, 58, 59, 54}}},
                   {{35, 36, 37, 38, 39},
                    {{79, 78, 77, 76, 75, 80},
                     {74, 73, 72, 71, 70, 81},
                     {69, 68, 67, 66, 65, 82},
                     {64, 63, 62, 61, 60, 83},
                     {85, 86, 87, 88, 89, 84}}}};
  const int sinifSiniri[3][4] = {{44, 45, 46, 47}, {60, 59, 58, 57}, {64, 63, 62, 61}};
  const int sinirSatiri[3] = {23, 40, 44};
  for (int s = 0; s < 3; ++s) {
    const QString sinif = QString("%1. Sınıf ").arg(6 + s);
    for (int d = 0; d < 5; ++d)
      for (int c = 0; c < 6; ++c)
        genel(T(siniflar[s].hucreler[d][c]), siniflar[s].satirlar[d], c + 1,
              sinif + u(genelDers[d]) + ' ' + u(genelSutun[c]));
    for (int i = 0; i < 4; ++i)
      genel(F(sinifSiniri[s][i]), sinirSatiri[s] + i, 1, sinif + u(sbsSinir[i][1]));
  }
  genel(F(56), 29, 1, u("Öğr. No Karakter"));
  return k;
}

class SayiKutulari : public SabitOturumu {
 protected:
  void TearDown() override { delete pencere; }

  QWidget* Ac(Form f) {
    delete pencere;
    switch (f) {
      case Form::TANI:
        pencere = new constants::TaniSabit(kabuk, "1");
        break;
      case Form::OSS:
        pencere = new constants::frmSABITLER(kabuk, "1");
        break;
      case Form::YGS:
        pencere = new constants::frmSABITY(kabuk, "1");
        break;
      case Form::SBS:
        pencere = new constants::frmSABITfen(kabuk, "1");
        break;
      case Form::LYS1:
        pencere = new constants::frmSABITL1(kabuk, "1");
        break;
      case Form::LYS2:
        pencere = new constants::frmSABITL2(kabuk, "1");
        break;
      case Form::LYS3:
        pencere = new constants::frmSABITL3(kabuk, "1");
        break;
      case Form::LYS4:
        pencere = new constants::frmSABITL4(kabuk, "1");
        break;
      case Form::DBS:
        pencere = new constants::frmSABITd(kabuk, "1");
        break;
      case Form::Genel:
        pencere = new constants::GenSabit(kabuk);
        break;
    }
    pencere->show();
    return pencere;
  }
  QLineEdit* Kutusu(const QString& ad) { return pencere->findChild<QLineEdit*>(ad); }
  void Koy(const QString& ad, const QString& metin) { Kutusu(ad)->setText(metin); }
  // What "Kay&det" waits for, each box but the one under test.
  void Doldur(Form f, const QString& haric) {
    auto koy = [&](int i, const char* metin) {
      if (F(i) != haric) Koy(F(i), metin);
    };
    switch (f) {
      case Form::TANI:
        koy(5, "05.03.2009"), koy(6, "K"), koy(7, "4"), koy(2, "40"), koy(13, "1");
        break;
      case Form::OSS:
        koy(13, "05.03.2009"), koy(1, "30"), koy(6, "40");
        // The extra points are typed only with "İlave puan eklenecek" ticked.
        if (haric == F(11)) pencere->findChild<QCheckBox*>("Check2")->setChecked(true);
        break;
      case Form::YGS:
        koy(13, "05.03.2009"), koy(1, "5"), koy(6, "4");
        break;  // "4,5" fits a total
      case Form::SBS:
        koy(5, "05.03.2009"), koy(6, "K"), koy(7, "4");
        for (int i = 0; i < 4; ++i) koy(i, "20");
        break;
      case Form::LYS1:
      case Form::LYS2:
      case Form::LYS3:
      case Form::LYS4:
        koy(13, "05.03.2009");
        break;
      case Form::DBS:
        koy(13, "05.03.2009");
        break;
      case Form::Genel:
        break;
    }
  }
  bool Kaydet() {
    auto* dugme = pencere->findChild<QPushButton*>("Command1");
    if (!dugme->isEnabled()) return false;
    dugme->click();
    return true;
  }
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }
  void Cik() { pencere->findChild<QPushButton*>("Command2")->click(); }

  db::Recordset& Tablo(Form f) {
    switch (f) {
      case Form::TANI:
        return *oturum.TabloSabit7;
      case Form::OSS:
        return *oturum.TabloSabit;
      case Form::YGS:
        return *oturum.TabloSabit2;
      case Form::SBS:
        return *oturum.TabloSabit1;
      case Form::LYS1:
        return *oturum.TabloSabit3;
      case Form::LYS2:
        return *oturum.TabloSabit4;
      case Form::LYS3:
        return *oturum.TabloSabit5;
      case Form::LYS4:
        return *oturum.TabloSabit6;
      default:
        return *oturum.TabloDbsSabit;
    }
  }
  // What the box's constant holds now: the field's number, or the item's text in sinav.ini;
  // "" for an empty one.
  QString Saklanan(const Kutu& k) {
    if (k.form == Form::Genel) {
      const QStringList satirlar = IniOku();
      const int satir = k.alan.section(':', 0, 0).toInt(), oge = k.alan.section(':', 1, 1).toInt();
      if (satir > satirlar.size()) return QStringLiteral("(yok)");
      QString deger = satirlar.at(satir - 1);
      if (deger.contains('=')) deger = deger.section('=', 1);
      return deger.split(';').value(oge - 1).trimmed();
    }
    const db::Value v = Alan(Tablo(k.form), "1", k.alan);
    return db::IsNull(v) ? QString() : QString::number(v.toDouble(), 'g', 7);
  }
  // The exam's row is gone: the next opening is a new exam's.
  void Sil(Form f) {
    db::Recordset& t = Tablo(f);
    t.Requery();
    while (t.RecordCount() > 0 && t.FindFirst({db::WhereEqual("s_no", "1")}))
      ASSERT_TRUE(t.Delete().ok());
  }
  void Bosalt(const Kutu& k) {
    db::Recordset& t = Tablo(k.form);
    t.Requery();
    ASSERT_TRUE(t.FindFirst({db::WhereEqual("s_no", "1")}));
    ASSERT_TRUE(t.Edit().ok());
    ASSERT_TRUE(t.Set(k.alan, db::Value()).ok());
    ASSERT_TRUE(t.Update().ok());
  }

  QPointer<QWidget> pencere;
};

// One form's boxes each, in their order: a box's save finds the boxes before it as they left
// the form.
class FormunKutulari : public SayiKutulari, public ::testing::WithParamInterface<Form> {
 protected:
  std::vector<Kutu> Kutulari() const {
    std::vector<Kutu> hepsi = Kutular(), bunlar;
    for (const Kutu& k : hepsi)
      if (k.form == GetParam()) bunlar.push_back(k);
    return bunlar;
  }
};

TEST_P(FormunKutulari, EveryNumberBoxStoresANumberAsTypedRefusesTheRestAndKeepsEmptyEmpty) {
  const std::vector<Kutu> kutular = Kutulari();
  ASSERT_FALSE(kutular.empty());
  for (const Kutu& k : kutular) {
    SCOPED_TRACE(::testing::PrintToString(k));
    const bool genel = k.form == Form::Genel;
    // A number typed the Turkish way, and the other way.
    std::vector<std::pair<QString, QString>> sayilar;  // typed, then stored
    switch (k.tur) {
      case Tur::Ondalik:
        sayilar = genel ? std::vector<std::pair<QString, QString>>{{" 0,5 ", "0,5"}, {"1.5", "1.5"}}
                        : std::vector<std::pair<QString, QString>>{{"0,5", "0.5"}, {" 1.5", "1.5"}};
        break;
      case Tur::Sayi:
      case Tur::SoruNo:
        sayilar = {{"12", "12"}};
        break;
      case Tur::Ceza:
        sayilar = {{"4", "4"}};
        break;
    }
    for (const auto& [yazilan, saklanan] : sayilar) {
      Ac(k.form);
      Doldur(k.form, k.kutu);
      Koy(k.kutu, yazilan);
      ASSERT_TRUE(Kaydet()) << yazilan.toStdString();
      EXPECT_TRUE(Kapandi()) << yazilan.toStdString();
      EXPECT_EQ(Saklanan(k), saklanan) << yazilan.toStdString();
    }
    const QString onceki = Saklanan(k);

    // Texts that are not wholly a number; "0," is what a full box keeps of "0,5".
    QStringList hatalilar;
    switch (k.tur) {
      case Tur::Ondalik:
        hatalilar = {"0,5A", "0,", "1;2"};
        break;
      case Tur::Sayi:
        // "-1" questions would be evaluated as a count; DBS stores 0 for it, its range's floor.
        hatalilar = {"1A", "4,", ",5"};
        if (k.form != Form::DBS) hatalilar << "-1";
        break;
      case Tur::SoruNo:
        hatalilar = {"1A", "4,", ",5"};
        break;
      case Tur::Ceza:
        hatalilar = {"A", ","};
        break;
    }
    Ac(k.form);
    Doldur(k.form, k.kutu);
    for (const QString& hatali : hatalilar) {
      dialoglar->clear();
      Koy(k.kutu, hatali);
      ASSERT_TRUE(Kaydet()) << hatali.toStdString();
      ASSERT_EQ(dialoglar->messages().size(), 1) << hatali.toStdString();
      EXPECT_TRUE(dialoglar->messages().front().contains(k.baslik))
          << hatali.toStdString() << ": " << dialoglar->messages().front().toStdString();
      EXPECT_FALSE(Kapandi()) << hatali.toStdString();
      if (Kutusu(k.kutu)->isVisibleTo(pencere)) {  // the shortcut weights and units never show
        EXPECT_EQ(pencere->focusWidget(), Kutusu(k.kutu)) << hatali.toStdString();
      }
      EXPECT_EQ(Saklanan(k), onceki) << hatali.toStdString();
    }
    // "Genel Sabitler": an emptied box is an empty item, opens empty and stays so through an
    // unchanged save. The forms' empty boxes are the next test's; a form's field is emptied
    // here, so that the next box's total does not count it.
    if (!genel) {
      Bosalt(k);
      continue;
    }
    dialoglar->clear();
    Koy(k.kutu, "");
    ASSERT_TRUE(Kaydet());
    EXPECT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();
    EXPECT_EQ(Saklanan(k), "");
    Ac(k.form);
    EXPECT_EQ(Kutusu(k.kutu)->text(), "");
    ASSERT_TRUE(Kaydet());
    EXPECT_TRUE(Kapandi());
    EXPECT_EQ(Saklanan(k), "");
  }
}

// The forms' own: "Genel Sabitler" keeps its empty boxes empty, as the test above shows.
class FormunBosKutulari : public FormunKutulari {};

TEST_P(FormunBosKutulari, AnEmptyBoxStoresZeroOrNothingAsItsFormSaysAndAnEmptyConstantStaysEmpty) {
  for (const Kutu& k : Kutulari()) {
    SCOPED_TRACE(::testing::PrintToString(k));
    const QString bosSaklanan = k.sifir ? QStringLiteral("0") : QString();

    // A new exam's row: added by this opening, or left with "Çı&kış" and opened again. It opens
    // empty; saved empty, the box stores its form's empty value.
    for (const bool geriDondu : {false, true}) {
      Sil(k.form);
      Ac(k.form);
      if (geriDondu) {
        Cik();
        ASSERT_TRUE(Kapandi());
        Ac(k.form);
      }
      EXPECT_EQ(Kutusu(k.kutu)->text(), "") << geriDondu;
      if (k.gerekli) continue;
      Doldur(k.form, k.kutu);
      ASSERT_TRUE(Kaydet()) << geriDondu;
      EXPECT_TRUE(Kapandi()) << geriDondu << dialoglar->messages().join('|').toStdString();
      EXPECT_EQ(Saklanan(k), bosSaklanan) << geriDondu;
    }

    // A found row whose field holds a value: the emptied box stores 0, or the field keeps it
    // and the save names the box among those whose old value was kept; the window stays open.
    const QString deger = k.tur == Tur::Ondalik ? "1,5" : k.tur == Tur::Ceza ? "4" : "12";
    const QString saklanan = k.tur == Tur::Ondalik ? "1.5" : deger;
    if (!k.gerekli) {
      Ac(k.form);
      Doldur(k.form, k.kutu);
      Koy(k.kutu, deger);
      ASSERT_TRUE(Kaydet());
      ASSERT_EQ(Saklanan(k), saklanan);
      Ac(k.form);
      dialoglar->clear();
      Koy(k.kutu, "");
      ASSERT_TRUE(Kaydet());
      EXPECT_EQ(Saklanan(k), k.sifir ? QStringLiteral("0") : saklanan);
      if (k.sifir) {
        EXPECT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();
      } else {
        EXPECT_FALSE(Kapandi());
        ASSERT_EQ(dialoglar->messages().size(), 1);
        EXPECT_EQ(dialoglar->messages().front(),
                  QString::fromUtf8("Şu kutulardaki değerler kaydedilemedi, eski değerleri "
                                    "korundu:\n") +
                      k.baslik + QString::fromUtf8("\nDiğer bilgiler kaydedildi."));
        if (Kutusu(k.kutu)->isVisibleTo(pencere)) {
          EXPECT_EQ(pencere->focusWidget(), Kutusu(k.kutu));
        }
        Cik();
      }
    }

    // A found row whose field is empty: the box opens empty and, saved unchanged, stays so.
    Bosalt(k);
    Ac(k.form);
    EXPECT_EQ(Kutusu(k.kutu)->text(), "");
    if (k.gerekli) continue;
    Doldur(k.form, k.kutu);
    ASSERT_TRUE(Kaydet());
    EXPECT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();
    EXPECT_EQ(Saklanan(k), "");
    Ac(k.form);
    EXPECT_EQ(Kutusu(k.kutu)->text(), "");
    ASSERT_TRUE(Kaydet());
    EXPECT_TRUE(Kapandi());
    EXPECT_EQ(Saklanan(k), "");
  }
}

const char* const kFormAdi[] = {"TANI", "OSS",  "YGS",  "SBS", "LYS1",
                                "LYS2", "LYS3", "LYS4", "DBS", "Genel"};
void PrintTo(Form f, std::ostream* os) { *os << kFormAdi[static_cast<int>(f)]; }
std::string FormAdi(const ::testing::TestParamInfo<Form>& bilgi) {
  return kFormAdi[static_cast<int>(bilgi.param)];
}
INSTANTIATE_TEST_SUITE_P(Formlar, FormunKutulari,
                         ::testing::Values(Form::TANI, Form::OSS, Form::YGS, Form::SBS, Form::LYS1,
                                           Form::LYS2, Form::LYS3, Form::LYS4, Form::DBS,
                                           Form::Genel),
                         FormAdi);
INSTANTIATE_TEST_SUITE_P(Formlar, FormunBosKutulari,
                         ::testing::Values(Form::TANI, Form::OSS, Form::YGS, Form::SBS, Form::LYS1,
                                           Form::LYS2, Form::LYS3, Form::LYS4, Form::DBS),
                         FormAdi);

// A count the save refuses keeps its stored value, and the total beside it is the sum of the
// counts as stored, the refused one's old value included, never the sum of the boxes: a stored
// total always equals its stored members, and the cards print it.
TEST_F(SayiKutulari, ATotalIsTheSumOfItsCountsAsStored) {
  const struct {
    Form form;
    int kutu;
    const char* alan;
    const char* baslik;
    int diger;  // another count of the same total, changed in the same save
    const char* digerAlan;
    const char* toplam;
  } durumlar[] = {
      {Form::OSS, 2, "fizikss", "1. Bölüm Fizik Soru Sayısı", 80, "geoss", "Say1ss"},
      {Form::OSS, 7, "tarss", "1. Bölüm Tarih Soru Sayısı", 8, "Cogss", "Soz1ss"},
      {Form::OSS, 49, "Mat2", "2. Bölüm Matematik Soru Sayısı", 50, "fiz2", "Say2ss"},
      {Form::OSS, 56, "Psi2", "2. Bölüm Psikoloji Soru Sayısı", 54, "Tur2", "Soz2ss"},
      {Form::YGS, 1, "MatSS", "Matematik Soru Sayısı", 11, "geoss", "Say1ss"},
      {Form::YGS, 7, "tarss", "Tarih Soru Sayısı", 8, "Cogss", "Soz1ss"},
  };
  for (const auto& d : durumlar) {
    for (const char* hatali : {"0,5", "-1", "X"}) {
      SCOPED_TRACE(::testing::Message() << d.alan << " " << hatali);
      const auto saklanan = [&](const char* alan) {
        return Alan(Tablo(d.form), "1", alan).toDouble();
      };
      Ac(d.form);
      Doldur(d.form, QString());
      Koy(F(d.kutu), "2");
      Koy(F(d.diger), "1");
      ASSERT_TRUE(Kaydet());
      ASSERT_TRUE(Kapandi()) << dialoglar->messages().join('|').toStdString();
      const double onceki = saklanan(d.toplam);

      dialoglar->clear();
      Ac(d.form);
      Koy(F(d.kutu), hatali);  // "0,5" is kept as "0,", what the box holds of it
      Koy(F(d.diger), "4");
      ASSERT_TRUE(Kaydet());
      ASSERT_EQ(dialoglar->messages().size(), 1);
      EXPECT_TRUE(dialoglar->messages().front().contains(QString::fromUtf8(d.baslik)))
          << dialoglar->messages().front().toStdString();
      EXPECT_EQ(saklanan(d.alan), 2);
      EXPECT_EQ(saklanan(d.digerAlan), 4);
      EXPECT_EQ(saklanan(d.toplam), onceki + 3);
    }
  }
}

}  // namespace
}  // namespace constantstest
