/*
 * Sets up the world a check-screen test runs in: two fresh databases in a temporary folder, every
 * table created before a recordset is opened on it, and all of it held in one session that the
 * fake shell is built on. Tests write a reader file, hand its path to the screen through the
 * scripted dialogs, then compare the tables and the file's bytes or lines. The free functions at
 * the end reach controls by object name, so a test needs no access to a screen's members.
 */
#pragma once
// Small ygs.mdb and dbs.mdb with the sheet and key tables, a session over them, reader files made
// on the spot and a shell whose menu lock and exam context the tests can watch and set.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "sheets/kontrol_ekrani.h"
#include "sinav/sinav_baglami.h"
#include "startup/duzenler.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"
#include "support/sahte_kabuk.h"
#include "support/temp_folder.h"

namespace sheetstest {

inline QString Bosluk(int n) { return QString(n, QLatin1Char(' ')); }
// Pads on the right and never cuts: "AYDIN" to 18 gets 13 blanks, while a text longer than `n`
// comes back whole, because a negative count gives an empty QString.
inline QString Doldur(const QString& s, int n) { return s + Bosluk(n - int(s.size())); }

class Ortam {
 public:
  // `osgecici` replaces the layout of the ÖSS sheet table (to make a table refuse a load).
  explicit Ortam(std::optional<db::TableDef> osgecici = std::nullopt) {
    o.programKlasoru = klasor.path();
    o.VeriTabaniYgs = db::Database::Create(klasor.file("ygs.mdb"));
    o.VeriTabaniDbs = db::Database::Create(klasor.file("dbs.mdb"));
    db::Database& ygs = *o.VeriTabaniYgs;
    db::Database& dbs = *o.VeriTabaniDbs;
    // A replacement layout must keep the table name OSGECICI, since the table is opened by that
    // name below.
    for (const db::TableDef& t : {osgecici.value_or(startup::OsGeciciDuzeni()), startup::YgGeciciDuzeni(),
                                  startup::FnGeciciDuzeni(), startup::CevapDuzeni(), startup::Cevap1Duzeni(),
                                  startup::Cevap2Duzeni(), startup::GeciciCevapDuzeni()})
      startup::TabloOlustur(ygs, t);
    for (const db::TableDef& t :
         {startup::DbsOsGeciciDuzeni(), startup::DbsCevapDuzeni(), startup::DbsGeciciCevapDuzeni()})
      startup::TabloOlustur(dbs, t);
    for (int lys = 1; lys <= 4; ++lys) {
      startup::TabloOlustur(ygs, startup::LysGeciciDuzeni(lys));
      startup::TabloOlustur(ygs, startup::LysCevapDuzeni(lys));
    }
    startup::TabloOlustur(ygs, startup::TGeciciDuzeni());
    startup::TabloOlustur(ygs, startup::Cevap7Duzeni());
    o.TabloL1Gecici = ygs.OpenRecordset("L1Gecici");
    o.TabloL2Gecici = ygs.OpenRecordset("L2Gecici");
    o.TabloL3Gecici = ygs.OpenRecordset("L3Gecici");
    o.TabloL4Gecici = ygs.OpenRecordset("L4Gecici");
    o.TabloTGecici = ygs.OpenRecordset("TGecici");
    o.TabloCevap3 = ygs.OpenRecordset("cevap3");
    o.TabloCevap4 = ygs.OpenRecordset("cevap4");
    o.TabloCevap5 = ygs.OpenRecordset("cevap5");
    o.TabloCevap6 = ygs.OpenRecordset("cevap6");
    o.TabloCevap7 = ygs.OpenRecordset("cevap7");
    o.TabloOSGECICI = ygs.OpenRecordset("OSGECICI");
    o.TabloYGGecici = ygs.OpenRecordset("YGGecici");
    o.TabloFNGECICI = ygs.OpenRecordset("FNGECICI");
    o.TabloCevap = ygs.OpenRecordset("cevap");
    o.TabloCevap1 = ygs.OpenRecordset("cevap1");
    o.TabloCevap2 = ygs.OpenRecordset("cevap2");
    o.TabloGecicicevap = ygs.OpenRecordset("gecicicevap");
    o.TabloDbsOSGECICI = dbs.OpenRecordset("OSGECICI");
    o.TabloDbsCevap = dbs.OpenRecordset("cevap");
    o.TabloDbsGecicicevap = dbs.OpenRecordset("gecicicevap");
    // Each working key table starts with one row whose fields are left unset; tests move to it
    // after a sheet is made the key.
    for (db::Recordset* r : {o.TabloGecicicevap.get(), o.TabloDbsGecicicevap.get()}) {
      r->AddNew();
      r->Update();
    }
    // The current ÖSS exam's sub-test counts: 1 to 21 in the order of its working row.
    const char* const sorular[] = {"SoruMat",  "SoruGeo",  "SoruFiz",  "SoruKim",  "SoruBiy",   "SoruTur",  "SoruTar",
                                   "SoruCog",  "SoruFel",  "SoruMat2", "SoruGeo2", "SoruFiz2",  "SoruKim2", "SoruBiy2",
                                   "SoruTur2", "SoruCog2", "SoruPsi2", "SoruTar2", "SoruUcog2", "SoruSos2", "SoruMan2"};
    sinav::SoruSayilari& oss = kabuk.baglam.Soru(sinav::SinavTuru::OSS);
    // The counts are texts with a leading blank, " 1" for SoruMat up to " 21" for SoruMan2. All
    // differ, so a count landing in the wrong field shows.
    for (int i = 0; i < 21; ++i) oss[QString::fromLatin1(sorular[i])] = QStringLiteral(" %1").arg(i + 1);
  }

  bool ok() const {
    // Asked from SetUp, because a constructor cannot use the ASSERT macros.
    return o.TabloOSGECICI && o.TabloYGGecici && o.TabloFNGECICI && o.TabloDbsOSGECICI && o.TabloCevap &&
           o.TabloCevap1 && o.TabloCevap2 && o.TabloDbsCevap && o.TabloL1Gecici && o.TabloL2Gecici &&
           o.TabloL3Gecici && o.TabloL4Gecici && o.TabloTGecici && o.TabloCevap3 && o.TabloCevap4 &&
           o.TabloCevap5 && o.TabloCevap6 && o.TabloCevap7;
  }

  // A reader file of these lines (CR LF after each unless `son` is given for the last).
  QString Dosya(const QStringList& satirlar, const QString& ad = "kagit.dat", const char* ayirici = "\r\n") {
    // WriteOnly empties an existing file, and an empty list leaves one of zero bytes. A subfolder
    // in `ad` must already exist.
    QFile f(klasor.file(ad));
    f.open(QIODevice::WriteOnly);
    for (const QString& s : satirlar) f.write(text::ToCp1254(s) + ayirici);
    return klasor.file(ad);
  }
  // Raw bytes, for exact before-and-after comparison. A file that cannot be opened reads as empty.
  QByteArray Oku(const QString& yol) {
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  QStringList Satirlar(const QString& yol) {
    const QString s = text::FromCp1254(Oku(yol));
    QStringList l = s.split(QStringLiteral("\r\n"));
    // The closing CR LF leaves one empty piece after the split, which is no line. Only one is
    // dropped, so a blank last line still counts, and an empty file gives an empty list.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }

  // Declaration order matters: the folder outlives the databases opened in it, and `kabuk` needs
  // `o` built first.
  testsupport::TempFolder klasor;
  startup::Oturum o;
  testsupport::SahteKabuk kabuk{o};  // its exam context holds no exam number until a test sets one
};

// Driving a screen by control names.
inline QLineEdit* Kutu(QWidget* ekran, const QString& ad) { return ekran->findChild<QLineEdit*>(ad); }
inline void Tikla(QWidget* ekran, const QString& ad) {
  QPushButton* d = ekran->findChild<QPushButton*>(ad);
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_NE(d, nullptr) << ad.toStdString();
  QTest::mouseClick(d, Qt::LeftButton);
}
inline bool Gorunur(QWidget* ekran, const QString& ad) {
  QWidget* w = ekran->findChild<QWidget*>(ad);
  // isHidden() looks at the control's own state, so it does not depend on the window being on
  // screen. An unknown name gives false, just like a hidden control.
  return w && !w->isHidden();
}
inline void Yaz(QWidget* ekran, const QString& kutu, const QString& metin) {
  QLineEdit* k = Kutu(ekran, kutu);
  ASSERT_NE(k, nullptr) << kutu.toStdString();
  k->clear();
  // Sends real key events, so the box's key handling runs, which setText would bypass.
  QTest::keyClicks(k, metin);
}

}  // namespace sheetstest
