/*
 * Runs the evaluation window for a YGS answer file that the opener has already chosen. Showing the
 * window copies that name into the read-only box and checks it through Etkinlestir, so no separate
 * Kontrol button is needed. Command2_Click saves the column settings, reads and cuts the file,
 * stores the sheets in ygs.mdb and closes the window. The file name is shared with the opener by
 * reference, so clearing it here clears it there.
 */
#include "admin/transfer_y.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "admin/ygs_aktarimi.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"

namespace admin {

namespace {

// Position counts here, not the number beside the label: Ad Soyad is field 0 although it bears 3,
// and Öğrenci No is field 3 although it bears 2. YgsSatirlari picks its fields by these positions,
// so a reordered row would send values to the wrong database field.
const std::vector<AktarimPenceresi::AlanSatiri> kSatirlar = {
    {3, "Ad Soyad"},      {4, "Soyad"},      {1, "Grup No"},  {2, "Öğrenci No"}, {5, "Kitapçık Türü"},
    {6, "Bölümü"},        {7, "TC Kimlik No"}, {8, "Türkçe"}, {9, "Matematik"},  {10, "Sosyal"},
    {11, "Fen"},          {12, "Ev Telefonu"}, {13, "Cep Telefonu"}};

}  // namespace

transferY::transferY(QString programKlasoru, QString& veriDosyasi, QWidget* sahibi)
    : AktarimPenceresi(QStringLiteral("transferY"), QStringLiteral("Değerlendirme"), 7605, std::move(programKlasoru),
                       kSatirlar, 0, 1, sahibi),
      veriDosyasi_(veriDosyasi) {
  text1_->setReadOnly(true);
  command1_->hide();
  SatirlariKur(2760, 315);
  command2_ = new QPushButton(QStringLiteral("&Değerlendir"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(ui::TwipsRect(6840, 660, 1200, 375));
  command3_ = new QPushButton(QStringLiteral("Çı&kış"), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setGeometry(ui::TwipsRect(8160, 660, 1200, 375));
  command2_->setDefault(true);
  connect(command2_, &QPushButton::clicked, this, &transferY::Command2_Click);
  connect(command3_, &QPushButton::clicked, this, &transferY::Command3_Click);
  KutulariDoldur(AyarSatirlari(AyarDosyasi()));
}

QString transferY::AyarDosyasi() const { return QDir(programKlasoru_).filePath(QStringLiteral("DegYGS.ini")); }

void transferY::showEvent(QShowEvent* e) {
  AktarimPenceresi::showEvent(e);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored; they do not run the check again.
  if (!e->spontaneous()) Etkinlestir();
}

void transferY::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return Command3_Click();
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return Command2_Click();
  AktarimPenceresi::keyPressEvent(e);
}

void transferY::Etkinlestir() {
  text1_->setText(veriDosyasi_);
  Kontrol();
}

void transferY::Command3_Click() {
  // Clears the opener's own string through the reference. Command2_Click closes without this, so
  // the name stays remembered after an evaluation.
  veriDosyasi_.clear();
  close();
}

void transferY::Command2_Click() {
  // Saved before the file is read, so the columns typed are handed to AyarlariYaz even when the
  // file then cannot be read.
  QList<int> ayarlar = {Ayri() ? 1 : 0};
  ayarlar += SutunNumaralari();
  AyarlariYaz(AyarDosyasi(), ayarlar);

  const QString yol = DosyaYolu();
  QByteArray icerik;
  if (const DosyaDurumu d = DosyaOku(yol, &icerik); d != DosyaDurumu::Tamam) {
    // The sheets stay as they were: nothing is emptied before the file is in hand.
    Mesaj(DosyaMesaji(d == DosyaDurumu::MetinDegil ? d : DosyaDurumu::Acilamadi));
    close();
    return;
  }
  YgsSutunlari sutunlar;
  for (int i = 0; i < kYgsAlanSayisi; ++i) sutunlar[size_t(i)] = AlanSutunlari(i);
  const std::vector<YgsSatiri> satirlar = YgsSatirlari(Satirlar(icerik), sutunlar, Ayri());
  db::Status durum;
  std::unique_ptr<db::Database> veritabani =
      db::Database::Open(QDir(programKlasoru_).filePath(QStringLiteral("ygs.mdb")), &durum);
  // The result carries the error of a failed Open too, so the messages below have one status to
  // look at.
  YgsAktarimSonucu sonuc;
  if (veritabani) sonuc = SerbestYgsAktar(*veritabani, satirlar);
  else sonuc.durum = durum;
  // Values that did not fit are listed only after a successful store; on failure no new sheet was
  // kept, and the error is told instead.
  if (!sonuc.durum)
    Mesaj(sonuc.durum.busy() ? QString::fromUtf8(db::kBusyMessage)
                             : QStringLiteral("Kağıtlar kaydedilemedi; eski kağıtlar olduğu gibi duruyor.\n") +
                                   sonuc.durum.message());
  else if (!sonuc.sigmayanlar.isEmpty())
    Mesaj(SigmayanlarMesaji(sonuc.sigmayanlar));
  close();
}

}  // namespace admin
