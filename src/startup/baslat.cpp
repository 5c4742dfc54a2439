#include "startup/baslat.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"
#include "startup/klasoru_hazirla.h"
#include "startup/ayarlari_oku.h"
#include "startup/konular_hazirla.h"

namespace startup {

namespace {

struct PaylasilanTablo {
  RecordsetPtr Oturum::*kume;
  Veritabani veritabani;
  const char* tablo;
};

// The shared recordsets in the order start-up opens them: 1 is group 0, 2..30 group 1 (start-up
// cannot go on without them), 31..40 group 2 (sheet tables and the student list).
const PaylasilanTablo kGrup0 = {&Oturum::TabloFengenel, Veritabani::Ygs, "fengenel"};

const PaylasilanTablo kGrup1[] = {
    {&Oturum::TabloSabit, Veritabani::Ygs, "sabit"},
    {&Oturum::TabloDbsSabit, Veritabani::Dbs, "sabit"},
    {&Oturum::TabloSabit1, Veritabani::Ygs, "sabit1"},
    {&Oturum::TabloSabit2, Veritabani::Ygs, "sabit2"},
    {&Oturum::TabloSabit3, Veritabani::Ygs, "sabit3"},
    {&Oturum::TabloCevap3, Veritabani::Ygs, "cevap3"},
    {&Oturum::TabloSabit4, Veritabani::Ygs, "sabit4"},
    {&Oturum::TabloCevap4, Veritabani::Ygs, "cevap4"},
    {&Oturum::TabloSabit5, Veritabani::Ygs, "sabit5"},
    {&Oturum::TabloCevap5, Veritabani::Ygs, "cevap5"},
    {&Oturum::TabloSabit6, Veritabani::Ygs, "sabit6"},
    {&Oturum::TabloCevap6, Veritabani::Ygs, "cevap6"},
    {&Oturum::TabloSabit7, Veritabani::Ygs, "sabit7"},
    {&Oturum::TabloCevap7, Veritabani::Ygs, "cevap7"},
    {&Oturum::TabloCevap, Veritabani::Ygs, "cevap"},
    {&Oturum::TabloDbsCevap, Veritabani::Dbs, "cevap"},
    {&Oturum::TabloCevap1, Veritabani::Ygs, "cevap1"},
    {&Oturum::TabloCevap2, Veritabani::Ygs, "cevap2"},
    {&Oturum::TabloGecicicevap, Veritabani::Ygs, "gecicicevap"},
    {&Oturum::TabloDbsGecicicevap, Veritabani::Dbs, "gecicicevap"},
    {&Oturum::TabloGecicicevapf, Veritabani::Ygs, "gecicicevapf"},
    {&Oturum::TabloFrekans, Veritabani::Ygs, "Frekans"},
    {&Oturum::TabloFrekans1, Veritabani::Ygs, "Frekans1"},
    {&Oturum::TabloDbsFrekans, Veritabani::Dbs, "Frekans"},
    {&Oturum::TabloDbsFrekans1, Veritabani::Dbs, "Frekans1"},
    {&Oturum::TabloFrekansf, Veritabani::Ygs, "Frekansf"},
    {&Oturum::TabloFrekans1f, Veritabani::Ygs, "Frekans1f"},
    {&Oturum::TabloOssgenel, Veritabani::Ygs, "ossgenel"},
    {&Oturum::TabloDbsOssgenel, Veritabani::Dbs, "ossgenel"},
};

const PaylasilanTablo kGrup2[] = {
    {&Oturum::TabloOSGECICI, Veritabani::Ygs, "OSGECICI"},
    {&Oturum::TabloDbsOSGECICI, Veritabani::Dbs, "OSGECICI"},
    {&Oturum::TabloFNGECICI, Veritabani::Ygs, "FNGECICI"},
    {&Oturum::TabloDbsOgrenci, Veritabani::Dbs, "Ogrenci"},
    {&Oturum::TabloYGGecici, Veritabani::Ygs, "YGGecici"},
    {&Oturum::TabloL1Gecici, Veritabani::Ygs, "L1Gecici"},
    {&Oturum::TabloL2Gecici, Veritabani::Ygs, "L2Gecici"},
    {&Oturum::TabloL3Gecici, Veritabani::Ygs, "L3Gecici"},
    {&Oturum::TabloL4Gecici, Veritabani::Ygs, "L4Gecici"},
    {&Oturum::TabloTGecici, Veritabani::Ygs, "TGecici"},
};

db::Database* VeritabaniSec(Oturum& o, Veritabani v) {
  return v == Veritabani::Dbs ? o.VeriTabaniDbs.get() : o.VeriTabaniYgs.get();
}

bool Ac(Oturum& o, const PaylasilanTablo& t) {
  db::Database* veritabani = VeritabaniSec(o, t.veritabani);
  if (!veritabani) return false;
  o.*(t.kume) = veritabani->OpenRecordset(t.tablo);
  return o.*(t.kume) != nullptr;
}

// Every table start-up opens in `ygs` and `dbs` (either may be null), opened as start-up opens
// it: each table it cannot go on without, then the sheet tables and the student list that are
// there (the missing ones it makes itself), the latter only when all the former opened. With
// `oturum` the recordsets are kept in the session. The first table that does not open.
std::optional<TabloSorunu> TablolariAc(db::Database* ygs, db::Database* dbs, Oturum* oturum) {
  std::optional<TabloSorunu> sorun;
  // Without a session this only checks: the LYS and TANI tables a start-up creates just before it
  // opens them need not be there yet.
  std::vector<QString> olusturulan;
  if (!oturum && ygs)
    for (const db::TableDef& d : LysTaniTablolari()) olusturulan.push_back(d.name);
  auto ac = [&](const PaylasilanTablo& t, bool gerekli) {
    db::Database* veritabani = t.veritabani == Veritabani::Dbs ? dbs : ygs;
    if (!veritabani) return;
    const QString tablo = QString::fromUtf8(t.tablo);
    const bool yapilir = t.veritabani == Veritabani::Ygs &&
                         std::any_of(olusturulan.begin(), olusturulan.end(),
                                     [&](const QString& ad) { return db::SameName(ad, tablo); });
    if ((!gerekli || yapilir) && !veritabani->HasTable(tablo)) return;
    db::Status durum;
    RecordsetPtr kume = veritabani->OpenRecordset(tablo, &durum);
    // A table another tool dropped is as missing as one deleted through the program.
    if (!kume && !sorun)
      sorun = TabloSorunu{t.veritabani, tablo,
                          durum.message().startsWith(QString::fromUtf8(db::kTableNotFound)) ? QString()
                                                                                             : durum.message()};
    if (oturum) oturum->*(t.kume) = std::move(kume);
  };
  for (const PaylasilanTablo& t : kGrup1) ac(t, true);
  if (sorun) return sorun;
  for (const PaylasilanTablo& t : kGrup2) ac(t, false);
  return sorun;
}

}  // namespace

QString BaslangicSonucu::Mesaj() const {
  if (!neden.isEmpty())
    return QString::fromUtf8(kProgramBaslatilamadi) + "\n" + neden;
  const QString ilk = QString::fromUtf8(kOnemliDosyaSilinmis);
  return eksik.isEmpty() ? ilk : ilk + "\n" + eksik;
}

std::array<QString, 15> KabulSiklariOlustur() {
  return {"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"};
}

std::optional<TabloSorunu> TablolariDenetle(db::Database& veritabani, Veritabani tur) {
  return tur == Veritabani::Dbs ? TablolariAc(nullptr, &veritabani, nullptr)
                                : TablolariAc(&veritabani, nullptr, nullptr);
}

BaslangicSonucu Baslat(Oturum& oturum, const QString& programKlasoru) {
  oturum.programKlasoru = QDir(programKlasoru).absolutePath();
  QDir::setCurrent(oturum.programKlasoru);  // bare names resolve here, as the old program's did
  BaslangicSonucu sonuc = VeritabanlariniAc(oturum);
  if (!sonuc.tamam) return sonuc;  // the program ends; nothing more is written
  oturum.KabulSiklari = KabulSiklariOlustur();
  oturum.ayarlar = AyarlariOku(oturum.programKlasoru);
  return sonuc;
}

BaslangicSonucu VeritabanlariniAc(Oturum& oturum) {
  BaslangicSonucu sonuc;
  const QDir klasor(oturum.programKlasoru);
  db::Status ygsDurumu, dbsDurumu;
  oturum.VeriTabaniYgs = db::Database::Open(klasor.filePath(kYgsMdb), &ygsDurumu);
  oturum.VeriTabaniDbs = db::Database::Open(klasor.filePath(kDbsMdb), &dbsDurumu);

  if (oturum.VeriTabaniYgs) {
    KonularHazirla(*oturum.VeriTabaniYgs);
    KonularYHazirla(*oturum.VeriTabaniYgs);
    LYSTaniTablolariOlustur(*oturum.VeriTabaniYgs);
  }

  Ac(oturum, kGrup0);  // its failure is never reported

  // A database that did not open fails every table of group 1; name the file then.
  if (!oturum.VeriTabaniYgs || !oturum.VeriTabaniDbs) {
    sonuc.tamam = false;
    const bool ygs = !oturum.VeriTabaniYgs;
    sonuc.eksik = QString::fromUtf8(ygs ? kYgsMdb : kDbsMdb);
    // A file that is there was not deleted: say why it did not open.
    if (QFileInfo::exists(klasor.filePath(sonuc.eksik)))
      sonuc.neden = (ygs ? ygsDurumu : dbsDurumu).message();
  }
  const std::optional<TabloSorunu> sorun =
      TablolariAc(oturum.VeriTabaniYgs.get(), oturum.VeriTabaniDbs.get(), &oturum);
  if (sorun && sonuc.tamam) {
    sonuc.tamam = false;
    sonuc.eksik = sorun->tablo;
    // A table that is there with other fields was not deleted: name the file, table and field.
    if (!sorun->neden.isEmpty())
      sonuc.neden = QString::fromUtf8(sorun->veritabani == Veritabani::Ygs ? kYgsMdb : kDbsMdb) +
                    QStringLiteral(": ") + sorun->neden;
  }
  if (!sonuc.tamam) return sonuc;  // the program ends; nothing more is written

  bool grup2Eksik = false;
  for (const PaylasilanTablo& t : kGrup2) {
    if (oturum.*(t.kume)) continue;
    grup2Eksik = true;
    if (db::SameName(t.tablo, "Ogrenci")) continue;  // made below, not opened
    // A sheet table that is gone would trip the next check screen; make it anew, empty.
    if (std::optional<db::TableDef> duzen = TabloDuzeni(t.veritabani, t.tablo)) {
      TabloOlustur(*VeritabaniSec(oturum, t.veritabani), *duzen);
      Ac(oturum, t);
    }
  }
  if (grup2Eksik) OgrenciTablosuOlustur(*oturum.VeriTabaniDbs);

  // A working key row that went missing would make every later edit of it fail unnoticed.
  for (Veritabani v : {Veritabani::Ygs, Veritabani::Dbs})
    for (const QString& tablo : BirSatirliTablolar(v)) {
      for (const PaylasilanTablo& t : kGrup1) {
        if (t.veritabani != v || !db::SameName(t.tablo, tablo)) continue;
        db::Recordset& kume = *(oturum.*(t.kume));
        if (kume.RecordCount() == 0 && kume.AddNew().ok() && !kume.Update().ok())
          kume.CancelUpdate();
        kume.MoveFirst();
      }
    }

  return sonuc;
}

}  // namespace startup
