#include "calculators/puan_hesabi.h"

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "sinav/puan_formulleri.h"

namespace calculators {

namespace {

// A constants field as the calculators use it: missing from the row, holding nothing, or a value.
struct Alan {
  bool var = false;  // the row has the field
  Sonuc deger;       // nullopt when it holds nothing
};

Alan Oku(const db::Recordset& rs, const char* ad) {
  const QString isim = QString::fromLatin1(ad);
  if (rs.FieldPosition(isim) < 0) return {};
  const db::Value v = rs.Get(isim);
  if (db::IsNull(v)) return {true, std::nullopt};
  bool ok = false;
  const double d = v.toDouble(&ok);
  return {true, ok ? Sonuc(d) : Sonuc(0.0)};
}

// The constants row of the exam, or the reason there is none.
HesapDurumu SatiraGit(db::Recordset* rs, const QString& sinavNo) {
  if (!rs || !rs->SetIndex(QStringLiteral("S_NO")).ok() || rs->RecordCount() <= 0) return HesapDurumu::SabitYok;
  rs->MoveFirst();
  if (!rs->Seek({sinavNo})) return HesapDurumu::SatirYok;
  return HesapDurumu::Tamam;
}

double Net(const QString& metin) { return text::ParseFormNumber(metin).value_or(0); }

// A weighted sum that, once a term holds no value, holds none either.
struct Toplam {
  Sonuc deger = 0.0;
  void Ekle(const Sonuc& terim, bool bos) {
    if (!deger) return;
    if (bos)
      deger.reset();
    else if (terim)
      *deger += *terim;
  }
};

struct SbsDersAlanlari {
  const char *ort, *sap, *kat1, *art, *mf, *tm;
};
// "sap" fields hold the mean and "ort" fields the deviation; the Sosyal deviation is s_ort.
constexpr SbsDersAlanlari kSbsDersleri[5] = {
    {"fsap", "fort", "fkat1", "fart", "fkat2", "fkat3"},
    {"msap", "mort", "mkat1", "mart", "mkat2", "mkat3"},
    {"tsap", "tort", "tkat1", "tart", "tkat2", "tkat3"},
    {"ssap", "s_ort", "skat1", "sart", "skat2", "skat3"},
    {"isap", "iort", "ikat1", "iart", "ikat2", "ikat3"},
};

// One subject's point with weight field `agirlikAlani`; `bos` tells that a field held nothing.
Sonuc SbsDersi(const db::Recordset& rs, const SbsDersAlanlari& d, const char* agirlikAlani, double net, bool* bos) {
  const Alan alanlar[5] = {Oku(rs, d.ort), Oku(rs, d.sap), Oku(rs, d.kat1), Oku(rs, d.art), Oku(rs, agirlikAlani)};
  *bos = false;
  for (const Alan& a : alanlar)
    if (!a.var) return std::nullopt;
  for (const Alan& a : alanlar)
    if (!a.deger) *bos = true;
  if (*bos) return std::nullopt;
  return sinav::SbsDersPuani(net, *alanlar[0].deger, *alanlar[1].deger, *alanlar[2].deger, *alanlar[3].deger,
                             *alanlar[4].deger);
}

// The total of one weighting; `esit` is set when both bounds hold values and are equal.
Sonuc SbsToplami(const db::Recordset& rs, const Toplam& toplam, const char* ek, const char* eb, bool* esit) {
  const Alan alt = Oku(rs, ek), ust = Oku(rs, eb);
  const double a = alt.deger.value_or(0), u = ust.deger.value_or(0);
  *esit = !(alt.var && !alt.deger) && !(ust.var && !ust.deger) && u - a == 0;
  if (!toplam.deger || (alt.var && !alt.deger) || (ust.var && !ust.deger)) return std::nullopt;
  return sinav::SbsToplamPuani(*toplam.deger, a, u);
}

}  // namespace

SbsHesabi SbsPuanHesapla(db::Recordset* sabit1, const QString& sinavNo, const std::array<QString, 5>& netler) {
  SbsHesabi h;
  h.durum = SatiraGit(sabit1, sinavNo);
  if (h.durum != HesapDurumu::Tamam) return h;
  const db::Recordset& rs = *sabit1;
  Toplam mf, tm;
  for (size_t s = 0; s < 5; ++s) {
    const double net = Net(netler[s]);
    bool bos = false;
    h.mf[s] = SbsDersi(rs, kSbsDersleri[s], kSbsDersleri[s].mf, net, &bos);
    mf.Ekle(h.mf[s], bos);
    h.tm[s] = SbsDersi(rs, kSbsDersleri[s], kSbsDersleri[s].tm, net, &bos);
    tm.Ekle(h.tm[s], bos);
  }
  bool esit = false;
  h.mfToplam = SbsToplami(rs, mf, "EKMFASP", "EBMFASP", &esit);
  if (esit) return {HesapDurumu::SinirEsit, QStringLiteral("MF"), {}, {}, {}, {}};
  h.tmToplam = SbsToplami(rs, tm, "EKTMASP", "EBTMASP", &esit);
  if (esit) return {HesapDurumu::SinirEsit, QStringLiteral("TM"), {}, {}, {}, {}};
  return h;
}

OssHesabi OssPuanHesapla(db::Recordset* sabit, const QString& sinavNo, const std::array<QString, 8>& netler) {
  static const char* const kOrt[8] = {"TUR_ORT", "SOS_ORT", "MAT_ORT", "FEN_ORT",
                                      "TUR2_ORT", "SOS2_ORT", "MAT2_ORT", "FEN2_ORT"};
  static const char* const kSap[8] = {"TUR_SAP", "SOS_SAP", "MAT_SAP", "FEN_SAP",
                                      "TUR2_SAP", "SOS2_SAP", "MAT2_SAP", "FEN2_SAP"};
  static const char* const kAlt[6] = {"Sozsay", "Saysay", "Easay", "Soz2say", "Say2say", "Ea2say"};
  static const char* const kUst[6] = {"Sozsoz", "Saysoz", "Easoz", "Soz2soz", "Say2soz", "Ea2soz"};
  static const char* const kAdlar[6] = {"1. Bölüm Sözel", "1. Bölüm Sayısal", "1. Bölüm Eşit Ağırlıklı",
                                        "2. Bölüm Sözel", "2. Bölüm Sayısal", "2. Bölüm Eşit Ağırlıklı"};
  OssHesabi h;
  h.durum = SatiraGit(sabit, sinavNo);
  if (h.durum != HesapDurumu::Tamam) return h;
  const db::Recordset& rs = *sabit;

  // Equal bounds would divide by zero; refuse them as the ÖSS run does, before any box changes.
  std::array<Alan, 6> alt, ust;
  for (size_t p = 0; p < 6; ++p) {
    alt[p] = Oku(rs, kAlt[p]);
    ust[p] = Oku(rs, kUst[p]);
    if (alt[p].var && ust[p].var && alt[p].deger && ust[p].deger && *alt[p].deger == *ust[p].deger) {
      h.durum = HesapDurumu::SinirEsit;
      h.sinir = QStringLiteral("%1 puanının en düşük ve en yüksek değerleri eşit olamaz.")
                    .arg(QString::fromUtf8(kAdlar[p]));
      return h;
    }
  }

  // Standard scores; nullopt only where a constant holds nothing.
  std::array<Sonuc, 8> standart;
  for (size_t g = 0; g < 8; ++g) {
    const Alan ort = Oku(rs, kOrt[g]), sap = Oku(rs, kSap[g]);
    if ((ort.var && !ort.deger) || (sap.var && !sap.deger)) continue;
    const std::optional<double> net = text::ParseFormNumber(netler[g]);
    if (!net || !ort.var || !sap.var || *sap.deger == 0)
      standart[g] = 0.0;
    else
      standart[g] = (*net - *ort.deger) / *sap.deger * 10 + 50;
  }
  for (size_t p = 0; p < 6; ++p) {
    Toplam ham;
    for (size_t g = 0; g < 8; ++g)
      if (sinav::kOssAgirlik[p][g] != 0)
        ham.Ekle(standart[g] ? Sonuc(sinav::kOssAgirlik[p][g] * *standart[g]) : std::nullopt, !standart[g]);
    if (!ham.deger || (alt[p].var && !alt[p].deger) || (ust[p].var && !ust[p].deger)) continue;
    const double a = alt[p].deger.value_or(0), u = ust[p].deger.value_or(0);
    // A missing bound counts as 0; a pair that is then equal leaves the sum unscaled.
    double s = u - a == 0 ? *ham.deger : 100 + (*ham.deger - a) * (200 / (u - a));
    if (s > 300) s = 300;
    if (s < 100) s = 100;
    h.puan[p] = s;
  }
  return h;
}

QString PuanMetni(double deger) {
  QString s = QString::number(deger, 'f', 3);
  if (s == QLatin1String("-0.000")) s = QStringLiteral("0.000");
  if (s.startsWith(QLatin1String("0.")))
    s.remove(0, 1);
  else if (s.startsWith(QLatin1String("-0.")))
    s.remove(1, 1);
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  return s;
}

}  // namespace calculators
