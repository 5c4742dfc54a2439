#pragma once
// A step run in a child process of the test (a fork, as a fast death test runs), so that a
// signal that kills it is seen instead of killing the test. The child must not use a database
// connection the test holds across the fork: it opens its own.
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <cstring>
#include <functional>
#include <string>

namespace testsupport {

struct AltSurecSonucu {
  int sinyal = 0;    // the signal that killed the child, 0 when it ended by itself
  int kod = 0;       // its exit status otherwise: not 0 where a sanitizer caught the signal
  QString soylenen;  // what the step returned
  // Whether the step returned.
  bool Bitti() const { return sinyal == 0 && kod == 0; }
  // How it ended, for a failure message.
  std::string Nasil() const {
    if (sinyal) return std::string("killed by ") + strsignal(sinyal);
    if (kod) return "ended with status " + std::to_string(kod) + " (a sanitizer's report above)";
    return soylenen.toStdString();
  }
};

inline AltSurecSonucu AltSurecte(const std::function<QString()>& adim) {
  AltSurecSonucu sonuc;
  int uclar[2];
  if (::pipe(uclar) != 0) {
    sonuc.soylenen = QStringLiteral("no pipe");
    return sonuc;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(uclar[0]);
    const QByteArray metin = adim().toUtf8();
    for (qsizetype yazilan = 0; yazilan < metin.size();) {
      const ssize_t n =
          ::write(uclar[1], metin.constData() + yazilan, size_t(metin.size() - yazilan));
      if (n <= 0) break;
      yazilan += n;
    }
    ::_exit(0);
  }
  ::close(uclar[1]);
  QByteArray okunan;
  char tampon[4096];
  for (ssize_t n; pid > 0 && (n = ::read(uclar[0], tampon, sizeof tampon)) > 0;)
    okunan.append(tampon, n);
  ::close(uclar[0]);
  int durum = 0;
  if (pid < 0 || ::waitpid(pid, &durum, 0) != pid) {
    sonuc.soylenen = QStringLiteral("no child process");
    return sonuc;
  }
  if (WIFSIGNALED(durum)) sonuc.sinyal = WTERMSIG(durum);
  if (WIFEXITED(durum)) sonuc.kod = WEXITSTATUS(durum);
  sonuc.soylenen = QString::fromUtf8(okunan);
  return sonuc;
}

}  // namespace testsupport
