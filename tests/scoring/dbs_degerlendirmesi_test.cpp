// The DBS evaluation end to end on small exams in dbs.mdb: the worked sheet, nets and scores, the
// key characters, the ranks, the cutting at the settings' number width, booklets without keys,
// and the stops that must change nothing.
#include <gtest/gtest.h>

#include "dbs_tani_fixture.h"
#include "scoring/dbs_tablosu.h"
#include "scoring/degerlendirme_gorevleri.h"

namespace scoringtest {
namespace {

using scoring::AktifDY;

const QString kTamam = QStringLiteral("Değerlendirme işlemi tamamlandı. ");

class DbsDegerlendirme : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(o.ok());
    o.DbsSabitYaz("5");
    o.DbsAnahtarYaz("5", 'A', "ABXC F");
  }
  db::Database& Dbs() { return *o.oturum.VeriTabaniDbs; }
  QStringList Sonuclar(const QStringList& alanlar) { return o.Satirlar(Dbs(), "oss5", alanlar); }

  DbsTaniOrtami o;
};

TEST_F(DbsDegerlendirme, WorkedSheet) {
  const auto rapor = o.Dbs(o.DbsDosyaYaz({{"AYŞE YILMAZ", "101", "00001", "A", "ACDCBB"}}));
  ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_EQ(rapor.kagitSayisi, 1);
  EXPECT_TRUE(o.dialogs->prompts().empty());
  EXPECT_EQ(AktifDY, 4);
  EXPECT_EQ(o.dersAdiDBS, "Fizik");
  EXPECT_EQ(o.durumlar.last(), kTamam);
  // One line: a total of lines + 1 for the scoring and for the storing pass.
  EXPECT_EQ(o.yuzdeler, std::vector<int>({50, 50}));
  EXPECT_EQ(o.olaylar, QStringList({"dosyaSor", "kilidiAc"}));

  const auto satirlar = o.Kayitlar(Dbs(), "oss5");
  ASSERT_EQ(satirlar.size(), 1u);
  const auto& r = satirlar[0];
  // Right A, C under B wrong, X right whatever the mark, C right, a cancelled place, F takes B.
  const std::map<QString, double> sayilar = {{"E_SD", 4},          {"E_SY", 1},
                                             {"E_SN", 3.75},       {"E_SOSPUAN", 9.375},
                                             {"der_sos", 1},       {"gder_sos", 1}};
  for (const auto& [alan, d] : sayilar) EXPECT_DOUBLE_EQ(r.at(alan).toDouble(), d) << alan.toStdString();
  const std::map<QString, QString> metinler = {
      {"s_no", "5"},       {"E_Adi", Pad("AYŞE YILMAZ", 20)}, {"E_Grno", "101"},
      {"E_DERNO", "00001"}, {"E_KT", "A"},                    {"E_CEVSOS", Pad("AcDCbB", 120)}};
  for (const auto& [alan, d] : metinler) EXPECT_EQ(r.at(alan).toString(), d) << alan.toStdString();
  // The 41 fields nothing writes stay empty, not 0.
  for (const char* alan : {"E_FD", "E_FENPUAN", "E_MATD", "E_FELN", "der_fen", "gder_ea",
                           "E_CEVFEN", "tt", "E_EAAD"})
    EXPECT_TRUE(db::IsNull(r.at(alan))) << alan;
  // The sheet table holds the sheet as read.
  EXPECT_EQ(o.Satirlar(Dbs(), "OSGECICI", {"E_Derno", "E_Kt", "E_CEVSOS"}),
            QStringList{"00001|A|" + Pad("ACDCBB", 120)});
}

TEST_F(DbsDegerlendirme, NetAndScore) {
  o.DbsAnahtarYaz("5", 'A', QString(14, 'A'));
  const struct {
    int dy, yanlis;
    double net, puan;
  } durumlar[] = {{4, 4, 9, 22.5}, {0, 4, 10, 25}, {4, 3, 9.25, 23.125}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.dy * 10 + d.yanlis);
    o.DbsSabitYaz("5", {{"dy", d.dy}});
    o.dialogs->Answer(ui::Answer::Ok);  // evaluated before from the second case on
    const QString cevap = QString(10, 'A') + QString(d.yanlis, 'B');
    ASSERT_EQ(o.Dbs(o.DbsDosyaYaz({{"A", "101", "00001", "A", cevap}})).sonuc,
              DegerlendirmeSonucu::Tamamlandi);
    EXPECT_EQ(Sonuclar({"E_SD", "E_SY", "E_SN", "E_SOSPUAN"}),
              QStringList{QString("10|%1|%2|%3").arg(d.yanlis).arg(d.net).arg(d.puan)});
  }
}

// A faulty key character stops the run at the first sheet with a mark under it, and the earlier
// results stay; "P" to "U" take no mark and the run goes on.
TEST_F(DbsDegerlendirme, KeyCharactersUnderAMark) {
  const QString dosya = o.DbsDosyaYaz({{"İLK", "101", "00001", "A", "A"},
                                       {"İKİNCİ", "101", "00002", "A", "A     B"}});
  ASSERT_EQ(o.Dbs(dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  for (const char* c : {"Z", "x"}) {
    SCOPED_TRACE(c);
    o.DbsAnahtarYaz("5", 'A', QString("ABXC F") + c);
    const QStringList once = o.Goruntu();
    o.dialogs->clear();
    o.dialogs->Answer(ui::Answer::Ok);
    EXPECT_EQ(o.Dbs(dosya).sonuc, DegerlendirmeSonucu::Durdu);
    EXPECT_EQ(o.dialogs->messages(),
              QStringList{"Cevap anahtarında hatalı giriş." + ui::SatirSonu +
                          "Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin." +
                          ui::SatirSonu +
                          "00002 numaralı İKİNCİ isimli öğrencinin kağıdı, Fizik testinin 7. sorusu."});
    EXPECT_EQ(o.Goruntu(), once);
    EXPECT_FALSE(o.durumlar.contains(kTamam));
  }
  o.DbsAnahtarYaz("5", 'A', "ABXC FP");
  o.dialogs->Answer(ui::Answer::Ok);
  ASSERT_EQ(o.Dbs(dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  EXPECT_EQ(Sonuclar({"E_SD", "E_SY", "E_CEVSOS"}),
            QStringList({"2|0|" + Pad("A", 120), "2|1|" + Pad("A     b", 120)}));
}

TEST_F(DbsDegerlendirme, RanksOverallAndInGroups) {
  o.DbsSabitYaz("5", {{"dy", 0}, {"SOZ_SAP", 10.0}});
  o.DbsAnahtarYaz("5", 'A', QString(10, 'A'));
  auto kagit = [](const char* grup, int dogru) {
    return DbsKagit{"ÖĞRENCİ", grup, QString::number(dogru * 10), "A", QString(dogru, 'A')};
  };
  const struct {
    const char* ad;
    std::vector<DbsKagit> kagitlar;
    QStringList dereceler;  // der_sos|gder_sos per sheet
  } durumlar[] = {
      {"two groups", {kagit("001", 5), kagit("001", 7), kagit("002", 6), kagit("002", 3)},
       {"3|2", "1|1", "2|1", "4|2"}},
      // 07 and 7 are one class, numbered as the group index holds them: 07 before 7. A blank
      // or lettered group is a group of its own.
      {"group numbers by value",
       {kagit("07", 5), kagit("7", 7), kagit("   ", 4), kagit("   ", 2), kagit("7A", 6)},
       {"3|1", "1|2", "4|1", "5|2", "2|1"}},
      // Equal scores: the later sheet first.
      {"ties", {kagit("001", 7), kagit("001", 7), kagit("001", 7), kagit("001", 5)},
       {"3|3", "2|2", "1|1", "4|4"}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    o.dialogs->Answer(ui::Answer::Ok);
    ASSERT_EQ(o.Dbs(o.DbsDosyaYaz(d.kagitlar)).sonuc, DegerlendirmeSonucu::Tamamlandi)
        << o.dialogs->messages().join(" / ").toStdString();
    EXPECT_EQ(Sonuclar({"der_sos", "gder_sos"}), d.dereceler);
  }
}

// The number of the settings' width in columns 24 on, the booklet after it, the answers after
// that; a blank booklet is "A".
TEST_F(DbsDegerlendirme, CutAtTheNumberWidthOfTheSettings) {
  o.DbsAnahtarYaz("5", 'A', "AB");
  o.DbsAnahtarYaz("5", 'B', "BA");
  o.oturum.ayarlar.OgrenciNoUzunlugu = 7;
  const QString ad = Pad("ALİ VELİ", 20);
  const QString dosya = o.DosyaYaz(text::ToCp1254(ad + "1011234567 AB\r\n" + ad + "1017654321BAB\r\n"),
                                   "yedi.dat");
  ASSERT_EQ(o.Dbs(dosya).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_EQ(o.Satirlar(Dbs(), "OSGECICI", {"E_GrNo", "E_Derno", "E_Kt"}),
            QStringList({"101|1234567|A", "101|7654321|B"}));
  EXPECT_EQ(Sonuclar({"E_DERNO", "E_KT", "E_SD", "E_SY", "E_CEVSOS"}),
            QStringList({"1234567|A|2|0|" + Pad("AB", 120), "7654321|B|0|2|" + Pad("ab", 120)}));

  o.oturum.ayarlar.OgrenciNoUzunlugu = 11;
  o.dialogs->Answer(ui::Answer::Ok);
  ASSERT_EQ(o.Dbs(o.DbsDosyaYaz({{"UZUN", "101", "12345678901", "A", "A"}})).sonuc,
            DegerlendirmeSonucu::Tamamlandi);
  EXPECT_EQ(Sonuclar({"E_DERNO", "E_SD"}), QStringList{"12345678901|1"});
}

// A reader file written for a 4-digit number, evaluated with "Öğr. No Karakter" 5, stops before
// anything is replaced, naming both widths; with the width set to 4 the same file is scored.
TEST_F(DbsDegerlendirme, AFileOfAnotherNumberWidthStopsUntilItsWidthIsSet) {
  const QString anahtar = QString("ABCDE").repeated(8);
  o.DbsAnahtarYaz("5", 'A', anahtar);
  o.oturum.ayarlar.OgrenciNoUzunlugu = 4;
  const QString dosya = o.DbsDosyaYaz(
      {{"TAM", "101", "1234", "A", anahtar}, {"YARIM", "101", "1235", "A", anahtar.left(20)}},
      "dort.dat");
  o.oturum.ayarlar.OgrenciNoUzunlugu = 5;
  const QStringList once = o.Goruntu();
  EXPECT_EQ(o.Dbs(dosya).sonuc, DegerlendirmeSonucu::Durdu);
  EXPECT_EQ(o.dialogs->messages(), QStringList{startup::BaskaGenislikMesaji(dosya, 4, 148, 5)});
  EXPECT_EQ(o.Goruntu(), once);
  EXPECT_EQ(o.olaylar.filter("Ac"), QStringList{"kilidiAc"});

  o.oturum.ayarlar.OgrenciNoUzunlugu = 4;
  o.dialogs->clear();
  ASSERT_EQ(o.Dbs(dosya).sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  EXPECT_EQ(Sonuclar({"E_DERNO", "E_SD", "E_SY"}), QStringList({"1234|40|0", "1235|20|0"}));
}

// Each stop shows its message, leaves every table of both databases exactly as it was and never
// shows the completion text; missing constants open the constants form after the unlock.
TEST_F(DbsDegerlendirme, StopsChangeNothing) {
  const QString dosya = o.DbsDosyaYaz({{"AYŞE", "101", "00001", "A", "ACDCBB"}});
  ASSERT_EQ(o.Dbs(dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  const QString yeni = o.DbsDosyaYaz({{"YENİ", "102", "00002", "A", "AB"}}, "yeni.dat");
  auto kitapcikli = [&](const char* kt, const QString& ad) {
    return o.DbsDosyaYaz({{"YENİ", "102", "00002", "A", "AB"}, {"HATALI", "102", "00003", kt, "A"}},
                         ad);
  };
  const QString f = kitapcikli("F", "f.dat"), a = kitapcikli("a", "a.dat"),
                b = kitapcikli("B", "b.dat");
  const QString bos = o.DosyaYaz(QByteArray(20, '\0') + QByteArray(3, ' ') + QByteArray(5, '\0') + "\r\n\r\n",
                                 "bos.dat");
  const QString yok = o.klasor.file("yok.dat");
  auto sabit = [this](std::map<QString, db::Value> d) { return [this, d] { o.DbsSabitYaz("5", d); }; };
  auto sabitGeri = [this] { o.DbsSabitYaz("5"); };
  auto anahtar = [this](const QString& a) { return [this, a] { o.DbsAnahtarYaz("5", 'A', a); }; };
  auto sabitSil = [this] {
    o.DbsSabitYaz("6");
    auto& t = *o.oturum.TabloDbsSabit;
    t.SetIndex("S_NO");
    ASSERT_TRUE(t.Seek({"5"}));
    ASSERT_TRUE(t.Delete());
  };
  auto anahtarSil = [this] {
    auto& t = *o.oturum.TabloDbsCevap;
    t.SetIndex("S_No");
    ASSERT_TRUE(t.Seek({"5"}));
    ASSERT_TRUE(t.Delete());
  };
  const QString sabitYok = "Bu sınava ait sabit değerler girilmemiş." + ui::SatirSonu +
                           "Bilgileri girdikten sonra tekrar değerlendirin.";
  const QString anahtarYok = "Cevap anahtarlarını kontrol edin. Tekrar değerlendirin.";
  const auto anahtarsiz = [&](const char* kitapcik) {
    return QString("%1 kitapçığının cevap anahtarı girilmemiş.").arg(kitapcik) + ui::SatirSonu +
           anahtarYok;
  };
  auto kitapcikHatasi = [](const char* kt) {
    return QString("00003 numaralı HATALI isimli öğrencinin kitapçık türü (\"%1\") hatalı.").arg(kt) +
           ui::SatirSonu + "Kitapçık türünü düzeltip tekrar değerlendirin.";
  };
  const struct {
    const char* ad;
    std::function<void()> hazirla;
    QString dosya;
    bool soruSorulur;  // the re-evaluation question is reached (and answered Tamam)
    QString mesaj;     // "" for none
    bool sabitlerAcilir;
    std::function<void()> geriAl;
  } durumlar[] = {
      {"no constants row", sabitSil, yeni, false, sabitYok, true, sabitGeri},
      {"empty penalty", sabit({{"dy", db::Value()}}), yeni, false, BosKutularMesaji({kCeza}), true,
       sabitGeri},
      {"missing file", [] {}, yok, false, yok + " isimli dosya bulunamadı", false, [] {}},
      {"no sheet", [] {}, bos, true,
       bos + " isimli dosyada okunmuş kağıt yok." + ui::SatirSonu + "Önceki sonuçlar değiştirilmedi.",
       false, [] {}},
      {"declined re-evaluation", [] {}, yeni, false, "", false, [] {}},
      {"no key row", anahtarSil, yeni, true, anahtarYok, false, anahtar("ABXC F")},
      {"key row without keys", anahtar(QString()), yeni, true, anahtarsiz("A"), false,
       anahtar("ABXC F")},
      // Keys for booklet A only: the booklet-B sheet is not scored with every question cancelled.
      {"booklet B without keys", [] {}, b, true, anahtarsiz("B"), false, [] {}},
      {"faulty key character", anahtar("?B"), yeni, true,
       "Cevap anahtarında hatalı giriş." + ui::SatirSonu +
           "Lütfen cevap anahtarlarını kontrol edin. Tekrar değerlendirin." + ui::SatirSonu +
           "00002 numaralı YENİ isimli öğrencinin kağıdı, Fizik testinin 1. sorusu.",
       false, anahtar("ABXC F")},
      {"booklet F", [] {}, f, true, kitapcikHatasi("F"), false, [] {}},
      {"booklet a", [] {}, a, true, kitapcikHatasi("a"), false, [] {}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    d.hazirla();
    const QStringList once = o.Goruntu();
    o.dialogs->clear();
    if (d.soruSorulur) o.dialogs->Answer(ui::Answer::Ok);
    const auto rapor = o.Dbs(d.dosya);
    EXPECT_NE(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi);
    EXPECT_EQ(o.dialogs->messages(), d.mesaj.isEmpty() ? QStringList() : QStringList{d.mesaj});
    EXPECT_EQ(o.dialogs->pendingAnswers(), 0);
    EXPECT_EQ(o.Goruntu(), once);
    EXPECT_FALSE(o.durumlar.contains(kTamam));
    EXPECT_EQ(o.olaylar.filter("Ac"),
              d.sabitlerAcilir ? QStringList({"kilidiAc", "sabitlerAc"}) : QStringList{"kilidiAc"});
    d.geriAl();
  }
}

TEST(DbsDegerlendirmeBos, EmptyConstantsTable) {
  DbsTaniOrtami o;
  ASSERT_TRUE(o.ok());
  o.DbsAnahtarYaz("5", 'A', "A");
  const QStringList once = o.Goruntu();
  EXPECT_EQ(o.Dbs(o.DbsDosyaYaz({{"A", "101", "00001", "A", "A"}})).sonuc, DegerlendirmeSonucu::Durdu);
  EXPECT_EQ(o.dialogs->messages(), QStringList{"Bu sınava ait sabit değerler girilmemiş" + ui::SatirSonu +
                                               "Bilgileri girdikten sonra tekrar değerlendirin."});
  EXPECT_EQ(o.olaylar, QStringList({"kilidiAc", "sabitlerAc"}));
  EXPECT_EQ(o.Goruntu(), once);
}

// The results table of dbs.mdb: made once with its layout, never altered afterwards.
TEST(DbsTablosu, CreatedOnceWithItsLayout) {
  testsupport::TempFolder klasor;
  auto vt = db::Database::Create(klasor.file("dbs.mdb"));
  ASSERT_TRUE(vt);
  ASSERT_TRUE(scoring::DBSTablosuOlustur(*vt, "oss5"));
  const std::optional<db::TableDef> t = vt->GetTableDef("oss5");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->fields.size(), 53u);
  EXPECT_EQ(t->indexes.size(), 5u);
  ASSERT_TRUE(t->FindField("E_DERNO"));
  EXPECT_EQ(t->FindField("E_DERNO")->size, 11);
  EXPECT_EQ(t->fields.at(3).name, "E_DERNO");
  auto r = vt->OpenRecordset("oss5");
  ASSERT_TRUE(r->AddNew());
  ASSERT_TRUE(r->Set("E_Derno", "12345678901"));
  ASSERT_TRUE(r->Update());
  r.reset();
  EXPECT_FALSE(scoring::DBSTablosuOlustur(*vt, "oss5"));
  EXPECT_EQ(vt->OpenRecordset("oss5")->RecordCount(), 1);
}

TEST(DbsDegerlendirmeKaydi, RegisteredForDbsAndTani) {
  startup::Oturum oturum;
  testsupport::SahteKabuk kabuk(oturum);
  scoring::GorevleriKaydet(kabuk);
  EXPECT_TRUE(kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::DBS]);
  EXPECT_TRUE(kabuk.GorevKaydi().Degerlendir[sinav::SinavTuru::TANI]);
}

}  // namespace
}  // namespace scoringtest
