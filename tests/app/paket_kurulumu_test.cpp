// scripts/install-deps, which scripts/start and scripts/test run first, waits while another
// process holds the package manager (an automatic update on a fresh machine, a software centre)
// and then gives up in words of its own. Here the lock files lie in a folder of the test's own
// and apt-get, dpkg-query and sudo are stand-ins on PATH: the machine's package manager is
// never touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <memory>
#include <optional>

#include "support/temp_folder.h"

namespace apptest {
namespace {

const char* const kKilitler[] = {"var/lib/dpkg/lock-frontend", "var/lib/dpkg/lock",
                                 "var/lib/apt/lists/lock", "var/cache/apt/archives/lock"};

void Yaz(const QString& yol, const QByteArray& icerik, bool calisir = false) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  QFile dosya(yol);
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly)) << yol.toStdString();
  ASSERT_EQ(dosya.write(icerik), icerik.size());
  dosya.close();
  if (calisir) {
    ASSERT_TRUE(dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
}

// A machine's package files as the installer sees them: the four lock files under the root, and
// stand-ins for the package tools. dpkg-query says the packages in SAHTE_EKSIK are missing;
// apt-get writes its arguments as a line into the record and ends with SAHTE_APT_KODU; with
// SAHTE_APT_BEKLE (a FIFO) it first says "apt-get: started", waits for a line there and fails
// as apt-get does when it cannot get the lock.
class PaketMakinesi {
 public:
  PaketMakinesi() {
    for (const char* k : kKilitler) Yaz(Yol(k), {});
    Yaz(Yol("bin/dpkg-query"), R"(#!/bin/sh
for p; do :; done
case " $SAHTE_EKSIK " in *" $p "*) exit 1 ;; esac
printf 'install ok installed'
)",
        true);
    Yaz(Yol("bin/apt-get"), R"(#!/bin/sh
printf '%s\n' "$*" >>"$SAHTE_KAYIT"
if [ -n "${SAHTE_APT_BEKLE:-}" ]; then
  echo "apt-get: started" >&2
  read -r _ <"$SAHTE_APT_BEKLE"
  echo "E: Could not get lock $SINAV_PAKET_KILIDI_KOKU/var/lib/dpkg/lock-frontend" >&2
  exit 100
fi
[ "${SAHTE_APT_KODU:-0}" -eq 0 ] || echo "E: Unable to locate package" >&2
exit "${SAHTE_APT_KODU:-0}"
)",
        true);
    // Where the tests run as another user than root, sudo must not reach the real apt-get.
    Yaz(Yol("bin/sudo"), "#!/bin/sh\nexec \"$@\"\n", true);
  }

  QString Yol(const QString& ad) const { return kok_.file(ad); }

  QProcessEnvironment Ortam(const QString& bekleme, const QString& eksik) const {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("PATH", Yol("bin") + ":" + ortam.value("PATH"));
    ortam.insert("SINAV_PAKET_KILIDI_KOKU", kok_.path());
    ortam.insert("SINAV_PAKET_KILIDI_BEKLEME", bekleme);
    ortam.insert("SAHTE_EKSIK", eksik);
    ortam.insert("SAHTE_KAYIT", Yol("apt-get.kayit"));
    return ortam;
  }

  // apt-get's calls, one line of arguments each.
  QStringList AptCagrilari() const {
    QFile kayit(Yol("apt-get.kayit"));
    if (!kayit.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(kayit.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  testsupport::TempFolder kok_;
};

// Another process that holds a lock file, as dpkg does, until it is let go.
class KilitTutucu {
 public:
  explicit KilitTutucu(const QString& yol) {
    surec_.start(SINAV_PAKET_KILIDI_TUTUCU, {yol});
    tutuyor_ = surec_.waitForReadyRead(20000) && surec_.readLine().trimmed() == "tutuyor";
  }
  ~KilitTutucu() { Birak(); }
  KilitTutucu(const KilitTutucu&) = delete;
  KilitTutucu& operator=(const KilitTutucu&) = delete;

  bool Tutuyor() const { return tutuyor_; }
  // How the installer names it: its whole name, past the kernel's 15 characters.
  QString Ad() const {
    return QStringLiteral("paket_kilidi_tutucu (process %1)").arg(surec_.processId());
  }
  void Birak() {
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.closeWriteChannel();
    if (!surec_.waitForFinished(20000)) surec_.kill();
    surec_.waitForFinished(20000);
  }

 private:
  QProcess surec_;
  bool tutuyor_ = false;
};

// The installer, run while the test acts on what it says.
class Kurulum {
 public:
  explicit Kurulum(const QProcessEnvironment& ortam) {
    surec_.setProcessEnvironment(ortam);
    surec_.setProcessChannelMode(QProcess::MergedChannels);
    surec_.start(SINAV_PAKET_KUR, {});
  }
  // Whether it has said `soz` within 30 seconds.
  bool Dedi(const QString& soz) {
    QElapsedTimer sure;
    sure.start();
    while (!cikti_.contains(soz) && sure.elapsed() < 30000) {
      if (!surec_.waitForReadyRead(1000) && surec_.state() == QProcess::NotRunning) break;
      cikti_ += QString::fromUtf8(surec_.readAll());
    }
    return cikti_.contains(soz);
  }
  // Its exit code once it has ended (-1: killed or still running after a minute).
  int Bitir() {
    const bool bitti = surec_.waitForFinished(60000);
    cikti_ += QString::fromUtf8(surec_.readAll());
    if (!bitti) surec_.kill();
    return bitti && surec_.exitStatus() == QProcess::NormalExit ? surec_.exitCode() : -1;
  }
  const QString& Cikti() const { return cikti_; }

 private:
  QProcess surec_;
  QString cikti_;
};

QString Betik() { return QStringLiteral(SINAV_PAKET_KUR); }

QString KuruluyorSatiri(const QString& eksik, int bekleme) {
  return Betik() + ": installing " + eksik +
         "; if another program is using the package manager, this waits up to " +
         QString::number(bekleme) + " seconds for it\n";
}

QString BekliyorSatiri(const KilitTutucu& t) {
  return Betik() + ": waiting for the package manager, held by " + t.Ad() + "\n";
}

QString VazgectiSatiri(const KilitTutucu& t, int bekleme) {
  return Betik() + ": gave up after " + QString::number(bekleme) +
         " seconds: the package manager is still held by " + t.Ad() +
         ", so the missing packages were not installed; let it finish (an automatic update can "
         "take several minutes) or close the program that installs software, then run the "
         "set-up again\n";
}

// With every package there, the lock is nobody's business: no word, no apt-get, no waiting.
TEST(PaketKurulumu, WithEverythingInstalledItSaysNothingAndWaitsForNoLock) {
  const PaketMakinesi m;
  const KilitTutucu tutucu(m.Yol(kKilitler[0]));
  ASSERT_TRUE(tutucu.Tutuyor());
  Kurulum k(m.Ortam("30", ""));
  EXPECT_EQ(k.Bitir(), 0);
  EXPECT_EQ(k.Cikti().toStdString(), "");
  EXPECT_EQ(m.AptCagrilari(), QStringList{});
}

// Held by another process past the time allowed, any of the four locks: it says once that it
// waits and for whom, then gives up in its own sentence, apt-get never started.
TEST(PaketKurulumu, AHeldPackageManagerIsWaitedForAndThenGivenUpNamingItsHolder) {
  for (const char* kilit : kKilitler) {
    SCOPED_TRACE(kilit);
    const PaketMakinesi m;
    const KilitTutucu tutucu(m.Yol(kilit));
    ASSERT_TRUE(tutucu.Tutuyor());
    QElapsedTimer sure;
    sure.start();
    Kurulum k(m.Ortam("2", "xvfb"));
    EXPECT_EQ(k.Bitir(), 1);
    EXPECT_LT(sure.elapsed(), 20000);
    EXPECT_EQ(k.Cikti().toStdString(),
              (KuruluyorSatiri("xvfb", 2) + BekliyorSatiri(tutucu) + VazgectiSatiri(tutucu, 2))
                  .toStdString());
    EXPECT_EQ(m.AptCagrilari(), QStringList{});
  }
}

// A package manager free from the start, or let go while the installer waits, lets the install
// go on: apt-get waits itself for the time left, should the lock be taken again meanwhile.
TEST(PaketKurulumu, TheInstallGoesOnOnceThePackageManagerIsFree) {
  const struct {
    const char* durum;
    const char* kilit;  // the file held; nullptr: none
    bool bekler;        // whether that is a lock of the package manager, waited for
  } durumlar[] = {
      {"free from the start", nullptr, false},
      {"a lock on another file beside dpkg's only", "var/lib/dpkg/baska", false},
      {"held, then let go while the installer waits", "var/lib/dpkg/lock-frontend", true},
      {"the archives' lock held, then let go", "var/cache/apt/archives/lock", true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    const PaketMakinesi m;
    std::optional<KilitTutucu> tutucu;
    if (d.kilit) {
      tutucu.emplace(m.Yol(d.kilit));
      ASSERT_TRUE(tutucu->Tutuyor());
    }
    Kurulum k(m.Ortam("60", "xvfb libgtest-dev"));
    QString beklenen = KuruluyorSatiri("libgtest-dev xvfb", 60);
    if (d.bekler) {
      beklenen += BekliyorSatiri(*tutucu);
      ASSERT_TRUE(k.Dedi(BekliyorSatiri(*tutucu))) << k.Cikti().toStdString();
      tutucu->Birak();
    }
    ASSERT_EQ(k.Bitir(), 0) << k.Cikti().toStdString();
    EXPECT_EQ(k.Cikti().toStdString(), beklenen.toStdString());
    const QStringList cagrilar = m.AptCagrilari();
    ASSERT_EQ(cagrilar.size(), 2) << cagrilar.join('\n').toStdString();
    const QString secenek = "-o DPkg::Lock::Timeout=(\\d+) ";
    const QRegularExpression guncelle('^' + secenek + "update -qq$"),
        kur('^' + secenek + "install -y -qq --no-install-recommends libgtest-dev xvfb$");
    for (const auto& [cagri, bicim] : {std::pair{cagrilar[0], guncelle}, {cagrilar[1], kur}}) {
      const QRegularExpressionMatch e = bicim.match(cagri);
      ASSERT_TRUE(e.hasMatch()) << cagri.toStdString();
      EXPECT_GT(e.captured(1).toInt(), 0) << cagri.toStdString();
      EXPECT_LE(e.captured(1).toInt(), 60) << cagri.toStdString();
    }
  }
}

// The lock taken by another process after the installer looked, while apt-get starts: apt-get's
// failure is waited out like a held lock, and ends in the installer's sentence, not in apt-get's
// code 100. A failure of apt-get's with no lock held is apt-get's own, its code kept.
TEST(PaketKurulumu, AptGetFailingWhileALockIsHeldEndsInTheInstallersSentence) {
  {
    SCOPED_TRACE("the lock taken while apt-get runs");
    const PaketMakinesi m;
    const QString fifo = m.Yol("apt-bekle");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QProcessEnvironment ortam = m.Ortam("3", "xvfb");
    ortam.insert("SAHTE_APT_BEKLE", fifo);
    Kurulum k(ortam);
    ASSERT_TRUE(k.Dedi("apt-get: started\n")) << k.Cikti().toStdString();
    const KilitTutucu tutucu(m.Yol(kKilitler[0]));
    ASSERT_TRUE(tutucu.Tutuyor());
    {
      QFile f(fifo);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("\n");
    }
    EXPECT_EQ(k.Bitir(), 1);
    EXPECT_TRUE(k.Cikti().startsWith(KuruluyorSatiri("xvfb", 3))) << k.Cikti().toStdString();
    EXPECT_TRUE(k.Cikti().endsWith(VazgectiSatiri(tutucu, 3))) << k.Cikti().toStdString();
    EXPECT_EQ(m.AptCagrilari().size(), 1);
  }
  {
    SCOPED_TRACE("apt-get failing with no lock held");
    const PaketMakinesi m;
    QProcessEnvironment ortam = m.Ortam("3", "xvfb");
    ortam.insert("SAHTE_APT_KODU", "100");
    Kurulum k(ortam);
    EXPECT_EQ(k.Bitir(), 100);
    EXPECT_EQ(k.Cikti().toStdString(),
              (KuruluyorSatiri("xvfb", 3) + "E: Unable to locate package\n").toStdString());
    EXPECT_EQ(m.AptCagrilari().size(), 1);
  }
}

// A waiting time that is no number of seconds stops the installer before it installs anything.
TEST(PaketKurulumu, AWaitingTimeThatIsNoNumberOfSecondsIsRefused) {
  for (const char* bekleme : {"abc", "-5", "1.5", "2 dakika"}) {
    SCOPED_TRACE(bekleme);
    const PaketMakinesi m;
    Kurulum k(m.Ortam(bekleme, "xvfb"));
    EXPECT_EQ(k.Bitir(), 2);
    EXPECT_EQ(k.Cikti().toStdString(),
              (Betik() + ": SINAV_PAKET_KILIDI_BEKLEME must be a number of seconds, not \"" +
               bekleme + "\"; nothing was installed\n")
                  .toStdString());
    EXPECT_EQ(m.AptCagrilari(), QStringList{});
  }
}

}  // namespace
}  // namespace apptest
