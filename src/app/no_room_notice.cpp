#include "app/no_room_notice.h"

#include "content/course.h"

namespace moxa {
namespace {

constexpr const char* kNoRoom = "The progress cannot be saved. Check that your device has space available.";

/// The grown-up has closed the notice.
struct NoRoomNoticeClosed {
  bool closed = false;
};

}  // namespace

// Looked up as the scene is built, so that the bake fails on a missing translation.
NoRoomNotice::NoRoomNotice() : message_(course().translate(kNoRoom)) {}

void NoRoomNotice::onFrame() {
  bool& closed = shared<NoRoomNoticeClosed>().closed;
  if (!prefs().lacksRoom()) {
    closed = false;
    isOpen_ = false;
    if (box_) box_->destroy();
    return;
  }
  if (&object()->scene() != scenes().stack().front().get()) return;
  // Only its close button takes it away while its scene is loaded.
  if (std::exchange(isOpen_, static_cast<bool>(box_)) && !box_) closed = true;
  const bool isAlone = scenes().count() == 1;
  if (box_) return box_->setShown(isAlone);
  if (closed || !isAlone) return;
  shared<Dialogo::Mensagem>().DLG = inSavedLanguage(message_);
  logDebug("{}", shared<Dialogo::Mensagem>().DLG);
  box_ = scenes().instantiate("Dialogo", object());
  isOpen_ = true;
}

}  // namespace moxa
