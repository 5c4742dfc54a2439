#include "scoring/dbs_degerlendirmesi.h"

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "scoring/dbs_tablosu.h"
#include "scoring/sabit_sayisi.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace scoring {

namespace {

constexpr int kDbsSoru = 120;

// The overall rank by the score, then the rank within the group by the walk through the group
// index. The sheet's three group columns go to the table as they stand, so a group number may be
// written "07" on one sheet and "7" on another; they are one class where they follow each other
// in the index.
const std::vector<DereceAdimi>& DbsSiralamasi() {
  static const std::vector<DereceAdimi> a = {
      {"E_SOSPUAN", "der_sos", ""},
      {"E_SOSPUAN", "gder_sos", "E_Grno", GrupKarsilastirmasi::Sayisal},
  };
  return a;
}

}  // namespace

DbsDegerlendirmesi::DbsDegerlendirmesi(startup::Oturum& oturum, sinav::SinavBaglami& baglam)
    : baglam_(baglam),
      kabul_(oturum.KabulSiklari),
      duzen_(startup::DbsOptikKaydi(oturum.ayarlar.OgrenciNoUzunlugu)) {
  adSirasi_ = size_t(duzen_.adAlani);
  noSirasi_ = size_t(duzen_.noAlani);
  ktSirasi_ = size_t(duzen_.kitapcikAlani);
  grupSirasi_ = size_t(duzen_.AlanSirasi("E_GrNo"));
  cevapSirasi_ = size_t(duzen_.AlanSirasi("E_CEVSOS"));
}

db::Recordset* DbsDegerlendirmesi::SabitTablosu(startup::Oturum& o) const {
  return o.TabloDbsSabit.get();
}

QStringList DbsDegerlendirmesi::SabitAlanlari() const {
  return {QStringLiteral("dy"), QStringLiteral("SOZ_SAP"), QStringLiteral("Ders1")};
}

std::optional<short> DbsDegerlendirmesi::SabitleriOku(const db::Recordset& satir) {
  const db::Value ders = satir.Get(QStringLiteral("Ders1"));
  dersAdi_ = db::IsNull(ders) ? QString() : ders.toString();
  // The lists and cards print the lesson under this name from now on.
  baglam_.DersAdiDBS = dersAdi_;
  katsayi_ = SabitSayisi(satir, "SOZ_SAP");
  const std::optional<double> dy = SabitSayisi(satir, "dy");
  const std::optional<short> dy16 = dy ? text::ToInteger16(*dy) : std::nullopt;
  if (!dy16) return std::nullopt;
  dy_ = *dy16;
  return dy_;
}

std::vector<GerekliSabit> DbsDegerlendirmesi::GerekliSabitler(const db::Recordset& satir) const {
  // The window stores an empty box as no value, so a 0 there was typed. The 120 places are
  // judged whatever the count, which the lists, the cards and the question analysis print.
  return {CezaKutusu(satir),
          {QStringLiteral("Katsayı"), SabitKutusuDurumu(satir, "SOZ_SAP"), -1, {}, QString()},
          {QStringLiteral("Soru Sayısı"), SabitKutusuDurumu(satir, "SosSS"), 0, {{1, kDbsSoru}},
           QString()}};
}

db::Database* DbsDegerlendirmesi::VeriTabani(startup::Oturum& o) const {
  return o.VeriTabaniDbs.get();
}

db::Recordset* DbsDegerlendirmesi::KagitTablosu(startup::Oturum& o) const {
  return o.TabloDbsOSGECICI.get();
}

db::Status DbsDegerlendirmesi::SonucTablosuOlustur(db::Database& vt,
                                                   const QString& tabloAdi) const {
  return DBSTablosuOlustur(vt, tabloAdi);
}

QStringList DbsDegerlendirmesi::SonucAlanlariniBul(const db::Recordset& t) {
  SonucAlanlari a(t);
  sNo_ = a.Bul("s_no");
  adi_ = a.Bul("E_Adi");
  grno_ = a.Bul("E_Grno");
  derno_ = a.Bul("E_DERNO");
  kt_ = a.Bul("E_KT");
  sd_ = a.Bul("E_SD");
  sy_ = a.Bul("E_SY");
  sn_ = a.Bul("E_SN");
  puan_ = a.Bul("E_SOSPUAN");
  cevsos_ = a.Bul("E_CEVSOS");
  return a.eksik;
}

db::Recordset* DbsDegerlendirmesi::AnahtarTablosu(startup::Oturum& o) const {
  return o.TabloDbsCevap.get();
}

std::vector<QStringList> DbsDegerlendirmesi::AnahtarAlanlari(QChar kitapcik) const {
  return {{QStringLiteral("sozel_") + kitapcik.toLower()}};
}

void DbsDegerlendirmesi::KagitlaraHazirlan(size_t kagitSayisi) {
  satirlar_.clear();
  satirlar_.reserve(kagitSayisi);
}

QString DbsDegerlendirmesi::HataliAnahtarYeri() const {
  const QString ders = dersAdi_.trimmed();
  if (ders.isEmpty()) return QStringLiteral("%1. soru").arg(sayim_.hataliSoru);
  return QStringLiteral("%1 testinin %2. sorusu").arg(ders).arg(sayim_.hataliSoru);
}

bool DbsDegerlendirmesi::KagitDegerlendir(const startup::OptikKaydi& kagit,
                                          const Kitapcik& anahtar) {
  static const std::vector<AltTestAraligi> tumu = {{1, kDbsSoru}};
  // A key stored narrower than the 120 places (a field of an older dbs.mdb) cancels the rest.
  QStringView k = anahtar.bloklar[0];
  QString dolu;
  if (k.size() < kDbsSoru) {
    dolu = k.toString() + QString(kDbsSoru - k.size(), QLatin1Char(' '));
    k = dolu;
  }
  if (!BlokSay(kagit[cevapSirasi_], k, kDbsSoru, tumu, kabul_, sayim_)) return false;
  Satir& r = satirlar_.emplace_back();
  r.dogru = (unsigned char)sayim_.toplam.dogru;
  r.yanlis = (unsigned char)sayim_.toplam.yanlis;
  const double net = Net(sayim_.toplam.dogru, sayim_.toplam.yanlis, dy_);
  r.net = float(net);
  if (katsayi_) r.puan = float(net * *katsayi_);
  r.isaretli = std::move(sayim_.isaretli);
  return true;
}

const std::vector<DereceAdimi>& DbsDegerlendirmesi::DereceAdimlari() const {
  return DbsSiralamasi();
}

std::vector<db::Value> DbsDegerlendirmesi::SiralamaDegerleri(
    const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const {
  if (db::SameName(alan, "E_Grno")) return GrupDegerleri(kagitlar, grupSirasi_);
  std::vector<db::Value> d;
  if (db::SameName(alan, "E_SOSPUAN")) {
    d.reserve(satirlar_.size());
    for (const Satir& s : satirlar_) d.push_back(s.puan ? db::Value(*s.puan) : db::Value());
  }
  return d;
}

db::Status DbsDegerlendirmesi::SatirYaz(db::Recordset& t, size_t n,
                                        const startup::OptikKaydi& kagit) {
  const Satir& r = satirlar_[n];
  SatirYazici y(t);
  y.Metin(sNo_, SinavNo());
  y.Metin(adi_, kagit[adSirasi_]);
  y.Metin(grno_, kagit[grupSirasi_]);
  y.Metin(derno_, kagit[noSirasi_]);
  y.Metin(kt_, kagit[ktSirasi_]);
  y.Yaz(sd_, float(r.dogru));
  y.Yaz(sy_, float(r.yanlis));
  y.Metin(cevsos_, r.isaretli);
  y.Yaz(sn_, r.net);
  if (r.puan) y.Yaz(puan_, *r.puan);
  return y.Durum();
}

DegerlendirmeRaporu DBSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor) {
  DbsDegerlendirmesi dbs(kabuk.Oturum(), kabuk.Baglam());
  return dbs.Calistir(kabuk, dosyaSor);
}

}  // namespace scoring
