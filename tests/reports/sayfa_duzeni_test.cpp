// How the long reports break across pages, on exams of 70 students in three classes: no page
// opens with a group footer (a class's averages, a card's chart strip) torn from the lines it
// closes, none ends with a group header, and every page that goes on with a group shows that
// group's headings (title, column captions, class) above its first line. The cards with topic
// tables of 39 to 52 rows print every row, whole and each topic name on one line, under its
// student, 5 mm inside the paper and inside its frame; the printed-form ones on the student's
// own form, inside its topic frame, and on a further form only past the frame's room. A finding
// names the report, the page and what stands wrong there.
// SINAV_RAPOR_ORNEK_KLASORU keeps each report as a PDF, to look at it.
#include <QDir>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "gecmis_ornegi.h"
#include "murekkep.h"
#include "platform/report/render.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/logo.h"
#include "reports/matbu_karneler.h"
#include "reports/onizlemeler.h"
#include "reports/sbs_ders_listeleri.h"
#include "reports/sbs_karneleri.h"
#include "reports/sbs_listeleri.h"
#include "reports/sbs_matbu_karneleri.h"
#include "reports/soru_analizi_onizlemeleri.h"
#include "reports/tani_listeleri.h"
#include "reports/tum_sinavlar.h"
#include "reports/ygs_onizlemeleri.h"
#include "startup/konu_tablolari.h"
#include "startup/konular_hazirla.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"
#include "support/sahte_kabuk.h"
#include "ygs_ornegi.h"

namespace raporlartest {
namespace {

using report::SectionKind;

constexpr int kOgrenci = 70;

// 70 names, every Turkish letter among them, in three classes of 50, 10 and 10 students: class
// 10 runs over a page of every list. By number the classes alternate, so only a class sort keeps
// each class whole.
QString Ad(int i) {
  static const char* soyadlar[] = {"ÇELİK", "ÖZTÜRK", "ŞAHİN", "GÜNEŞ", "IŞIK", "AYDIN", "ERDOĞAN"};
  static const char* adlar[] = {"AHMET", "İPEK",  "ŞÜKRÜ", "ÜMİT", "ÇAĞLA",
                                "GÖKÇE", "ILGAZ", "ÖMER",  "SEDA", "UĞUR"};
  return QString::fromUtf8(soyadlar[i % 7]) + " " + QString::fromUtf8(adlar[i / 7 % 10]);
}
QString Sinif(int i) { return i % 7 < 5 ? "10" : i % 7 == 5 ? "11" : "12"; }
double Puan(int i, int k) { return 150 + (i * 37 + k * 11) % 200 + 0.25 * (i % 4); }

// Rank 1 for the best of `puan` among the students `kim` takes in (all, or one class).
int SiraOf(int i, int k, const std::function<bool(int)>& kim) {
  int sira = 1;
  for (int j = 0; j < kOgrenci; ++j)
    if (kim(j) && (Puan(j, k) > Puan(i, k) || (Puan(j, k) == Puan(i, k) && j < i))) ++sira;
  return sira;
}
int GenelSira(int i, int k) {
  return SiraOf(i, k, [](int) { return true; });
}
int GrupSira(int i, int k) {
  return SiraOf(i, k, [i](int j) { return Sinif(j) == Sinif(i); });
}

// Topic rows of student i: 39 to 52 of the 52 topics, the last ones by code (Sosyal and the
// "Diğer" rows come last, the rows a short frame used to lose).
int KonuSayisi(int i) { return 39 + i % 14; }
using KonuSayilari = std::function<int(int)>;

// Topic names as long as the code entry lets them be (up to 25 letters).
QString KonuAdi(int k) {
  static const char* adlar[] = {
      "Permütasyon Kombinasyon",   "Sözcükte ve Cümlede Anlam", "Paragrafta Anlam ve Yapı",
      "Üslü ve Köklü İfadeler",    "Mutlak Değer Eşitsizlik",   "Basit Makineler ve Kuvvet",
      "Osmanlı Kültür Medeniyeti", "Türkiye Coğrafi Bölgeleri", "Elektrik Akımı Devreleri",
      "Asitler Bazlar ve Tuzlar",  "Hücre Bölünmesi Kalıtım",   "İlk Türk İslam Devletleri"};
  return QString::fromUtf8(adlar[k % 12]);
}
using KonuAdlari = std::function<QString(int)>;

// Topic names typed in capitals to the code entry's 25 letters, every Turkish capital among them
// ("GÖRÜNTÜ OLUŞUMU MERCEKLER" the widest, 1,683 twips at 5 points); and two typed in small
// letters, with "ı".
QString BuyukKonuAdi(int k) {
  static const char* adlar[] = {
      "PERMÜTASYON KOMBİNASYONLA", "KİMYASAL TÜRLER ARASI ETK", "CANLILARIN SINIFLANDIRILM",
      "GÖRÜNTÜ OLUŞUMU MERCEKLER", "ÇOKGENLER VE DÖRTGENLERDE", "MOMENTUM VE ÇARPIŞMALARDA",
      "MODERN DÖNEM DÜNYA DÜZENİ", "SÖZCÜKTE VE CÜMLEDE ANLAM", "TÜRKİYE COĞRAFİ BÖLGELERİ",
      "OSMANLI KÜLTÜR MEDENİYETİ", "DOĞRUNUN ANALİTİK İNCELEM", "KONUM ZAMAN GRAFİKLERİ ÖĞ",
      "Sınıflandırma ve Canlılar", "Olasılık ve İstatistikler"};
  return QString::fromUtf8(adlar[k % 14]);
}

class SayfaDuzeni : public YgsSinavi {
 protected:
  void SetUp() override {
    YgsSinavi::SetUp();
    raporlar::OssMatbuKarneleriniKaydet();
    raporlar::SbsMatbuKarneHizalariniKaydet();
    OssYaz70();
    DbsYaz70();
    SbsYaz70();
    TaniYaz70();
    YgsYaz70();
  }

  void OssYaz70() {
    ASSERT_TRUE(ygs_->DeleteTable("oss7").ok());
    std::vector<OssOgrenci> v;
    for (int i = 0; i < kOgrenci; ++i) {
      OssOgrenci o{Ad(i), Sinif(i), QString::number(1001 + i), QString("ABCDE").mid(i % 5, 1), {}};
      for (int p = 0; p < 6; ++p) o.puan[p] = Puan(i, p);
      v.push_back(o);
    }
    OssYaz(*ygs_, "oss7", v);
  }

  void DbsYaz70() {
    ASSERT_TRUE(startup::TabloOlustur(*dbs_, startup::DbsSonucDuzeni("oss9")).ok());
    auto rs = dbs_->OpenRecordset("oss9");
    ASSERT_TRUE(rs);
    for (int i = 0; i < kOgrenci; ++i) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("9"));
      rs->Set("E_Adi", Ad(i));
      rs->Set("E_Grno", Sinif(i));
      rs->Set("E_DERNO", QString::number(2001 + i));
      rs->Set("E_KT", QString("ABCDE").mid(i % 5, 1));
      rs->Set("E_SD", 20 + i % 40);
      rs->Set("E_SY", i % 17);
      rs->Set("E_SN", 20 + i % 40 - (i % 17) / 4.0);
      rs->Set("E_SOSPUAN", Puan(i, 0));
      rs->Set("der_sos", GenelSira(i, 0));
      rs->Set("gder_sos", GrupSira(i, 0));
      rs->Set("E_CEVSOS", QString("ABCDEabcde").repeated(12));
      ASSERT_TRUE(rs->Update().ok());
    }
    baglam_.SinavNoDBS = "9";
  }

  void SbsYaz70() {
    ASSERT_TRUE(startup::SBSTablosuOlustur(*ygs_, "fen5").ok());
    auto rs = ygs_->OpenRecordset("fen5");
    ASSERT_TRUE(rs);
    const char* dersler[] = {"fen", "mat", "tur", "sos"};
    for (int i = 0; i < kOgrenci; ++i) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("5"));
      rs->Set("E_Adi", Ad(i));
      rs->Set("E_Grno", Sinif(i));
      rs->Set("E_DERNO", QString::number(3001 + i));
      rs->Set("E_Gr2", QString(i % 2 ? "7" : "8"));
      rs->Set("E_TC", QString("1234567%1").arg(1000 + i));
      rs->Set("E_TelNo", QString("555000%1").arg(1000 + i));
      rs->Set("E_KT", QString("A"));
      for (const char* d : {"E_T", "E_M", "E_F", "E_S", "E_I"}) {
        rs->Set(QString(d) + "D", 5 + i % 15);
        rs->Set(QString(d) + "Y", i % 6);
        rs->Set(QString(d) + "N", 5 + i % 15 - (i % 6) / 3.0);
      }
      for (int k = 0; k < 4; ++k) {
        const QString d = QString(dersler[k]);
        rs->Set("E_" + d.toUpper() + "PUAN", Puan(i, k));
        rs->Set("E_" + d.toUpper() + "PUANT", Puan(i, k) - 3);
        rs->Set("der_" + d, GenelSira(i, k));
        rs->Set("gder_" + d, GrupSira(i, k));
      }
      rs->Set("E_TOPPUAN", Puan(i, 4) + 200);
      rs->Set("E_TOPPUANT", Puan(i, 4) + 195);
      for (const char* r : {"der_top", "E_Top_Der"}) rs->Set(r, GenelSira(i, 4));
      for (const char* r : {"gder_top", "E_Top_Gr_Der"}) rs->Set(r, GrupSira(i, 4));
      rs->Set("fenbas", 50 + i % 50);
      rs->Set("DFEN", QString("ABCDE").repeated(6));
      rs->Set("E_CEVFEN", QString("ABcDE").repeated(6));
      ASSERT_TRUE(rs->Update().ok());
    }
    auto sabit = startup::TabloDuzeni(startup::Veritabani::Ygs, "sabit1");
    ASSERT_TRUE(sabit);
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, *sabit).ok());
    auto s = ygs_->OpenRecordset("sabit1");
    ASSERT_TRUE(s);
    s->AddNew();
    s->Set("s_no", QString("5"));
    s->Set("funit1", QString("Maddenin Tanecikli Yapısı"));
    ASSERT_TRUE(s->Update().ok());
    for (const char* bos : {"gecicioss1", "gecicioss2", "gecicioss3"})
      ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::SbsSonucDuzeni(bos)).ok());
    baglam_.SinavNoSBS = "5";
    baglam_.KurumSBS = "Güneş Öğretim Kurumları";
    baglam_.TarihSBS = "21.05.2011";
    for (const char* ad : {"SoruFen", "SoruMat", "SoruTur", "SoruSos"})
      baglam_.Soru(sinav::SinavTuru::SBS)[ad] = " 20";
    baglam_.Soru(sinav::SinavTuru::SBS)["SoruIng"] = " 10";
  }

  void TaniYaz70() {
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::TaniSonucDuzeni("tani7")).ok());
    auto rs = ygs_->OpenRecordset("tani7");
    ASSERT_TRUE(rs);
    for (int i = 0; i < kOgrenci; ++i) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("7"));
      rs->Set("E_Adi", Ad(i));
      rs->Set("E_Grno", Sinif(i));
      rs->Set("E_DERNO", QString::number(4001 + i));
      rs->Set("E_TC", QString("1234567%1").arg(2000 + i));
      rs->Set("GrupAdi", Sinif(i) + "-" + QString("ABC").mid(i % 3, 1) + " Sınıfı");
      const char* dersler[] = {"T", "M", "F", "S"};
      const char* puanlar[] = {"E_TURPUAN", "E_MATPUAN", "E_FENPUAN", "E_SOSPUAN"};
      const char* siralar[] = {"der_tur", "der_mat", "der_fen", "der_sos"};
      for (int k = 0; k < 4; ++k) {
        rs->Set(QString("E_%1D").arg(dersler[k]), 5 + i % 15);
        rs->Set(QString("E_%1Y").arg(dersler[k]), i % 5);
        rs->Set(QString("E_%1N").arg(dersler[k]), 5 + i % 15 - (i % 5) / 4.0);
        rs->Set(puanlar[k], Puan(i, k) / 4);
        rs->Set(siralar[k], GenelSira(i, k));
      }
      rs->Set("E_TOPPUAN", Puan(i, 4));
      rs->Set("der_top", GenelSira(i, 4));
      ASSERT_TRUE(rs->Update().ok());
    }
    for (const db::TableDef& t : startup::LysTaniTablolari()) {
      if (t.name == "sabit7") {
        ASSERT_TRUE(startup::TabloOlustur(*ygs_, t).ok());
      }
    }
    auto s = ygs_->OpenRecordset("sabit7");
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->AddNew().ok());
    s->Set("S_NO", QString("7"));
    for (const char* ss : {"TurSS", "MatSS", "FenSS", "SosSS"}) s->Set(ss, 20);
    ASSERT_TRUE(s->Update().ok());
    baglam_.SinavNoTANI = "7";
    baglam_.KurumTANI = "Atatürk Ortaokulu";
    baglam_.TarihTANI = "12.03.2010";
    baglam_.TaniDers1 = "Türkçe";
    baglam_.TaniDers2 = "Matematik";
    baglam_.TaniDers3 = "Fen ve Teknoloji";
    baglam_.TaniDers4 = "T.C. İnkılap Tarihi ve Atatürkçülük";
    for (const char* ad : {"SoruTur", "SoruMat", "SoruFen", "SoruSos"})
      baglam_.Soru(sinav::SinavTuru::TANI)[ad] = " 20";
  }

  // The topics of `konular`: numbered codes by subject, then the fixed "Diğer" rows; and in
  // `madde` the last `sayi(i)` of them by code for each of the 70 students from `ilkNo` on.
  void KonulariYaz(const QString& konular, const QString& madde, int ilkNo,
                   const std::vector<std::pair<int, const char*>>& dersler,
                   const std::vector<std::pair<const char*, const char*>>& digerler,
                   const KonuSayilari& sayi, const KonuAdlari& ad) {
    auto k = ygs_->OpenRecordset(konular);
    ASSERT_TRUE(k);
    QStringList kodlar;
    int kod = 1;
    for (const auto& [sayi, ders] : dersler)
      for (int j = 0; j < sayi; ++j, ++kod) {
        ASSERT_LE(ad(kod).size(), 25);
        ASSERT_TRUE(k->AddNew().ok());
        kodlar << QString("%1").arg(kod, 2, 10, QChar('0'));
        k->Set("E_GrNo", kodlar.back());
        k->Set("E_GrAd", ad(kod));
        k->Set("E_Ders", QString::fromUtf8(ders));
        ASSERT_TRUE(k->Update().ok());
      }
    for (const auto& [digerKod, ders] : digerler) {
      ASSERT_TRUE(k->AddNew().ok());
      kodlar << QString(digerKod);
      k->Set("E_GrNo", kodlar.back());
      k->Set("E_GrAd",
             startup::SabitKonuAdi(QString::fromUtf8(ders) + QString::fromUtf8(" Diğer")));
      k->Set("E_Ders", QString::fromUtf8(ders));
      ASSERT_TRUE(k->Update().ok());
    }
    kodlar.sort();  // the order of the index Bir
    auto m = ygs_->OpenRecordset(madde);
    ASSERT_TRUE(m);
    const int n = int(kodlar.size());
    for (int i = 0; i < kOgrenci; ++i)
      for (int j = n - sayi(i); j < n; ++j) {
        const int sor = 1 + (i * 3 + j) % 12;
        ASSERT_TRUE(m->AddNew().ok());
        m->Set("E_Derno", QString::number(ilkNo + i));
        m->Set("Sec_Kod", kodlar[j]);
        m->Set("Sor", sor);
        m->Set("Dog", (i + j) % (sor + 1));
        m->Set("Yan", (sor - (i + j) % (sor + 1)) / 2);
        ASSERT_TRUE(m->Update().ok());
      }
  }

  // 52 topics of each type, `fazla` more Matematik topics on top, named by `ad`; the YGS
  // students' rows `ygs(i)`, the SBS students' `sbs(i)`.
  void KonuKarneleriniYaz(const KonuSayilari& ygs = KonuSayisi,
                          const KonuSayilari& sbs = KonuSayisi, int fazla = 0,
                          const KonuAdlari& ad = KonuAdi) {
    KonulariYaz("KonularY", "MaddeY4", 5001,
                {{8, "Türkçe"}, {18 + fazla, "Matematik"}, {17, "Fen"}, {5, "Sosyal"}},
                {{"F", "Fen"}, {"M", "Matematik"}, {"S", "Sosyal"}, {"T", "Türkçe"}}, ygs, ad);
    ASSERT_TRUE(startup::MaddeTablosuOlustur(*ygs_, "Madde5").ok());
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::KonularDuzeni("Konular")).ok());
    KonulariYaz(
        "Konular", "Madde5", 3001,
        {{8, "Türkçe"}, {18 + fazla, "Matematik"}, {14, "Fen"}, {4, "Sosyal"}, {3, "Yab. Dil"}},
        {{"F", "Fen"}, {"I", "Yab. Dil"}, {"M", "Matematik"}, {"S", "Sosyal"}, {"T", "Türkçe"}},
        sbs, ad);
  }

  // The topic cards in the order of the students' numbers.
  report::PreviewWindow* YgsKonuKarnesi(raporlar::YgsKarne karne) {
    return raporlar::YgsKarneGoster(
        karne, baglam_, Sira(raporlar::SiralamaListesi::YGS, "Öğrenci No"), klasor_.path());
  }
  report::PreviewWindow* SbsKonuKarnesi() {
    return raporlar::SbsMatbuKarneGoster(raporlar::SbsMatbuKarne::MaddeAnalizi, baglam_,
                                         Sira(raporlar::SiralamaListesi::SBS, "Öğrenci No"),
                                         klasor_.path());
  }

  void YgsYaz70() {
    ASSERT_TRUE(ygs_->DeleteTable("ygs4").ok());
    std::vector<YgsOgrenci> v;
    for (int i = 0; i < kOgrenci; ++i) {
      YgsOgrenci o{Ad(i), Sinif(i), QString::number(5001 + i), {}, {}, Puan(i, 3)};
      for (int t = 0; t < 11; ++t) {
        o.dogru[t] = 5 + (i + t) % 20;
        o.yanlis[t] = (i * t) % 7;
      }
      v.push_back(o);
    }
    YgsYaz(*ygs_, "ygs4", v);
  }
};

// The section a laid-out item belongs to in the report's own definition; nullptr for a
// subreport's.
const report::SectionDef* BolumOf(const report::ReportDefinition& d, const report::LayoutItem& i) {
  return d.FindSection(i.section);
}

QStringList SayfalariDenetle(const report::ReportDefinition& d, const report::ReportLayout& l) {
  QStringList bulunan;
  // Group levels whose headers print something: those a continued page must show again.
  std::set<int> basliklar;
  for (const auto& p : l.pages)
    for (const auto& i : p.items)
      if (const auto* s = BolumOf(d, i); s && s->kind == SectionKind::GroupHeader)
        basliklar.insert(s->group);
  for (size_t p = 0; p < l.pages.size(); ++p) {
    const QString sayfa = QString("%1 page %2: ").arg(d.name).arg(p + 1);
    std::vector<const report::SectionDef*> govde;  // the body's sections, item by item
    for (const auto& i : l.pages[p].items) {
      const auto* s = BolumOf(d, i);
      if (!s || s->underlay || s->kind == SectionKind::PageHeader ||
          s->kind == SectionKind::PageFooter)
        continue;
      govde.push_back(s);
    }
    if (govde.empty()) continue;
    if (govde.front()->kind == SectionKind::GroupFooter)
      bulunan << sayfa + "opens with the group footer " + govde.front()->name;
    if (govde.back()->kind == SectionKind::GroupHeader)
      bulunan << sayfa + "ends with the group header " + govde.back()->name;
    auto ilkSatir = std::find_if(govde.begin(), govde.end(), [](const report::SectionDef* s) {
      return s->kind == SectionKind::Details;
    });
    if (ilkSatir == govde.end()) continue;
    for (int seviye : basliklar) {
      const bool var = std::any_of(govde.begin(), ilkSatir, [seviye](const report::SectionDef* s) {
        return s->kind == SectionKind::GroupHeader && s->group == seviye;
      });
      if (!var) bulunan << sayfa + QString("no heading of group %1 above its lines").arg(seviye);
    }
  }
  return bulunan;
}

// "section/object" of the field of a section of `kind` that prints `deger`.
QString AlanOf(const report::ReportDefinition& d, SectionKind kind, const QString& deger) {
  for (const report::SectionDef& s : d.sections)
    for (const report::ObjectDef& o : s.objects)
      if (s.kind == kind && o.type == report::ObjectType::Field &&
          o.value.compare(deger, Qt::CaseInsensitive) == 0)
        return s.name + '/' + o.name;
  return QString();
}

// The first subreport object of a definition's sections.
const report::ObjectDef* AltRaporOf(const report::ReportDefinition& d) {
  for (const report::SectionDef& s : d.sections)
    for (const report::ObjectDef& o : s.objects)
      if (o.subreport) return &o;
  return nullptr;
}

// "section/object" of each object of a subreport's topic row.
std::set<QString> SatirNesneleri(const report::ObjectDef& alt) {
  std::set<QString> v;
  for (const report::SectionDef& b : alt.subreport->sections)
    if (b.kind == SectionKind::Details)
      for (const report::ObjectDef& o : b.objects) v.insert(b.name + '/' + o.name);
  return v;
}

bool KagittaMi(const QRect& kagit, const QRect& m) {
  return m.left() >= kagit.left() && m.top() >= kagit.top() &&
         m.left() + m.width() <= kagit.left() + kagit.width() &&
         m.top() + m.height() <= kagit.top() + kagit.height();
}

// The cards with topic tables: every topic row of a student prints whole (all its columns on one
// page), under that student's card, name line or, on a further form, name, on the paper 5 mm
// inside its edges, and no text runs past its frame; each card's fixed parts stand where those
// of the first card stand (or one typed band lower, the second card of a sheet).
QStringList KonuSatirlariniDenetle(const report::ReportDefinition& d, const report::ReportLayout& l,
                                   const QString& numara, const QString& adi, int ilkNo, int bant,
                                   const KonuSayilari& konuSayisi) {
  const report::ObjectDef* alt = AltRaporOf(d);
  const QString kart = AlanOf(d, SectionKind::Details, numara);
  const QString devam = AlanOf(d, SectionKind::RunOnHeader, numara);
  const QString ad = AlanOf(d, SectionKind::Details, adi);
  const QString satir =
      alt ? AlanOf(*alt->subreport, SectionKind::Details, "{Konular.E_GrAd}") : QString();
  if (kart.isEmpty() || satir.isEmpty()) return {d.name + ": no card or topic field"};
  const std::set<QString> sutunAdlari = SatirNesneleri(*alt);  // the objects of a topic row
  QStringList bulunan;
  constexpr int kKenar = 284;  // 5 mm
  const QRect kagit(kKenar, kKenar, l.pageWidth - 2 * kKenar, l.pageHeight - 2 * kKenar);
  std::map<QString, int> satirlar;  // student number: topic rows printed under it
  QString ogrenci;
  std::optional<int> ilkKart;
  for (size_t p = 0; p < l.pages.size(); ++p) {
    const QString sayfa = QString("%1 page %2: ").arg(d.name).arg(p + 1);
    std::map<QString, int> sutunlar;  // the topic rows' objects: how many on this page
    bool baslik = false;              // a card or a name line above the rows
    for (const report::LayoutItem& i : l.pages[p].items) {
      const QString nesne = i.section + '/' + i.object;
      const bool metin = i.kind == report::LayoutItem::Kind::Text;
      if (metin && i.text.trimmed().isEmpty()) continue;
      if (!KagittaMi(kagit, Murekkep(l, i)))
        bulunan << sayfa + QString("%1 \"%2\" within 5 mm of the edge").arg(i.object, i.text);
      if (metin) {
        const QRect harfler = Harfler(l, i);
        if (harfler.left() < i.rect.left() - 1 || harfler.right() > i.rect.right() + 1)
          bulunan << sayfa + QString("%1 \"%2\" runs past its frame").arg(i.object, i.text);
      }
      if (nesne == kart || (!devam.isEmpty() && nesne == devam)) ogrenci = i.text;
      if (nesne == kart || nesne == ad || (!devam.isEmpty() && nesne == devam)) baslik = true;
      if (nesne == kart) {
        if (!ilkKart) ilkKart = i.rect.top();
        if (i.rect.top() != *ilkKart && i.rect.top() != *ilkKart + bant)
          bulunan << sayfa + QString("card of %1 at %2, not where the stock has it")
                                 .arg(ogrenci)
                                 .arg(i.rect.top());
      }
      if (!sutunAdlari.count(nesne)) continue;
      if (metin && Satirlar(l, i) > 1)
        bulunan << sayfa + QString("%1 \"%2\" of %3 prints on %4 lines")
                               .arg(i.object, i.text, ogrenci, QString::number(Satirlar(l, i)));
      ++sutunlar[i.object];
      if (nesne != satir) continue;
      if (!baslik) bulunan << sayfa + "topic rows under no card or name line";
      ++satirlar[ogrenci];
    }
    for (const auto& [sutun, sayi] : sutunlar)
      if (sayi != sutunlar.begin()->second)
        bulunan << sayfa + QString("%1 of %2 and %3 of %4: a row is cut")
                               .arg(sayi)
                               .arg(sutun)
                               .arg(sutunlar.begin()->second)
                               .arg(sutunlar.begin()->first);
  }
  for (int i = 0; i < kOgrenci; ++i) {
    const QString no = QString::number(ilkNo + i);
    if (satirlar[no] != konuSayisi(i))
      bulunan << QString("%1: %2 of the %3 topic rows of %4 print")
                     .arg(d.name)
                     .arg(satirlar[no])
                     .arg(konuSayisi(i))
                     .arg(no);
  }
  return bulunan;
}

// A card with topics: the fields of its student's number and name, the first student's
// number, the typed band (two cards a sheet), and on a printed form the rows its topic frame
// holds (0: plain paper).
struct KonuKarti {
  QString numara, adi;
  int ilkNo, bant, kapasite;
};
KonuKarti KonuKartiOf(const QString& tanim) {
  if (tanim == "KarneFenMatbuTek")
    return {"{osmaster.e_derno}", "{osmaster.e_adi}", 3001, 8130, 58};
  return {"{osmaster.DERNO}", "{osmaster.Adi}", 5001, 0, tanim == "KarneYGSMaddeMatbu" ? 66 : 0};
}

// The printed-form cards: a student's rows fill the topic frame of the student's own form, and
// only those past its room go on to further forms, as many as they fill, each holding nothing
// but rows inside the frame's place and the student's name where the card prints it. No text
// prints over another.
QStringList FormlariDenetle(const report::ReportDefinition& d, const report::ReportLayout& l,
                            const KonuKarti& k, const KonuSayilari& konuSayisi) {
  const report::ObjectDef* alt = AltRaporOf(d);
  const QString kart = AlanOf(d, SectionKind::Details, k.numara);
  const QString ad = AlanOf(d, SectionKind::Details, k.adi);
  if (!alt || kart.isEmpty() || ad.isEmpty()) return {d.name + ": no topic frame or name field"};
  // Each card's band starts at the top margin: one card a sheet.
  const QRect cerceve(d.page.left + alt->left, d.page.top + alt->top, alt->width, alt->height);
  const std::set<QString> satir = SatirNesneleri(*alt);
  QStringList bulunan = UstUsteYazilar(l, d.name);
  std::map<QString, int> formlar;      // student number: the forms printed for the student
  std::map<QString, QRect> adYerleri;  // where the student's card prints the name
  QString ogrenci;
  for (size_t p = 0; p < l.pages.size(); ++p) {
    const QString sayfa = QString("%1 page %2: ").arg(d.name).arg(p + 1);
    const auto& items = l.pages[p].items;
    const auto no = std::find_if(items.begin(), items.end(), [&](const report::LayoutItem& i) {
      return i.section + '/' + i.object == kart;
    });
    const bool ilkForm = no != items.end();
    if (ilkForm) ogrenci = no->text;
    ++formlar[ogrenci];
    const QString adi = Ad(ogrenci.toInt() - k.ilkNo);
    for (const report::LayoutItem& i : items) {
      const QString nesne = i.section + '/' + i.object;
      if (satir.count(nesne)) {
        if (!cerceve.contains(Murekkep(l, i)))
          bulunan << sayfa + QString("%1 \"%2\" of %3 outside the topic frame")
                                 .arg(i.object, i.text, ogrenci);
      } else if (nesne == ad && ilkForm) {
        adYerleri[ogrenci] = i.rect;
      } else if (nesne == ad) {
        if (i.text != adi || i.rect != adYerleri[ogrenci])
          bulunan << sayfa +
                         QString("\"%1\" where the form of %2 names %3").arg(i.text, ogrenci, adi);
      } else if (!ilkForm && !i.text.trimmed().isEmpty()) {
        bulunan << sayfa +
                       QString("%1 \"%2\" on a further form of %3").arg(i.object, i.text, ogrenci);
      }
    }
  }
  for (int i = 0; i < kOgrenci; ++i) {
    const QString no = QString::number(k.ilkNo + i);
    const int beklenen = std::max(1, (konuSayisi(i) + k.kapasite - 1) / k.kapasite);
    if (formlar[no] != beklenen)
      bulunan << QString("%1: %2 forms for the %3 topic rows of %4, not %5")
                     .arg(d.name)
                     .arg(formlar[no])
                     .arg(konuSayisi(i))
                     .arg(no)
                     .arg(beklenen);
  }
  return bulunan;
}

// Opens each report, checks its pages, and keeps them where SINAV_RAPOR_ORNEK_KLASORU says.
struct Acilis {
  QString ad;
  std::function<report::PreviewWindow*()> ac;
  int enAzSayfa;  // the report must run over pages for the test to mean anything
};

using Denetim =
    std::function<QStringList(const report::ReportDefinition&, const report::ReportLayout&)>;

// Each kept file is named `onek`-<definition>, a report shown again under that name numbered on.
void HepsiniDenetle(const std::vector<Acilis>& acilislar, const Denetim& ek = {},
                    const QString& onek = "uzun") {
  const QString klasor = qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU");
  QStringList bulunan;
  QHash<QString, int> yazilan;
  for (const Acilis& a : acilislar) {
    ui::ScopedScriptedDialogs dialoglar;  // the printed-form cards' prompts keep their defaults
    for (int i = 0; i < 3; ++i) dialoglar->Text(std::nullopt);
    report::PreviewWindow* w = a.ac();
    ASSERT_NE(w, nullptr) << a.ad.toStdString();
    const report::ReportLayout& l = w->viewer()->Layout();
    EXPECT_GE(l.PageCount(), a.enAzSayfa) << a.ad.toStdString();
    bulunan << SayfalariDenetle(w->report()->Definition(), l);
    bulunan << SikiSatirlar(l, w->report()->Definition());
    if (ek) {
      for (const QString& b : ek(w->report()->Definition(), l)) bulunan << a.ad + ": " + b;
    }
    if (!klasor.isEmpty()) {
      QString ad = QString("%1/%2-%3").arg(klasor, onek, w->report()->Definition().name);
      if (const int kac = ++yazilan[ad]; kac > 1) ad += QString("-%1").arg(kac);
      EXPECT_TRUE(w->viewer()->ExportPdf(ad + ".pdf").ok());
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(bulunan.isEmpty()) << bulunan.size() << " findings:\n"
                                 << bulunan.join('\n').toStdString();
}

TEST_F(SayfaDuzeni, LongReportsBreakWhereAReaderNeedsThem) {
  using namespace raporlar;
  std::vector<Acilis> acilislar;
  const auto ossGrup = Sira(SiralamaListesi::OSS, "Grup No (Sözel - 1)");
  for (auto l : {OssListe::Genel, OssListe::TumDersler, OssListe::Bolum1, OssListe::Sayisal1})
    acilislar.push_back(
        {QString("ÖSS list %1 by class").arg(int(l)),
         [=, this] { return OssListeGoster(l, true, baglam_, ossGrup, klasor_.path()); }, 3});
  const auto ossPuan = Sira(SiralamaListesi::OSS, "Sözel Puan - 1");
  acilislar.push_back({"ÖSS list by score",
                       [=, this] {
                         return OssListeGoster(OssListe::Genel, false, baglam_, ossPuan,
                                               klasor_.path());
                       },
                       2});
  acilislar.push_back({"ÖSS printed card with charts",
                       [=, this] {
                         return OssKarneGoster(OssKarne::MatbuGrafikli, baglam_,
                                               Sira(SiralamaListesi::OSS, "Öğrenci No"),
                                               klasor_.path());
                       },
                       35});
  for (const char* sira : {"Puan", "Grup No"})
    acilislar.push_back({QString("DBS list by %1").arg(sira),
                         [=, this] {
                           const auto s = Sira(SiralamaListesi::DBS, sira);
                           return DbsListeGoster(DbsListe::Liste, s.GrupluListe, baglam_, s,
                                                 klasor_.path());
                         },
                         2});
  acilislar.push_back({"DBS card with chart",
                       [=, this] {
                         return DbsKarneGoster(DbsKarne::Grafikli, baglam_,
                                               Sira(SiralamaListesi::DBS, "Öğrenci No"),
                                               klasor_.path());
                       },
                       35});
  const auto sbsGrup = Sira(SiralamaListesi::SBS, "Grup No (Fen Bilgisi)");
  for (auto l : {SbsListe::FT, SbsListe::FTToplam, SbsListe::FTToplam2, SbsListe::FFT,
                 SbsListe::F_TC, SbsListe::FDYN, SbsListe::FBasari, SbsListe::FBasariYab})
    acilislar.push_back({QString("SBS list %1 by class").arg(int(l)),
                         [=, this] { return SbsListeGoster(l, baglam_, sbsGrup, klasor_.path()); },
                         3});
  for (auto liste : {DersListesi::TekDers, DersListesi::Uniteler})
    for (const char* ders : {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bilgiler"})
      acilislar.push_back({QString("SBS lesson list %1 %2").arg(int(liste)).arg(ders),
                           [=, this] {
                             return DersListesiGoster(liste, QString::fromUtf8(ders), baglam_,
                                                      sbsGrup, klasor_.path());
                           },
                           3});
  acilislar.push_back(
      {"SBS detailed card",
       [=, this] { return SbsKarneGoster(SbsKarne::Detay, baglam_, sbsGrup, klasor_.path()); },
       70});
  const auto ygsGrup = Sira(SiralamaListesi::YGS, "YGS3 Puanı (Grup)");
  for (auto l : {YgsListe::TumDersler, YgsListe::AnaDersler})
    acilislar.push_back(
        {QString("YGS list %1 by class").arg(int(l)),
         [=, this] { return YgsListeGoster(l, true, baglam_, ygsGrup, klasor_.path()); }, 3});
  for (int ders = 1; ders <= 4; ++ders)
    acilislar.push_back({QString("TANI lesson %1 by class").arg(ders),
                         [=, this] {
                           RaporSecimleri tani;
                           tani.SeciliDers = QString::number(ders);
                           SiralaTani("Puan (Grup)", tani);
                           tani.SeciliDers = QString();
                           return TaniListeGoster(ders, true, baglam_, tani, klasor_.path(),
                                                  nullptr);
                         },
                         3});
  HepsiniDenetle(acilislar);
}

// The topic cards' checks, with the rows of the YGS and the SBS students.
Denetim KonuKartlari(const KonuSayilari& ygs, const KonuSayilari& sbs) {
  return [=](const report::ReportDefinition& d, const report::ReportLayout& l) {
    const KonuKarti k = KonuKartiOf(d.name);
    const KonuSayilari& sayi = d.name == "KarneFenMatbuTek" ? sbs : ygs;
    QStringList bulunan = KonuSatirlariniDenetle(d, l, k.numara, k.adi, k.ilkNo, k.bant, sayi);
    if (k.kapasite > 0) bulunan << FormlariDenetle(d, l, k, sayi);
    return bulunan;
  };
}

// 39 to 52 rows a student. The plain card runs every student's rows on to a second page (140
// pages); the printed-form cards keep them in the topic frame of the student's own form (70).
TEST_F(SayfaDuzeni, TopicCardsPrintEveryRowOnThePaperUnderItsStudent) {
  KonuKarneleriniYaz();
  using raporlar::YgsKarne;
  HepsiniDenetle(
      {{"YGS card with topics", [this] { return YgsKonuKarnesi(YgsKarne::A4Madde); }, 140},
       {"YGS printed card with topics", [this] { return YgsKonuKarnesi(YgsKarne::A4MaddeMatbu); },
        70},
       {"SBS printed card with topics", [this] { return SbsKonuKarnesi(); }, 70}},
      KonuKartlari(KonuSayisi, KonuSayisi));
}

// Rows that fill the topic frame exactly (66 YGS, 58 SBS) take one form, one row more or a
// table well past the frame two: 24 students one, 46 two, 116 forms each.
TEST_F(SayfaDuzeni, PrintedFormsGoOnToAFurtherFormOnlyPastTheirTopicFrame) {
  const KonuSayilari ygs = [](int i) { return std::vector<int>{66, 67, 80}[size_t(i % 3)]; };
  const KonuSayilari sbs = [](int i) { return std::vector<int>{58, 59, 70}[size_t(i % 3)]; };
  KonuKarneleriniYaz(ygs, sbs, 28);
  HepsiniDenetle({{"YGS printed card with topics",
                   [this] { return YgsKonuKarnesi(raporlar::YgsKarne::A4MaddeMatbu); }, 116},
                  {"SBS printed card with topics", [this] { return SbsKonuKarnesi(); }, 116}},
                 KonuKartlari(ygs, sbs), "form");
}

// Topic names typed in capitals to their 25 letters: on every topic card each prints on one
// line inside its column, over no other row or column (on the YGS printed form the widest at
// 5 points); the printed forms still take one form a student.
TEST_F(SayfaDuzeni, TopicNamesTypedInCapitalsKeepToOneLineInsideTheirColumn) {
  KonuKarneleriniYaz(KonuSayisi, KonuSayisi, 0, BuyukKonuAdi);
  using raporlar::YgsKarne;
  HepsiniDenetle(
      {{"YGS card with topics", [this] { return YgsKonuKarnesi(YgsKarne::A4Madde); }, 140},
       {"YGS printed card with topics", [this] { return YgsKonuKarnesi(YgsKarne::A4MaddeMatbu); },
        70},
       {"SBS printed card with topics", [this] { return SbsKonuKarnesi(); }, 70}},
      KonuKartlari(KonuSayisi, KonuSayisi), "buyuk");
}

// The class names the lists print, and the schools of the SBS exam: a name stored for school
// 8, none for school 7.
QString SinifAdi(int i) {
  const QString s = Sinif(i);
  return s == "10"   ? QString("10-A Sınıfı")
         : s == "11" ? QString("11-Fen Şubesi")
                     : QString("12-B Sınıfı");
}
QString Okul(int i) { return i % 2 ? "7" : "8"; }
QString OkulBasligi(int i) { return i % 2 ? "Okul Kodu : 7" : "Merkez Okulu"; }

// Every heading names only the rows under it, and no averages line sums a run of rows that
// nothing on its page names. A heading is a field of a page or group header printing a class's
// number or name, or a school's title: the rows under it are those of its page (page header) or
// those up to the next heading of its level. An averages line (a group footer) closes the rows
// since the one before it; it is named where a heading on its page names all of them, or where
// they are the whole of their class or school.
QStringList BasliklariDenetle(const report::ReportDefinition& d, const report::ReportLayout& l) {
  QHash<QString, int> ogrenci;  // the printed name, for the student's index
  for (int i = 0; i < kOgrenci; ++i) ogrenci.insert(Ad(i), i);
  // What a heading's text names: the students it may stand over.
  auto adlandirir = [](const QString& metin, int i) {
    const QString t = metin.trimmed();
    return t == Sinif(i) || t == SinifAdi(i) || t == OkulBasligi(i);
  };
  auto baslikMi = [&](const QString& metin) {
    for (int i = 0; i < kOgrenci; ++i)
      if (adlandirir(metin, i)) return true;
    return false;
  };
  std::vector<int> hepsi;  // the students of the list, as printed
  for (const auto& p : l.pages)
    for (const auto& i : p.items)
      if (const auto* s = d.FindSection(i.section);
          s && s->kind == SectionKind::Details && ogrenci.contains(i.text))
        hepsi.push_back(ogrenci.value(i.text));
  auto butun = [&](const std::vector<int>& kosu) {
    for (const auto& ayni :
         {std::function<bool(int, int)>([](int a, int b) { return Sinif(a) == Sinif(b); }),
          std::function<bool(int, int)>([](int a, int b) { return Okul(a) == Okul(b); })}) {
      if (std::all_of(kosu.begin(), kosu.end(), [&](int i) { return ayni(i, kosu[0]); }) &&
          std::count_if(hepsi.begin(), hepsi.end(), [&](int i) { return ayni(i, kosu[0]); }) ==
              long(kosu.size()))
        return true;
    }
    return false;
  };
  QStringList bulunan;
  std::vector<int> kosu;  // the rows since the last averages line
  for (size_t p = 0; p < l.pages.size(); ++p) {
    const QString sayfa = QString("%1 page %2: ").arg(d.name).arg(p + 1);
    const auto& items = l.pages[p].items;
    // The headings standing on the page, each with the rows under it.
    struct Baslik {
      QString metin;
      bool sayfaBasligi;
      std::vector<int> satirlar;
    };
    std::vector<Baslik> basliklar;
    QString onceki;
    int acik = -1;  // the group heading the rows now come under
    std::vector<int> sayfadakiler;
    for (const auto& i : items) {
      const auto* s = d.FindSection(i.section);
      if (!s) continue;
      const bool yeniBant = i.section != onceki;
      onceki = i.section;
      const report::ObjectDef* o = nullptr;
      for (const auto& x : s->objects)
        if (x.name == i.object) o = &x;
      if (s->kind == SectionKind::GroupHeader && yeniBant) acik = -1;
      if ((s->kind == SectionKind::PageHeader || s->kind == SectionKind::GroupHeader) && o &&
          o->type == report::ObjectType::Field && baslikMi(i.text)) {
        basliklar.push_back({i.text, s->kind == SectionKind::PageHeader, {}});
        if (s->kind == SectionKind::GroupHeader) acik = int(basliklar.size()) - 1;
      }
      if (s->kind == SectionKind::Details && ogrenci.contains(i.text)) {
        const int ogr = ogrenci.value(i.text);
        sayfadakiler.push_back(ogr);
        kosu.push_back(ogr);
        if (acik >= 0) basliklar[size_t(acik)].satirlar.push_back(ogr);
      }
      if (s->kind == SectionKind::GroupFooter && yeniBant && !kosu.empty()) {
        const bool adli = std::any_of(basliklar.begin(), basliklar.end(), [&](const Baslik& b) {
          return std::all_of(kosu.begin(), kosu.end(),
                             [&](int k) { return adlandirir(b.metin, k); });
        });
        if (!adli && !butun(kosu))
          bulunan << sayfa + QString("averages of a run of %1 rows (first %2) that nothing names")
                                 .arg(kosu.size())
                                 .arg(Ad(kosu.front()));
        kosu.clear();
      }
    }
    for (Baslik& b : basliklar) {
      if (b.sayfaBasligi) b.satirlar = sayfadakiler;
      for (int k : b.satirlar)
        if (!adlandirir(b.metin, k)) {
          bulunan << sayfa + QString("\"%1\" heads %2 of class %3").arg(b.metin, Ad(k), Sinif(k));
          break;
        }
    }
  }
  return bulunan;
}

// The lists grouped by class or school, each button as the menu runs it under every entry of
// its sort list: the sort, then the grouped twin where the sort says so.
class SinifBasliklari : public SayfaDuzeni {
 protected:
  void SetUp() override {
    SayfaDuzeni::SetUp();
    // The names the lists look up: one for each class, and one for school 8.
    GrupAdlariYaz({{"12", "12-B Sınıfı"}, {"8", "Merkez Okulu"}});
    auto t = ygs_->OpenRecordset("tani7");
    ASSERT_TRUE(t);
    // As the evaluation writes it: the class's own name on each of its students.
    for (t->MoveFirst(); !t->IsEOF(); t->MoveNext()) {
      const int i = t->Get("E_DERNO").toString().toInt() - 4001;
      ASSERT_TRUE(t->Edit().ok());
      t->Set("GrupAdi", SinifAdi(i));
      ASSERT_TRUE(t->Update().ok());
    }
  }
  void Ekle(const QString& ad, std::function<report::PreviewWindow*()> ac) {
    acilislar_.push_back({ad, std::move(ac), 1});
  }
  void Denetle() { HepsiniDenetle(acilislar_, BasliklariDenetle, "baslik"); }
  std::vector<Acilis> acilislar_;
};

TEST_F(SinifBasliklari, OssAndDbsListsUnderEverySort) {
  using namespace raporlar;
  for (const auto& g : SiralamaGirdileri(SiralamaListesi::OSS)) {
    const auto s = Sira(SiralamaListesi::OSS, g.metin);
    for (auto l : {OssListe::Genel, OssListe::TumDersler, OssListe::Bolum1, OssListe::Sayisal1})
      Ekle(QString("ÖSS list %1 by %2").arg(int(l)).arg(g.metin),
           [=, this] { return OssListeGoster(l, s.GrupluListe == 1, baglam_, s, klasor_.path()); });
  }
  for (const auto& g : SiralamaGirdileri(SiralamaListesi::DBS)) {
    const auto s = Sira(SiralamaListesi::DBS, g.metin);
    for (auto l : {DbsListe::Liste, DbsListe::Numara})
      Ekle(QString("DBS list %1 by %2").arg(int(l)).arg(g.metin),
           [=, this] { return DbsListeGoster(l, s.GrupluListe == 1, baglam_, s, klasor_.path()); });
  }
  Denetle();
}

TEST_F(SinifBasliklari, SbsWholeExamListsUnderEverySort) {
  using namespace raporlar;
  const std::pair<SbsListe, SbsListe> ikizler[] = {{SbsListe::F1T, SbsListe::FT},
                                                   {SbsListe::F1TToplam, SbsListe::FTToplam},
                                                   {SbsListe::F1DYN, SbsListe::FDYN},
                                                   {SbsListe::FFT1, SbsListe::FFT}};
  for (const auto& g : SiralamaGirdileri(SiralamaListesi::SBS)) {
    const auto s = Sira(SiralamaListesi::SBS, g.metin);
    for (const auto& ikiz : ikizler)
      Ekle(QString("SBS list %1 by %2").arg(int(ikiz.second)).arg(g.metin), [=, this] {
        return SbsListeGoster(s.GrupluListe == 1 ? ikiz.second : ikiz.first, baglam_, s,
                              klasor_.path());
      });
    for (auto l : {SbsListe::FTToplam2, SbsListe::FBasari, SbsListe::FBasariYab, SbsListe::F_TC})
      Ekle(QString("SBS list %1 by %2").arg(int(l)).arg(g.metin),
           [=, this] { return SbsListeGoster(l, baglam_, s, klasor_.path()); });
  }
  Denetle();
}

TEST_F(SinifBasliklari, SbsSubjectListsUnderEverySort) {
  using namespace raporlar;
  for (const auto& g : SiralamaGirdileri(SiralamaListesi::SBS)) {
    const auto s = Sira(SiralamaListesi::SBS, g.metin);
    for (auto liste : {DersListesi::TekDers, DersListesi::Uniteler})
      for (const char* ders : {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bilgiler"})
        Ekle(QString("SBS lesson list %1 %2 by %3").arg(int(liste)).arg(ders, g.metin), [=, this] {
          return DersListesiGoster(liste, QString::fromUtf8(ders), baglam_, s, klasor_.path());
        });
  }
  Denetle();
}

TEST_F(SinifBasliklari, YgsAndTaniListsUnderEverySort) {
  using namespace raporlar;
  for (const auto& g : SiralamaGirdileri(SiralamaListesi::YGS)) {
    const auto s = Sira(SiralamaListesi::YGS, g.metin);
    for (auto l : {YgsListe::TumDersler, YgsListe::AnaDersler})
      Ekle(QString("YGS list %1 by %2").arg(int(l)).arg(g.metin),
           [=, this] { return YgsListeGoster(l, s.GrupluListe == 1, baglam_, s, klasor_.path()); });
  }
  for (const char* sira : {"Adı Soyadı", "Öğrenci No", "Puan", "Puan (Grup)", "TC Kimlik No"})
    for (int ders = 1; ders <= 4; ++ders)
      Ekle(QString("TANI lesson %1 by %2").arg(ders).arg(sira), [=, this] {
        RaporSecimleri tani;
        tani.SeciliDers = QString::number(ders);
        SiralaTani(QString::fromUtf8(sira), tani);
        tani.SeciliDers = QString();
        return TaniListeGoster(ders, tani.GrupluSiralama != 0, baglam_, tani, klasor_.path(),
                               nullptr);
      });
  Denetle();
}

// The lists of a student's exams (twelve exams of two classes of three) and the question
// analyses (two booklets, two sections of 45 questions, a forced break after question 30).
class GecmisSayfalari : public GecmisOrnegi {
 protected:
  void SetUp() override {
    GecmisOrnegi::SetUp();
    kabuk_ = std::make_unique<testsupport::SahteKabuk>(oturum);
    kabuk_->baglam.KurumOSS = "Özel Işık Dershanesi";
    kabuk_->baglam.SinavNoOSS = "1";
    kabuk_->baglam.TarihOSS = "01.03.2010";
    kabuk_->baglam.KurumSBS = "Güneş Öğretim Kurumları";
    kabuk_->baglam.SinavNoSBS = "1";
    kabuk_->baglam.TarihSBS = "02.03.2010";
    for (int s = 1; s <= 12; ++s) {
      std::vector<GecmisOgrencisi> ogr;
      for (int i = 0; i < 6; ++i)
        ogr.push_back({Ad(i), i < 3 ? "10" : "11", QString::number(101 + i), 200.0 + 5 * s + i});
      const QString tarih = QString("%1.02.2010").arg(s, 2, 10, QChar('0'));
      OssSinavi(QString::number(s), tarih, ogr);
      SbsSinavi(QString::number(s), tarih, ogr);
    }
    for (const auto& [tablo, grup] :
         {std::pair{oturum.TabloFrekans.get(), false}, std::pair{oturum.TabloFrekans1.get(), true},
          std::pair{oturum.TabloFrekansf.get(), false},
          std::pair{oturum.TabloFrekans1f.get(), true}})
      for (const char* kitap : {"A", "B"})
        for (const char* bolum : {"Sözel - 1", "Sayısal - 1"})
          for (int q = 1; q <= 45; ++q) {
            ASSERT_TRUE(tablo->AddNew().ok());
            tablo->Set("Kitap", QString(kitap));
            tablo->Set("sozelsayisal", QString::fromUtf8(bolum));
            tablo->Set("SoruNo", double(q));
            tablo->Set("dogru", QString("A"));
            tablo->Set("a", double(q % 7));
            tablo->Set("yuzdeA", 10.0 * (q % 7));
            tablo->Set("bos", 1.0);
            tablo->Set("yuzdeBos", 5.0);
            if (grup) tablo->Set("Grup", QString("7"));  // the class tables: one class
            ASSERT_TRUE(tablo->Update().ok());
          }
  }
  void TearDown() override {
    raporlar::LogoKuraliniKaydet(nullptr);
    GecmisOrnegi::TearDown();
    kabuk_.reset();
  }
  report::PreviewWindow* Gecmis(sinav::SinavOgesi oge, bool grupBazinda) {
    kabuk_->aktif = oge;
    raporlar::TumSinavlarListesiAc(*kabuk_, grupBazinda);
    const bool sbs = oge == sinav::SinavOgesi::SBS;
    return report::PreviewWindow::Find(sbs ? (grupBazinda ? "PreListe3F" : "PreListe2F")
                                           : (grupBazinda ? "PreListe3" : "PreListe2"));
  }
  report::PreviewWindow* Analiz(sinav::SinavTuru tur, bool grup) {
    auto f = raporlar::FrekansBilgileri(tur, grup, kabuk_->baglam, oturum.programKlasoru);
    return f ? report::PreviewWindow::Show(*f) : nullptr;
  }
  std::unique_ptr<testsupport::SahteKabuk> kabuk_;
};

TEST_F(GecmisSayfalari, StudentBlocksAndQuestionTablesRepeatTheirHeadingsOnEveryPage) {
  using sinav::SinavOgesi;
  using sinav::SinavTuru;
  std::vector<Acilis> acilislar;
  for (SinavOgesi oge : {SinavOgesi::OSS, SinavOgesi::SBS})
    for (bool grup : {false, true})
      acilislar.push_back({QString("history %1%2").arg(int(oge)).arg(grup ? " by class" : ""),
                           [=, this] { return Gecmis(oge, grup); }, 3});
  for (SinavTuru tur : {SinavTuru::OSS, SinavTuru::SBS})
    for (bool grup : {false, true})
      acilislar.push_back({QString("analysis %1%2").arg(int(tur)).arg(grup ? " by class" : ""),
                           [=, this] { return Analiz(tur, grup); }, 4});
  HepsiniDenetle(acilislar);
}

}  // namespace
}  // namespace raporlartest
