#pragma once

#include "core/language.h"

namespace moxa {

/// Tells a grown-up that the device has no room left for saving, on the screens where no map or lesson is open; it
/// steps aside while one is. Every scene carries one, and the one in the bottom scene speaks. Once it is closed it
/// stays closed until the device has had room again.
class NoRoomNotice final : public Behaviour {
 public:
  NoRoomNotice();

  void onFrame() override;

 private:
  Translated message_;
  Ref<Object> box_;
  bool isOpen_ = false;
};

}  // namespace moxa
