// The desktop's menu starts the program from the entry scripts/install-desktop-entry writes: on
// the folder SINAV_KLASORU named when the script ran, or on the default folder, from wherever the
// menu starts it and with no SINAV_KLASORU of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <optional>

#include "support/temp_folder.h"

namespace apptest {
namespace {

// A string value as a desktop environment reads it: \s, \n, \t, \r and \\ stand for their
// characters, and no other backslash may stand alone.
QString Dize(const QString& ham) {
  const QMap<QChar, QChar> kacislar{
      {'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
  QString dize;
  for (qsizetype i = 0; i < ham.size(); ++i) {
    if (ham[i] != '\\') {
      dize += ham[i];
    } else if (i + 1 < ham.size() && kacislar.contains(ham[i + 1])) {
      dize += kacislar[ham[++i]];
    } else {
      ADD_FAILURE() << "a lone backslash: " << ham.toStdString();
    }
  }
  return dize;
}

// Exec's command as a desktop environment runs it: words apart at blanks, a reserved character
// only inside double quotes, where ", `, $ and \ are escaped with a backslash; then %% is one %
// (the entry passes no field codes).
QStringList Komut(const QString& exec) {
  QStringList kelimeler;
  QString kelime;
  bool kelimeVar = false, tirnakta = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (tirnakta && c == '\\' && i + 1 < exec.size() && QString("\"`$\\").contains(exec[i + 1])) {
      kelime += exec[++i];
    } else if (c == '"') {
      tirnakta = !tirnakta;
      kelimeVar = true;
    } else if (!tirnakta && c == ' ') {
      if (kelimeVar) kelimeler << kelime;
      kelime.clear();
      kelimeVar = false;
    } else {
      if (QString(tirnakta ? "`$\\" : "\t\n'\\><~|&;$*?#()`").contains(c))
        ADD_FAILURE() << "'" << QString(c).toStdString() << "' unquoted or unescaped in "
                      << exec.toStdString();
      kelime += c;
      kelimeVar = true;
    }
  }
  EXPECT_FALSE(tirnakta) << "a quote left open: " << exec.toStdString();
  if (kelimeVar) kelimeler << kelime;
  for (QString& k : kelimeler) {
    QString acik;
    for (qsizetype i = 0; i < k.size(); ++i) {
      if (k[i] == '%' && (i + 1 == k.size() || k[++i] != '%'))
        ADD_FAILURE() << "a field code in " << k.toStdString();
      acik += k[i];
    }
    k = acik;
  }
  return kelimeler;
}

// The keys of the entry's [Desktop Entry] group, as written.
QMap<QString, QString> Anahtarlar(const QString& yol) {
  QFile dosya(yol);
  EXPECT_TRUE(dosya.open(QIODevice::ReadOnly)) << yol.toStdString();
  QMap<QString, QString> anahtarlar;
  bool grupta = false;
  for (const QString& satir : QString::fromUtf8(dosya.readAll()).split('\n')) {
    if (satir.startsWith('[')) grupta = satir == "[Desktop Entry]";
    const qsizetype esit = satir.indexOf('=');
    if (grupta && esit > 0) anahtarlar[satir.left(esit)] = satir.mid(esit + 1);
  }
  return anahtarlar;
}

struct Bitis {
  int kod;
  QString cikti;  // standard output and error
};

Bitis Calistir(const QString& program, const QStringList& argumanlar,
               const QProcessEnvironment& ortam = QProcessEnvironment::systemEnvironment(),
               const QString& calismaKlasoru = {}) {
  QProcess surec;
  surec.setProcessEnvironment(ortam);
  surec.setWorkingDirectory(calismaKlasoru);
  surec.setProcessChannelMode(QProcess::MergedChannels);
  surec.start(program, argumanlar);
  EXPECT_TRUE(surec.waitForFinished(30000)) << program.toStdString();
  return {surec.exitStatus() == QProcess::NormalExit ? surec.exitCode() : -1,
          QString::fromUtf8(surec.readAll())};
}

// A temporary home, with XDG_DATA_HOME in it or not set, and a folder to run the script in.
class Masaustu {
 public:
  explicit Masaustu(bool xdgVeri) : xdgVeri_(xdgVeri) {
    for (const char* ad : {"ev", "calisma", "baska"}) QDir().mkpath(kok_.file(ad));
  }

  QString Kok() const { return kok_.path(); }
  QString CalismaKlasoru() const { return kok_.file("calisma"); }
  QString VeriKlasoru() const {
    return xdgVeri_ ? kok_.file("veri") : kok_.file("ev/.local/share");
  }
  QString Girdi() const { return VeriKlasoru() + "/applications/sinav.desktop"; }

  // HOME and XDG_DATA_HOME this desktop's, SINAV_KLASORU as given (nullopt: not set).
  QProcessEnvironment Ortam(const std::optional<QString>& sinavKlasoru) const {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("HOME", kok_.file("ev"));
    for (const char* ad : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "SINAV_KLASORU"})
      ortam.remove(ad);
    if (xdgVeri_) ortam.insert("XDG_DATA_HOME", VeriKlasoru());
    if (sinavKlasoru) ortam.insert("SINAV_KLASORU", *sinavKlasoru);
    return ortam;
  }

  Bitis Kur(const std::optional<QString>& sinavKlasoru, const QString& program) const {
    return Calistir(SINAV_MASAUSTU_GIRDISI_KUR, {program}, Ortam(sinavKlasoru), CalismaKlasoru());
  }

 private:
  testsupport::TempFolder kok_;
  bool xdgVeri_;
};

// desktop-file-validate's word on the entry: empty when it has nothing to say.
void GecerliOlmali(const QString& girdi) {
  const Bitis b = Calistir(SINAV_DESKTOP_FILE_VALIDATE, {girdi});
  EXPECT_EQ(b.kod, 0);
  EXPECT_EQ(b.cikti.toStdString(), "");
}

// One entry and one icon: none of the temporary files they were written through is left.
void TekGirdiOlmali(const Masaustu& m) {
  QStringList dosyalar = QDir(m.VeriKlasoru() + "/applications")
                             .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  dosyalar.removeAll("mimeinfo.cache");  // update-desktop-database's, where it is installed
  EXPECT_EQ(dosyalar, QStringList{"sinav.desktop"});
  EXPECT_EQ(QDir(m.VeriKlasoru() + "/icons/hicolor/scalable/apps")
                .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"sinav.svg"});
}

// The menu's command started from another folder, with none of SINAV_KLASORU: it must seed
// `beklenen` with the program's databases. Ended once it has.
void KlasoruDoldurmali(const Masaustu& m, const QStringList& komut, const QString& beklenen) {
  QProcessEnvironment ortam = m.Ortam(std::nullopt);
  ortam.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess surec;
  surec.setProcessEnvironment(ortam);
  surec.setWorkingDirectory(m.Kok() + "/baska");
  surec.setProcessChannelMode(QProcess::MergedChannels);
  ASSERT_FALSE(komut.isEmpty());
  surec.start(komut.first(), komut.mid(1));
  ASSERT_TRUE(surec.waitForStarted(10000)) << komut.join(' ').toStdString();
  const QString ygs = beklenen + "/ygs.mdb";
  QElapsedTimer sure;
  sure.start();
  while (!QFile::exists(ygs) && surec.state() != QProcess::NotRunning && sure.elapsed() < 30000)
    QTest::qWait(20);
  EXPECT_TRUE(QFile::exists(ygs)) << ygs.toStdString() << "\n" << surec.readAll().toStdString();
  surec.terminate();
  if (!surec.waitForFinished(10000)) {
    surec.kill();
    surec.waitForFinished(10000);
  }
}

TEST(MasaustuGirdisi, TheMenuStartsTheProgramOnTheFolderNamedWhenTheEntryWasWritten) {
  const struct {
    const char* durum;
    std::optional<QString> klasor;  // SINAV_KLASORU, as the script's own folder sees it
    bool mutlak;                    // made absolute by the test before the script sees it
    bool xdgVeri;                   // XDG_DATA_HOME set, else ~/.local/share
  } durumlar[] = {
      {"a plain relative folder, no XDG_DATA_HOME", "okul", false, false},
      {"spaces, Turkish letters and the quoting's own characters",
       "Okul Sınavları İĞÜŞÖÇ $HOME %u %% \"ç\" `x` a\\b & 100%", true, true},
      {"no SINAV_KLASORU: the program's default folder", std::nullopt, false, true},
  };
  const QString program = QFileInfo(SINAV_PROGRAMI).absoluteFilePath();
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    const Masaustu m(d.xdgVeri);
    const QDir calisma(m.CalismaKlasoru());
    std::optional<QString> klasor = d.klasor;
    if (klasor && d.mutlak) klasor = calisma.absoluteFilePath(*klasor);

    const Bitis kurulum = m.Kur(klasor, program);
    ASSERT_EQ(kurulum.kod, 0) << kurulum.cikti.toStdString();
    GecerliOlmali(m.Girdi());
    TekGirdiOlmali(m);
    QMap<QString, QString> girdi = Anahtarlar(m.Girdi());
    EXPECT_EQ(girdi["Name"], "Sınav Değerlendirme");
    const QString simge = Dize(girdi["Icon"]);
    EXPECT_EQ(simge, m.VeriKlasoru() + "/icons/hicolor/scalable/apps/sinav.svg");
    EXPECT_TRUE(QFileInfo(simge).isFile()) << simge.toStdString();

    const QString beklenen =
        klasor ? calisma.absoluteFilePath(*klasor) : m.VeriKlasoru() + "/sinav";
    KlasoruDoldurmali(m, Komut(Dize(girdi["Exec"])), beklenen);

    // Run again on another folder, the one entry now names that folder.
    const QString ikinci = m.Kok() + "/ikinci klasör";
    const Bitis yeniden = m.Kur(ikinci, program);
    ASSERT_EQ(yeniden.kod, 0) << yeniden.cikti.toStdString();
    GecerliOlmali(m.Girdi());
    TekGirdiOlmali(m);
    const QStringList komut = Komut(Dize(Anahtarlar(m.Girdi())["Exec"]));
    EXPECT_TRUE(komut.contains("SINAV_KLASORU=" + ikinci)) << komut.join('|').toStdString();
    EXPECT_EQ(komut.value(komut.size() - 1), program);
  }
}

// A program the entry could not start is refused before anything is written.
TEST(MasaustuGirdisi, AProgramTheEntryCouldNotStartIsRefusedAndNothingIsWritten) {
  const Masaustu m(true);
  // env takes a leading word with "=" for a variable, the program's path too.
  const QString esitli = m.Kok() + "/a=b/sinav";
  QDir().mkpath(m.Kok() + "/a=b");
  ASSERT_TRUE(QFile::link(SINAV_PROGRAMI, esitli));
  const struct {
    const char* durum;
    QString program;
    std::optional<QString> klasor;
  } durumlar[] = {
      {"no program there", m.Kok() + "/yok/sinav", std::nullopt},
      {"a folder, not a program", m.Kok(), std::nullopt},
      {"a path with \"=\" behind env", esitli, m.Kok() + "/okul"},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    const Bitis b = m.Kur(d.klasor, d.program);
    EXPECT_EQ(b.kod, 1) << b.cikti.toStdString();
    EXPECT_TRUE(b.cikti.contains(d.program)) << b.cikti.toStdString();
    EXPECT_FALSE(QFile::exists(m.Girdi()));
  }
}

}  // namespace
}  // namespace apptest
