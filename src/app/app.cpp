/*
 * Puts one run of the game together from the baked assets, the built-in settings and the caller's
 * options. startApp fills the shared settings and course before it returns, so they are in place
 * when the caller loads the first scene.
 */
#include "app/app.h"

#include "built_settings.h"
#include "core/results.h"

namespace moxa {

Assets Assets::load() {
  const std::filesystem::path folder = programFolder() / "assets";
  auto resources = std::make_shared<const Resources>(folder);
  return {std::move(resources), std::make_shared<const Course>(folder / "content")};
}

Settings builtSettings() {
  // A host or address left empty in the build falls back to a more general one, so the sync host
  // may be the platform's.
  const auto orElse = [](const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
  };
  return {.platformHost = MOXA_PLATFORM_HOST,
          .syncHost = orElse(MOXA_SYNC_HOST, MOXA_PLATFORM_HOST),
          .reachabilityUrl = MOXA_REACHABILITY_URL,
          .shelfReachabilityUrl = orElse(MOXA_SHELF_REACHABILITY_URL, MOXA_REACHABILITY_URL),
          .extraCertificate = programFolder() / MOXA_EXTRA_CERTIFICATE,
          .staffDomain = MOXA_STAFF_DOMAIN,
          .handheld = MOXA_HANDHELD != 0,
          .debugLog = MOXA_DEBUG_LOG != 0};
}

std::unique_ptr<Runtime> startApp(const AppOptions& options) {
  // Set first, so that whatever is logged while the runtime is built obeys it.
  Log::instance().showsDebug = options.settings.debugLog;
  auto runtime = std::make_unique<Runtime>(RuntimeOptions{.resources = options.assets.resources,
                                                          .catalogue = makeCatalogue(*options.assets.course),
                                                          .dataFolder = options.dataFolder,
                                                          .extraCertificate = options.settings.extraCertificate,
                                                          .handheld = options.settings.handheld,
                                                          .seed = options.seed,
                                                          .wallTime = options.wallTime});
  prefs().joinWith(joinStoredKey);
  shared<Settings>() = options.settings;
  // The catalogue's lesson builders hold references into this course, so the shared state keeps a
  // share of its ownership.
  useCourse(options.assets.course);
  return runtime;
}

}  // namespace moxa
