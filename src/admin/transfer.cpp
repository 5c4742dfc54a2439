/*
 * Builds the student list import window and carries the import through. Kontrol checks the file,
 * and Command2_Click then refuses to go on if that check did not succeed or the name was edited
 * after it. From there control runs one way: settings saved, file read, lines cut into rows,
 * questions asked, and last the database opened and written. Any refusal up to that point returns
 * with the student list untouched.
 */
#include "admin/transfer.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "admin/ogrenci_aktarimi.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"

namespace admin {

namespace {

// The order of the rows matters, as Command2_Click asks for columns by position: 0 is Grup, 1
// Numara, 2 Ad Soyad, 3 Soyad. The 2 and 3 passed to the base constructor are the positions of the
// two name rows, so moving a row means changing all of these together.
const std::vector<AktarimPenceresi::AlanSatiri> kSatirlar = {
    {1, "Grup"}, {2, "Numara"}, {3, "Ad Soyad"}, {4, "Soyad"}};

}  // namespace

transfer::transfer(QString programKlasoru, QWidget* sahibi)
    : AktarimPenceresi(QStringLiteral("transfer"), QStringLiteral("Dosya Aktarımı"), 6600, std::move(programKlasoru),
                       kSatirlar, 2, 3, sahibi) {
  auto* cerceve = new QGroupBox(QStringLiteral("Eski ve Yeni Bilgiler"), this);
  cerceve->setGeometry(ui::TwipsRect(2640, 660, 3360, 900));
  ilaveEt_ = new QRadioButton(QStringLiteral("Yeni Bilgiler İlave Edilsin"), cerceve);
  ilaveEt_->setObjectName(QStringLiteral("Option1(3)"));
  ilaveEt_->setGeometry(ui::TwipsRect(180, 270, 3000, 255));
  eskiyiSil_ = new QRadioButton(QStringLiteral("Eski Bilgiler Silinsin"), cerceve);
  eskiyiSil_->setObjectName(QStringLiteral("Option1(2)"));
  eskiyiSil_->setGeometry(ui::TwipsRect(180, 570, 3000, 255));
  // Adding is the preset choice, so the old list is emptied only when the user picks the other
  // button and confirms it.
  ilaveEt_->setChecked(true);

  auto* sira = new QLabel(QStringLiteral("Şube Sıralaması"), this);
  sira->setObjectName(QStringLiteral("Label1(5)"));
  sira->setGeometry(ui::TwipsRect(6120, 750, 1500, 255));
  text3_ = new QLineEdit(QString::fromUtf8(kVarsayilanSiralama), this);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setToolTip(QStringLiteral("Kutu boş olur ise A'dan Z'ye alfabe kabul edilir."));
  text3_->setGeometry(ui::TwipsRect(6120, 1020, 3360, 315));

  SatirlariKur(3300, 360);

  command2_ = new QPushButton(QStringLiteral("&Aktar"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(ui::TwipsRect(6840, 5400, 1200, 375));
  command3_ = new QPushButton(QStringLiteral("Çı&kış"), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setGeometry(ui::TwipsRect(8160, 5400, 1200, 375));
  command1_->setDefault(true);
  command1_->setAutoDefault(true);
  connect(command2_, &QPushButton::clicked, this, &transfer::Command2_Click);
  connect(command3_, &QPushButton::clicked, this, &QWidget::close);
  // The flag marks the last check as out of date. Any change of the text sets it, and a click on
  // Kontrol clears it whether or not the check succeeds; kontrolTamam_ covers the result.
  connect(text1_, &QLineEdit::textChanged, this, [this] { dosyaAdiDegisti_ = true; });
  connect(command1_, &QPushButton::clicked, this, [this] { dosyaAdiDegisti_ = false; });

  // The saved values go in last, as the boxes they fill are made by SatirlariKur above.
  KutulariDoldur(AyarSatirlari(AyarDosyasi()));
}

QString transfer::AyarDosyasi() const { return QDir(programKlasoru_).filePath(QStringLiteral("Aktar.ini")); }

void transfer::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter runs the check and not the import. Going through click() also fires the handler that
    // clears dosyaAdiDegisti_, which a direct call to the check would miss.
    command1_->click();
    return;
  }
  AktarimPenceresi::keyPressEvent(e);
}

void transfer::Command2_Click() {
  const QString siralama = text3_->text().isEmpty() ? QString::fromUtf8(kAlfabe) : text3_->text();
  const QString yol = DosyaYolu();
  if (yol.isEmpty()) {
    Mesaj(DosyaMesaji(DosyaDurumu::AdYok));
    return;
  }
  if (dosyaAdiDegisti_ || !kontrolTamam_) {
    Mesaj(QStringLiteral("Kontrol düğmesine bastıktan sonra dosya adını değiştirdiniz.") + ui::SatirSonu +
          QStringLiteral("Lütfen Kontrol düğmesine tekrar basınız"));
    return;
  }
  // Layout of the saved list: first 1 or 0 for a separate surname, then the column numbers.
  QList<int> ayarlar = {Ayri() ? 1 : 0};
  ayarlar += SutunNumaralari();
  AyarlariYaz(AyarDosyasi(), ayarlar);  // the settings are a convenience: the import goes on

  QByteArray icerik;
  if (const DosyaDurumu d = DosyaOku(yol, &icerik); d != DosyaDurumu::Tamam) {
    // The not-a-text case keeps its own message; the other failures are all told as a file that
    // could not be opened.
    Mesaj(DosyaMesaji(d == DosyaDurumu::MetinDegil ? d : DosyaDurumu::Acilamadi));
    return;
  }
  const OgrenciSutunlari sutunlar = {AlanSutunlari(0), AlanSutunlari(1), AlanSutunlari(2), AlanSutunlari(3)};
  const OgrenciListesi liste = OgrenciSatirlari(Satirlar(icerik), sutunlar, Ayri(), siralama);
  // An empty question means no shared code, so nothing is asked. Declining either this question or
  // the next returns before the database is opened.
  if (const QString soru = CakismaSorusu(liste); !soru.isEmpty() && !ui::EvetMi(this, soru)) return;
  const bool eskiyiSil = eskiyiSil_->isChecked();
  if (eskiyiSil && !ui::EvetMi(this, QStringLiteral("Eski öğrenci listesi silinecek. Devam edilsin mi?"))) return;

  db::Status durum;
  std::unique_ptr<db::Database> veritabani =
      db::Database::Open(QDir(programKlasoru_).filePath(QStringLiteral("dbs.mdb")), &durum);
  if (veritabani) durum = OgrenciListesiAktar(*veritabani, liste.satirlar, eskiyiSil);
  // One test serves two failures: durum holds the error of Open when there is no database, and
  // otherwise the result of the import.
  if (!durum) {
    Mesaj(durum.busy() ? QString::fromUtf8(db::kBusyMessage)
                       : QStringLiteral("Öğrenci listesi kaydedilemedi; eski liste olduğu gibi duruyor.\n") +
                             durum.message());
    return;
  }
  // Whatever its line ends and letters, the list was read in memory: the file stays as it was.
  Mesaj(QStringLiteral("Dosya aktarma işlemi sona erdi"));
}

}  // namespace admin
