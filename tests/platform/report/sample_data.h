/*
 * Builds the data of one exam in memory and binds it to a report, so a test can print the sample
 * list from fixed rows. BindSample fills three numbered tables, where students and group names
 * match by group number, and then sets three texts. The student rows come from the row index
 * alone, so the same count gives the same rows in every run.
 */
#pragma once
// Rows for the sample definition data/sample_list.json: students in three groups.
#include <QFileInfo>
#include <QString>

#include "report_test_util.h"

namespace reporttest {

inline QString SamplePath() {
  return QFileInfo(__FILE__).absolutePath() + "/data/sample_list.json";
}

inline report::TableSnapshot SampleStudents(int count) {
  static const char* kNames[] = {"Ayşe Çelik",  "Mehmet Öztürk", "Zeynep Şahin", "İbrahim Güneş",
                                 "Elif Yıldız", "Ömer Kılıç",    "Gülşen Doğan", "Ümit Işık"};
  std::vector<std::vector<QVariant>> rows;
  for (int i = 0; i < count; ++i) {
    // With count 8 the rows get 5, 5, 5, 6, 6, 6, 7, 7. A count of 0 never reaches the division.
    const int grno = 5 + (i * 3) / count;  // arrives ordered by group, as a group index gives it
    const int d = 20 + (i * 7) % 25, y = (i * 5) % 12;
    QString answers;
    // Every fourth answer is a small letter; row 0 starts aBCDc.
    for (int q = 0; q < 30; ++q)
      answers += (q + i) % 4 ? QChar('A' + (q + i) % 5) : QChar('a' + (q * 3) % 5);
    rows.push_back({QString::fromUtf8(kNames[i % 8]), grno, QString::number(1000 + i), d, y,
                    d - y / 4.0, 180.0 + d * 3.1375 - y, QString("A"), answers});
  }
  return Table({"Adi", "Grno", "DERNO", "SAY1D", "SAY1Y", "SAY1N", "SAY1PUAN", "KT", "C_SAY1"},
               rows);
}

inline void BindSample(report::Report& r, int count) {
  r.BindSnapshot(SampleStudents(count), 1);
  // E_Grno has to cover 5 to 7, the values SampleStudents puts in Grno.
  r.BindSnapshot(
      Table({"E_Grno", "E_Grad"}, {{5, "9-A Sınıfı"}, {6, "9-B Sınıfı"}, {7, "10-Ç Sınıfı"}}), 2);
  r.BindSnapshot(Table({"MAT1A", "MAT1B"},
                       {{"ABCDEABCDEABCDEABCDEABCDEABCDE", "EDCBAEDCBAEDCBAEDCBAEDCBAEDCBA"}}),
                 3);
  r.SetText("Text19", "Özel Güneş Dershanesi");
  r.SetText("Text23", "12.03.2009 Tarihinde yapılan 4 numaralı ÖSS Deneme Sınavı");
  r.SetText("Text25", "Grup No (Sayısal - 1)");
}

}  // namespace reporttest
