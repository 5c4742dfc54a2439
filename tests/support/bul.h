#pragma once
// Finds a control by its objectName under `kok`; a missing one fails the test where it is asked for.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>

namespace testsupport {

template <typename T = QWidget>
T* Bul(const QObject* kok, const QString& ad) {
  T* c = kok->findChild<T*>(ad);
  EXPECT_NE(c, nullptr) << ad.toStdString();
  return c;
}

}  // namespace testsupport
