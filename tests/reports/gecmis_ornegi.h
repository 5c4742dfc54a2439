#pragma once
// A seeded program folder with start-up run over it, and helpers that write ÖSS and SBS exams the
// way the evaluations leave them: a constants row with its date and a results table of students.
#include <QApplication>
#include <QDir>

#include "platform/report/preview_window.h"
#include "platform/report/viewer.h"
#include "platform/ui/scripted_dialogs.h"
#include "ornek_sinav.h"
#include "startup/duzenler.h"
#include "startup/sbs_tablosu.h"
#include "startup/tablo_olustur.h"
#include "support/oturum_testi.h"

namespace raporlartest {

struct GecmisOgrencisi {
  QString adi, grno, derno;
  double puan;  // SAY1PUAN for ÖSS, E_TOPPUAN for SBS; the other values follow from it
};

class GecmisOrnegi : public testsupport::OturumTesti {
 protected:
  // No test here waits on a real message box; the unexpected ones show in `mesajlar_`.
  ui::ScopedScriptedDialogs mesajlar_;

  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<report::PreviewWindow*>(w)) delete w;
    }
    QGuiApplication::restoreOverrideCursor();
    QDir::setCurrent(QDir::tempPath());
  }

  db::Database& Ygs() { return *oturum.VeriTabaniYgs; }

  void SabitEkle(db::Recordset* sabit, const QString& no, const QString& tarih) {
    Ekle(sabit, {{"s_no", no}, {"tarih", tarih}});
  }

  // oss<no> of ygs.mdb, listed in `sabit` with its date; `duzen` may widen a field.
  void OssSinavi(const QString& no, const QString& tarih, const std::vector<GecmisOgrencisi>& ogr,
                 int adiGenisligi = 18) {
    SabitEkle(oturum.TabloSabit.get(), no, tarih);
    db::TableDef duzen = startup::OssSonucDuzeni("oss" + no);
    for (db::FieldDef& f : duzen.fields)
      if (f.name == "Adi") f.size = adiGenisligi;
    ASSERT_TRUE(startup::TabloOlustur(Ygs(), duzen).ok());
    auto rs = Ygs().OpenRecordset("oss" + no);
    ASSERT_TRUE(rs);
    int sira = 1;
    for (const GecmisOgrencisi& o : ogr) {
      ASSERT_TRUE(rs->AddNew().ok());
      ASSERT_TRUE(rs->Set("s_no", no).ok());
      ASSERT_TRUE(rs->Set("Adi", o.adi).ok());
      ASSERT_TRUE(rs->Set("Grno", o.grno).ok());
      ASSERT_TRUE(rs->Set("DERNO", o.derno).ok());
      ASSERT_TRUE(rs->Set("SAY1D", 20).ok());
      ASSERT_TRUE(rs->Set("SAY1N", 18.75).ok());
      ASSERT_TRUE(rs->Set("SAY1PUAN", o.puan).ok());
      ASSERT_TRUE(rs->Set("EA2PUAN", o.puan + 10).ok());
      ASSERT_TRUE(rs->Set("der_say1", sira).ok());
      ASSERT_TRUE(rs->Set("gder_ea2", sira++).ok());
      // A field the history does not take.
      ASSERT_TRUE(rs->Set("KT", QString("B")).ok());
      ASSERT_TRUE(rs->Update().ok());
    }
  }

  void SbsSinavi(const QString& no, const QString& tarih, const std::vector<GecmisOgrencisi>& ogr,
                 int adiGenisligi = 20) {
    SabitEkle(oturum.TabloSabit1.get(), no, tarih);
    db::TableDef duzen = startup::SbsSonucDuzeni("fen" + no);
    for (db::FieldDef& f : duzen.fields)
      if (f.name == "E_Adi") f.size = adiGenisligi;
    ASSERT_TRUE(startup::TabloOlustur(Ygs(), duzen).ok());
    SbsSatirlari("fen" + no, no, ogr);
  }

  // Rows of an SBS results table (or of fengenel) that exists.
  void SbsSatirlari(const QString& tablo, const QString& no,
                    const std::vector<GecmisOgrencisi>& ogr) {
    auto rs = Ygs().OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    int sira = 1;
    for (const GecmisOgrencisi& o : ogr) {
      ASSERT_TRUE(rs->AddNew().ok());
      ASSERT_TRUE(rs->Set("s_no", no).ok());
      ASSERT_TRUE(rs->Set("E_Adi", o.adi).ok());
      ASSERT_TRUE(rs->Set("E_Grno", o.grno).ok());
      ASSERT_TRUE(rs->Set("E_DERNO", o.derno).ok());
      ASSERT_TRUE(rs->Set("E_FD", 15).ok());
      ASSERT_TRUE(rs->Set("E_FN", o.puan / 20).ok());
      ASSERT_TRUE(rs->Set("E_TOPPUAN", o.puan).ok());
      ASSERT_TRUE(rs->Set("E_FENPUAN", o.puan / 5).ok());
      ASSERT_TRUE(rs->Set("E_FENPUANT", o.puan / 4).ok());
      ASSERT_TRUE(rs->Set("E_INGPUANT", o.puan / 8).ok());
      ASSERT_TRUE(rs->Set("GrupAdi", "Şube " + o.grno).ok());
      ASSERT_TRUE(rs->Set("der_top", sira++).ok());
      ASSERT_TRUE(rs->Set("E_KT", QString("A")).ok());
      ASSERT_TRUE(rs->Update().ok());
    }
  }

  // Every row of a table, every field, in insertion order: what two runs must agree on.
  QStringList Satirlar(const QString& tablo) {
    QStringList satirlar;
    auto rs = Ygs().OpenRecordset(tablo);
    if (!rs) return {"<yok>"};
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
      QStringList alanlar;
      for (int i = 0; i < rs->FieldCount(); ++i) alanlar << rs->Get(i).toString();
      satirlar << alanlar.join('|');
    }
    return satirlar;
  }

  QStringList Alan(const QString& tablo, const QString& alan) {
    QStringList v;
    auto rs = Ygs().OpenRecordset(tablo);
    if (!rs) return {"<yok>"};
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) v << rs->Get(alan).toString();
    return v;
  }
};

}  // namespace raporlartest
