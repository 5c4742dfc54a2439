#pragma once
// A seeded program folder with a few topics of its own in both topic lists, a fake shell over it,
// scripted messages, and helpers that click pictures and read the lists through a connection
// of their own (the screens write through theirs).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/bul.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

namespace topicstest {

struct Konu {
  QString kod, ad;
  db::Value ders;
};

class KonuOrtami : public testsupport::OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    oturum.programKlasoru = klasor.path();
    kabuk = std::make_unique<testsupport::SahteKabuk>(oturum);
  }
  void TearDown() override { kabuk.reset(); }

  QString Ygs() const { return klasor.file("ygs.mdb"); }

  void KonuEkle(const QString& tablo, const std::vector<Konu>& konular) {
    auto rs = oturum.VeriTabaniYgs->OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    for (const Konu& k : konular) Ekle(rs.get(), {{"E_GrNo", k.kod}, {"E_GrAd", k.ad}, {"E_Ders", k.ders}});
  }

  // The rows of a table in stored order, read afresh: field values joined by "|", Null as "~".
  QStringList Satirlar(const QString& tablo, const QStringList& alanlar) const {
    QStringList out;
    auto v = db::Database::Open(Ygs());
    if (!v) return {"(açılamadı)"};
    auto rs = v->OpenRecordset(tablo);
    if (!rs) return {"(tablo yok)"};
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
      QStringList s;
      for (const QString& a : alanlar) {
        const db::Value d = rs->Get(a);
        s << (db::IsNull(d) ? QStringLiteral("~") : d.toString());
      }
      out << s.join('|');
    }
    return out;
  }

  ui::ScopedScriptedDialogs d;
  std::unique_ptr<testsupport::SahteKabuk> kabuk;
};

// Clicks a picture; a hidden one cannot be clicked, as on the screen.
inline void Tikla(QWidget* pencere, const QString& ad) {
  auto* r = testsupport::Bul<ui::ClickableLabel>(pencere, ad);
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->isHidden()) << ad.toStdString() << " is hidden";
  emit r->clicked();
}

inline bool Gorunur(QWidget* pencere, const QString& ad) {
  auto* w = testsupport::Bul<QWidget>(pencere, ad);
  return w && !w->isHidden();
}

// Runs `adim` on the modal window as soon as it is shown.
inline void ModaldaYap(std::function<void(QWidget*)> adim) {
  QTimer::singleShot(0, [adim] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    adim(w);
  });
}

}  // namespace topicstest
