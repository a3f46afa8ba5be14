/*
 * Keeps a book's progress as one text list per lesson kind, with "S" for done and "N" for open,
 * split and joined at "|".
 */
#include "maps/kettlor/progress.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace moxa {
namespace {

constexpr int kItemsInAList = 18;

}  // namespace

bool StageLesson::isDone() const {
  const auto items = split(keys::kettlorCompletos(kind).get(), '|');
  return number >= 1 && number <= items.count() && items[number - 1] == "S";
}

void StageLesson::markDone() const {
  const TextKey key = keys::kettlorCompletos(kind);
  auto items = split(key.get(), '|');
  if (number < 1 || number > items.count()) return logError("{} has no item {}", key.name, number);
  items[number - 1] = "S";
  key.set(join(items, "|"));
  logDebug("STR {}: {}", keys::kettlorListName(kind), key.get());
}

List<StageLesson> lessonsOfStage(int stage) {
  using enum LessonKind;
  if (stage < 1 || stage >= kLastStage) return {};
  // Each pair of stages takes three dictations and one challenge: stage 5 has dictations 7 and 8,
  // stage 6 has challenge 3 and dictation 9.
  const int k = stage / 2;
  if (stage % 2 == 1) return {{DICTATION, 3 * k + 1}, {DICTATION, 3 * k + 2}};
  return {{CHALLENGE, k}, {DICTATION, 3 * k}};
}

void beginStageProgress() {
  logDebug("{}", keys::kettlorCompletos(LessonKind::DICTATION).exists() ? "JÁ JOGOU" : "NÃO JOGOU NENHUM");
  for (const LessonKind kind : kLessonKinds) {
    const TextKey key = keys::kettlorCompletos(kind);
    // A list that exists is left as it is, so earlier progress survives.
    if (!key.exists()) key.set(join(List<std::string>(kItemsInAList, "N"), "|"));
  }
}

}  // namespace moxa
