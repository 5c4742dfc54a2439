#pragma once
// Where a printed text's ink lies, measured with the engine's own drawing font, and what is
// wrong when it does not fit its box: the report-fit tests and the printed-form card tests hold
// it against boxes, neighbours and the paper's edge.
#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <set>
#include <vector>

#include "platform/report/definition.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"

namespace raporlartest {

struct Olcu {
  QRect murekkep;
  QString sorun;
  int satir = 1;  // the lines it prints on
};

// `tekSatir`: a value the engine keeps to its one line (shrunk in a one-line box).
inline Olcu Olc(const QRect& kutu, const report::FontDef& yazi, report::Align hiza,
                const QString& metin, bool tekSatir = false) {
  const QFontMetrics fm(report::DrawingFont(yazi));
  const QStringList satirlar = metin.split('\n');
  int genislik = 0;
  for (const QString& s : satirlar) genislik = std::max(genislik, fm.horizontalAdvance(s));
  int yukseklik = fm.height() * int(satirlar.size());
  Olcu sonuc;
  sonuc.satir = int(satirlar.size());
  // The engine breaks a one-line text at its blanks when the box holds a second line.
  if (!tekSatir && satirlar.size() == 1 && genislik > kutu.width() &&
      2 * kutu.height() >= 3 * fm.height()) {
    const QRect r = fm.boundingRect(QRect(0, 0, kutu.width(), 100000), Qt::TextWordWrap, metin);
    genislik = r.width();
    yukseklik = r.height();
    sonuc.satir = std::max(1, (r.height() + fm.height() / 2) / fm.lineSpacing());
  }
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

// What an item puts on paper: a text's ink as it prints, any other item's frame.
inline QRect Murekkep(const report::ReportLayout& l, const report::LayoutItem& i) {
  if (i.kind != report::LayoutItem::Kind::Text) return i.rect;
  return Olc(i.rect, l.fonts[size_t(i.font)], i.align, i.text, i.oneLine).murekkep;
}

// The lines a printed text takes.
inline int Satirlar(const report::ReportLayout& l, const report::LayoutItem& i) {
  return Olc(i.rect, l.fonts[size_t(i.font)], i.align, i.text, i.oneLine).satir;
}

// Where a text's letters lie: its ink without the blanks at its ends.
inline QRect Harfler(const report::ReportLayout& l, const report::LayoutItem& i) {
  QRect m = Murekkep(l, i);
  if (i.kind != report::LayoutItem::Kind::Text || i.text.contains('\n')) return m;
  const QFontMetrics fm(report::DrawingFont(l.fonts[size_t(i.font)]));
  const QString& t = i.text;
  qsizetype bas = 0, son = t.size();
  while (bas < son && t.at(bas) == ' ') ++bas;
  while (son > bas && t.at(son - 1) == ' ') --son;
  m.setLeft(m.left() + fm.horizontalAdvance(t.left(bas)));
  m.setRight(m.right() - fm.horizontalAdvance(t.mid(son)));
  return m;
}

// The (section, object) pairs of a definition and its subreports that print a value from data:
// field and formula-field objects, not the captions beside them.
inline void DegerNesneleri(const report::ReportDefinition& d, std::set<QString>* degerler) {
  for (const report::SectionDef& s : d.sections)
    for (const report::ObjectDef& o : s.objects) {
      if (o.type == report::ObjectType::Field) degerler->insert(s.name + '/' + o.name);
      if (o.subreport) DegerNesneleri(*o.subreport, degerler);
    }
}

// Two printed texts of one line of a section that stand closer than a character's gap: two
// values need the width of a digit of the smaller font between them ("13,79 13,9" with a
// blank's gap reads as one run of numbers), a caption and its neighbour a blank ("Adı :"). A
// finding names definition, section, both objects and texts, and the gap in twips.
inline QStringList SikiSatirlar(const report::ReportLayout& l, const report::ReportDefinition& d) {
  struct Yazi {
    const report::LayoutItem* i;
    QRect m;
    int bosluk;  // a blank of its font
    int rakam;   // a digit of its font; 0 for a caption
  };
  std::set<QString> degerler;
  DegerNesneleri(d, &degerler);
  QStringList bulunan;
  for (const report::LayoutPage& p : l.pages) {
    std::vector<Yazi> yazilar;
    for (const auto& i : p.items) {
      if (i.kind != report::LayoutItem::Kind::Text || i.text.trimmed().isEmpty()) continue;
      const QFontMetrics fm(report::DrawingFont(l.fonts[size_t(i.font)]));
      const bool deger = degerler.count(i.section + '/' + i.object) > 0;
      yazilar.push_back({&i, Harfler(l, i), fm.horizontalAdvance(QLatin1Char(' ')),
                         deger ? fm.horizontalAdvance(QLatin1Char('0')) : 0});
    }
    std::sort(yazilar.begin(), yazilar.end(),
              [](const Yazi& a, const Yazi& b) { return a.m.top() < b.m.top(); });
    for (size_t a = 0; a < yazilar.size(); ++a) {
      for (size_t b = a + 1; b < yazilar.size() && yazilar[b].m.top() <= yazilar[a].m.bottom();
           ++b) {
        const Yazi& x = yazilar[a];
        const Yazi& y = yazilar[b];
        if (x.i->section != y.i->section) continue;
        const int ortak = std::min(x.m.bottom(), y.m.bottom()) - y.m.top() + 1;
        if (2 * ortak < std::min(x.m.height(), y.m.height())) continue;  // lines apart
        const Yazi& sol = x.m.left() <= y.m.left() ? x : y;
        const Yazi& sag = &sol == &x ? y : x;
        const int aralik = sag.m.left() - sol.m.right() - 1;
        const bool ikiDeger = x.rakam > 0 && y.rakam > 0;
        const int gereken = ikiDeger ? std::min(x.rakam, y.rakam) : std::min(x.bosluk, y.bosluk);
        if (aralik >= gereken) continue;
        // One pass of arg(): a text holding "%5" stays as it is.
        bulunan << QString("%1 %2 %3 \"%4\" and %5 \"%6\" stand %7 twips apart, under %8's %9")
                       .arg(d.name, sol.i->section, sol.i->object, sol.i->text, sag.i->object,
                            sag.i->text, QString::number(aralik),
                            ikiDeger ? QStringLiteral("a digit") : QStringLiteral("a blank"),
                            QString::number(gereken));
      }
    }
  }
  return bulunan;
}

// Two printed texts of a page whose letters lie over each other, whatever their sections: on a
// printed form a row that runs on must not print over the form's other places.
inline QStringList UstUsteYazilar(const report::ReportLayout& l, const QString& tanim) {
  QStringList bulunan;
  for (size_t p = 0; p < l.pages.size(); ++p) {
    std::vector<std::pair<const report::LayoutItem*, QRect>> yazilar;
    for (const auto& i : l.pages[p].items)
      if (i.kind == report::LayoutItem::Kind::Text && !i.text.trimmed().isEmpty())
        yazilar.emplace_back(&i, Harfler(l, i));
    for (size_t a = 0; a < yazilar.size(); ++a)
      for (size_t b = a + 1; b < yazilar.size(); ++b)
        if (yazilar[a].second.intersects(yazilar[b].second))
          bulunan << QString("%1 page %2: %3 \"%4\" and %5 \"%6\" print over each other")
                         .arg(tanim, QString::number(p + 1), yazilar[a].first->object,
                              yazilar[a].first->text, yazilar[b].first->object,
                              yazilar[b].first->text);
  }
  return bulunan;
}

}  // namespace raporlartest
