// The desktop's menu starts the program from the entry scripts/install-desktop-entry writes: on
// the folder SINAV_KLASORU last named when the script (or scripts/start) ran, or on the default
// folder, from wherever the menu starts it and with no SINAV_KLASORU of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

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
  // A given folder the set-up cannot make: a file stands where a folder of its path should be.
  QFile dosya(m.Kok() + "/dosya");
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  dosya.close();
  const QString yapilamayan = m.Kok() + "/dosya/okul";
  const struct {
    const char* durum;
    QString program;
    std::optional<QString> klasor;
    QString anilan;  // what the message names
  } durumlar[] = {
      {"no program there", m.Kok() + "/yok/sinav", std::nullopt, m.Kok() + "/yok/sinav"},
      {"a folder, not a program", m.Kok(), std::nullopt, m.Kok()},
      {"a path with \"=\" behind env", esitli, m.Kok() + "/okul", esitli},
      {"a folder that cannot be made", QFileInfo(SINAV_PROGRAMI).absoluteFilePath(), yapilamayan,
       yapilamayan},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    const Bitis b = m.Kur(d.klasor, d.program);
    EXPECT_EQ(b.kod, 1) << b.cikti.toStdString();
    EXPECT_TRUE(b.cikti.contains(d.anilan)) << b.cikti.toStdString();
    EXPECT_FALSE(QFile::exists(m.Girdi()));
  }
}

void Yaz(const QString& yol, const QByteArray& icerik) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  QFile dosya(yol);
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly)) << yol.toStdString();
  ASSERT_EQ(dosya.write(icerik), icerik.size());
}

QString Oku(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return QStringLiteral("(no file %1)").arg(yol);
  return QString::fromUtf8(dosya.readAll());
}

// A checkout of the scripts around a tiny program that builds in seconds, not the real one's
// minutes: its sinav writes the SINAV_KLASORU it was started with into $SINAV_DENEME_KAYDI
// ("+" and the folder, or "-" with none), and its install-deps installs nothing.
void SahteKopyaKur(const QString& yer) {
  const QString betikler = QFileInfo(SINAV_MASAUSTU_GIRDISI_KUR).absolutePath();
  QDir().mkpath(yer + "/resources");
  ASSERT_EQ(Calistir("cp", {"-R", betikler, yer + "/scripts"}).kod, 0);
  ASSERT_TRUE(QFile::copy(betikler + "/../resources/sinav.svg", yer + "/resources/sinav.svg"));
  QFile::remove(yer + "/scripts/install-deps");
  Yaz(yer + "/scripts/install-deps", "#!/bin/sh\nexit 0\n");
  ASSERT_TRUE(QFile::setPermissions(yer + "/scripts/install-deps",
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  Yaz(yer + "/CMakeLists.txt",
      "cmake_minimum_required(VERSION 3.25)\nproject(sinav LANGUAGES C)\nadd_subdirectory(src)\n");
  Yaz(yer + "/src/CMakeLists.txt", "add_executable(sinav sinav.c)\n");
  Yaz(yer + "/src/sinav.c", R"(#include <stdio.h>
#include <stdlib.h>
int main(void) {
  const char* kayit = getenv("SINAV_DENEME_KAYDI");
  const char* klasor = getenv("SINAV_KLASORU");
  FILE* f = kayit ? fopen(kayit, "w") : NULL;
  if (!f) return 3;
  if (klasor) fprintf(f, "+%s", klasor); else fputs("-", f);
  return fclose(f) == 0 ? 0 : 4;
}
)");
}

// What the fake program recorded: the folder it was started on, or "-" for none.
QString Kaydedilen(const std::optional<QString>& klasor) { return klasor ? "+" + *klasor : "-"; }

// The line the set-up ends with: the folder the menu opens, the default one too.
QString AcilanKlasorSatiri(const Masaustu& m, const std::optional<QString>& klasor) {
  return "The menu entry opens the program folder " +
         (klasor ? *klasor : m.VeriKlasoru() + "/sinav (the default folder)") + "\n";
}

// One run of the set-up and what it must leave. Folders are under the desktop's root.
struct Adim {
  std::optional<QString> klasor = std::nullopt;  // SINAV_KLASORU (nullopt: not set)
  bool goreli = false;              // passed as written, against `nereden`; else made absolute
  const char* nereden = "calisma";  // where the command runs
  std::optional<QString> adlanan = std::nullopt;  // the folder the entry names after it
  bool var = true;                                // and whether that folder is there
  const char* onceKaldir = nullptr;               // a folder removed before the run
};

struct Senaryo {
  const char* durum;
  std::vector<Adim> adimlar;
  bool baslatma;  // run through scripts/start too, the started program's folder checked
};

const QString kGarip = "Okul Sınavları İĞÜŞÖÇ $HOME %u %% \"ç\" `x` a\\b a\\nb\tc & 100%";

const std::vector<Senaryo>& Senaryolar() {
  static const std::vector<Senaryo> senaryolar = {
      {"a plain run keeps the folder the entry names",
       {{.klasor = "okul", .adlanan = "okul"}, {.adlanan = "okul"}},
       false},
      {"an empty SINAV_KLASORU keeps it too",
       {{.klasor = "okul", .adlanan = "okul"}, {.klasor = "", .adlanan = "okul"}},
       false},
      {"the kept folder read back through every escape",
       {{.klasor = kGarip, .adlanan = kGarip}, {.adlanan = kGarip}, {.adlanan = kGarip}},
       true},
      {"another folder moves the entry, and a plain run keeps that one",
       {{.klasor = "okul", .adlanan = "okul"},
        {.klasor = "stick/yeni/sinav", .adlanan = "stick/yeni/sinav"},
        {.adlanan = "stick/yeni/sinav"}},
       true},
      {"a relative folder is taken against the folder the command runs in",
       {{.klasor = "veri", .goreli = true, .nereden = "baska", .adlanan = "baska/veri"},
        {.adlanan = "baska/veri"}},
       true},
      {"a kept folder that is missing is not made",
       {{.klasor = "stick/sinav", .adlanan = "stick/sinav"},
        {.adlanan = "stick/sinav", .var = false, .onceKaldir = "stick"}},
       true},
      {"an entry that names no folder keeps the default, until a folder is given",
       {{}, {}, {.klasor = "okul", .adlanan = "okul"}},
       false},
  };
  return senaryolar;
}

// Runs one scenario's steps on a fresh desktop: `kur` runs the set-up from a folder with an
// environment and returns how it ended; `program` is the program the entry must start.
template <typename Kurulum>
void SenaryoyuDene(const Senaryo& s, const QString& program, const Kurulum& kur) {
  SCOPED_TRACE(s.durum);
  const Masaustu m(true);
  for (size_t i = 0; i < s.adimlar.size(); ++i) {
    const Adim& a = s.adimlar[i];
    SCOPED_TRACE("step " + std::to_string(i + 1));
    if (a.onceKaldir) {
      ASSERT_TRUE(QDir(m.Kok() + "/" + a.onceKaldir).removeRecursively());
    }
    std::optional<QString> klasor = a.klasor;
    if (klasor && !klasor->isEmpty() && !a.goreli) klasor = m.Kok() + "/" + *klasor;
    const std::optional<QString> adlanan =
        a.adlanan ? std::optional<QString>(m.Kok() + "/" + *a.adlanan) : std::nullopt;

    const Bitis b = kur(m, m.Ortam(klasor), m.Kok() + "/" + a.nereden, adlanan);
    ASSERT_EQ(b.kod, 0) << b.cikti.toStdString();
    EXPECT_TRUE(b.cikti.contains(AcilanKlasorSatiri(m, adlanan))) << b.cikti.toStdString();
    GecerliOlmali(m.Girdi());
    TekGirdiOlmali(m);
    const QStringList beklenen =
        adlanan ? QStringList{"env", "SINAV_KLASORU=" + *adlanan, program} : QStringList{program};
    EXPECT_EQ(Komut(Dize(Anahtarlar(m.Girdi())["Exec"])), beklenen);
    if (adlanan) {
      EXPECT_EQ(QFileInfo(*adlanan).isDir(), a.var) << adlanan->toStdString();
    }
  }
}

TEST(MasaustuGirdisi, ARunWithNoFolderKeepsTheOneTheEntryNamesAndAGivenFolderIsMade) {
  const QString program = QFileInfo(SINAV_PROGRAMI).absoluteFilePath();
  for (const Senaryo& s : Senaryolar())
    SenaryoyuDene(s, program,
                  [&](const Masaustu&, const QProcessEnvironment& ortam, const QString& nereden,
                      const std::optional<QString>&) {
                    return Calistir(SINAV_MASAUSTU_GIRDISI_KUR, {program}, ortam, nereden);
                  });
}

// scripts/start writes the entry as the script does and starts the program on the folder the
// entry names: given, kept or none.
TEST(MasaustuGirdisi, TheStartRunsTheProgramOnTheFolderItsEntryNames) {
  const testsupport::TempFolder kopya;
  ASSERT_NO_FATAL_FAILURE(SahteKopyaKur(kopya.path()));
  const QString program = kopya.file("build/release/src/sinav");
  for (const Senaryo& s : Senaryolar()) {
    if (!s.baslatma) continue;
    SenaryoyuDene(s, program,
                  [&](const Masaustu& m, QProcessEnvironment ortam, const QString& nereden,
                      const std::optional<QString>& adlanan) {
                    const QString kayit = m.Kok() + "/kayit";
                    ortam.insert("SINAV_DENEME_KAYDI", kayit);
                    ortam.insert("SINAV_IS_SAYISI", "2");
                    const Bitis b = Calistir(kopya.file("scripts/start"), {}, ortam, nereden);
                    EXPECT_EQ(Oku(kayit), Kaydedilen(adlanan));
                    return b;
                  });
  }
}

// A checkout moved or copied elsewhere still has the build folder configured for the old place,
// whose cache CMake refuses: the start configures it anew, and the entry names the program there.
TEST(MasaustuGirdisi, AMovedOrCopiedCheckoutIsBuiltAnewAndTheEntryNamesTheProgramThere) {
  for (const bool tasindi : {true, false}) {
    SCOPED_TRACE(tasindi ? "moved" : "copied");
    const Masaustu m(true);
    const QString eski = m.Kok() + "/eski yer", yeni = m.Kok() + "/yeni yer";
    const QString okul = m.Kok() + "/okul", kayit = m.Kok() + "/kayit";
    ASSERT_NO_FATAL_FAILURE(SahteKopyaKur(eski));
    QProcessEnvironment ortam = m.Ortam(okul);
    ortam.insert("SINAV_DENEME_KAYDI", kayit);
    ortam.insert("SINAV_IS_SAYISI", "2");
    const Bitis ilk = Calistir(eski + "/scripts/start", {}, ortam, m.CalismaKlasoru());
    ASSERT_EQ(ilk.kod, 0) << ilk.cikti.toStdString();
    ASSERT_EQ(Oku(kayit), Kaydedilen(okul));

    if (tasindi) {
      ASSERT_TRUE(QDir().rename(eski, yeni));
    } else {
      ASSERT_EQ(Calistir("cp", {"-a", eski, yeni}).kod, 0);
    }
    ASSERT_TRUE(QFile::remove(kayit));
    ortam.remove("SINAV_KLASORU");
    const Bitis sonra = Calistir(yeni + "/scripts/start", {}, ortam, m.CalismaKlasoru());
    ASSERT_EQ(sonra.kod, 0) << sonra.cikti.toStdString();
    EXPECT_EQ(Oku(kayit), Kaydedilen(okul));
    GecerliOlmali(m.Girdi());
    EXPECT_EQ(Komut(Dize(Anahtarlar(m.Girdi())["Exec"])),
              (QStringList{"env", "SINAV_KLASORU=" + okul, yeni + "/build/release/src/sinav"}));
    EXPECT_TRUE(Oku(yeni + "/build/release/CMakeCache.txt")
                    .contains("CMAKE_HOME_DIRECTORY:INTERNAL=" + yeni + "\n"));
    // The copy's build folder is its own: the one left in the old place still names that place.
    if (!tasindi) {
      EXPECT_TRUE(Oku(eski + "/build/release/CMakeCache.txt")
                      .contains("CMAKE_HOME_DIRECTORY:INTERNAL=" + eski + "\n"));
    }
  }
}

// A menu entry edited by hand into another form that sets SINAV_KLASORU, as a desktop environment
// reads it (the string escapes, then the quoting, then env's words), or into one that names no
// folder: a plain run reads the folder back, says it, and writes the entry in its own form.
TEST(MasaustuGirdisi, AnyValidExecReadsBackTheFolderItNames) {
  const QString program = QFileInfo(SINAV_PROGRAMI).absoluteFilePath();
  const struct {
    const char* durum;
    const char* girdi;  // the entry's lines after the group's first; {K}: the desktop's root
    std::optional<QString> klasor;  // the folder it names, under the root; nullopt: the default
    bool butun = false;             // girdi is the whole file, the group's header too
  } durumlar[] = {
      {"the script's own form, quoted", R"(Exec=env "SINAV_KLASORU={K}/x/sinav" "/opt/eski/sinav")",
       "x/sinav"},
      {"unquoted", "Exec=env SINAV_KLASORU={K}/x/sinav /opt/eski/sinav", "x/sinav"},
      {"another variable before it",
       "Exec=env LANG=tr_TR.UTF-8 SINAV_KLASORU={K}/x/sinav /opt/eski/sinav", "x/sinav"},
      {"env by its path, a variable after it and a field code for the program",
       "Exec=/usr/bin/env SINAV_KLASORU={K}/x/sinav LC_ALL=C /opt/eski/sinav %U", "x/sinav"},
      {"the last of two, as env sets them in turn",
       "Exec=env SINAV_KLASORU={K}/eski SINAV_KLASORU={K}/x/sinav /opt/eski/sinav", "x/sinav"},
      {"spaces in the folder, the argument quoted",
       R"(Exec=env "SINAV_KLASORU={K}/Okul Sınavları/2024" /opt/eski/sinav)",
       "Okul Sınavları/2024"},
      {"spaces in the folder, quoted inside the argument",
       R"(Exec=env SINAV_KLASORU="{K}/Okul Sınavları" /opt/eski/sinav)", "Okul Sınavları"},
      {"every escape of a string and of a quoted argument, and %%",
       R"x(Exec=env "SINAV_KLASORU={K}/a\\\\b \\"c\\" \\$d \\`e\sf\tg\nh 100%%" /opt/eski/sinav)x",
       "a\\b \"c\" $d `e f\tg\nh 100%"},
      {"blanks around =, a comment, an action's Exec after the group",
       "# elle düzeltildi\nExec = env SINAV_KLASORU={K}/x/sinav /opt/eski/sinav\n"
       "[Desktop Action yeni]\nExec=env SINAV_KLASORU=/baska /opt/eski/sinav",
       "x/sinav"},
      {"the script's own default form", R"(Exec="/opt/eski/sinav")", std::nullopt},
      {"the program alone, with a field code", "Exec=/opt/eski/sinav %U", std::nullopt},
      {"env with another variable only", "Exec=env LANG=tr_TR.UTF-8 /opt/eski/sinav", std::nullopt},
      {"an empty SINAV_KLASORU, which the program takes for none",
       "Exec=env SINAV_KLASORU= /opt/eski/sinav", std::nullopt},
      // The file's own forms, each of which once read as "no Exec line".
      {"an indented Exec",
       "[Desktop Entry]\nType=Application\n  Exec=env SINAV_KLASORU={K}/x/sinav /opt/eski/sinav\n",
       "x/sinav", true},
      {"indented by a tab, tabs and blanks around =",
       "[Desktop Entry]\n\tExec \t=\t env SINAV_KLASORU={K}/x/sinav /opt/eski/sinav\n",
       "x/sinav", true},
      {"CRLF lines, the CR no part of the last argument",
       "[Desktop Entry]\r\nType=Application\r\nExec=env \"SINAV_KLASORU={K}/Okul Sınavları\" "
       "/opt/eski/sinav\r\nTerminal=false\r\n",
       "Okul Sınavları", true},
      {"CRLF lines, the last with no line break, the folder last before the program",
       "[Desktop Entry]\r\nExec=/usr/bin/env LC_ALL=C SINAV_KLASORU={K}/x/sinav /opt/eski/sinav",
       "x/sinav", true},
      {"the group's header followed by blanks",
       "[Desktop Entry] \t\nExec=env SINAV_KLASORU={K}/x/sinav /opt/eski/sinav\n", "x/sinav",
       true},
      {"comments before and in the group, an indented header, blank lines of blanks",
       "# elle yazıldı\n\n  [Desktop Entry]\n   \n  # Exec=env SINAV_KLASORU=/baska /opt/eski/sinav\n"
       "#Exec=/opt/eski/sinav\nExec=env SINAV_KLASORU={K}/x/sinav /opt/eski/sinav\n",
       "x/sinav", true},
      {"keys that only look like Exec, and an action's own Exec",
       "[Desktop Entry]\nTryExec=/opt/eski/sinav\nExec[tr]=env SINAV_KLASORU=/baska /opt/eski/sinav\n"
       "exec=env SINAV_KLASORU=/baska /opt/eski/sinav\n"
       "Exec=env SINAV_KLASORU={K}/x/sinav /opt/eski/sinav\nActions=yeni;\n\n"
       "  [Desktop Action yeni] \nExec=env SINAV_KLASORU=/baska /opt/eski/sinav\n",
       "x/sinav", true},
      {"CRLF lines naming no folder", "[Desktop Entry]\r\n Exec = /opt/eski/sinav %U\r\n",
       std::nullopt, true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    const Masaustu m(true);
    const QString girdi = QString::fromUtf8(d.girdi).replace("{K}", m.Kok());
    Yaz(m.Girdi(), (d.butun ? girdi
                            : "[Desktop Entry]\nType=Application\nName=Sınav Değerlendirme\n" +
                                  girdi + "\n")
                       .toUtf8());
    const std::optional<QString> klasor =
        d.klasor ? std::optional<QString>(m.Kok() + "/" + *d.klasor) : std::nullopt;

    const Bitis okunan = Calistir(SINAV_MASAUSTU_GIRDISI_KUR, {"--folder"}, m.Ortam(std::nullopt));
    EXPECT_EQ(okunan.kod, 0);
    EXPECT_EQ(okunan.cikti, klasor.value_or(QString()));

    const Bitis b = m.Kur(std::nullopt, program);
    ASSERT_EQ(b.kod, 0) << b.cikti.toStdString();
    EXPECT_EQ(b.cikti, AcilanKlasorSatiri(m, klasor));
    GecerliOlmali(m.Girdi());
    TekGirdiOlmali(m);
    EXPECT_EQ(
        Komut(Dize(Anahtarlar(m.Girdi())["Exec"])),
        (klasor ? QStringList{"env", "SINAV_KLASORU=" + *klasor, program} : QStringList{program}));
  }
}

// The refusal of an entry whose folder the set-up cannot read, for the script as `betik` runs it.
QString OkunamazMesaji(const QString& betik, const Masaustu& m, const QString& neden) {
  return betik + ": cannot read the program folder from " + m.Girdi() + " (" + neden +
         "); fix or remove that entry and run the set-up again\n";
}

struct OkunamayanGirdi {
  const char* durum;
  const char* exec = nullptr;  // the entry's Exec line and what follows it; nullptr: `yap` makes it
  const char* neden = nullptr;  // what the message says in parentheses
  void (*yap)(const QString& girdi) = nullptr;
  const char* dosya = nullptr;  // the whole file instead, where its group's header is at stake
};

const std::vector<OkunamayanGirdi>& OkunamayanGirdiler() {
  static const std::vector<OkunamayanGirdi> girdiler = {
      {"no Exec in the group", "Name=Sınav\n[Desktop Action yeni]\nExec=/opt/eski/sinav",
       "its [Desktop Entry] group has no Exec line"},
      {"two Exec lines", "Exec=/opt/eski/sinav\nExec=env SINAV_KLASORU=/x /opt/eski/sinav",
       "its [Desktop Entry] group has two Exec lines"},
      {"an empty Exec", "Exec=", "its Exec is empty"},
      {"a quote left open", R"(Exec=env "SINAV_KLASORU=/x/sinav /opt/eski/sinav)",
       "its Exec leaves a double quote open"},
      {"no escape of a string", R"(Exec=env SINAV_KLASORU=/x\y /opt/eski/sinav)",
       R"(its Exec holds \y, which is no escape of a desktop entry's string)"},
      {"a lone backslash at the end", R"(Exec=env SINAV_KLASORU=/x /opt/eski/sinav\)",
       "its Exec ends in a lone backslash"},
      {"a backslash in quotes that escapes nothing",
       R"(Exec=env "SINAV_KLASORU=/x/a\\b" /opt/eski/sinav)",
       R"(its Exec has a backslash inside double quotes that escapes none of " ` $ \)"},
      {"$ unescaped in quotes", R"(Exec=env "SINAV_KLASORU=/x/$HOME" /opt/eski/sinav)",
       "its Exec has $ unescaped inside double quotes"},
      {"a reserved character unquoted", "Exec=env SINAV_KLASORU=~/sinav /opt/eski/sinav",
       "its Exec has ~ outside double quotes"},
      {"a tab unquoted", R"(Exec=env SINAV_KLASORU=/x\ty /opt/eski/sinav)",
       "its Exec has a tab or a line break outside double quotes"},
      {"an option of env", "Exec=env -u LANG SINAV_KLASORU=/x /opt/eski/sinav",
       "its Exec gives env the option -u"},
      {"env with no program", "Exec=env SINAV_KLASORU=/x/sinav",
       "its Exec starts no program after env"},
      {"the folder set by a shell", R"(Exec=sh -c "SINAV_KLASORU=/x exec /opt/eski/sinav")",
       "its Exec sets SINAV_KLASORU otherwise than by env before the program"},
      {"a field code in the folder", R"(Exec=env "SINAV_KLASORU=/x/%u" /opt/eski/sinav)",
       "SINAV_KLASORU in its Exec holds the field code %u"},
      {"a relative folder", "Exec=env SINAV_KLASORU=sinav /opt/eski/sinav",
       "SINAV_KLASORU in its Exec names sinav, not a full path"},
      {"a folder at the entry's name", nullptr, "it is a folder, not a file",
       [](const QString& girdi) { ASSERT_TRUE(QDir().mkpath(girdi + "/icinde")); }},
      {"a link that leads nowhere", nullptr, "it is a link that leads nowhere",
       [](const QString& girdi) {
         ASSERT_TRUE(QDir().mkpath(QFileInfo(girdi).path()));
         ASSERT_TRUE(QFile::link(girdi + ".yok", girdi));
       }},
      // Reading it fails at the system: at offset 0 nothing is mapped.
      {"a file that cannot be read", nullptr, "the file cannot be read: Input/output error",
       [](const QString& girdi) {
         ASSERT_TRUE(QDir().mkpath(QFileInfo(girdi).path()));
         ASSERT_TRUE(QFile::link("/proc/self/mem", girdi));
       }},
      {.durum = "only an action's group, with its Exec",
       .neden = "it has no [Desktop Entry] group",
       .dosya = "[Desktop Action yeni]\nExec=env SINAV_KLASORU=/x /opt/eski/sinav\n"},
      {.durum = "the group's name miswritten",
       .neden = "it has no [Desktop Entry] group",
       .dosya = "[Desktop entry]\nExec=env SINAV_KLASORU=/x /opt/eski/sinav\n"},
      {.durum = "an empty file", .neden = "it has no [Desktop Entry] group", .dosya = ""},
      {.durum = "the Exec only in a comment, CRLF lines",
       .neden = "its [Desktop Entry] group has no Exec line",
       .dosya = "[Desktop Entry]\r\n  # Exec=env SINAV_KLASORU=/x /opt/eski/sinav\r\nName=Sınav\r\n"},
      {.durum = "the Exec only before the group",
       .neden = "its [Desktop Entry] group has no Exec line",
       .dosya = "Exec=env SINAV_KLASORU=/x /opt/eski/sinav\n[Desktop Entry]\nName=Sınav\n"},
      {.durum = "two Exec lines, one indented, CRLF lines",
       .neden = "its [Desktop Entry] group has two Exec lines",
       .dosya = "[Desktop Entry]\r\nExec=/opt/eski/sinav\r\n  Exec\t= env SINAV_KLASORU=/x "
                "/opt/eski/sinav\r\n"},
      {.durum = "a quoting fault in an indented Exec of a CRLF file",
       .neden = "its Exec has $ unescaped inside double quotes",
       .dosya = "[Desktop Entry] \r\n\tExec=env \"SINAV_KLASORU=/x/$HOME\" /opt/eski/sinav\r\n"},
  };
  return girdiler;
}

// Every file under the desktop's data folder with its bytes (a link as where it leads).
std::map<QString, QByteArray> VeriDosyalari(const Masaustu& m) {
  std::map<QString, QByteArray> d;
  QDirIterator it(m.VeriKlasoru(),
                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString yol = it.next();
    const QFileInfo bilgi(yol);
    d[yol] = bilgi.isSymLink() ? "-> " + bilgi.symLinkTarget().toUtf8()
             : bilgi.isDir()   ? QByteArray("/")
                               : Oku(yol).toUtf8();
  }
  return d;
}

void OkunamayanGirdiYap(const Masaustu& m, const OkunamayanGirdi& g) {
  if (g.yap) {
    g.yap(m.Girdi());
    return;
  }
  if (g.dosya) {
    Yaz(m.Girdi(), g.dosya);
    return;
  }
  Yaz(m.Girdi(), QByteArray("[Desktop Entry]\nType=Application\n") + g.exec + "\n");
}

// An entry that is there but whose folder cannot be read stops the set-up with what is wrong and
// what to do; nothing is written, the icon neither. A folder named on the command line does not
// need the entry's, and writes the entry anew.
TEST(MasaustuGirdisi, AnEntryWhoseFolderCannotBeReadStopsTheSetUpAndNothingIsWritten) {
  const QString program = QFileInfo(SINAV_PROGRAMI).absoluteFilePath();
  for (const OkunamayanGirdi& g : OkunamayanGirdiler()) {
    SCOPED_TRACE(g.durum);
    const Masaustu m(true);
    ASSERT_NO_FATAL_FAILURE(OkunamayanGirdiYap(m, g));
    const std::map<QString, QByteArray> once = VeriDosyalari(m);
    const QString mesaj = OkunamazMesaji(SINAV_MASAUSTU_GIRDISI_KUR, m, QString::fromUtf8(g.neden));
    for (const QStringList& argumanlar : {QStringList{program}, QStringList{"--folder"}}) {
      const Bitis b = Calistir(SINAV_MASAUSTU_GIRDISI_KUR, argumanlar, m.Ortam(std::nullopt),
                               m.CalismaKlasoru());
      EXPECT_EQ(b.kod, 1);
      EXPECT_EQ(b.cikti, mesaj);
      EXPECT_TRUE(VeriDosyalari(m) == once) << "a file was written";
    }
    if (g.yap) continue;  // a link or folder there is replaced only by hand
    const QString okul = m.Kok() + "/okul";
    const Bitis verilen = m.Kur(okul, program);
    ASSERT_EQ(verilen.kod, 0) << verilen.cikti.toStdString();
    EXPECT_EQ(verilen.cikti, AcilanKlasorSatiri(m, okul));
    EXPECT_EQ(Komut(Dize(Anahtarlar(m.Girdi())["Exec"])),
              (QStringList{"env", "SINAV_KLASORU=" + okul, program}));
  }
}

// scripts/start stops at such an entry before it builds or starts anything, and starts the
// program on the folder an entry edited by hand names.
TEST(MasaustuGirdisi, TheStartStopsAtAnEntryItCannotReadAndKeepsOneEditedByHand) {
  const testsupport::TempFolder kopya;
  ASSERT_NO_FATAL_FAILURE(SahteKopyaKur(kopya.path()));
  const OkunamayanGirdi& okunamayan = *std::find_if(
      OkunamayanGirdiler().begin(), OkunamayanGirdiler().end(), [](const OkunamayanGirdi& g) {
        return QByteArray(g.durum) == "a reserved character unquoted";
      });
  {
    const Masaustu m(true);
    ASSERT_NO_FATAL_FAILURE(OkunamayanGirdiYap(m, okunamayan));
    const QString once = Oku(m.Girdi());
    QProcessEnvironment ortam = m.Ortam(std::nullopt);
    ortam.insert("SINAV_DENEME_KAYDI", m.Kok() + "/kayit");
    const Bitis b = Calistir(kopya.file("scripts/start"), {}, ortam, m.CalismaKlasoru());
    EXPECT_EQ(b.kod, 1);
    EXPECT_EQ(b.cikti, OkunamazMesaji("scripts/install-desktop-entry", m,
                                      QString::fromUtf8(okunamayan.neden)));
    EXPECT_EQ(Oku(m.Girdi()), once);
    EXPECT_FALSE(QFile::exists(m.Kok() + "/kayit")) << "the program was started";
    EXPECT_FALSE(QFile::exists(kopya.file("build/release"))) << "the program was built";
  }
  const Masaustu m(true);
  const QString okul = m.Kok() + "/Okul Sınavları";
  Yaz(m.Girdi(), ("[Desktop Entry]\nType=Application\nExec=env LANG=tr_TR.UTF-8 "
                  "SINAV_KLASORU=\"" +
                  okul + "\" /opt/eski/sinav\n")
                     .toUtf8());
  QProcessEnvironment ortam = m.Ortam(std::nullopt);
  ortam.insert("SINAV_DENEME_KAYDI", m.Kok() + "/kayit");
  ortam.insert("SINAV_IS_SAYISI", "2");
  const Bitis b = Calistir(kopya.file("scripts/start"), {}, ortam, m.CalismaKlasoru());
  ASSERT_EQ(b.kod, 0) << b.cikti.toStdString();
  EXPECT_TRUE(b.cikti.contains(AcilanKlasorSatiri(m, okul))) << b.cikti.toStdString();
  EXPECT_EQ(Oku(m.Kok() + "/kayit"), Kaydedilen(okul));
  EXPECT_EQ(Komut(Dize(Anahtarlar(m.Girdi())["Exec"])),
            (QStringList{"env", "SINAV_KLASORU=" + okul, kopya.file("build/release/src/sinav")}));
}

}  // namespace
}  // namespace apptest
