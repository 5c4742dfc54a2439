// "Sına&v Sil": which rows and tables one run takes away, as a table of cases over one seeded
// pair of databases; everything a case does not name stays as it was.
#include <map>
#include <ostream>

#include "admin/sinav_sil.h"
#include "bakim_fixture.h"
#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace admintest {
namespace {

using sinav::SinavOgesi;

// What one run can touch, counted through a connection of its own: "ygs:sabit:5" is the number
// of rows of `sabit` in ygs.mdb with exam number 5; "ygs:oss5" is 1 while that table exists.
using Sayim = std::map<std::string, int>;

// The numbers counted in each row table, whether or not it holds them. A case can name a count
// only for a number listed here. "05" has no seeded row and is counted apart from "5", since the
// key is compared as text.
const char* const kNolar[] = {"3", "5", "6", "8", "9", "12", "05"};
const std::pair<const char*, const char*> kSatirTablolari[] = {
    {"ygs", "sabit"}, {"ygs", "cevap"}, {"ygs", "sabit1"}, {"ygs", "cevap1"}, {"ygs", "sabit7"},
    {"ygs", "cevap7"}, {"dbs", "sabit"}, {"dbs", "cevap"}};
// Result tables are counted by name alone. "Konu5" ends in the number of an exam that several
// cases delete, yet no case names it, so it has to outlive them.
const std::pair<const char*, const char*> kSonucTablolari[] = {
    {"ygs", "oss5"}, {"ygs", "oss12"}, {"ygs", "fen5"}, {"ygs", "tani3"}, {"dbs", "oss5"}, {"ygs", "Konu5"}};

struct Silme {
  const char* ad;
  SinavOgesi oge;
  const char* girilen;
  int calisma = 1;                     // runs, each answered "Evet"
  ui::Answer cevap = ui::Answer::Yes;
  // Each value is the count left after the last run, not a difference: with two seeded rows of
  // exam 6, {"ygs:sabit:6", 1} says that one of them went.
  Sayim degisen;                       // the counts that change from the seeded ones
  QString soru;                        // the question asked, "" for none
  QString mesaj;                       // the message shown, "" for none
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const Silme& s, std::ostream* os) { *os << s.ad; }

class SinavSilTesti : public BakimTesti, public ::testing::WithParamInterface<Silme> {
 public:
  // The base comes first because it provides the session and shell used here. The counts in `ilk`
  // are taken last, once every row and table is in place; a failed ASSERT here keeps the test body
  // from running.
  void SetUp() override {
    BakimTesti::SetUp();
    auto satir = [](db::Recordset* rs, const char* no) { Ekle(rs, {{"s_no", QString::fromLatin1(no)}}); };
    // ÖSS: 5 evaluated, 12 the current exam, 8 never evaluated, 9 a key row alone, 6 twice.
    for (const char* no : {"5", "12", "8", "6", "6"}) satir(oturum.TabloSabit.get(), no);
    for (const char* no : {"5", "12", "9", "6", "6"}) satir(oturum.TabloCevap.get(), no);
    // The other types hold exams with the same number.
    satir(oturum.TabloSabit1.get(), "5");
    satir(oturum.TabloCevap1.get(), "5");
    satir(oturum.TabloDbsSabit.get(), "5");
    satir(oturum.TabloDbsCevap.get(), "5");
    satir(oturum.TabloSabit7.get(), "3");
    satir(oturum.TabloCevap7.get(), "3");
    db::Database& ygs = *oturum.VeriTabaniYgs;
    for (const char* t : {"oss5", "oss12", "Konu5"})
      ASSERT_TRUE(startup::TabloOlustur(ygs, startup::OssSonucDuzeni(t)).ok());
    ASSERT_TRUE(startup::TabloOlustur(ygs, startup::SbsSonucDuzeni("fen5")).ok());
    ASSERT_TRUE(startup::TabloOlustur(ygs, startup::OssSonucDuzeni("tani3")).ok());
    ASSERT_TRUE(startup::TabloOlustur(*oturum.VeriTabaniDbs, startup::DbsSonucDuzeni("oss5")).ok());
    kabuk.baglam.SinavNoOSS = "12";
    // No seeded row bears the number 4, so the refusal in "tani_aktif" has to come from this
    // context value and not from an exam that was found.
    kabuk.baglam.SinavNoTANI = "4";
    ilk = Say();
  }

  // Both databases are opened anew at each call, so the counts come from the files and not from
  // the session's open recordsets. Zeros are stored too, which gives every call the same 62 keys:
  // 8 tables by 7 numbers, and 6 result tables.
  Sayim Say() const {
    Sayim sayim;
    std::map<std::string, std::unique_ptr<db::Database>> vt;
    // The keys must cover the first member of each pair in the two lists above; for a name not
    // opened here, vt[v] would make a null pointer and the loops would call through it.
    vt["ygs"] = db::Database::Open(Program("ygs.mdb"));
    vt["dbs"] = db::Database::Open(Program("dbs.mdb"));
    for (const auto& [v, t] : kSatirTablolari) {
      std::unique_ptr<db::Recordset> rs = vt[v]->OpenRecordset(t);
      for (const char* no : kNolar) {
        int n = 0;
        // FindNext repeats the same condition from the row last found, so duplicates are counted:
        // exam 6 in the ÖSS `sabit` gives 2.
        for (bool var = rs->FindFirst({db::WhereEqual("s_no", QString::fromLatin1(no))}); var;
             var = rs->FindNext({db::WhereEqual("s_no", QString::fromLatin1(no))}))
          ++n;
        sayim[std::string(v) + ":" + t + ":" + no] = n;
      }
    }
    for (const auto& [v, t] : kSonucTablolari) sayim[std::string(v) + ":" + t] = vt[v]->HasTable(t) ? 1 : 0;
    return sayim;
  }

  Sayim ilk;
};

TEST_P(SinavSilTesti, TakesAwayWhatTheCaseNamesAndNothingElse) {
  const Silme& s = GetParam();
  kabuk.aktif = s.oge;
  for (int i = 0; i < s.calisma; ++i) {
    // One run uses up one typed text and at most one answer, so both are queued again for the next
    // run.
    dialogs->Text(QString::fromLatin1(s.girilen)).Answer(s.cevap);
    kabuk.gorevler.SinavSil();
  }
  // The whole map is compared, so a row or table lost beyond those the case names fails it as
  // surely as one that stayed.
  Sayim beklenen = ilk;
  for (const auto& [anahtar, sayi] : s.degisen) {
    // A misspelt key would be added by operator[] below and show up as a puzzling difference
    // between maps; this check names it instead.
    ASSERT_TRUE(beklenen.count(anahtar)) << anahtar;
    beklenen[anahtar] = sayi;
  }
  EXPECT_EQ(Say(), beklenen);

  const std::vector<ui::Prompt>& istemler = dialogs->prompts();
  ASSERT_FALSE(istemler.empty());
  EXPECT_EQ(istemler[0].kind, ui::Prompt::Kind::Input);
  EXPECT_EQ(istemler[0].text, QString::fromUtf8(admin::kSilinecekSinavSor));
  QStringList sorular;
  for (const ui::Prompt& p : istemler)
    if (p.kind == ui::Prompt::Kind::Ask) sorular << p.text;
  // With two runs the question is expected twice, so the second run may not skip it. An empty
  // `soru` demands that no question was asked at all, although an answer was queued.
  EXPECT_EQ(sorular, s.soru.isEmpty() ? QStringList() : QStringList(QList<QString>(s.calisma, s.soru)));
  EXPECT_EQ(dialogs->messages(), s.mesaj.isEmpty() ? QStringList() : QStringList{s.mesaj});

  EXPECT_FALSE(kabuk.kilitli);
  // The shell is locked once per run, also when the run ends early on an empty, unknown or refused
  // number, and is free again afterwards.
  EXPECT_EQ(kabuk.kilitlemeler, s.calisma);
  EXPECT_EQ(kabuk.baglam.SinavNoOSS, "12");  // the context is never changed
}

const QString kRed = QString::fromUtf8(admin::kAktifSinavSilinemez1) + ui::SatirSonu +
                     QString::fromUtf8(admin::kAktifSinavSilinemez2);

// The deletion rests on a `sabit` row of the chosen type: 8 has one and no `cevap` row, and is
// asked about; 9 has only the `cevap` row and ends in silence, as does 5 under the ygs item,
// though other types hold a 5. " 5 " is trimmed, while "05" and "00005" are not read as 5.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SinavSilTesti,
    ::testing::Values(
        Silme{"bos_cevap", SinavOgesi::OSS, "", 1, ui::Answer::Yes, {}, "", ""},
        Silme{"aktif_sinav", SinavOgesi::OSS, "12", 1, ui::Answer::Yes, {}, "", kRed},
        Silme{"degerlendirilmis_oss", SinavOgesi::OSS, " 5 ", 1, ui::Answer::Yes,
              {{"ygs:sabit:5", 0}, {"ygs:cevap:5", 0}, {"ygs:oss5", 0}}, "ÖSS 5 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"hayir", SinavOgesi::OSS, "5", 1, ui::Answer::No, {}, "ÖSS 5 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"degerlendirilmemis", SinavOgesi::OSS, "8", 1, ui::Answer::Yes, {{"ygs:sabit:8", 0}},
              "ÖSS 8 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"sabitsiz_anahtar", SinavOgesi::OSS, "9", 1, ui::Answer::Yes, {}, "", ""},
        Silme{"bastaki_sifir", SinavOgesi::OSS, "05", 1, ui::Answer::Yes, {}, "", ""},
        Silme{"uzun_no", SinavOgesi::OSS, "00005", 1, ui::Answer::Yes, {}, "", ""},
        Silme{"tablo_adi_olamayan", SinavOgesi::OSS, "5]", 1, ui::Answer::Yes, {}, "", ""},
        Silme{"iki_satirdan_biri", SinavOgesi::OSS, "6", 1, ui::Answer::Yes, {{"ygs:sabit:6", 1}, {"ygs:cevap:6", 1}},
              "ÖSS 6 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"iki_calisma_iki_satir", SinavOgesi::OSS, "6", 2, ui::Answer::Yes, {{"ygs:sabit:6", 0}, {"ygs:cevap:6", 0}},
              "ÖSS 6 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"sbs_fen_ogesi", SinavOgesi::Fen, "5", 1, ui::Answer::Yes,
              {{"ygs:sabit1:5", 0}, {"ygs:cevap1:5", 0}, {"ygs:fen5", 0}}, "SBS 5 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"dbs", SinavOgesi::DBS, "5", 1, ui::Answer::Yes,
              {{"dbs:sabit:5", 0}, {"dbs:cevap:5", 0}, {"dbs:oss5", 0}}, "DBS 5 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"tani", SinavOgesi::tani, "3", 1, ui::Answer::Yes,
              {{"ygs:sabit7:3", 0}, {"ygs:cevap7:3", 0}, {"ygs:tani3", 0}}, "TANI 3 numaralı sınav silinecek. Emin misiniz?", ""},
        Silme{"tani_aktif", SinavOgesi::tani, "4", 1, ui::Answer::Yes, {}, "", kRed},
        Silme{"baska_turun_numarasi", SinavOgesi::ygs, "5", 1, ui::Answer::Yes, {}, "", ""}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The refusal lasts only while the exam is the current one.
TEST_F(BakimTesti, TheCurrentExamGoesOnceAnotherNumberIsChosen) {
  Ekle(oturum.TabloSabit.get(), {{"s_no", QStringLiteral("12")}});
  kabuk.baglam.SinavNoOSS = "12";
  // No answer is queued with this text, because the refusal comes before any question.
  dialogs->Text(QStringLiteral("12"));
  kabuk.gorevler.SinavSil();
  EXPECT_TRUE(admin::SinavVar(oturum, sinav::SinavTuru::OSS, "12"));
  kabuk.baglam.SinavNoOSS = "3";
  dialogs->Text(QStringLiteral("12")).Answer(ui::Answer::Yes);
  kabuk.gorevler.SinavSil();
  EXPECT_FALSE(admin::SinavVar(oturum, sinav::SinavTuru::OSS, "12"));
  // The single refusal belongs to the first run; the second one deleted the exam without a
  // message.
  EXPECT_EQ(dialogs->messages(), QStringList{kRed});
}

}  // namespace
}  // namespace admintest
