#include "platform/ui/picture_caption.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "platform/ui/clickable_label.h"

namespace ui {

namespace {

// Watches the picture for show and hide, and the caption for clicks. A child of the caption,
// so it goes with it.
class CaptionTie : public QObject {
 public:
  CaptionTie(ClickableLabel* picture, QLabel* caption)
      : QObject(caption), picture_(picture), clickable_(picture), caption_(caption) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!picture_) return false;
    if (watched == picture_) {
      // ShowToParent and HideToParent come with every explicit show and hide, also while the
      // window itself is not yet shown.
      if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) Follow();
    } else if (watched == caption_ && event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          caption_->rect().contains(mouse->position().toPoint()) && !picture_->isHidden()) {
        emit clickable_->clicked();
        return true;
      }
    }
    return false;
  }

  void Follow() { caption_->setVisible(!picture_->isHidden()); }

 private:
  // Watched as a plain widget: its events go on while it is destroyed, when it is no longer a
  // ClickableLabel.
  QPointer<QWidget> picture_;
  ClickableLabel* clickable_;
  QLabel* caption_;
};

}  // namespace

void TieCaption(ClickableLabel* picture, QLabel* caption) {
  auto* tie = new CaptionTie(picture, caption);
  picture->installEventFilter(tie);
  caption->installEventFilter(tie);
  caption->setCursor(Qt::PointingHandCursor);
  tie->Follow();
}

}  // namespace ui
