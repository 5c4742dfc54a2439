#include "app/ekran_denetimi.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace app {
namespace {

struct Tutulan {
  QtMsgType tur;
  QByteArray dosya, islev, kategori;
  int satir;
  QString metin;
};

std::mutex kilit;                   // the xcb plugin's own thread may write a message too
QtMessageHandler onceki = nullptr;  // set while a check runs
QList<Tutulan> tutulanlar;
bool ekranYok = false;

// The context as it came, a null pointer again where it had none.
const char* Ya(const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); }

void Gonder() {
  for (const Tutulan& t : tutulanlar)
    onceki(t.tur, QMessageLogContext(Ya(t.dosya), t.satir, Ya(t.islev), Ya(t.kategori)), t.metin);
  tutulanlar.clear();
}

void Isle(QtMsgType tur, const QMessageLogContext& baglam, const QString& metin) {
  const std::lock_guard<std::mutex> tut(kilit);
  const QByteArray kategori(baglam.category);
  if (tur != QtFatalMsg && kategori.startsWith("qt.qpa.")) {
    // xcb says "could not connect to display", wayland "Failed to create wl_display".
    if (metin.contains(QLatin1String("display"), Qt::CaseInsensitive)) ekranYok = true;
    tutulanlar.append({tur, baglam.file, baglam.function, kategori, baglam.line, metin});
    return;
  }
  if (tur == QtFatalMsg && ekranYok) {
    std::fprintf(stderr, "%s\n", kEkranYok);
    std::fflush(stderr);
    // Not exit(): the half-built QApplication must not be torn down by static destructors.
    std::_Exit(1);
  }
  Gonder();
  onceki(tur, baglam, metin);
}

}  // namespace

EkranDenetimi::EkranDenetimi() {
  ekranYok = false;
  onceki = qInstallMessageHandler(Isle);
}

EkranDenetimi::~EkranDenetimi() { Bitti(); }

void EkranDenetimi::Bitti() {
  const std::lock_guard<std::mutex> tut(kilit);
  if (!onceki) return;
  qInstallMessageHandler(onceki);
  Gonder();
  onceki = nullptr;
}

}  // namespace app
