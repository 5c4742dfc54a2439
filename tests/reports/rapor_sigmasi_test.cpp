// Every report definition prints each of its captions whole: a text object's caption fits its
// box at its font (breaking at blanks where the box holds two lines, as the engine draws it),
// and no two texts of one section print over each other; and on the sample exams, with the
// widest values a sheet carries (a name as long as its field, a five-digit number), every text
// the ÖSS, DBS and YGS lists and cards print fits its box. A finding names definition, section,
// object and text, so a failing test says what to widen or move.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include "ygs_ornegi.h"
#include "platform/report/definition.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/onizlemeler.h"
#include "reports/tanimlar.h"
#include "reports/ygs_onizlemeleri.h"

namespace raporlartest {
namespace {

using report::ObjectDef;
using report::ObjectType;
using report::ReportDefinition;
using report::SectionDef;

// The font the engine draws a definition's font with: 1 pt = 20 twips, so its metrics are twips.
QFont CizimYazisi(const report::FontDef& f) {
  QFont font(report::DrawingFamily(f.family));
  font.setPixelSize(std::max(1, int(f.size * 20 + 0.5)));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::ForceOutline);
  return font;
}

QRect Kutu(const ObjectDef& o) { return QRect(o.left, o.top, o.width, o.height); }

// Where a text's ink lies, and what is wrong when it does not fit its box.
struct Olcu {
  QRect murekkep;
  QString sorun;
};

Olcu Olc(const QRect& kutu, const report::FontDef& yazi, report::Align hiza, const QString& metin) {
  const QFontMetrics fm(CizimYazisi(yazi));
  const QStringList satirlar = metin.split('\n');
  int genislik = 0;
  for (const QString& s : satirlar) genislik = std::max(genislik, fm.horizontalAdvance(s));
  int yukseklik = fm.height() * int(satirlar.size());
  // The engine breaks a one-line text at its blanks when the box holds a second line.
  if (satirlar.size() == 1 && genislik > kutu.width() && 2 * kutu.height() >= 3 * fm.height()) {
    const QRect r = fm.boundingRect(QRect(0, 0, kutu.width(), 100000), Qt::TextWordWrap, metin);
    genislik = r.width();
    yukseklik = r.height();
  }
  Olcu sonuc;
  int sol = kutu.left();
  if (hiza == report::Align::Right) sol = kutu.right() + 1 - genislik;
  if (hiza == report::Align::Center) sol = kutu.left() + (kutu.width() - genislik) / 2;
  sonuc.murekkep = QRect(sol, kutu.top(), genislik, std::min(yukseklik, kutu.height()));
  if (genislik > kutu.width())
    sonuc.sorun = QString("%1 twips wide in a box of %2").arg(genislik).arg(kutu.width());
  else if (yukseklik > kutu.height() + fm.descent())
    sonuc.sorun = QString("%1 twips tall in a box of %2").arg(yukseklik).arg(kutu.height());
  return sonuc;
}

void BolumDenetle(const QString& tanim, const SectionDef& s, QStringList& bulunan);

void TanimDenetle(const QString& tanim, const ReportDefinition& d, QStringList& bulunan) {
  for (const SectionDef& s : d.sections) {
    if (s.suppress) continue;
    BolumDenetle(tanim, s, bulunan);
  }
}

void BolumDenetle(const QString& tanim, const SectionDef& s, QStringList& bulunan) {
  struct Yazi {
    const ObjectDef* o;
    QRect murekkep;
  };
  std::vector<Yazi> yazilar;
  for (const ObjectDef& o : s.objects) {
    if (o.suppress) continue;
    if (o.type == ObjectType::Subreport && o.subreport) {
      TanimDenetle(tanim + "/" + o.name, *o.subreport, bulunan);
      continue;
    }
    if (o.type != ObjectType::Text || o.text.isEmpty()) continue;
    const Olcu olcu = Olc(Kutu(o), o.font, o.align, o.text);
    if (!olcu.sorun.isEmpty())
      bulunan << QString("%1 %2 %3 \"%4\": %5").arg(tanim, s.name, o.name, o.text, olcu.sorun);
    yazilar.push_back({&o, olcu.murekkep});
  }
  for (size_t i = 0; i < yazilar.size(); ++i)
    for (size_t j = i + 1; j < yazilar.size(); ++j)
      if (yazilar[i].murekkep.intersects(yazilar[j].murekkep))
        bulunan << QString("%1 %2 %3 \"%4\" and %5 \"%6\" overlap")
                       .arg(tanim, s.name, yazilar[i].o->name, yazilar[i].o->text,
                            yazilar[j].o->name, yazilar[j].o->text);
}

class RaporSigmasi : public YgsSinavi {};

TEST_F(RaporSigmasi, EveryCaptionFitsItsBoxAndNoTwoOverlap) {
  raporlar::TanimYolu("Liste");  // registers the resource
  const QStringList adlar = QDir(":/raporlar").entryList({"*.json"}, QDir::Files, QDir::Name);
  ASSERT_GT(adlar.size(), 90);
  QStringList bulunan;
  for (const QString& ad : adlar) {
    db::Status durum;
    auto d = report::LoadDefinition(":/raporlar/" + ad, &durum);
    ASSERT_TRUE(d) << ad.toStdString() << ": " << durum.message().toStdString();
    TanimDenetle(ad.chopped(5), *d, bulunan);
  }
  EXPECT_TRUE(bulunan.isEmpty()) << bulunan.size() << " findings:\n"
                                 << bulunan.join('\n').toStdString();
}

// The first row of a results table, refilled with the widest values its fields take.
void EnGenisSatir(db::Database& v, const QString& tablo, const QString& adAlani, int adBoyu,
                  const QString& noAlani) {
  auto rs = v.OpenRecordset(tablo);
  ASSERT_TRUE(rs);
  ASSERT_TRUE(rs->Edit().ok());
  ASSERT_TRUE(rs->Set(adAlani, QString("KARAAĞAÇLIOĞLU ŞÜKRÜ").left(adBoyu)).ok());
  ASSERT_TRUE(rs->Set(noAlani, QString("98765")).ok());
  ASSERT_TRUE(rs->Update().ok());
}

TEST_F(RaporSigmasi, EveryTextOfTheSampleListsAndCardsFitsItsBox) {
  using namespace raporlar;
  EnGenisSatir(*ygs_, "oss7", "Adi", 18, "DERNO");
  EnGenisSatir(*dbs_, "oss3", "E_Adi", 20, "E_DERNO");
  EnGenisSatir(*ygs_, "ygs4", "Adi", 18, "DERNO");
  MaddeYaz("98765", "M02", 12, 10, 2);
  struct Acilis {
    QString ad;
    std::function<report::PreviewWindow*()> ac;
  };
  std::vector<Acilis> acilislar;
  for (bool g : {false, true}) {
    const auto oss = Sira(SiralamaListesi::OSS, g ? "Grup No (Sözel - 2)" : "Sözel Puan - 2");
    const auto dbs = Sira(SiralamaListesi::DBS, g ? "Grup No" : "Puan");
    for (auto l : {OssListe::Genel, OssListe::TumDersler, OssListe::Bolum1, OssListe::Sayisal1,
                   OssListe::Sozel1, OssListe::Sayisal2, OssListe::Sozel2, OssListe::EsitAgirlik})
      acilislar.push_back({QString("ÖSS list %1%2").arg(int(l)).arg(g ? " grouped" : ""),
                           [=, this] { return OssListeGoster(l, g, baglam_, oss, klasor_.path()); }});
    for (auto l : {DbsListe::Liste, DbsListe::Numara})
      acilislar.push_back({QString("DBS list %1%2").arg(int(l)).arg(g ? " grouped" : ""),
                           [=, this] { return DbsListeGoster(l, g, baglam_, dbs, klasor_.path()); }});
  }
  const auto oss = Sira(SiralamaListesi::OSS, "Öğrenci No");
  const auto dbs = Sira(SiralamaListesi::DBS, "Öğrenci No");
  for (auto k : {OssKarne::Karne, OssKarne::Matbu, OssKarne::MatbuGrafikli})
    acilislar.push_back({QString("ÖSS card %1").arg(int(k)),
                         [=, this] { return OssKarneGoster(k, baglam_, oss, klasor_.path()); }});
  for (auto k : {DbsKarne::Karne, DbsKarne::Grafikli})
    acilislar.push_back({QString("DBS card %1").arg(int(k)),
                         [=, this] { return DbsKarneGoster(k, baglam_, dbs, klasor_.path()); }});
  const auto ygs = Sira(SiralamaListesi::YGS, "Öğrenci No");
  for (auto [l, g] : {std::pair{YgsListe::Genel, false}, {YgsListe::TumDersler, false},
                      {YgsListe::AnaDersler, true}, {YgsListe::AnaDersler12, false}})
    acilislar.push_back({QString("YGS list %1").arg(int(l)),
                         [=, this] { return YgsListeGoster(l, g, baglam_, ygs, klasor_.path()); }});
  for (auto k : {YgsKarne::A4, YgsKarne::A5, YgsKarne::A5AnaDersler, YgsKarne::A4Madde,
                 YgsKarne::A4MaddeMatbu})
    acilislar.push_back({QString("YGS card %1").arg(int(k)),
                         [=, this] { return YgsKarneGoster(k, baglam_, ygs, klasor_.path()); }});
  QStringList bulunan;
  for (const Acilis& a : acilislar) {
    ui::ScopedScriptedDialogs dialoglar;  // the printed-form cards' prompts keep their defaults
    for (int i = 0; i < 3; ++i) dialoglar->Text(std::nullopt);
    report::PreviewWindow* w = a.ac();
    ASSERT_NE(w, nullptr) << a.ad.toStdString();
    const report::ReportLayout& l = w->viewer()->Layout();
    const QString tanim = w->report()->Definition().name;
    for (const report::LayoutPage& p : l.pages)
      for (const auto& i : p.items) {
        if (i.kind != report::LayoutItem::Kind::Text || i.text.isEmpty()) continue;
        const Olcu olcu = Olc(i.rect, l.fonts[size_t(i.font)], i.align, i.text);
        if (!olcu.sorun.isEmpty())
          bulunan << QString("%1 %2 %3 \"%4\": %5").arg(tanim, i.section, i.object, i.text, olcu.sorun);
      }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  bulunan.removeDuplicates();
  EXPECT_TRUE(bulunan.isEmpty()) << bulunan.size() << " findings:\n"
                                 << bulunan.join('\n').toStdString();
}

}  // namespace
}  // namespace raporlartest
