#include "mail/e_posta_ayarlari.h"

#include "platform/text/basic.h"
#include "startup/sinav_ini.h"

namespace mail {

EPostaAyarlari EPostaIniOku(const QString& yol) {
  EPostaAyarlari a;
  // The settings file's own reader: code page 1254, CR LF lines.
  const QStringList satirlar = startup::SinavIniSatirlari(yol).value_or(QStringList());
  QString* const kutular[] = {&a.kullaniciAdi, &a.gidenSunucu, &a.port, &a.gonderen, &a.konu};
  for (int i = 0; i < 5 && i < satirlar.size(); ++i) *kutular[i] = satirlar[i];
  if (satirlar.size() > 5) a.ssl = text::Val(satirlar[5]) == 1;
  return a;
}

}  // namespace mail
