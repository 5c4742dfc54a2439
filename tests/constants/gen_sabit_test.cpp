// The general-settings dialog: loading sinav.ini into its boxes, "&Tamam" writing all 56 lines and
// putting the settings into effect, the start-type buttons and the theme choice.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "constants/gen_sabit.h"
#include "constants/gen_sabit_kurallari.h"
#include "sabit_oturumu.h"
#include "startup/ayarlari_oku.h"

namespace constantstest {
namespace {

using constants::GenSabit;

// Checks the general-settings dialog against the 56-line sinav.ini in a temporary folder and
// against the live settings in oturum.ayarlar. Tests prepare a file or leave it out, open the
// dialog with Ac, change boxes and press Tamam, then compare the file, the settings and the hook
// records. Start type and theme choices take effect at once, without Tamam, whereas the other
// boxes tested reach the settings after a successful write. The last tests call the student-number
// rules directly, without a dialog.
class GenSabitTest : public SabitOturumu {
 protected:
  // The hooks given to the dialog capture this fixture, so the dialog must go before the fixture
  // does.
  void TearDown() override { delete pencere; }

  // Opens a fresh dialog whose hooks record into secilenTemalar and kayit. Neither record is reset
  // here, so they add up over several openings in one test.
  GenSabit* Ac() {
    constants::GenSabitKancalari k;
    k.temaSecildi = [this](const QString& tema) { secilenTemalar << tema; };
    k.kaydedildi = [this] { ++kayit; };
    delete pencere;
    pencere = new GenSabit(kabuk, k);
    pencere->show();
    return pencere;
  }
  QLineEdit* F(int i) { return pencere->findChild<QLineEdit*>(QString("txtFields(%1)").arg(i)); }
  // A separate family from txtFields with overlapping numbers: with the Farkli settings, F(49)
  // shows 10,2 but T(49) shows 30,1.
  QLineEdit* T(int i) { return pencere->findChild<QLineEdit*>(QString("Text1(%1)").arg(i)); }
  QCheckBox* Onay(const char* ad) { return pencere->findChild<QCheckBox*>(ad); }
  QComboBox* Tema() { return pencere->findChild<QComboBox*>("Combo15"); }
  QRadioButton* Secenek(int i) { return pencere->findChild<QRadioButton*>(QString("Option1(%1)").arg(i)); }
  void Tamam() { QTest::mouseClick(pencere->findChild<QPushButton*>("Command1"), Qt::LeftButton); }
  // On the indicator: a button takes clicks on its indicator and caption only.
  static void Tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }

  // Settings in which every item is told apart by its line and place: a number as the dialog
  // takes it, "<line>,<item>".
  static startup::GenelAyarlar Farkli() {
    startup::GenelAyarlar a;
    // Encodes the position as a decimal-comma number, so d(14, 6) gives 14,6 and a value landing
    // in the wrong box names its true origin.
    auto d = [](int satir, int oge) { return QString("%1,%2").arg(satir).arg(oge); };
    for (int i = 0; i < 6; ++i) {
      a.oss1[std::size_t(i)] = {d(2 + i, 1), d(2 + i, 2)};
      a.oss2[std::size_t(i)] = {d(8 + i, 1), d(8 + i, 2)};
      a.donustur1[std::size_t(i)] = d(18, i + 1);
      a.donustur2[std::size_t(i)] = d(19, i + 1);
    }
    const int dersSatirlari[3][5] = {{14, 15, 16, 17, 28}, {30, 31, 32, 33, 34}, {35, 36, 37, 38, 39}};
    // First of four consecutive limit lines for each class: 23 to 26, 40 to 43 and 44 to 47.
    const int sinirSatiri[3] = {23, 40, 44};
    for (int s = 0; s < 3; ++s) {
      startup::SbsSinifAyarlari& g = a.sbs[std::size_t(s)];
      startup::SbsDersAyari* dersler[5] = {&g.fen, &g.mat, &g.tur, &g.sos, &g.ing};
      for (int ders = 0; ders < 5; ++ders)
        for (int o = 0; o < 6; ++o) (*dersler[ders])[std::size_t(o)] = d(dersSatirlari[s][ders], o + 1);
      g.enKucukTmAsp = QString::number(sinirSatiri[s]);
      g.enBuyukTmAsp = QString::number(sinirSatiri[s] + 1);
      g.enKucukMfAsp = QString::number(sinirSatiri[s] + 2);
      g.enBuyukMfAsp = QString::number(sinirSatiri[s] + 3);
    }
    // The semicolon, equals sign and Turkish letters would expose a reader that split this line or
    // used the wrong encoding.
    a.kurumAdi = QString::fromUtf8("KURUM; ADI=ÇĞİÖŞÜ");
    a.logo = 1;
    a.isim = 2;
    a.aracCubugu = 1;
    a.ogrenciNoUzunlugu = "7";
    a.temaAdi = "Osmanli";
    for (int i = 0; i < 4; ++i) {
      a.taniVarsayilan1[std::size_t(i)] = QString("Ders%1").arg(i + 1);
      a.taniVarsayilan2[std::size_t(i)] = QString("Ders%1b").arg(i + 1);
    }
    return a;
  }

  QPointer<GenSabit> pencere;
  int kayit = 0;
  QStringList secilenTemalar;
};

TEST_F(GenSabitTest, EveryLineComesBackIntoItsBoxesAndTamamWritesTheSameFile) {
  oturum.ayarlar.IlkSinavTuru = 4;
  startup::GenelAyarlar a = Farkli();
  a.ilkSinavTuru = 4;
  ASSERT_TRUE(startup::GenelAyarlariYaz(klasor.path(), a).ok());
  const QStringList yazilan = IniOku();
  ASSERT_EQ(yazilan.size(), 56);

  Ac();
  // Spot checks of the boxes each line serves.
  EXPECT_EQ(F(0)->text(), "2,1");
  EXPECT_EQ(F(1)->text(), "2,2");
  EXPECT_EQ(F(38)->text(), "10,1");
  EXPECT_EQ(F(49)->text(), "10,2");
  EXPECT_EQ(F(48)->text(), "13,1");
  EXPECT_EQ(F(43)->text(), "13,2");
  EXPECT_EQ(T(20)->text(), "14,6");
  EXPECT_EQ(T(29)->text(), "28,6");
  EXPECT_EQ(F(52)->text(), "19,1");
  EXPECT_EQ(F(50)->text(), "19,5");
  EXPECT_EQ(F(51)->text(), "19,6");
  EXPECT_EQ(F(18)->text(), QString::fromUtf8("KURUM; ADI=ÇĞİÖŞÜ"));
  EXPECT_EQ(F(44)->text(), "23");
  EXPECT_EQ(F(47)->text(), "26");
  EXPECT_EQ(T(49)->text(), "30,1");
  EXPECT_EQ(T(45)->text(), "30,5");
  EXPECT_EQ(T(55)->text(), "34,1");
  EXPECT_EQ(T(54)->text(), "34,6");
  EXPECT_EQ(T(85)->text(), "39,1");
  EXPECT_EQ(T(84)->text(), "39,6");
  EXPECT_EQ(F(60)->text(), "40");
  EXPECT_EQ(F(57)->text(), "43");
  EXPECT_EQ(F(61)->text(), "47");
  EXPECT_EQ(F(66)->text(), "Ders1");
  EXPECT_EQ(F(67)->text(), "Ders4");
  EXPECT_EQ(F(69)->text(), "Ders4b");
  EXPECT_EQ(F(56)->text(), "7");
  EXPECT_EQ(Onay("Check1")->checkState(), Qt::Checked);
  EXPECT_EQ(Onay("Check2")->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(Onay("Check3")->checkState(), Qt::Checked);
  // The box is hidden, but its state is still loaded and written back.
  EXPECT_TRUE(Onay("Check3")->isHidden());
  EXPECT_EQ(Tema()->currentText(), "Osmanli");
  EXPECT_TRUE(Secenek(3)->isChecked());

  Tamam();
  EXPECT_TRUE(Kapandi());
  // Comparing the whole file covers the lines that the spot checks above leave out.
  EXPECT_EQ(IniOku(), yazilan);
  EXPECT_EQ(kayit, 1);
  EXPECT_EQ(kabuk.etkinlesmeler, 1);

  // Start-up reads the file the dialog wrote; a second opening shows it again.
  const startup::Ayarlar basta = startup::AyarlariOku(klasor.path());
  EXPECT_EQ(basta.IlkSinavTuru, 4);
  EXPECT_TRUE(basta.ListeLogo);
  // Isim was written as 2, the half-checked state, and start-up does not take that as on.
  EXPECT_FALSE(basta.IsimlerDosyadan);
  EXPECT_EQ(basta.AracCubuguSagda, 1);
  EXPECT_EQ(basta.OgrenciNoUzunlugu, 7);
  EXPECT_EQ(basta.TemaAdi, "Osmanli");
  Ac();
  EXPECT_EQ(T(84)->text(), "39,6");
  Tamam();
  EXPECT_EQ(IniOku(), yazilan);
}

TEST_F(GenSabitTest, TamamWritesWhatWasTypedTrimmedAndPutsTheSettingsIntoEffect) {
  oturum.ayarlar.IlkSinavTuru = 1;
  Ac();
  F(0)->setText("  45,5 ");
  // The decimal point stays as typed; the save trims the text but does not turn it into a comma.
  F(1)->setText("45.5");
  F(18)->setText(QString::fromUtf8(" Özel; Kurs "));
  F(56)->setText(" 10,6 ");
  T(24)->setText("1.5");
  Onay("Check1")->setChecked(false);
  // With no file the box starts unchecked, so one click makes it checked, written as 1.
  QTest::mouseClick(Onay("Check2"), Qt::LeftButton);
  Tamam();
  const QStringList s = IniOku();
  ASSERT_EQ(s.size(), 56);
  EXPECT_EQ(s[0], "Ossfen=1");
  EXPECT_EQ(s[1], "Sozel=45,5;45.5");
  EXPECT_EQ(s[2], QString::fromUtf8("Sayısal=;"));
  // Empty items keep their places: six items always need five semicolons.
  EXPECT_EQ(s[17], "Donustur1=;;;;;");
  EXPECT_EQ(s[19], QString::fromUtf8("Özel; Kurs"));
  EXPECT_EQ(s[20], "Logo= 0 ");
  EXPECT_EQ(s[21], "Isim= 1 ");
  EXPECT_EQ(s[22], "0");
  EXPECT_EQ(s[26], "AracCubugu= 0 ");
  EXPECT_EQ(s[27], "FIng=1.5;;;;;");
  EXPECT_EQ(s[28], "10,6");
  EXPECT_EQ(s[47], "Doga");
  EXPECT_EQ(s[55], "0");
  EXPECT_FALSE(oturum.ayarlar.ListeLogo);
  EXPECT_TRUE(oturum.ayarlar.IsimlerDosyadan);
  EXPECT_EQ(oturum.ayarlar.OgrenciNoUzunlugu, 11) << "10,6 is 10.6, as start-up reads it";
  EXPECT_EQ(oturum.ayarlar.AracCubuguSagda, 0);
}

TEST_F(GenSabitTest, AFileOfTheFirstStartGivesTheDefaults) {
  IniYaz({"Ossfen=1"});
  // Starts from 1, so that the 0 expected below can only come from loading a file without that
  // line.
  oturum.ayarlar.AracCubuguSagda = 1;
  Ac();
  EXPECT_EQ(F(0)->text(), "");
  EXPECT_EQ(F(18)->text(), "");
  EXPECT_EQ(T(0)->text(), "");
  // These boxes show 0 for a missing line, whereas the item boxes and the institution stay empty.
  for (int i : {44, 45, 46, 47, 57, 60, 61, 64, 65, 68, 69, 72}) EXPECT_EQ(F(i)->text(), "0") << i;
  EXPECT_EQ(F(56)->text(), "0");
  EXPECT_EQ(Onay("Check2")->checkState(), Qt::Unchecked);
  EXPECT_EQ(Tema()->currentText(), "Doga");
  EXPECT_EQ(oturum.ayarlar.AracCubuguSagda, 0);
  // Loading itself reports the default theme through the hook, exactly once.
  EXPECT_EQ(secilenTemalar, QStringList{"Doga"});
  EXPECT_TRUE(dialoglar->prompts().empty());
}

TEST_F(GenSabitTest, NoFileStillOpensWithTheDefaults) {
  Ac();
  EXPECT_EQ(F(44)->text(), "0");
  EXPECT_EQ(F(56)->text(), "0");
  EXPECT_EQ(Tema()->currentText(), "Doga");
  EXPECT_TRUE(dialoglar->prompts().empty());
}

TEST_F(GenSabitTest, LinesAreReadByTheirOwnRules) {
  QStringList s;
  s << "Ossfen=3" << "Sozel=  41,5  ;  2,3 " << "Sayısal=1;2;3" << "Türkçe" << "Sosyal=12345678;1";
  while (s.size() < 19) s << "";
  s << "KURUM" << "Logo= 2 " << "Isim= 3 ";
  while (s.size() < 26) s << "";
  s << "AracCubugu=  1  " << "" << "07";
  while (s.size() < 47) s << "";
  s << "Yok" << "" << "TANI1";
  IniYaz(s);
  Ac();
  EXPECT_EQ(F(0)->text(), "41,5");
  EXPECT_EQ(F(1)->text(), "  2,3 ") << "the second item keeps its blanks";
  EXPECT_EQ(F(3)->text(), "2;3");
  EXPECT_EQ(F(4)->text(), QString::fromUtf8("Türkçe")) << "a line without '=' is its value";
  EXPECT_EQ(F(6)->text(), "123456");
  EXPECT_EQ(Onay("Check1")->checkState(), Qt::PartiallyChecked);
  // Isim holds 3, which is no check state, and counts as unchecked.
  EXPECT_EQ(Onay("Check2")->checkState(), Qt::Unchecked);
  EXPECT_EQ(Onay("Check3")->checkState(), Qt::Checked);
  EXPECT_EQ(oturum.ayarlar.AracCubuguSagda, 1);
  EXPECT_EQ(F(56)->text(), "7");
  // An unknown theme leaves the list without a selection and the hook uncalled, instead of falling
  // back to Doga.
  EXPECT_EQ(Tema()->currentIndex(), -1);
  EXPECT_TRUE(secilenTemalar.isEmpty());
  EXPECT_EQ(F(65)->text(), "TANI1");
  EXPECT_EQ(F(69)->text(), "0") << "past the end of the file";
}

TEST_F(GenSabitTest, StartTypeButtonsFollowAndSetIlkSinavTuru) {
  // Start type n selects button n - 1, so 6 selects button 5. The out-of-range 0 and 10 show
  // button 0, yet the session keeps its value.
  const std::pair<short, int> ornekler[] = {{1, 0}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {0, 0}, {10, 0}};
  for (const auto& [tur, dugme] : ornekler) {
    oturum.ayarlar.IlkSinavTuru = tur;
    Ac();
    EXPECT_TRUE(Secenek(dugme)->isChecked()) << tur;
    EXPECT_EQ(oturum.ayarlar.IlkSinavTuru, tur) << "loading changes nothing";
  }
  IniYaz({"Ossfen=1"});
  Ac();
  Tikla(Secenek(3));
  EXPECT_EQ(oturum.ayarlar.IlkSinavTuru, 4);
  pencere->close();
  EXPECT_EQ(IniOku(), QStringList{"Ossfen=1"}) << "closing writes nothing";
  // The click changed the session at once, and closing without Tamam does not undo it.
  EXPECT_EQ(oturum.ayarlar.IlkSinavTuru, 4);
}

TEST_F(GenSabitTest, AThemeCopiesItsPicturesAtOnceAndSetsTemaAdi) {
  QDir(klasor.path()).mkpath("Temalar/Kediler");
  // The lambda returns nothing because ASSERT_TRUE can be used only in a void function.
  auto dosya = [](const QString& yol, const QByteArray& icerik) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
  };
  auto oku = [](const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // The theme brings two pictures for three existing targets. resimygs.jpg has no source and keeps
  // its content; resimtani.jpg has one, yet must not be replaced.
  dosya(klasor.file("Temalar/Kediler/resimoss.jpg"), "kedi");
  dosya(klasor.file("Temalar/Kediler/resimtani.jpg"), "kedi");
  dosya(klasor.file("resimoss.jpg"), "eski");
  dosya(klasor.file("resimygs.jpg"), "eski");
  dosya(klasor.file("resimtani.jpg"), "eski");
  IniYaz({"Ossfen=1"});
  Ac();
  Tema()->setCurrentIndex(Tema()->findText("Kediler"));
  // Setting the index from code does not emit activated, which Qt reserves for a user's choice, so
  // the test emits it.
  emit Tema()->activated(Tema()->currentIndex());
  EXPECT_EQ(oku(klasor.file("resimoss.jpg")), "kedi");
  EXPECT_EQ(oku(klasor.file("resimygs.jpg")), "eski");
  EXPECT_EQ(oku(klasor.file("resimtani.jpg")), "eski");
  EXPECT_EQ(oturum.ayarlar.TemaAdi, "Kediler");
  EXPECT_EQ(secilenTemalar.last(), "Kediler");
  pencere->close();
  EXPECT_EQ(IniOku(), QStringList{"Ossfen=1"});
}

TEST_F(GenSabitTest, AFailedWriteSaysSoKeepsTheDialogAndChangesNothing) {
  IniYaz({"Ossfen=1"});
  oturum.ayarlar.ListeLogo = true;
  Ac();
  Onay("Check1")->setChecked(false);
  // A folder in the way: the temporary file cannot be renamed over it.
  ASSERT_TRUE(QFile::remove(klasor.file("sinav.ini")));
  ASSERT_TRUE(QDir(klasor.path()).mkdir("sinav.ini"));
  Tamam();
  ASSERT_EQ(dialoglar->messages().size(), 1);
  EXPECT_TRUE(dialoglar->messages().front().contains(QString::fromUtf8("kaydedilemedi")));
  EXPECT_FALSE(Kapandi());
  // The unchecked Check1 has not reached the settings, since they change only once the file is
  // written.
  EXPECT_TRUE(oturum.ayarlar.ListeLogo);
  EXPECT_EQ(kayit, 0);
  EXPECT_TRUE(QDir(klasor.path()).entryList({"*.ini*"}, QDir::Files).isEmpty())
      << "no temporary file left behind";
}

TEST_F(GenSabitTest, OpenerBringsAnOpenDialogForwardWithoutReloading) {
  GenSabit* ilk = constants::GenSabitAc(kabuk);
  // Hands the dialog to the fixture, so that F can search it and TearDown deletes it.
  pencere = ilk;
  F(18)->setText("YAZILAN");
  EXPECT_EQ(constants::GenSabitAc(kabuk), ilk);
  // A reload would have replaced the typed text with the file's institution.
  EXPECT_EQ(F(18)->text(), "YAZILAN");
}

TEST(OgrenciNoUzunlugu, RoundsFirstAndKeepsThreeToEleven) {
  // Rounding comes before the range check, and anything outside 3 to 11 becomes 5. So 11.5 rounds
  // to 12 and gives 5, while 2.5 goes to the even 2 and also gives 5; rounding up would have given
  // 3. Blanks inside the number are ignored.
  const std::pair<const char*, short> ornekler[] = {
      {"7", 7},    {"3", 3},   {"11", 11},    {"2", 5},     {"12", 5},    {"0", 5},
      {"", 5},     {"abc", 5}, {"100000", 5}, {"10,6", 11}, {"10.6", 11}, {"3.5", 4},
      {"11.5", 5}, {"2.5", 5}, {" 1 0 ", 10}, {"-7", 5}};
  for (const auto& [kutu, uzunluk] : ornekler)
    EXPECT_EQ(constants::OgrenciNoUzunlugu(QString::fromUtf8(kutu)), uzunluk) << kutu;
}

TEST(OgrenciNoKutusu, ShowsTheLinesNumberAsTheBoxWritesItAndAnEmptyLineEmpty) {
  // Text that is no number shows as 0, but an empty or blank line stays empty, unlike a missing
  // line, for which the dialog shows 0.
  const std::pair<const char*, const char*> ornekler[] = {
      {"07", "7"}, {"10.6", "10,6"}, {"10,6", "10,6"}, {"abc", "0"}, {"", ""}, {"  ", ""}};
  for (const auto& [satir, kutu] : ornekler)
    EXPECT_EQ(constants::OgrenciNoKutusu(QString::fromUtf8(satir)), QString::fromUtf8(kutu))
        << satir;
}

}  // namespace
}  // namespace constantstest
