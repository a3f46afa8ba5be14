#pragma once

#include "engine/video/video_player.h"
#include "kit/look.h"

namespace moxa {

/// A hidden canvas over everything else. When it is shown it plays a film of content/media/films.yaml, full screen on
/// black and without controls. Then it hides itself and calls `afterwards`, also if the film could not be played.
Ref<Object> addFilmScreen(Scene& scene, const std::string& film, std::function<void()> afterwards = {});

}  // namespace moxa
